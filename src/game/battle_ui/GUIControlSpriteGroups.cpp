/*
 * Switches sprites and labels of the battle controls on and off by group. OnWake() publishes the
 * instance, and the gun sight circle then waits for the player's tank before it is shown. The
 * overloads for several groups hand each group to the overload for one.
 */
#include "game/battle_ui/GUIControlSpriteGroups.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/events/Dispatcher.h"
#include "game/server/ProfileInfo.h"

REGISTER_COMPONENT(GUIControlSpriteGroups);

void GUIControlSpriteGroups::Describe(Fields& field)
{
    field("moveJoystickSprites", moveJoystickSprites);
    field("upDownJoystickSprites", upDownJoystickSprites);
    field("primaryFireBtnSprites", primaryFireBtnSprites);
    field("secondaryFireBntSprites", secondaryFireBntSprites);
    field("throttleLevelSprites", throttleLevelSprites);
    field("gunSightCircleSprites", gunSightCircleSprites);
    field("zoomSprites", zoomSprites);
    field("consumablesSprites", consumablesSprites);
    field("consumablesTexts", consumablesTexts);
}

void GUIControlSpriteGroups::OnWake()
{
    instance = this;
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
}

void GUIControlSpriteGroups::OnMainTankAppeared()
{
    // In the battle tutorial this event does not bring out the circle, which OnStart() has hidden.
    if (!ProfileInfo::Instance()->IsBattleTutorial())
        SetActiveSpriteGroups(gunSightCircleSprites, true);
}

std::vector<GUIControlSpriteGroups::Sprites> GUIControlSpriteGroups::AllBlinkingSprites()
{
    // The list holds copies of the groups, but their references point to the same sprites, so
    // switching them acts on the real ones.
    return {MoveJoystickSprites(),  UpDownJoystickSprites(), PrimaryFireBtnSprites(), SecondaryFireBntSprites(),
            ThrottleLevelSprites(), GunSightCircleSprites(), ZoomSprites(),           ConsumablesSprites()};
}

void GUIControlSpriteGroups::SetActiveSpriteGroups(const Sprites& group, bool active)
{
    // An empty group is fine, but each reference in a group must be set, since it is used without
    // a check.
    for (const Ref<Sprite>& sprite : group)
        sprite->Object().SetActive(active);
}

void GUIControlSpriteGroups::SetActiveSpriteGroups(const std::vector<Sprites>& groups, bool active)
{
    for (const Sprites& group : groups)
        SetActiveSpriteGroups(group, active);
}

void GUIControlSpriteGroups::SetActiveTextGroups(const Texts& group, bool active)
{
    for (const Ref<Label>& label : group)
        label->Object().SetActive(active);
}

void GUIControlSpriteGroups::SetActiveTextGroups(const std::vector<Texts>& groups, bool active)
{
    for (const Texts& group : groups)
        SetActiveTextGroups(group, active);
}
