/*
 * Creates the option groups, fixes their order and fills them from the server's options. The
 * constructor makes every group, `Initialize` puts them in the list, and `LoadServerOptions` walks
 * that list from front to back. Neighbouring section groups are read together as one batch and
 * committed together, while any other item is read alone in its place. The order of the list
 * therefore decides both what is read first and what shares a batch.
 */
#include "game/startup/options/GameDataContainer.h"

#include "game/customisation/crews/CrewsGroup.h"
#include "game/startup/options/GroupReading.h"
#include "game/startup/options/account/ClientLocalizationGroup.h"
#include "game/startup/options/account/HangarControllerGroup.h"
#include "game/startup/options/account/ProfileInfoSectionGroup.h"
#include "game/startup/options/account/RedirectProfileGroup.h"
#include "game/startup/options/account/VIPRenewalGroup.h"
#include "game/startup/options/battle/BonusesDataGroup.h"
#include "game/startup/options/battle/BotSettingsGroup.h"
#include "game/startup/options/battle/GameDataGroup.h"
#include "game/startup/options/battle/MapsGroup.h"
#include "game/startup/options/battle/MatchmakerSettingsGroup.h"
#include "game/startup/options/offers/CorvaneOfferGroup.h"
#include "game/startup/options/offers/DiscountOfferItemsGroup.h"
#include "game/startup/options/offers/DonateCatalogGroup.h"
#include "game/startup/options/offers/KitsGroup.h"
#include "game/startup/options/offers/ShopGroup.h"
#include "game/startup/options/offers/UnitsDataGroup.h"
#include "game/startup/options/rewards/BonusItemsGroup.h"
#include "game/startup/options/rewards/DailyBattleBonusGroup.h"
#include "game/startup/options/rewards/DailyBonusGroup.h"
#include "game/startup/options/rewards/DailyTasksGroup.h"
#include "game/startup/options/rewards/LeagueGroup.h"
#include "game/startup/options/rewards/TournamentAwardsGroup.h"
#include "game/startup/options/rewards/WheelOfFortuneGroup.h"
#include "game/startup/options/services/AdsServicesGroup.h"
#include "game/startup/options/services/AdsVideoSettingsGroup.h"
#include "game/startup/options/services/MailruGCGroup.h"
#include "game/startup/options/services/PhotonSettingsGroup.h"
#include "game/startup/options/services/PushwooshSettingsGroup.h"
#include "game/startup/options/services/TapjoySettingsGroup.h"
#include "game/startup/options/social/BroadcastMessengerGroup.h"
#include "game/startup/options/social/ChatGroup.h"
#include "game/startup/options/social/ClanSettingsGroup.h"
#include "game/startup/options/social/PlatoonsGroup.h"
#include "game/startup/options/social/SocialPlatformsGroup.h"
#include "game/startup/options/social/SocialSettingsGroup.h"

namespace {

// Each group's type is deduced from its pointer, and the comma fold creates the groups from left
// to right.
template <class... Groups>
void Create(std::shared_ptr<Groups>&... groups)
{
    ((groups = std::make_shared<Groups>()), ...);
}

// Gives null for an item that is not a section group. The pointer does not own the group; the list
// keeps it alive.
SectionGroup* AsSection(const std::shared_ptr<GameDataItem>& item)
{
    return dynamic_cast<SectionGroup*>(item.get());
}

} // namespace

GameDataContainer::GameDataContainer()
{
    // A new group must be named here as well as in `Initialize`: left out here, it would enter the
    // list as a null pointer.
    Create(GameData, VIPRenewal, BonusesData, HangarController, SocialSettings, DonateCatalog, DiscountOfferItems, Kits,
           DailyBonus, BotSettings, MatchmakerSettings, TournamentAwards, Chat, ProfileInfoSection, Maps, AdsServices,
           TapjoySettings, WheelOfFortune, PushwooshSettings, ClanSettings, CorvaneOffer, PhotonSettings, Platoons,
           MailruGC, ClientLocalization, Crews, BroadcastMessenger, Shop, AdsVideoSettings, SocialGroupLinks,
           DailyBattleBonusGroup, DailyTasksGroup, BonusItemsGroup, LeagueGroup, RedirectProfileGroup, UnitsDataGroup);
}

// The list shares the groups with the members, so a value read through the list is seen through
// the member too. The list is assigned as a whole, so a second call does not double it.
void GameDataContainer::Initialize()
{
    // The crews take their records out of "TanksData", so they come before the units.
    DataItemsList = {GameData,
                     VIPRenewal,
                     BonusesData,
                     HangarController,
                     SocialSettings,
                     DonateCatalog,
                     DiscountOfferItems,
                     Kits,
                     DailyBonus,
                     BotSettings,
                     MatchmakerSettings,
                     TournamentAwards,
                     Chat,
                     ProfileInfoSection,
                     Maps,
                     AdsServices,
                     TapjoySettings,
                     WheelOfFortune,
                     PushwooshSettings,
                     ClanSettings,
                     CorvaneOffer,
                     PhotonSettings,
                     Platoons,
                     MailruGC,
                     ClientLocalization,
                     Crews,
                     BroadcastMessenger,
                     Shop,
                     AdsVideoSettings,
                     SocialGroupLinks,
                     DailyBattleBonusGroup,
                     DailyTasksGroup,
                     BonusItemsGroup,
                     LeagueGroup,
                     RedirectProfileGroup,
                     UnitsDataGroup};
}

// The reader and the token are taken by value, so both live in the coroutine across its waits.
Task<bool> GameDataContainer::LoadServerOptions(JsonPrefs options, CancelToken token)
{
    bool complete = true;
    // The header does not advance `next`; each branch below moves it past the items that it has
    // read.
    for (std::size_t next = 0; next < DataItemsList.size();) {
        // Groups that were filled before the cancellation keep their new values, although the
        // result is false.
        if (token.IsCancelled())
            co_return false;

        if (!AsSection(DataItemsList[next])) {
            // A missing section makes the result false but does not stop the loop, so the later
            // groups are still read.
            complete &= co_await DataItemsList[next++]->TryTakePrefs_Async(options);
            continue;
        }

        GroupReading reading;
        // Collects the run of section groups up to the next other item. For section, section,
        // other, section, the batches hold two groups and one, with the other item read between
        // them. The test above ensures that each batch has at least one group.
        while (next < DataItemsList.size() && AsSection(DataItemsList[next]))
            reading.Add(*AsSection(DataItemsList[next++]));
        co_await reading.Start(options);

        // A newer load may have filled the groups meanwhile.
        if (token.IsCancelled())
            co_return false;
        // The commit stands on the right of `&=`, so it runs even if an earlier group has already
        // made the result false.
        complete &= reading.Commit();
    }
    co_return complete;
}
