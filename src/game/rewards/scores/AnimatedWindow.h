#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "game/Engine.h"

class IMessageBrokerGlobal;
class ProfileInfo;
struct PageChangedMessage;

namespace engine {
class Touchable;
}

/// The window that slides the leaderboard box in from the edge of the main menu and out again, and remembers whether
/// the player left it open.
class AnimatedWindow : public Component {
public:
    static constexpr const char* REGKEY_SCORES_BOX_STATE = "ScoresBoxState";

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    void OnClick();
    void Btn_OnClick();
    void Complete();

    bool IsShowed() const { return isShowed; }
    /// Each change of the open state, never the same value twice in a row.
    Event<bool> isShowedChanged;

private:
    void OnWake() override;
    void OnEnable() override { Complete(); }
    void OnDisable() override { Complete(); }

    void OnScoresBoxActivated();
    void OnPageChanged(const PageChangedMessage& message);
    void SetShowed(bool showed);
    void ShowArrows(bool opened);
    bool IsAt(Vector3 position) const;
    void OnSlidClosed() { SetShowed(false); }

    Vector3 deltaPosition;
    float timeToFinish = 0.3f;
    Ref<SceneObject> arrowIsOpened;
    Ref<SceneObject> arrowIsClosed;
    Ref<Touchable> button;

    Vector3 showPosition;
    Vector3 hidePosition;
    bool isActivated = false; ///< The box has announced its data once.
    float currentTimeToFinish = 0;
    TweenHandle tween;
    bool isShowed = false;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};
