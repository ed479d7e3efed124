#pragma once

#include "game/core/json/JsonPrefs.h"
#include "game/server/ProfileInfo.h"

/// Carries one document of the server into the profile: a whole one (ProfileLoading.cpp), or a set of changes
/// (ProfileChanges.cpp). Messages go out as the values arrive, so the order of the keys matters in both.
class ProfileReader {
public:
    ProfileReader(ProfileInfo& profile, const Value& document) : profile(profile), document(document), prefs(document)
    {
    }

    /// Throws `ValueError` at the first value that a profile can't do without.
    void LoadWhole(std::int64_t timestamp);
    void ApplyChanges();

private:
    // A whole profile.
    void LoadEssentials();
    void LoadVip();
    void LoadProgress();
    void LoadSettings();
    void LoadRewards();
    void LoadFlags();
    void LoadSections();
    void LoadLoggingSwitches();

    // Changes.
    void ChangeBalances();
    void ChangeFuel();
    void ChangeGoods();
    void ChangeRewards();
    /// Whether the key is there. If so, the rest of the game is notified at the end.
    bool Noticed(std::string_view key);

    // What both have.
    void GetVehiclesFromDict();
    /// While crews are on: the hired crews, and the detectors of what a reading changed.
    void ReadCrews();
    void SetInstalledUnitOfCrews();
    void GetDoubleExpVehiclesList();
    void GetSocialActivity();
    void GetAccomplishedTutorials();
    bool GetTutorDefaultValue(Tutorials tutorial) const;
    void LoadInventory();
    void LoadRoulettParamsFromDict();
    void LoadOffers();
    void LoadInitialAcceleration();
    void LoadFlashSale();
    void SetGameMode();

    /// Null unless the key holds that kind.
    Value Dictionary(std::string_view key) const { return prefs.ValueObjectDict(key, nullptr); }
    Value List(std::string_view key) const { return prefs.ValueObjectList(key, nullptr); }
    void TakeIfPresent(std::string_view key, Value& section) const;

    ProfileInfo& profile;
    Value document;
    JsonPrefs prefs;
    bool mustNotify = false;
};
