/*
 * Reads bonus chances and amounts, even when the section is missing. A chance keeps its present
 * value if its key is absent, while the amounts are built anew by each read.
 */
#include "game/startup/options/battle/BonusesDataGroup.h"

void BonusesDataGroup::Read(const JsonPrefs& section)
{
    BonusChances& chances = BonusChancesData;
    chances.minPlayersForSpawn = section.ValueInt("minPlayersForBonusesSpawn", chances.minPlayersForSpawn);
    chances.goldChance = section.ValueInt("goldChance", chances.goldChance);
    chances.goldChanceMin = section.ValueInt("goldChanceMin", chances.goldChanceMin);
    chances.silverChance = section.ValueInt("silverChance", chances.silverChance);
    chances.experienceChance = section.ValueInt("experienceChance", chances.experienceChance);

    // Must come before the two coefficients, since the optional has to hold a value before they
    // are set through it.
    BonusAmountsData = BonusAmounts(section.ValueObjectList("amountDividers"));
    BonusAmountsData->minRandomCoefficient = section.ValueFloat("silverRandCoeffMin", 1);
    BonusAmountsData->maxRandomCoefficient = section.ValueFloat("silverRandCoeffMax", 1);
    SilverAmountDivider = section.ValueInt("silverAmountDivider");
}
