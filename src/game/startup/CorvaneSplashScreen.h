#pragma once

#include "engine/async/Stream.h"
#include "engine/inject/Injection.h"
#include "game/Engine.h"

#include <optional>
#include <string_view>

class AdviceManager;
class WaitingIndicatorBase;

namespace engine {
class Camera;
class Label;
} // namespace engine

/// The overlay that covers the screen while scenes load, and the owner of the one waiting indicator.
class CorvaneSplashScreen : public Component {
public:
    static Ref<CorvaneSplashScreen> Instance() { return instance; }
    static bool IsShowed();

    void Construct(IfBound<Ref<AdviceManager>> adviceManager);
    void Describe(Fields& field) override;

    Stream<bool> IsShowedObservable() const;

    /// Showing it while it is shown leaves the labels as they are.
    void SetActive(bool en, bool showLabels = false, std::string_view tex = {});

    /// Windows show it under the pressed button, `parent`, for as long as their request runs.
    void SetActiveWaitingIndicator(bool en, Ref<SceneObject> parent = nullptr,
                                   std::optional<Vector3> defaultPosition = std::nullopt);

    /// None until the first loading scene has made it.
    Ref<WaitingIndicatorBase> WaitingIndicator() const { return waitingIndicator; }
    void CreateWaitingIndicator(const SceneObject& original);

    /// For testers, whose profile routes the debug channels to the developer panel: makes it if there is none.
    static void InstantiateDebugPanel();

private:
    void OnWake() override;
    void EnableCamera(bool somethingShown);

    static inline Ref<CorvaneSplashScreen> instance;

    Ref<Camera> cam;
    Ref<SceneObject> wrapper;
    Ref<Label> lblLoading;
    Ref<Label> lblSplashAdvice;
    Ref<SceneObject> anchorMiddleCenter;
    Ref<SceneObject> waitingIndicatorParent;
    Ref<SceneObject> debugPanelPrefab;
    Ref<WaitingIndicatorBase> waitingIndicator;

    Ref<AdviceManager> adviceManager;
    ObservableValue<bool> isShowed;
};
