/*
 * Keeps one copy of the server's answer in the preferences, with the time of storing beside it.
 * Save parses the answer, cuts the secrets out, writes both entries and flushes them; a
 * std::exception on the way ends in the log. Find looks at the age first and hands the text back
 * unparsed.
 */
#include "game/startup/download/ServerDataCache.h"

#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "engine/value/Json.h"
#include "game/Engine.h"
#include "game/core/tools/Clock.h"

namespace ServerDataCache {
namespace {

constexpr std::string_view TEXT_KEY = "ServerDataCache";
constexpr std::string_view TIME_KEY = "ServerDataCacheTime";
constexpr std::int64_t MAX_AGE_SECONDS = std::int64_t{7} * Clock::DAY_SECONDS;

std::int64_t DeviceUnixTime()
{
    return Time::UtcSeconds();
}

// Removes the key from this dictionary before descending, so the walk does not enter the removed
// value, then goes on into the remaining entries and list items.
void RemoveEverywhere(Value tree, std::string_view key)
{
    if (tree.IsDictionary())
        tree.Remove(key);
    for (const auto& [name, child] : tree.Entries())
        RemoveEverywhere(child, key);
    for (const Value& child : tree.Items())
        RemoveEverywhere(child, key);
}

std::string WithoutSecrets(std::string_view answerText)
{
    std::string error;
    std::optional<Value> answer = Json::Parse(answerText, &error);
    // Broken text and valid JSON of another kind, such as "[1]", both end here, before Save has
    // touched the stored copy.
    if (!answer || !answer->IsDictionary())
        throw ValueError("The answer is no JSON object. " + error);

    answer->Remove("token");
    RemoveEverywhere((*answer)["options"]["PushwooshSettings"], "authToken");
    RemoveEverywhere((*answer)["options"], "secret_key");
    return Json::Write(*answer);
}

} // namespace

void Save(std::string_view answerText)
{
    try {
        Preferences::SetText(TEXT_KEY, WithoutSecrets(answerText));
        Preferences::SetText(TIME_KEY, std::to_string(DeviceUnixTime()));
        if (!Preferences::Save())
            throw std::runtime_error("The preferences could not be saved");
        Logger::Info("[GameData] Server data cached successfully");
    } catch (const std::exception& failure) {
        Logger::Error(std::string("[GameData] Failed to cache server data: ") + failure.what());
    }
}

std::optional<std::string> Find()
{
    if (!Preferences::Has(TEXT_KEY))
        return std::nullopt;

    // The limit applies only to a copy that has a time. One stored exactly seven days ago still
    // counts, as the comparison is strict.
    if (Preferences::Has(TIME_KEY) &&
        Text::ToLong(Preferences::GetText(TIME_KEY)) < DeviceUnixTime() - MAX_AGE_SECONDS) {
        Logger::Warning("[GameData] Cache is too old, not using it");
        return std::nullopt;
    }
    return Preferences::GetText(TEXT_KEY);
}

} // namespace ServerDataCache
