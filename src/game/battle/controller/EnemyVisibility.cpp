/*
 * Builds a fresh set of visible units and one of visible turrets on each tick and sends only what
 * differs from the tick before. A set is gathered in steps: first what the player's living team
 * mates see (in a deathmatch, only the player's own unit), then what the turrets of the side see,
 * then friends, which need no sight at all. `AnnounceChanges` compares the new set with the old
 * one, which the new one then replaces. Units look with a ray that must hit the target first,
 * turrets with a line that only scenery can block.
 */
#include "game/battle/controller/EnemyVisibility.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/battle/BattleController.h"
#include "game/battle/StaticContainer.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tools/MiscTools.h"
#include "game/units/core/VehicleController.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/devices/TurretTower.h"

#include <algorithm>

namespace {

using Unit = EnemyVisibility::Unit;
using Turret = EnemyVisibility::Turret;

constexpr float TICK_SECONDS = 0.5f;
constexpr float EYE_HEIGHT = 1.5f;
constexpr float MAX_VISIBLE_DISTANCE = 500;

template <class T>
bool Holds(const std::vector<Ref<T>>& set, const Ref<T>& item)
{
    return std::ranges::find(set, item) != set.end();
}

/// The test, which is mostly a ray, is spared for what is in the set already.
template <class T, class Test>
void AddThose(std::vector<Ref<T>>& set, const std::vector<Ref<T>>& candidates, const Test& passes)
{
    for (const Ref<T>& candidate : candidates) {
        // The null check comes first, so the tests may dereference the candidate. As the set grows
        // during the loop, a candidate that is listed twice is still added once.
        if (candidate && !Holds(set, candidate) && passes(candidate))
            set.push_back(candidate);
    }
}

/// Sends the difference between two ticks. What `staysShown` is not hidden although it has left the set.
template <class T, class Test>
void AnnounceChanges(const std::vector<Ref<T>>& before, const std::vector<Ref<T>>& now, const Test& staysShown)
{
    for (const Ref<T>& item : before) {
        // An empty reference is passed over, since it has no id to send.
        if (item && !Holds(now, item) && !staysShown(item))
            Dispatcher::Send(EventId::HideEnemy, EventInfo_I(item->ID()));
    }
    for (const Ref<T>& item : now) {
        if (item && !Holds(before, item))
            Dispatcher::Send(EventId::ShowEnemy, EventInfo_I(item->ID()));
    }
}

bool IsDeathmatch()
{
    return BattleController::Instance()->BattleMode() == GameMode::Deathmatch;
}

bool IsOurs(const Turret& turret)
{
    // Without a unit of his own the player has no friends here, and every turret counts as not
    // ours.
    const Unit me = BattleController::MyVehicle();
    return turret && me && turret->IsFriend(me);
}

/// The units of the player's team that are able to look.
std::vector<Unit> Lookouts(const Unit& me)
{
    // This is a copy, so erasing from it leaves the shared team list as it is.
    std::vector<Unit> team = BattleController::playersByTeams.GetOr(me->TeamId());
    std::erase_if(team, [](const Unit& unit) { return !unit || !unit->IsAvailable() || !unit->IsAlive(); });
    return team;
}

bool FacesTowards(const Unit& observer, Vector3 point)
{
    // The sign of the flat dot product tells front from back, so neither length nor height
    // matters. With the weapon along (0, 0, 1), a point 10 to the side and 1 ahead gives 1 and is
    // in front; 10 to the side and 2 behind gives -2 and is not. Exactly sideways gives 0 and
    // still counts.
    const Vector3 way = point - observer->Object().Position();
    const Vector3 forward = observer->WeaponForward();
    return observer->GetWeaponKit() && way.x * forward.x + way.z * forward.z >= 0;
}

// Null on either side gives false. `CanSee` relies on this, and so does the deathmatch check,
// which passes the player's unit without looking whether there is one.
bool CanSeeByAngle(const Unit& observer, const Unit& target)
{
    // `id` is the catalogue's, so soldiers of one kind notice each other all around.
    return observer && target && (observer->id == target->id || FacesTowards(observer, target->Object().Position()));
}

bool CanSeeTurretByAngle(const Unit& observer, const Turret& target)
{
    return observer && target && FacesTowards(observer, target->Object().Position());
}

/// Whether the first thing on the line from the unit's eye through the point belongs to the target.
template <class T>
bool LookHits(const Unit& observer, Vector3 point, const Ref<T>& target)
{
    // The eye is raised along the unit's own up axis, so it leans with the unit on a slope.
    const Vector3 eye = observer->WeaponPosition() + observer->Object().Up() * EYE_HEIGHT;
    const auto hit = Physics::Raycast(eye, point - eye, MAX_VISIBLE_DISTANCE);
    // The collider may sit on a child part, so its owner is sought up the hierarchy. Whatever else
    // is hit first blocks the view, a friend included.
    return hit && hit->collider->Object().template GetInParents<T>() == target;
}

bool IsClearOfScenery(Vector3 from, Vector3 to)
{
    return !Physics::CastLine(from, to, MiscTools::GetLayerMask({Layer::Key::Terrain, Layer::Key::Default}));
}

} // namespace

bool EnemyVisibility::IsShown(int playerId)
{
    // Reads the stored set, so the answer can be up to one tick old and is false before `Start`.
    // Friends are in that set too.
    const Unit unit = BattleController::FindVehicle(playerId);
    return running && unit && std::ranges::find(running->oldChecked, unit) != running->oldChecked.end();
}

void EnemyVisibility::Start()
{
    running = this;
    // A repeated `Start` ends the earlier loop, so two loops never compare and replace the same
    // sets.
    changeVis.Stop();
    changeVis = ChangeVisability();
}

Routine EnemyVisibility::ChangeVisability()
{
    while (true) {
        PlayersChangeVisible();
        TurretChangeVisible();
        co_await Seconds(TICK_SECONDS);
    }
}

void EnemyVisibility::PlayersChangeVisible()
{
    const Unit me = BattleController::MyVehicle();
    std::vector<Unit> seen = IsDeathmatch() ? DeathMatchVisibilityCheck() : VisibilityCheck();
    // Living friends join without a ray, wherever they are. They come after the look, so those
    // already seen are not added again.
    AddThose(seen, BattleController::allVehicles.Values(),
             [&](const Unit& unit) { return StaticContainer::IsFriendOfItemOwner(unit, me) && unit->IsAlive(); });

    // The tests above let no dead unit into the set, so a death leads to `HideEnemy` on the next
    // tick, for a friend as well. Only a living friend who drops out stays shown.
    AnnounceChanges(oldChecked, seen,
                    [&](const Unit& unit) { return unit->IsAlive() && StaticContainer::AreFriends(unit, me); });
    // The old set is needed for the comparison, so it is replaced last.
    oldChecked = std::move(seen);
}

void EnemyVisibility::TurretChangeVisible()
{
    std::vector<Turret> seen = IsDeathmatch() ? DeathMatchTurretVisibilityCheck() : TurretVisibilityCheck();
    AddThose(seen, BattleController::allTurrets.Values(), IsOurs);

    // `IsOurs` both adds our turrets to the set and keeps them from being hidden.
    AnnounceChanges(oldTurretChecked, seen, IsOurs);
    oldTurretChecked = std::move(seen);
}

std::vector<Unit> EnemyVisibility::VisibilityCheck()
{
    const Unit me = BattleController::MyVehicle();
    if (!me)
        return {};

    std::vector<Unit> enemies;
    // Whoever is on another team than the player's is an enemy candidate.
    for (const auto& [teamId, team] : BattleController::playersByTeams) {
        if (teamId != me->TeamId())
            enemies.insert(enemies.end(), team.begin(), team.end());
    }

    std::vector<Unit> seen;
    // The result is the union of what all lookouts see. With 5 lookouts and 5 enemies there are at
    // most 25 rays, and an enemy found by the first lookout costs the other four nothing.
    for (const Unit& lookout : Lookouts(me))
        AddThose(seen, enemies, [&](const Unit& enemy) { return enemy->IsAvailable() && CanSee(lookout, enemy); });
    AddTurretsVisible(enemies, seen);
    return seen;
}

std::vector<Unit> EnemyVisibility::DeathMatchVisibilityCheck()
{
    const Unit me = BattleController::MyVehicle();
    const std::vector<Unit> units = BattleController::allVehicles.Values();
    std::vector<Unit> seen;
    // Every unit is a candidate, since there are no teams to tell apart; only the player's own
    // eyes count.
    AddThose(seen, units, [&](const Unit& unit) { return unit->IsAvailable() && CanSee(me, unit); });
    AddTurretsVisible(units, seen);
    return seen;
}

void EnemyVisibility::AddTurretsVisible(const std::vector<Unit>& candidates, std::vector<Unit>& seen)
{
    for (const Turret& turret : BattleController::allTurrets.Values()) {
        if (IsOurs(turret))
            AddThose(seen, candidates, [&](const Unit& unit) { return CanSeePlayer(turret, unit); });
    }
}

std::vector<Turret> EnemyVisibility::TurretVisibilityCheck()
{
    const Unit me = BattleController::MyVehicle();
    if (!me)
        return {};

    const std::vector<Turret> turrets = BattleController::allTurrets.Values();
    std::vector<Turret> seen;
    // The lambda is generic so that one body serves both overloads of `CanSeeTurret`, for a unit
    // and for a turret. Our own turrets are left out here because `TurretChangeVisible` adds them
    // untested.
    const auto addSeenBy = [&](const auto& observer) {
        AddThose(seen, turrets,
                 [&](const Turret& turret) { return !IsOurs(turret) && CanSeeTurret(observer, turret); });
    };
    std::ranges::for_each(Lookouts(me), addSeenBy);
    for (const Turret& turret : turrets) {
        if (IsOurs(turret))
            addSeenBy(turret);
    }
    return seen;
}

std::vector<Turret> EnemyVisibility::DeathMatchTurretVisibilityCheck()
{
    // Ownership goes by player id here, not by `IsFriend`.
    const auto isMine = [](const Turret& turret) {
        return turret && turret->OwnerID() == BattleController::MyPlayerId();
    };
    const std::vector<Turret> turrets = BattleController::allTurrets.Values();
    const auto isSeen = [&](const Turret& turret) {
        // The tests run from cheap to dear: an own turret passes at once, then the player's unit
        // looks, and the own turrets look only if it saw nothing.
        return isMine(turret) || CanSeeTurret(BattleController::MyVehicle(), turret) ||
               std::ranges::any_of(turrets,
                                   [&](const Turret& own) { return isMine(own) && CanSeeTurret(own, turret); });
    };

    std::vector<Turret> seen;
    AddThose(seen, turrets, isSeen);
    return seen;
}

Turret EnemyVisibility::TurretVisible(const Unit& unit)
{
    // The first match in the order of the container wins, which need not be the nearest.
    for (const auto& [viewId, turret] : BattleController::allTurrets) {
        if (turret && !turret->IsFriend(unit) && CanSeeTurret(unit, turret))
            return turret;
    }
    return nullptr;
}

bool EnemyVisibility::CanSee(const Unit& observer, const Unit& target)
{
    const auto isArmedAndAlive = [](const Unit& unit) { return unit->GetWeaponKit() && unit->IsAlive(); };
    // The order matters: the angle test rejects null before the other two dereference, and the
    // ray, the costliest part, runs last.
    return CanSeeByAngle(observer, target) && isArmedAndAlive(observer) && isArmedAndAlive(target) &&
           LookHits(observer, target->WeaponPosition(), target);
}

bool EnemyVisibility::CanSeeTurret(const Unit& observer, const Turret& target)
{
    return CanSeeTurretByAngle(observer, target) && observer->IsAlive() &&
           LookHits(observer, target->Object().Position(), target);
}

bool EnemyVisibility::CanSeePlayer(const Turret& observer, const Unit& target)
{
    // The observer is not checked for null, so callers must pass a turret that exists, as
    // `AddTurretsVisible` does through `IsOurs`.
    return target && target->IsAlive() &&
           IsClearOfScenery(observer->BodyCollider()->WorldBounds().center,
                            target->BodyCollider()->WorldBounds().center);
}

bool EnemyVisibility::CanSeeTurret(const Turret& observer, const Turret& target)
{
    if (!observer || !target || observer->IsDestroyed() || target->IsDestroyed())
        return false;
    // A turret without a tower looks from its own position. The line ends half the target's height
    // above its position, so for a height of 4 it ends 2 above.
    const Ref<TurretTower> tower = observer->Object().GetInChildren<TurretTower>();
    return IsClearOfScenery(tower ? tower->LookPoint() : observer->Object().Position(),
                            target->Object().Position() + Vector3(0, target->Height() / 2, 0));
}
