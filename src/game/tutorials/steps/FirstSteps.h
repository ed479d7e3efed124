#pragma once

#include "game/tutorials/steps/Tutorial.h"

/// Goes with the page on which the player chooses his name.
class EnterNameTutorial : public Tutorial {
public:
    EnterNameTutorial();

private:
    void DoMessageBrokerSubscriptions() override;
    void Init() override;
    void InstantiateTutorialParts() override { PlaceTutor(0); }
    bool IsActive() const override { return Tutorial::IsActive() && !IsNameSettled(); }
    bool IsNameSettled() const;
};

class GoToBattleTutorial : public Tutorial {
public:
    GoToBattleTutorial();

private:
    void DoMessageBrokerSubscriptions() override;
    void InstantiateTutorialParts() override;
};

/// Points at the back button after the purchase in a shop, which `SetParams` names. It completes nothing.
class GoBackTutorial : public Tutorial {
public:
    GoBackTutorial() : Tutorial(Tutorials::vehicleUpgrade, TutorialPages::Armory) {}

private:
    void DoMessageBrokerSubscriptions() override;
    void InstantiateTutorialParts() override { PlaceBackArrow(); }
    bool IsActive() const override;
    void OnUpdate() override;

    Tutorials lastSeenFinished = RecentlyFinishedTutorialIndex;
};
