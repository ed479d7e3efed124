/*
 * Turns argv into a CommandLine by binding each option to a field or to a callback that fills one.
 * Values are checked while CLI11 parses, so a bad one surfaces as a ParseError, which
 * ReadCommandLine rewraps as std::invalid_argument with a hint at --help. The bindings hold
 * references to the result, so it has to outlive the parse.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace app {

namespace {

constexpr int SMALLEST_WINDOW = 64;
constexpr int LARGEST_WINDOW = 8192;

// The whole text must be one number: "80a", an empty text and a value too big for an int all give
// nothing, as does a number outside the two inclusive bounds.
std::optional<int> ReadWithin(std::string_view text, int least, int most)
{
    int number = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last || number < least || number > most)
        return std::nullopt;
    return number;
}

void ReadWindow(std::string_view size, CommandLine& line)
{
    // "1280x720" splits at 4 into 1280 and 720, while "1280x720x2" leaves "720x2" as the height
    // and is refused. With no 'x', cross is npos and cross + 1 wraps to 0, so both calls read the
    // whole text without harm and the npos test below rejects it.
    const size_t cross = size.find('x');
    const auto width = ReadWithin(size.substr(0, cross), SMALLEST_WINDOW, LARGEST_WINDOW);
    const auto height = ReadWithin(size.substr(cross + 1), SMALLEST_WINDOW, LARGEST_WINDOW);
    if (cross == size.npos || !width || !height)
        throw CLI::ValidationError("--window", fmt::format("'{}' is not WIDTHxHEIGHT, each from {} to {}", size,
                                                           SMALLEST_WINDOW, LARGEST_WINDOW));
    // Both fields are written only once both numbers have passed, so a width of 0 reliably means
    // that no size was given.
    line.windowWidth = *width;
    line.windowHeight = *height;
}

void ReadSettings(const std::vector<std::string>& settings, CommandLine& line)
{
    for (const std::string& setting : settings) {
        // The first '=' splits, so "a=b=c" sets "a" to "b=c". "a=" is accepted with an empty
        // value, but "=b" has no key and is refused.
        const size_t equals = setting.find('=');
        if (equals == 0 || equals == setting.npos)
            throw CLI::ValidationError("--set", fmt::format("'{}' is not KEY=VALUE", setting));
        line.settings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
    }
}

std::string CheckServer(const std::string& url)
{
    const bool known = url.starts_with("http://") || url.starts_with("https://");
    return known && !url.ends_with("://") ? "" : fmt::format("'{}' is not an http or https address", url);
}

std::string CheckRelay(const std::string& address)
{
    // Searching from the end lets the host hold colons itself: "[::1]:9000" gives port 9000. Port
    // 0 is refused, since it names nothing to connect to.
    const size_t colon = address.rfind(':');
    const bool valid = colon != 0 && colon != address.npos && ReadWithin(address.substr(colon + 1), 1, UINT16_MAX);
    return valid ? "" : fmt::format("'{}' is not HOST:PORT", address);
}

void DeclareOptions(CLI::App& parser, CommandLine& line)
{
    // These defaults reach only options added after this line, so it comes first. A repeated
    // option then overrides the earlier one instead of being an error.
    parser.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    parser.set_version_flag("--version", "Lumbrook " LUMBROOK_VERSION);
    parser.add_option("--data-dir", line.dataFolder, "Where progress is kept (default: $XDG_DATA_HOME/lumbrook)")
        ->option_text("DIR");
    parser.add_option("--device", line.device, "Whose controls and behaviour to have")
        ->check(CLI::IsMember({"phone", "desktop"}))
        ->option_text("phone|desktop");
    parser
        .add_option_function<std::string>(
            "--window", [&line](const std::string& size) { ReadWindow(size, line); }, "The size of the game's display")
        ->option_text("1280x720");
    parser.add_option("--language", line.language, "The device's language")
        ->check(CLI::IsMember({"en", "ru", "de", "fr", "it", "es", "pt", "zh", "ja", "ko", "vi"}))
        ->option_text("en|ru|de|fr|it|es|pt|zh|ja|ko|vi");
    parser.add_option("--server", line.server, "A game server to use in place of the built-in one")
        ->check(CheckServer)
        ->option_text("URL");
    parser.add_option("--relay", line.relay, "A realtime relay to use in place of the built-in one")
        ->check(CheckRelay)
        ->option_text("HOST:PORT");
    // Each --set takes exactly one value, so it can't swallow the arguments after it, and take_all
    // keeps the repeats that the default policy would drop.
    parser
        .add_option_function<std::vector<std::string>>(
            "--set", [&line](const std::vector<std::string>& settings) { ReadSettings(settings, line); },
            "A setting or a fact of the device, such as scene=NAME; may be repeated")
        ->allow_extra_args(false)
        ->take_all()
        ->option_text("KEY=VALUE");
    parser.add_option("--options", line.optionsPatch, "A JSON merge patch over the built-in server's options")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    parser.add_flag("--headless", line.headless, "Use no display and no sound device");
    parser.add_flag("--fixed-step", line.fixedStep, "Make every frame 1/60 s, and run as fast as possible");
    parser.add_option("--seed", line.seed, "The seed of all chance")->option_text("N");
    parser.add_option("--script", line.script, "Play a script (docs/scripts.md); - reads the standard input")
        ->option_text("FILE|-");
}

} // namespace

std::optional<CommandLine> ReadCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    CLI::App parser("Lumbrook, an online infantry shooter.", "lumbrook");
    DeclareOptions(parser, line);
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        // Success derives from ParseError, so it must be caught first, or --help and --version
        // would be reported as mistakes.
        parser.exit(answered);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::invalid_argument(fmt::format("{} (see --help)", error.what()));
    }
    return line;
}

} // namespace app
