// How a soldier is hurt, stunned and killed.

#include "engine/base/Finite.h"
#include "engine/physics/Collider.h"
#include "engine/realtime/Realtime.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/bots/BotDispatcher.h"
#include "game/core/components/SoundSetItem.h"
#include "game/core/events/Dispatcher.h"
#include "game/units/soldier/SoldierController.h"

// The event carries the victim's id, the damage, the attacker's id and the shell type, in that
// order. It may concern another player, so the id is compared first. Armor, the health event and
// the statistics are updated even while disconnected; the network calls at the end need a
// connection and an available soldier.
void SoldierController::OnVehicleTakesDamage(const EventInfo_U& hit)
{
    if (hit[0].As<int>() != PlayerId() || IsDead())
        return;

    const int damage = hit[1].As<int>();
    const int attackerId = hit[2].As<int>();
    const auto shellType = static_cast<ShellType>(hit[3].As<int>());
    // The clamp keeps armor from dropping below zero and turns negative damage into none: with 30
    // armor left, a hit of 50 applies 30 and a hit of -5 applies 0.
    const int applied = IsInvulnerable() ? 0 : std::clamp(damage, 0, Armor());
    SetArmor(Armor() - applied);

    // A bot does not go for the owner of a turret, who may be anywhere.
    const bool isFromTurret = shellType == ShellType::Turret || shellType == ShellType::TurretDrone;
    if (Realtime::IsMaster() && BotDispatcher::IsBotId(PlayerId()) && !isFromTurret)
        BotDispatcher::BotTakesDamage(PlayerId(), attackerId);

    Dispatcher::Send(EventId::TankHealthChanged, EventInfo_II(PlayerId(), Armor()));
    if (!IsBot())
        CountTakenHit(shellType, damage);
    if (!IsAvailable() || !Realtime::IsConnected())
        return;

    // The assist is credited with what was really taken off, so damage beyond the remaining armor
    // earns nothing.
    if (applied > 0)
        networkView->Call(SendTo::All, "CountKillAssist", applied, attackerId);
    // The dead were turned away at the top, so being dead here means that this very hit killed
    // him.
    if (IsDead())
        AnnounceKill(attackerId, shellType);
}

void SoldierController::CountTakenHit(ShellType shellType, int damage) const
{
    // Both tests rely on the order of the values in ShellType. Moving a value, or adding one
    // inside these ranges, changes which counters it feeds.
    const bool isDevice = shellType >= ShellType::Turret && shellType <= ShellType::ExplosiveDrone;
    const bool isNamed = shellType >= ShellType::Landmine && shellType <= ShellType::ExplosiveDrone;
    if (shellType != ShellType::Usual && !isNamed)
        return;

    // "TakenHits", "TakenHitsLandmine", "TakenDamageMelee" and so on.
    const std::string kind = isNamed ? std::string(EnumName(shellType)) : "";
    BattleStatisticsManager::Counters& counters = BattleStatisticsManager::BattleStats();
    // The hit is counted before invulnerability is looked at, so an invulnerable soldier still
    // collects hits, while his damage goes to a counter of its own.
    ++counters["TakenHits" + kind];
    if (IsInvulnerable()) {
        counters["ImmortalityTakenDamage"] += damage;
        return;
    }
    // Damage from a device is added twice on purpose of the two keys: once to the shared drone
    // total and once to its own kind.
    if (isDevice)
        counters["TakenDamageDrone"] += damage;
    counters["TakenDamage" + kind] += damage;
}

void SoldierController::CountKillAssist(int damage, int attackerId, const Sent& sent)
{
    if (IsFromOwner(sent))
        RegisterKillAssistDamage(attackerId, damage);
}

void SoldierController::AnnounceKill(int attackerId, ShellType shellType)
{
    Dispatcher::Send(EventId::TankKilledInfo, EventInfo_II(PlayerId(), EnumNumber(shellType)), EventTargetType::ToAll);
    Dispatcher::Send(EventId::HideEnemy, EventInfo_I(PlayerId()));
    Dispatcher::Send(EventId::TankKilled, EventInfo_II(PlayerId(), attackerId), EventTargetType::ToAll);
    networkView->Call(SendTo::All, "Death", PlayerId());
    SetAiming(false);
}

// Runs on every client through AnnounceKill(). A repeated call during the fade neither replays the
// sound nor restarts the wait; it only sets the same switches again.
void SoldierController::Death(int /*playerId*/)
{
    if (!fadeRoutine.IsRunning()) {
        DeathSound();
        fadeRoutine = Fade();
    }
    SetIsAiming(false);
    EnableRigidbody(false);
    SetCollidersEnabled(false);
    bumperCollider->SetEnabled(false);
}

void SoldierController::DeathSound()
{
    if (!deathSounds)
        Logger::Error("Sounds of Death for soldier is null", this);
    else if (!deathSounds->PlayRandom(deathAudioSource))
        Logger::Info("Something goes wrong with DeathSound", this);
}

// Keeps him in the dead state for beforeFadeTime seconds, then makes him unavailable and clears
// that state. Death() holds the routine in fadeRoutine to tell whether it is still running.
Routine SoldierController::Fade()
{
    Dispatcher::Send(EventId::HideEnemy, EventInfo_I(PlayerId()));
    SetIsCanMove(false);
    SetDeath(true);
    SetControls({});
    co_await Seconds(beforeFadeTime);
    SetIsAvailable(false);
    SetDeath(false);
}

void SoldierController::OnMainTankAppeared()
{
    SetDeath(false);
}

void SoldierController::CheckForDead()
{
    if (IsDead())
        SetIsAvailable(false);
}

// The two checks differ in scope: the first concerns only this soldier's own arrival, while the
// second runs whoever joined, so that the master's own soldier publishes his health again.
void SoldierController::TankJoinedBattleHandler(const EventInfo_I& unit)
{
    constexpr float SECONDS_TO_SETTLE = 1;
    if (unit.int1 == PlayerId())
        CallAfter(SECONDS_TO_SETTLE, BIND(CheckForDead));
    if (Realtime::IsMaster() && IsMine())
        CallAfter(SECONDS_TO_SETTLE, BIND(RepublishHealth));
}

void SoldierController::RepublishHealth()
{
    // The room may have been left during the delay, so it is asked for again here.
    if (Realtime::InRoom())
        SetCustomProperties(StatisticKey::Health, Armor());
}

void SoldierController::OnExplosionHitEvent(const SceneObject& explosion)
{
    if (IsAlive())
        networkView->Call(SendTo::All, "OnExplosionHit", explosion.Position(), PlayerId());
}

void SoldierController::OnExplosionHit(Vector3 position, int playerId)
{
    // The sender put its own soldier's id into the call, and any other soldier ignores it.
    if (playerId != PlayerId())
        return;
    // The position comes in over the network, and a NaN or infinite coordinate would be passed on
    // to whatever handles the stun event.
    if (!IsFinite(position))
        return Logger::Warning("Dropped an explosion at a place that is not finite", this);

    SetGrenadeHit();
    Dispatcher::Send(EventId::StunBehaviourStart, EventInfo_IV(playerId, position));
}
