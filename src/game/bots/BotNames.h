#pragma once

#include "engine/value/Value.h"

#include <deque>
#include <string>

struct BotName {
    std::string name = "Bot";
    std::string country = "xx"; ///< A lower-case code.
};

/// The names that the bots of one battle take in turn.
class BotNames {
public:
    BotNames() = default;
    /// Reads the answer to a battle's start report. A fault is logged, and leaves the names that came before it.
    explicit BotNames(const engine::Value& startAnswer);

    /// The names of the tutorial's bots.
    static BotNames GetDummyNames();

    /// Whether no unit of the battle has this name.
    static bool CheckBotNameForUnique(const std::string& botName);

    /// The next in turn; a plain "Bot" if there is none to give.
    BotName GetName(bool uniqueForBattle);

    const std::deque<BotName>& Names() const { return names; }

private:
    std::deque<BotName> names;
};
