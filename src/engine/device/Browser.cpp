#include "engine/device/Browser.h"

#include "engine/base/Logger.h"
#include "engine/base/Text.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace engine::Browser {

namespace {

std::vector<std::string> opened;
std::vector<pid_t> launched;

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

bool Launch(std::string address)
{
    std::erase_if(launched, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });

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
        return false;
    }
    launched.push_back(process);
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

const std::vector<std::string>& Opened()
{
    return opened;
}

} // namespace engine::Browser
