/*
 * Runs the menu of a clan's leaderboard row: it offers the clan's web page and, to a player who
 * may apply, an application to join. ShowContextMenu stores the clan that the handlers later act
 * on. Applying goes from a question box to a web request, whose answer may already carry a profile
 * with the new clan. The profile is loaded before the scores are saved and the closing message is
 * chosen, since both depend on it.
 */
#include "game/social/menus/ScoresMenuBehaviourClan.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/web/WebForm.h"
#include "engine/web/wire/SocialAnswers.h"
#include "engine/widgets/TextLayout.h"
#include "game/core/logging/Log.h"
#include "game/core/tools/Clock.h"
#include "game/rewards/scores/ScoresManager.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/http/Response.h"
#include "game/server/pages/IWebPageManager.h"
#include "game/social/clans/Clan.h"
#include "game/startup/hub/OptionsValues.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/menus/ContextMenu.h"
#include "game/ui/pages/MessageBox.h"

REGISTER_COMPONENT(ScoresMenuBehaviourClan);

void ScoresMenuBehaviourClan::Describe(Fields& field)
{
    ScoresMenuBehaviour::Describe(field);
    field.Method(BIND(ShowClanInfo));
    field.Method(BIND(OnClanApplyToJoin));
}

void ScoresMenuBehaviourClan::OnWake()
{
    ScoresMenuBehaviour::OnWake();
    instance = this;
}

void ScoresMenuBehaviourClan::OnDestroy()
{
    // Clears only its own registration, so another instance that woke in the meantime stays
    // reachable.
    if (instance == this)
        instance = nullptr;
}

void ScoresMenuBehaviourClan::ShowContextMenu(const Ref<SceneObject>&, const Ref<LayoutRect>& rowLayout,
                                              std::shared_ptr<Clan> clan)
{
    // Kept for the handlers, which take no arguments; the next opening replaces it.
    scoresClan = std::move(clan);
    // The item needs a player without a clan, a free place and a sufficient level. Were the
    // maximum 50, a clan of 49 would offer it and one of 50 would not, while a level equal to the
    // minimum is enough.
    if (!profile->Clan() && scoresClan->membersCount < OptionsValues::maxClanMembers &&
        profile->Level() >= OptionsValues::accountManagementMinLevel)
        contextMenu->ShowMenuItem("ClanJoin");
    else
        contextMenu->HideMenuItem("ClanJoin");
    // Comes after the items are set, because the base counts them to decide whether to open at
    // all.
    ScoresMenuBehaviour::ShowContextMenu(rowLayout);
}

void ScoresMenuBehaviourClan::ShowClanInfo()
{
    contextMenu->HideContextMenu();
    if (_webPageManager && scoresClan)
        _webPageManager->OpenParticularClanWebPage(*scoresClan);
}

void ScoresMenuBehaviourClan::OnClanApplyToJoin()
{
    contextMenu->HideContextMenu();
    if (!scoresClan)
        return;
    // The answer comes later, when a tap on another row may have replaced scoresClan. The captured
    // copy keeps the application with the clan named in the question.
    const std::shared_ptr<Clan> clan = scoresClan;
    MessageBox::Show(MessageBox::Type::Question, Localizer::GetText("lblClanApplyToJoin", EscapeColorCodes(clan->name)),
                     Delegate<MessageBox::Answer>{this, [this, clan](MessageBox::Answer given) {
                                                      if (given == MessageBox::Answer::Yes)
                                                          ApplyToJoin(clan);
                                                  }});
}

// The clan is held by value, so it stays alive in the coroutine while the request is under way.
Task<> ScoresMenuBehaviourClan::ApplyToJoin(std::shared_ptr<Clan> clan)
{
    WebForm form;
    form.Add(engine::social::request::CLAN_ID, clan->id);
    const Http::Response answer = co_await Http::Ask("/player/addClanRequest", std::move(form));
    // After a failed request the profile and the scores stay as they were, and no message is shown
    // from here.
    if (answer.HaveErrors())
        co_return;
    // A clan without members takes its first applicant at once, and the server sends him his profile with the clan:
    // it comes only in this answer, not again with his next save.
    if (answer.Data().Has("profile") && !profile->LoadProfile(answer.Data()["profile"]))
        Log::Error("Can't load profile! result: " + answer.Text());
    // The box then ranks his clan with him in it, and marks it as his, as it would at the next start.
    if (const Ref<ScoresManager> scores = ScoresManager::Instance(); scores && profile->Clan())
        scores->SaveScoresToServer();
    // Telling him that the members will answer would be untrue once he is in.
    const bool joined = profile->Clan() && profile->Clan()->id == clan->id;
    // A profile with no clan, or with a clan of another id, counts as not joined and gets the text
    // with the waiting time.
    MessageBox::Show(MessageBox::Type::Info,
                     joined ? Localizer::GetText("lblClanJoined", EscapeColorCodes(clan->name))
                            : Localizer::GetText("lblClanAppliedToJoin", EscapeColorCodes(clan->name),
                                                 Text::Trim(Clock::GetTimerString(
                                                     OptionsValues::chatModeratorAvailableBanTime, true))));
}
