#pragma once

#include "engine/async/Subscription.h"
#include "game/Engine.h"

#include <memory>

class Clan;
class IMessageBrokerGlobal;
class IMessageBrokerHangar;
class IWebPageManager;
class JsonPrefs;
struct HangarSettingsMessage;

/// Keeps the profile's clan in step with what the server sends, and opens the account's web page from the settings.
class ClansManager : public Tracked {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<IMessageBrokerHangar> hangarBroker,
                   Ref<IWebPageManager> webPageManager);
    void Initialize() {}
    void Dispose() { m_disposableBag.Clear(); }

    void OnProfileInfoLoadedFromServer();
    /// None for a record without entries.
    static std::shared_ptr<Clan> ClanInfoFromDict(const JsonPrefs& record);
    void OpenAccountManagementWebPage();

private:
    void OnSettingsButton(const HangarSettingsMessage& message);

    Ref<IMessageBrokerGlobal> m_messageBrokerGlobal;
    Ref<IMessageBrokerHangar> m_messageBrokerHangar;
    Ref<IWebPageManager> m_webPageManager;
    SubscriptionBag m_disposableBag;
};
