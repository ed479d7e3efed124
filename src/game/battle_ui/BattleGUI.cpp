/*
 * Runs the battle interface by switching groups of objects on and off as events arrive. OnWake()
 * resolves the widgets and subscribes, OnStart() hides the HUD behind a connection message, and
 * OnMainTankAppeared() brings the HUD out. The statistics table and the settings both hide
 * objectsToHideWhenStatTableAppears, and ignoreBattleSettingsDisappearance settles who may show it
 * again. The static methods work through the instance that OnWake() sets, and not all of them
 * check it for null.
 */
#include "game/battle_ui/BattleGUI.h"

#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/controls/JoystickController.h"
#include "game/battle_ui/controls/JoystickManager.h"
#include "game/battle_ui/controls/buttons/FireButtonBase.h"
#include "game/battle_ui/modules/BattleQuestUI.h"
#include "game/battle_ui/settings/BattleSettings.h"
#include "game/battle_ui/sights/StaticGunSightNRV.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tools/MiscTools.h"
#include "game/hangar/GUIController.h"
#include "game/social/SocialSettings.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/ui/indicators/ProgressBar.h"
#include "game/ui/localisation/Localizer.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(BattleGUI);

namespace {

constexpr float OUT_OF_VIEW = 10000;
constexpr float HUD_DELAY = 0.2f;
constexpr float SIGHT_GLIDE_RANGE = 200;
constexpr float SIGHT_GLIDE_STEP = 0.1f;

} // namespace

void BattleGUI::Describe(Fields& field)
{
    field("objectsToHideWhenStatTableAppears", objectsToHideWhenStatTableAppears);
    field("objectsToHideOnExitToHangar", objectsToHideOnExitToHangar);
    field("objectsToActivateOnAwake", objectsToActivateOnAwake);
    field("objectsToDeactivateOnAwake", objectsToDeactivateOnAwake);
    field("fireButtons", fireButtons);
    field("battleQuestUi", battleQuestUi);
    field.Required("WinTeamWrapper", winTeamWrapper);
    field.Required("LooseTeamWrapper", looseTeamWrapper);
    field("joystickManager", joystickManager);
    field("zoomButton", zoomButton);
    field("staticGunsight", staticGunsight);
    field("lblStatusBar", lblStatusBar);
    field("targetLockedBar", targetLockedBar);
}

// The instance must be set first, because TouchControls() reads it through FireButtons().
// FindChildren() has to run before TouchControls() too, which collects the zoom button and the
// joysticks that it resolves.
void BattleGUI::OnWake()
{
    instance = this;
    MiscTools::SetObjectsActivity(objectsToActivateOnAwake, true);
    MiscTools::SetObjectsActivity(objectsToDeactivateOnAwake, false);
    FindChildren();
    allJoysticksGroup = TouchControls();
    SubscribeToEvents();
}

void BattleGUI::FindChildren()
{
    const auto resolve = [this](auto& reference, const std::string& path, bool verbose = true) {
        reference = GUIController::CheckReferentObject(Object(), "InterfaceCamera/" + path, reference, verbose);
    };
    guiCamera = Object().Find("InterfaceCamera")->Get<InterfaceCamera>();
    resolve(joystickManager, "Anchor (LowerLeft)/Controls");
    resolve(zoomButton, "Anchor (LowerLeft)/Controls/Zoom/sprZoom");
    resolve(lblStatusBar, "Anchor (LowerCenter)/lblStatusBar");
    resolve(staticGunsight, "Anchor (LowerLeft)/StaticGunsight2D", false);
    gunSight2D = guiCamera->Object().Find("Anchor (MiddleCenter)/GunSight2D");
    // The static sight may be absent, and gunsightNRV then stays as it was.
    if (staticGunsight)
        gunsightNRV = staticGunsight->Object().Get<StaticGunSightNRV>();
}

BattleGUI::Objects BattleGUI::TouchControls() const
{
    Objects controls;
    if (zoomButton)
        controls.emplace_back(&zoomButton->Object());
    if (joystickManager) {
        for (const Ref<JoystickController>& joystick : joystickManager->Items()) {
            if (joystick)
                controls.emplace_back(&joystick->Object());
        }
    }
    for (const auto& [shellType, button] : FireButtons())
        controls.emplace_back(&button->Object());
    return controls;
}

void BattleGUI::SubscribeToEvents()
{
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
    Dispatcher::Subscribe(EventId::OnExitToHangar, BIND(OnExitToHangar));
    Dispatcher::Subscribe(EventId::BattleEnd, BIND(OnBattleEnd));
    Dispatcher::Subscribe(EventId::SquadBattleEnd, BIND(OnBattleEnd));
    Dispatcher::Subscribe(EventId::TeamWin, BIND(OnTeamWin));
    Dispatcher::Subscribe(EventId::MassRespawn, BIND(OnMassRespawn));
    Dispatcher::Subscribe(EventId::MyTankRespawned, BIND(HideBanners));
    Dispatcher::Subscribe(EventId::OnBattleSettingsChangeVisibility, BIND(OnSettingsVisibility));
    Dispatcher::Subscribe(EventId::OnBattleSettingsChangeVisibilityAndQuit, BIND(OnSettingsQuit));
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, BIND(OnStatTableVisibility));
}

void BattleGUI::OnStart()
{
    gunSight2D->SetActive(false);
    HideGunSight();
    SetStatusText(Localizer::GetText("ConnectionTry"));
    MiscTools::SetObjectsActivity(objectsToHideWhenStatTableAppears, false);
    MiscTools::SetObjectsActivity(objectsToHideOnExitToHangar, false);

    // They stay active, since the keys and the mouse work through them too.
    if (!IsTargetPlatformForShowingJoysticks()) {
        // The shift is added to the present position, so the controls keep their places relative
        // to each other.
        for (const Ref<SceneObject>& control : allJoysticksGroup)
            control->SetPosition(control->Position() + Vector3(OUT_OF_VIEW));
    }
    splash->SetActive(false);
    splash->SetActiveWaitingIndicator(false);
}

Ref<Camera> BattleGUI::GuiCamera() const
{
    return guiCamera;
}

bool BattleGUI::IsWindowOnScreen()
{
    const Ref<StatTable> table = StatTable::Instance();
    return (table && table->IsActiveAndEnabled()) || BattleSettings::OnScreen();
}

bool BattleGUI::IsTargetPlatformForShowingJoysticks()
{
    return Device::SupportsTouch() && !SocialSettings::IsWebPlatform();
}

// Builds the map on the first call and keeps it, so later changes to fireButtons would not show.
// OnWake() already triggers this through TouchControls(), which means that each button must know
// its shell type by then.
const BattleGUI::FireButtonMap& BattleGUI::FireButtons()
{
    std::optional<FireButtonMap>& map = instance->fireButtonsDict;
    if (!map) {
        map.emplace();
        for (const Ref<FireButtonBase>& button : instance->fireButtons)
            map->Set(button->GetShellType(), button);
    }
    return *map;
}

void BattleGUI::SetStatusText(const std::string& text)
{
    if (!instance)
        return;
    // The text is stored even while the table hides the line, so OnStatTableVisibility() can bring
    // the line back by setting the same text again.
    instance->lblStatusBar->SetText(text);
    instance->lblStatusBar->Object().SetActive(!text.empty() && !StatTable::OnScreen());
}

void BattleGUI::HideGunSight()
{
    // The sight is moved far below the view, and its active state is left alone.
    if (instance)
        instance->gunSight2D->SetLocalPosition({0, -OUT_OF_VIEW, 0});
}

// Projects the point to the main camera's viewport and from there into the interface camera's
// world, so the sight covers the point on screen. The glide works per call: a sight 100 units away
// moves 10 and has 90 left, and the next call moves it 9. Above 200 units, or with alwaysVisible,
// it jumps to the target at once.
void BattleGUI::ShowGunSightForWorld(Vector3 position, float /*distance*/, bool alwaysVisible)
{
    Vector3 point = Camera::Main()->WorldToViewport(position);
    // In zoom only the horizontal place follows the point, and the height is fixed at the middle
    // of the view.
    if (BattleCamera::Instance()->IsZoomed())
        point.y = 0.5f;

    Vector3 target = instance->guiCamera->ViewportToWorld({point.x, point.y, 1});
    const Vector3 current = instance->gunSight2D->Position();
    if (!alwaysVisible && glm::distance(target, current) <= SIGHT_GLIDE_RANGE)
        target = current + (target - current) * SIGHT_GLIDE_STEP;
    instance->gunSight2D->SetPosition(target);
}

// Undoes the hiding done in OnStart() before it tells listeners that the interface is ready, so
// they find the HUD active.
void BattleGUI::OnMainTankAppeared()
{
    MiscTools::SetObjectsActivity(objectsToHideWhenStatTableAppears, true);
    MiscTools::SetObjectsActivity(objectsToHideOnExitToHangar, true);
    Dispatcher::Send(EventId::BattleGUIIntialized);
}

void BattleGUI::OnExitToHangar()
{
    MiscTools::SetObjectsActivity(objectsToHideOnExitToHangar, false);
    splash->SetActive(true, true);
    splash->SetActiveWaitingIndicator(true);
}

void BattleGUI::OnTeamWin(const EventInfo_I& winner)
{
    // Without a vehicle of the player's own there is no team to compare, and neither banner
    // appears.
    if (const Ref<VehicleController> me = BattleController::MyVehicle())
        (winner.int1 == me->TeamId() ? winTeamWrapper : looseTeamWrapper)->SetActive(true);
}

void BattleGUI::OnMassRespawn()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    // Outside team mode, a player who is still alive at the mass respawn sees the winner's banner.
    if (me && me->IsAlive() && !BattleController::Instance()->IsTeamMode())
        winTeamWrapper->SetActive(true);
}

void BattleGUI::HideBanners()
{
    MiscTools::SetObjectsActivity(false, winTeamWrapper, looseTeamWrapper);
}

void BattleGUI::OnSettingsVisibility(const EventInfo_B& shown)
{
    // After the table has opened, the next closing of the settings only clears the flag and leaves
    // the HUD as it is. A closing without the flag shows the HUD, and opening the settings hides
    // it in either case.
    if (ignoreBattleSettingsDisappearance && !shown.bool1)
        ignoreBattleSettingsDisappearance = false;
    else
        MiscTools::SetObjectsActivity(objectsToHideWhenStatTableAppears, !shown.bool1);
}

void BattleGUI::OnSettingsQuit(const EventInfo_B& quits)
{
    if (quits.bool1)
        MiscTools::SetObjectsActivity(objectsToHideWhenStatTableAppears, false);
}

void BattleGUI::OnStatTableVisibility(const EventInfo_B& shown)
{
    ignoreBattleSettingsDisappearance = shown.bool1;
    ShowHudSoon(!shown.bool1);
    SetStatusText(std::string(lblStatusBar->Text()));
}

// The value is fixed when the call is made, and a later call does not cancel one that still waits
// out its 0.2 seconds.
Routine BattleGUI::ShowHudSoon(bool shown)
{
    co_await Seconds(HUD_DELAY);
    MiscTools::SetObjectsActivity(objectsToHideWhenStatTableAppears, shown);
}
