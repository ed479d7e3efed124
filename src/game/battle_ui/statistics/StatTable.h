#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"
#include "game/battle/PlayerStat.h"

#include <optional>
#include <vector>

class ActivatedUpDownButton;
class SocialButton;
class CorvaneSplashScreen;
class Counter;
class IMessageBrokerGlobal;
class ProfileInfo;
class StatTableRow;

namespace engine {
class Label;
class Sprite;
class Touchable;
} // namespace engine

/// The table of all players' results, with the respawn countdown and the ways out of the battle.
///
/// Its object is active in the scene, so that it wakes, and then hides itself. StatTableColumns.cpp has the rows, and
/// StatTableRespawn.cpp what a dead player can do.
class StatTable : public Component {
public:
    NAMED_ENUM(TableState, AfterDeath, Quit, BattleEnd, ExitWaiting, None);

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo,
                   Ref<CorvaneSplashScreen> splashScreen);
    void Describe(Fields& field) override;

    static Ref<StatTable> Instance() { return instance; }

    /// While the exit counts down nothing else shows, but a death is kept for when that is cancelled.
    static void Show(const PlayerStats& statistics, int ownId, TableState state);
    /// In a deathmatch the table stays for as long as the player is dead.
    static void Hide();
    static void Refresh(const PlayerStats& statistics, int ownId);
    static void OnExitToHangarClick();

    static bool OnScreen() { return instance && instance->onScreen; }
    static TableState State() { return instance ? instance->state : TableState::None; }
    /// The rows are slid out, and the dead player watches the battle.
    static bool IsHideRight() { return instance && instance->isHideRight; }
    static bool IsQuitPartActive();
    static bool IsExitCountdownActive();

    /// The player's place, and whether he had anybody to play against. The final report sends both.
    static int MyVehicleRank() { return myVehicleRank; }
    static void SetMyVehicleRank(int rank) { myVehicleRank = rank; }
    static bool IsEnoughPlayers() { return isEnoughPlayers; }
    static void SetIsEnoughPlayers(bool value) { isEnoughPlayers = value; }

    /// Those that show a player, the own one first.
    std::vector<Ref<StatTableRow>> Rows() const;

    /// Nothing can be bought meanwhile.
    void SetLoading(bool loading);

    /// Raised when the respawn countdown ends.
    static inline Event<> OnStopTimer;

    Ref<Label> VehInViewName; ///< Whom the camera watches.

private:
    using Objects = std::vector<Ref<SceneObject>>;

    /// The button of one respawn bonus.
    struct BonusBuyingInfo {
        Ref<Label> priceLabel;
        Ref<ActivatedUpDownButton> button;
        int price = 0;
        bool isBought = false; ///< Since the last respawn.
    };

    struct Column {
        std::vector<Ref<StatTableRow>> rows;
        Objects placeholders;
    };

    void OnWake() override;
    void OnLateUpdate() override;
    void Initialize();
    void Open(const PlayerStats& statistics, int ownId, TableState newState);
    void EnterState(const PlayerStats& statistics);
    void ShowTeamScores();
    void OnTroubleDisconnect() { Hide(); }

    void OnExitClick() { OnExitToHangarClick(); }
    void Flee();
    void StopLeaving();
    void QuitCancel();
    void OnBackToGameClick();
    void OnEndClick();
    void OnShareButtonPress();
    Routine Share();
    void OnShared(bool succeeded);

    void CreateRows();
    Column CreateColumn(const Ref<SceneObject>& body, const StatTableRow& original, int rows,
                        const Ref<SceneObject>& placeholder) const;
    void FillColumns(const PlayerStats& statistics, int ownId);
    void FillColumn(const Column& column, const PlayerStats& statistics, int teamId, std::optional<int> ownId);

    void StartRespawnCountdown();
    void OnCountdownEnd() { OnStopTimer(); }
    void OnMyTankRespawned();
    void OnClickHide();
    void SetWatching(bool watching);
    bool IsHastenFree() const;
    void OnHasten();
    void OnBuyBonusClick(const Ref<Touchable>& item);
    void ShowOffers();

    static inline Ref<StatTable> instance;
    static inline int myVehicleRank = 0;
    static inline bool isEnoughPlayers = false;

    Ref<StatTableRow> ownRowPrefab;
    Ref<StatTableRow> otherRowPrefab;
    Ref<StatTableRow> friendRowPrefab;
    Ref<SceneObject> friendEmptyRow;
    Ref<SceneObject> enemyEmptyRow;
    Ref<SceneObject> tableBody;
    Ref<SceneObject> tableBody2;
    float rowSpacing = 0;
    float rowHideXOffset = 3000;

    Ref<SceneObject> afterDeathPart;
    Ref<SceneObject> quitPart;
    Ref<SceneObject> waitingExitPart;
    Ref<SceneObject> battleEndPart;
    Ref<SceneObject> hastenRespBtn;
    Ref<SceneObject> exitBtn;
    Ref<ActivatedUpDownButton> btnHasten;
    Ref<SocialButton> shareButton;
    Ref<Label> lblHastenPrice;
    Ref<Label> lblHeader;
    Ref<Label> lblMyTeamScore;
    Ref<Label> lblEnemyTeamScore;
    Ref<Counter> counter;
    Ref<Counter> exitCounter;

    Ref<Sprite> watchButtonUp;
    Ref<Sprite> watchButtonDown;
    Ref<Label> watchLabel;
    Ref<SceneObject> bgAllScreen;
    Ref<SceneObject> bgUp;
    Ref<SceneObject> bgDown;
    Objects rowsForHide;

    Objects objectsActivatedIfNewbieSandBox;
    Objects objectsActivatedIfVip;
    Objects objectsDisactivatedIfVip;
    Objects objectsActivatedIfDeathmatch;
    Objects objectsActivatedIfTeamMode;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    Ref<CorvaneSplashScreen> splash;

    Ref<StatTableRow> mainRow;
    Column ownColumn; ///< The only one of a deathmatch.
    Column enemyColumn;
    float rowHeight = 0;
    BonusBuyingInfo buyAttack;
    BonusBuyingInfo buyReload;
    int currentBonusPrice = 0;

    TableState state = TableState::None;
    bool initiated = false;
    bool onScreen = false;
    std::int64_t openedInFrame = -1;
    bool waitingForExit = false;
    bool isDeathScheduled = false;
    int respawnTimeCorrection = 0; ///< The seconds already waited for an exit that was cancelled.
    bool isLoading = false;
    bool isHideRight = false;
    bool postingInProgress = false;
};
