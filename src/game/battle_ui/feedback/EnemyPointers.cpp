/*
 * Keeps pointers to enemies by player id and decides which of them show. Events add and remove the
 * pointers; a timer started in OnStart runs SelectEnemies, which sorts the enemies by distance and
 * switches their pointers on and off. Pointers made before the player's own unit appears start
 * hidden and are checked again when it does, since friends cannot be told from enemies earlier.
 */
#include "game/battle_ui/feedback/EnemyPointers.h"

#include "engine/content/Fields.h"
#include "engine/render/Camera.h"
#include "game/battle/StaticContainer.h"
#include "game/battle_ui/MainEnemy.h"
#include "game/battle_ui/feedback/EnemyPointer.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/core/VehicleController.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(EnemyPointers);

namespace {

constexpr int ENEMIES_IN_VIEW = 5;
constexpr float ALPHA_RATIO = 0.1f;
constexpr float SELECTION_PERIOD = 0.2f;

// While the player has no unit the answer is provisional, and OnMainTankAppeared asks again.
bool IsEnemy(const Ref<VehicleController>& unit)
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    return unit && unit != me && !unit->IsMain() && !StaticContainer::AreFriends(me, unit);
}

} // namespace

void EnemyPointers::Describe(Fields& field)
{
    field.Required("pointerPrefab", pointerPrefab);
    field("fieldSize", fieldSize);
}

void EnemyPointers::OnWake()
{
    // The pointers read the size through a static call, as they hold no link to this object.
    sharedFieldSize = fieldSize;
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
    Dispatcher::Subscribe(EventId::TankJoinedBattle, BIND(OnTankJoinedBattle));
    Dispatcher::Subscribe(EventId::TankAvailabilityChanged, BIND(OnTankAvailabilityChanged));
    Dispatcher::Subscribe(EventId::TankLeftTheGame, BIND(OnTankLeftTheGame));
    Dispatcher::Subscribe(EventId::SecondaryWeaponUsed, BIND(OnSecondaryWeaponUsed));
}

void EnemyPointers::OnStart()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;

    cameraTransform = &camera->Object();
    // EnemyInView compares cosines, so half the view angle is stored as one: 60 degrees give cos
    // 30 = 0.866.
    viewAngleCos = std::cos(glm::radians(camera->fieldOfView) / 2);
    CallRepeating(0, SELECTION_PERIOD, BIND(SelectEnemies));
}

void EnemyPointers::OnTankJoinedBattle(const EventInfo_I& player)
{
    const Ref<VehicleController> unit = BattleController::FindVehicle(player.int1);
    if (!IsEnemy(unit))
        return;

    // An id that joins again gets a new pointer; without this the old object would stay in the
    // scene with no entry left to remove it by.
    Remove(player.int1);
    const Ref<EnemyPointer> pointer = pointerPrefab->Object().Copy({.parent = &Object()})->Get<EnemyPointer>();
    pointer->vehicle = unit;
    pointer->Object().SetActive(BattleController::MyVehicle() && unit->IsAvailable());
    pointers.Set(player.int1, pointer);
}

void EnemyPointers::OnMainTankAppeared()
{
    // Until now there was nobody to be a friend of.
    for (const int playerId : pointers.Keys()) {
        if (!IsEnemy(pointers.At(playerId)->vehicle))
            Remove(playerId);
    }
    // All that remain go on for now; the next SelectEnemies hides those that should not show.
    EnablePoints();
}

void EnemyPointers::EnablePoints()
{
    for (const auto& [playerId, pointer] : pointers)
        pointer->Object().SetActive(true);
}

void EnemyPointers::OnTankAvailabilityChanged(const EventInfo_II& change)
{
    // This just hides a pointer at once. Showing it again is left to SelectEnemies, which knows
    // the distances and the view.
    if (const Ref<EnemyPointer> pointer = pointers.GetOr(change.int1);
        pointer && BattleController::MyVehicle() && change.int2 == 0)
        pointer->Object().SetActive(false);
}

void EnemyPointers::OnTankLeftTheGame(const EventInfo_I& player)
{
    Remove(player.int1);
}

void EnemyPointers::OnSecondaryWeaponUsed(const EventInfo_III& use)
{
    MarkMainEnemy(pointers, use);
}

void EnemyPointers::Remove(int playerId)
{
    if (const Ref<EnemyPointer> pointer = pointers.GetOr(playerId))
        pointer->Object().Destroy();
    pointers.Remove(playerId);
}

void EnemyPointers::SelectEnemies()
{
    const Ref<VehicleController> me = BattleController::MyVehicle();
    if (!me || !cameraTransform || !Object().IsActiveInScene())
        return;

    std::vector<EnemyInfo> orderedEnemies;
    for (const auto& [playerId, pointer] : pointers) {
        // An unavailable enemy is skipped before the sorting, so it takes up none of the places.
        if (!pointer->vehicle || !pointer->vehicle->IsAvailable()) {
            pointer->Object().SetActive(false);
            continue;
        }
        // Squared distances sort the same way, so no root is needed. Inserting at the lower bound
        // keeps the list ordered, nearest first.
        const float distance = SquaredDistance(me->Object().Position(), pointer->vehicle->Object().Position());
        orderedEnemies.insert(std::ranges::lower_bound(orderedEnemies, distance, {}, &EnemyInfo::sqrDistance),
                              {pointer, distance});
    }

    int place = 0;
    int shownCount = 0;
    for (const EnemyInfo& enemy : orderedEnemies) {
        // Enemies in view use up places too: with A to F by distance and B in view, A, C, D and E
        // show and F, the sixth, does not. Their alphas are 1, 0.9, 0.8 and 0.7, as shownCount
        // passes over B.
        const bool shown = ++place <= ENEMIES_IN_VIEW && !EnemyInView(enemy.pointer->vehicle->Object());
        enemy.pointer->Object().SetActive(shown);
        if (shown)
            enemy.pointer->SetAlpha(1 - ALPHA_RATIO * static_cast<float>(shownCount++));
    }
}

bool EnemyPointers::EnemyInView(const SceneObject& enemy) const
{
    // This tests a cone round the camera's axis and ignores obstacles. With a view angle of 60
    // degrees, an enemy 20 degrees off the axis gives 0.94 and is in view; one 40 degrees off
    // gives 0.77 and is not.
    return Dot(cameraTransform->Forward(), Normalized(enemy.Position() - cameraTransform->Position())) >= viewAngleCos;
}
