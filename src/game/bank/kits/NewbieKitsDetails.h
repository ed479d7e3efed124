#pragma once

#include "game/Engine.h"

#include <memory>
#include <string>
#include <vector>

class IMessageBrokerGlobal;
class NewbieKitModel;

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The details window of a newbie kit: its price on every price label, and a description that names the price.
class NewbieKitsDetails : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker);
    void Describe(Fields& field) override;

    void Show(std::shared_ptr<NewbieKitModel> model);

    virtual std::string LocalizeKey() const = 0;

protected:
    virtual void SetupKitsWindows();

    std::shared_ptr<NewbieKitModel> _newbieKitModel;

private:
    void OnWake() override;
    void OnLanguageChange();
    void UpdatePriceLabels();

    std::vector<Ref<Label>> _kitPriceLabels;
    Ref<Label> _lblDescription;
    Ref<IMessageBrokerGlobal> broker;
};

/// The gold kit: gold at once, and more every day up to the whole amount.
class GoldKitDetails : public NewbieKitsDetails {
public:
    void Describe(Fields& field) override;
    std::string LocalizeKey() const override { return "lblOneTimeOfferGoldSubscriptionDetails"; }

protected:
    void SetupKitsWindows() override;

private:
    Ref<Label> _lblGoldKitFullAwardAmount;
    Ref<Label> _lblDescriptionGoldOfferDetails1;
    Ref<Label> _lblDescriptionGoldOfferDetails2;
};

/// The VIP kit, with what a VIP account adds to experience and silver.
class VipKitDetails : public NewbieKitsDetails {
public:
    /// (rate − 1) × 100 in single precision, halves to even: 1.125 gives 12.
    static int Percentage(float rate);

    void Describe(Fields& field) override;
    std::string LocalizeKey() const override { return "lblOneTimeOfferVIP30DaysDetails"; }

protected:
    void SetupKitsWindows() override;

private:
    Ref<Label> _lblDescriptionVipOfferDetails1;
    Ref<Label> _lblDescriptionVipOfferDetails2;
};

/// The starter pack: a unit with its camouflage and weapon.
class VehicleKitDetails : public NewbieKitsDetails {
public:
    void Describe(Fields& field) override;
    std::string LocalizeKey() const override { return "lblOneTimeOfferStarterPackDetails"; }

protected:
    void SetupKitsWindows() override;

private:
    void ShowUnitLine();
    void ShowPatternLine();
    void ShowDecalLine();

    Ref<Label> _vehicleName;
    Ref<Label> _kitPatternStats;
    Ref<Sprite> _kitPatternImage;
    Ref<Label> _kitDecalStats;
    Ref<Sprite> _kitDecalImage;
    Ref<Label> _lblDescription1;
};
