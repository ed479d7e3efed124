/*
 * Writes the records as JSON values, one ToJson for each. Keys are set in the order in which the
 * structs declare their fields, which is why the long dictionaries are split where an optional
 * field stands between required ones. A nested Currency is turned into a value by its own ToJson
 * before the enclosing record takes it in.
 */
#include "game/services/ads/PlayerWonRecords.h"

using namespace engine;

namespace {

// Presence decides, not the value: an optional that holds 0 or an empty string is still written.
// Currency needs its own ToJson first, so lsv is handled apart from this helper.
template <class T>
void SetIf(Value& json, std::string_view key, const std::optional<T>& value)
{
    if (value)
        json.Set(key, *value);
}

} // namespace

Value Currency::ToJson() const
{
    // The kind goes out as its number, not its name, so the order of CurrencyKind's members is
    // part of the format.
    return ValueDictionary{{"cur", cur}, {"val", val}, {"d", d}, {"t", EnumNumber(t)}};
}

Value SessionDetails::ToJson() const
{
    Value json = ValueDictionary{{"country", country},
                                 {"plat", plat},
                                 {"lang", lang},
                                 {"pid", pid},
                                 {"pid_type", pid_type},
                                 {"device", device},
                                 {"coppa", coppa},
                                 {"underage", underage},
                                 {"age", age},
                                 {"min_age", min_age},
                                 {"max_age", max_age},
                                 {"gg", EnumNumber(gg)},
                                 {"ls", ls}};
    if (lsv)
        json.Set("lsv", lsv->ToJson());
    SetIf(json, "psd", psd);
    json.Set("gs", gs);
    json.Set("lt", lt);
    json.Set("gdpr", gdpr);
    json.Set("gdpr_consent", gdpr_consent);
    return json;
}

Value ClientDetails::ToJson() const
{
    Value json = ValueDictionary{{"country", country}};
    SetIf(json, "idfa", idfa);
    for (const auto& [key, value] : ValueDictionary{{"plat", plat},
                                                    {"lang", lang},
                                                    {"ip", ip},
                                                    {"w", w},
                                                    {"h", h},
                                                    {"pid", pid},
                                                    {"pid_type", pid_type},
                                                    {"device", device},
                                                    {"coppa", coppa},
                                                    {"underage", underage},
                                                    {"age", age}})
        json.Set(key, value);
    SetIf(json, "slot_id", slot_id);
    json.Set("ls", ls);
    if (lsv)
        json.Set("lsv", lsv->ToJson());
    // A list that is set but empty still produces "rv" with an empty "Currencies" list; only an
    // unset one drops the key.
    if (rv) {
        Value currencies = Value::NewList();
        for (const Currency& currency : *rv)
            currencies.Add(currency.ToJson());
        json.Set("rv", ValueDictionary{{"Currencies", currencies}});
    }
    for (const auto& [key, value] : ValueDictionary{
             {"gs", gs}, {"lt", lt}, {"gdpr", gdpr}, {"gdpr_consent", gdpr_consent}, {"media_files", media_files}})
        json.Set(key, value);
    SetIf(json, "max_length", max_length);
    return json;
}
