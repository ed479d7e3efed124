#pragma once

#include "game/bank/BankLotBase.h"
#include "game/bank/kits/IKitsLot.h"

class BaseKitModel;
class SpriteFromUrl;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The bank's lot of a base kit: its title, its background from the web, what money it gives and the time that it is
/// still sold. When that time is up it deletes the kit. The details pages are built on it.
class BaseKitPage : public BankLotBase, public IKitsLot<BaseKitModel> {
public:
    static constexpr const char* NO_FORMAT = "N0";

    void Describe(Fields& field) override;

    void Initialize(const std::vector<std::any>& parameters) override;
    void UpdateDataModel(const std::shared_ptr<BaseKitModel>& model) override;
    void ShowDetails();

    const std::shared_ptr<BaseKitModel>& Model() const { return baseKitModel; }

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    virtual void UpdateElements();
    virtual void UpdateTimeRemainsLabel(const std::string& time);
    virtual void TimeIsUp();
    virtual void InfinityCheck();
    virtual void UpdateAwards();
    /// The soldier, camouflage and weapon of a kit that has them and no picture of its own, where the lot or page has
    /// their places.
    void ShowKitGoods();
    /// Whether the lot shows some of the money that the kit gives.
    bool ListsMoney() const;

    void OnDataUpdated();
    void Tick();
    /// Stops following the model; the page keeps showing what it showed.
    void Unfollow();

    Ref<Label> lblHeader;
    Ref<Label> lblTimeRemains;
    Ref<SpriteFromUrl> spriteFromUrl;
    Ref<Label> lblGoldAward;
    Ref<Label> lblSilverAward;
    Ref<Label> lblVipAward;
    /// The kit's price in real money, where the lot shows it.
    Ref<Label> lblPrice;
    Ref<Sprite> unitPortrait;
    Ref<Label> lblUnitName;
    /// Stands where the soldier's portrait does, for a kit without one.
    Ref<SceneObject> pictureWithoutUnit;
    Ref<Sprite> patternImage;
    Ref<Sprite> decalImage;
    std::string portraits = "Lumbrook/Portraits";
    std::shared_ptr<BaseKitModel> baseKitModel;

private:
    void OnLanguageChange();
};
