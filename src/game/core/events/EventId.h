#pragma once

#include "engine/base/Enum.h"

// clang-format off

/// The events of a battle. The numbers travel between clients, and a number's range tells the receiver which payload
/// class to read. An event that stays local may carry any payload.
NAMED_ENUM(EventId,
    // EventInfo_SimpleEvent
    MainTankAppeared = 12,
    LeftRoom = 15,
    TeamScoreChanged = 22,
    MyTankRespawned = 26,
    TroubleDisconnect = 28,
    PlayerFled = 29,
    GameProlonged = 32,
    OnExitToHangar = 34,
    PhotonRoomCustomPropertiesChanged = 47,
    GameCenterDisabled = 50,
    TutorialOrderOverriden = 51,
    TutorialsInitialized = 52,
    VipOffersInstantiated = 53,
    MyVehicleCrashing = 54,
    BattleGUIIntialized = 55,
    BattleBtnPressed = 56,
    ShopInfoLoadedFromServer = 57,
    IRCMLaunched = 58,
    PhotonRoomListReceived = 59,
    PhotonJoinedRoom = 60,
    SACLOSLaunched = 62,
    JoinRoomFailed = 65,
    MasterDisconnectAnswer = 66,
    RoomBusyListTrimmed = 67,
    BattleQuestUpdated = 69,
    TeamChange = 70,
    BattleSettingsSubmited = 72,
    BattleTutorialSkipping = 73,
    OnKillAlertDestroy = 76,
    DeathAnimationDone = 82,
    ConsumableRespawnCooldown = 83,
    MassRespawn = 84,
    SwitchToAnotherVeh = 85,
    DestroyAllConsumableObjects = 87,
    StatTableHideClick = 88,
    SquadCreated = 92,
    SquadDissolved = 93,
    SquadSendInvite = 94,
    AcceptSquadInvite = 95,
    SquadWentToBattle = 96,
    LeaveSquad = 97,

    // EventInfo_I
    TankJoinedBattle = 200,
    TankRespawned = 201,
    TankOutOfTime = 202,
    PlayerKickout = 203,
    GoldAcquired = 204,
    SilverAcquired = 205,
    ExperienceAcquired = 206,
    FuelAcquired = 208,
    TankLeftTheGame = 209,
    TakeYourTeamId = 211,
    GoldRushPlayerStakes = 215,
    RevengeDone = 216,
    MyTankShots = 219,
    NewPlayerConnected = 225,
    PlayerDisconnected = 226,
    VehicleCrashing = 227,
    BattleLessonAccomplished = 230,
    BattleEnd = 231,
    QuestCompleted = 232,
    NormalDisconnectNotice = 233,
    WeaponOverheated = 235,
    TankShotMissed = 238,
    StartTurretRotation = 239,
    StopTurretRotation = 240,
    WeaponReloaded = 241,
    BattleLessonStarted = 242,
    ConsumableBought = 244,
    HideEnemy = 246,
    ShowEnemy = 247,
    TeamWin = 248,
    CancelReload = 250,
    SpawnPointResponse = 252,
    LostMasterStatus = 253,
    TutorialCompleted = 254,
    MainVehWeaponReloaded = 259,
    DestroyBotRelatedObjects = 260,
    OnPunchActivated = 261,
    BattleBtnIsInteractive = 262,
    DailyBonusTaken = 263,
    SquadBattleEnd = 266,

    // EventInfo_II
    TankKilled = 300,
    TryingTakeItem = 301,
    TankEffectCancelled = 303,
    TankAvailabilityChanged = 305,
    StartBurstFire = 306,
    StopBurstFire = 307,
    BonusDestroyed = 308,
    EngineStateChanged = 309,
    NewLayerInTeamMask = 310,
    OffLayerInTeamMask = 311,
    VehicleRotationStateChanged = 312,
    ConsumableUsed = 313,
    TankKilledInfo = 314,
    BotConsumableUsed = 315,
    DestroyThisObject = 316,
    SelfStartBurstFire = 317,
    SelfStopBurstFire = 318,
    TurretKilled = 319,
    SpawnPointRequest = 326,
    BattleTaskUpdated = 329,

    // EventInfo_IV
    StunBehaviourStart = 400,

    // EventInfo_III
    ItemTaken = 500,
    SecondaryWeaponUsed = 501,
    StartBurstAimedFire = 502,
    StopBurstAimedFire = 503,

    // EventInfo_S
    PhotonDisconnectWithCause = 701,

    // EventInfo_B
    NowImMaster = 900,
    OnStatTableChangeVisibility = 902,
    WeaponWeared = 905,
    IRCMLaunchRequired = 906,
    MissileThreat = 907,
    SACLOSLaunchRequired = 908,
    ZoomStateChanged = 910,
    HighPingAlarm = 911,
    BtnBackInBattleChangeVisibility = 912,
    OnNotifierChangeVisibility = 913,
    OnBattleSettingsChangeVisibility = 914,
    OnBattleChatCommandsChangeVisibility = 915,
    ListenCursor = 916,
    ShowCursor = 917,
    OnBattleSettingsChangeVisibilityAndQuit = 918,

    // EventInfo_IE
    TankEffectApply = 1100,
    ShellEffect = 1101,
    TankEffectRequest = 1102,

    // EventInfo_IB
    SACLOSAimed = 1200,
    SetActivePunchButton = 1201,
    ShootingModeChanged = 1203,

    // EventInfo_IIIIV
    ShellHit = 1300,

    // EventInfo_BIIII
    ShellStateChanged = 1400,

    // EventInfo_U
    FirstRequestToMaster = 1500,
    TankTakesDamage = 1501,
    BattleChatCommand = 1502,

    // EventInfo_IIB
    TargetAimed = 1700,
    StartHandAnimation = 1701,
    TankHealthChanged = 1702,

    // No payload class: these never cross the network
    OnScreenTap = 1900,
    Manual = 10002);

// clang-format on
