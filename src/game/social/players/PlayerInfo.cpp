/*
 * Loads another player's public profile from the game server and lays it out on a page. Show
 * records the wanted id and starts the coroutine Load, which waits for the answer and passes it to
 * Fill if that id is still wanted. Fill opens the page, replaces the player and clan that the
 * button handlers read later, and writes the labels, using the localized "NoData" caption where a
 * value is absent. Friend and Unfriend go through FriendsManager and swap the two buttons in their
 * callbacks.
 */
#include "game/social/players/PlayerInfo.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/value/Json.h"
#include "engine/web/WebForm.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextLayout.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/rewards/scores/ScoresController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/http/Response.h"
#include "game/server/pages/IWebPageManager.h"
#include "game/shop/ShopItemPool.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/social/avatars/Avatar.h"
#include "game/social/clans/Clan.h"
#include "game/social/friends/FriendsManager.h"
#include "game/social/models/Player.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"

#include <algorithm>

REGISTER_COMPONENT(PlayerInfo);

using Tanks::Models::Player;

namespace {

// FillStatistics pairs these keys with its label array by index, so both must keep the same eight
// entries in the same order. The strings are looked up literally in the answer, "overralAccuracy"
// included.
constexpr const char* STATISTICS[] = {"battlesCount",    "maxKillsInARow", "totalShoots",  "totalHits",
                                      "overralAccuracy", "totalFrags",     "totalMileage", "totalDeaths"};

} // namespace

void PlayerInfo::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<IWebPageManager> webPageManager)
{
    m_messageBrokerGlobal = globalBroker;
    m_webPageManager = webPageManager;
}

void PlayerInfo::Describe(Fields& field)
{
    field.Required("nicknameValueLabel", nicknameValueLabel);
    field.Required("levelValueLabel", levelValueLabel);
    field.Required("statusValueLabel", statusValueLabel);
    field.Required("countryValueLabel", countryValueLabel);
    field.Required("regionValueLabel", regionValueLabel);
    field.Required("tanksValueLabel", tanksValueLabel);
    field.Required("battlesCountValueLabel", battlesCountValueLabel);
    field.Required("maxKillsInARowValueLabel", maxKillsInARowValueLabel);
    field.Required("shootsValueLabel", shootsValueLabel);
    field.Required("hitsValueLabel", hitsValueLabel);
    field.Required("accuracyValueLabel", accuracyValueLabel);
    field.Required("fragsValueLabel", fragsValueLabel);
    field.Required("mileageValueLabel", mileageValueLabel);
    field.Required("deathsValueLabel", deathsValueLabel);
    field.Required("clanName", clanName);
    // The clan icon and the avatar are optional, which is why Fill tests them before use; the
    // required fields are used without a test.
    field("clanIco", clanIco);
    field("avatar", avatar);
    field.Required("btnFriend", btnFriend);
    field.Required("btnUnfriend", btnUnfriend);
    field.Required("clanInfoBtn", clanInfoBtn);
    field.Method(BIND(Friend));
    field.Method(BIND(Unfriend));
    field.Method(BIND(Close));
    field.Method(BIND(ShowClanInfo));
}

void PlayerInfo::OnWake()
{
    instance = this;
}

void PlayerInfo::OnDestroy()
{
    // Another page may have registered itself in OnWake before this one is destroyed, and its
    // registration must survive.
    if (instance == this)
        instance = nullptr;
}

void PlayerInfo::Show(int playerId, std::string playerName)
{
    // Must be set before Load starts, because Load compares its own argument with it after the
    // wait. After Show(7) and then Show(9), the answer for 7 finds 9 here and is dropped.
    id = playerId;
    noDataCaption = Localizer::GetText("NoData");
    Load(playerId, std::move(playerName));
}

Task<> PlayerInfo::Load(int playerId, std::string playerName)
{
    WebForm form;
    form.Add("playerId", playerId);
    const Http::Response answer = co_await Http::Ask("/player/info", std::move(form));
    // The player has since asked for someone else, whose answer fills the page.
    if (playerId != id)
        co_return;
    // The shape is checked before Fill, since Fill opens the page as its first step; a bad answer
    // leaves the current page in place.
    if (answer.HaveErrors() || !answer.Data()[PLAYER_KEY].IsDictionary())
        co_return MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("PlayerInfoLoadingError"));
    Fill(answer.Data()[PLAYER_KEY], playerName);
    // The leaderboard's rows of this player take the fresh data too.
    if (const Ref<ScoresController> scores = ScoresController::Instance())
        scores->UpdatePlayer(*player);
}

void PlayerInfo::Fill(const Value& shown, const std::string& playerName)
{
    GUIPager::SetActivePage(PAGE_NAME, true, true);
    const JsonPrefs record(shown);
    player = Player::Create(record);
    // The id comes from the request, so the friend and leaderboard calls that receive this player
    // work with the id that was asked for.
    player->id = id;

    // -1 stands for a missing value, so an experience of 0 still shows a level. The clamp keeps
    // the number within 1 to 50: a computed level of 57 is shown as 50, and 0 as 1.
    experience = record.ValueInt(EXPERIENCE_KEY, -1);
    // The text places the number, since languages put it on different sides of the word.
    levelValueLabel->SetText(
        experience == -1
            ? ""
            : Localizer::GetText("Level", std::clamp(ProfileInfo::LevelForExperience(experience), 1, MAX_SHOWN_LEVEL)));
    nicknameValueLabel->SetText(EscapeColorCodes(playerName));

    // Replaced on every fill, with null too, so that ShowClanInfo cannot open the clan of the
    // player shown before.
    clan = player->clan;
    clanInfoBtn->SetActive(clan != nullptr);
    if (clan) {
        clanName->SetText(Format("[{0}]", EscapeColorCodes(clan->name)));
        if (clanIco)
            clanIco->SetPicture(clan->image);
    }
    statusValueLabel->SetText(Localizer::GetText(player->IsOnline() ? "OnlineStatus" : "OfflineStatus"));
    // Only a text value is shown. A missing key or a number gives the caption, while an empty text
    // is not replaced by it.
    const auto textOrNoData = [&](const char* key) {
        return shown[key].IsText() ? EscapeColorCodes(shown[key].TextOr("")) : noDataCaption;
    };
    countryValueLabel->SetText(textOrNoData(COUNTRY_KEY));
    regionValueLabel->SetText(textOrNoData(REGION_KEY));
    tanksValueLabel->SetText(UnitNames(shown[VEHICLES_KEY]));

    const bool isFriend = shown[FRIENDSHIP_STATUS_KEY].BoolOr(false);
    const bool isSocialFriend = FriendsManager::IsSocialFriend(*player);
    const bool isOwn = id == ProfileInfo::Instance()->profileId;
    // A stranger can be added, and a friend made in the game can be removed. For a friend from the
    // social network both buttons are off, and on the player's own profile adding is off.
    btnFriend->SetActivated(!isFriend && !isSocialFriend && !isOwn);
    btnUnfriend->SetActivated(isFriend && !isSocialFriend);

    if (avatar) {
        avatar->Init(player);
        avatar->DownloadAvatar();
    }
    FillStatistics(shown[BATTLE_STATS_KEY]);
}

// Text is returned as it is, because writing it as JSON would put quotes around it. Numbers and
// booleans take their JSON form, so 1250 becomes "1250"; null, lists and dictionaries have no
// one-line form and give the caption.
std::string PlayerInfo::TextOf(const Value& value) const
{
    if (value.IsText())
        return value.TextOr("");
    if (value.IsNull() || value.IsList() || value.IsDictionary())
        return noDataCaption;
    return Json::Write(value);
}

void PlayerInfo::FillStatistics(const Value& stats)
{
    const Ref<Label> labels[] = {battlesCountValueLabel, maxKillsInARowValueLabel, shootsValueLabel,  hitsValueLabel,
                                 accuracyValueLabel,     fragsValueLabel,          mileageValueLabel, deathsValueLabel};
    // Without a statistics dictionary all the labels get the caption, so no numbers of the
    // previous player remain.
    for (std::size_t i = 0; i < std::size(labels); ++i)
        labels[i]->SetText(stats.IsDictionary() ? TextOf(stats[STATISTICS[i]]) : noDataCaption);
}

std::string PlayerInfo::UnitNames(const Value& ids) const
{
    if (!ids.IsList() || ids.Count() == 0)
        return noDataCaption;
    try {
        std::string names;
        for (const Value& unitId : ids.Items()) {
            // Ids may arrive as text or as numbers; both are brought to text, so "12" and 12 match
            // the same unit.
            const std::string wanted = unitId.IsText() ? unitId.TextOr("") : Json::Write(unitId);
            // The catalogue is searched anew for each id, so the names follow the order of the
            // ids, a repeated id repeats its name, and an unknown id adds nothing.
            for (const std::shared_ptr<VehicleInfo>& unit : ShopItemPool<VehicleInfo>::Items()) {
                if (unit && std::to_string(unit->Id()) == wanted)
                    names += (names.empty() ? "" : ",") + unit->Description();
            }
        }
        return names;
    } catch (const std::exception& failure) {
        // A failure here costs only this label; Fill goes on with the rest of the page.
        Logger::Warning(Format("Vehicle list parsing failed. Exception: {0}{1}", failure.what(), ""));
        return noDataCaption;
    }
}

void PlayerInfo::Friend()
{
    // Published before the check, so the click is heard even when no profile has been loaded yet.
    m_messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    if (!player)
        return;
    FriendsManager::AddToFriends(*player,
                                 {this,
                                  [this] {
                                      // The swap waits for this callback, so the buttons keep
                                      // their old state until it runs.
                                      btnFriend->SetActivated(false);
                                      btnUnfriend->SetActivated(true);
                                  }},
                                 {});
}

void PlayerInfo::Unfriend()
{
    m_messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    // Needs only the id, so unlike Friend it has no loaded player to check.
    FriendsManager::RemoveFromFriends(id, {this, [this] {
                                               btnUnfriend->SetActivated(false);
                                               btnFriend->SetActivated(true);
                                           }});
}

void PlayerInfo::Close()
{
    m_messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Back});
    GUIPager::Back();
}

void PlayerInfo::ShowClanInfo()
{
    if (clan && m_webPageManager)
        m_webPageManager->OpenParticularClanWebPage(*clan);
}
