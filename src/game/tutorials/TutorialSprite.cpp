/*
 * Binds the part's sprite, and picks the tutor's picture and its size according to the product
 * that is running.
 */
#include "game/tutorials/TutorialSprite.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/startup/GameData.h"
#include "game/ui/helpers/SpriteFromRes.h"

REGISTER_COMPONENT(TutorialSprite);

void TutorialSprite::Describe(Fields& field)
{
    field("sprite", sprite);
}

void TutorialSprite::Initialize()
{
    // Parts without this component, which needn't load a picture by name, are left as they are.
    const Ref<SpriteFromRes> picture = Object().Get<SpriteFromRes>();
    if (!picture)
        return;
    if (GameData::IsGame(Game::Tarvik2))
        picture->SetTexture("tutorCharacter", 304, 302);
    else if (GameData::IsGame(Game::Halvering))
        picture->SetTexture("tutorCharacter", 300, 351);
    else
        picture->SetTexture("", 0, 0);
}
