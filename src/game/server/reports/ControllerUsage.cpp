/*
 * Adds up the seconds each kind of controller was the active one, with Activate closing one
 * stretch and opening the next, and turns the sums into shares when stopped.
 */
#include "game/server/reports/ControllerUsage.h"

namespace Http {

void ControllerUsage::Start()
{
    activeTime.clear();
    active.reset();
    startTime = Time::Real();

    PlayerControls& controls = PlayerControls::Get();
    // Removed first, so a Start without a Stop before it does not subscribe twice.
    controls.lastControllerChanged -= BIND(Activate);
    controls.lastControllerChanged += BIND(Activate);
    Activate(controls.LastController());
}

Value ControllerUsage::Stop()
{
    PlayerControls::Get().lastControllerChanged -= BIND(Activate);
    // Activating the same kind again adds its last, still open stretch to the sum.
    if (active)
        Activate(*active);

    Value shares = Value::NewDictionary();
    for (const auto& [kind, seconds] : activeTime) {
        // With 30 of 120 seconds on one kind, its share is 0.25.
        if (seconds > 0)
            shares.Set(EnumName(kind), static_cast<float>(seconds / (Time::Real() - startTime)));
    }
    return shares;
}

void ControllerUsage::Activate(ControllerKind kind)
{
    // A mouse that clicks the on-screen controls is still a mouse.
    if (active == ControllerKind::Mouse && kind == ControllerKind::Custom)
        return;
    if (active)
        activeTime[*active] += Time::Real() - activeSince;
    active = kind;
    activeSince = Time::Real();
}

} // namespace Http
