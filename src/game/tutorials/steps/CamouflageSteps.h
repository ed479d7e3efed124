#pragma once

#include "game/tutorials/steps/Tutorial.h"

struct PatternSelectedMessage;

// From the main menu to a first pattern, for a player who can afford one, and back to the battle button.

class GoToPatternShopTutorial : public Tutorial {
public:
    GoToPatternShopTutorial();

    static bool HasCamouflage();

    /// Also chooses the pattern: the cheapest for silver if he can pay it, or else the cheapest for gold.
    static bool HasEnoughMoneyToBuyCamouflage();

    static inline int NeededPatternCellId = 0;
    static inline bool CanBuySelectedCamouflage = false;

protected:
    explicit GoToPatternShopTutorial(TutorialPages page) : Tutorial(Tutorials::buyCamouflage, page) {}

    void InstantiateTutorialParts() override;
    bool IsActive() const override;
    bool NeedsCamouflage() const { return Tutorial::IsActive() && !HasCamouflage() && HasEnoughMoneyToBuyCamouflage(); }
};

class BuyPatternTutorial : public KnownStep<BuyPatternTutorial, GoToPatternShopTutorial> {
public:
    BuyPatternTutorial() : KnownStep(TutorialPages::PatternShop) {}

private:
    void DoMessageBrokerSubscriptions() override;
    void InstantiateTutorialParts() override;
    bool IsActive() const override;
};

class GoToBattleAfterBuyingCamoTutorial : public KnownStep<GoToBattleAfterBuyingCamoTutorial, GoToPatternShopTutorial> {
public:
    GoToBattleAfterBuyingCamoTutorial() : KnownStep(TutorialPages::MainMenu) { hidesRightPanel = true; }

private:
    void InstantiateTutorialParts() override;
    bool IsActive() const override { return IsJustFinishedOnPage() && HasCamouflage(); }
    void CamouflageBoughtMessageHandler() override;
};

/// Points at the affordable pattern's cell.
class SelectPatternTutorial : public KnownStep<SelectPatternTutorial, GoToPatternShopTutorial> {
public:
    SelectPatternTutorial() : KnownStep(TutorialPages::PatternShop) {}

private:
    void DoMessageBrokerSubscriptions() override;
    void InstantiateTutorialParts() override {}
    bool IsActive() const override
    {
        return NeedsCamouflage() && !IsNeededPatternSelected() && !CanBuySelectedCamouflage;
    }
    void Show(bool isShown) const override;

    bool IsNeededPatternSelected() const { return selectedPatternCellId == NeededPatternCellId; }
    void TryInstantiateArrow();
    void OnPatternSelected(const PatternSelectedMessage& message);

    int selectedPatternCellId = 0;
    Ref<SceneObject> arrow;
};
