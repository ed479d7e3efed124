#pragma once

#include "backend/game_server/Profile.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace backend {

class BattleCeiling;

/// An event that the battle does not take: malformed, or more than the battle can hold or the player can pay. The rest
/// of its batch goes on; any other failure fails the whole batch, which the game sends again.
struct FaultyEvent : std::runtime_error {
    using runtime_error::runtime_error;
};

/// What one player has done, won and spent in one battle. The profile is left alone until the final report, since the
/// client keeps its own count meanwhile; only the consumables that he uses leave his stock at once.
///
/// What a battle may claim grows with the time that the server's own clock has seen pass since its start: a player
/// has one open battle, so no battle can borrow the time of another.
class BattleLedger {
public:
    /// Takes the fuel of the start report, ends the player's battle before it, and gives the new battle's id.
    static int64_t Open(Call& call, const engine::Value& report);
    /// How many of a player's last battles are kept whole, for the player's page and the video that doubles the last
    /// one; older ones live on in his totals.
    static constexpr int KEPT_BATTLES = 20;

    /// Refuses a battle that is not the caller's.
    BattleLedger(Call& call, int64_t battleId);
    ~BattleLedger();
    /// Writes the battle as it stands. Nothing changes it after: the player's kept battle shares its trees from then
    /// on.
    void Store() const;

    int64_t Id() const { return id; }
    bool IsClosed() const { return !result.IsNull(); }

    // Each event throws `FaultyEvent`, and changes nothing, if it is faulty or cannot be paid.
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
    static void SeeToEarlierBattles(Call& call);
    static void Forget(Call& call, int64_t battle);
    /// What a battle that starts now inherits of the player's battle before it; `fresh` where it begins anew.
    static engine::Value ChainAfter(Call& call, std::string_view room, engine::Value fresh);

    /// Its final report never came: it pays what its events earned, and nothing where it sent none.
    void CloseUnreported();

    int64_t Counter(std::string_view name) const { return stats[name].LongOr(0); }
    void Count(std::string_view name, int64_t amount = 1) { stats.Set(name, Counter(name) + amount); }
    const BattleCeiling& Ceiling();
    /// How long the battle may have lasted, by the server's clock and its own length.
    double Seconds();
    /// The same for the chain of battles that ends with this one, from the chain's first start.
    double ChainSeconds();
    /// What the chain before this battle claimed of a count.
    double Carried(std::string_view name) const;
    /// A bound of the seconds that a battle, or a chain, has lasted and the units that came back early in that time.
    using InTime = std::function<int64_t(double seconds, int64_t quickReturns)>;
    InTime ByCeiling(int64_t (BattleCeiling::*most)(double, int64_t) const);
    /// Whose early returns a bound counts: those of the whole room, the player's own hastened respawns alone, or
    /// those of everyone but him, whose own deaths are none of his kills.
    enum class Returns { OfTheRoom, OwnAlone, OfHisEnemies };
    /// Believes a count, with what is `adding` to it now, where both this battle's seconds and the chain's allow it.
    void BelieveInTime(std::string_view name, int64_t adding, const InTime& most, std::string_view what,
                       Returns returns = Returns::OfTheRoom);
    /// The respawns that the server sold in the chain up to now.
    int64_t ChainHastened() const;
    /// What the other players' battles in the room tell of it: the units that came back early, and the lowest
    /// level of an attacker, the player's own among them.
    struct RoomFigures {
        int64_t quickReturns = 0;
        int lowestLevel = 0;
    };
    const RoomFigures& RoomOthers();
    /// Where the claim is more than the battle can pay, logs it, naming the player and the figures, and leaves the
    /// battle refused: its end pays nothing. What is claimed is told as `what` and `more` together, which only a
    /// refusal puts together.
    bool Refuses(double claim, double most, std::string_view what, std::string_view more = {});
    /// The same, throwing.
    void Believe(double claim, int64_t most, std::string_view what, std::string_view more = {});
    bool IsRefused() const;
    void CheckFinalStats();
    void CheckGoldRush();
    double DeathsBound();
    void CheckDrops();
    void KeepDraws();
    /// Pays what the battle earned, or only what it owes where it was refused.
    void Pay(const engine::Value& finalReport);
    /// What may pay for the battle's purchases: nothing in a refused battle.
    int64_t GoldPickedUp() const;
    /// The gold that the battle's purchases cost beyond what was picked up in it.
    int64_t UnpaidPurchases() const;
    void EarnExperience(double points);
    void Spend(int64_t gold);
    void BuyAtDoublingPrice(std::string_view purchases, int64_t firstPrice);

    engine::Value AwardFor(const engine::Value& finalReport) const;
    bool HasRunItsLength() const;
    void WriteIncome();
    void PayIncome();
    void CountDailyTasks();
    void Settle(int64_t gold);

    Call& call;
    int64_t id;
    int64_t started = 0;  ///< Unix seconds, on the server's clock.
    std::string room;     ///< The realtime room that the start report named.
    engine::Value report; ///< Of the start.
    engine::Value stats;  ///< What the answer to the final report will say, and the server's own tallies.
    engine::Value result; ///< Null until that report.
    /// The chain of the stats as its start wrote it, where the ledger was kept since: the chain never changes after.
    engine::Value writtenChain;
    std::shared_ptr<const std::string> chainText;
    std::optional<RoomFigures> roomOthers;
    /// Whether the player has draws of days too old to judge, as `CheckDrops` found them: only then has `KeepDraws`
    /// any to delete.
    bool holdsOldDraws = true;
};

} // namespace backend
