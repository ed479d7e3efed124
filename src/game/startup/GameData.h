#pragma once

#include "engine/base/CalendarTime.h"
#include "game/Engine.h"
#include "game/startup/Game.h"
#include "game/startup/GameMode.h"
#include "game/startup/Interface.h"
#include "game/startup/hub/DeviceFacts.h"
#include "game/startup/hub/OptionsValues.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CorvaneSplashScreen;
class IMessageBrokerGlobal;
class OptionsDownload;
class OptionsReader;
class ProfileInfo;

namespace engine {
class InterfaceCamera;
}

/// The hub of the game. It tells, from anywhere, which product this is, which battle mode is chosen, what time it is on
/// the server, what the device is like (`DeviceFacts`) and what the server's options say (`OptionsValues`).
class GameData : public Component, public OptionsValues, public DeviceFacts {
public:
    // The kills in a row that earn each award.
    static constexpr int multikill = 5;
    static constexpr int megakill = 10;
    static constexpr int ultrakill = 15;
    static constexpr int expendable = 20;

    static constexpr int EXTRA_FUEL_VEHICLE_ID = 6;
    static constexpr int STANDART_FUEL_CAN_AMOUNT = 10;
    static constexpr int EXTRA_FUEL_CAN_AMOUNT = 2;
    static constexpr int MAX_GAME_FUEL_AMOUNT = 12;
    static constexpr int TUTORIAL_VEHICLE_ID = 10;
    static constexpr int TUTORIAL_CREW_ID = 1;
    static constexpr const char* UNKNOWN_FLAG_NAME = "xx";
    static constexpr const char* SPRITE_FRAMED_VERSION_SUFFIX_CONSUMABLES = "";
    static constexpr const char* SERVER_DATA_ERROR = "Server data error";

    GameData();
    ~GameData() override;

    static Ref<GameData> Instance();

    /// Whoever wakes first may call it: it needs no instance.
    static void Init();

    void Construct(Ref<IMessageBrokerGlobal> broker, Ref<ProfileInfo> profile, Ref<CorvaneSplashScreen> splash);
    void Describe(Fields& field) override;

    // The product.

    static constexpr Game CurrentGame() { return Game::Lumbrook; }

    /// Whether this build is among the products: `IsGame(Game::Halvering | Game::Lumbrook)`.
    static bool IsGame(Game games) { return HasAnyFlag(games, CurrentGame()); }
    static Interface CurInterface();
    static Game ClearGameFlags(Game game);

    /// These two throw for a value that is not exactly one product.
    static Interface GameToInterface(Game game);
    static Game InterfaceToGame(Interface interface);

    /// The suffix of a product's resources, such as "LBK".
    static std::string GetInterfaceShortName(Interface interface);
    static std::string InterfaceShortName();

    /// What requests and answers are signed with: the setting "server.key".
    static std::string AuthenticationKey();
    static std::optional<std::string> GetForcedGUID();

    // The battle mode.

    static constexpr GameMode DefaultGameMode() { return GameMode::Deathmatch; }

    /// The default one until the player has completed the battle tutorial.
    static GameMode Mode();

    /// A mode that the server does not allow stands for the first one that it does.
    static void SetMode(GameMode mode);
    static bool IsMode(GameMode mode) { return Mode() == mode; }
    static bool IsTeamMode() { return IsMode(GameMode::Team); }
    static std::string GameModeLocalizationKey();

    static bool InBattle() { return inBattle; }
    static void SetInBattle(bool value) { inBattle = value; }
    static constexpr int CurrentTutorialVehicleId() { return TUTORIAL_VEHICLE_ID; }

    // Scenes.

    static std::string GetHangarSceneName(bool isVip);
    static std::string HangarSceneName();
    static bool IsHangarScene();

    /// None outside the hangar and the battle.
    static Ref<InterfaceCamera> CurSceneGuiCamera();

    // The clock, which runs on from the server's time whatever the device's date is.

    /// Seconds since the start of 1971, as the profile's stamps count. It moves once a second.
    static double CurrentTimeStamp();

    /// Unix time in whole seconds, as the end times of offers and rewards count.
    static double CorrectedCurrentTimeStamp();

    /// `CurrentTimeStamp` taken for Unix time, and so 365 days before the server's date, `CorrectedDateTime`.
    static CalendarTime CurrentDateTime();
    static CalendarTime CorrectedDateTime();
    static CalendarTime UnixTimeStampToDateTime(double seconds);
    static double DateTimeToUnixTimeStamp(const CalendarTime& utcDate);

    /// Game time that also counts the pauses.
    static float GetCorrectedTime();

    /// The server's time when it last answered.
    static CalendarTime ServerTime() { return serverTime; }
    static bool TimeLoaded() { return timeLoaded; }
    static void SetServerTime(const CalendarTime& utcDate);

    /// Starts the clock from the server's time. One from a past year is a critical error.
    void InitTime_void();
    Routine InitTime();
    void GameTimerTick();

    /// True while the clock has no time from the server, as after a start from the cache.
    static inline bool timeGettingError = true;

    // The options document.

    /// Raised with the dictionary "options" after each successful reading.
    static Event<const Value&> OnOptionsLoad;

    static bool ServerDataReceived() { return serverDataReceived; }
    static void SetServerDataReceived(bool value) { serverDataReceived = value; }

    /// Reads a document whose group "options" is open. False if a required section is missing; throws on a broken
    /// table.
    bool LoadServerOptions(JsonPrefs document);

    /// Drops the notice of an update to a version older than this one.
    void RemoveUpdateVersionIfCurrentIsNewer();
    static Wait SafeYield(CancelToken token = {}) { return NextFrame(std::move(token)); }

    // What the player sees of the start.

    /// The message goes to the log only, as does a warning.
    void ShowLoadingIndicator(bool shown, std::string_view message = {});
    static void ShowWarningMessage(std::string_view message);

    /// Shows a box whose only button quits.
    void CriticalError(std::string text);
    void HideWaitingIndicatorAndClearServerChoose();
    void ShowPlayerBannedWindow(std::string_view answerText);

    // Leaving.

    static void QuitGame();

    /// Releases the classes of the ad services first, and quits a second later.
    static Task<> AndroidQuit();
    static void DisposeProcess(std::string_view className);

    static void PhotonSerializersRegistration();

    std::string forcedGUID;
    std::string PhotonAppVersion;
    std::string buildNumber = "0";

private:
    void OnWake() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    static inline bool inited = false;
    static inline bool inBattle = false;
    static inline bool serverDataReceived = false;
    static inline GameMode gameMode = GameMode::Unknown;

    static inline CalendarTime serverTime;
    static inline bool timeLoaded = false;
    static inline float serverTimeReceiveSinceStart = 0;
    static inline double timeStamp = 0;                   ///< `serverTime`, counted from 1971.
    static inline float timeCorrection = 0;               ///< How long the program was paused.
    static inline double deltaToRealTimeSinceStartup = 0; ///< Keeps the clock going without an instance.

    double currentTimeStamp = 0;
    float lastPausedAt = 0;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    Ref<CorvaneSplashScreen> splash;
    std::shared_ptr<OptionsReader> reader;
    std::shared_ptr<OptionsDownload> download;
};
