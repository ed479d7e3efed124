#pragma once

#include "engine/inject/Injection.h"
#include "game/Engine.h"
#include "game/core/json/JsonPrefs.h"

class GameData;
class IMailRuData;
class IMessageBrokerGlobal;
class ProfileInfo;
class ThirdPartyAdsManager;

/// Copies the options document into the hub's values, and hands the sections of other services to them.
/// Every reader that it takes stands inside "options". For the main thread.
class OptionsReader : public Tracked {
public:
    explicit OptionsReader(Ref<GameData> hub) : hub(std::move(hub)) {}
    void Construct(Ref<IMessageBrokerGlobal> broker, Ref<ProfileInfo> profile, IfBound<Ref<IMailRuData>> myGamesData,
                   IfBound<Ref<ThirdPartyAdsManager>> adsManager);

    /// False, with an error, at the first required section that is missing; what was read before it stays. Throws on a
    /// broken table.
    bool LoadServerOptions(const JsonPrefs& options);

    /// The same from the stored copy of the last answer. False if there is none that is young and whole.
    bool TryLoadCachedServerData();

    // The steps that `SectionReaders` also take.

    /// Logs the error for a section that is missing.
    static bool Require(const JsonPrefs& options, std::string_view section);
    static void LoadConsumableInfos();
    static void AddProduct(const Value& entry);
    void LoadAdsServices(const JsonPrefs& options);

private:
    void LoadDailyBonus(const JsonPrefs& options);
    bool LoadMatchmaking(const JsonPrefs& matchmaker);
    void LoadSpecialCountries(const JsonPrefs::List& countries);
    void LoadRealtimeSettings(const JsonPrefs& settings);

    Ref<GameData> hub;
    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    Ref<IMailRuData> myGamesData;
    Ref<ThirdPartyAdsManager> adsManager;
};
