/*
 * Beeps near the end of a battle while the player has a vehicle. Each update tests the condition
 * and starts the Tick routine unless it is running; the routine tests the same condition before
 * each beep and ends by itself.
 */
#include "game/media/audio/interface/CountdownBeep.h"

#include "engine/audio/SoundClip.h"
#include "engine/content/Fields.h"
#include "game/battle/BattleController.h"
#include "game/media/audio/interface/BattleSoundManager.h"

REGISTER_COMPONENT(CountdownBeep);

namespace {

constexpr int COUNTDOWN_REMAINING_TIME_MIN = 5;
constexpr int COUNTDOWN_REMAINING_TIME_MAX = 10;
constexpr float BEEP_FREQUENCY_MIN = 0.5f;
constexpr float BEEP_FREQUENCY_MAX = 1;

/// The tutorial has no time limit, and reports a remaining time far below zero.
bool IsCountingDown()
{
    if (!BattleController::MyVehicle())
        return false;

    const int remaining = BattleController::TimeRemaining();
    // The lower bound keeps zero and negative times silent.
    return remaining >= 1 && remaining <= COUNTDOWN_REMAINING_TIME_MAX;
}

} // namespace

void CountdownBeep::Describe(Fields& field)
{
    field("timerTickSound", timerTickSound);
}

void CountdownBeep::OnUpdate()
{
    if (IsCountingDown())
        PlayCountdownSound();
}

void CountdownBeep::PlayCountdownSound()
{
    // Without this check each frame would start a new routine.
    if (!ticking.IsRunning())
        ticking = Tick();
}

Routine CountdownBeep::Tick()
{
    while (IsCountingDown()) {
        BattleSoundManager::PlaySimpleSound(timerTickSound);
        // Read again for each beep: with 6 seconds left the pause is 1 second, with 5 it is 0.5.
        const bool isNearlyOver = BattleController::TimeRemaining() <= COUNTDOWN_REMAINING_TIME_MIN;
        co_await Seconds(isNearlyOver ? BEEP_FREQUENCY_MIN : BEEP_FREQUENCY_MAX);
    }
}
