#pragma once

#include "game/Engine.h"
#include "game/social/IMailRuData.h"

#include <optional>

class IMessageBrokerGlobal;
class ProfileInfo;
struct PageChangedMessage;

/// The player's identity in the Mail.ru games launcher, which the launcher hands the game as the settings
/// "mailru.user_id", "mailru.token", "mailru.name" and "mailru.app_id". After a payment through the platform it saves
/// the profile again and again, with growing pauses, until the purchase has surely come or the player moves on.
class MailRuUserData : public Component, public IMailRuData {
public:
    void Construct(Ref<IMessageBrokerGlobal> messageBrokerGlobal, Ref<ProfileInfo> profileInfo);

    std::string AppID() const override { return appId; }
    std::string UserName() const override;
    std::string UserID() const override;
    std::string Token() const override { return token; }
    std::string Locale() const override { return locale; }
    std::string Currency() const override { return currency; }
    void OnSuccessPurchase() override;
    void SetCyclicVariables(JsonPrefs& options) override;

    void StopRepeatableRequestToServer();

    int CountOfCycles = 0;
    int CountOfTryInCycle = 0;
    float WaitingTimeInCycle = 0;
    float MultipleRatio = 0;

private:
    void OnWake() override;
    void OnStart() override;
    void GetCommandArgs();
    void OnPageChanged(const PageChangedMessage& message);
    Routine FromServerRepeat();

    std::string appId;
    std::string userName;
    std::string userId;
    std::string token;
    std::string locale = "ru-RU";
    std::string currency = "RUB";
    bool m_isInitiated = false;
    bool armed = false; ///< A routine waits for the player's answer.
    std::optional<Routine> fromServerRepeat_IEnumerator;
    Ref<IMessageBrokerGlobal> m_messageBrokerGlobal;
    Ref<ProfileInfo> m_profileInfo;
};
