/*
 * Runs a view's start work once the wheel's model exists, either within the call to `Start` or
 * later from a routine on the component. Both ways end in `RunStart`, which logs a standard
 * exception from the work and does not pass it on.
 */
#include "game/rewards/wheel/WheelModelWait.h"

#include "engine/base/Format.h"
#include "game/rewards/wheel/WheelOfFortuneData.h"

#include <exception>

namespace WheelModelWait {
namespace {

void RunStart(const std::string& className, const std::function<void(WheelOfFortuneData& model)>& start)
{
    try {
        // Every caller has seen the model exist on this very frame.
        start(*WheelOfFortuneData::Instance());
    } catch (const std::exception& error) {
        Logger::Error("[" + className + "] Error in Start: " + error.what());
    }
}

// The arguments are taken by value, since the routine goes on after `Start` has returned.
Routine Waiting(std::string className, std::function<void(WheelOfFortuneData& model)> start)
{
    int steps = 0;
    // Fifty steps of 0.1 seconds make the 5 seconds of the error text, with a warning at steps 10,
    // 20 and so on.
    while (!WheelOfFortuneData::Instance() && steps < MAX_STEPS) {
        co_await Seconds(STEP_SECONDS);
        ++steps;
        if (steps % STEPS_BETWEEN_WARNINGS == 0 && !WheelOfFortuneData::Instance())
            Logger::Warning(
                Format("[" + className + "] Waiting for WheelOfFortuneData.Instance... attempt {0}", steps));
    }
    if (!WheelOfFortuneData::Instance()) {
        Logger::Error("[" + className + "] WheelOfFortuneData.Instance failed to initialize after 5 seconds");
        co_return;
    }
    RunStart(className, start);
}

} // namespace

void Start(Component& component, std::string className, std::function<void(WheelOfFortuneData& model)> start)
{
    if (WheelOfFortuneData::Instance()) {
        RunStart(className, start);
        return;
    }
    Logger::Warning("[" + className + "] WheelOfFortuneData.Instance is null, delaying initialization");
    RunOn(component, [className, start] { return Waiting(className, start); });
}

} // namespace WheelModelWait
