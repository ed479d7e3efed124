#pragma once

#include "engine/base/Geometry.h"
#include "game/Engine.h"
#include "game/hangar/camera/CameraLookPoints.h"
#include "game/hangar/camera/HangarCamState.h"
#include "game/shop/catalogue/ModuleType.h"

#include <map>
#include <vector>

class IMessageBrokerGlobal;
class IMessageBrokerHangar;
struct PageChangedMessage;
namespace engine {
class Camera;
}

/// Sits on the wrapper of the hangar's camera. The view does not orbit: a swipe spins the turntable instead. The
/// wrapper moves only to the weapon stand, and to the close-up of a module.
class HangarCameraController : public Component {
public:
    static Ref<HangarCameraController> Instance() { return instance; }
    static float CamOffset() { return instance->camOffset; }

    void Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar);
    void Describe(Fields& field) override;

    /// Does nothing while the present state allows no change.
    void SetState(HangarCamState& state);
    bool CanMoveOnTouch() const;
    void AddNonRotationWindow(std::string pageName) { nonCamRotationWindows.push_back(std::move(pageName)); }
    /// Until look points are given, a click on a module moves nothing.
    void SetLookPoints(const CameraLookPoints& points);
    /// Flies to the close-up of the module that the module shop has on view.
    void OnModuleClicked(ModuleType moduleInView);
    void OnWeaponShopOpen();

    // The steps of the states. The two that give a result tell whether they have arrived.
    void IdleUpdate();
    void RotateCamera();
    void ApproximateToDefaultRotationSpeed();
    void OnSwitchToModuleApproachingState();
    void ModuleApproachingUpdate();
    void OnSwitchToMoveBackState();
    void MovingBackUpdate();
    bool MoveBackToOrbit();
    bool SettingDefaultUpDirection();

    HangarCamIdleState idleCamState{*this};
    HangarCamIdleWithoutControlState idleWithoutControlCamState{*this};
    HangarCamMovingBackState movingBackCamState{*this};
    HangarCamShowingModuleState showingModuleState{*this};
    HangarCamModuleApproachingState moduleApproachingState{*this};

private:
    /// How fast a flight closes each of its three gaps, in units or degrees a second.
    struct Flight {
        float wrapperSpeed = 0;
        float turnSpeed = 0;
        float depthSpeed = 0;
    };

    void OnWake() override;
    void OnUpdate() override { currentCamState->Move(); }

    void OnHangarStarted();
    void OnPageChanged(const PageChangedMessage& message);
    void OnWeaponShopClose();
    void SetWeaponShopOpen(bool open);
    void BecomeIdle();
    void UpdateTouchableArea();
    float DefaultSpeed() const { return weaponShopIsOpen ? defaultRotationInWeaponShop.y : defaultRotationSpeed.y; }

    bool TurnToLookPoint();
    bool IsWrapperAt(Vector3 target) const;
    bool IsCameraAtDepth(float z) const;
    void MoveWrapperTowards(Vector3 target);
    void MoveCameraTowardsDepth(float z);

    static inline Ref<HangarCameraController> instance;

    Ref<Camera> cam;
    std::vector<std::string> nonCamRotationWindows; ///< Names of pages.
    std::string topPanel;                           ///< Paths' ends: the interface is in another tree.
    std::string bottomPanel;
    Ref<SceneObject> weaponsPoint;
    int setShopWeaponAngle = 90;
    int swipeSpeedQualifier = 3;
    float approximationTolerance = 0.01f;
    Vector2 defaultRotationSpeed{0, 0}; ///< Of both, only y counts.
    Vector2 defaultRotationInWeaponShop{0, -25};
    float camOffset = 1;
    Vector3 weaponShopCamPos{0, 0, 1.2f};
    float maxDegreesDelta = 40;
    float maxDistanceDelta = 5;
    float minCamApproachTime = 1;
    float maxCamApproachTime = 3;
    float backToOrbitApproachTime = 2;

    Ref<IMessageBrokerGlobal> globalBroker;
    Ref<IMessageBrokerHangar> hangarBroker;
    HangarCamState* currentCamState = &idleCamState;

    Ref<SceneObject> cachedTopPanel;
    Ref<SceneObject> cachedBottomPanel;
    Rect touchableArea;          ///< In pixels.
    float rotationSpeed = 0;     ///< Degrees a second.
    float idleRotationSpeed = 0; ///< What it decays to.

    bool weaponShopIsOpen = false;
    Ref<SceneObject> hiddenSoldier;
    Vector3 savedSoldierPosition{};
    Vector3 savedWrapperEulerAngles{};
    Vector3 normalCamWrapperPos{};
    Vector3 normalCamPos{};

    std::map<ModuleType, CamLookPoint> camLookPoints;
    CamLookPoint camLookPoint;
    Flight flight;
    Vector3 defCamWrapperPosition{};
    float camInitialZ = 0;
};
