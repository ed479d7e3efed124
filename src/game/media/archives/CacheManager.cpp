/*
 * Stores blocks of bytes as Base64 text in the preferences, with one JSON dictionary beside them
 * that maps each key to its expiry. Add and Delete read that dictionary, change it and write it
 * back whole. Expired entries go only when Check or ClearOutdatedCache looks at them.
 */
#include "game/media/archives/CacheManager.h"

#include "engine/base/Digest.h"
#include "engine/device/Preferences.h"
#include "engine/value/Json.h"
#include "game/Engine.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/logging/Log.h"

namespace CacheManager {

namespace {

constexpr double SECONDS_PER_HOUR = 3600;

double UnixNow()
{
    return std::floor(static_cast<double>(Time::UtcMilliseconds()) / 1000);
}

/// The expiry of each key, in Unix time.
ValueDictionary ReadExpiries()
{
    const JsonPrefs stored = JsonPrefs::FromJson(Preferences::GetText(EXPIRATION_DATA_KEY, "{}"));
    ValueDictionary expiries;
    // An expiry that is not a number becomes 0, which Check treats as long past.
    for (const auto& [key, expiry] : stored.Data().Entries())
        expiries.Set(key, expiry.DoubleOr(0));
    return expiries;
}

bool SaveExpiries(ValueDictionary expiries)
{
    Preferences::SetText(EXPIRATION_DATA_KEY, Json::Write(std::move(expiries)));
    return Preferences::Save();
}

} // namespace

void Add(std::string_view key, std::string_view bytes, int storageHours)
{
    if (Preferences::Has(key)) {
        Log::Error(
            fmt::format("The cache would overwrite the existing preference key '{}'. Check the key first.", key));
        return;
    }

    Preferences::SetText(key, Base64::Encode(bytes));
    ValueDictionary expiries = ReadExpiries();
    // The default of 24 hours adds 86400 seconds to the current time.
    expiries.Set(std::string(key), UnixNow() + storageHours * SECONDS_PER_HOUR);
    if (!SaveExpiries(std::move(expiries)))
        Log::Error(fmt::format("The storage limit was exceeded: the cache entry '{}' is not saved.", key));
}

std::string Get(std::string_view key)
{
    if (std::optional<std::string> bytes = Base64::Decode(Preferences::GetText(key)))
        return *std::move(bytes);
    throw std::invalid_argument(fmt::format("The cache entry '{}' is not Base64", key));
}

bool Check(std::string_view key)
{
    // Without the dictionary no expiry can be known, so the entry is dropped as outdated.
    if (!Preferences::Has(EXPIRATION_DATA_KEY)) {
        Preferences::Delete(key);
        return false;
    }
    // A key without an expiry reads as 0 and is deleted below. An entry is already outdated in the
    // second it expires.
    if (ReadExpiries().GetOr(key).DoubleOr(0) > UnixNow())
        return true;

    Delete(key);
    return false;
}

void Delete(std::string_view key)
{
    Preferences::Delete(key);
    ValueDictionary expiries = ReadExpiries();
    expiries.Remove(key);
    SaveExpiries(std::move(expiries));
}

void ClearOutdatedCache()
{
    // The keys come from a dictionary read once, so the deletions that Check makes in the stored
    // one do not disturb the loop.
    for (const std::string& key : ReadExpiries().Keys())
        Check(key);
}

} // namespace CacheManager
