#pragma once

#include "backend/game_server/Profile.h"

#include <memory>

namespace backend {

class BattleCeiling;

/// What one player has done, won and spent in one battle. The profile is left alone until the final report, since the
/// client keeps its own count meanwhile; only the consumables that he uses leave his stock at once.
class BattleLedger {
public:
    /// Takes the fuel of the start report, and gives the new battle's id.
    static int64_t Open(Call& call, const engine::Value& report);

    /// Refuses a battle that is not the caller's.
    BattleLedger(Call& call, int64_t battleId);
    ~BattleLedger();
    void Store() const;

    int64_t Id() const { return id; }
    bool IsClosed() const { return !result.IsNull(); }

    // Each event throws, and changes nothing, if it is faulty or cannot be paid.
    void Kill(const engine::Value& event);
    void AssistKill(const engine::Value& event);
    void Death(const engine::Value& event);
    void TakeItem(const engine::Value& event);
    /// Takes one from his stock, which never goes below nothing.
    void UseConsumable(const engine::Value& event);
    void BuyProlongation(const engine::Value& event);
    void BuyBonus(const engine::Value& event);
    void BuyHastenRespawn(const engine::Value& event);
    void End(const engine::Value& event);

    /// Adds the result to the answer, with the members of the profile that a battle changes.
    void AnswerFinalReport();

private:
    static void CloseAbandoned(Call& call);

    int64_t Counter(std::string_view name) const { return stats[name].LongOr(0); }
    void Count(std::string_view name, int64_t amount = 1) { stats.Set(name, Counter(name) + amount); }
    const BattleCeiling& Ceiling();
    /// Throws where the claim is more than the battle can pay, naming the player and the figures, and leaves the
    /// battle refused: its end pays nothing.
    void Believe(int64_t claim, int64_t most, std::string_view what);
    /// What may pay for the battle's purchases: nothing in a refused battle.
    int64_t GoldPickedUp() const;
    /// The gold that the battle's purchases cost beyond what was picked up in it.
    int64_t UnpaidPurchases() const;
    void EarnExperience(double points);
    void Spend(int64_t gold);
    void BuyAtDoublingPrice(std::string_view purchases, int64_t firstPrice);

    engine::Value AwardFor(const engine::Value& finalReport) const;
    void WriteIncome();
    void PayIncome();
    void CountDailyTasks();
    void Settle(int64_t gold);

    Call& call;
    int64_t id;
    engine::Value report; ///< Of the start.
    engine::Value stats;  ///< What the answer to the final report will say.
    engine::Value result; ///< Null until that report.
    std::unique_ptr<BattleCeiling> ceiling;
};

} // namespace backend
