/*
 * Keeps one dictionary of values in memory and writes it to disk only in Save. Every public
 * function goes through LockedStore, which takes the lock and loads the file when the data folder
 * is not the one the store was read from. Setters and deletions only mark the store as changed.
 * Save wraps what JSON can't hold, and Load unwraps it again.
 */
#include "engine/device/Preferences.h"

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Logger.h"
#include "engine/base/Text.h"
#include "engine/device/Folders.h"
#include "engine/value/Json.h"

#include <cmath>
#include <mutex>

namespace engine::Preferences {

namespace {

// JSON has no form for a float that is not finite or a text that is not UTF-8, so each is wrapped in a dictionary.
constexpr std::string_view WRAPPED_FLOAT = "float";
constexpr std::string_view WRAPPED_BYTES = "base64";

// A text of the single byte FF becomes {"base64": "/w=="}. For any other value the wrapper stays
// null, and the value goes into the file as it is.
Value Wrapped(const Value& value)
{
    Value wrapper;
    if (value.IsDouble() && !std::isfinite(value.AsDouble()))
        wrapper.Set(WRAPPED_FLOAT, value.ToString());
    else if (value.IsText() && !Text::IsValidUtf8(value.AsText()))
        wrapper.Set(WRAPPED_BYTES, Base64::Encode(value.AsText()));
    return wrapper.IsNull() ? value : wrapper;
}

Value Unwrapped(const Value& stored)
{
    if (stored.Has(WRAPPED_FLOAT))
        return stored[WRAPPED_FLOAT].DoubleOr(0);
    // Base64 that can't be decoded gives an empty text, and the other keys still load.
    if (stored.Has(WRAPPED_BYTES))
        return Base64::Decode(stored[WRAPPED_BYTES].ToString()).value_or("");
    return stored;
}

struct Store {
    std::recursive_mutex mutex; ///< A listener of the log may read a preference while a failure is being logged.
    std::filesystem::path folder;
    ValueDictionary values;
    bool changed = false;

    std::filesystem::path File() const { return folder / "preferences.json"; }

    void Load()
    {
        // Noted even when there is no file, or LockedStore would load again at every use.
        folder = Folders::Data();
        values.clear();
        changed = false;
        if (!Files::Exists(File()))
            return;

        std::string why = "it is not a readable dictionary";
        const auto text = Files::TryRead(File());
        const auto document = text ? Json::Parse(*text, &why) : std::nullopt;
        if (!document || !document->IsDictionary())
            return Files::SetAside(File(), why);
        for (const auto& [key, stored] : document->Entries())
            values.Set(key, Unwrapped(stored));
    }
};

/// Holds the store of the present data folder for one statement or scope.
class LockedStore {
public:
    LockedStore()
    {
        // The noted folder starts empty, so the first use loads too. Changes that were not saved
        // before the data folder moved are dropped.
        if (store.folder.native() != Folders::Data().native())
            store.Load();
    }

    Store* operator->() const { return &store; }

private:
    static Store& TheStore()
    {
        // Never deleted, so the store still works for code that runs while statics are destroyed.
        static Store* const store = new Store;
        return *store;
    }

    // Must stay above the lock, which is built from its mutex.
    Store& store = TheStore();
    std::lock_guard<std::recursive_mutex> lock{store.mutex};
};

Value Get(std::string_view key)
{
    // The temporary holds the lock to the end of the statement, when the result is already copied.
    return LockedStore()->values.GetOr(key);
}

void Set(std::string_view key, Value value)
{
    const LockedStore store;
    Value& stored = store->values[key];
    // Compared before the move below empties the new value. Setting an equal value again marks
    // nothing, so Save has nothing to write.
    store->changed |= stored != value;
    stored = std::move(value);
}

} // namespace

int GetInt(std::string_view key, int fallback)
{
    const Value value = Get(key);
    return value.IsInteger() ? value.IntOr(fallback) : fallback;
}

float GetFloat(std::string_view key, float fallback)
{
    const Value value = Get(key);
    return value.IsDouble() ? value.AsFloat() : fallback;
}

std::string GetText(std::string_view key, std::string_view fallback)
{
    const Value value = Get(key);
    return value.IsText() ? value.AsText() : std::string(fallback);
}

void SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void SetFloat(std::string_view key, float value)
{
    Set(key, value);
}

void SetText(std::string_view key, std::string_view value)
{
    Set(key, value);
}

bool Has(std::string_view key)
{
    return LockedStore()->values.Contains(key);
}

std::vector<std::string> Keys()
{
    return LockedStore()->values.Keys();
}

void Delete(std::string_view key)
{
    const LockedStore store;
    // An earlier change stays marked even if this key was not there.
    store->changed |= store->values.Remove(key);
}

void DeleteAll()
{
    const LockedStore store;
    store->changed |= !store->values.empty();
    store->values.clear();
}

bool Save()
{
    const LockedStore store;
    if (!store->changed)
        return true;

    Value document = Value::NewDictionary();
    for (const auto& [key, value] : store->values)
        document.Set(key, Wrapped(value));
    try {
        Files::Write(store->File(), Json::WriteIndented(document));
    } catch (const FileError& error) {
        Logger::Error(fmt::format("The preferences were not saved. {}", error.what()));
        return false;
    }
    store->changed = false;
    return true;
}

void Reload()
{
    LockedStore()->Load();
}

} // namespace engine::Preferences
