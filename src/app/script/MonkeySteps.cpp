#include "app/script/LogRecord.h"
#include "app/script/SceneTree.h"
#include "app/script/ScreenTarget.h"
#include "app/script/ScriptRunner.h"
#include "app/script/Trouble.h"
#include "app/script/Vocabulary.h"
#include "engine/base/Enum.h"
#include "engine/base/Files.h"
#include "engine/base/Logger.h"
#include "engine/base/Random.h"
#include "engine/input/InputFeed.h"
#include "engine/input/RawInput.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/widgets/TextLayout.h"
#include "game/hangar/HangarPages.h"
#include "game/startup/notices/QuitQuestion.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string_view>

using namespace engine;

namespace app {

namespace {

/// Its own stream, so that what the monkey draws leaves the game's chance as it would be.
constexpr std::uint64_t MONKEY_STREAM = 0x6D6F6E6B6579;
/// Longer than any loading: a screen that nothing changes for this long has no way on.
constexpr double STUCK_SECONDS = 90;
constexpr float LONGEST_IDLE_SECONDS = 3;
constexpr float LONGEST_HOLD_SECONDS = 2.5f;
constexpr float LONGEST_DRAG_SECONDS = 1;
constexpr float LONGEST_WHEEL_NOTCHES = 3;
/// Bound to "UnlockMouse": while the mouse steers a battle's camera, a desktop player holds it to reach the buttons.
constexpr Key CURSOR_FREEING_KEY = Key::LeftAlt;
constexpr int CURSOR_FREEING_FRAMES = 10;

/// The keys that the game binds, and a few that it does not.
constexpr std::array KEYS = {Key::W,           Key::A,       Key::S,     Key::D,      Key::UpArrow,
                             Key::LeftArrow,   Key::R,       Key::F,     Key::Z,      Key::Alpha1,
                             Key::Alpha2,      Key::Alpha3,  Key::Tab,   Key::Escape, Key::Return,
                             Key::LeftControl, Key::LeftAlt, Key::Space, Key::Q,      Key::E};

/// Errors that the game logs by design on the screens a new player reaches, with why.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> EXPECTED_ERRORS = {{
    {"Bank is not initialized;", "a shop sends a player short of money to the bank, which the hangar does not have"},
    {"socialService.IsLoggedIn | ", "a network's login that the player leaves unanswered is checked, at error level, "
                                    "when the game has its focus back"},
    {"GUIPager.Instance.SetActivePage(), Instance == null",
     "a page asked for while the pager still wakes its pages, at the hangar's start, is not opened"},
    {"m_isReadyToShow:", "the wheel reports, at error level, whether the advert before a spin was ready and shown"},
}};

/// The pages and windows that the monkey should reach, each by an object that is active only while it shows. A name
/// may stand for several objects.
constexpr std::array<std::pair<std::string_view, std::string_view>, 23> PLACES = {{
    {"bank-silver", "Bank/Wrapper/SilverPage"},
    {"bank-gold", "Bank/Wrapper/GoldPage"},
    {"bank-kits", "Bank/Wrapper/KitsPage"},
    {"vip-shop", "VipAccountShop/Wrapper"},
    {"offers", "SpecialOffersPage/Wrapper"},
    {"kit-details", "KitsDetails/VipKit"},
    {"kit-details", "KitsDetails/GoldKit"},
    {"kit-details", "KitsDetails/VehicleKit"},
    {"kit-details", "KitsDetails/BaseKit"},
    {"kit-details", "KitsDetails/BaseKitWithoutUnit"},
    {"crews", "Hangar2D/CrewsShopWindow"},
    {"wheel", "WheelOfFortune/Wrapper"},
    {"daily-bonus", "DailyBonus/Wrapper"},
    {"level-up-award", "LevelUpAward/Wrapper"},
    {"leaderboards", "ScoresBoxWrapper/Toggle/Close"},
    {"chat", "Chat/Container"},
    {"friends", "Window/BlockerFriends"},
    {"clans", "Rooms/Content_Clan"},  // the chat's room of the clan: its talk, or the call to find one
    {"clans", "ClanRowMenu/Wrapper"}, // a clan's menu on the leaderboard
    {"player-info", "PlayerInfo/Wrapper"},
    {"social-tab", "Socials/Wrapper"},
    {"notifications", "Notifications/Holder"},
    {"more-games", "MoreGames/Wrapper"},
}};

/// How often the monkey taps what it has tapped least, rather than anything at all, in percent: a child is drawn to
/// what is new.
constexpr int CURIOSITY = 60;
/// How many names of a widget's path make the part of the screen that it belongs to.
constexpr int AREA_DEPTH = 4;

/// Widgets whose tap ends the game, by the window around them and their own name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> EXITS = {{
    {"UpdateGame", "btnQuitGame"},
    {"UpdateGame", "btnStore"}, // opens the store, and quits for it
    {"AcceptBox", "Decline"},
    {"PlayerBannedWindow", "btnOk"},
}};

bool Within(const std::string& path, std::string_view window, std::string_view name)
{
    return path.ends_with(fmt::format("/{}", name)) &&
           fmt::format("/{}/", path).find(fmt::format("/{}/", window)) != std::string::npos;
}

/// Whether the game asks if the player wants to quit. The question is asked over other pages too: by the terms, and
/// when the hangar's start opens its menu after it.
bool AsksToQuit()
{
    const bool asks = MessageBox::ShownType() == MessageBox::Type::Question &&
                      StripColorCodes(MessageBox::ShownText()) == StripColorCodes(QuitQuestionText({}, {}));
    return asks || GUIPager::ActivePageName() == HangarPages::QUIT_GAME;
}

/// Where a tap would end the game: the monkey plays on, it never leaves.
bool WouldQuit(const std::string& path)
{
    if (std::ranges::any_of(EXITS, [&](const auto& exit) { return Within(path, exit.first, exit.second); }))
        return true;
    if (MessageBox::ShownType() == MessageBox::Type::Critical)
        return path.find("MessageBox") != std::string::npos;
    return AsksToQuit() && path.ends_with("btnYes");
}

/// Moves the mouse in even steps, one in each frame, and gives true on arrival.
ScriptStep Slide(Vector2 from, Vector2 to, float seconds)
{
    return [=, last = from, startedAt = -1.0]() mutable {
        if (startedAt < 0)
            startedAt = Time::Real();
        const double elapsed = Time::Real() - startedAt + Time::FIXED_FRAME;
        const bool arrived = elapsed + Time::FIXED_FRAME / 2 >= seconds;
        const Vector2 next = arrived ? to : Lerp(from, to, static_cast<float>(elapsed / seconds));
        InputFeed::MouseMove(next, next - std::exchange(last, next));
        return arrived;
    };
}

/// Plays the game as a restless child would, for a time, and judges it at the end.
class Monkey {
public:
    /// `restart` counts the fresh starts of the application within one run, each of which draws afresh.
    Monkey(float seconds, bool troubled, int restart)
        : seconds(seconds),
          chance(Random::Stream(MONKEY_STREAM + static_cast<std::uint64_t>(restart))),
          trouble(troubled ? std::make_unique<Trouble>(chance) : nullptr)
    {
        LogRecord& log = ScriptRunner::Current().Log();
        for (const std::string_view error : EXPECTED_ERRORS | std::views::keys)
            log.Allow(std::string(error));
    }

    bool Step()
    {
        const double now = Time::Real();
        if (!endsAt) {
            endsAt = now + seconds;
            lastChange = now;
            lastLook = now;
            // A page that the script opened for the monkey counts at its first look, even if its first tap closes it.
            lastPresent = PlacesShowing();
        }
        if (trouble)
            trouble->Step();
        if (action && !action())
            return false;
        action = nullptr;

        if (now >= *endsAt || GaveUp()) {
            if (!ending) {
                if (now < *endsAt)
                    Logger::Info(
                        fmt::format("[Monkey] the game gave up after the fault {}, as it should", trouble->Last()));
                ending = InTurn({Do(InputFeed::ReleaseAll), trouble ? trouble->Heal() : Frames(1)});
            }
            if (!ending())
                return false;
            // The runner starts the game afresh for the rest of the time after a critical message.
            Logger::Info(fmt::format("[Monkey] played {:.2f} s", now - (*endsAt - seconds)));
            Logger::Info("[Monkey] reached " + Reached());
            Judge();
            return true;
        }
        action = NextAction(now);
        return false;
    }

private:
    /// A critical message is how the game gives up, and its only answer quits. Faults may rightly lead there; a calm
    /// game never should.
    bool GaveUp() const
    {
        if (MessageBox::ShownType() != MessageBox::Type::Critical)
            return false;
        if (!trouble)
            throw ScriptError(
                fmt::format("the monkey of seed {} made the game give up with a critical message", Random::Seed()));
        return true;
    }

    ScriptStep NextAction(double now)
    {
        // The time in the background stops the clock of a screen without a way on, but does not set it back: else a
        // stuck screen would pass under faults, which suspend the game every minute or so.
        const double sinceLastLook = now - std::exchange(lastLook, now);
        if (trouble && trouble->IsSuspended()) {
            lastChange += sinceLastLook;
            return Sleep(chance.Range(0.1f, 1.f));
        }

        const std::vector<std::pair<Vector2, std::string>> widgets = TappableWidgets();
        NoteChange(now, widgets);
        LookAround();

        if (trouble && trouble->ClosesAdsEarly()) {
            const auto close = std::ranges::find_if(
                widgets, [](const auto& widget) { return Within(widget.second, "LocalAdPanel", "btnClose"); });
            if (close != widgets.end()) {
                Logger::Info("[Monkey] tap " + close->second + ", before the reward");
                return Tap(close->first);
            }
        }

        const int roll = chance.Range(0, 100);
        if (roll < 55 && !widgets.empty()) {
            const auto& [place, path] = PickWidget(widgets);
            ++taps[path];
            ++areaTaps[AreaOf(path)];
            Logger::Info("[Monkey] tap " + path);
            return Tap(place);
        }
        if (roll < 70)
            return Drag();
        if (roll < 88)
            return PressKey();
        if (roll < 92)
            return Wheel();
        return Sleep(chance.Range(0.f, LONGEST_IDLE_SECONDS));
    }

    /// A way on is whatever changes the scene or what can be tapped in it: a tap, a key such as Escape in a battle,
    /// or the game going on by itself. A screen that stays the same for long, whatever the monkey does, has none.
    void NoteChange(double now, const std::vector<std::pair<Vector2, std::string>>& widgets)
    {
        // The question whether to quit, which the back key asks over a stuck menu too, and its "No", which leads back
        // there, are no way on.
        if (AsksToQuit()) {
            if (now - lastChange > STUCK_SECONDS)
                Stuck(widgets.size());
            return;
        }
        std::string seen = Scenes::ActiveName();
        for (const std::string& path : widgets | std::views::values)
            seen += "\n" + path;
        if (seen != lastSeen) {
            lastSeen = std::move(seen);
            lastChange = now;
        } else if (now - lastChange > STUCK_SECONDS) {
            Stuck(widgets.size());
        }
    }

    /// Mostly one of those tapped least so far, in the part of the screen tapped least, so that a run leaves a page of
    /// many widgets for the pages behind the few around it.
    const std::pair<Vector2, std::string>& PickWidget(const std::vector<std::pair<Vector2, std::string>>& widgets)
    {
        if (chance.Range(0, 100) >= CURIOSITY)
            return widgets[chance.Range(0, int(widgets.size()))];
        const auto countOf = [](const std::map<std::string, int>& counts, const std::string& key) {
            const auto found = counts.find(key);
            return found == counts.end() ? 0 : found->second;
        };
        const auto rank = [&](const std::string& path) {
            return std::pair(countOf(areaTaps, AreaOf(path)), countOf(taps, path));
        };
        const auto least = std::ranges::min(widgets | std::views::values | std::views::transform(rank));
        std::vector<const std::pair<Vector2, std::string>*> fresh;
        for (const auto& widget : widgets) {
            if (rank(widget.second) == least)
                fresh.push_back(&widget);
        }
        return *fresh[chance.Range(0, int(fresh.size()))];
    }

    /// The page or panel that a widget belongs to: its path's first four names,
    /// "HangarController/Hangar2D/Bank/Wrapper".
    static std::string AreaOf(const std::string& path)
    {
        size_t end = 0;
        for (int names = 0; names < AREA_DEPTH && end != std::string::npos; ++names)
            end = path.find('/', end == 0 ? 0 : end + 1);
        return path.substr(0, end);
    }

    /// The names of PLACES that show now.
    static std::vector<std::string_view> PlacesShowing()
    {
        std::vector<std::string_view> present;
        for (const SceneObject* object : ActiveObjects()) {
            for (const auto& [name, path] : PLACES) {
                if (object->PathEndsWith(path) && std::ranges::find(present, name) == present.end())
                    present.push_back(name);
            }
        }
        return present;
    }

    /// Counts each arrival at a page or window of PLACES. A page that the pager wakes at the hangar's start is active
    /// for one frame then, so a place counts once it has shown at two looks in a row.
    void LookAround()
    {
        std::vector<std::string_view> present = PlacesShowing();
        for (const std::string_view name : present) {
            const bool wasThere = std::ranges::find(lastPresent, name) != lastPresent.end();
            const bool counted = std::ranges::find(counting, name) != counting.end();
            if (wasThere && !counted) {
                ++visits[name];
                counting.push_back(name);
            }
        }
        std::erase_if(counting,
                      [&](std::string_view name) { return std::ranges::find(present, name) == present.end(); });
        lastPresent = std::move(present);
    }

    /// "bank-gold 3, chat 0, …", in the order of PLACES.
    std::string Reached() const
    {
        std::vector<std::string> counts;
        for (const std::string_view name : PLACES | std::views::keys) {
            const std::string entry = fmt::format("{} {}", name, visits.contains(name) ? visits.at(name) : 0);
            if (std::ranges::find(counts, entry) == counts.end())
                counts.push_back(entry);
        }
        return fmt::format("{}", fmt::join(counts, ", "));
    }

    static std::vector<std::pair<Vector2, std::string>> TappableWidgets()
    {
        std::vector<std::pair<Vector2, std::string>> widgets = ReachableWidgets();
        std::erase_if(widgets, [](const auto& widget) { return WouldQuit(widget.second); });
        return widgets;
    }

    Vector2 AnyPlace()
    {
        return {chance.Range(0.f, float(Screen::Width() - 1)), chance.Range(0.f, float(Screen::Height() - 1))};
    }

    /// A locked cursor stays in the middle of the screen, and a click there shoots: the player frees it first.
    static ScriptStep Tap(Vector2 place)
    {
        ScriptStep click = InTurn({Do([=] {
                                       InputFeed::MouseMove(place, {});
                                       InputFeed::MouseDown(MouseButton::Left);
                                   }),
                                   Frames(1), Do([] { InputFeed::MouseUp(MouseButton::Left); }), Frames(1)});
        if (!RawInput::IsCursorLocked())
            return click;
        // The game frees the cursor a frame or two after it sees the key; a tap that could not free it goes on anyway.
        ScriptStep freed = [frames = 0]() mutable {
            return !RawInput::IsCursorLocked() || ++frames > CURSOR_FREEING_FRAMES;
        };
        return InTurn({Do([] { InputFeed::KeyDown(CURSOR_FREEING_KEY); }), Frames(1), std::move(freed),
                       std::move(click), Do([] { InputFeed::KeyUp(CURSOR_FREEING_KEY); }), Frames(1)});
    }

    ScriptStep Drag()
    {
        const Vector2 from = AnyPlace();
        const Vector2 to = AnyPlace();
        const MouseButton button = chance.Range(0, 4) == 0 ? MouseButton::Right : MouseButton::Left;
        Logger::Info(fmt::format("[Monkey] drag from {} {} to {} {}", from.x, from.y, to.x, to.y));
        return InTurn({Do([=] {
                           InputFeed::MouseMove(from, {});
                           InputFeed::MouseDown(button);
                       }),
                       Frames(1), Slide(from, to, chance.Range(0.05f, LONGEST_DRAG_SECONDS)),
                       Do([=] { InputFeed::MouseUp(button); }), Frames(1)});
    }

    ScriptStep PressKey()
    {
        const Key key = KEYS[chance.Range(0, int(KEYS.size()))];
        const float hold = chance.Range(0, 3) == 0 ? chance.Range(0.1f, LONGEST_HOLD_SECONDS) : 0;
        Logger::Info(fmt::format("[Monkey] key {} for {:.2f} s", EnumName(key), hold));
        return InTurn({Do([=] { InputFeed::KeyDown(key); }), hold > 0 ? Sleep(hold) : Frames(1),
                       Do([=] { InputFeed::KeyUp(key); }), Frames(1)});
    }

    ScriptStep Wheel()
    {
        const Vector2 place = AnyPlace();
        const float notches = chance.Range(-LONGEST_WHEEL_NOTCHES, LONGEST_WHEEL_NOTCHES);
        return InTurn({Do([=] {
                           InputFeed::MouseMove(place, {});
                           InputFeed::Wheel({0, notches});
                       }),
                       Frames(1)});
    }

    [[noreturn]] void Stuck(size_t widgetCount) const
    {
        const std::filesystem::path shot =
            std::filesystem::temp_directory_path() / fmt::format("lumbrook-monkey-{}.png", Random::Seed());
        std::string saved = "no screenshot could be drawn";
        try {
            Files::Write(shot, Screen::Capture()->EncodePng());
            saved = "the screenshot is " + shot.string();
        } catch (const std::runtime_error& error) {
            saved += std::string(": ") + error.what();
        }
        throw ScriptError(
            fmt::format("the monkey of seed {} found no way on for {} s in {}, with {} widgets to tap{}; {}",
                        Random::Seed(), STUCK_SECONDS, Scenes::ActiveName(), widgetCount, TroubleNote(), saved));
    }

    void Judge() const
    {
        const std::vector<LogEntry> exceptions = ScriptRunner::Current().Log().Exceptions();
        if (exceptions.empty())
            return;
        const LogEntry& first = exceptions.front();
        throw ScriptError(fmt::format("the monkey of seed {} saw {} exceptions{}, the first: {}{}", Random::Seed(),
                                      exceptions.size(), TroubleNote(), first.text,
                                      first.source.empty() ? "" : " (" + first.source + ")"));
    }

    std::string TroubleNote() const
    {
        return trouble && !trouble->Last().empty() ? fmt::format(" (the last fault: {})", trouble->Last()) : "";
    }

    float seconds;
    RandomSource& chance;
    std::unique_ptr<Trouble> trouble;
    std::optional<double> endsAt;
    std::string lastSeen;
    double lastChange = 0;
    double lastLook = 0;
    ScriptStep action;
    ScriptStep ending;
    std::map<std::string, int> taps;
    std::map<std::string, int> areaTaps;
    std::map<std::string_view, int> visits;
    std::vector<std::string_view> lastPresent;
    std::vector<std::string_view> counting;
};

const StepDefinition monkeyStep("monkey", [](ScriptLine& line) {
    const float seconds = line.Seconds();
    const bool troubled = line.Accept("faults");
    const int restart = line.Accept("restart") ? ToInt(line.Number("the restart's number")) : 0;
    return Deferred([=]() -> ScriptStep {
        auto monkey = std::make_shared<Monkey>(seconds, troubled, restart);
        return [monkey] { return monkey->Step(); };
    });
});

} // namespace

} // namespace app
