#pragma once

#include "engine/base/CalendarTime.h"
#include "game/hangar/controller/MenuBase.h"
#include "game/hangar/controller/MoneyCounter.h"
#include "game/hangar/controller/ParameterMaxima.h"
#include "game/shop/Shop.h"
#include "game/shop/units/UserVehicle.h"

#include <variant>

class Bodykit;
class CrewsVM;
class DeltaProgressBar;
class HangarVehicle;
class UnitParameterCalculator;

/// Starts the hangar scene, runs its clock, answers the main menu's buttons and leads into battle and back.
/// Its bodies are in `controller/`, a file for each subject below.
class HangarController : public MenuBase {
public:
    static constexpr int RELOAD_MAX = 8;
    static constexpr float GC_DELAY = 30;

    static Ref<HangarController> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo,
                   Ref<CorvaneSplashScreen> splashScreen, Ref<HangarSoundController> sounds,
                   Ref<UserVehicle::Factory> unitFactory, Ref<UnitParameterCalculator> parameterCalculator,
                   Ref<ThirdPartyAdsManager> ads, IfBound<Ref<CrewsVM>> crews);
    void Describe(Fields& field) override;

    // The start-up.

    /// True from just before `AfterHangarInitMessage`.
    bool IsInitialized() const { return isInitialized; }

    /// True until the run's first hangar is left.
    static bool FirstEnter() { return firstEnter; }

    /// Makes the next entry count as the first.
    static void HangarReenter() { firstEnter = true; }

    /// The interface's camera, like `GuiCamera2D`.
    Ref<InterfaceCamera> GuiCamera() const { return guiCamera2D; }

    /// A profile has come while another scene was active, and the hangar is loaded again for it.
    static inline bool isHangarReloadRequired = false;

    /// A purchase waits for the server's answer.
    bool isWaitingForSaving = false;

    // The clock.

    /// Once a second, with `GameData::CurrentTimeStamp`. Leaving the hangar empties it.
    static inline Event<double> OnTimerTick;

    static CalendarTime UnixTimeStampToDateTime(double unixTimeStamp);
    static double DateTimeToUnixTimeStamp(const CalendarTime& date);
    void SetActiveDoubleExpText(int currentVehicleId) const { ShowDoubleExp(currentVehicleId); }

    // Into battle, and out of the game.

    /// Checks the fuel and leaves for the map. It is ignored while an entry is under way.
    void EnterBattle(GameManager::MapId map);

    /// Takes the answer to the quit question.
    void QuitGame(MessageBox::Answer answer);

    // Parameter bars and the player's strip.

    /// `calculateTypes` are the improvements that count. Of the `targetType` the best item counts, not the worn one.
    void RecalcMaxStats(Shop::ItemType calculateTypes, Shop::ItemType targetType);

    /// Spreads the work over frames, without patterns and decals. The tables are empty until it ends.
    Task<> RecalcMaxStatsAsync_Optimized(Shop::ItemType calculateTypes, Shop::ItemType targetType);

    const ParameterMaxima::Table& ArmorMax() const { return maxima.Of(UnitParameter::Armor); }
    const ParameterMaxima::Table& DamageMax() const { return maxima.Of(UnitParameter::Damage); }
    const ParameterMaxima::Table& RocketDamageMax() const { return maxima.Of(UnitParameter::RocketDamage); }
    const ParameterMaxima::Table& SpeedMax() const { return maxima.Of(UnitParameter::Speed); }
    const ParameterMaxima::Table& ROFMax() const { return maxima.Of(UnitParameter::RoF); }
    const ParameterMaxima::Table& IRCMROFMax() const { return maxima.Of(UnitParameter::IRCMRoF); }
    const ParameterMaxima::Table& MagazineMax() const { return maxima.Of(UnitParameter::Magazine); }
    const ParameterMaxima::Table& ReloadMax() const { return maxima.Of(UnitParameter::ReloadTime); }

    /// Draws the present value and the compared one. A bar that is missing or switched off is skipped.
    static void FillParameterDelta(const Ref<DeltaProgressBar>& bar, float max, float prim, float sec,
                                   bool isInverse = false);
    void ShowUserInfo();

    // Soldiers.

    void CleanUpAllSoldierClones();
    void EnsureSoldierActiveById(int id);
    Task<> InitializeCurrentSoldierWeaponAsync();
    Task<> RestoreWeaponAfterShopExit();
    /// Waits until the hangar is ready, and gives the weapon to the soldier whose slot woke last.
    static Task<> InitHangarAndGiveWeaponAsync(int weaponId);

    // The menu.

    /// What a player without the VIP account has asked for.
    using DesiredItem = std::variant<std::monostate, std::string, const UserVehicle*, const Bodykit*>;

    void GoToBank(Bank::Tab tab, bool addToHistory = true, bool voiceRequired = false);
    void GoToBank(PriceCurrency currency, bool addToHistory = true, bool voiceRequired = false);
    void NavigateToVipShop(bool showQuestion, Delegate<> negativeCallback = {}, Delegate<> positiveCallback = {});
    void VipShop(const DesiredItem& desiredItem = {});
    void OnBuyVip(const DesiredItem& desiredItem = {});
    void PassEnterToVipShop();

    void OnBackClick();
    void OnCommonBtnClick() { Play(Sound::SmallArrow); }
    void OnTabSelect() { Play(Sound::TabSelectSound); }
    void OnCheckBox() { Play(Sound::CheckBox); }
    void OnRentClick() { Play(Sound::Buying); }
    void PlayNextSound() { Play(Sound::Common); }
    void PlayBackSound() { Play(Sound::Back); }
    void ShowCommonStat();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;
    /// The application's own notices come first; the wheel hears of the focus a frame later.
    Routine TellWheelOfFocus(bool focused);

    // The start-up.
    Task<> InitializeHeavyComponentsAsync();
    Task<> RealStart_Async();
    void PrepareFirstEntry();
    Task<> StopForImportantUpdate();
    Task<> LoadCriticalComponentsParallel();
    Task<> LoadShopManagerAsync();
    Task<> AddButtonsAsync();
    Task<> RepairDeliveryTimesAsync();
    Task<> OpenFirstPage();
    void HideSplash() const;

    // Work that nobody waits for.
    Task<> RunInBackground(float delay, const char* errorPrefix, Delegate<> work);
    void SendFirebaseAnalyticsInBackground_Optimized();
    void SaveToServerInBackground();
    void ClearOutdatedCacheInBackground();
    Task<> WarmUpLater();
    Task<> WarmupShadersAsync();

    // The clock.
    void StartClock();
    void HangarTimerTick();
    void CheckForNewDay();
    void ApplyMaxFuelRule();
    void ShowFuelCapacity() const;

    // Into battle.
    void OnBattleQuestsClick();
    void EnterFirstBattle();
    void ChooseMap();
    int FuelRequiredFor(GameManager::MapId map) const;
    Task<> EnterBattleAsync(GameManager::MapId map);
    Routine BattleEntering(GameManager::MapId map);

    // Back from it.
    Task<> HandlePostBattleScreenOptimized();
    bool IsInterstitialAdsCanBeShowed() const;
    Task<> ShowInterstitialAdsNonBlocking(Delegate<> callback);
    void ShowPostBattleScreen();
    void ProfileInfoLoadedFromServerMessageHandler();
    static std::vector<int> GetSoldierIdsFromPack(const std::string& packId);
    Task<> HandlePackPurchase(std::vector<int> newSoldierIds);

    // Soldiers.
    void DeactivateAllSoldiers();
    Task<> CheckForClonesAndRecover();
    Task<> ArmSoldier(int weaponId, Ref<HangarVehicle> slot);
    Task<> WaitForWeaponFullyLoaded(Ref<SceneObject> soldier);

    // Out of the game.
    Task<> QuitGameAsync();
    void PassingApplicationQuit();

    // Parameter bars.
    GroupValues MeasureGroup(const std::vector<std::shared_ptr<UserVehicle>>& units, Shop::ItemType types) const;

    // The menu.
    void AddButtons();
    void OnVehicleShopEnter();
    void OnArmoryEnter();
    void OnPatternShopClick();
    void OnWeaponShopClick();
    void OnSettingsClick();
    void OnBattleInterface();
    void OnBankClick() { GoToBank(Bank::Tab::Gold); }
    void OnQuestsOk();
    void OnSquadClick();
    void ToVipShopButtonsClickListener();
    void OfferVipShop(std::string question, Delegate<> onNo, Delegate<> onYes);
    void PageChangedMessageHandler(const PageChangedMessage& message);
    void OnLanguageChangeMessageHandler() { strip.ScaleLevelForLanguage(); }
    void HoldMainMenuButtons();
    Routine HoldUpdates();

    static inline Ref<HangarController> instance;
    static inline bool firstEnter = true;

    Ref<UserVehicle::Factory> userVehicleFactory;
    Ref<UnitParameterCalculator> calculator;
    Ref<CrewsVM> crewsVM;

    ParameterMaxima maxima;
    MoneyCounter gold;
    MoneyCounter silver;
    CancelSource packLoading;
    float lastTick = 0; ///< `GameData::GetCorrectedTime` at the clock's last tick.
    bool isInitialized = false;
    bool isPostBattleScreenShown = false;
    bool isQuitting = false;
    bool holdMainMenuButtons = false;
};
