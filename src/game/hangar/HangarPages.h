/*
 * Gives code that opens a page and code that asks which page is active one shared spelling.
 * MenuController passes these names to Open and compares them with the std::string from
 * GUIPager::ActivePageName, which compares text; two of these pointers compared with each other
 * would compare addresses.
 */
#pragma once

/// The names that the hangar's pager knows its pages by.
namespace HangarPages {

inline constexpr const char* ARMORY = "Armory";
inline constexpr const char* BANK = "Bank";
inline constexpr const char* BATTLE_INTERFACE = "BattleInterface";
inline constexpr const char* BATTLE_SETTINGS = "BattleSettings";
inline constexpr const char* CHAT = "Chat";
inline constexpr const char* COMMON_STAT = "CommonStat";
// Some values differ from their constant's name, as here with the added "Page", so use the
// constant and don't retype the name.
inline constexpr const char* CONSUMABLES = "ConsumablesPage";
inline constexpr const char* CREWS_SHOP = "CrewsShopWindow";
inline constexpr const char* DAILY_BONUS = "DailyBonus";
inline constexpr const char* DECAL_SHOP = "DecalShop";
inline constexpr const char* ENTER_NAME = "EnterName";
inline constexpr const char* FREE_TANK_DETAILS = "FreeTankDetails";
inline constexpr const char* MAP_SELECTION = "MapSelection";
inline constexpr const char* PATTERN_SHOP = "PatternShop";
inline constexpr const char* QUESTS = "Quests";
inline constexpr const char* QUIT_GAME = "QuitGame";
inline constexpr const char* SETTINGS = "Settings";
inline constexpr const char* UPDATE_GAME = "UpdateGame";
inline constexpr const char* NOTIFICATION_WINDOW = "NotificationWindow";
inline constexpr const char* VEHICLE_SHOP = "VehicleShopWindow";
inline constexpr const char* VIP_SHOP = "VipAccountShop";

} // namespace HangarPages
