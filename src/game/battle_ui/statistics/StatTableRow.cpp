/*
 * Shows one player's statistics in a row of the table and lets the user send a friend request from
 * it. Fill stores the player's ids and passes the rest to the setters, which can also be called
 * separately later. The name and the clan share one label when the row has no clan label, so both
 * SetPlayerName and SetClanName end in ShowName then. A friend request locks the button until one
 * of its two callbacks arrives.
 */
#include "game/battle_ui/statistics/StatTableRow.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Touchable.h"
#include "game/battle/BattleController.h"
#include "game/battle/bonuses/GoldRush.h"
#include "game/battle_ui/IFlag.h"
#include "game/battle_ui/PlayerLabels.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/core/logging/DT.h"
#include "game/core/tools/HelpTools.h"
#include "game/server/ProfileInfo.h"
#include "game/social/friends/FriendsManager.h"
#include "game/startup/GameData.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/helpers/TextScaleFitMB.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(StatTableRow);

namespace {

constexpr Color DEAD_COLOR{0.5f, 0.5f, 0.5f, 1};

// Marks are optional, and a row without one simply skips it.
void ShowIf(const Ref<Sprite>& mark, bool shown)
{
    if (mark)
        mark->Object().SetActive(shown);
}

void ShowNumber(Label& label, int number)
{
    label.SetText(Format(GameData::cultureInfo, "{0}", number));
}

} // namespace

void StatTableRow::Describe(Fields& field)
{
    field("lblRank", lblRank);
    field("lblPlayerName", lblPlayerName);
    field("lblClanName", lblClanName);
    field("lblScore", lblScore);
    field("lblKills", lblKills);
    field("lblDeaths", lblDeaths);
    field("_playerTextScaleFitMB", playerTextFit);
    field("_clanTextScaleFitMB", clanTextFit);
    field("sprGoldRushLeader", sprGoldRushLeader);
    field("sprPremiumIcon", sprPremiumIcon);
    // SetFlag dereferences this sprite when there is a flag to show.
    field.Required("sprFlag", sprFlag);
    field("sprKiller", sprKiller);
    field("Enlightment", Enlightment);
    field("hideThisBgInTeamMode", hideThisBgInTeamMode);
    field("btnAddToFriends", btnAddToFriends);
    field("interlacedBackgrounds", interlacedBackgrounds);
    field("lblPlayerNameMaxWidth", lblPlayerNameMaxWidth);
    field("lblClanNameMaxWidth", lblClanNameMaxWidth);
    field("clanNameColor", clanNameColor);
    field("clanNameFormatString", clanNameFormatString);
}

void StatTableRow::OnWake()
{
    // Without the five basic labels the component switches itself off before it subscribes to
    // anything, and Fill ignores it too.
    if (!IsComplete()) {
        DT::LogError("Not enough data in StatTableRow. Disabled.");
        return SetEnabled(false);
    }
    if (hideThisBgInTeamMode && GameData::IsTeamMode())
        hideThisBgInTeamMode->SetEnabled(false);
    if (btnAddToFriends)
        btnAddToFriends->Get<Touchable>()->clicked += BIND(AddToFriends);
}

// Depends on isBot and profileId, so the row has to be filled before it is activated. The button
// shows only at the end of a battle that is not the tutorial, for bots and for players who are not
// friends yet.
void StatTableRow::OnEnable()
{
    if (!btnAddToFriends)
        return;
    const bool isFinal = StatTable::State() == StatTable::TableState::BattleEnd;
    btnAddToFriends->SetActive(isFinal && !ProfileInfo::Instance()->IsBattleTutorial() &&
                               (isBot || !FriendsManager::CheckIfAlreadyFriends(profileId)));
}

void StatTableRow::Fill(const PlayerStat& stat, int rank)
{
    if (!IsComplete())
        return;
    // The id goes first, because SetPlayerName looks the vehicle up by it to choose the colour.
    id = stat.playerId;
    isBot = stat.isBot;
    profileId = stat.profileId;
    ShowIf(sprPremiumIcon, stat.vip);
    ShowIf(sprGoldRushLeader, id == GoldRush::Leader());
    SetFlag(stat);
    SetPlayerName(stat.playerName);
    SetClanName(stat.clanName);
    SetIsOffender(id == BattleController::LastOffender());
    ShowNumber(*lblRank, rank);
    // A negative score is shown as 0, while the statistics keep their value.
    ShowNumber(*lblScore, std::max(ToInt(stat.score), 0));
    ShowNumber(*lblKills, stat.kills);
    ShowNumber(*lblDeaths, stat.deaths);
}

void StatTableRow::SetPlayerName(std::string name)
{
    cleanName = std::move(name);
    ShowLifeState();
    ShowName();
}

void StatTableRow::ShowLifeState()
{
    const Ref<VehicleController> unit = BattleController::FindVehicle(id);
    // A player without a vehicle counts as alive here, and once the battle is finished nobody is
    // greyed out.
    const bool isDead = unit && unit->IsDead() && !BattleController::IsBattleFinished();
    for (const Ref<Label>& label : {lblRank, lblPlayerName, lblScore, lblKills, lblDeaths})
        label->SetColor(isDead ? DEAD_COLOR : Color::WHITE);
}

void StatTableRow::ShowName()
{
    // Codes are off while the name is set and clamped, so any code typed into a name stays plain
    // text.
    lblPlayerName->SetColorCodes(false);
    lblPlayerName->SetText(PlayerLabels::OneLine(cleanName));
    // The width limit covers the name alone. The clan is added afterwards, so a long name is cut
    // but its clan tag stays whole.
    HelpTools::ClampLabelText(lblPlayerName, lblPlayerNameMaxWidth);
    if (!clanSuffix.empty()) {
        lblPlayerName->SetColorCodes(true);
        // Codes are needed now for the clan's colour, so the name is escaped to keep its own from
        // working.
        lblPlayerName->SetText(EscapeColorCodes(lblPlayerName->Text()) + clanSuffix);
    }
    if (playerTextFit)
        playerTextFit->FitText();
}

void StatTableRow::SetClanName(const std::string& clan)
{
    const std::string name = PlayerLabels::OneLine(clan);
    if (lblClanName) {
        // With the default format a clan ABC becomes "[ABC]". The colour argument is empty, as
        // only the shared label needs an inline code.
        lblClanName->SetText(name.empty() ? "" : Format(clanNameFormatString, "", name));
        HelpTools::ClampLabelText(lblClanName, lblClanNameMaxWidth);
    } else {
        const std::string color = HelpTools::ToInlineColorFormatString(clanNameColor);
        // An empty clan clears the suffix, so a reused row does not keep the previous player's.
        clanSuffix = name.empty() ? "" : Format(clanNameFormatString, color, EscapeColorCodes(name));
        ShowName();
    }
    if (clanTextFit)
        clanTextFit->FitText();
}

void StatTableRow::SetFlag(const PlayerStat& stat)
{
    const Ref<VehicleController> unit = BattleController::FindVehicle(stat.playerId);
    const auto option = AvatarOption(ProfileInfo::Instance()->avatarOption);
    const bool isOffered = !stat.countryCode.empty() && !(unit && unit->data->hideMyFlag);
    // Under showNothing only the own player's flag is left, under showOnlyAvatars none, and under
    // any other option all that are offered.
    const bool isWanted = option == AvatarOption::showNothing ? stat.playerId == BattleController::MyPlayerId()
                                                              : option != AvatarOption::showOnlyAvatars;
    ShowIf(sprFlag, isOffered && isWanted);
    // The vehicle's country wins over the one in the statistics, which serves when there is no
    // vehicle.
    if (isOffered && isWanted)
        PlayerLabels::ShowFlag(*sprFlag, unit ? unit->data->country : stat.countryCode);
}

void StatTableRow::SetIsOffender(bool isOffender)
{
    ShowIf(sprKiller, isOffender);
}

void StatTableRow::SetupInterlacedBackgrounds(int num)
{
    // Even numbers get the activated look, so rows 0, 2 and 4 differ from 1 and 3.
    if (interlacedBackgrounds)
        interlacedBackgrounds->SetActivated(num % 2 == 0);
}

void StatTableRow::AddToFriends()
{
    // Further presses are ignored while a request is pending. Both callbacks release the lock, and
    // after a failure the button stays for another try.
    if (std::exchange(lockAddFriends, true))
        return;
    const std::string name = PlayerLabels::OneLine(cleanName);
    // A bot has its own call but the same callbacks, so the button behaves alike for both.
    if (isBot)
        return FriendsManager::AddToFriendsFake(name, BIND(OnRequestSent), BIND(OnRequestFailed));

    Tanks::Models::Player player;
    player.id = profileId;
    player.nickName = name;
    FriendsManager::AddToFriends(player, BIND(OnRequestSent), BIND(OnRequestFailed), true);
}

void StatTableRow::OnRequestSent()
{
    btnAddToFriends->SetActive(false);
    lockAddFriends = false;
}
