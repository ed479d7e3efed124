/*
 * Watches the bottom edge of the camera's visible area on late updates and realigns the layout
 * when that edge, as a whole number, has changed. Without a camera it does nothing and tries again
 * on the next update.
 */
#include "game/ui/helpers/VerticalExpander.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/Sprite.h"
#include "game/startup/GameData.h"

REGISTER_COMPONENT(VerticalExpander);

void VerticalExpander::Describe(Fields& field)
{
    field.Required("mainLayout", mainLayout);
    field("bottomSpriteRenderer", bottomSpriteRenderer);
    field("spritesToExpand", spritesToExpand);
}

void VerticalExpander::OnLateUpdate()
{
    const Ref<InterfaceCamera> camera = GameData::CurSceneGuiCamera();
    if (!camera)
        return;
    const int bottom = ToInt(camera->VisibleExtents().Min().y);
    // The field starts without a value, so the first check that finds a camera always aligns.
    if (std::exchange(lastCamHeight, bottom) != bottom)
        VerticalAlign();
}

void VerticalExpander::VerticalAlign()
{
    const Ref<InterfaceCamera> camera = GameData::CurSceneGuiCamera();
    if (!camera)
        return;
    const float room = bottomSpriteRenderer ? bottomSpriteRenderer->WorldBounds().size.y : 0;
    // With the screen's bottom at -400, a room of 50 and the layout's bottom at -300, the offset
    // is -50: the edge goes to -350 and leaves the 50 free.
    mainLayout->Reshape({0, camera->VisibleExtents().Min().y + room - mainLayout->WorldMin().y}, {0, 0});
    for (const Ref<Sprite>& sprite : spritesToExpand)
        sprite->SetHeight(RoundToInt(sprite->Size().y));
}
