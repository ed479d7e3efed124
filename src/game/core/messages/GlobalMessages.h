#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <typeindex>

// The messages of the global broker: first those that carry something, then the plain notifications.

class JsonPrefs;

/// The profile document has come; each receiver reads its own values from it.
struct ApplyLoadedDataMessage {
    std::shared_ptr<JsonPrefs> jsonPrefs;
};

/// A bodykit was selected in the bodykit shop.
struct BodyKitSelectedMessage {
    int selectedBodyKitId = 0;
};

/// A camouflage pattern was rented.
struct CamouflageBoughtMessage {
    int bodyKitId = 0;
};

/// The leaderboard box was shown or hidden.
struct ChangeDisplayScoresMessage {
    bool isDisplay = false;
};

/// The player gave a name in the nickname popup, or put that off.
struct ChangeNick {
    NAMED_ENUM(ActionType, NicknameChanged, NicknameRejected);

    ActionType changeNicknameActionType{};
    std::string newNickname;
};

/// A battle consumable was bought on the consumables page.
struct ConsumableBoughtMessage {
    int consumableId = 0;
};

/// A rented decal ran out and was removed from the unit.
struct DecalExpiredMessage {
    int ownerUnitId = 0;
    int decalId = 0;
};

/// A button of the ban notice window was pressed.
struct FromPlayerBannedWindowMessage {
    NAMED_ENUM_OF(ButtonType, std::uint8_t, btnOk, btnSupport);

    ButtonType button{};
};

/// The player's fuel after a change.
struct FuelUpdatedMessage {
    int fuelFilledAmmount = 0;
};

/// Forget the chosen server and choose anew.
struct GoBackToServerChooseMessage {
    int httpStatusCode = 0;
};

/// The hangar's one-second tick, with its Unix time.
struct HangarTimerTickMessage {
    std::int64_t lastTickInt = 0;
};

/// A hangar unit model finished loading its geometry.
struct HangarUnitGeometryLoadedMessage {
    int hangarUnitId = 0;
};

/// The map selection was shown or hidden.
struct MapSelectionAppearedMessage {
    bool isMapSelectionAppeared = false;
};

/// The fuel capacity changed.
struct MaxFuelUpdatedMessage {
    int fuelTotalAmount = 0;
};

/// The modal message box was shown or hidden.
struct MessageBoxChangeVisibilityMessage {
    bool isActive = false;
};

/// A module upgrade was bought; the level is the one that it goes to.
struct ModuleBoughtMessage {
    int moduleType = 0;
    int moduleLevel = 0;
};

/// A module upgrade was delivered.
struct ModuleReceivedMessage {
    int unitId = 0;
    int moduleTypeInt = 0;
};

/// The hangar page manager switched pages.
struct PageChangedMessage {
    std::string previousPageName;
    std::string activePageName;
};

/// A rented camouflage pattern ran out and was removed.
struct PatternExpiredMessage {
    int patternId = 0;
};

/// A pattern was selected in the pattern shop.
struct PatternSelectedMessage {
    int patternId = 0;
};

/// Play an interface sound.
struct PlaySoundMessage {
    NAMED_ENUM_OF(ButtonSounds, std::uint8_t, Back, Common, SmallArrow, Buying, CheckBox, DecalSelect, PatternSelect,
                  SoldierSelect, SoldierInstall, MapSelect, ToConsumable, BuyingConsumables, ToBattle, ModuleInstall,
                  TabSelectSound);

    ButtonSounds sound{};
};

/// The server says that the player is banned.
struct PlayerBannedMessage {
    int playerId = 0;
    std::string banMessage;
};

/// The player's gold and silver balances after a change.
struct ProfileMoneyChangeMessage {
    int goldAmount = 0;
    int silverAmount = 0;
};

/// The game server (region) that was chosen.
struct ProfileServerChoosedMessage {
    std::string serverName;
};

/// The graphics quality level was set.
struct QualityLevelChangedMessage {
    int currentQualityLevel = 0;
};

/// Take a consumable out of its battle slot.
struct RemoveConsumableMessage {
    int consumableId = 0;
};

/// A rewarded video starts.
struct RewardedAdsStartedMessage {
    int rewardType = 0;
    int adsStatus = 0;
};

/// A starter kit was bought in the bank.
struct StarterKitBoughtMessage {
    std::string productId;
};

/// A hangar tutorial step was closed and the tutorial index moved on.
struct TutorialIndexChangedMessage {
    int tutorialIndex = 0;
};

/// A unit was bought.
struct UnitBoughtMessage {
    int unitId = 0;
};

/// A unit was made the current one.
struct UnitInstalledMessage {
    int unitId = 0;
};

/// A unit was selected in the unit shop.
struct UnitSelectedMessage {
    int unitId = 0;
};

/// A consumable that needs the VIP account was clicked by a player without it.
struct VipConsumableClickedMessage {
    int consumableId = 0;
};

/// The player's VIP state was set.
struct VipStatusUpdatedMessage {
    bool isPlayerVIP = false;
};

/// Play the announcement of this `VoiceEventKey`.
struct VoiceRequiredMessage {
    int voiceEventId = 0;
};

/// A tutorial step asks the interface elements of some classes to show or hide themselves.
struct ChangeElementStateRequestMessage {
    bool ForMe(const std::type_info& type) const { return recipients.contains(type); }

    engine::Ref<engine::Tracked> sender;
    std::set<std::type_index> recipients;
    bool state = false;
};

/// A squad invitation was accepted.
struct AcceptSquadInviteMessage {};

/// The hangar has finished its start-up.
struct AfterHangarInitMessage {};

/// The hangar has its localised texts.
struct AfterLocalizationLoadMessage {};

/// Every social service has answered, or the server choice has stopped waiting for them.
struct AfterSocialPlatformDefinedMessage {};

/// The install's attribution data is being reported to the game server.
struct AppInstalledMessage {};

/// The avatar setting was saved.
struct AvatarSettingsChangedMessage {};

/// The bank has built its lots.
struct BankInitMessage {};

/// Fuel was obtained through a friend invitation.
struct BuyFuelForInviteMessage {};

/// Fuel was bought.
struct BuyFuelMessage {};

/// The player's clan changed.
struct ClanChangedMessage {};

/// The crew shop is filled.
struct CrewShopFilledMessage {};

/// The decal shop is filled.
struct DecalShopFilledMessage {};

/// The player accepted the user agreement.
struct EULAAcceptedMessage {};

/// The flag display setting changed.
struct FlagSettingsChangedMessage {};

/// The offer of fuel for an invitation was used up.
struct FriendInviteSuccessMessage {};

/// The friends' leaderboard rows are ready for their animation.
struct FriendsScoresHighlightedItemsReadyMessage {};

/// No platform game service is in use.
struct GameCenterDisabledMessage {};

/// The options document has been read.
struct GameDataOptionsLoadedMessage {};

/// The battle mode changed.
struct GameModeChangedMessage {};

/// A newer version of the application is required.
struct GameUpdateRequiredMessage {};

/// The hangar tutorials were finished or skipped.
struct HangarTutorialSkippedMessage {};

/// Close the open context menu.
struct HideContextMenuMessage {};

/// The player left the squad.
struct LeaveSquadMessage {};

/// The player's name changed.
struct NickNameChangedMessage {};

/// The language dictionary was (re)loaded.
struct OnLanguageChangeMessage {};

/// The hangar is ready for queued windows.
struct OnReadyToStartWindowsQueueMessage {};

/// The pattern shop is filled.
struct PatternShopFilledMessage {};

/// The player's level changed.
struct PlayerLevelChangedMessage {};

/// Profile changes from the server were applied.
struct ProfileChangeMessage {};

/// The profile was loaded from or updated by the server.
struct ProfileInfoLoadedFromServerMessage {};

/// The quality setting changed.
struct QualitySettingsChangedMessage {};

/// The screen resolution changed.
struct ResolutionChangedMessage {};

/// The leaderboard box received its scores.
struct ScoresBoxActivatedMessage {};

/// The leaderboard rows are ready for their animation.
struct ScoresHighlightedItemsReadyMessage {};

/// The options document arrived and was applied.
struct ServerDataReceivedMessage {};

/// The settings were applied.
struct SettingsSubmitedMessage {};

/// The server changed the player's units.
struct ShopInfoLoadedFromServerMessage {};

/// The special offers are ready.
struct SpecialOffersInitializedMessage {};

/// A squad was created.
struct SquadCreatedMessage {};

/// The squad was dissolved.
struct SquadDissolvedMessage {};

/// A squad invitation was sent.
struct SquadSendInviteMessage {};

/// The player's squad is entering a battle.
struct SquadWentToBattleMessage {};

/// A team's battle score changed.
struct TeamScoreChangedMessage {};

/// The screen area that turns the hangar camera changed.
struct TouchableAreaChangedMessage {};

/// The camouflage tutorial's purchase was made.
struct TutorialCamouflageBoughtMessage {};

/// The module tutorial's purchase was made.
struct TutorialModuleBoughtMessage {};

/// The tutorial controller is ready.
struct TutorialsInitializedMessage {};

/// The unit shop is filled.
struct UnitShopFilledMessage {};

/// The VIP account was bought.
struct VipAccountPurchasedMessage {};

/// The VIP shop page created its offers.
struct VipOffersInstantiatedMessage {};

/// The VIP shop was opened.
struct VipShopOpenMessage {};

/// The weekly awards changed.
struct WeeklyAwardsChangedMessage {};

/// The player is entering a battle.
struct WentToBattleMessage {};

/// The wheel of fortune is ready.
struct WheelOfFortuneInitializedMessage {};

/// The window mode changed.
struct WindowModeChangedMessage {};
