/*
 * Reads what each kind of kit adds to the common record: the sale window, the required keys and
 * the contents. Validation looks only at the presence of keys and runs before construction when a
 * kit is made through CreateKit.
 */
#include "game/bank/kits/records/KitKinds.h"

#include "engine/base/Text.h"
#include "game/Engine.h"

ILimitedTimeKit::ILimitedTimeKit(KitsType type, std::string kitEntity, const Value& dictionary)
    : KitCommon(type, std::move(kitEntity), dictionary)
{
    SetAvailableFrom(prefs.ValueLong("availableFrom"));
    SetAvailableTo(prefs.ValueLong("availableTo"));
}

bool ILimitedTimeKit::Validate(const Value& dictionary)
{
    return HasKeys(dictionary, {"needToShow", "availableFrom", "availableTo"});
}

CurrencyKitCommon::CurrencyKitCommon(KitsType type, std::string kitEntity, const Value& dictionary,
                                     PriceCurrency currency)
    : ILimitedTimeKit(type, std::move(kitEntity), dictionary), currency(currency)
{
}

bool CurrencyKitCommon::Validate(const Value& dictionary)
{
    // The window's keys are needed as well, so this asks for six keys in all.
    return ILimitedTimeKit::Validate(dictionary) && HasKeys(dictionary, {"displayedAmount", "dailyReward", "duration"});
}

KitContents::KitContents(const Value& kit)
{
    for (const auto& [name, value] : kit["content"].Entries()) {
        const std::optional<::Content> kind = ContentNamed(name);
        // Names that match no known kind are passed over, so the other contents still load.
        if (!kind)
            continue;

        // Entries that are no whole number are dropped: "12" and "x" leave a list with 12 alone.
        // The list is stored even when it ends up empty, whereas a single id that cannot be parsed
        // leaves no entry.
        if (kind == ::Content::Decorations) {
            std::vector<int> ids;
            for (const Value& item : value.AsList())
                if (const std::optional<int> id = Text::ParseInt(item.ToString()))
                    ids.push_back(*id);
            content.Set(*kind, std::move(ids));
        } else if (const std::optional<int> id = Text::ParseInt(value.ToString())) {
            content.Set(*kind, *id);
        }
    }
}

ItemsKitCommon::ItemsKitCommon(KitsType type, std::string kitEntity, const Value& dictionary)
    : KitCommon(type, std::move(kitEntity), dictionary), KitContents(dictionary)
{
}
