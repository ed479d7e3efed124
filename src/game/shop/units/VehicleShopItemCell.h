#pragma once

#include "game/shop/pages/ShopItemCell.h"
#include "game/shop/units/UserVehicle.h"

/// The cell of a unit. It owns the hangar's object of that unit.
class VehicleShopItemCell : public ShopItemCell {
public:
    static constexpr const char* BUTTON_NAME_PREFIX = "btnVehicle";

    ~VehicleShopItemCell() override;

    void Construct(Ref<::UserVehicle::Factory> factory) { userVehicleFactory = factory; }
    void Describe(Fields& field) override;

    std::string ButtonNamePrefix() const override { return BUTTON_NAME_PREFIX; }
    Ref<ShopPageBase> RelatedShopWindow() const override;
    /// A step that fails is logged, and the others go on.
    void Set(const std::shared_ptr<IShopItemData>& item) override;

    /// None if the unit has no slot in the hangar.
    const std::shared_ptr<::UserVehicle>& UserVehicle() const { return userVehicle; }

    void EnableSelection() { SetSelectable(true); }
    void DisableSelection() { SetSelectable(false); }
    /// Shows the price only while the unit is for sale.
    void RefreshPriceTag();

    Ref<SceneObject> sprDoubleExp;

private:
    void SetSelectable(bool selectable);
    Ref<HangarVehicle> PrepareSlot(int id) const;
    void CreateUserVehicle(const std::shared_ptr<VehicleInfo>& unit, const Ref<HangarVehicle>& slot);
    void ShowUnit(const VehicleInfo& unit, const Ref<HangarVehicle>& slot);

    Ref<ActivatedUpDownButton> comingSoonActivationScript;
    std::vector<Ref<SceneObject>> objectsForTankGroups;
    std::string collection; ///< The folder of the units' pictures.
    Ref<SceneObject> ownedMark;
    Ref<::UserVehicle::Factory> userVehicleFactory;
    std::shared_ptr<::UserVehicle> userVehicle;
};
