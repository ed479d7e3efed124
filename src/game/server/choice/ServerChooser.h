#pragma once

#include "game/Engine.h"
#include "game/server/http/Server.h"

#include <optional>
#include <vector>

class CorvaneSplashScreen;
class IMessageBrokerGlobal;
class ProfileServer;

namespace engine {
class LayoutContainer;
}

/// Decides, in the first loading scene of a run, which game server to talk to: the stored one, or the player's pick.
class ServerChooser : public Component {
public:
    static constexpr const char* CURRENT_SERVER_PREFS_KEY = "CurrentServer";

    static const std::optional<Http::Server>& CurrentServer() { return currentServer; }
    /// Makes the next start show the list.
    static void ClearChoose();

    void Construct(Ref<IMessageBrokerGlobal> broker, Ref<CorvaneSplashScreen> splash);
    void Describe(Fields& field) override;

    bool IsChooseServerVisible() const;
    void StartInit();
    Routine ServerChoosed(Http::Server server);

private:
    void OnWake() override;
    void OnDestroy() override;

    Task<> StartWithoutSocialServices();
    void ShowList(const std::vector<Http::Server>& available);
    void OnLinePicked(const Http::Server& server);

    static inline std::optional<Http::Server> currentServer;

    Ref<SceneObject> wrapper;
    Ref<LayoutContainer> buttons;
    Ref<SceneObject> buttonPrefab;

    Ref<IMessageBrokerGlobal> broker;
    Ref<CorvaneSplashScreen> splash;
    std::vector<Ref<ProfileServer>> servers;
    bool isInitStarted = false;
};
