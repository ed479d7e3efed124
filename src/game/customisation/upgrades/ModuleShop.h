#pragma once

#include "engine/base/Color.h"
#include "game/customisation/upgrades/TankModuleInfos.h"
#include "game/shop/pages/ShopItemCell.h"
#include "game/shop/pages/ShopPage.h"

#include <array>

class UserVehicle;

namespace engine {
class ToggleGroup;
class Widget;
} // namespace engine

namespace Http {
class Response;
}

/// The Armory, where the player buys the next level of a module and then waits for its delivery or pays to skip that.
/// It also keeps the arrows that tell where there is something to upgrade.
class ModuleShop : public ShopPage<ShopItemCell> {
public:
    static constexpr const char* PAGE_NAME = "Armory";

    /// Gets the answer, and whether the server agreed.
    using FinishCallback = Delegate<const Http::Response&, bool>;

    /// The button of one module.
    struct UpgradeButtons {
        void Describe(Fields& field);

        Ref<Widget> bgForAligment; ///< The room for the label and the arrow.
        Ref<SceneObject> btnItself;
        Ref<Label> lblModuleLevel;
        Ref<Label> lblText;
        Ref<Sprite> moduleIcon;
        Ref<Sprite> sprUpgrade; ///< The arrow, which the page makes.
    };

    static Ref<ModuleShop> Instance() { return instance; }

    void Describe(Fields& field) override;
    std::string GuiPageName() const override { return PAGE_NAME; }
    /// The page has no cells, so these two throw.
    std::string OnToggleMethodName() const override;
    ItemList ShopItems() const override;

    /// None before the first click.
    const std::shared_ptr<const TankModuleInfos::Module>& ModuleInView() const { return moduleInView; }
    int UpgradeLevel() const;

    /// Updates the indicator on the main menu, and the arrows on the page's buttons.
    void CheckIfModuleUpgradePossible();
    void ShowUpgradeArrowsOnEachModule();

    /// With `simulate` the button is switched on too.
    void ModuleClick(const std::string& buttonName, bool simulate);
    void OnModuleInFocusChange();
    void FocusOnAwaitedModule();
    void OnModuleLevelChanged(ModuleType type, int level);
    void ShowDeliveryInfo();

    void OnBuyClick();
    void OnDeliverClick();
    void BuyModule(const UserVehicle& unit, ModuleType type, FinishCallback finish);
    void DeliverModule(const UserVehicle& unit, FinishCallback finish);
    void ModuleReceived(const std::shared_ptr<UserVehicle>& unit, ModuleType type);

    static inline double upgradeRamainingTimeSec = 0;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPause(bool paused) override;

private:
    enum class ArrowStyle { Normal, Awaiting };

    UpgradeButtons& ButtonOf(ModuleType type);
    void MakeArrow(UpgradeButtons& button) const;
    void ShowArrow(const Ref<Sprite>& arrow, ArrowStyle style) const;
    Task<> ShowArrowsInTurn(std::vector<Ref<Sprite>> arrows);
    void ShowActionBox(ModuleType type, int level);
    void WatchDelivery(bool watch);
    void OnModuleBought(ModuleType type);
    void OnProfileLoaded();

    static inline Ref<ModuleShop> instance;

    Ref<ToggleGroup> moduleToggleGroup;
    std::array<UpgradeButtons, 5> buttons; ///< In the order of `ModuleType`, as the toggles are.
    bool changeUpgradeSpriteColorInsteadOfChangingSprite = false;
    Color moduleIndicatorColor{1, 1, 1, 1};
    Color awaitedModuleIndicatorColor{1, 1, 1, 1};
    float rangeBetweenIconAndArrow = 10;

    Task<> arrowAnimation;
    std::shared_ptr<const TankModuleInfos::Module> moduleInView;
};
