/*
 * Builds the hints around a module upgrade from one base step, whose subscriptions and tutorial
 * index the two later steps inherit. They differ from it in the parts they place and in when or
 * where they show.
 */
#pragma once

#include "game/tutorials/steps/Tutorial.h"

// From the main menu to a module, and after its delivery back to the battle button.

class GoToModuleShopTutorial : public Tutorial {
public:
    explicit GoToModuleShopTutorial(TutorialPages page = TutorialPages::MainMenu)
        : Tutorial(Tutorials::vehicleUpgrade, page)
    {
    }

    static bool HasUpgradedModule();

protected:
    void DoMessageBrokerSubscriptions() override;
    void InstantiateTutorialParts() override;
    void ModuleReceivedMessageHandler() override;
    virtual void ModuleBoughtMessageHandler() { Refresh(); }
};

class BuyModuleUpgradeTutorial : public KnownStep<BuyModuleUpgradeTutorial, GoToModuleShopTutorial> {
public:
    BuyModuleUpgradeTutorial() : KnownStep(TutorialPages::Armory) {}

private:
    void InstantiateTutorialParts() override;
};

class GoToBattleAfterModuleUpgradeTutorial
    : public KnownStep<GoToBattleAfterModuleUpgradeTutorial, GoToModuleShopTutorial> {
public:
    // Passes no page on, so the base's default, MainMenu, holds. With the flag set, a refresh asks
    // for the right panel to be off while the step shows.
    GoToBattleAfterModuleUpgradeTutorial() { hidesRightPanel = true; }

private:
    void InstantiateTutorialParts() override;
    bool IsActive() const override { return IsJustFinishedOnPage() && HasUpgradedModule(); }
    void ModuleBoughtMessageHandler() override;
};
