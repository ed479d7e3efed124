#pragma once

#include "engine/base/Enum.h"

#include <cstdint>
#include <variant>

// The messages of the hangar's own broker.

enum class AdsType;
enum class GamePlacementID;

/// A button of the results page was pressed. Only OK asks for the money sound.
struct AfterBattleStatisticPageMessage {
    NAMED_ENUM_OF(ButtonType, std::uint8_t, btnOkMain, btnBuyVip, btnShare, btnGetDoubleReward);

    ButtonType button{};
    bool playMoneySound = false;
};

/// Show or hide the hangar's soldiers.
struct ChangeDisplayHangarUnitsMessage {
    bool isDisplay = false;
};

/// A button of the module delivery box was pressed.
struct FromHangarDeliverBoxMessage {
    NAMED_ENUM_OF(ButtonType, std::uint8_t, btnDeliver, btnDeliverFree);

    ButtonType button{};
};

/// Whether a rewarded video is ready for a placement.
struct FromRewardedVideoControllerMessage {
    GamePlacementID gamePlacementID{};
    AdsType adsType{};
    bool hasContent = false;
};

/// A button of the statistics page was pressed.
struct FromStatisticsPageMessages {
    NAMED_ENUM_OF(ButtonType, std::uint8_t, btnAchievements, btnRating, btnClans);

    ButtonType button{};
};

/// A button of the settings page was pressed.
struct HangarSettingsMessage {
    NAMED_ENUM_OF(ButtonType, std::uint8_t, btnOpenAccountManagement, btnSocials);

    ButtonType button{};
};

/// Light the hangar for the weapon shop, or for the soldier.
struct LightSwitchMessage {
    bool isForWeaponShop = false;
};

/// A button of the hangar's right panel was pressed.
struct RightPanelButtonsMessage {
    NAMED_ENUM_OF(ButtonType, std::uint8_t, btnBaseKit, btnSale, btnChat, btnBuyVip, btnSocialLogin, btnMoreGames,
                  btnWheelOfFortune, btnSupport, btnDailyBonus);

    ButtonType button{};
};

struct TestMessageBody00 {
    int testInt = 0;
};

struct TestMessageBody01 {
    bool testBool = false;
};

struct TestMessageBody02 {
    double testDouble = 0;
};

using ITestMessageBody = std::variant<TestMessageBody00, TestMessageBody01, TestMessageBody02>;

/// For trying out the hangar's use cases, which pick a handler by the kind of the body.
struct TestMessage {
    ITestMessageBody testMessageBody;
};
