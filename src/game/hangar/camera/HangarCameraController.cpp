/*
 * Drives the hangar's camera as a state machine: each frame OnUpdate calls the current state's
 * Move, which calls back into the steps here. While idle, touches set a spin speed that fades to a
 * default and turns the turntable, not the camera. A module click starts a flight whose speeds are
 * worked out on entry and used until turn, place and depth all match. Page changes choose the idle
 * state and open or close the weapon shop, which saves the normal pose and puts it back.
 * OnHangarStarted must record the home pose before a flight back.
 */
#include "game/hangar/camera/HangarCameraController.h"
#include "game/rewards/scores/ScoresController.h"
#include "game/rewards/scores/ScoresPage.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/input/RawInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/ScrollArea.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/hangar/HangarPages.h"
#include "game/hangar/camera/HangarItemRotation.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/hangar/panels/RightPanel.h"
#include "game/shop/Shop.h"
#include "game/shop/units/UserVehicle.h"
#include "game/startup/notices/AcceptBox.h"
#include "game/ui/pages/GUIPager.h"
#include "game/units/kits/HangarWeaponsHolder.h"

REGISTER_COMPONENT(HangarCameraController);

namespace {

// An offset added to the soldier's own position, not a place: one at x 2 goes to x -9998.
constexpr Vector3 OUT_OF_SIGHT{-10000, 0, 0};
/// Degrees a second, from which a fading spin is not worth another move of the model.
constexpr float UNSEEN_SPEED = 0.01f;

/// The only finger on the screen, or else the mouse while its left button is down.
std::optional<Touch> OnlyTouch()
{
    const std::span<const Touch> touches = RawInput::Touches();
    if (touches.size() == 1)
        return touches.front();
    // A list that is not empty here holds two or more fingers, which count as no touch. With the
    // mouse, the frame of the press gives nothing either; a drag starts with the next one.
    if (!touches.empty() || !RawInput::IsHeld(MouseButton::Left) || RawInput::WasPressed(MouseButton::Left))
        return std::nullopt;

    const Vector2 movement = RawInput::MouseMovement();
    return Touch{.phase = movement == Vector2(0) ? TouchPhase::Stationary : TouchPhase::Moved,
                 .position = RawInput::MousePosition(),
                 .movement = movement};
}

/// An object's rectangle in screen pixels.
Rect OnScreen(const SceneObject& object)
{
    // An object without an area counts as a default Rect.
    const Rect world = Flatten(AreaToWorld(object, AreaOf(object).value_or(Rect())));
    const Ref<InterfaceCamera> camera = InterfaceCamera::Of(object);
    return Rect::FromMinMax(camera->PointToScreen(world.Min()), camera->PointToScreen(world.Max()));
}

Ref<SceneObject> SoldierInView()
{
    const Ref<HangarVehicle> slot = Shop::VehicleInView ? Shop::VehicleInView->HangarVehicle() : nullptr;
    return slot ? &slot->Object() : nullptr;
}

} // namespace

void HangarCameraController::Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar)
{
    globalBroker = global;
    hangarBroker = hangar;
}

// cam and weaponsPoint are dereferenced later without a check, so they must be set.
void HangarCameraController::Describe(Fields& field)
{
    field.Required("cam", cam);
    field("nonCamRotationWindows", nonCamRotationWindows);
    field.Required("topPanel", topPanel);
    field.Required("bottomPanel", bottomPanel);
    field.Required("weaponsPoint", weaponsPoint);
    field("setShopWeaponAngle", setShopWeaponAngle);
    field("swipeSpeedQualifier", swipeSpeedQualifier);
    field("approximationTolerance", approximationTolerance);
    field("defaultRotationSpeed", defaultRotationSpeed);
    field("defaultRotationInWeaponShop", defaultRotationInWeaponShop);
    field("camOffset", camOffset);
    field("weaponShopCamPos", weaponShopCamPos);
    field("maxDegreesDelta", maxDegreesDelta);
    field("maxDistanceDelta", maxDistanceDelta);
    field("minCamApproachTime", minCamApproachTime);
    field("maxCamApproachTime", maxCamApproachTime);
    field("backToOrbitApproachTime", backToOrbitApproachTime);
}

void HangarCameraController::OnWake()
{
    instance = this;
    globalBroker->Receive<PageChangedMessage>().Subscribe(BIND(OnPageChanged));
    globalBroker->Receive<TouchableAreaChangedMessage>().Subscribe(BIND(UpdateTouchableArea));
    globalBroker->Receive<ResolutionChangedMessage>().Subscribe(BIND(UpdateTouchableArea));
    globalBroker->Receive<AfterHangarInitMessage>().Subscribe(BIND(OnHangarStarted));
    // The camera is aimed once, at the wrapper. Later steps change only its local position, so its
    // view turns with the wrapper.
    cam->Object().LookAt(Object().Position());
}

void HangarCameraController::OnHangarStarted()
{
    // Wrapper position and camera depth together are the home that MovingBackUpdate returns to.
    defCamWrapperPosition = Object().Position();
    camInitialZ = cam->Object().LocalPosition().z;
    idleRotationSpeed = defaultRotationSpeed.y;
    RawInput::SetCursorLocked(false);
}

// The old state is asked for leave, then the new one is made current before its hook runs. Setting
// the current state again is allowed and reruns the hook, so a click on a second module restarts
// the flight with fresh speeds.
void HangarCameraController::SetState(HangarCamState& state)
{
    if (!currentCamState->CanChangeState())
        return;
    currentCamState = &state;
    state.OnStateChange();
}

bool HangarCameraController::CanMoveOnTouch() const
{
    return std::ranges::count(nonCamRotationWindows, GUIPager::ActivePageName()) == 0;
}

// Goes by the page that is active now. A page change during the flight home is refused by
// SetState, but the call at the end of that flight still picks the right state.
void HangarCameraController::BecomeIdle()
{
    if (CanMoveOnTouch())
        SetState(idleCamState);
    else
        SetState(idleWithoutControlCamState);
}

void HangarCameraController::OnPageChanged(const PageChangedMessage& message)
{
    BecomeIdle();
    // The flag keeps open and close in pairs. Opening twice would save the shop's pose as the
    // normal one, and closing could then not bring the camera home.
    if (message.previousPageName == HangarPages::DECAL_SHOP && weaponShopIsOpen)
        OnWeaponShopClose();
    if (message.activePageName == HangarPages::DECAL_SHOP && !weaponShopIsOpen)
        OnWeaponShopOpen();
}

// The turntable.

void HangarCameraController::UpdateTouchableArea()
{
    if (!cachedTopPanel)
        cachedTopPanel = Scenes::Find(topPanel);
    if (!cachedBottomPanel)
        cachedBottomPanel = Scenes::Find(bottomPanel);
    // Until both panels are found the area stays as it was; the next message tries again.
    if (!cachedTopPanel || !cachedBottomPanel)
        return;

    const Ref<RightPanel> drawer = RightPanel::Instance();
    const bool drawerShows = drawer && drawer->Object().IsActiveInScene();
    const float right = drawerShows ? OnScreen(drawer->ScrollableArea()->Object()).Min().x : Screen::Size().x;
    // The leaderboard box, while it shows, is the left edge.
    const Ref<ScoresController> box = ScoresController::Instance();
    const Ref<Sized> boxArea = box ? (box->MainBackground() ? box->MainBackground() : box->MainLayout()) : nullptr;
    const bool boxShows = boxArea && boxArea->Object().IsActiveInScene();
    const float left = boxShows ? std::max(0.f, OnScreen(boxArea->Object()).Max().x) : 0;
    // The area lies between the upper edge of the bottom panel and the lower edge of the top one.
    // With the box ending at x 300, the drawer starting at 1400, and panels at y 0 to 120 and 960
    // to 1080, it spans 300 to 1400 by 120 to 960.
    touchableArea =
        Rect::FromMinMax({left, OnScreen(*cachedBottomPanel).Max().y}, {right, OnScreen(*cachedTopPanel).Min().y});
}

void HangarCameraController::IdleUpdate()
{
    // The fade comes first, so that a touch in the same frame overrides it.
    ApproximateToDefaultRotationSpeed();
    const std::optional<Touch> touch = OnlyTouch();
    if (!touch || AcceptBox::IsShown() || ScoresPage::IsScrolling() || !touchableArea.Contains(touch->position))
        return;

    if (touch->phase == TouchPhase::Stationary) {
        // A resting finger stops the model at once. The idle speed is reset too, so after release
        // the spin builds up again in the default direction.
        rotationSpeed = 0;
        idleRotationSpeed = DefaultSpeed();
    } else if (touch->phase == TouchPhase::Moved) {
        // Scaling by the screen's width makes a swipe count the same at every resolution. On a
        // screen twice as wide as NATIVE_SIZE.x, 20 pixels count as 10, and a qualifier of 3 makes
        // that a speed of 30.
        const float movement = touch->movement.x * InterfaceCamera::NATIVE_SIZE.x / Screen::Size().x;
        rotationSpeed = movement * static_cast<float>(swipeSpeedQualifier);
        idleRotationSpeed = rotationSpeed >= 0 ? DefaultSpeed() : -DefaultSpeed();
    }
}

void HangarCameraController::ApproximateToDefaultRotationSpeed()
{
    // Closes a share of the gap equal to the frame's seconds: from 100 towards 0, a frame of 0.02
    // s gives 98. The steps shrink as the gap does, which is why RotateCamera has a lower limit.
    rotationSpeed = Lerp(rotationSpeed, idleRotationSpeed, Time::Delta());
}

void HangarCameraController::RotateCamera()
{
    if (const Ref<HangarItemRotation> turntable = HangarItemRotation::Instance();
        turntable && std::abs(rotationSpeed) > UNSEEN_SPEED)
        turntable->Rotate(rotationSpeed);
}

// The weapon shop.

void HangarCameraController::OnWeaponShopOpen()
{
    if (const Ref<HangarWeaponsHolder> weapons = HangarWeaponsHolder::Instance())
        weapons->ReleaseWeapon();
    // The reference is kept so that closing puts back this same model, even if another unit is in
    // view by then.
    hiddenSoldier = SoldierInView();
    if (hiddenSoldier) {
        savedSoldierPosition = hiddenSoldier->Position();
        hiddenSoldier->SetPosition(savedSoldierPosition + OUT_OF_SIGHT);
    }

    // The pose has to be saved before the lines below overwrite it.
    normalCamWrapperPos = Object().Position();
    savedWrapperEulerAngles = Object().LocalEulerAngles();
    normalCamPos = cam->Object().LocalPosition();
    Object().SetLocalEulerAngles({0, setShopWeaponAngle, 0});
    Object().SetPosition(weaponsPoint->Position());
    cam->Object().SetLocalPosition(weaponShopCamPos);

    SetWeaponShopOpen(true);
    hangarBroker->Publish(LightSwitchMessage{true});
}

void HangarCameraController::OnWeaponShopClose()
{
    if (hiddenSoldier)
        hiddenSoldier->SetPosition(savedSoldierPosition);
    Object().SetPosition(normalCamWrapperPos);
    Object().SetEulerAngles(savedWrapperEulerAngles);
    cam->Object().SetLocalPosition(normalCamPos);

    SetWeaponShopOpen(false);
    if (const Ref<HangarWeaponsHolder> weapons = HangarWeaponsHolder::Instance())
        weapons->TakeWeapon();
    hangarBroker->Publish(LightSwitchMessage{false});
}

void HangarCameraController::SetWeaponShopOpen(bool open)
{
    // The flag must change first, because DefaultSpeed chooses between the shop's speed and the
    // hangar's by it.
    weaponShopIsOpen = open;
    rotationSpeed = 0;
    idleRotationSpeed = DefaultSpeed();
}

// The flight to a module, and back.

void HangarCameraController::SetLookPoints(const CameraLookPoints& points)
{
    camLookPoints = {{ModuleType::Cannon, points.cannon},
                     {ModuleType::Armor, points.armor},
                     {ModuleType::Tracks, points.tracks},
                     {ModuleType::Engine, points.engine},
                     {ModuleType::Reloader, points.reloader}};
}

void HangarCameraController::OnModuleClicked(ModuleType moduleInView)
{
    // Look points are stored even when incomplete, so both references are checked here; the flight
    // dereferences them freely.
    const auto found = camLookPoints.find(moduleInView);
    if (found == camLookPoints.end() || !found->second.lookPoint || !found->second.pivot)
        return;
    // Must precede SetState, whose hook reads the look point at once to work out the speeds.
    camLookPoint = found->second;
    SetState(moduleApproachingState);
}

void HangarCameraController::OnSwitchToModuleApproachingState()
{
    const float angle = Angle(Object().Rotation(), camLookPoint.lookPoint->Rotation());
    const float distance = Distance(Object().Position(), camLookPoint.pivot->Position());
    // The camera's target depth is minus the pivot's local z, so the gap is a sum: camera at -6
    // and pivot at 2 means a target of -2 and a gap of 4.
    const float depth = std::abs(cam->Object().LocalPosition().z + camLookPoint.pivot->LocalPosition().z);
    // The slower of move and turn sets the time, and all three gaps share it so that they close
    // together. With the default limits, 10 units need 2 s and 120 degrees 3 s, so the flight
    // takes 3 s at 40 degrees a second. The time bounds win over the speed limits: 30 units would
    // need 6 s but get 3.
    const float seconds =
        Clamp(std::max(distance / maxDistanceDelta, angle / maxDegreesDelta), minCamApproachTime, maxCamApproachTime);
    flight = {.wrapperSpeed = distance / seconds, .turnSpeed = angle / seconds, .depthSpeed = depth / seconds};
}

void HangarCameraController::ModuleApproachingUpdate()
{
    const Vector3 place = camLookPoint.pivot->Position();
    const float depth = -camLookPoint.pivot->LocalPosition().z;

    // Each check looks at the pose before this frame's step, so arrival is noticed one frame after
    // the last move. The turntable is not turned in this state, which keeps the pivot from
    // drifting away.
    const bool turned = TurnToLookPoint();
    const bool moved = IsWrapperAt(place);
    const bool zoomed = IsCameraAtDepth(depth);
    if (!moved)
        MoveWrapperTowards(place);
    if (!zoomed)
        MoveCameraTowardsDepth(depth);
    if (turned && moved && zoomed)
        SetState(showingModuleState);
}

void HangarCameraController::OnSwitchToMoveBackState()
{
    // The way back takes a fixed time whatever the distance: 8 units in the default 2 s give 4
    // units a second.
    flight = {.wrapperSpeed = Distance(Object().Position(), defCamWrapperPosition) / backToOrbitApproachTime,
              .turnSpeed = Angle(Axis::UP, Object().Up()) / backToOrbitApproachTime,
              .depthSpeed = std::abs(camInitialZ - cam->Object().LocalPosition().z) / backToOrbitApproachTime};
}

void HangarCameraController::MovingBackUpdate()
{
    // Both steps run in every frame, neither waiting for the other. Their results must be stored
    // before BecomeIdle, since SetState asks this state for leave.
    movingBackCamState.isMovedBackToOrbit = MoveBackToOrbit();
    movingBackCamState.isDefaultUpDirectionSet = SettingDefaultUpDirection();
    if (movingBackCamState.CanChangeState())
        BecomeIdle();
}

bool HangarCameraController::MoveBackToOrbit()
{
    // Both parts move until both have arrived; MoveTowards stops at its target, so the one that is
    // there first just waits.
    if (IsCameraAtDepth(camInitialZ) && IsWrapperAt(defCamWrapperPosition))
        return true;
    MoveCameraTowardsDepth(camInitialZ);
    MoveWrapperTowards(defCamWrapperPosition);
    return false;
}

bool HangarCameraController::SettingDefaultUpDirection()
{
    Vector3 angles = Object().EulerAngles();
    // DeltaAngle takes the short way round: a roll of 350 is 10 degrees from level and goes up
    // through 360. Only z is changed here.
    if (std::abs(DeltaAngle(angles.z, 0)) < approximationTolerance)
        return true;
    angles.z = MoveTowardsAngle(angles.z, 0, flight.turnSpeed * Time::Delta());
    Object().SetEulerAngles(angles);
    return false;
}

bool HangarCameraController::TurnToLookPoint()
{
    const Quaternion target = LookRotation(camLookPoint.lookPoint->Forward());
    if (Angle(Object().Rotation(), target) < approximationTolerance)
        return true;
    Object().SetRotation(RotateTowards(Object().Rotation(), target, flight.turnSpeed * Time::Delta()));
    return false;
}

bool HangarCameraController::IsWrapperAt(Vector3 target) const
{
    return SquaredDistance(Object().Position(), target) < approximationTolerance;
}

bool HangarCameraController::IsCameraAtDepth(float z) const
{
    return std::abs(cam->Object().LocalPosition().z - z) < approximationTolerance;
}

void HangarCameraController::MoveWrapperTowards(Vector3 target)
{
    Object().SetPosition(MoveTowards(Object().Position(), target, flight.wrapperSpeed * Time::Delta()));
}

void HangarCameraController::MoveCameraTowardsDepth(float z)
{
    // Only z is replaced, so a sideways offset of the camera survives the flight.
    Vector3 position = cam->Object().LocalPosition();
    position.z = MoveTowards(position.z, z, flight.depthSpeed * Time::Delta());
    cam->Object().SetLocalPosition(position);
}
