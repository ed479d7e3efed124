/*
 * Moves the listed objects down by 50 units, once on start, if the screen counts as 5:4.
 */
#include "game/ui/helpers/SpriteHelper.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/render/Screen.h"

constexpr int FIVE_TO_FOUR_IN_PERCENT = 125;
constexpr Vector3 DROP{0, 50, 0};

REGISTER_COMPONENT(SpriteHelper);

void SpriteHelper::Describe(Fields& field)
{
    field("ladies", ladies);
}

void SpriteHelper::OnStart()
{
    // 1280 by 1024 gives exactly 125; rounding up also takes in slightly narrower screens, such as
    // 1.245.
    if (CeilToInt(Screen::Aspect() * 100) != FIVE_TO_FOUR_IN_PERCENT)
        return;
    for (const Ref<SceneObject>& lady : ladies)
        lady->SetLocalPosition(lady->LocalPosition() - DROP);
}
