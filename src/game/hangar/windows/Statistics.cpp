/*
 * Fills the statistics page with the player's totals and reports presses on its buttons to the
 * rest of the hangar. ShowStatistics opens the page, writes the totals and then sets up the
 * buttons. The clan button's text depends on the profile, so it is also renewed whenever
 * ClanChangedMessage arrives. Most buttons are optional in the layout, which is why several
 * methods test them first.
 */
#include "game/hangar/windows/Statistics.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/ui/buttons/RuntimeTools.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(Statistics);

namespace {

// Each row pairs a field name of the layout with the key of its statistic. Row and element of
// totals share an index, so a new row also needs a larger array in the header. Both strings are
// used for lookup exactly as spelled.
constexpr struct {
    const char* label;
    const char* key;
} TOTALS[] = {
    {"battlesCount", "BattlesCount"},  {"givenDamage", "TotalGivenDemage"},
    {"shoots", "TotalShoots"},         {"hits", "TotalHits"},
    {"accuracy", "OverralAccuracy"},   {"frags", "TotalFrags"},
    {"maxKillsRow", "MaxKillsInARow"}, {"deaths", "TotalDeaths"},
};

} // namespace

void Statistics::Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar,
                           Ref<ProfileInfo> profileInfo)
{
    globalBroker = global;
    hangarBroker = hangar;
    profile = profileInfo;
}

void Statistics::Describe(Fields& field)
{
    for (std::size_t index = 0; index < totals.size(); ++index)
        field.Required(TOTALS[index].label, totals[index]);
    field("btnAchievements", btnAchievements);
    field("btnRating", btnRating);
    field("btnClans", btnClans);
    field("btnOk", btnOk);
    field("gameCenterButtonsWraper", gameCenterButtonsWraper);
    field("btnClansAgents", btnClansAgents);
    field.Method(BIND(CloseStatistics));
}

void Statistics::OnWake()
{
    instance = this;
    globalBroker->Receive<ClanChangedMessage>().Subscribe(BIND(UpdateClanLabels));
    globalBroker->Receive<GameCenterDisabledMessage>().Subscribe(BIND(OnGameCenterDisabled));

    using Button = FromStatisticsPageMessages::ButtonType;
    RuntimeTools::UndoList undo; // The subscriptions end with this page anyway.
    // The button is captured by value, because the inner handler runs long after this lambda has
    // returned.
    const auto report = [&](const Ref<SceneObject>& object, Button button) {
        RuntimeTools::Subscribe(
            object, {this, [this, button] { hangarBroker->Publish(FromStatisticsPageMessages{button}); }}, undo);
    };
    report(btnAchievements, Button::btnAchievements);
    report(btnRating, Button::btnRating);
    report(btnClans, Button::btnClans);
}

void Statistics::ShowStatistics()
{
    GUIPager::SetActivePage("Statistics", true, true);
    for (std::size_t index = 0; index < totals.size(); ++index)
        totals[index]->SetText(BattleStatisticsManager::GetOverallBattleStatStringSafely(TOTALS[index].key));
    SetupButtons();
}

void Statistics::CloseStatistics()
{
    GUIPager::Back();
}

void Statistics::SetupButtons()
{
    // A layout without either of these two buttons leaves the clan button untouched as well.
    if (!btnAchievements || !btnRating)
        return;

    MiscTools::SetObjectsActivity(true, btnAchievements, btnRating);
    // The clan button appears from the minimum level on: with a minimum of 5, level 5 shows it and
    // level 4 hides it.
    MiscTools::SetObjectsActivity(profile->Level() >= GameData::accountManagementMinLevel, btnClans);
    UpdateClanLabels();
}

void Statistics::UpdateClanLabels()
{
    if (!btnClans)
        return;

    // The search runs once and its result is kept. An empty result is kept too, since the test is
    // for an unset optional and not for an empty list.
    if (!btnClansAgents)
        btnClansAgents = btnClans->Find("lblClans")->GetAll<LabelLocalizationAgent>();
    for (const Ref<LabelLocalizationAgent>& agent : *btnClansAgents) {
        agent->SetKey(profile->Clan() ? "lblClan" : "lblClanJoin");
        // Setting the key comes first, so that the label is localized with the new one.
        agent->LocalizeLabel();
    }
}

void Statistics::OnGameCenterDisabled()
{
    MiscTools::SetObjectsActivity(false, gameCenterButtonsWraper);
}

// Call this before the first UpdateClanLabels: the label agents are cached then, and would remain
// those of the earlier button.
void Statistics::WorkaroundForVornbeckClanButton()
{
    Object().Walk([this](SceneObject& child) {
        if (child.Name() == "btnOk")
            btnOk = &child;
        else if (child.Name() == "btnClans")
            btnClans = &child;
        return true;
    });
}
