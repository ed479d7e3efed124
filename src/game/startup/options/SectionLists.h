#pragma once

#include "game/core/json/JsonPrefs.h"

#include <string>
#include <type_traits>
#include <vector>

/// Turns the lists of the options document into lists of records. What is not a list counts as an empty one.
namespace SectionLists {

/// The entries that a list may have; any other throws `ValueError`.
enum class Entries { Any, ObjectsOrNull, Objects };

void Check(const engine::Value& entry, Entries allowed);

/// One record for each entry, made from a reader over it or from the entry itself.
template <class Record>
std::vector<Record> Records(const engine::Value& list, Entries allowed)
{
    std::vector<Record> records;
    for (const engine::Value& entry : list.Items()) {
        Check(entry, allowed);
        if constexpr (std::is_constructible_v<Record, JsonPrefs>)
            records.emplace_back(JsonPrefs(entry));
        else
            records.emplace_back(entry);
    }
    return records;
}

/// Each entry as a text; null is the empty one.
std::vector<std::string> Texts(const engine::Value& list);

} // namespace SectionLists
