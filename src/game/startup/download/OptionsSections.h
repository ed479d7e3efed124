#pragma once

#include "game/startup/download/StagedValues.h"

/// The parts of the options document that are read twice: early by `SectionReaders`, then by `OptionsReader`.
/// Each function takes a reader that stands inside the section.
namespace OptionsSections {

JsonPrefs Inside(JsonPrefs options, std::string_view section);

// Any thread may call these.
StagedValues BattleRules(const JsonPrefs& gameData);
StagedValues Social(const JsonPrefs& socialSettings);
StagedValues Chances(const JsonPrefs& bonusesData);
StagedValues Offers(const JsonPrefs& discountOfferItems);

/// The two readings differ in what they take for a missing delay or chance.
StagedValues Bots(const JsonPrefs& botSettings, int defaultEngageDelay, int defaultHumanChance);

// These write to the hub, and throw on a broken table.
void LoadGameModes(const JsonPrefs& gameData);
void LoadBonusAmounts(const JsonPrefs& bonusesData, const JsonPrefs::List& amountDividers);

/// Loads the holiday's hat, if it is that time and the hat is not loaded yet.
void PrepareNewYearResources();

} // namespace OptionsSections
