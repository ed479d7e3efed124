/*
 * Reads the player's launcher identity from the settings on waking, and repeats profile saves
 * after a platform payment. OnSuccessPurchase arms the polling and shows a message, and the
 * player's answer starts FromServerRepeat. StopRepeatableRequestToServer ends either stage; going
 * to battle, a VIP purchase, the chat page and a new payment all lead to it. SetCyclicVariables
 * has to run before the polling, because the counts start at zero and zero cycles save nothing.
 */
#include "game/social/MailRuUserData.h"

#include "engine/async/Waits.h"
#include "engine/base/Format.h"
#include "engine/content/ComponentType.h"
#include "engine/device/Config.h"
#include "game/core/json/JsonPrefs.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tasks/CoroutineHelper.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/MessageBox.h"

#include <cmath>

REGISTER_COMPONENT(MailRuUserData);

void MailRuUserData::Construct(Ref<IMessageBrokerGlobal> messageBrokerGlobal, Ref<ProfileInfo> profileInfo)
{
    m_messageBrokerGlobal = messageBrokerGlobal;
    m_profileInfo = profileInfo;
    Log::Error(Format("m_messageBrokerGlobal == null:{0} => Clear after success", !m_messageBrokerGlobal));
}

void MailRuUserData::OnWake()
{
    GetCommandArgs();
}

/// The launcher starts the game with the player's identity in its settings.
void MailRuUserData::GetCommandArgs()
{
    appId = Config::GetText("mailru.app_id");
    userName = Config::GetText("mailru.name");
    userId = Config::GetText("mailru.user_id");
    token = Config::GetText("mailru.token");
    m_isInitiated = true;
}

void MailRuUserData::OnStart()
{
    // Without the broker nothing is subscribed, so none of these messages can end the polling.
    if (!m_messageBrokerGlobal)
        return;
    m_messageBrokerGlobal->Receive<WentToBattleMessage>().Subscribe(
        {this, [this](const WentToBattleMessage&) { StopRepeatableRequestToServer(); }});
    m_messageBrokerGlobal->Receive<VipAccountPurchasedMessage>().Subscribe(
        {this, [this](const VipAccountPurchasedMessage&) { StopRepeatableRequestToServer(); }});
    m_messageBrokerGlobal->Receive<PageChangedMessage>().Subscribe(BIND(OnPageChanged));
}

std::string MailRuUserData::UserName() const
{
    // An empty name is logged but still returned, so callers must be ready for an empty string.
    if (userName.empty())
        Log::Error("[MailRu] personalName is empty!", true);
    return userName;
}

std::string MailRuUserData::UserID() const
{
    if (userId.empty())
        Log::Error("[MailRu] userId is empty!", true);
    return userId;
}

void MailRuUserData::SetCyclicVariables(JsonPrefs& options)
{
    CountOfCycles = options.ValueInt("countOfCycles", 3);
    CountOfTryInCycle = options.ValueInt("countOfTryInCycle", 6);
    WaitingTimeInCycle = options.ValueFloat("waitingTimeInCycle", 6.0f);
    MultipleRatio = options.ValueFloat("multipleRatio", 1.5f);
}

/// The polling starts once the player has answered the message, whatever he answers.
void MailRuUserData::OnSuccessPurchase()
{
    // Ends any earlier polling first, so that two routines never save side by side.
    StopRepeatableRequestToServer();
    armed = true;
    MessageBox::Show(MessageBox::Type::Info, Localizer::GetText("battleChatCommand_5"),
                     Delegate<MessageBox::Answer>{this, [this](MessageBox::Answer) {
                                                      // Taking the flag lets one answer start one routine.
                                                      // If the polling was stopped while the message was
                                                      // open, or another answer has already used the flag,
                                                      // nothing starts.
                                                      if (!std::exchange(armed, false))
                                                          return;
                                                      fromServerRepeat_IEnumerator =
                                                          CoroutineHelper::Start([this] { return FromServerRepeat(); });
                                                  }});
}

Routine MailRuUserData::FromServerRepeat()
{
    for (int cycle = 0; cycle < CountOfCycles; ++cycle) {
        for (int attempt = 0; attempt < CountOfTryInCycle; ++attempt) {
            // The pause grows per cycle, not per attempt, and comes before the save, so even the
            // first save waits.
            co_await Seconds(WaitingTimeInCycle * std::pow(MultipleRatio, static_cast<float>(cycle)));
            m_profileInfo->SaveToServer();
        }
    }
    fromServerRepeat_IEnumerator.reset();
}

// Clearing the flag cancels a start that still awaits the player's answer, and stopping the
// routine ends one already running. With neither present the call changes nothing.
void MailRuUserData::StopRepeatableRequestToServer()
{
    armed = false;
    if (fromServerRepeat_IEnumerator)
        CoroutineHelper::Stop(*fromServerRepeat_IEnumerator);
    fromServerRepeat_IEnumerator.reset();
}

void MailRuUserData::OnPageChanged(const PageChangedMessage& message)
{
    if (message.activePageName == "Chat")
        StopRepeatableRequestToServer();
}
