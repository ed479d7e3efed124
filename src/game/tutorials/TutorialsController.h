#pragma once

#include "game/Engine.h"
#include "game/tutorials/Tutorials.h"

#include <map>

class IMessageBrokerGlobal;
class MainMenuButtons;
class ProfileInfo;

/// Sends a new player into the tutorial's battle, and then makes the hangar's steps of the first tutorial that he has
/// not done. It removes itself when none is left.
class TutorialsController : public Component {
public:
    static Ref<TutorialsController> Instance() { return instance; }
    static const MainMenuButtons& Buttons() { return *instance->mainMenuButtons; }
    /// Whether the hangar holds steps of a lesson, whose hints a window that opens of itself would cover.
    static bool IsShowingHints();

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    void FinishAllTutorials();

    /// The end of the battle's lesson needs nothing here: the next hangar reads it from the profile.
    void BattleTutorialCompleted() {}
    void DestroyGroup(Tutorials tutorial);

private:
    void OnWake() override;
    void Init();
    void MarkAllDone() const;
    void EnterBattleTutorial() const;
    void MakeSteps(Tutorials tutorial);

    /// Does nothing if the tutorial has its group already.
    template <class... Steps>
    Ref<SceneObject> MakeGroup(Tutorials tutorial);

    static inline Ref<TutorialsController> instance;

    bool isBattleTutorialOn = true;
    bool isHangarTutorialOn = true;
    Ref<MainMenuButtons> mainMenuButtons;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    std::map<Tutorials, Ref<SceneObject>> tutorialGroups;
};
