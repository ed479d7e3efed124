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

    Ref<SceneObject> wrapper;
    Ref<ToggleButton> acceptCheckbox; ///< Accepting works whether or not it is ticked.
    Ref<Touchable> buttonQuit;
    std::vector<Ref<SceneObject>> objectsForHidingWhenExit;
    Color quitGameQuestionTextColor{1, 1, 1, 1};
    Color quitGameQuestionGameColor{1, 1, 1, 1};

    Ref<IMessageBrokerGlobal> broker;
};
