/*
 * Reads title, body and url from one language's dictionary and stores an empty string wherever the
 * value is "default".
 */
#include "game/bank/kits/LocalizationRecords.h"

#include "game/Engine.h"

namespace {

std::string ReadText(const Value& value)
{
    std::string text = value.ToString();
    return text == "default" ? "" : text;
}

} // namespace

LocalizationRecords::LocalizationRecords(const Value& dictionary)
    : title(ReadText(dictionary["title"])), body(ReadText(dictionary["body"])), url(ReadText(dictionary["url"]))
{
}
