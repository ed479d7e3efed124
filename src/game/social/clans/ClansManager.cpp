/*
 * Turns the loaded profile's raw clan dictionary into a Clan object on that profile, and answers
 * one settings button by opening a web page. Construct stores the brokers and the page manager,
 * then subscribes; from there on the messages drive the work. The subscriptions gather in one bag,
 * which Dispose clears to end them.
 */
#include "game/social/clans/ClansManager.h"

#include "game/core/json/JsonPrefs.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"
#include "game/server/pages/IWebPageManager.h"
#include "game/social/clans/Clan.h"

void ClansManager::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<IMessageBrokerHangar> hangarBroker,
                             Ref<IWebPageManager> webPageManager)
{
    m_messageBrokerGlobal = globalBroker;
    m_messageBrokerHangar = hangarBroker;
    m_webPageManager = webPageManager;
    // Both messages lead to the same handler, which rebuilds the clan from the profile each time,
    // so they may come in either order and more than once.
    m_messageBrokerGlobal->Receive<AfterHangarInitMessage>()
        .Subscribe({this, [this](const AfterHangarInitMessage&) { OnProfileInfoLoadedFromServer(); }})
        .AddTo(m_disposableBag);
    m_messageBrokerGlobal->Receive<ProfileInfoLoadedFromServerMessage>()
        .Subscribe({this, [this](const ProfileInfoLoadedFromServerMessage&) { OnProfileInfoLoadedFromServer(); }})
        .AddTo(m_disposableBag);
    m_messageBrokerHangar->Receive<HangarSettingsMessage>().Subscribe(BIND(OnSettingsButton)).AddTo(m_disposableBag);
}

void ClansManager::OnProfileInfoLoadedFromServer()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    profile->SetClan(ClanInfoFromDict(JsonPrefs(profile->clanInfoDict)));
}

std::shared_ptr<Clan> ClansManager::ClanInfoFromDict(const JsonPrefs& record)
{
    if (!record.Data().IsDictionary() || record.Data().Count() == 0)
        return nullptr;
    return Clan::Create(record);
}

void ClansManager::OnSettingsButton(const HangarSettingsMessage& message)
{
    // Other buttons share this message, so they pass without effect.
    if (message.button == HangarSettingsMessage::ButtonType::btnOpenAccountManagement)
        OpenAccountManagementWebPage();
}

void ClansManager::OpenAccountManagementWebPage()
{
    m_messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    m_webPageManager->OpenPage(PageRoute::Statistics);
}
