// The table of a unit's running effects. What an effect does to the unit is in VehicleEffect::ApplyToVehicle.

#include "engine/realtime/Realtime.h"
#include "game/battle_ui/effects/IEPanel.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

#include <set>

// Runs only on the copy that owns the unit. It leaves the table alone: it only announces the
// effect to all clients.
void VehicleController::ApplyEffect(const VehicleEffect& effect)
{
    if (!IsMine())
        return;

    // The new id keeps two runs of one effect apart in the table, which is keyed by id. The start
    // is network time, the clock that UpdateVehicleBonusEffects later compares the end with.
    const auto started = std::make_shared<VehicleEffect>(VehicleEffect::GetNewId(), effect.type, effect.modType,
                                                         effect.ModValue(), effect.Duration(), Realtime::NetworkTime(),
                                                         effect.source, effect.icon, effect.consumableId);
    Dispatcher::Send(EventId::TankEffectApply, EventInfo_IE(PlayerId(), started), EventTargetType::ToAll);
}

// Returns true only if the effect's cell held nothing before and the effect has to be taken back
// later. With a Speed effect running in cell 4, a Speed effect for cell 7 first cancels all of
// cell 4, is then applied, and gives true if it must be returned.
bool VehicleController::FixateEffect(const VehicleEffect& effect)
{
    // The cells are gathered before any is cancelled, because cancelling changes the table being
    // walked. The set makes several effects in one cell lead to a single cancellation.
    std::set<int> replacedCells;
    for (const auto& [effectId, running] : effects) {
        if (running.type == effect.type && running.UI_Id() != effect.UI_Id())
            replacedCells.insert(running.UI_Id());
    }
    for (const int uiId : replacedCells) {
        CancelAllEffectsForUI_ID(uiId);
        if (IEPanel::Instance() && IsMain())
            IEPanel::RemoveCell(uiId);
    }

    // A repeat from the same source only extends what runs.
    bool hasCell = false;
    // A cell can hold effects of several types. A new type in a running cell extends the others
    // and is still applied, but hasCell makes the result false.
    bool isRepeat = false;
    for (auto& [effectId, running] : effects) {
        if (running.UI_Id() != effect.UI_Id())
            continue;
        running.SetEndTime(effect.EndTime());
        hasCell = true;
        isRepeat = isRepeat || running.type == effect.type;
    }

    // Applying a repeat again would change the unit's parameter a second time.
    if (!isRepeat)
        EffectItself(effect, false);
    return !hasCell && effect.MustBeReturned();
}

void VehicleController::TakeEffectAway(int effectId)
{
    // An id that is no longer in the table is ignored, so a repeated cancellation does no harm.
    if (const VehicleEffect* effect = effects.Find(effectId))
        EffectItself(*effect, true);
}

// The effect is taken by value on purpose: TakeEffectAway passes an entry of the table, and a
// reference to it would dangle once Remove has run.
void VehicleController::EffectItself(VehicleEffect effect, bool inverted)
{
    if (inverted)
        effects.Remove(effect.id);

    // It is stored afterwards, since applying it notes the value that it replaces.
    effect.ApplyToVehicle(*this, inverted);
    // An effect that need not be returned is never stored, so it neither expires nor can be
    // cancelled.
    if (!inverted && effect.MustBeReturned())
        effects.Set(effect.id, effect);
}

void VehicleController::UpdateVehicleBonusEffects()
{
    // Effects of type None are skipped here, so they stay until something cancels them explicitly.
    CancelEffects([](const VehicleEffect& effect) {
        return effect.type != EffectDataParameterType::None && effect.EndTime() <= Realtime::NetworkTime();
    });
}

void VehicleController::CancelAllEffects()
{
    CancelEffects([](const VehicleEffect&) { return true; });
}

void VehicleController::CancelAllEffectsForUI_ID(int uiId)
{
    CancelEffects([uiId](const VehicleEffect& effect) { return effect.UI_Id() == uiId; });
}

void VehicleController::CancelEffects(const std::function<bool(const VehicleEffect&)>& isChosen)
{
    // Each announcement comes back inside the call, and changes the table.
    std::vector<int> effectsToCancel;
    for (const auto& [effectId, effect] : effects) {
        if (isChosen(effect))
            effectsToCancel.push_back(effectId);
    }
    for (const int effectId : effectsToCancel)
        Dispatcher::Send(EventId::TankEffectCancelled, EventInfo_II(PlayerId(), effectId), EventTargetType::ToAll);
}
