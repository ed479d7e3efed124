#pragma once

#include "game/Engine.h"
#include "game/ui/pages/MessageBox.h"

#include <vector>

class IMessageBrokerGlobal;

namespace engine {
class ToggleButton;
class Touchable;
} // namespace engine

/// The hangar's box in which the player accepts the terms of use. It opens when the server refuses a request for want
/// of that. Its `wrapper` must not belong to the page "EULA": the box stays open while "QuitGame" is the active page.
class AcceptBox : public Component {
public:
    static Ref<AcceptBox> Instance() { return instance; }

    /// Does nothing outside the hangar.
    static void Show();
    static bool IsShown();
    /// Whether the player accepted before the server could have known it when it took the request of that number: the
    /// request was made before the server answered his acceptance, so its refusal is stale and asks him nothing.
    static bool AcceptedSince(int requestNum)
    {
        return accepted && (lastRequestBeforeAnswer == 0 || requestNum <= lastRequestBeforeAnswer);
    }

    void Construct(Ref<IMessageBrokerGlobal> broker);
    void Describe(Fields& field) override;

private:
    void OnWake() override;
    void OnUpdate() override;
    void MoveToCenter();
    SceneObject& Window() const { return wrapper ? *wrapper : Object(); }

    void OpenQuitGameDialog();
    void OnQuitAnswer(MessageBox::Answer answer);
    void HideForQuestion(bool hidden);

    void OnAcceptPressed();
    void OnDeclinePressed();
    void OnEULAPressed();
    void onPrivacyTermsPressed();

    static inline Ref<AcceptBox> instance;
    /// Whether he accepted in this run, and the number of the last request made before the server answered that: the
    /// requests go out side by side, so one made just after the acceptance may still reach the server before it.
    static inline bool accepted = false;
    static inline int lastRequestBeforeAnswer = 0;

    Ref<SceneObject> wrapper;
    Ref<ToggleButton> acceptCheckbox; ///< Accepting works whether or not it is ticked.
    Ref<Touchable> buttonQuit;
    std::vector<Ref<SceneObject>> objectsForHidingWhenExit;
    Color quitGameQuestionTextColor{1, 1, 1, 1};
    Color quitGameQuestionGameColor{1, 1, 1, 1};

    Ref<IMessageBrokerGlobal> broker;
};
