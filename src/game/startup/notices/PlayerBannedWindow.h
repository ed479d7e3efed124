#pragma once

#include "game/Engine.h"

#include <string>

class IMessageBrokerGlobal;
struct PlayerBannedMessage;

namespace engine {
class Label;
class Touchable;
} // namespace engine

/// Tells a banned player why, and what support will ask for. It closes only with the loading scene.
class PlayerBannedWindow : public Component {
public:
    static std::string GetClientVersion();

    void Construct(Ref<IMessageBrokerGlobal> broker);
    void Describe(Fields& field) override;

    void ShowWindow(const PlayerBannedMessage& message);
    void SetupWindow(int playerId, const std::string& banMessage);

private:
    void OnWake() override;
    void OnStart() override;
    void OnOkClick();
    void OnSupportClick();

    Ref<Label> lblBanMessage;
    Ref<Label> playerIdText;
    Ref<Label> serverNameText;
    Ref<Label> clientVersionText;
    Ref<Touchable> btnOk;
    Ref<Touchable> btnSupport;

    Ref<IMessageBrokerGlobal> broker;
};
