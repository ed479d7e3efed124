#include "game/rewards/scores/ScoresManager.h"

#include "engine/base/Logger.h"
#include "engine/content/Fields.h"
#include "engine/web/WebForm.h"
#include "engine/web/wire/SocialAnswers.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tasks/CoroutineHelper.h"
#include "game/hangar/HangarController.h"
#include "game/rewards/scores/ScoresController.h"
#include "game/server/ProfileInfo.h"
#include "game/server/http/Manager.h"
#include "game/server/http/Response.h"
#include "game/social/friends/FriendsManager.h"

REGISTER_COMPONENT(ScoresManager);

void ScoresManager::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void ScoresManager::Describe(Fields& field)
{
    field.Required("scoresBoxTemplate", scoresBoxTemplate);
    field.Required("scoresBoxParent", scoresBoxParent);
    field("bottomPanel", bottomPanel);
}

void ScoresManager::OnWake()
{
    instance = this;
    broker->Receive<AfterHangarInitMessage>().Subscribe(BIND(AfterHangarInitMessageHandler));
    // Back from a battle the hangar starts on the results, and the main menu, which holds this, wakes only later.
    if (const Ref<HangarController> hangar = HangarController::Instance(); hangar && hangar->IsInitialized())
        AfterHangarInitMessageHandler();
}

void ScoresManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void ScoresManager::AfterHangarInitMessageHandler()
{
    if (scoresBoxParent->Children().empty()) {
        const Ref<SceneObject> box = scoresBoxTemplate->Copy({.parent = scoresBoxParent});
        box->SetName(BOX_NAME);
        box->Add<FriendsManager>();
    }
    scoresBoxWrapper = scoresBoxParent->Find(BOX_NAME);
    m_controller = scoresBoxWrapper ? scoresBoxWrapper->Get<ScoresController>() : nullptr;
    if (scoresBoxWrapper)
        scoresBoxWrapper->SetActive(false);
    SaveScoresToServer();
}

Task<> ScoresManager::SaveScoresToServer()
{
    WebForm form;
    form.Add("nickName", profile->PlayerName());
    form.Add("score", profile->Experience());
    const Http::Response answer = co_await Http::Ask("/statistics/setScore", std::move(form));
    if (answer.HaveErrors())
        co_return Logger::Warning("Can't send score to our server. Error: " + answer.error);

    const Value& data = answer.Data();
    if (!data.Has(engine::social::board::STATS))
        co_return Logger::Warning("Not found 'stats' key in Statistics result");
    if (!data[engine::social::board::STATS].IsDictionary())
        co_return Logger::Warning("Can't convert 'stats' object to Dictionary");
    if (!m_controller)
        co_return;
    const Value& stats = data[engine::social::board::STATS];
    // Not on this manager: once the rows are in, the window of a climb may cover the main menu that holds it, and a
    // routine ends when its object is switched off, before the box has shown itself.
    const Ref<ScoresController> box = m_controller;
    CoroutineHelper::Start([box, stats] { return box->ScoresReceived(stats); });
    FriendsManager::ForceUpdateFriends();
}
