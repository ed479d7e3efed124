#pragma once

#include "game/battle_ui/cameras/CameraState.h"
#include "game/battle_ui/cameras/InputControllerType.h"

#include <memory>
#include <optional>

class HumanCamera;
class HumanCameraMovementSettingsSO;
class PerLayerCulling;
class VehicleController;
struct BattleEvent;
struct EventInfo_I;
struct EventInfo_II;

namespace engine {
class Camera;
} // namespace engine

/// The base of the camera that shows a battle: its states, the device that steers it, and whom it shows. Its object is
/// the camera's root, which carries the crane, which carries the main camera. See docs/controls.md.
class BattleCamera : public Component {
public:
    static constexpr const char* TURRET_HORIZONTAL_AXIS = "Screen Axis X";
    static constexpr const char* TURRET_VERTICAL_AXIS = "Screen Axis Y";
    static constexpr const char* MOUSE_LEFT_BTN = "BattleMouseLeftBtn";

    /// None outside a battle.
    static Ref<BattleCamera> Instance() { return instance; }

    void Describe(Fields& field) override;
    /// Stands in for the wake step: the holder calls it for the one camera that this product uses.
    virtual void LaunchAwakeSequence(const HumanCamera& holder);

    Ref<Camera> Cam() const { return cam; }
    Ref<SceneObject> CamTransform() const { return camTransform; }
    SceneObject& MyTransform() const { return Object(); }
    Ref<SceneObject> Crane() const { return crane; }
    Ref<SceneObject> PointWithoutObstacles() const { return pointWithoutObstacles; }
    float DefaultCamFOV() const { return defaultCamFOV; }
    float ZoomedCamFOV() const { return zoomedCamFOV; }
    float TurretIndicationZoomSqrDist() const { return turretIndicationZoomSqrDist; }
    /// Null in a product whose crane stands still.
    const std::shared_ptr<HumanCameraMovementSettingsSO>& HumanCameraMovementSettings() const
    {
        return movementSettings;
    }

    // Whom it shows.
    Ref<VehicleController> VehicleInView() const { return vehicleInView; }
    void SwitchTo(Ref<VehicleController> unit);
    void SetVehicleVisible();
    void SetVehicleInvisible();
    /// Highlights the row of the unit in view.
    void MoveEyeInStatTable() const;

    // Steering.
    bool IsMouseControlled() const { return isMouseControlled; }
    bool JoystickConnected() const { return joystickConnected; }
    const InputControllerType& CurrentInputController() const { return *currentInputController; }
    /// A finger still steers while a pad's stick rests.
    float CameraXAxis() const;
    float CameraYAxis() const;
    virtual bool MouseLeftBtnPressed() const;
    virtual bool MouseRightBtnClicked() const;

    // The zoom.
    bool IsZoomed() const { return currentState && currentState == zoomedState.get(); }
    void ChangeZoomState();
    void CheckJoystickZoomBtn();
    virtual void ZoomIn() = 0;
    virtual void ZoomOut() = 0;
    virtual void ReloadZoomOut() {}

    virtual void ReturnToStart() = 0;
    virtual void SetCamDefaultPosition(float x, float y, float z) = 0;

    // The motions that the states are made of.
    virtual void CommonMotion() = 0;
    virtual void TouchSpecificMotion() = 0;
    virtual void TouchSpecificZoomMotion() = 0;
    virtual void MouseSpecificMotion() { TouchSpecificMotion(); }
    virtual void MouseSpecificZoomMotion() { TouchSpecificZoomMotion(); }
    virtual void FollowKillerView() = 0;
    virtual void ZoomedObstacleAvoidance() {}

protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// Null stands for the regular state.
    void SetState(CameraState* state);
    void EnterZoom();
    void LeaveZoom();
    virtual void ResetFOV();
    /// A step of the field of view towards `camFOV`.
    void SetFOV();

    virtual void OnVehicleSwitch() = 0;
    virtual void SwitchToMyVehicle();
    virtual void SwitchToKiller();
    virtual void OnVehicleLeft(const EventInfo_I& player) = 0;
    void OnVehicleKilled(const EventInfo_II& kill);
    virtual void OnBattleEnd();

    virtual void InputUpdateHandler();
    void PassOnMouseButton() const;

    void CullTreesBeyond(float distance);
    void MoveToStartPlace();
    /// A step of the root towards a point of the unit in view.
    void Follow(Vector3 point, float smoothTime);
    /// For a moment the root keeps to the unit's end point exactly, so that it does not fly across the map.
    void SkipSmoothing();
    /// A step of the main camera towards `camLocalPos`.
    void EaseAroundObstacles();
    /// How far a sphere gets before it meets something that stops the camera.
    std::optional<float> FindObstacle(Vector3 source, float radius, Vector3 direction, float length) const;

    static inline Ref<BattleCamera> instance;

    // From the template or the holder.
    float sphereCastRadius = 0.16f;
    float defaultCamFOV = 60;
    float zoomedCamFOV = 10;
    float zoomSensitivityQualifier = 0.2f;
    float cameraZoomInOutSmoothTime = 0.1f;
    float maxCameraInertiaSpeed = 0.02f; ///< The root's smoothing time, in seconds.
    Vector3 defaultCameraLocalPos;
    Ref<SceneObject> lookPoint;
    Ref<SceneObject> crane;
    Ref<SceneObject> pointWithoutObstacles;
    std::shared_ptr<HumanCameraMovementSettingsSO> movementSettings;

    Ref<Camera> cam;
    Ref<SceneObject> camTransform;
    Ref<VehicleController> myVehicle;
    Ref<VehicleController> vehicleInView;
    Vector3 camLocalPos; ///< Where the obstacles let the main camera stand on the crane.
    int cameraCollisionMask = 0;

    std::unique_ptr<CameraState> startState;
    std::unique_ptr<CameraState> regularState;
    std::unique_ptr<CameraState> zoomedState;
    std::unique_ptr<CameraState> killerShowState;
    std::unique_ptr<CameraState> offState;
    CameraState* currentState = nullptr;
    CameraState* previousState = nullptr;

private:
    void CopySettings(const HumanCamera& holder);
    void SetControllerStates();
    bool HasConnectedJoystick();
    void MakeStates();
    void SetCameraPostProcessors();
    void Subscribes();
    void Initialize();
    void AddMapParticles();
    void OnGUIToggle(const BattleEvent& event);
    void StopPassingInput();
    void TimerHandler() { noSmooth = false; }

    std::shared_ptr<PerLayerCulling> cullingProperties;
    float turretIndicationZoomSqrDist = 2000;
    float obstaclesAvoidanceSmoothTime = 0.1f;

    Ref<VehicleController> killer;
    float camFOV = 0;
    float camFOVsmoothVelocity = 0;
    Vector3 camSmoothVelocity;
    Vector3 camLocalPosSmoothVelocity;
    bool noSmooth = false;
    float xAxisCameraValue = 0;

    bool isMouseControlled = false;
    bool joystickConnected = false;
    TouchInputController touchInputController{*this};
    MouseInputController mouseInputController{*this};
    JoystickInputController joystickInputController{*this};
    InputControllerType* currentInputController = &touchInputController;
};
