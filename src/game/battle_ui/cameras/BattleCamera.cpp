/*
 * Drives the battle camera as a state machine: OnLateUpdate() lets the current state move it,
 * while events about tanks and the end of the battle pick the state and the vehicle in view.
 * LaunchAwakeSequence() has to run before OnStart(), which needs the states that it builds. Mouse
 * input is passed on to a touch controller that outlives the camera, so it has to be released at
 * the end. SetFOV(), Follow() and EaseAroundObstacles() approach their targets a step per call.
 */
#include "game/battle_ui/cameras/BattleCamera.h"

#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/input/GamePad.h"
#include "engine/input/InputFrame.h"
#include "engine/input/PlayerControls.h"
#include "engine/input/RawInput.h"
#include "engine/input/TouchController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"
#include "engine/widgets/Sprite.h"
#include "game/battle/BattleController.h"
#include "game/battle/map/Map.h"
#include "game/battle_ui/cameras/CameraState.h"
#include "game/battle_ui/cameras/HumanCamera.h"
#include "game/battle_ui/controls/CursorManager.h"
#include "game/battle_ui/controls/Input.h"
#include "game/battle_ui/settings/BattleSettings.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/battle_ui/statistics/StatTableRow.h"
#include "game/core/LiteralKeys.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tools/InputMath.h"
#include "game/media/quality/GraphicsLevel.h"
#include "game/media/quality/QualityManager.h"
#include "game/media/scenery/MapParticles.h"
#include "game/media/scenery/PerLayerCulling.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>

namespace {

/// Some phones list their fingerprint reader among the game pads.
constexpr std::string_view FALSE_GAME_PAD = "uinput-fpc";
constexpr float UNSMOOTHED_SECONDS = 0.1f;
constexpr float FOV_TOLERANCE = 0.1f;

/// In a team battle, only of the player's team.
Ref<VehicleController> FirstLivingUnit(const Ref<VehicleController>& myVehicle)
{
    // In a team battle without a vehicle of the player's own, no unit matches and the result is
    // null.
    const bool isTeamMode = BattleController::Instance()->IsTeamMode();
    for (const auto& [playerId, unit] : BattleController::allVehicles) {
        if (unit && unit->IsAlive() && (!isTeamMode || (myVehicle && unit->TeamId() == myVehicle->TeamId())))
            return unit;
    }
    return nullptr;
}

template <class PostEffect>
void SwitchOff(const SceneObject& object)
{
    if (const Ref<PostEffect> effect = object.Get<PostEffect>())
        effect->SetEnabled(false);
}

} // namespace

void BattleCamera::Describe(Fields& field)
{
    field("sphereCastRadius", sphereCastRadius);
    field("maxCameraInertiaSpeed", maxCameraInertiaSpeed);
    field("defaultCameraLocalPos", defaultCameraLocalPos);
}

// The order matters: the camera is looked up under the crane that CopySettings() brings, and the
// states are made with the controller that SetControllerStates() picks. Events come after both,
// when their handlers have states to switch to.
void BattleCamera::LaunchAwakeSequence(const HumanCamera& holder)
{
    CopySettings(holder);
    instance = this;
    // It wakes after its root, so `Camera::Main` does not know it yet.
    cam = crane->GetInChildren<Camera>(Search::IncludeInactive);
    camTransform = &cam->Object();

    SetControllerStates();
    MakeStates();
    SetCameraPostProcessors();
    Subscribes();
    if (cullingProperties) {
        cullingProperties->Check(cam);
        cullingProperties->Apply();
    }
}

void BattleCamera::CopySettings(const HumanCamera& holder)
{
    cullingProperties = holder.cullingProperties;
    turretIndicationZoomSqrDist = holder.turretIndicationZoomSqrDist;
    defaultCamFOV = holder.defaultCamFOV;
    zoomedCamFOV = holder.zoomedCamFOV;
    zoomSensitivityQualifier = holder.zoomSensitivityQualifier;
    lookPoint = holder.lookPoint;
    crane = holder.crane;
    obstaclesAvoidanceSmoothTime = holder.obstaclesAvoidanceSmoothTime;
    cameraZoomInOutSmoothTime = holder.cameraZoomInOutSmoothTime;
    pointWithoutObstacles = holder.pointWithoutObstacles;
}

// A connected game pad wins over the mouse, and the mouse over touch. Without a saved choice the
// mouse is on, except on handheld devices. isMouseControlled stays set even when a pad wins, so
// Initialize() still passes the mouse on.
void BattleCamera::SetControllerStates()
{
    isMouseControlled = Preferences::GetInt("MouseControl", Device::IsHandheld() ? 0 : 1) == 1;
    if (HasConnectedJoystick()) {
        Input::InputPlayer().AssignPad(RawInput::GamePads().front().id);
        currentInputController = &joystickInputController;
    } else if (isMouseControlled) {
        currentInputController = &mouseInputController;
    } else {
        currentInputController = &touchInputController;
    }
}

bool BattleCamera::HasConnectedJoystick()
{
    // The result is also stored, because the camera axes fall back to touch while a pad is
    // connected.
    joystickConnected = std::ranges::any_of(RawInput::GamePads(),
                                            [](const GamePad& pad) { return pad.hardwareName != FALSE_GAME_PAD; });
    return joystickConnected;
}

void BattleCamera::MakeStates()
{
    startState = std::make_unique<StartState>(*this, *currentInputController);
    regularState = std::make_unique<RegularState>(*this, *currentInputController);
    zoomedState = std::make_unique<ZoomedState>(*this, *currentInputController);
    killerShowState = std::make_unique<KillerShowState>(*this, *currentInputController);
    offState = std::make_unique<OffState>(*this, *currentInputController);
}

void BattleCamera::SetCameraPostProcessors()
{
    const int level = QualityManager::CurrentQualityLevel();
    if (level <= EnumNumber(GraphicsLevel::highQuality)) {
        SwitchOff<AmbientOcclusion>(*camTransform);
        SwitchOff<ColorCurves>(*camTransform);
    }
    if (level <= EnumNumber(GraphicsLevel::normalQuality))
        SwitchOff<SunShafts>(*camTransform);
}

void BattleCamera::Subscribes()
{
    // The layers above hear of a spawn between the first and the next two.
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(Initialize), 2);
    // Needs myVehicle, which Initialize() sets on the same event, and so has the later place.
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(SwitchToMyVehicle), 4);
    Dispatcher::Subscribe(EventId::MyTankRespawned, BIND(SwitchToMyVehicle), 4);
    Dispatcher::Subscribe(EventId::TankLeftTheGame, BIND(OnVehicleLeft));
    Dispatcher::Subscribe(EventId::TankKilled, BIND(OnVehicleKilled));
    Dispatcher::Subscribe(EventId::BattleEnd, BIND(OnBattleEnd));
    Dispatcher::Subscribe(EventId::SquadBattleEnd, BIND(OnBattleEnd));
    Dispatcher::Subscribe(EventId::OnBattleSettingsChangeVisibility, BIND(OnGUIToggle));
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, BIND(OnGUIToggle));
    Dispatcher::Subscribe(EventId::OnBattleChatCommandsChangeVisibility, BIND(OnGUIToggle));
}

void BattleCamera::OnStart()
{
    // If the tank has already appeared and set a state, the camera must not be thrown back to the
    // start.
    if (currentState)
        return;
    SetState(startState.get());
    MoveToStartPlace();
}

void BattleCamera::OnLateUpdate()
{
    if (currentState)
        currentState->CameraMotion();
}

void BattleCamera::OnDestroy()
{
    // If another camera has become the instance, the shared input is left to it.
    if (instance.Get() != this)
        return;
    instance = nullptr;
    // The units that are destroyed with the scene still say that they leave.
    Dispatcher::Unsubscribe(EventId::TankLeftTheGame, BIND(OnVehicleLeft));
    StopPassingInput();
}

void BattleCamera::SetState(CameraState* state)
{
    // offState is final: once it is set, SetState() no longer leaves it. A repeated state is
    // skipped too, so OnStateChanged() does not run again for it. Null stands for the regular
    // state.
    if (currentState && (state == currentState || currentState == offState.get()))
        return;
    previousState = std::exchange(currentState, state ? state : regularState.get());
    currentState->OnStateChanged();
}

void BattleCamera::Initialize()
{
    myVehicle = vehicleInView = BattleController::MyVehicle();
    if (isMouseControlled)
        InputFrame::Polled() += BIND(InputUpdateHandler);
    ResetFOV();
    AddMapParticles();
}

void BattleCamera::AddMapParticles()
{
    if (!MapParticles::Instance())
        return;
    for (const Ref<SceneObject>& particles : MapParticles::Instance()->CameraParticles())
        particles->Copy({.parent = &Object()});
    if (Map::Instance())
        cam->farPlane = Map::Instance()->CameraClippingDistance();
}

void BattleCamera::SwitchTo(Ref<VehicleController> unit)
{
    vehicleInView = std::move(unit);
    OnVehicleSwitch();
}

void BattleCamera::SwitchToMyVehicle()
{
    if (!myVehicle)
        return;
    // Forgotten here, so that the next death does not show an old killer when no new one is found.
    killer = nullptr;
    vehicleInView = myVehicle;
    SetVehicleVisible();
    ZoomOut();
    SetState(regularState.get());
}

void BattleCamera::OnVehicleKilled(const EventInfo_II& kill)
{
    // Only the death of the vehicle in view matters. While a mate is being watched, the mate's
    // death moves the camera on.
    if (!vehicleInView || vehicleInView->PlayerId() != kill.int1)
        return;

    // If no vehicle has the id in int2, the first living unit stands in, which in a team battle is
    // a mate. If there is none either, killer keeps its value, and null ends the handler once the
    // zoom is reset.
    if (const Ref<VehicleController> named = BattleController::FindVehicle(kill.int2))
        killer = named;
    else if (const Ref<VehicleController> living = FirstLivingUnit(myVehicle))
        killer = living;

    ZoomOut();
    ResetFOV();
    if (!killer)
        return;
    SwitchToKiller();
    SetState(killerShowState.get());
}

void BattleCamera::SwitchToKiller()
{
    // In a team battle the view goes to a living mate and not to the killer. With no mate left it
    // stays on the fallen vehicle.
    if (!BattleController::Instance()->IsTeamMode())
        vehicleInView = killer;
    else if (const Ref<VehicleController> mate = FirstLivingUnit(myVehicle))
        vehicleInView = mate;
}

void BattleCamera::OnBattleEnd()
{
    StopPassingInput();
    // Set before ZoomOut(), since SetState() refuses to leave offState, and the zoom can then be
    // undone without bringing regularState back.
    SetState(offState.get());
    ReturnToStart();
    StopAllRoutines();
    ZoomOut();
}

void BattleCamera::SetVehicleVisible()
{
    // A soldier who has left the fight stays hidden.
    if (vehicleInView && vehicleInView->IsAvailable())
        vehicleInView->SetIsVisible(true);
}

void BattleCamera::SetVehicleInvisible()
{
    if (vehicleInView)
        vehicleInView->SetIsVisible(false);
}

void BattleCamera::MoveEyeInStatTable() const
{
    const Ref<StatTable> table = StatTable::Instance();
    if (!table || !vehicleInView)
        return;
    for (const Ref<StatTableRow>& row : table->Rows()) {
        row->SetPlayerName(row->PlayerName());
        if (row->Enlightment)
            row->Enlightment->Object().SetActive(row->Id() == vehicleInView->PlayerId());
    }
}

float BattleCamera::CameraXAxis() const
{
    const float value = currentInputController->XAxis();
    // With a pad connected, a pad value of 0 lets touch through: pad 0 and touch 0.3 give 0.3,
    // while pad 0.2 gives 0.2. Without a pad the chosen controller's value stands.
    return joystickConnected && Approximately(value, 0) ? touchInputController.XAxis() : value;
}

float BattleCamera::CameraYAxis() const
{
    const float value = currentInputController->YAxis();
    return joystickConnected && Approximately(value, 0) ? touchInputController.YAxis() : value;
}

bool BattleCamera::MouseLeftBtnPressed() const
{
    return RawInput::IsHeld(MouseButton::Left);
}

bool BattleCamera::MouseRightBtnClicked() const
{
    return RawInput::WasPressed(MouseButton::Right);
}

void BattleCamera::InputUpdateHandler()
{
    PassOnMouseButton();
    // While the unlock button is held the turret axis gets 0, so moving the free cursor does not
    // turn the turret.
    Input::TouchController().SetAxis(TURRET_HORIZONTAL_AXIS,
                                     CursorManager::UnlockButtonIsDown() ? 0 : xAxisCameraValue);
}

void BattleCamera::PassOnMouseButton() const
{
    const bool isCursorFree = CursorManager::IsGUIOnScreen() || CursorManager::UnlockButtonIsDown();
    // Also written when false, so a button that is held while a window opens is released for the
    // game.
    Input::TouchController().SetButton(MOUSE_LEFT_BTN, MouseLeftBtnPressed() && isMouseControlled && !isCursorFree);
}

// Runs at the end of the battle and again on destruction, so it has to bear being repeated.
void BattleCamera::StopPassingInput()
{
    InputFrame::Polled() -= BIND(InputUpdateHandler);
    // The controller outlives the battle, and would keep a button that was down.
    Input::TouchController().SetButton(MOUSE_LEFT_BTN, false);
}

void BattleCamera::OnGUIToggle(const BattleEvent& event)
{
    // Clears the turn, because InputUpdateHandler() would keep sending the last value under an
    // open window. The chat commands leave it alone.
    if (!BattleController::IsBattleFinished() && event.id != EventId::OnBattleChatCommandsChangeVisibility &&
        CursorManager::IsGUIOnScreen())
        xAxisCameraValue = 0;
}

void BattleCamera::ChangeZoomState()
{
    IsZoomed() ? ZoomOut() : ZoomIn();
}

void BattleCamera::CheckJoystickZoomBtn()
{
    if (BattleSettings::OnScreen() || StatTable::OnScreen())
        return;
    if (!Input::GetButtonDown("Zoom") && !MouseRightBtnClicked())
        return;

    // Read before the toggle, since the gun is reset only on leaving the zoom.
    const bool wasZoomed = IsZoomed();
    ChangeZoomState();
    if (wasZoomed && vehicleInView)
        vehicleInView->ResetGunPosition();
}

void BattleCamera::EnterZoom()
{
    // Sets only the target, and SetFOV() eases the view towards it. The event goes out after the
    // state has changed, so listeners find the new one.
    camFOV = zoomedCamFOV;
    SetState(zoomedState.get());
    Dispatcher::Send(EventId::ZoomStateChanged, EventInfo_B(true));
}

void BattleCamera::LeaveZoom()
{
    camFOV = defaultCamFOV;
    SetState(regularState.get());
    Dispatcher::Send(EventId::ZoomStateChanged, EventInfo_B(false));
}

void BattleCamera::ResetFOV()
{
    cam->fieldOfView = camFOV = defaultCamFOV;
}

void BattleCamera::SetFOV()
{
    // Easing stops within the tolerance: for a target of 20, a view of 20.05 stays as it is.
    if (!HelpTools::Approximately(cam->fieldOfView, camFOV, FOV_TOLERANCE))
        cam->fieldOfView =
            SmoothDampAngle(cam->fieldOfView, camFOV, camFOVsmoothVelocity, cameraZoomInOutSmoothTime, Time::Delta());
}

void BattleCamera::CullTreesBeyond(float distance)
{
    cam->cullDistances.at(Layers::Find("Trees")) = distance;
}

// While noSmooth is set, point is ignored and the camera jumps to the end point of the vehicle in
// view, which must then exist.
void BattleCamera::Follow(Vector3 point, float smoothTime)
{
    Object().SetPosition(noSmooth
                             ? vehicleInView->CameraEndPoint()->Position()
                             : SmoothDamp(Object().Position(), point, camSmoothVelocity, smoothTime, Time::Delta()));
}

void BattleCamera::SkipSmoothing()
{
    noSmooth = true;
    CallAfter(UNSMOOTHED_SECONDS, BIND(TimerHandler));
}

void BattleCamera::MoveToStartPlace()
{
    if (const Ref<SceneObject> place = Map::CameraInitialPlace())
        Object().SetPose(place->Position(), place->Rotation());
}

void BattleCamera::EaseAroundObstacles()
{
    // Uses a velocity of its own, apart from that of Follow(), since each easing carries its speed
    // from one call to the next.
    camTransform->SetLocalPosition(SmoothDamp(camTransform->LocalPosition(), camLocalPos, camLocalPosSmoothVelocity,
                                              obstaclesAvoidanceSmoothTime, Time::Delta()));
}

std::optional<float> BattleCamera::FindObstacle(Vector3 source, float radius, Vector3 direction, float length) const
{
    const std::optional<RayHit> hit = Physics::SweepSphere(source, radius, direction, length, cameraCollisionMask);
    // A hit on an object tagged IgnoreCameraCollision gives the same empty result as no hit.
    if (!hit || Tag::CompareTag(hit->collider->Object(), Tag::Key::IgnoreCameraCollision))
        return std::nullopt;
    return hit->distance;
}
