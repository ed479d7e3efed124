#pragma once

#include "game/tutorials/steps/Tutorial.h"

struct UnitSelectedMessage;

// From the main menu to a second unit, and back to the battle button. A scene has these only if it carries them itself.

class GoToVehicleShopTutorial : public Tutorial {
public:
    GoToVehicleShopTutorial();

    static bool HasOtherVehicles();

    /// Chooses the shop's first unit for gold if the player can pay it, or else its first for silver.
    static void CheckMoney();

    static inline int NeededShopVehicleCellId = 0;
    static inline bool HasEnoughMoneyToBuyVehicle = false;

protected:
    explicit GoToVehicleShopTutorial(TutorialPages page) : Tutorial(Tutorials::buyVehicle, page) {}

    void Init() override;
    void InstantiateTutorialParts() override;
    bool IsActive() const override { return CanBuyVehicle() && !HasOtherVehicles(); }
    void ProfileInfoLoadedFromServerMessageHandler() override;
    /// Whether the player can pay for the chosen unit: all that the steps inside the shop ask.
    bool CanBuyVehicle() const { return Tutorial::IsActive() && HasEnoughMoneyToBuyVehicle; }
};

/// What the two steps inside the unit shop share.
class InVehicleShopTutorial : public GoToVehicleShopTutorial {
protected:
    InVehicleShopTutorial() : GoToVehicleShopTutorial(TutorialPages::VehicleShopWindow) {}

    void DoMessageBrokerSubscriptions() override;
    bool IsActive() const override { return CanBuyVehicle(); }
    void UnitBoughtMessageHandler() override;
    bool IsNeededVehicleSelected() const { return selectedVehicleCellId == NeededShopVehicleCellId; }

    bool JustInstalledVehicle = false;

private:
    void OnUnitSelected(const UnitSelectedMessage& message);
    void OnUnitInstalled();

    int selectedVehicleCellId = 0;
};

class SelectVehicleTutorial : public KnownStep<SelectVehicleTutorial, InVehicleShopTutorial> {
private:
    void DoMessageBrokerSubscriptions() override;
    void InstantiateTutorialParts() override {}
    bool IsActive() const override
    {
        return KnownStep::IsActive() && !IsNeededVehicleSelected() && !JustInstalledVehicle;
    }
    void Show(bool isShown) const override;
    void OnShopFilled();

    Ref<SceneObject> arrow;
};

class BuyVehicleTutorial : public KnownStep<BuyVehicleTutorial, InVehicleShopTutorial> {
private:
    void InstantiateTutorialParts() override;
    bool IsActive() const override { return KnownStep::IsActive() && IsNeededVehicleSelected(); }
};

class GoToBattleAfterBuyingVehicleTutorial
    : public KnownStep<GoToBattleAfterBuyingVehicleTutorial, GoToVehicleShopTutorial> {
public:
    GoToBattleAfterBuyingVehicleTutorial() : KnownStep(TutorialPages::MainMenu) { hidesRightPanel = true; }

private:
    void InstantiateTutorialParts() override;
    bool IsActive() const override { return IsJustFinishedOnPage() && HasOtherVehicles(); }
    void UnitBoughtMessageHandler() override;
};
