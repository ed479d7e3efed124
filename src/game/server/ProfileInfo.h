#pragma once

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/value/Value.h"
#include "game/Engine.h"
#include "game/core/tools/Clock.h"
#include "game/customisation/crews/CrewUpgrades.h"
#include "game/shop/prices/Price.h"
#include "game/social/SocialAction.h"
#include "game/tutorials/Tutorials.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Clan;
class CorvaneSplashScreen;
class IMessageBrokerGlobal;
class ProfileReader;
class ProfileSaver;
class VehicleUpgrades;

namespace engine {
class Label;
}
namespace Http {
class Response;
}

NAMED_ENUM(PlayerPrivileges, None, Moderator, Administrator);

/// How far the player has gone with the offer of another of the studio's games.
NAMED_ENUM(CorvaneOffersStates, Clicked, Installed);

/// The client's working copy of the player's profile, one for the whole run. The server owns the profile: its answers
/// fill this copy (`ProfileReader`), and a save sends the client's share of it back (`ProfileSaver`).
class ProfileInfo : public Tracked {
public:
    /// Gets the answer, and whether the save and the loading of a profile that it brought succeeded.
    using SaveCallback = Delegate<const Http::Response&, bool>;

    static constexpr int START_GOLD = 0;
    static constexpr int START_SILVER = 5000;
    static constexpr int START_FUEL = 10;
    static constexpr int START_MAX_FUEL = 10;
    static constexpr int MAX_TIME_INTERVAL = 14 * Clock::DAY_SECONDS; ///< No delivery takes as many seconds.
    static constexpr const char* BankKitsJsonObjectName = "Kits";
    static constexpr const char* notificationsJsonObjectName = "Notifications";

    ProfileInfo();
    ~ProfileInfo() override;

    static Ref<ProfileInfo> Instance();

    void Construct(Ref<IMessageBrokerGlobal> broker, Ref<CorvaneSplashScreen> splash);
    void Dispose();

    // Loading and saving.

    /// In the next frame, takes the stored device id and the values of a fresh profile.
    Task<> Load_Async();
    void LoadDefaults();

    /// Takes an answer's "profile". A faulty one is logged and gives false; what came before the fault stays applied.
    bool LoadProfile(const Value& record);
    bool ApplyLoadedData(const Value& document, std::int64_t timestamp);

    /// Takes an answer's "profileChanges".
    void ApplyProfileChanges(const Value& changes);
    void NotifyAboutChanges(bool tanksChanged);

    /// Saves go one at a time. In a battle nothing is sent, and the callback is never called.
    void SaveToServer(SaveCallback callback = {});

    /// The JSON text that a save sends.
    std::string PrepareForSave() const;

    /// Starts anew each delivery whose time is too far from now to be true.
    void RepairDeliveryTimes();

    // Experience.

    static int ExperienceForLevel(int level);
    static int LevelForExperience(int experience);
    int Experience() const { return experience; }
    void SetExperience(int value);
    int Level() const { return level; }
    int PrevExperience() const { return prevExperience; } ///< Where this level starts.
    int NextExperience() const { return nextExperience; } ///< Where the next one does.
    void CalcLevel();

    // Money.

    int Gold() const { return gold; }
    int Silver() const { return silver; }

    /// In a battle the gold won there counts too, so a write-off can leave the balance below zero.
    bool CanBuy(const Price& price) const;

    /// These two change only this copy, until the server's next balance comes.
    bool WriteoffBalance(const Price& price);
    void ReplenishBalance(const Price& sum);

    int CurrentPriceMultiplier() const;
    int GoldForFullFuelTank() const;
    static std::optional<Price> SocialActivationReward();
    static Color GetMoneySpecificColor(const Price& price);

    /// Puts the colour code of the currency in front of the label's text. An alpha of -1 keeps the label's own.
    static void SetMoneySpecificColorIfCan(const Ref<Label>& label, const std::optional<Price>& price,
                                           float customAlpha = -1);

    /// The picture of a heap of that much money.
    static std::string GetBankSpriteByPriceRange(const Price& price);

    // Fuel, which has a fraction while the hangar refuels by time.

    double Fuel() const { return fuel; }
    void SetFuel(double value);
    int MaxFuel() const { return maxFuel; }
    void SetMaxFuel(int value);
    bool IsFullTank() const { return fuel >= maxFuel; }

    int fuelRequired = 0; ///< By the battle that is about to be entered.
    double lastVisit = 0; ///< When the fuel was last counted, as `GameData::CurrentTimeStamp`.
    bool isFuelForInviteAvailable = false;

    // The VIP account.

    bool IsPlayerVIP() const { return isPlayerVip; }
    void SetIsPlayerVIP(bool value);
    /// Unix time, in 64 bits for the years past 2038.
    std::int64_t VipExpirationDate() const { return vipExpirationDate; }
    void SetVipExpirationDate(std::int64_t value);
    float VipExpRate() const { return vipExpRate; }
    float VipSilverRate() const { return vipSilverRate; }

    bool lastSessionVipStatus = false;

    // Tutorials.

    /// How many are done without a gap, from 0 to 6.
    int TutorialIndex() const;
    bool IsBattleTutorial() const { return TutorialIndex() == 0; }
    bool IsBattleTutorialCompleted() const;
    bool IsEnterNickTutorialCompleted() const;

    OrderedMap<Tutorials, bool> accomplishedTutorials; ///< Always holds every tutorial, in their order.
    bool isAccomplishedTutorialsLoaded = false;

    // Units and goods.

    int CurrentVehicle() const { return currentVehicle; }
    void SetCurrentVehicle(int id) { currentVehicle = id; }
    int InstalledVehicle() const { return currentVehicle; }
    void SetInstalledVehicle(int id) { currentVehicle = id; }
    bool IsNewbie() const;

    /// A record for each owned unit, by its id. The server's answers replace them with new ones.
    OrderedMap<int, std::shared_ptr<VehicleUpgrades>> vehicleUpgrades;
    /// The hired crews, while crews are on; none before the first profile that names them.
    std::optional<CrewUpgradesMap> crewUpgrades;
    std::vector<int> doubleExpVehicles;
    OrderedMap<int, int> consumableInventory; ///< Counts by the consumable's id.

    // Who the player is.

    const std::string& PlayerName() const { return playerName; }
    void SetPlayerName(std::string name);
    const std::string& PlayerEmail() const { return playerEmail; }
    const std::string& CountryCode() const { return countryCode; }

    /// Only the first code of a run counts.
    void SetCountryCode(std::string code);
    std::string FlagSprite() const;
    int PlayerPrivilege() const { return playerPrivilege; } ///< One of `PlayerPrivileges`.
    void SetPlayerPrivilege(int privilege) { playerPrivilege = privilege; }
    const std::shared_ptr<::Clan>& Clan() const { return clan; }
    void SetClan(std::shared_ptr<::Clan> value);

    /// The id that the chosen server gave this device. Setting it stores it at once.
    const std::string& AppGuid() const { return appGUID; }
    void SetAppGuid(std::string value);
    static std::string DeviceGuidKey();

    static bool WasInBattle();
    static void SetWasInBattle(bool value);

    int profileId = 0;
    bool nickEntered = false;
    bool nickRejected = false; ///< The choice of a name was put off.
    bool EULA = false;
    bool fromSpecialCountry = false;

    // The newest version of the game that the server knows.

    std::optional<std::string> version;
    bool importantUpdate = false;
    std::string marketURL;

    // Rewards.

    int launchesCount = 0;
    int daysInARow = 0;
    double nextDayServerTime = 0; ///< Unix time.
    int dailyBonusIndex = 0;
    int dailyBonusDaysCount = 0;
    int dailyBonusDay = 0;
    int dailyBonusMissed = 0;
    bool isDailyBonusAvailable = false;
    bool isDailyAdsBonusAvailable = false;
    bool dailyBonusIsObtained = false;
    bool goldKitAwardIsObtained = true;
    int goldKitAwardVal = 0;
    int lastLevelUpAward = 1;
    bool ratedForBonus = false;
    bool isGameRated = false;
    /// "attempts", "sector" and "timeout" of the wheel of fortune; the timeout is a stamp from 1971, so 64 bits.
    OrderedMap<std::string, std::int64_t> roulettParams;

    // Offers and other players.

    bool IsGoldDiscountLimitReached() const { return isGoldDiscountLimitReached; }
    bool IsSilverDiscountLimitReached() const { return isSilverDiscountLimitReached; }
    bool IsVipDiscountLimitReached() const { return isVipDiscountLimitReached; }

    OrderedMap<std::string, CorvaneOffersStates> corvaneOffers; ///< By the game's key.
    bool didTapjoyEngagementSend = false;
    bool isSocialActivated = false;
    std::vector<SocialAction> socialActivity;
    int unreadMessages = 0;

    // Sections as the server sent them, each for its own screen to read. One that there is none of is null.

    Value questDict;
    Value weeklyAwardsDict;
    Value clanInfoDict;
    Value adsDict;
    Value flashSale;
    Value kitsDict;
    Value savedAchievements;
    Value notificationsList;

    // Settings that follow the player from device to device.

    static bool IsVoiceDisablingAvailable();
    int AvatarOption() const { return avatarOption; }
    int ControlOption() const { return controlOption; }

    bool isInvert = false;
    bool isSliderControl = true;
    bool isFireOnDoubleTap = false;
    bool isHideMyFlag = false;
    bool isPushForDailyBonus = false;
    bool isPushForUpgrade = false;
    bool isPushForFuel = false;
    bool isVoiceDisabled = false;
    bool camToTankDistanceCheckbox = false;
    int avatarOption = 0;
    int controlOption = 0;
    int languageIndex = -1;
    Vector3 initialAcceleration{0}; ///< The tilt at which the device rests in the player's hands.
    int lastMapId = -1;

    // For testers.

    bool useDebugPanelForLogging = false;
    bool isServerLogsEnabled = false;

    std::int64_t lastProfileSaveTimestamp = 0;

private:
    friend class ProfileReader;
    friend class ProfileSaver;

    int& Balance(PriceCurrency currency);
    void PublishMoney() const;
    void UpdatePriceGroup();

    Ref<IMessageBrokerGlobal> broker;
    Ref<CorvaneSplashScreen> splash;
    std::unique_ptr<ProfileSaver> saver;

    int gold = 0;
    int silver = 0;
    double fuel = 0;
    int maxFuel = 0;
    int goldForFullFuelTank = 3;
    int currentGroupOfPriceMultiplier = 0; ///< Negative for none.
    bool isGoldDiscountLimitReached = false;
    bool isSilverDiscountLimitReached = false;
    bool isVipDiscountLimitReached = false;

    int experience = 0;
    int level = 1;
    int prevExperience = 240;
    int nextExperience = 320;

    bool isPlayerVip = false;
    std::int64_t vipExpirationDate = 0;
    float vipExpRate = 1.5f;
    float vipSilverRate = 1.2f;

    int currentVehicle = 0;
    std::string playerName = "Guest";
    std::string playerEmail;
    std::string countryCode;
    int playerPrivilege = 0;
    std::string appGUID;
    std::shared_ptr<::Clan> clan;
};
