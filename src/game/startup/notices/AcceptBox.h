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
    /// Whether the player accepted after the request of that number had been made. Such a request reached the server
    /// before his acceptance did, so its refusal is stale and asks him nothing.
    static bool AcceptedSince(int requestNum)
    {
        return lastRequestBeforeAcceptance > 0 && requestNum <= lastRequestBeforeAcceptance;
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
    /// The number of the last request made before the player accepted; 0 until he has, in this run.
    static inline int lastRequestBeforeAcceptance = 0;

    Ref<SceneObject> wrapper;
    Ref<ToggleButton> acceptCheckbox; ///< Accepting works whether or not it is ticked.
    Ref<Touchable> buttonQuit;
    std::vector<Ref<SceneObject>> objectsForHidingWhenExit;
    Color quitGameQuestionTextColor{1, 1, 1, 1};
    Color quitGameQuestionGameColor{1, 1, 1, 1};

    Ref<IMessageBrokerGlobal> broker;
};
