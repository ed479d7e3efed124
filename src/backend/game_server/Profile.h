#pragma once

#include "backend/game_server/Call.h"
#include "backend/game_server/KeptProfiles.h"
#include "backend/game_server/Money.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace backend {

/// A player's stored profile for the length of one request. A handler gets it from `call.Player()` and just changes it:
/// the profile is then stored, and the answer gets the "profileChanges" that the client needs.
///
///     Profile& player = call.Player();
///     player.Pay(Money::Read(offer["price"]));
///     player.AddUnit(id);
class Profile {
public:
    /// Loads any player's profile, or makes a new player's, and brings it up to date. Refuses an unknown id.
    Profile(Call& call, int64_t playerId);

    int64_t Id() const { return id; }

    int Balance(Currency currency) const;
    /// Refuses the request with error 3000 if the player has too little.
    void Pay(Money price);
    void Earn(Money reward);

    /// Fuel comes back by itself, so it has a fraction.
    double Fuel() const { return Get("Fuel").DoubleOr(0); }
    int MaxFuel() const;
    /// A negative amount burns it. The result stays between empty and full.
    void AddFuel(double amount);

    int Experience() const { return Get("Experience").IntOr(0); }
    int Level() const;
    void AddExperience(int64_t points);

    bool IsVip() const { return Get("VipExpiration").LongOr(0) > call.now; }

    bool OwnsUnit(int64_t unitId) const { return !Unit(unitId).IsNull(); }
    /// Its record in "Tanks"; null for a unit that the player doesn't own.
    const engine::Value& Unit(int64_t unitId) const;
    /// Refuses the request with error 12000 for such a unit.
    engine::Value& EditUnit(int64_t unitId);
    /// Gives the player a unit with nothing on it, unless he owns it already.
    engine::Value& AddUnit(int64_t unitId);

    int ConsumableCount(int64_t consumableId) const;
    /// A negative count uses them up, down to none.
    void AddConsumables(int64_t consumableId, int64_t count);

    /// What `reckon` works out from a member, such as the time at which the first of its deliveries comes, worked out
    /// once for every request that finds the member as it is stored: a step of upkeep so tells whether it has
    /// anything to do without parsing a large member each time. `what` names it among the others of the member.
    double Reckoned(std::string_view key, std::string_view what, double (*reckon)(const engine::Value&)) const;

    /// Any member of the profile document; null if there is none. Change one only through `Set` or `Edit`.
    const engine::Value& Get(std::string_view key) const { return Read(key); }
    void Set(std::string_view key, engine::Value value);
    engine::Value& Edit(std::string_view key);

    /// A dictionary that is stored with the profile and never sent: an area's own counters and times.
    engine::Value& Notes() { return notes; }

    /// The request's time as "LastVisit", "moduleReadyTime" and the stamps of saves count it: from the start of 1971.
    int64_t GameTime() const;

    /// Puts the whole profile into the answer, in place of changes. It overwrites all that the client holds.
    void SendWhole() { sendsWhole = true; }
    bool SendsWhole() const { return sendsWhole; }

    /// Takes the client's share of the profile from a save, and sends the whole if the client's copy is out of date.
    void TakeSave(const engine::Value& saved, int64_t timestamp, int64_t lastTimestamp);

    /// Stores a profile that is not the caller's own. Its player gets the changes with the answer to his next save.
    void Store();

    /// Stores the caller's profile and completes the answer. It follows every signed request of a session.
    void Commit();

    /// The row as it was loaded or last written. Shared with the kept profiles, and so never changed.
    const std::shared_ptr<const StoredProfile>& Stored() const { return stored; }

private:
    void Load();
    /// Takes the stored row: its numbers and notes, and a place for each member of its document.
    void Split(std::shared_ptr<const StoredProfile> row);
    /// Whether the member still stands in the stored text as it was loaded, unparsed.
    bool IsUnread(int place) const { return place >= 0 && !taken[static_cast<size_t>(place)]; }
    /// The member, parsed from the stored text if no one has asked for it yet; null if there is none.
    const engine::Value& Read(std::string_view key) const;
    /// The member, added if there is none, for a change.
    engine::Value& Slot(std::string_view key);
    /// The member, for a new value in its place: its stored text is never read.
    engine::Value& Overwrite(std::string_view key);
    void ReadAll() const;
    /// Whether the document differs from the stored text: only the members that someone has asked for are written out
    /// to compare.
    bool DataChanged() const;
    /// The document's text: the members that no one has asked for as they are stored, the others written anew; with
    /// where every member lies in it.
    std::pair<std::shared_ptr<StoredProfile>, std::vector<bool>> DataText() const;
    void AddStartingValues();
    void Refuel();
    void FitFuelTank();
    /// `OwnsUnit` without parsing the units when no one has asked for them yet: the ids that their text holds are found
    /// once for every request that reads the same row.
    bool HasUnit(int64_t unitId) const;
    void StartNewDay();
    void Write();
    engine::Value Changes() const;
    engine::Value Whole() const;

    Call& call;
    int64_t id;
    std::shared_ptr<const StoredProfile> stored;
    /// Every member of the document, in its order; one that is still unread holds null until it is asked for. What no
    /// one has asked for can't have changed, so it is neither parsed nor written out again: most requests read a few
    /// members of a large document. So every use of a member goes through `Read`, `Slot` or `Overwrite`: one taken from
    /// `data` itself may be an unread null, and what is put into it there is replaced by its stored text when the
    /// profile is written.
    mutable engine::Value data = engine::Value::NewDictionary();
    /// By the place of each member of `stored`: whether it has been parsed or replaced since.
    mutable std::vector<bool> taken;
    engine::Value notes = engine::Value::NewDictionary();
    int64_t savedAt = 0;
    int64_t fuelledAt = 0;
    bool clientIsBehind = false; ///< Something has changed that only a whole profile can tell.
    bool sendsWhole = false;
    std::set<std::string, std::less<>> changed;
};

/// A step of bringing a profile up to date as it is loaded. An area defines one for what its goods do by themselves:
///
///     const Upkeep DELIVERIES("deliveries", [](Profile& player, Call& call) { ... });
///
/// The steps run in the order of their names, and change a profile only when something is due.
struct Upkeep {
    Upkeep(std::string name, void (*step)(Profile&, Call&));
};

} // namespace backend
