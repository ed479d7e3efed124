/*
 * Fills in whichever backend addresses the settings lack by starting a server or relay in this
 * process, then publishes where each listens under the same keys that would name a remote one.
 * Addresses from the command line are stored first, so they count as configured and keep the
 * built-in counterpart from starting. The static getters reach the current instance through a
 * file-level pointer, which the constructor sets last and the destructor clears.
 */
#include "app/BuiltInBackend.h"

#include "app/CommandLine.h"
#include "backend/game_server/GameServer.h"
#include "backend/relay/ConfiguredConditions.h"
#include "engine/device/Config.h"
#include "engine/web/WebClient.h"

#include <fmt/format.h>

namespace app {
namespace {

using namespace engine;

BuiltInBackend* running = nullptr;

std::string WithoutFinalSlash(std::string url)
{
    if (url.ends_with('/'))
        url.pop_back();
    return url;
}

} // namespace

BuiltInBackend::BuiltInBackend(const CommandLine& commandLine)
{
    if (!commandLine.server.empty())
        Config::Set("server.url", WithoutFinalSlash(commandLine.server));
    if (!commandLine.relay.empty())
        Config::Set("relay.address", commandLine.relay);
    if (!Config::Has("server.key"))
        Config::Set("server.key", backend::DEFAULT_SIGNING_KEY);

    if (!Config::Has("server.url")) {
        auto settings = backend::GameServerSettings::FromConfig(commandLine.optionsPatch);
        settings.builtIn = true;
        server = std::make_unique<backend::GameServer>(std::move(settings));
        Config::Set("server.url", server->Url());
        WebClient::SetBuiltInServer(server->Url());
    } else if (!commandLine.optionsPatch.empty()) {
        // With no server made here, nothing would apply the patch, so it is refused rather than
        // dropped silently.
        throw ConfigError("--options is for the built-in server; with --server, give it to lumbrook-backend");
    }

    if (!Config::Has("relay.address")) {
        const backend::RelayOptions options{.appVersion = Config::Find("relay.app_version")};
        relay = std::make_unique<backend::Relay>(options);
        relay->SetConditions(backend::ConfiguredConditions());
        Config::Set("relay.address", fmt::format("{}:{}", options.listenAddress, relay->Port()));
    }
    running = this;
}

// A null member means that address came from elsewhere, so it stays in the settings. The members
// are destroyed after this body, so both addresses are withdrawn while the server and relay still
// exist.
BuiltInBackend::~BuiltInBackend()
{
    running = nullptr;
    WebClient::SetBuiltInServer("");
    if (server)
        Config::Remove("server.url");
    if (relay)
        Config::Remove("relay.address");
}

backend::GameServer& BuiltInBackend::RunningServer()
{
    if (!running || !running->server)
        throw std::runtime_error("The game does not use its built-in server");
    return *running->server;
}

backend::Relay& BuiltInBackend::RunningRelay()
{
    if (!running || !running->relay)
        throw std::runtime_error("The game does not use its built-in relay");
    return *running->relay;
}

} // namespace app
