#include "backend/game_server/Profile.h"

#include "backend/game_server/Routes.h"
#include "engine/base/Fnv.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/value/Json.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

namespace backend {
namespace {

using namespace engine;

constexpr int64_t START_OF_1971 = 365 * DAY;
constexpr int STANDARD_TANK = 10;
constexpr int LARGE_TANK = 12;
constexpr int UNIT_WITH_LARGE_TANK = 6;
constexpr double DEFAULT_REFUELLING_SECONDS = 60;
constexpr int MAX_LEVEL = 50;
constexpr int MAX_GENERATED_NAME_LENGTH = 14;

const Area PROFILES("profiles", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS profiles (
            player INTEGER PRIMARY KEY REFERENCES players, data TEXT NOT NULL, notes TEXT NOT NULL,
            saved INTEGER NOT NULL, fuelled INTEGER NOT NULL, behind INTEGER NOT NULL);
    )");
    // A row kept from before, or one whose member has changed since, has its values worked out again when asked.
    routes.Migration(TableVersion::ProfileReckonings, R"(
        ALTER TABLE profiles ADD COLUMN reckoned TEXT NOT NULL DEFAULT '{}';
    )");
});

auto& UpkeepSteps()
{
    static std::multimap<std::string, void (*)(Profile&, Call&)> steps;
    return steps;
}

/// The client holds amounts in 32 bits, and refuses a profile with a negative one.
int64_t Total(int64_t present, int64_t added)
{
    return std::clamp<int64_t>(present + std::clamp<int64_t>(added, INT_MIN, INT_MAX), 0, INT_MAX);
}

/// A digest of the member's stored text that a worked-out value holds for: a program that changes the text behind the
/// server's back so makes it work the value out again.
std::string TextMark(const StoredProfile& row, std::string_view key)
{
    const int place = row.Find(key);
    if (place < 0)
        return {};
    // FNV-1a's steps, but over eight bytes at a time: every request that meets a row cold marks its members so.
    uint64_t mark = FNV_64_OFFSET;
    std::string_view text = row.members[static_cast<size_t>(place)].ValueText(row.data);
    for (; text.size() >= sizeof(uint64_t); text.remove_prefix(sizeof(uint64_t))) {
        uint64_t word = 0;
        std::memcpy(&word, text.data(), sizeof word);
        mark = (mark ^ word) * FNV_64_PRIME;
    }
    for (const char sign : text)
        mark = (mark ^ static_cast<unsigned char>(sign)) * FNV_64_PRIME;
    return fmt::format("{:016x}", mark);
}

/// The mark for a value by its `StoredProfile::ReckonedName`, taken once for each member of the row: a member may have
/// several values, and a row written again keeps the marks of the members that it leaves as they were.
const std::string& MarkFor(const StoredProfile& row, std::string_view name)
{
    const std::string_view key = name.substr(0, name.find('\n'));
    const auto found = std::ranges::find(row.marks, key, &std::pair<std::string, std::string>::first);
    return found != row.marks.end() ? found->second : row.marks.emplace_back(key, TextMark(row, key)).second;
}

/// What `Profile::Reckoned` worked out, as the row stores it: each value with the mark of its member's text, and a
/// value that is never due as null.
std::string ReckonedText(const StoredProfile& row)
{
    Value stored = Value::NewDictionary();
    for (const auto& [name, value] : row.reckoned) {
        if (std::isfinite(value) || value == INFINITY)
            stored.Set(name, ValueList{std::isfinite(value) ? Value(value) : Value(), MarkFor(row, name)});
    }
    return Json::Write(stored);
}

/// Only what still holds for its member's text is taken; what is missing is worked out again.
void ReadReckoned(std::string_view text, StoredProfile& row)
{
    const Value stored = Json::Parse(text).value_or(Value());
    for (const auto& [name, pair] : stored.Entries()) {
        const Value& value = pair[0];
        if (!pair[1].IsText() || pair[1].AsText() != MarkFor(row, name))
            continue;
        if (value.IsNull())
            row.reckoned.emplace(name, INFINITY);
        else if (value.IsNumber())
            row.reckoned.emplace(name, value.AsDouble());
    }
}

Value BareUnit(int64_t unitId)
{
    return ValueDictionary{
        {"tankId", unitId},
        {"awaitedModule", "None"},
        {"moduleReadyTime", 0},
        {"camouflageId", 0},
        {"decalId", 0},
        {"battlesCount", 0},
        {"ownedCamouflages", Value::NewList()},
        {"ownedDecals", Value::NewList()},
        {"moduleLevels", ValueDictionary{{"Reloader", 0}, {"Armor", 0}, {"Cannon", 0}, {"Engine", 0}, {"Tracks", 0}}},
    };
}

} // namespace

Upkeep::Upkeep(std::string name, void (*step)(Profile&, Call&))
{
    UpkeepSteps().emplace(std::move(name), step);
}

Profile::Profile(Call& call, int64_t playerId) : call(call), id(playerId)
{
    Load();
    const bool isNew = Count() == 0;
    AddStartingValues();
    FitFuelTank();
    Refuel();
    StartNewDay();
    for (const auto& [name, step] : UpkeepSteps())
        step(*this, call);
    // A new player learns his whole profile from his first save.
    if (isNew)
        changed.clear();
}

void Profile::Load()
{
    if (std::shared_ptr<const StoredProfile> kept = call.keptProfiles ? call.keptProfiles->Find(id) : nullptr)
        return Split(std::move(kept));
    std::optional<SqlRow> row =
        call.db.Row("SELECT data, notes, saved, fuelled, behind, reckoned FROM profiles WHERE player = ?", id);
    if (!row) {
        if (!call.db.Row("SELECT 1 FROM players WHERE id = ?", id))
            throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such player");
        savedAt = std::max<int64_t>(GameTime(), 1);
        fuelledAt = call.now;
        return;
    }
    auto made = std::make_shared<StoredProfile>();
    made->data = std::move(std::get<std::string>(row->columns.at(0)));
    made->notes = std::move(std::get<std::string>(row->columns.at(1)));
    made->savedAt = row->Int(2);
    made->fuelledAt = row->Int(3);
    made->clientIsBehind = row->Int(4) != 0;
    std::optional<std::vector<Json::MemberText>> members = Json::SplitObject(made->data);
    made->whole = !members;
    const auto offset = [&](std::string_view part) { return static_cast<uint32_t>(part.data() - made->data.data()); };
    if (members) {
        made->members.reserve(members->size());
        for (const Json::MemberText& member : *members)
            made->members.push_back({std::string(member.key), offset(member.keyText),
                                     static_cast<uint32_t>(member.keyText.size()), offset(member.valueText),
                                     static_cast<uint32_t>(member.valueText.size())});
    }
    made->Index();
    ReadReckoned(std::get<std::string>(row->columns.at(5)), *made);
    Split(std::move(made));
}

void Profile::Split(std::shared_ptr<const StoredProfile> row)
{
    stored = std::move(row);
    const Value* storedNotes = stored->ParsedNotes();
    if (!storedNotes)
        throw DamagedDatabase(fmt::format("the profile of player {} holds no JSON as its notes", id));
    // Most requests only read them: a copy is made at the first change.
    notes = *storedNotes;
    notesOwn = false;
    savedAt = stored->savedAt;
    fuelledAt = stored->fuelledAt;
    clientIsBehind = stored->clientIsBehind;
    members.clear();
    members.resize(stored->members.size());
    held.assign(stored->members.size(), Held::Unread);
    if (stored->whole) {
        const std::optional<Value> parsed = Json::Parse(stored->data);
        if (!parsed)
            throw DamagedDatabase(fmt::format("the profile of player {} holds no JSON", id));
        added = *parsed;
    }
}

Value& Profile::EditNotes()
{
    if (!notesOwn)
        notes = notes.Clone();
    notesOwn = true;
    return notes;
}

const Value& Profile::Read(std::string_view key) const
{
    const int place = Place(key);
    if (place < 0)
        return added[key];
    const auto at = static_cast<size_t>(place);
    if (held[at] == Held::Unread) {
        const Value* tree = stored->Parsed(at);
        if (!tree)
            throw DamagedDatabase(fmt::format("the profile of player {} holds no JSON as its {}", id, key));
        members[at] = *tree;
        held[at] = Held::Shared;
    }
    return members[at];
}

Value& Profile::Slot(std::string_view key)
{
    const int place = Place(key);
    if (place < 0)
        return added.AsDictionary()[key];
    Read(key);
    const auto at = static_cast<size_t>(place);
    // The stored row's tree may serve later requests, and answers that are still being written.
    if (held[at] == Held::Shared)
        members[at] = members[at].Clone();
    held[at] = Held::Own;
    return members[at];
}

Value& Profile::Overwrite(std::string_view key)
{
    const int place = Place(key);
    if (place < 0)
        return added.AsDictionary()[key];
    held[static_cast<size_t>(place)] = Held::Own;
    return members[static_cast<size_t>(place)];
}

void Profile::ReadAll() const
{
    for (size_t place = 0; place < held.size(); ++place) {
        if (held[place] == Held::Unread)
            Read(stored->members[place].key);
    }
}

std::vector<std::string> Profile::OwnTexts() const
{
    std::vector<std::string> texts(held.size());
    for (size_t place = 0; place < held.size(); ++place) {
        if (held[place] == Held::Own)
            texts[place] = Json::Write(members[place]);
    }
    return texts;
}

bool Profile::DataChanged(const std::vector<std::string>& ownTexts) const
{
    if (!stored || stored->whole || added.Count() > 0)
        return true;
    for (size_t place = 0; place < held.size(); ++place) {
        const StoredProfile::Member& was = stored->members[place];
        if (held[place] == Held::Own && (was.KeyText(stored->data) != Json::Write(Value(was.key)) ||
                                         was.ValueText(stored->data) != ownTexts[place]))
            return true;
    }
    return false;
}

std::shared_ptr<StoredProfile> Profile::DataText(const std::vector<std::string>& ownTexts) const
{
    auto made = std::make_shared<StoredProfile>();
    made->members.reserve(held.size() + static_cast<size_t>(added.Count()));
    std::string& text = made->data;
    text.reserve(stored ? stored->data.size() + 256 : 4096);
    text = "{";
    const auto place = [&] { return static_cast<uint32_t>(text.size()); };
    const auto putWritten = [&](const std::string& key, std::string_view member) {
        if (text.size() > 1)
            text += ',';
        StoredProfile::Member& placed = made->members.emplace_back(StoredProfile::Member{key, place(), 0, 0, 0});
        text += Json::Write(Value(key));
        placed.keySize = place() - placed.keyAt;
        text += ':';
        placed.valueAt = place();
        text += member;
        placed.valueSize = place() - placed.valueAt;
    };
    for (size_t was = 0; was < held.size(); ++was) {
        const StoredProfile::Member& old = stored->members[was];
        if (held[was] == Held::Own) {
            putWritten(old.key, ownTexts[was]);
            continue;
        }
        // Unchanged, and so as it stands, with what was worked out from it.
        if (text.size() > 1)
            text += ',';
        StoredProfile::Member& placed = made->members.emplace_back(StoredProfile::Member{old.key, place(), 0, 0, 0});
        text += old.KeyText(stored->data);
        placed.keySize = old.keySize;
        text += ':';
        placed.valueAt = place();
        text += old.ValueText(stored->data);
        placed.valueSize = place() - placed.valueAt;
    }
    // What was worked out from a member that no one has changed holds for the new row too, and so does its mark.
    if (stored) {
        for (const auto& [name, value] : stored->reckoned) {
            const int member = stored->Find(std::string_view(name).substr(0, name.find('\n')));
            if (member >= 0 && !IsOwn(member))
                made->reckoned.emplace_hint(made->reckoned.end(), name, value);
        }
        for (const auto& [key, mark] : stored->marks) {
            const int member = stored->Find(key);
            if (member >= 0 && !IsOwn(member))
                made->marks.emplace_back(key, mark);
        }
    }
    for (const auto& [key, member] : added.Entries())
        putWritten(key, Json::Write(member));
    text += '}';
    // The stored members keep their places and keys, so only an added one can change their order, and the row holds
    // whatever members the one before it held.
    if (stored)
        made->holdsStartingValues = stored->holdsStartingValues;
    if (stored && added.Count() == 0)
        made->byKey = stored->byKey;
    else
        made->Index();
    return made;
}

void Profile::TakeWritten(std::shared_ptr<const StoredProfile> made)
{
    // The written row lists the stored members in their places, and then the added ones.
    for (const auto& [key, member] : added.Entries()) {
        members.push_back(member);
        held.push_back(Held::Own);
    }
    added = Value::NewDictionary();
    for (size_t place = 0; place < held.size(); ++place) {
        if (held[place] != Held::Unread) {
            made->TakeParsed(place, members[place]);
            held[place] = Held::Shared;
        } else if (stored && stored->parsed.size() > place && stored->parsed[place]) {
            made->TakeParsed(place, *stored->parsed[place]);
        }
    }
    stored = std::move(made);
}

/// Also for an existing player, who so gets the members that were added to the game after him.
void Profile::AddStartingValues()
{
    const Value& starting = call.document["server"]["newProfile"];
    if (stored && stored->holdsStartingValues == &starting)
        return;
    const bool isNew = Count() == 0;
    bool allStored = true;
    for (const auto& [key, value] : starting.Entries()) {
        if (Place(key) >= 0)
            continue;
        allStored = false;
        if (!added.Has(key))
            added.Set(key, value.Clone());
    }
    if (stored && allStored)
        stored->holdsStartingValues = &starting;
    if (!isNew)
        return;

    if (!Has("NickName"))
        added.Set("NickName", Text::Left(fmt::format("Soldier{}", id), MAX_GENERATED_NAME_LENGTH));
    for (auto& [unitId, record] : Slot("Tanks").AsDictionary())
        record = Json::MergePatch(BareUnit(Text::ToLong(unitId)), record);
    StartNewDay();
    changed.clear();
}

void Profile::Write()
{
    // Most requests change nothing of the profile. The time of the last refuelling counts only while the tank fills:
    // a full one is filled from the time of the request that next empties it, which writes. Notes are never sent, and
    // read by their keys, so their order is no change.
    const bool sameFuel = stored && (stored->fuelledAt == fuelledAt || Fuel() >= MaxFuel());
    // Unchanged notes are stored as they stand, and their tree serves the new row as it served the old.
    const Value* sameNotes =
        stored && stored->parsedNotes && (!notesOwn || *stored->parsedNotes == notes) ? &*stored->parsedNotes : nullptr;
    // Written out once, to compare and to store.
    const std::vector<std::string> ownTexts = OwnTexts();
    if (sameFuel && sameNotes && stored->savedAt == savedAt && stored->clientIsBehind == clientIsBehind &&
        !DataChanged(ownTexts))
        return;
    std::shared_ptr<StoredProfile> made = DataText(ownTexts);
    made->notes = sameNotes ? stored->notes : Json::Write(notes);
    Value notesTree = sameNotes ? *sameNotes : notes.Clone();
    made->savedAt = savedAt;
    made->fuelledAt = fuelledAt;
    made->clientIsBehind = clientIsBehind;
    const std::string reckoned = ReckonedText(*made);
    // Written over where it lies, a row of the same size keeps its pages, and those whose bytes are the same go to no
    // log; a row that is replaced is written whole again, and its player looked up.
    if (!stored || call.db.Run("UPDATE profiles SET data = ?, notes = ?, saved = ?, fuelled = ?, behind = ?, "
                               "reckoned = ? WHERE player = ?",
                               made->data, made->notes, savedAt, fuelledAt, clientIsBehind, reckoned, id) == 0)
        call.db.Run("INSERT OR REPLACE INTO profiles (player, data, notes, saved, fuelled, behind, reckoned) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    id, made->data, made->notes, savedAt, fuelledAt, clientIsBehind, reckoned);
    TakeWritten(made);
    // This request may still change its own.
    made->TakeParsedNotes(std::move(notesTree));
    if (call.keptProfiles)
        call.keptProfiles->Written(id, stored);
}

int64_t Profile::GameTime() const
{
    return call.now - START_OF_1971;
}

/// The client counts the same fuel by its own clock, so this is no change to tell it.
void Profile::Refuel()
{
    const double secondsPerUnit =
        call.document["options"]["HangarController"]["refuellingTime"].DoubleOr(DEFAULT_REFUELLING_SECONDS);
    const auto elapsed = static_cast<double>(call.now - fuelledAt);
    if (elapsed > 0 && Fuel() < MaxFuel())
        Slot("Fuel") = std::min<double>(Fuel() + elapsed / std::max(secondsPerUnit, 1.0), MaxFuel());
    fuelledAt = call.now;
}

void Profile::FitFuelTank()
{
    if (Get("MaxFuel").IntOr(0) == MaxFuel())
        return;
    Set("MaxFuel", MaxFuel());
    AddFuel(0);
}

void Profile::StartNewDay()
{
    if (Get("NextDayServerTime").LongOr(0) > call.now)
        return;
    Set("NextDayServerTime", (call.now / DAY + 1) * DAY);
    Value everyUnit = Value::NewList();
    for (const auto& [unitId, record] : Get("Tanks").Entries())
        everyUnit.Add(Text::ToLong(unitId));
    Set("DoubleExpTanks", everyUnit);
}

void Profile::Set(std::string_view key, Value value)
{
    changed.emplace(key);
    Overwrite(key) = std::move(value);
}

Value& Profile::Edit(std::string_view key)
{
    changed.emplace(key);
    return Slot(key);
}

void Profile::Resend(std::string_view key)
{
    // One that he lacks goes as null, as an edit would leave it.
    if (!Has(key))
        return static_cast<void>(Edit(key));
    changed.emplace(key);
}

int Profile::Balance(Currency currency) const
{
    return Get(EnumName(currency)).IntOr(0);
}

void Profile::Pay(Money price)
{
    if (price.amount < 0)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "a price below nought");
    if (price.amount > Balance(price.currency))
        throw Refusal(ErrorCode::SHOP_NOT_ENOUGH_MONEY, "too little money");
    Earn(price * -1);
}

void Profile::Earn(Money reward)
{
    Set(EnumName(reward.currency), Total(Balance(reward.currency), reward.amount));
}

int Profile::MaxFuel() const
{
    return IsVip() || HasLargeTank() ? LARGE_TANK : STANDARD_TANK;
}

double Profile::Reckoned(std::string_view key, std::string_view what, double (*reckon)(const Value&)) const
{
    const int place = Place(key);
    // What is worked out from the stored text holds for its tree while no one has changed it.
    if (place < 0 || IsOwn(place))
        return reckon(Read(key));
    std::string name = StoredProfile::ReckonedName(key, what);
    const auto found = stored->reckoned.find(name);
    if (found != stored->reckoned.end())
        return found->second;
    // Reckoned before anything of this request can have changed the member, so from its stored text. The row takes it
    // when it is next written, so that a request that then finds it cold need not parse the member.
    const double value = reckon(Read(key));
    stored->reckoned.emplace(std::move(name), value);
    return value;
}

bool Profile::HasLargeTank() const
{
    const int place = Place("Tanks");
    if (!IsUnread(place))
        return OwnsUnit(UNIT_WITH_LARGE_TANK);
    // Asked several times by each request.
    static const std::string NAME = StoredProfile::ReckonedName("Tanks", fmt::format("owns {}", UNIT_WITH_LARGE_TANK));
    if (const auto found = stored->reckoned.find(NAME); found != stored->reckoned.end())
        return found->second != 0;
    // Their ids are found without parsing the records. The answer is kept with the row, as `Reckoned` keeps its
    // values, so that a request that meets the row cold only marks the units' text.
    const std::optional<std::vector<Json::MemberText>> units =
        Json::SplitObject(stored->members[static_cast<size_t>(place)].ValueText(stored->data));
    const std::string wanted = std::to_string(UNIT_WITH_LARGE_TANK);
    // Units that the split leaves to the parser (an id written with an escape, or given twice) are parsed, and damaged
    // ones are told of there.
    const bool owns = units ? std::ranges::any_of(*units,
                                                  [&](const Json::MemberText& unit) {
                                                      return unit.key == wanted && unit.valueText != "null";
                                                  })
                            : OwnsUnit(UNIT_WITH_LARGE_TANK);
    stored->reckoned.emplace(NAME, owns ? 1 : 0);
    return owns;
}

void Profile::AddFuel(double amount)
{
    Set("Fuel", std::clamp<double>(Fuel() + amount, 0, MaxFuel()));
}

int Profile::Level() const
{
    return std::clamp(ToInt(2 * (std::log2((Experience() + 500.0) / 1000) + 1)), 1, MAX_LEVEL);
}

void Profile::AddExperience(int64_t points)
{
    Set("Experience", Total(Experience(), points));
}

const Value& Profile::Unit(int64_t unitId) const
{
    return Get("Tanks")[std::to_string(unitId)];
}

Value& Profile::EditUnit(int64_t unitId)
{
    if (!OwnsUnit(unitId))
        throw Refusal(ErrorCode::PLAYER_TANK_NOT_FOUND, "no such unit of his");
    return Edit("Tanks").At(std::to_string(unitId));
}

Value& Profile::AddUnit(int64_t unitId)
{
    return OwnsUnit(unitId) ? EditUnit(unitId) : Edit("Tanks").Set(std::to_string(unitId), BareUnit(unitId));
}

int Profile::ConsumableCount(int64_t consumableId) const
{
    return Get("Consumables")[std::to_string(consumableId)]["count"].IntOr(0);
}

void Profile::AddConsumables(int64_t consumableId, int64_t count)
{
    const int64_t total = Total(ConsumableCount(consumableId), count);
    Edit("Consumables").Set(std::to_string(consumableId), ValueDictionary{{"id", consumableId}, {"count", total}});
}

} // namespace backend
