#pragma once

#include "engine/async/Cancellation.h"
#include "game/ui/animation/AnimUIComponent.h"
#include "game/ui/animation/IAnimation.h"

#include <memory>
#include <optional>
#include <vector>

class ProfileInfo;

/// Draws the eye with a sequence of small movements. They advance by frames and not by time, and go on while the
/// object is hidden.
class AnimUIController : public Component {
public:
    void Describe(Fields& field) override;
    void Construct(Ref<ProfileInfo> profileInfo) { profile = profileInfo; }

    void Run();
    /// Leaves every target as the run found it.
    void Stop();
    /// False during the start delay.
    bool IsRunning() const { return isRunning; }

private:
    void OnStart() override;

    bool IsSuppressed() const;
    void BuildLogic();
    void ResetLogic();
    void Begin();
    Task<> Animate(CancelToken token);
    Task<> PlayStep(std::size_t index, CancelToken token);
    void FollowOtherAnimation();
    void FollowWatchedObject();
    void OnPointerEntered();
    void OnPointerLeft();
    /// These act only with `turnOffOtherAnimation`.
    void StopOthers();
    void StartOthers();

    float speedAnimation = 0.02f; ///< Animation time a frame.
    bool isCyclic = false;
    bool dontShowIfVip = false;
    bool turnOffOtherAnimation = false;
    bool isAutomatically = false;
    bool randomStart = false;
    float customStart = 0;
    bool onHover = false;
    Ref<AnimUIController> runWithOtherAnimation;
    Ref<SceneObject> showWhileActiveThisObject;
    std::vector<AnimUIComponent> animations;

    std::vector<std::unique_ptr<IAnimation>> animationLogic;
    std::optional<CancelSource> run; ///< None while idle.
    std::vector<Ref<AnimUIController>> otherComponents;
    bool isRunning = false;
    Ref<ProfileInfo> profile;
};
