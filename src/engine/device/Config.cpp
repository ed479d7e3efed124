#include "engine/device/Config.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

namespace engine::Config {

namespace {

struct Store {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> values;
};

Store& TheStore()
{
    static Store* const store = new Store;
    return *store;
}

template <class T>
T GetParsed(std::string_view key, T fallback, std::optional<T> (*parse)(std::string_view), std::string_view kind)
{
    const auto text = Find(key);
    if (!text)
        return fallback;
    if (const auto parsed = parse(*text))
        return *parsed;
    throw ConfigError(fmt::format("The setting {} must be {}, not '{}'", key, kind, *text));
}

std::optional<bool> ParseSwitch(std::string_view text)
{
    return text == "1" || text == "0" ? text == "1" : Text::ParseBool(text);
}

} // namespace

void Set(std::string_view key, std::string_view value)
{
    const std::lock_guard lock(TheStore().mutex);
    TheStore().values[std::string(key)] = value;
}

void Assign(std::string_view assignment)
{
    const std::size_t equals = assignment.find('=');
    if (equals == 0 || equals == std::string_view::npos)
        throw ConfigError(fmt::format("A setting is written KEY=VALUE, not '{}'", assignment));
    Set(assignment.substr(0, equals), assignment.substr(equals + 1));
}

void Remove(std::string_view key)
{
    const std::lock_guard lock(TheStore().mutex);
    TheStore().values.erase(std::string(key));
}

void Clear()
{
    const std::lock_guard lock(TheStore().mutex);
    TheStore().values.clear();
}

bool Has(std::string_view key)
{
    return Find(key).has_value();
}

std::optional<std::string> Find(std::string_view key)
{
    const std::lock_guard lock(TheStore().mutex);
    const auto entry = TheStore().values.find(key);
    return entry == TheStore().values.end() ? std::nullopt : std::optional(entry->second);
}

std::string GetText(std::string_view key, std::string_view fallback)
{
    return Find(key).value_or(std::string(fallback));
}

bool GetBool(std::string_view key, bool fallback)
{
    return GetParsed(key, fallback, ParseSwitch, "true or false");
}

int GetInt(std::string_view key, int fallback)
{
    return GetParsed(key, fallback, Text::ParseInt, "a whole number");
}

double GetDouble(std::string_view key, double fallback)
{
    return GetParsed(key, fallback, Text::ParseDouble, "a number");
}

std::vector<std::string> GetList(std::string_view key)
{
    auto pieces = Text::Split(GetText(key), ',', Text::Empties::Drop);
    for (std::string& piece : pieces)
        piece = Text::Trim(piece);
    return pieces;
}

} // namespace engine::Config
