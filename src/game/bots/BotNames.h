#pragma once

#include "engine/value/Value.h"

#include <deque>
#include <string>

struct BotName {
    std::string name;
    std::string country; ///< A lower-case code.
};

/// The names that the bots of one battle take in turn.
class BotNames {
public:
    BotNames() = default;
    /// Reads the answer to a battle's start report. A fault is logged, and leaves the names that came before it.
    explicit BotNames(const engine::Value& startAnswer);

    const std::deque<BotName>& Names() const { return names; }

private:
    std::deque<BotName> names;
};
