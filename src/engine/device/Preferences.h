#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small values that outlast the program, in `preferences.json` of the data folder. They are read at their first use;
/// a damaged file is set aside. A key holds one kind, and reading it as another gives the fallback.
namespace engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetText(std::string_view key, std::string_view value);

bool Has(std::string_view key);
std::vector<std::string> Keys();
void Delete(std::string_view key);
void DeleteAll();

/// Writes the file if anything changed. A failure is logged as an error and gives false; the next save tries again.
bool Save();
/// Forgets what was not saved, and reads the file again.
void Reload();

} // namespace engine::Preferences
