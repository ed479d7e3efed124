#pragma once

#include <string>
#include <string_view>

/// Blocks of bytes in the local preferences, each with a time at which it expires by the device's clock.
namespace CacheManager {

inline constexpr const char* EXPIRATION_DATA_KEY = "expirationData";
inline constexpr int DEFAULT_STORAGE_DURATION = 24;

/// Refuses a key that the preferences hold already: `Check` it first.
void Add(std::string_view key, std::string_view bytes, int storageHours = DEFAULT_STORAGE_DURATION);

/// Does not look at the expiry. Empty for an unknown key; throws if the stored text is not Base64.
std::string Get(std::string_view key);

/// Whether the entry is still good. One that is not is deleted.
bool Check(std::string_view key);

void Delete(std::string_view key);
void ClearOutdatedCache();

} // namespace CacheManager
