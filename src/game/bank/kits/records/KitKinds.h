#pragma once

#include "game/bank/kits/records/KitCommon.h"
#include "game/shop/prices/Price.h"

#include <variant>
#include <vector>

/// A kit whose window the options give.
class ILimitedTimeKit : public KitCommon {
public:
    ILimitedTimeKit(KitsType type, std::string kitEntity, const engine::Value& dictionary);

    static bool Validate(const engine::Value& dictionary);
};

class VIPKitCommon : public ILimitedTimeKit {
public:
    using ILimitedTimeKit::ILimitedTimeKit;
};

/// Money at once, and more of it every day.
class CurrencyKitCommon : public ILimitedTimeKit {
public:
    CurrencyKitCommon(KitsType type, std::string kitEntity, const engine::Value& dictionary, PriceCurrency currency);

    static bool Validate(const engine::Value& dictionary);

    int DisplayedAmount() const { return prefs.ValueInt("displayedAmount"); }
    int DailyReward() const { return prefs.ValueInt("dailyReward"); }
    int Duration() const { return prefs.ValueInt("duration"); }
    PriceCurrency Currency() const { return currency; }

private:
    PriceCurrency currency;
};

/// What a unit's or a crew's kit holds: a list of ids for the decorations, and one id for every other kind.
class KitContents {
public:
    using Ids = engine::OrderedMap<::Content, std::variant<int, std::vector<int>>>;

    /// Throws if the decorations are no list.
    explicit KitContents(const engine::Value& kit);

    const Ids& Content() const { return content; }

private:
    Ids content;
};

/// A kit of items, which is sold at any time.
class ItemsKitCommon : public KitCommon, public KitContents {
public:
    ItemsKitCommon(KitsType type, std::string kitEntity, const engine::Value& dictionary);

    static bool Validate(const engine::Value& dictionary) { return HasKeys(dictionary, {"needToShow", "content"}); }
};

/// A kit of items that is sold only within a window, which the options give.
template <class Kit>
class WithWindow : public Kit {
public:
    WithWindow(KitsType type, std::string kitEntity, const engine::Value& dictionary)
        : Kit(type, std::move(kitEntity), dictionary)
    {
        this->SetAvailableFrom(this->prefs.ValueLong("availableFrom"));
        this->SetAvailableTo(this->prefs.ValueLong("availableTo"));
    }

    static bool Validate(const engine::Value& dictionary) { return ILimitedTimeKit::Validate(dictionary); }
};

// The kits of units and of crews differ in nothing but their kind. The bank tells them apart by these two bases.
struct VehicleKitCommon : ItemsKitCommon {
    using ItemsKitCommon::ItemsKitCommon;
};
struct CrewKitCommon : ItemsKitCommon {
    using ItemsKitCommon::ItemsKitCommon;
};
struct NewbieVehicleKitCommon : WithWindow<VehicleKitCommon> {
    using WithWindow::WithWindow;
};
struct NewbieCrewKitCommon : WithWindow<CrewKitCommon> {
    using WithWindow::WithWindow;
};
struct ProVehicleKitCommon : NewbieVehicleKitCommon {
    using NewbieVehicleKitCommon::NewbieVehicleKitCommon;
};
struct ProCrewKitCommon : NewbieCrewKitCommon {
    using NewbieCrewKitCommon::NewbieCrewKitCommon;
};
