/*
 * Holds the readers of single sections, most of them shared by the whole load and the changes.
 * Each takes its section from prefs and writes it into the profile. Vehicles and double experience
 * lists are built aside and stored only when complete, so a ValueError leaves the old ones intact;
 * whether that fault ends everything is up to the caller. Vehicles and crews are also passed on to
 * CrewsManager, but only while it is active.
 */
#include "game/server/profile/ProfileReader.h"

#include "engine/base/Text.h"
#include "game/core/json/CollectionExtensions.h"
#include "game/core/json/Conversion.h"
#include "game/core/logging/DT.h"
#include "game/core/logging/Log.h"
#include "game/customisation/VehicleUpgrades.h"
#include "game/customisation/crews/CrewsManager.h"
#include "game/startup/GameData.h"

void ProfileReader::TakeIfPresent(std::string_view key, Value& section) const
{
    if (prefs.Contains(key))
        section = prefs.ValueObjectDict(key);
}

void ProfileReader::GetVehiclesFromDict()
{
    const Value units = Dictionary("Tanks");
    // An empty or missing dictionary is logged and the present vehicles stay.
    if (units.Count() == 0)
        return DT::LogError("No user vehicles loaded");

    decltype(profile.vehicleUpgrades) records;
    for (const auto& [key, record] : units.Entries()) {
        const std::optional<int> id = Text::ParseInt(key);
        // The ids are the keys of the dictionary, so they arrive as text: "12" becomes 12, and
        // "tank" throws before the profile is touched.
        if (!id)
            throw ValueError(fmt::format("\"{}\" is not the id of a unit", key));
        records.Set(*id, VehicleUpgrades::FromDictionary(record));
    }
    profile.vehicleUpgrades = std::move(records);

    if (!CrewsManager::IsActive())
        return;
    // Filled from the records just stored, one binding for each vehicle, and applied once at the
    // end rather than step by step.
    CrewsManager::State& bindings = CrewsManager::Instance()->Profile.UnitsState;
    for (const auto& [id, record] : profile.vehicleUpgrades)
        bindings.Add(id, record->CrewID());
    bindings.Apply();
}

void ProfileReader::ReadCrews()
{
    if (!CrewsManager::IsActive())
        return;
    CrewsManager::ProfileProxy& crews = CrewsManager::Instance()->Profile;
    if (!prefs.Contains("Crews")) {
        // With no crews in the document the records stay, but the state is still brought up to
        // date, as it is after a fault below.
        crews.CrewsState.Actualize();
        return;
    }
    try {
        profile.crewUpgrades = crews.GetCrewUpgradesDictFromJson(document);
    } catch (const ValueError& fault) {
        // The records held so far stay, as with any other faulty list.
        Log::Error(fault.what());
        crews.CrewsState.Actualize();
        return;
    }
    // Reached only when new crew records have been stored.
    crews.UpdateWaitingForLevelUp();
}

void ProfileReader::SetInstalledUnitOfCrews()
{
    if (CrewsManager::IsActive())
        CrewsManager::Instance()->Profile.InstallUnitState.Set(profile.InstalledVehicle());
}

void ProfileReader::GetDoubleExpVehiclesList()
{
    const Value units = List("DoubleExpTanks");
    // Only a missing list keeps the present vehicles. An empty one isn't null, so it goes on and
    // clears them.
    if (units.IsNull())
        return DT::LogError("No doubleExp vehicles loaded");

    std::vector<int> ids;
    for (const Value& unit : units.Items()) {
        const std::optional<int> id = ConvertValue<int>(unit);
        if (!id)
            throw ValueError(fmt::format("\"{}\" is not the id of a unit", unit.ToString()));
        ids.push_back(*id);
    }
    profile.doubleExpVehicles = std::move(ids);
}

void ProfileReader::GetSocialActivity()
{
    const Value actions = List("SocialActivity");
    for (const Value& name : actions.Items()) {
        // An unknown name is logged and passed over, and the rest are still read.
        if (const auto action = ParseEnum<SocialAction>(name.ToString()))
            profile.socialActivity.push_back(*action);
        else
            Logger::Info("cant parse socialactivity: " + name.ToString());
    }
}

/// Once in a run: from then on the client knows best, and a late answer must not undo a step.
void ProfileReader::GetAccomplishedTutorials()
{
    if (profile.isAccomplishedTutorialsLoaded)
        return;
    const Value stored = Dictionary("CompletedTutorials");
    for (auto& [tutorial, isDone] : profile.accomplishedTutorials) {
        // A stored flag wins over the default, and one that doesn't convert counts as not done.
        // The default applies only to a tutorial the document doesn't name.
        const Value* flag = stored.Find(EnumName(tutorial));
        isDone = flag ? ConvertValue<bool>(*flag).value_or(false) : GetTutorDefaultValue(tutorial);
    }
    profile.isAccomplishedTutorialsLoaded = true;
}

bool ProfileReader::GetTutorDefaultValue(Tutorials tutorial) const
{
    // Guesses from progress what must have been done. At level 3 with one vehicle, battleTutorial,
    // enterName and goToBattle count as done, while vehicleUpgrade, buyCamouflage and buyVehicle
    // don't.
    switch (tutorial) {
    case Tutorials::battleTutorial:
    case Tutorials::enterName:
        return profile.Level() > 1;
    case Tutorials::goToBattle:
        return profile.Level() > 2;
    case Tutorials::vehicleUpgrade:
    case Tutorials::buyCamouflage:
        return profile.Level() > 3;
    case Tutorials::buyVehicle:
        return profile.vehicleUpgrades.size() > 1;
    }
    return false;
}

void ProfileReader::LoadInventory()
{
    using CollectionExtensions::Extract;

    profile.consumableInventory.clear();
    const Value records = Dictionary("Consumables");
    for (const auto& [key, record] : records.Entries()) {
        int id = 0;
        int count = 0;
        if (!record.IsDictionary() || !Extract(record, "id", id) || !Extract(record, "count", count))
            return;
        // A second record with the same id is refused and logged, so the first count stands.
        if (!profile.consumableInventory.TryAdd(id, count))
            Log::Error("Error while parsing inventory data");
    }
}

void ProfileReader::LoadRoulettParamsFromDict()
{
    const JsonPrefs wheel(Dictionary("WheelOfFortune"));
    // The old numbers go first, and all three keys are then set, whether or not the document has
    // them.
    profile.roulettParams.clear();
    for (const char* key : {"attempts", "sector", "timeout"})
        profile.roulettParams.Set(key, wheel.ValueLong(key));
}

void ProfileReader::LoadOffers()
{
    // Cleared before reading, so offers that the document no longer lists disappear. One with an
    // unknown status is logged and left out.
    profile.corvaneOffers.clear();
    const Value offers = Dictionary("CorvaneOffers");
    for (const auto& [game, offer] : offers.Entries()) {
        if (const auto state = ParseEnum<CorvaneOffersStates>(offer["status"].ToString(), true))
            profile.corvaneOffers.Set(game, *state);
        else
            Log::Error("Can't parse offer state for game " + game);
    }
}

void ProfileReader::LoadInitialAcceleration()
{
    if (!prefs.Contains("InitialAcceleration"))
        return;
    const JsonPrefs tilt(Dictionary("InitialAcceleration"));
    profile.initialAcceleration = {tilt.ValueFloat("x"), tilt.ValueFloat("y"), tilt.ValueFloat("z")};
}

/// A document that doesn't name the sale ends it.
void ProfileReader::LoadFlashSale()
{
    const Value sale = Dictionary("FlashSale");
    // An empty dictionary ends the sale just as a missing one does.
    profile.flashSale = sale.Count() > 0 ? sale : Value();
}

void ProfileReader::SetGameMode()
{
    if (!prefs.Contains("GameMode"))
        return;
    const auto mode = static_cast<GameMode>(prefs.ValueInt("GameMode"));
    // The cast accepts any number, so the result is compared with the known modes. Any other falls
    // back to the default mode, while an absent key has already left the mode unchanged.
    const bool isKnown = mode == GameMode::Unknown || mode == GameMode::Deathmatch || mode == GameMode::Team;
    GameData::SetMode(isKnown ? mode : GameData::DefaultGameMode());
}
