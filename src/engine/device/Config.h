#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A setting is malformed. Its text is one line for a person.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The program's settings, as given by `--set KEY=VALUE`. Whoever reads one names its default. Any thread may use it.
/// Keys are lower case, with dots between an area and a name: "device.model", "server.url".
namespace Config {

void Set(std::string_view key, std::string_view value);
/// Takes "KEY=VALUE"; throws ConfigError for anything else.
void Assign(std::string_view assignment);
void Remove(std::string_view key);
void Clear();

bool Has(std::string_view key);
std::optional<std::string> Find(std::string_view key);
std::string GetText(std::string_view key, std::string_view fallback = {});
/// These throw ConfigError for a value of another kind. A boolean is true, false, 1 or 0.
bool GetBool(std::string_view key, bool fallback = false);
int GetInt(std::string_view key, int fallback = 0);
double GetDouble(std::string_view key, double fallback = 0);
/// The pieces between commas.
std::vector<std::string> GetList(std::string_view key);

} // namespace Config

} // namespace engine
