#pragma once

#include "backend/game_server/Call.h"
#include "backend/game_server/KeptProfiles.h"
#include "backend/game_server/Money.h"
#include "engine/value/Json.h"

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
    /// Sends the member with the answer's changes as it stands, for a client that may have missed the last change.
    void Resend(std::string_view key);

    /// A dictionary that is stored with the profile and never sent: an area's own counters and times. Change it only
    /// through `EditNotes`: what `Notes` gives may be the kept row's own tree, which later requests read too.
    const engine::Value& Notes() const { return notes; }
    /// The notes, made the request's own copy at its first change.
    engine::Value& EditNotes();

    /// The request's time as "LastVisit", "moduleReadyTime" and the stamps of saves count it: from the start of 1971.
    int64_t GameTime() const;

    /// Puts the whole profile into the answer, in place of changes. It overwrites all that the client holds.
    void SendWhole() { sendsWhole = true; }
    bool SendsWhole() const { return sendsWhole; }

    /// A save's text, checked whole. It holds the whole profile, of which a save takes a few members: of an object
    /// those are left unread, in the text that must outlive it, and the rest is not kept.
    struct SaveText {
        std::optional<std::vector<engine::Json::MemberText>> taken;
        engine::Value whole; ///< Parsed, where the text could not be split.

        bool IsDictionary() const { return taken || whole.IsDictionary(); }
    };
    /// None for a text that is no JSON.
    static std::optional<SaveText> ReadSave(std::string_view text);
    /// Takes the client's share of the profile from a save, and sends the whole if the client's copy is out of date.
    void TakeSave(const engine::Value& saved, int64_t timestamp, int64_t lastTimestamp);
    /// The same, where a member that the save holds as it is stored is neither parsed nor written out again.
    void TakeSave(const SaveText& saved, int64_t timestamp, int64_t lastTimestamp);

    /// Stores a profile that is not the caller's own. Its player gets the changes with the answer to his next save.
    void Store();

    /// Stores the caller's profile and completes the answer. It follows every signed request of a session.
    void Commit();

    /// The row as it was loaded or last written. Shared with the kept profiles, and so never changed.
    const std::shared_ptr<const StoredProfile>& Stored() const { return stored; }

private:
    /// How a member of the stored row stands in this request.
    enum class Held : uint8_t {
        Unread, ///< Only its stored text, which is neither parsed nor written out again.
        Shared, ///< The stored row's own tree, read and not changed.
        Own,    ///< A tree of this request, which may have changed it.
    };

    void Load();
    /// Takes the stored row: its numbers and notes, and a place for each member of its document.
    void Split(std::shared_ptr<const StoredProfile> row);
    /// The member's place in the stored row, or -1 for one that it lacks.
    int Place(std::string_view key) const { return stored ? stored->Find(key) : -1; }
    bool IsUnread(int place) const { return place >= 0 && held[static_cast<size_t>(place)] == Held::Unread; }
    bool IsOwn(int place) const { return place >= 0 && held[static_cast<size_t>(place)] == Held::Own; }
    /// The member, taken from the stored row if no one has asked for it yet; null if there is none.
    const engine::Value& Read(std::string_view key) const;
    /// The member, added if there is none, for a change.
    engine::Value& Slot(std::string_view key);
    /// The member, for a new value in its place: its stored text is never read.
    engine::Value& Overwrite(std::string_view key);
    bool Has(std::string_view key) const { return Place(key) >= 0 || added.Has(key); }
    int Count() const { return static_cast<int>(held.size()) + added.Count(); }
    void ReadAll() const;
    /// The text of each member that this request may have changed, by its place; empty for the others.
    std::vector<std::string> OwnTexts() const;
    /// Whether the document differs from the stored text: only the members that may have changed are compared.
    bool DataChanged(const std::vector<std::string>& ownTexts) const;
    /// The document's text: the members that no one has changed as they are stored, the others as `ownTexts` has
    /// them; with where every member lies in it.
    std::shared_ptr<StoredProfile> DataText(const std::vector<std::string>& ownTexts) const;
    /// After a write, the members as they stand in the row that was written.
    void TakeWritten(std::shared_ptr<const StoredProfile> made);
    void AddStartingValues();
    void Refuel();
    void FitFuelTank();
    /// Whether he owns the unit that has the large tank, without parsing the units when no one has asked for them yet:
    /// worked out once for each stored text of them, and stored with the row as `Reckoned` stores its values.
    bool HasLargeTank() const;
    void StartNewDay();
    void Write();
    engine::Value Changes() const;
    engine::Value Whole() const;

    Call& call;
    int64_t id;
    std::shared_ptr<const StoredProfile> stored;
    /// The members of `stored`, by their places: null until one is read. What no one has changed is neither written out
    /// again nor compared, and what no one has read is not even parsed: most requests read a few members of a large
    /// document and change fewer. So every use of a member goes through `Read`, `Slot` or `Overwrite`, and a change
    /// only through the last two, which give the request a tree of its own first.
    mutable std::vector<engine::Value> members;
    mutable std::vector<Held> held;
    /// The members that the stored row lacks, in the order in which they came; the whole document of a row that could
    /// not be split, or of a new player.
    engine::Value added = engine::Value::NewDictionary();
    engine::Value notes = engine::Value::NewDictionary();
    bool notesOwn = true; ///< Whether `notes` is a tree of this request, or the stored row's own.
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
