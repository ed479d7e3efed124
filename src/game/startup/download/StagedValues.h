#pragma once

#include "game/core/json/Conversion.h"
#include "game/core/json/JsonPrefs.h"

#include <functional>
#include <type_traits>
#include <vector>

/// Values that were read for the hub's fields and are not yet written to them. Until `Commit` no field is touched, so
/// a worker can do the reading.
class StagedValues {
public:
    template <class T>
    void Set(T& field, std::type_identity_t<T> value)
    {
        writes.push_back([&field, value = std::move(value)] { field = value; });
    }

    /// The field keeps what it holds if the key is missing or does not convert.
    template <class T>
    void Update(T& field, const JsonPrefs& section, std::string_view key)
    {
        if (!section.Contains(key))
            return;
        const engine::Value found = section.Value(key);
        if (const std::optional<T> value = found.IsNull() ? T() : ConvertValue<T>(found))
            Set(field, *value);
    }

    /// For the main thread.
    void Commit() const
    {
        for (const auto& write : writes)
            write();
    }

private:
    std::vector<std::function<void()>> writes;
};
