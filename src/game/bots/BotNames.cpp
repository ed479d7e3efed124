/*
 * Keeps a battle's bot names as a queue that GetName turns, so names come back only after the
 * others have had their turn. The queue is filled from the server's answer and shuffled, or made
 * up for the tutorial.
 */
#include "game/bots/BotNames.h"

#include "engine/base/Text.h"
#include "game/Engine.h"
#include "game/battle/BattleController.h"
#include "game/core/tools/Chance.h"
#include "game/ui/localisation/Localizer.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>

namespace {

const char* FaultOf(const Value& startAnswer)
{
    if (!startAnswer.Has("bots"))
        return "There is no 'bots' section in parsed data";
    if (!startAnswer["bots"].Has("names"))
        return "There is no 'names' section in parsed data";
    return startAnswer["bots"]["names"].IsList() ? nullptr : "Invalid bot names format!";
}

} // namespace

BotNames::BotNames(const Value& startAnswer)
{
    if (const char* fault = FaultOf(startAnswer)) {
        Logger::Error(fault);
        return;
    }
    for (const Value& entry : startAnswer["bots"]["names"].Items()) {
        // One broken entry ends the reading, and the shuffle below is then skipped.
        if (entry["name"].IsNull() || entry["countryCode"].IsNull()) {
            Logger::Error("Error while parsing separate bot name");
            return;
        }
        names.push_back({entry["name"].ToString(), Text::Lower(entry["countryCode"].ToString())});
    }
    MiscToolsCommon::Shuffle(names);
}

BotNames BotNames::GetDummyNames()
{
    constexpr int COUNT = 4;
    BotNames dummies;
    // These stay in the order 1 to 4, with the default country.
    for (int number = 1; number <= COUNT; ++number)
        dummies.names.push_back({.name = Format("{0} {1}", Localizer::GetText("tutorialBotName"), number)});
    return dummies;
}

bool BotNames::CheckBotNameForUnique(const std::string& botName)
{
    return std::ranges::none_of(BattleController::allVehicles, [&](const auto& entry) {
        return entry.second && entry.second->PlayerName() == botName;
    });
}

BotName BotNames::GetName(bool uniqueForBattle)
{
    // A name moves to the back before it is tested. With A, B, C and A in use, the call gives B
    // and leaves C, A, B. A full round without success restores the order.
    for (std::size_t tried = 0; tried < names.size(); ++tried) {
        names.push_back(names.front());
        names.pop_front();
        if (!uniqueForBattle || CheckBotNameForUnique(names.back().name))
            return names.back();
    }
    Logger::Warning("There is no free name for a bot");
    return {};
}
