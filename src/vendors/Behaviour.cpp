/*
 * Turns the configured text of a setting into a word, a word with a code, or seconds. `Of` finds
 * the key in the table and hands its row to `Read`, which tries the row's words in order, then
 * seconds, and throws if nothing fits. The result keeps a pointer to its row, by which `Is` can
 * refuse a word that the setting could never hold. `CheckAll` sends the whole table down the same
 * path.
 */
#include "vendors/Behaviour.h"

#include "engine/device/Config.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

using namespace engine;

namespace vendors {
namespace {

constexpr std::string_view CODE = "CODE";

constexpr std::array<std::string_view, 2> FAIL_OR_SILENT = {"fail", "silent"};
constexpr std::array<std::string_view, 2> CANCEL_OR_SILENT = {"cancel", "silent"};
constexpr std::array<std::string_view, 2> YES_OR_NO = {"true", "false"};
constexpr std::array<std::string_view, 0> NO_WORDS = {};
constexpr std::array<std::string_view, 3> VK_LOGIN = {"cancel", "silent", "fail:CODE"};
constexpr std::array<std::string_view, 8> STORE_ANSWERS = {"panel", "pay",     "cancel", "fail",
                                                           "error", "invalid", "silent", "abandon"};
constexpr std::array<std::string_view, 3> PAGE_NETWORKS = {"vk", "ok", "mail"};

using Setting = Behaviour::Setting;

// A fallback is parsed just like a given text, so it must be a value that its own row takes, or
// `Of` throws whenever the setting is absent. Each row needs words or seconds, as `Takes` relies
// on at least one choice. Results point into this table, which lives as long as the program.
constexpr std::array SETTINGS = {
    Setting{"analytics.start", FAIL_OR_SILENT},
    Setting{"game_services.answer", FAIL_OR_SILENT},
    Setting{"game_services.local_user", YES_OR_NO, false, "true"},
    Setting{"attribution.conversion", FAIL_OR_SILENT, true},
    Setting{"push.register", FAIL_OR_SILENT, true},
    Setting{"ads.start", FAIL_OR_SILENT, true},
    Setting{"ads.load", FAIL_OR_SILENT, true, "1"},
    Setting{"ads.show", FAIL_OR_SILENT, true},
    Setting{"ads.consent", FAIL_OR_SILENT, true},
    Setting{"ads.consent_region", YES_OR_NO, false, "false"},
    Setting{"vk.login", VK_LOGIN},
    Setting{"vk.token_lifetime", NO_WORDS, true},
    Setting{"ok.start", FAIL_OR_SILENT},
    Setting{"ok.login", CANCEL_OR_SILENT},
    Setting{"ok.token_lifetime", NO_WORDS, true},
    Setting{"store.start", FAIL_OR_SILENT},
    Setting{"store.answer", STORE_ANSWERS, false, "panel"},
    Setting{"social.page", PAGE_NETWORKS},
};

std::optional<double> SecondsIn(std::string_view text)
{
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // The whole text must be a number: "1.5" passes, "5s" does not. `from_chars` also reads "inf"
    // and "nan", which would make a wait without meaning, so they are refused with the negatives.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0)
        return std::nullopt;
    return seconds;
}

/// A word as `Behaviour::word` holds it: "fail" of "fail:CODE".
std::string_view WordOf(std::string_view word)
{
    // The one more that is cut off is the colon, so a table word that ends in CODE must have a
    // separator before it.
    return word.ends_with(CODE) ? word.substr(0, word.size() - CODE.size() - 1) : word;
}

std::optional<Behaviour> WordIn(std::string_view text, std::string_view word)
{
    // A plain word must match in full; "failed" is not "fail".
    if (!word.ends_with(CODE))
        return text == word ? std::optional(Behaviour{.word = std::string(word)}) : std::nullopt;

    // The prefix keeps its colon. "fail:5" gives the word "fail" and the code 5, while a bare
    // "fail" does not match "fail:CODE".
    const std::string_view prefix = word.substr(0, word.size() - CODE.size());
    if (!text.starts_with(prefix))
        return std::nullopt;
    const std::string_view digits = text.substr(prefix.size());
    int code = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    // Refuses "fail:", "fail:5x" and a number too large for an int.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return Behaviour{.word = std::string(WordOf(word)), .code = code};
}

Behaviour Read(const Setting& setting)
{
    std::string text = Config::GetText(setting.key);
    if (text.empty())
        text = setting.fallback;
    // Neither a value nor a fallback: no word and 0 seconds, which is no error.
    if (text.empty())
        return {};
    for (const std::string_view word : setting.words)
        if (std::optional<Behaviour> found = WordIn(text, word))
            return *found;
    if (setting.takesSeconds)
        if (const std::optional<double> seconds = SecondsIn(text))
            return {.seconds = *seconds};
    throw ConfigError(fmt::format("{} is {}, not \"{}\"", setting.key, Behaviour::Takes(setting), text));
}

} // namespace

Behaviour Behaviour::Of(std::string_view key)
{
    const auto setting = std::ranges::find(SETTINGS, key, &Setting::key);
    if (setting == SETTINGS.end())
        throw ConfigError(fmt::format("{} is no setting of a local service", key));

    Behaviour behaviour = Read(*setting);
    // Set only here, once the value has been read; without it `Is` would compare words and check
    // nothing.
    behaviour.setting = &*setting;
    return behaviour;
}

bool Behaviour::Is(std::string_view other) const
{
    // The check is on the question, not the value: asking "ok.login" about "fail" throws even when
    // the word is "cancel". An empty word throws too, so callers look at `word` itself for that.
    if (setting && std::ranges::none_of(setting->words, [&](std::string_view word) { return WordOf(word) == other; }))
        throw std::invalid_argument(fmt::format("{} is {}, never \"{}\"", setting->key, Takes(*setting), other));
    return word == other;
}

int64_t Behaviour::WholeSeconds() const
{
    constexpr double LONGEST_SECONDS = 1e9;
    // Capped before the cast, since a double beyond the range of int64_t has no defined
    // conversion. The fraction is dropped: 2.9 gives 2 and 0.5 gives 0.
    return static_cast<int64_t>(std::min(seconds, LONGEST_SECONDS));
}

void Behaviour::CheckAll()
{
    // The results are dropped; what counts is the ConfigError, which the first bad value throws.
    for (const Setting& setting : SETTINGS)
        Of(setting.key);
}

std::span<const Behaviour::Setting> Behaviour::Settings()
{
    return SETTINGS;
}

std::string Behaviour::Takes(const Setting& setting)
{
    std::vector<std::string> choices;
    for (const std::string_view word : setting.words)
        choices.push_back(fmt::format("\"{}\"", word));
    if (setting.takesSeconds)
        choices.emplace_back("seconds");
    // A row of seconds alone, such as "ok.token_lifetime", reads as plain "seconds", with no "or"
    // before it.
    if (choices.size() == 1)
        return choices.front();
    const std::string last = choices.back();
    choices.pop_back();
    return fmt::format("{} or {}", fmt::join(choices, ", "), last);
}

} // namespace vendors
