/*
 * Puts every switch through one gate, SwitchToVehicle, whether it comes from the arrow keys or
 * from the stress loop. OnStart collects the sorted ids that currentIndex points into; each
 * OnUpdate then acts on the log lines heard, the keys and the test's time limit. Switch adds the
 * made-up lag and errors, calls the shop and afterwards looks for a missing weapon and for copies.
 * A finding sets isPaused, which holds back new switches until the pause key is pressed, while
 * isSwitching turns away requests made during a switch.
 */
#include "game/devtools/SoldierSwitcherStressTest.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/input/RawInput.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/core/logging/Log.h"
#include "game/hangar/models/HangarVehicle.h"
#include "game/hangar/models/HangarVehiclesHolder.h"
#include "game/server/ProfileInfo.h"
#include "game/shop/units/VehicleShop.h"

#include <array>
#include <map>

REGISTER_COMPONENT(SoldierSwitcherStressTest);

namespace {

constexpr std::string_view PREFIX = "[SoldierSwitcherTest] ";
// Kept in lower case, since IsNamedLikeAWeapon lowers the name before it searches; a word with a
// capital would never match.
constexpr std::array WEAPON_WORDS = {"weapon", "gun", "rifle", "pistol", "sword", "axe", "mace", "staff"};
// The unit shop's lines about the copies it removed, in an older build.
constexpr std::array CLONE_KILL_LINES = {"Я ПЕРВЫЙ, ИДИ НАФИГ", "Я СМОГ НО ОН ВСЁ ЗАПЁРСЯ ГАД"};

constexpr Key PAUSE_KEY = Key::P;
constexpr float FRAME_TIME_SMOOTHING = 0.1f;
constexpr float SHOW_SETTLE_SECONDS = 0.1f;
constexpr float WEAPON_CHECK_DELAY = 0.03f;
constexpr float PAUSED_LOOK_SECONDS = 0.1f;
constexpr float WARNING_SECONDS = 3;
constexpr float CLONE_KILL_COOLDOWN = 2;
constexpr float BLINKS_A_SECOND = 4;
// Steps between two looks at the clock in SimulateHeavyLag, so the block overruns its end by up to
// one such round.
constexpr int FIBONACCI_ROUND = 100000;
constexpr int LUCKY_TOTAL = 42;

// The labels: a column at the left, the controls at the bottom, the warning in the middle.
constexpr float COLUMN_X = 10;
constexpr float COLUMN_TOP = 10;
constexpr float ROW_STEP = 25;
constexpr Vector2 ROW_SIZE{500, 30};
constexpr Vector2 BOTTOM_ROW_SIZE{800, 30};
constexpr Vector2 WARNING_SIZE{400, 100};
constexpr int WARNING_FONT_SIZE = 40;
constexpr Vector2 TOGGLE_SIZE{300, 30};
constexpr float ARROW_FONT_SHARE = 0.8f;
constexpr float LEFT_ARROW_X = 50;
// Measured from the screen's right edge to the arrow's left side: with the default arrowSize of
// 100 a gap of 50 is left, the same as at the left.
constexpr float RIGHT_ARROW_FROM_RIGHT = 150;

void Say(std::string_view text)
{
    Logger::Info(fmt::format("{}{}", PREFIX, text));
}

void Warn(std::string_view text)
{
    Logger::Warning(fmt::format("{}{}", PREFIX, text));
}

void Fail(std::string_view text)
{
    Log::Error(fmt::format("{}{}", PREFIX, text));
}

// Matches anywhere in the name and in either case, so "Shotgun_01" counts through "gun".
bool IsNamedLikeAWeapon(std::string_view name)
{
    const std::string lower = Text::Lower(name);
    return std::ranges::any_of(WEAPON_WORDS, [&](std::string_view word) { return Text::Contains(lower, word); });
}

int Milliseconds(float seconds)
{
    return RoundToInt(seconds * 1000);
}

// Rounds the wait to whole milliseconds: 0.1234 s becomes 123 and then 0.123 s.
Wait WholeMilliseconds(float seconds)
{
    return Seconds(static_cast<float>(Milliseconds(seconds)) / 1000);
}

} // namespace

// Lists the settings only; the state of a run, such as currentIndex or isPaused, is left out.
void SoldierSwitcherStressTest::Describe(Fields& field)
{
    field("previousKey", previousKey);
    field("nextKey", nextKey);
    field("stressTestKey", stressTestKey);
    field("toggleModeKey", toggleModeKey);
    field("enableVisualArrows", enableVisualArrows);
    field("arrowSize", arrowSize);
    field("arrowNormalColor", arrowNormalColor);
    field("arrowPressedColor", arrowPressedColor);
    field("arrowDisabledColor", arrowDisabledColor);
    field("simulateLag", simulateLag);
    field("minLagDelay", minLagDelay);
    field("maxLagDelay", maxLagDelay);
    field("simulateHeavyLag", simulateHeavyLag);
    field("heavyLagSecondsMin", heavyLagSecondsMin);
    field("heavyLagSecondsMax", heavyLagSecondsMax);
    field("simulateRandomErrors", simulateRandomErrors);
    field("errorChance", errorChance);
    field("enableRapidSwitching", enableRapidSwitching);
    field("rapidSwitchInterval", rapidSwitchInterval);
    field("runStressTest", runStressTest);
    field("stressTestDuration", stressTestDuration);
    field("minStressInterval", minStressInterval);
    field("maxStressInterval", maxStressInterval);
    field("showDebugInfo", showDebugInfo);
    field("debugFontSize", debugFontSize);
    field("stopOnCloneKill", stopOnCloneKill);
    field("stopOnMissingWeapon", stopOnMissingWeapon);
    field("checkForClones", checkForClones);
    field("cloneCheckDelay", cloneCheckDelay);
}

void SoldierSwitcherStressTest::OnStart()
{
    const Ref<HangarVehiclesHolder> holder = HangarVehiclesHolder::Instance();
    if (!holder) {
        Fail("HangarVehiclesHolder.Instance is null!");
        // Leaves before the listener and the drawing are set up, so without a holder nothing is
        // heard or drawn.
        return SetEnabled(false);
    }
    for (const Ref<HangarVehicle>& vehicle : holder->HangarVehicles())
        availableIds.push_back(vehicle->IdFromObjectName());
    // The arrows and the stepping modes walk in this order, and currentIndex is a position in it,
    // so the sort has to come before the lookup below.
    std::ranges::stable_sort(availableIds);
    Say(Format("Found {0} soldiers: {1}", static_cast<int>(availableIds.size()),
               fmt::format("{}", fmt::join(availableIds, ", "))));
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    const auto current = profile ? std::ranges::find(availableIds, profile->CurrentVehicle()) : availableIds.end();
    // Falls back to the first soldier when there is no profile or its vehicle is not in the list.
    // With an empty list 0 points at nothing, so code that reads an id by this index checks the
    // size first.
    currentIndex = current == availableIds.end() ? 0 : static_cast<int>(current - availableIds.begin());

    labelStyle = {.fontSize = static_cast<float>(debugFontSize), .textColor = Color::WHITE};
    // The callback holds its own share of the buffer and no pointer to the component, so a line
    // that arrives late from another thread still has a place to go.
    listener = std::make_unique<LogListener>([heard = heard](const LogEntry& entry) {
        const std::scoped_lock locked(heard->lock);
        heard->lines.push_back(entry.text);
    });
    Gui::Subscribe(*this, BIND(OnGui));
}

void SoldierSwitcherStressTest::OnDestroy()
{
    listener.reset();
}

void SoldierSwitcherStressTest::OnUpdate()
{
    // Moves a tenth of the way towards the latest frame's length. From 1/60 s, a frame that is 0.1
    // s longer gives 0.0267 s, so the display falls from 60 to 37.5 and not straight to 8.6.
    smoothedFrameTime += (Time::UncappedDelta() - smoothedFrameTime) * FRAME_TIME_SMOOTHING;
    framesPerSecond = 1 / smoothedFrameTime;
    HearLogLines();
    HandleKeys();
    // Checked during a pause too, so paused time counts towards stressTestDuration.
    if (isStressTest && Time::Now() - stressTestStartTime > stressTestDuration)
        StopStressTest();
}

void SoldierSwitcherStressTest::HearLogLines()
{
    std::deque<std::string> lines;
    {
        // The swap empties the shared queue in one short step. The lock must be released before
        // anything is logged below, because the listener takes this same mutex for a logged line
        // and std::mutex can't be locked twice by one thread.
        const std::scoped_lock locked(heard->lock);
        lines.swap(heard->lines);
    }
    // Tested after the swap, so that lines heard while the setting is off are dropped and neither
    // pile up nor take effect later.
    if (!stopOnCloneKill)
        return;
    for (const std::string& line : lines) {
        if (std::ranges::any_of(CLONE_KILL_LINES, [&](std::string_view kill) { return Text::Contains(line, kill); })) {
            Warn("Detected CLONE KILL log! Stopping all switching.");
            if (isStressTest)
                StopStressTest();
            CloneKillCooldown();
            // One match is enough: the rest of the batch is dropped, so a burst of such lines
            // taken together starts a single cooldown.
            return;
        }
    }
}

// Borrows the flag of a running switch, so that SwitchToVehicle refuses requests while it is set,
// without a second check there.
Routine SoldierSwitcherStressTest::CloneKillCooldown()
{
    isSwitching = true;
    co_await Seconds(CLONE_KILL_COOLDOWN);
    isSwitching = false;
    Say("Switching re-enabled after CLONE KILL cooldown");
}

void SoldierSwitcherStressTest::HandleKeys()
{
    // Read before the pause check below, or a paused test could not be resumed from the keyboard.
    // The other keys do nothing during a pause.
    if (RawInput::WasPressed(PAUSE_KEY))
        TogglePause();
    if (isPaused)
        return;
    if (RawInput::WasPressed(toggleModeKey)) {
        // Wraps from EdgeCases, 4, to Normal, 0. This needs the modes numbered from 0 without gaps
        // and MODE_COUNT equal to their number.
        currentMode = static_cast<TestMode>((static_cast<int>(currentMode) + 1) % MODE_COUNT);
        Say(Format("Switched to mode: {0}", currentMode));
    }
    if (RawInput::WasPressed(stressTestKey)) {
        if (isStressTest)
            StopStressTest();
        else
            StartStressTest();
    }
    // During a stress test the loop alone chooses the soldiers; the arrow keys are not read.
    if (isStressTest)
        return;

    leftArrowHeld = RawInput::IsHeld(previousKey);
    rightArrowHeld = RawInput::IsHeld(nextKey);
    if (RawInput::WasPressed(previousKey))
        SwitchToPrevious();
    else if (RawInput::WasPressed(nextKey))
        SwitchToNext();

    // Repeats the switch for a held arrow. The interval runs from the start of the last accepted
    // switch, as SwitchToVehicle sets lastSwitchTime only past its checks.
    if (!enableRapidSwitching || Time::Now() - lastSwitchTime <= rapidSwitchInterval)
        return;
    if (leftArrowHeld)
        SwitchToPrevious();
    else if (rightArrowHeld)
        SwitchToNext();
}

void SoldierSwitcherStressTest::TogglePause()
{
    isPaused = !isPaused;
    Say(isPaused ? "Test paused" : "Test resumed");
}

void SoldierSwitcherStressTest::SwitchToPrevious()
{
    if (isPaused || availableIds.empty())
        return;
    const int count = static_cast<int>(availableIds.size());
    // Adding count keeps the left side of % from going negative: with 5 soldiers, index 0 gives (0
    // - 1 + 5) % 5 = 4, while -1 % 5 would be -1 and outside the list.
    currentIndex = (currentIndex - 1 + count) % count;
    SwitchToVehicle(availableIds[currentIndex]);
}

void SoldierSwitcherStressTest::SwitchToNext()
{
    if (isPaused || availableIds.empty())
        return;
    currentIndex = (currentIndex + 1) % static_cast<int>(availableIds.size());
    SwitchToVehicle(availableIds[currentIndex]);
}

// Lets one switch run at a time and drops a request that comes too early; nothing is queued.
// Dropped requests don't add to switchCount.
Task<> SoldierSwitcherStressTest::SwitchToVehicle(int id)
{
    if (isPaused)
        co_return;
    if (isSwitching) {
        Warn(Format("Already switching! Ignoring request for vehicle {0}", id));
        co_return;
    }
    // Set before the first wait, so that a request made while this switch is suspended meets the
    // check above.
    isSwitching = true;
    lastSwitchTime = Time::Now();
    ++switchCount;
    Say(Format("Switching to vehicle {0} (switch #{1})", id, switchCount));
    // Caught here so that the flag is still cleared below; otherwise it would stay set and later
    // switches would be refused.
    try {
        co_await Switch(id);
    } catch (const std::exception& error) {
        ++errorCount;
        Fail(fmt::format("Exception during switch: {}", error.what()));
    }
    isSwitching = false;
}

// The steps run in a fixed order: blocking lag, waiting lag, a possible error, the shop, then the
// checks. An early return still counts as a finished switch for the caller, which clears
// isSwitching.
Task<> SoldierSwitcherStressTest::Switch(int id)
{
    if (simulateHeavyLag)
        SimulateHeavyLag();
    if (simulateLag) {
        const float delay = Random::Range(minLagDelay, maxLagDelay);
        Say(Format("Simulating lag: {0:F2}s", delay));
        co_await WholeMilliseconds(delay);
    }
    // With the default errorChance of 0.1 about one switch in ten fails, in one of three equally
    // likely ways: given up, delayed further, or sent to a random soldier.
    if (simulateRandomErrors && Random::Fraction() < errorChance) {
        ++errorCount;
        Fail(Format("Simulated error #{0} during switch!", errorCount));
        switch (Random::Range(0, 3)) {
        case 0:
            Fail("Error: Switch cancelled");
            co_return;
        case 1: {
            const float delay = Random::Range(1.f, 3.f);
            Fail(Format("Error: Extra delay {0:F2}s", delay));
            co_await WholeMilliseconds(delay);
            break;
        }
        default:
            // Picks from the whole list, so the requested soldier can come up as well. The checks
            // below follow the new id, but currentIndex keeps the requested one. The list can't be
            // empty here, since the requested id came from it.
            id = Random::Source().Pick(availableIds);
            Fail(Format("Error: Switching to wrong vehicle {0}", id));
            break;
        }
    }
    const Ref<VehicleShop> shop = VehicleShop::Instance();
    if (!shop) {
        Fail("VehicleShop.Instance is null!");
        co_return;
    }
    shop->ShowVehicle(id, false, true, false);
    // The checks look at the scene only after the shop has had time to change it. With the default
    // delays the weapon is looked for 0.13 s after ShowVehicle and copies 0.18 s after it.
    co_await Seconds(SHOW_SETTLE_SECONDS);
    if (stopOnMissingWeapon)
        co_await CheckWeapon(id);
    // Runs even if the weapon check has just paused the test; a find here then replaces the weapon
    // warning on the screen.
    if (checkForClones) {
        co_await Seconds(cloneCheckDelay);
        CheckForClones();
    }
}

/// Really blocks the main thread. With a fixed step the clocks stand still within a frame, so there the next frame
/// is made that long instead.
void SoldierSwitcherStressTest::SimulateHeavyLag()
{
    // The upper bound of the whole-number range is excluded, hence the + 1: the defaults 1 and 5
    // give 1 to 5 seconds.
    const int seconds = Random::Range(heavyLagSecondsMin, heavyLagSecondsMax + 1);
    Say(Format("Simulating HEAVY CPU lag: {0} sec", seconds));
    if (Time::IsFixedStep())
        return Time::SetNextFrameLength(seconds);

    const double until = Time::Real() + seconds;
    std::uint64_t total = 0;
    while (Time::Real() < until) {
        std::uint64_t previous = 0, current = 1;
        for (int step = 0; step < FIBONACCI_ROUND; ++step) {
            total += current;
            // exchange moves current into previous and hands back the old previous, so the values
            // added are 1, 1, 2, 3 and so on. They outgrow 64 bits within a round, which is
            // harmless as unsigned numbers wrap.
            current = std::exchange(previous, current) + current;
        }
    }
    // Using the total gives the sums above a visible effect, so the optimizer can't drop them as
    // dead work.
    if (total == LUCKY_TOTAL)
        Say("Unlikely!");
}

/// By the names below the soldier only: his own may say "Gunner".
bool SoldierSwitcherStressTest::HasWeaponLikePart(const SceneObject& soldier)
{
    bool found = false;
    for (const Ref<SceneObject>& child : soldier.Children()) {
        child->Walk([&](const SceneObject& part) {
            // Each part overwrites the result, so the walk has to end at the first match, and the
            // outer loop with it; a later part would otherwise reset it to false.
            found = IsNamedLikeAWeapon(part.Name());
            return !found;
        });
        if (found)
            break;
    }
    return found;
}

Task<> SoldierSwitcherStressTest::CheckWeapon(int id)
{
    co_await Seconds(WEAPON_CHECK_DELAY);
    const Ref<SceneObject> soldiers = Scenes::Find("Soldiers");
    const Ref<HangarVehiclesHolder> holder = HangarVehiclesHolder::Instance();
    const Ref<HangarVehicle> soldier = holder ? holder->GetByIdOrDefault(id) : nullptr;
    // Without the "Soldiers" object or a vehicle for this id there is nothing to judge, so the
    // test goes on without a warning.
    if (!soldiers || !soldier)
        co_return;

    // Either sign is enough: a part with a weapon's name, or a second mesh besides the body's.
    // Inactive meshes count too, so a hidden weapon raises no alarm.
    if (HasWeaponLikePart(soldier->Object()) ||
        soldier->Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive).size() > 1)
        co_return;
    Fail(Format("WARNING: No weapon found for soldier {0}! Pausing test.", id));
    isPaused = true;
    ShowWarning("NO WEAPON DETECTED");
}

std::vector<std::vector<Ref<SceneObject>>> SoldierSwitcherStressTest::FindClones(const SceneObject& soldiers)
{
    std::map<std::string, std::vector<Ref<SceneObject>>> byName;
    std::vector<std::string> order;
    for (const Ref<SceneObject>& child : soldiers.Children()) {
        // A soldier who is switched off may stay under the parent without counting as a copy.
        if (!child->IsActiveSelf())
            continue;
        const std::string name = Text::Trim(Text::Replace(child->Name(), "(Clone)", ""));
        auto& group = byName[name];
        // The map sorts by name, so the order of first appearance is kept apart. "Bob" and "Bob
        // (Clone)" both end up under "Bob".
        if (group.empty())
            order.push_back(name);
        group.push_back(child);
    }
    std::vector<std::vector<Ref<SceneObject>>> clones;
    for (const std::string& name : order) {
        if (byName[name].size() > 1)
            clones.push_back(byName[name]);
    }
    return clones;
}

void SoldierSwitcherStressTest::CheckForClones()
{
    const Ref<SceneObject> soldiers = Scenes::Find("Soldiers");
    if (!soldiers)
        return;
    const auto clones = FindClones(*soldiers);
    for (const auto& group : clones) {
        // Cleaned in the same way as in FindClones, so the log shows the name that the group was
        // formed by.
        const std::string name = Text::Trim(Text::Replace(group.front()->Name(), "(Clone)", ""));
        Fail(Format("CLONE DETECTED: {0} has {1} instances!", name, static_cast<int>(group.size())));
        for (int number = 0; number < static_cast<int>(group.size()); ++number)
            Fail(Format("  Clone {0}: {1} at position {2}", number + 1, group[number]->Name(),
                        group[number]->Position()));
    }
    if (clones.empty())
        return;
    Fail("CLONES FOUND! Pausing test.");
    // Stops new switches so that the copies stay in the scene to be looked at.
    isPaused = true;
    ShowWarning("CLONES DETECTED");
}

// A new warning replaces the one on the screen and starts its time afresh.
void SoldierSwitcherStressTest::ShowWarning(std::string text)
{
    warningText = std::move(text);
    warningEndTime = Time::Now() + WARNING_SECONDS;
}

void SoldierSwitcherStressTest::StartStressTest()
{
    Say(Format("Starting stress test for {0}s in mode: {1}", stressTestDuration, currentMode));
    // Must be set before RunStressTest is called, whose loop tests it first and would end at once.
    isStressTest = true;
    stressTestStartTime = Time::Now();
    // Switches made by hand before the test are forgotten here, so the closing line doesn't
    // include them.
    switchCount = 0;
    errorCount = 0;
    RunStressTest();
}

void SoldierSwitcherStressTest::StopStressTest()
{
    Say(Format("Stress test completed. Switches: {0}, Errors: {1}", switchCount, errorCount));
    isStressTest = false;
}

// The result may lie outside the list, and RunStressTest then skips that turn. An example is
// BackAndForth with a single soldier, where index 0 gives 1.
int SoldierSwitcherStressTest::NextIndexByMode(TestMode mode, int current, int count)
{
    switch (mode) {
    case TestMode::Normal:
    case TestMode::Sequential:
        return count > 0 ? (current + 1) % count : -1;
    case TestMode::Random:
        return Random::Range(0, count);
    case TestMode::BackAndForth:
        if (current == 0)
            return 1;
        if (current == count - 1)
            return current - 1;
        // Between the ends each step goes either way with equal chance: from 3 of 5 soldiers to 4
        // or 2.
        return Random::Fraction() > 0.5f ? current + 1 : current - 1;
    case TestMode::EdgeCases: {
        // One draw is split into 30% first, 30% last, 20% the same soldier again and 20% anyone;
        // 0.65, for example, repeats the current one.
        const float chance = Random::Fraction();
        if (chance < 0.3f)
            return 0;
        if (chance < 0.6f)
            return count - 1;
        if (chance < 0.8f)
            return current;
        return Random::Range(0, count);
    }
    }
    return -1;
}

/// Each switch is awaited, and one in progress runs to its end through a pause or a stop.
Task<> SoldierSwitcherStressTest::RunStressTest()
{
    while (isStressTest) {
        if (isPaused) {
            // The wait hands control back to the frame loop; without it a paused test would spin
            // here and freeze the game.
            co_await Seconds(PAUSED_LOOK_SECONDS);
            continue;
        }
        const int next = NextIndexByMode(currentMode, currentIndex, static_cast<int>(availableIds.size()));
        if (next >= 0 && next < static_cast<int>(availableIds.size())) {
            // Stored before the switch, so the stepping modes move on even if SwitchToVehicle
            // refuses the request.
            currentIndex = next;
            co_await SwitchToVehicle(availableIds[next]);
        }
        // The rest comes on top of the switch's own time, since that was awaited, and is also
        // taken when no soldier was chosen.
        co_await WholeMilliseconds(Random::Range(minStressInterval, maxStressInterval));
    }
}

void SoldierSwitcherStressTest::OnGui()
{
    if (showDebugInfo) {
        DrawLabels();
        DrawControls();
    }
    if (enableVisualArrows)
        DrawArrows();
}

void SoldierSwitcherStressTest::DrawLabels()
{
    float y = COLUMN_TOP;
    // Moves y down with each row drawn, so the optional rows below close up without gaps: 10, 35,
    // 60 and so on.
    const auto line = [&](std::string_view text) {
        Gui::Label({COLUMN_X, y, ROW_SIZE.x, ROW_SIZE.y}, text, labelStyle);
        y += ROW_STEP;
    };
    const int count = static_cast<int>(availableIds.size());
    // With an empty list the row reads "?" and [1/0] and no id is looked up.
    const bool known = currentIndex >= 0 && currentIndex < count;
    line(Format("FPS: {0:F1}", framesPerSecond));
    line(Format("Mode: {0} (Tab to switch)", currentMode));
    line(Format("Current Vehicle: {0} [{1}/{2}]", known ? std::to_string(availableIds[currentIndex]) : "?",
                currentIndex + 1, count));
    line(Format("Switches: {0}, Errors: {1}", switchCount, errorCount));
    if (isSwitching)
        line("SWITCHING...");
    if (isStressTest)
        line(Format("STRESS TEST: {0:F1}s / {1:F1}s", Time::Now() - stressTestStartTime, stressTestDuration));
    if (isPaused)
        line("TEST PAUSED - Press P to resume");

    // Shown and hidden in turn for a quarter of a second each: at 10.3 s, 41 is odd and hides the
    // text, at 10.5 s, 42 shows it.
    const bool blinkShows = FloorToInt(Time::Now() * BLINKS_A_SECOND) % 2 == 0;
    if (!warningText.empty() && Time::Now() < warningEndTime && blinkShows) {
        const GuiStyle warning{
            .fontSize = WARNING_FONT_SIZE, .alignment = Anchor::Center, .bold = true, .textColor = Color::RED};
        const Vector2 middle = Screen::Size() / 2.f;
        Gui::Label({middle.x - WARNING_SIZE.x / 2, middle.y - WARNING_SIZE.y / 2, WARNING_SIZE.x, WARNING_SIZE.y},
                   warningText, warning);
    }
}

void SoldierSwitcherStressTest::DrawControls()
{
    const float bottom = static_cast<float>(Screen::Height());
    // Rows are placed by their distance from the bottom edge, so they keep their place there at
    // any screen height.
    const auto row = [&](float above, std::string_view text) {
        Gui::Label({COLUMN_X, bottom - above, BOTTOM_ROW_SIZE.x, BOTTOM_ROW_SIZE.y}, text, labelStyle);
    };
    row(150, "Controls: ← → - switch, Space - stress test, Tab - mode, P - pause");
    row(125, Format("Settings: Lag={0}, Errors={1} ({2:F0}%), Rapid={3}", simulateLag, simulateRandomErrors,
                    errorChance * 100, enableRapidSwitching));

    const auto toggle = [&](float above, bool& value, std::string_view text) {
        // Writes the box's state straight back into the setting, so a click takes effect from the
        // next check on.
        value = Gui::Toggle({COLUMN_X, bottom - above, TOGGLE_SIZE.x, TOGGLE_SIZE.y}, value, text, labelStyle);
    };
    toggle(100, stopOnCloneKill, "Stop on CLONE KILL log");
    toggle(70, stopOnMissingWeapon, "Stop on missing weapon");
    toggle(40, checkForClones, Format("Check for clones after {0:F0}ms", cloneCheckDelay * 1000));
}

void SoldierSwitcherStressTest::DrawArrows()
{
    // Centres the square: on a screen 1080 high with size 100 its top is at 490.
    const float middle = (static_cast<float>(Screen::Height()) - arrowSize) / 2;
    const auto arrow = [&](float x, std::string_view text, bool held) {
        GuiStyle style{.fontSize = static_cast<float>(FloorToInt(arrowSize * ARROW_FONT_SHARE)),
                       .alignment = Anchor::Center,
                       .padding = 0};
        // A held key wins over a running switch, so the disabled colour shows only on an arrow
        // that is not held.
        style.textColor = held ? arrowPressedColor : isSwitching ? arrowDisabledColor : arrowNormalColor;
        Gui::Label({x, middle, arrowSize, arrowSize}, text, style);
    };
    arrow(LEFT_ARROW_X, "◄", leftArrowHeld);
    arrow(static_cast<float>(Screen::Width()) - RIGHT_ARROW_FROM_RIGHT, "►", rightArrowHeld);
}
