#include "engine/device/Browser.h"

#include "engine/async/Worker.h"
#include "engine/base/Logger.h"
#include "engine/base/Text.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <system_error>

namespace engine::Browser {

namespace {

/// A program that ends with a failure later than this after its start was a browser that ran and was closed.
constexpr std::chrono::seconds GIVING_UP_TIME{20};

struct Launched {
    pid_t process;
    std::string address;
    std::chrono::steady_clock::time_point start;
};

std::vector<std::string> opened;
std::vector<Launched> launched;
std::function<void(const std::string&)> failureHandler;
bool watching = false;

bool HasScheme(std::string_view address, std::initializer_list<std::string_view> schemes)
{
    const std::string lower = Text::Lower(address);
    return std::ranges::any_of(schemes, [&](std::string_view scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(Text::Decode(address), Text::IsControl);
}

/// The query can hold the player's token.
std::string_view WithoutQuery(std::string_view address)
{
    return address.substr(0, address.find_first_of("?#"));
}

/// What the player may read of an address: a store's query names the game, but one with the player's token is left out.
void Fail(std::string_view address)
{
    const std::string_view query = address.substr(WithoutQuery(address).size());
    if (failureHandler)
        failureHandler(
            std::string(Text::Lower(query).find("token=") == std::string::npos ? address : WithoutQuery(address)));
}

bool HasEnded(const Launched& program)
{
    int status = 0;
    const pid_t ended = waitpid(program.process, &status, WNOHANG);
    if (ended == 0)
        return false;
    // Below zero another waited for it, and what became of it is not known.
    const bool failed = ended > 0 && (!WIFEXITED(status) || WEXITSTATUS(status) != 0);
    if (failed && std::chrono::steady_clock::now() - program.start < GIVING_UP_TIME) {
        Logger::Warning(fmt::format("The browser did not show {}", WithoutQuery(program.address)));
        Fail(program.address);
    }
    return true;
}

/// Looks at the launched programs once a frame while any runs.
void Watch()
{
    watching = !launched.empty();
    if (watching)
        Workers::PostToMainThread([] {
            std::erase_if(launched, HasEnded);
            Watch();
        });
}

bool Launch(std::string address)
{
    // The browser gets neither our sockets nor our terminal, on which it might print the whole address.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    std::string program = Config::GetText("browser", "xdg-open");
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t process = 0;
    const int error = posix_spawnp(&process, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        Logger::Warning(
            fmt::format("Can't start the browser through {}: {}", program, std::generic_category().message(error)));
        Fail(address);
        return false;
    }
    launched.push_back({process, std::move(address), std::chrono::steady_clock::now()});
    if (!watching)
        Watch();
    return true;
}

bool Show(std::string_view address)
{
    Logger::Info(fmt::format("Opening {}", WithoutQuery(address)));
    opened.emplace_back(address);
    return Device::IsHeadless() || Launch(opened.back());
}

} // namespace

bool Open(std::string_view address)
{
    if (!HasScheme(address, {"http://", "https://"})) {
        Logger::Warning(fmt::format("Not opening '{}': it is no http or https address", WithoutQuery(address)));
        return false;
    }
    return Show(address);
}

bool OpenStorePage(std::string_view address)
{
    return HasScheme(address, {"market://", "itms-apps://", "rustore://", "amzn://"}) ? Show(address) : Open(address);
}

void OnFailure(std::function<void(const std::string& address)> handler)
{
    failureHandler = std::move(handler);
}

const std::vector<std::string>& Opened()
{
    return opened;
}

} // namespace engine::Browser
