#pragma once

#include "game/startup/options/GameDataItem.h"

#include <memory>
#include <vector>

class AdsServicesGroup;
class AdsVideoSettingsGroup;
class BonusItemsGroup;
class BonusesDataGroup;
class BotSettingsGroup;
class BroadcastMessengerGroup;
class ChatGroup;
class ClanSettingsGroup;
class ClientLocalizationGroup;
class CorvaneOfferGroup;
class CrewsGroup;
class DailyBattleBonusGroup;
class DailyBonusGroup;
class DailyTasksGroup;
class DiscountOfferItemsGroup;
class DonateCatalogGroup;
class GameDataGroup;
class HangarControllerGroup;
class KitsGroup;
class LeagueGroup;
class MailruGCGroup;
class MapsGroup;
class MatchmakerSettingsGroup;
class PhotonSettingsGroup;
class PlatoonsGroup;
class ProfileInfoSectionGroup;
class PushwooshSettingsGroup;
class RedirectProfileGroup;
class ShopGroup;
class SocialPlatformsGroup;
class SocialSettingsGroup;
class TapjoySettingsGroup;
class TournamentAwardsGroup;
class UnitsDataGroup;
class VIPRenewalGroup;
class WheelOfFortuneGroup;

/// The options model: a typed view of the server's options document, with one group for each section. The groups exist
/// from the start and are filled in place, so a service may keep the one that it needs. Only their own reading writes
/// to them.
class GameDataContainer : public Tracked {
public:
    GameDataContainer();

    /// Fixes the order of reading. Bind the container `WithSteps`.
    void Initialize();

    /// Has each group take its section from a reader that stands inside "options". False if a required section is
    /// missing or the load was cancelled. A group's exception ends the load at that group, and reaches the caller.
    Task<bool> LoadServerOptions(JsonPrefs options, CancelToken token = {});

    std::vector<std::shared_ptr<GameDataItem>> DataItemsList;

    std::shared_ptr<GameDataGroup> GameData;
    std::shared_ptr<VIPRenewalGroup> VIPRenewal;
    std::shared_ptr<BonusesDataGroup> BonusesData;
    std::shared_ptr<HangarControllerGroup> HangarController;
    std::shared_ptr<SocialSettingsGroup> SocialSettings;
    std::shared_ptr<DonateCatalogGroup> DonateCatalog;
    std::shared_ptr<DiscountOfferItemsGroup> DiscountOfferItems;
    std::shared_ptr<KitsGroup> Kits;
    std::shared_ptr<DailyBonusGroup> DailyBonus;
    std::shared_ptr<BotSettingsGroup> BotSettings;
    std::shared_ptr<MatchmakerSettingsGroup> MatchmakerSettings;
    std::shared_ptr<TournamentAwardsGroup> TournamentAwards;
    std::shared_ptr<ChatGroup> Chat;
    std::shared_ptr<ProfileInfoSectionGroup> ProfileInfoSection;
    std::shared_ptr<MapsGroup> Maps;
    std::shared_ptr<AdsServicesGroup> AdsServices;
    std::shared_ptr<TapjoySettingsGroup> TapjoySettings;
    std::shared_ptr<WheelOfFortuneGroup> WheelOfFortune;
    std::shared_ptr<PushwooshSettingsGroup> PushwooshSettings;
    std::shared_ptr<ClanSettingsGroup> ClanSettings;
    std::shared_ptr<CorvaneOfferGroup> CorvaneOffer;
    std::shared_ptr<PhotonSettingsGroup> PhotonSettings;
    std::shared_ptr<PlatoonsGroup> Platoons;
    std::shared_ptr<MailruGCGroup> MailruGC;
    std::shared_ptr<ClientLocalizationGroup> ClientLocalization;
    std::shared_ptr<CrewsGroup> Crews;
    std::shared_ptr<BroadcastMessengerGroup> BroadcastMessenger;
    std::shared_ptr<ShopGroup> Shop;
    std::shared_ptr<AdsVideoSettingsGroup> AdsVideoSettings;
    std::shared_ptr<SocialPlatformsGroup> SocialGroupLinks;
    std::shared_ptr<::DailyBattleBonusGroup> DailyBattleBonusGroup;
    std::shared_ptr<::DailyTasksGroup> DailyTasksGroup;
    std::shared_ptr<::BonusItemsGroup> BonusItemsGroup;
    std::shared_ptr<::LeagueGroup> LeagueGroup;
    std::shared_ptr<::RedirectProfileGroup> RedirectProfileGroup;
    std::shared_ptr<::UnitsDataGroup> UnitsDataGroup;
};
