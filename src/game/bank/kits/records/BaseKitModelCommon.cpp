/*
 * Reads a base kit's record from a dictionary, touching only the fields whose keys are present, so
 * that a partial dictionary leaves the rest as it was. A value that should be a whole number and
 * is not ends the read with an exception, and fields read before it keep their new values. The
 * sale window is counted from the time that the caller passes in.
 */
#include "game/bank/kits/records/BaseKitModelCommon.h"

#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "game/Engine.h"
#include "game/core/json/Conversion.h"
#include "game/ui/localisation/LocalizationLanguage.h"

namespace {

// Null counts as 0, so a key with null resets its number, while an absent key keeps it.
int ToWholeNumber(const Value& value)
{
    const std::optional<int> number = value.IsNull() ? 0 : ConvertValue<int>(value);
    if (!number)
        throw ValueError(fmt::format("A kit has '{}' in place of a whole number", value.ToString()));
    return *number;
}

} // namespace

// Starts with a general id, which ReadTexts replaces once a dictionary brings an itemId.
BaseKitModelCommon::BaseKitModelCommon() : KitCommon(KitsType::Base, "corvane.base_kit", Value::NewDictionary()) {}

void BaseKitModelCommon::RefreshData(const Value& dictionary, double now)
{
    ReadTexts(dictionary);
    if (const Value* value = dictionary.Find("profit"))
        profit = ToWholeNumber(*value);
    if (const Value* value = dictionary.Find("duration"))
        ReadDuration(value->ToString(), now);
    if (const Value* value = dictionary.Find("infinite"))
        infinite = value->AsBool();
    if (const Value* value = dictionary.Find("paymentDuration"))
        paymentDuration = ToWholeNumber(*value);
    if (const Value* value = dictionary.Find("maxPurchaseCount"))
        maxPurchaseCount = ToWholeNumber(*value);
    if (const Value* value = dictionary.Find("priceToDisplay"))
        priceToDisplay = Price::FromDictionary(*value);
    if (const Value* value = dictionary.Find("dailyPayment"))
        dailyPayment = Price::FromDictionary(*value);
    if (const Value* value = dictionary.Find("localizationRecords"))
        ReadLocalizationRecords(*value);
}

void BaseKitModelCommon::ReadTexts(const Value& dictionary)
{
    if (const Value* value = dictionary.Find("itemId"))
        SetID(value->ToString());

    // The pairs hold references to the members, so the assignment in the loop writes the record
    // itself. Ids and amounts are kept here as text, without a check that they are numbers.
    const std::pair<const char*, std::string&> texts[] = {{"name", name},
                                                          {"fakeItemId", fakeItemId},
                                                          {"tankId", unitId},
                                                          {"camouflageId", camouflageId},
                                                          {"decalId", decalId},
                                                          {"crewId", crewId},
                                                          {"decorationId", decorationId},
                                                          {"gold", gold},
                                                          {"silver", silver},
                                                          {"vip", vip}};
    for (const auto& [key, text] : texts)
        if (const Value* value = dictionary.Find(key))
            text = value->ToString();
}

void BaseKitModelCommon::ReadDuration(const std::string& text, double now)
{
    // A sign, a point or a space fails this test, so "-5" or "3.5" leaves both the duration and
    // the window unchanged.
    const bool digitsOnly = text.find_first_not_of("0123456789") == std::string::npos;
    const std::optional<std::int64_t> seconds = digitsOnly ? Text::ParseLong(text) : std::nullopt;
    if (!seconds)
        return;

    // With now at 1000, a duration of 3600 opens the window at 1000 and closes it at 4600. Each
    // refresh that brings a valid duration starts the window afresh.
    duration = *seconds;
    SetAvailableFrom(ToLong(now));
    SetAvailableTo(ToLong(now + static_cast<double>(duration)));
}

void BaseKitModelCommon::ReadLocalizationRecords(const Value& list)
{
    // The new list replaces the old records as a whole; languages that it does not name are gone
    // afterwards.
    localizationRecords.clear();
    for (const Value& record : list.Items()) {
        if (!record.Has("languageIndex"))
            continue;
        const auto language = static_cast<LocalizationLanguage>(ToWholeNumber(record["languageIndex"]));
        // The cast accepts any number, so an index outside the known languages is dropped here.
        if (IsEnumDefined(language))
            localizationRecords.Add(language, LocalizationRecords(record));
    }
}
