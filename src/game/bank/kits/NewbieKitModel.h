#pragma once

#include "engine/base/Event.h"
#include "game/bank/kits/AbstractKit.h"
#include "game/bank/kits/KitTypes.h"

/// A kit that a new player can buy once, within a window of time.
class NewbieKitModel : public AbstractKit {
public:
    static constexpr int GOLD_KIT_INAPP_CURRENCY_VAL = 100;

    using AbstractKit::AbstractKit;

    void Update(const engine::Value& dictionary);

    bool NeedToShow() const { return needToShow; }
    void SetNeedToShow(bool value);
    bool IsActive() const { return needToShow; }
    bool HasContent() const { return !content.empty(); }

    /// "gold_kit" for "corvane.gold_kit". Throws for an id without a dot.
    std::string PrefabName() const;

    /// The hangar's page with its details, and the template of its lot in the bank.
    std::string Page() const;
    std::string PrefabPath() const;

    engine::Event<> OnModelUpdate;
    engine::Event<bool> OnNeedToShowChanged;

    int displayedAmount = 0;
    int dailyReward = 0;
    engine::OrderedMap<Content, int> content;
    KitsType type = KitsType::Newbie;

private:
    void ReadContent(const engine::Value& dictionary);

    bool needToShow = false;
};
