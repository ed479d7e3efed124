#pragma once

#include "game/Engine.h"

class IMessageBrokerGlobal;
class ProfileInfo;

/// Sees to it that the scene has the one voice manager that fits it, or none if the language has no voice or the
/// player has switched it off.
class VoiceSwitcher : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);

    /// Replaces the manager within a few frames.
    void CheckVoiceManager();

    std::string GetSuitableTemplatePath() const;

private:
    void OnWake() override;
    Task<> CheckingVoiceManager_Async();

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    Task<> checking;
};
