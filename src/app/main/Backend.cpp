#include "backend/game_server/GameServer.h"
#include "backend/relay/ConfiguredConditions.h"
#include "engine/device/Config.h"
#include "engine/device/Folders.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>

namespace {

using namespace engine;

struct Arguments {
    std::filesystem::path dataFolder;
    std::string address = "127.0.0.1";
    uint16_t port = 0;
    uint16_t relayPort = 0;
    std::filesystem::path optionsPatch;
    std::vector<std::string> settings;
};

void Describe(CLI::App& parser, Arguments& arguments)
{
    parser.add_option("--data-dir", arguments.dataFolder, "Where the database is kept")->option_text("DIR");
    parser.add_option("--listen", arguments.address, "The address to listen on; 127.0.0.1 unless given")
        ->option_text("ADDRESS");
    parser.add_option("--port", arguments.port, "The game server's port; a free one unless given")->option_text("N");
    parser.add_option("--relay-port", arguments.relayPort, "The relay's port; a free one unless given")
        ->option_text("N");
    parser.add_option("--options", arguments.optionsPatch, "A JSON merge patch over the options document")
        ->option_text("FILE");
    parser.add_option("--set", arguments.settings, "A setting (docs/backend.md); may be repeated")
        ->allow_extra_args(false)
        ->option_text("KEY=VALUE");
}

/// Threads inherit the mask, so with this done first the signals reach only `sigwait`.
sigset_t BlockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const Arguments& arguments)
{
    const sigset_t stopSignals = BlockStopSignals();
    for (const std::string& setting : arguments.settings)
        Config::Assign(setting);
    // Not the game's own folder, which a game on this machine would hold.
    Folders::OpenData(arguments.dataFolder.empty() ? Folders::DefaultData() += "-backend" : arguments.dataFolder);

    auto settings = backend::GameServerSettings::FromConfig(arguments.optionsPatch);
    settings.address = arguments.address;
    settings.port = arguments.port;
    const backend::GameServer server(std::move(settings));
    backend::Relay relay({.listenAddress = arguments.address,
                          .port = arguments.relayPort,
                          .appVersion = Config::Find("relay.app_version")});
    relay.SetConditions(backend::ConfiguredConditions());

    fmt::print("Ready: --server {} --relay {}:{}\n", server.Url(), arguments.address, relay.Port());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App parser("Lumbrook's game server and realtime relay, for several players", "lumbrook-backend");
    Arguments arguments;
    Describe(parser, arguments);
    try {
        parser.parse(argc, argv);
        Serve(arguments);
        return 0;
    } catch (const CLI::Success& request) {
        return parser.exit(request);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "lumbrook-backend: {}\n", failure.what());
        return 1;
    }
}
