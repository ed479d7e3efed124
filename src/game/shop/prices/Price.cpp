/*
 * Converts prices to and from dictionaries and into text, with a strict reader for `Price` and a
 * lenient one for `SimplePrice`.
 */
#include "game/shop/prices/Price.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "game/Engine.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/tools/MiscTools.h"

Price Price::FromDictionary(const Value& dictionary)
{
    const JsonPrefs price(dictionary);
    return {price.ValueInt("value"), ToEnum<PriceCurrency>(price.ValueString("currency"), true)};
}

Value Price::ToDictionary() const
{
    return ValueDictionary{{"currency", EnumName(currency)}, {"value", value}};
}

std::string Price::ToString() const
{
    return Format("(currency: {0}, value = {1})", currency, value);
}

std::string Price::SpriteName() const
{
    // The sprite is named after the currency in lower case, so Gold gives "gold".
    return Text::Lower(EnumName(currency));
}

std::string Price::LocalizedValue() const
{
    return MiscTools::GetCultureSpecificFormatOfNumber(value);
}

SimplePrice SimplePrice::FromDictionary(const Value& dictionary)
{
    using CollectionExtensions::ExtractOrDefault;
    if (!dictionary.IsDictionary())
        return {};
    // Each entry falls back on its own: a dictionary with only a "value" of 5 gives 5 silver.
    return {ExtractOrDefault(dictionary, "value", 0), ExtractOrDefault(dictionary, "currency", PriceCurrency::Silver)};
}
