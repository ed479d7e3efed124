#include "game/bots/BotNames.h"

#include "engine/base/Text.h"
#include "game/Engine.h"
#include "game/core/tools/Chance.h"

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
        if (entry["name"].IsNull() || entry["countryCode"].IsNull()) {
            Logger::Error("Error while parsing separate bot name");
            return;
        }
        names.push_back({entry["name"].ToString(), Text::Lower(entry["countryCode"].ToString())});
    }
    MiscToolsCommon::Shuffle(names);
}
