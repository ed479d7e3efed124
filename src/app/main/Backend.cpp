#include "backend/game_server/Addresses.h"
#include "backend/game_server/GameServer.h"
#include "backend/relay/ConfiguredConditions.h"
#include "engine/device/Config.h"
#include "engine/device/Folders.h"
#include "engine/scene/Time.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <arpa/inet.h>
#include <array>
#include <csignal>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <ranges>

namespace {

using namespace engine;

/// As the game: the command line is wrong, or the backend cannot start.
constexpr int CANNOT_RUN = 2;
/// Listening there, the backend is reached through any of the machine's own addresses, but not through this one.
constexpr std::string_view EVERY_ADDRESS = "0.0.0.0";
constexpr std::string_view LOOPBACK = "127.0.0.1";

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

/// The machine's IPv4 addresses that are up, other than loopback.
std::vector<std::string> OwnAddresses()
{
    std::vector<std::string> found;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return found;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || (entry->ifa_flags & IFF_LOOPBACK) ||
            !(entry->ifa_flags & IFF_UP))
            continue;
        sockaddr_in ipv4{};
        std::memcpy(&ipv4, entry->ifa_addr, sizeof ipv4);
        std::array<char, INET_ADDRSTRLEN> text{};
        if (inet_ntop(AF_INET, &ipv4.sin_addr, text.data(), text.size()))
            found.emplace_back(text.data());
    }
    freeifaddrs(list);
    return found;
}

/// The "Ready" line gives the arguments for a game, which scripts read; each further line another way to the same.
void SayReady(const backend::GameServer& server, const backend::Relay& relay, const std::string& address)
{
    const std::string url = server.Url();
    const auto say = [&](std::string_view label, std::string_view host) {
        std::string hostUrl = url;
        if (host != address)
            hostUrl.replace(hostUrl.find(address), address.size(), host);
        fmt::print("{}: --server {} --relay {}:{}\n", label, hostUrl, host, relay.Port());
    };
    if (address != EVERY_ADDRESS)
        return say("Ready", address);

    const std::vector<std::string> own = OwnAddresses();
    if (own.empty()) {
        say("Ready", LOOPBACK);
        fmt::print("This machine has no address but loopback, so only games on it can play.\n");
        return;
    }
    say("Ready", own.front());
    for (const std::string& other : own | std::views::drop(1))
        say("Also", other);
}

/// Every game holds the default keys, so any of them could sign a receipt for a purchase never made, or a rewarded view
/// never watched.
void WarnOfDefaultKeys(const std::string& address)
{
    if (backend::IsLoopback(address))
        return;
    struct Key {
        const char* setting;
        const char* fallback;
        const char* peer;
    };
    for (const Key& key : {Key{"store.key", backend::DEFAULT_STORE_KEY, "the store that pays"},
                           Key{"ads.key", backend::DEFAULT_ADS_KEY, "the ad network that vouches for views"}})
        if (Config::GetText(key.setting, key.fallback) == key.fallback)
            fmt::print(stderr,
                       "Warning: listening on {} with the default {}, which every game holds; set --set {}=... here "
                       "and in {}.\n",
                       address, key.setting, key.setting, key.peer);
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
    Time::StartUtcAsConfigured();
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

    // Before "Ready", which a script waits for: it then has every line of the start.
    WarnOfDefaultKeys(arguments.address);
    SayReady(server, relay, arguments.address);
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        CLI::App parser("Lumbrook's game server and realtime relay, for several players", "lumbrook-backend");
        Arguments arguments;
        Describe(parser, arguments);
        try {
            parser.parse(argc, argv);
        } catch (const CLI::Success& request) {
            return parser.exit(request);
        } catch (const CLI::ParseError& wrong) {
            fmt::print(stderr, "lumbrook-backend: {} (see --help)\n", wrong.what());
            return CANNOT_RUN;
        }
        Serve(arguments);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "lumbrook-backend: {}\n", failure.what());
        return CANNOT_RUN;
    }
}
