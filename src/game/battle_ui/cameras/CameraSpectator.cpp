/*
 * Chooses whom a dead player watches. A tap or click is sent as an event, which comes back to this
 * class through its own subscription and moves the camera to another living unit; a unit in view
 * that is gone or dead leads to the same switch. Use counts spread the choice over the candidates,
 * and they are forgotten when the player respawns.
 */
#include "game/battle_ui/cameras/CameraSpectator.h"

#include "engine/base/Random.h"
#include "engine/device/Device.h"
#include "engine/input/RawInput.h"
#include "engine/widgets/Label.h"
#include "game/battle/BattleController.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>

CameraSpectator::CameraSpectator(BattleCamera& camera) : camera(camera)
{
    Dispatcher::Subscribe(EventId::MyTankRespawned, BIND(ForgetUseCounts));
    Dispatcher::Subscribe(EventId::SwitchToAnotherVeh, BIND(ForceSwitchToAnotherVehicle));
}

void CameraSpectator::WatchForTap()
{
    // Reading the button flag also clears it, so one press of a button suppresses one check and
    // not the taps after it.
    const Ref<VehicleController> me = BattleController::MyVehicle();
    // After the battle the camera stays at the start place, whatever is clicked in the final table.
    if (me && me->IsDead() && !BattleController::IsBattleFinished() && !std::exchange(uiButtonPressed, false))
        RecordMouseAndTouch();
}

void CameraSpectator::RecordMouseAndTouch()
{
    const std::span<const Touch> touches = RawInput::Touches();
    // Of the touches just the first counts, and just in the frame in which it begins, so a finger
    // held down does not keep switching.
    if (Device::IsHandheld() ? !touches.empty() && touches.front().phase == TouchPhase::Began
                             : RawInput::WasPressed(MouseButton::Left))
        Dispatcher::Send(EventId::SwitchToAnotherVeh);
}

bool CameraSpectator::KeepsUnitInView()
{
    const Ref<VehicleController> unit = camera.VehicleInView();
    if (unit && unit->CameraEndPoint() && unit->IsAlive())
        return true;
    // The answer is false even if the switch succeeds, so the new unit is first judged at the next
    // call.
    ForceSwitchToAnotherVehicle();
    return false;
}

void CameraSpectator::AnnounceUnitInView() const
{
    if (const Ref<StatTable> table = StatTable::Instance(); table && table->VehInViewName)
        table->VehInViewName->SetText(camera.VehicleInView()->PlayerName());
    camera.MoveEyeInStatTable();
}

void CameraSpectator::ForceSwitchToAnotherVehicle()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    // The event may come while the player lives or has no unit; the view then stays as it is.
    if (!me || me->IsAlive())
        return;

    const bool isTeamMode = BattleController::Instance()->IsTeamMode();
    Units candidates;
    for (const auto& [playerId, unit] : BattleController::allVehicles) {
        // In a team mode a dead player may watch his own team alone.
        if (unit && unit->IsAlive() && unit->CameraEndPoint() && (!isTeamMode || unit->TeamId() == me->TeamId()))
            candidates.push_back(unit);
    }
    if (candidates.empty())
        return;
    // The pick can be the unit already in view, and then there is nothing to switch.
    if (const Ref<VehicleController> next = GiveMeNextVehicle(candidates); next != camera.VehicleInView())
        camera.SwitchTo(next);
}

Ref<VehicleController> CameraSpectator::GiveMeNextVehicle(const Units& candidates)
{
    const auto anyCandidate = [&] { return ItemAt(candidates, Random::Range(0, CountOf(candidates))); };

    // An empty count list marks the first pick since the start or the last respawn. Everybody then
    // enters with a count of 1 and the choice is random, without raising a count.
    const bool isFirstPick = vehUseCount.empty();
    if (isFirstPick)
        currentVehicles.clear();
    for (const Ref<VehicleController>& candidate : candidates) {
        if (std::ranges::find(currentVehicles, candidate) == currentVehicles.end()) {
            currentVehicles.push_back(candidate);
            // A newcomer starts at the current minimum rather than at zero, or he would be shown
            // again and again until he caught up with the others.
            vehUseCount.push_back({candidate, isFirstPick ? 1 : currentMin});
        }
    }
    if (isFirstPick)
        return anyCandidate();

    for (auto record = vehUseCount.begin(); record != vehUseCount.end();) {
        if (!record->controller || record->controller->IsDead()) {
            record = vehUseCount.erase(record);
            continue;
        }
        // The minimum is taken anew for each record, since erasing the dead can raise it. With A,
        // B and C at 1, three picks give A, B and C and leave all at 2; the fourth gives A again.
        currentMin = std::ranges::min(vehUseCount, {}, &VehicleUseCount::usedCount).usedCount;
        if (record->usedCount == currentMin) {
            ++record->usedCount;
            return record->controller;
        }
        ++record;
    }
    // Reached when the least count belonged to a dead unit further down the list: with A at 2 and
    // a dead B at 1, A is passed over and B erased.
    return anyCandidate();
}
