#pragma once

#include "game/Engine.h"
#include "game/core/json/JsonPrefs.h"

#include <string_view>

/// One group of the options model: the typed values of one section of the options document. It is filled in place, so
/// whoever holds it sees each new reading. Most groups are a `SectionGroup`.
class GameDataItem : public Tracked {
public:
    explicit GameDataItem(std::string_view parsingKey = {}) : parsingKey(parsingKey) {}

    /// Whether the group has ever taken its section.
    virtual bool IsSet() const { return isSet; }
    virtual void SetIsSet(bool set) { isSet = set; }

    /// The model reads through `TryTakePrefs_Async` only.
    virtual void TakePrefs(const JsonPrefs&) {}

    /// Reads the group's section from a reader that stands inside "options". It starts on the main thread and may wait.
    /// False if the game needs the section and it is missing; an exception ends the whole load.
    virtual Task<bool> TryTakePrefs_Async(JsonPrefs) { co_return true; }

    /// The section's key: a literal.
    std::string_view parsingKey;

private:
    bool isSet = false;
};
