/*
 * Fills a BattleResult from the answer to the battle's final report and derives hit rates from its
 * counts. Read takes the placing and the award from the "result" group and the counters from
 * "stats"; both accuracy methods then work on the stored counters through PerCent, so they are
 * meaningful only after Read.
 */
#include "game/server/reports/BattleResult.h"

#include "engine/base/Numbers.h"
#include "game/core/json/JsonPrefs.h"

namespace Http {
namespace {

// A battle without a shot counts as 0 per cent, which also avoids dividing by zero. With 3 hits in
// 4 shots it computes 300 / 4 and returns 75; the division is done in float, so the fraction
// survives until ToInt.
int PerCent(int hits, int shots)
{
    return shots == 0 ? 0 : engine::ToInt(static_cast<float>(hits) * 100 / static_cast<float>(shots));
}

} // namespace

void BattleResult::Read(const JsonPrefs& answer)
{
    place = answer.ValueInt("result/place");
    isProperBattleEnd = answer.ValueBool("result/isProperBattleEnd");
    isEnoughPlayers = answer.ValueBool("result/isEnoughPlayers");
    // Without a dictionary here the award keeps its earlier value, which is the default one
    // because BattleServer::PrepareToBattle replaces the whole result before a battle.
    if (const engine::Value stated = answer.Value("result/award"); stated.IsDictionary())
        award = Price::FromDictionary(stated);

    gold = answer.ValueInt("stats/gold");
    silverBase = answer.ValueInt("stats/silverBase");
    silverVIP = answer.ValueInt("stats/silverVIP");
    experienceBase = answer.ValueInt("stats/experienceBase");
    experienceVIP = answer.ValueInt("stats/experienceVIP");
    assistKills = answer.ValueInt("stats/assistKills");
    fuel = answer.ValueInt("stats/fuel");
    speedBoosters = answer.ValueInt("stats/speedBoosters");
    reloadBoosters = answer.ValueInt("stats/reloadBoosters");
    attackBoosters = answer.ValueInt("stats/attackBoosters");
    heals = answer.ValueInt("stats/heals");
    mines = answer.ValueInt("stats/mines");
    missiles = answer.ValueInt("stats/missiles");
    shoots = answer.ValueInt("stats/shoots");
    shootsSaclos = answer.ValueInt("stats/shootsSaclos");
    shootsIrcm = answer.ValueInt("stats/shootsIrcm");
    hits = answer.ValueInt("stats/hits");
    hitsSaclos = answer.ValueInt("stats/hitsSaclos");
    takenHits = answer.ValueInt("stats/takenHits");
    takenHitsSaclos = answer.ValueInt("stats/takenHitsSaclos");
    givenDamage = answer.ValueInt("stats/givenDamage");
    givenDamageSaclos = answer.ValueInt("stats/givenDamageSaclos");
    takenDamage = answer.ValueInt("stats/takenDamage");
    takenDamageSaclos = answer.ValueInt("stats/takenDamageSaclos");
    frags = answer.ValueInt("stats/frags");
    deaths = answer.ValueInt("stats/deaths");
    maxKillsInARow = answer.ValueInt("stats/maxKillsInARow");
    mileage = answer.ValueFloat("stats/mileage");
    isBattleAsVip = answer.ValueBool("stats/isBattleAsVip");
    isDoubleExp = answer.ValueBool("stats/isDoubleExp");
    isNewbie = answer.ValueBool("stats/isNewbie");
}

int BattleResult::Accuracy() const
{
    // The field is called shoots, after the key in the answer, and is the number of shots fired.
    return PerCent(hits, shoots);
}

int BattleResult::AccuracySaclos() const
{
    return PerCent(hitsSaclos, shootsSaclos);
}

} // namespace Http
