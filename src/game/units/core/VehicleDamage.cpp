// From a hit to the respawn, and the consumables that a unit carries through it.

#include "engine/base/Random.h"
#include "game/battle/GameManager.h"
#include "game/battle/KillAssist.h"
#include "game/battle/map/SpawnPoints.h"
#include "game/battle/statistics/BattleStatisticsManager.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/effects/IEPanel.h"
#include "game/core/events/Dispatcher.h"
#include "game/media/pools/PoolManager.h"
#include "game/shop/units/VehicleInfo.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/GameData.h"
#include "game/units/consumables/BattleConsumable.h"
#include "game/units/core/VehicleController.h"
#include "game/units/visuals/VehicleMarker.h"
#include "game/units/weapons/IShootable.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

/// The overlay usually leaves the battle as its interface starts, before the spawn or within the loading scene's 3 s
/// after it. A device that keeps it up longer earns no more protection than this: his peers cannot hit him meanwhile.
constexpr double LONGEST_HOLD_BEHIND_OVERLAY = 6; // seconds of real time after the spawn

/// Damage only grows, and a peer's claim of a huge one must not wrap it round.
int AddDamage(int total, int more)
{
    const std::int64_t sum = std::int64_t{total} + std::max(more, 0);
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

} // namespace

void VehicleController::OnShellHit(const EventInfo_IIIIV& hit)
{
    if (hit.int1 != PlayerId() || PassOnToController(hit))
        return;

    const bool wasAlive = IsAlive();
    const int armorBefore = Armor();
    FollowAnnouncedDeath();
    Dispatcher::Send(EventId::TankTakesDamage,
                     EventInfo_U({hit.int1, hit.int2, hit.int3, hit.int4, hit.vector, isInvulnerable}));
    NoteUnpublished(armorBefore - Armor(), hit.int3, hit.int4, wasAlive && IsDead());
    if (!timerToProp.IsRunning())
        timerToProp = PublishHealthSoon();
}

/// The attacker addressed the hit to the master of his time, who may since have handed a bot over. Whoever owns the
/// unit now applies it, so that only one copy takes it and the owner's publication carries it to the others.
bool VehicleController::PassOnToController(const EventInfo_IIIIV& hit) const
{
    // Taken here, its health and any death would reach the others after the role, from one who no longer owns it.
    if (IsGoingToHeir()) {
        Dispatcher::Send(EventId::ShellHit, hit, EventTargetType::ToMaster);
        return true;
    }

    const PlayerHandle controller = networkView ? networkView->Controller() : nullptr;
    if (!controller || controller->IsLocal())
        return false;

    Dispatcher::Send(EventId::ShellHit, hit, EventTargetType::ToSpecific, controller->Actor());
    return true;
}

/// Between asking for the switch and hearing of it, this client still owns its room's units, but the relay already
/// gives them to the heir: what it sends about them now, it sends too late.
bool VehicleController::IsGoingToHeir() const
{
    return networkView && networkView->IsRoomObject() && IsMine() && Realtime::IsHandingMasterOver();
}

/// The last owner may have seen the unit die, and told everyone, before its health reached us: then our copy is dead
/// too, and hits that it takes as the new owner neither hurt it nor kill it a second time.
void VehicleController::FollowAnnouncedDeath()
{
    if (!isDeathHeard || IsDead())
        return;
    SetArmor(0);
    Dispatcher::Send(EventId::TankHealthChanged, EventInfo_II(PlayerId(), Armor()));
}

void VehicleController::NoteUnpublished(int damage, int attackerId, int shellType, bool hasDied)
{
    if (damage <= 0 && !hasDied)
        return;
    unpublishedDamage.damage = AddDamage(unpublishedDamage.damage, damage);
    unpublishedDamage.attackerId = attackerId;
    unpublishedDamage.shellType = shellType;
    unpublishedDamage.isDeathDealtWith |= hasDied;
    // The owner's copy shows all that waits to go out.
    unpublishedDamage.shownBy[Realtime::LocalPlayer()->Actor()] = unpublishedDamage.damage;
}

void VehicleController::NoteHandedOver(const UnpublishedDamage& handed, bool hasDied)
{
    for (const auto& [actor, shown] : handed.shownBy) {
        int& shownThere = unpublishedDamage.shownBy[actor];
        shownThere = AddDamage(shownThere, shown);
    }
    NoteUnpublished(handed.damage, handed.attackerId, handed.shellType, handed.isDeathDealtWith || hasDied);
}

/// One write covers all the hits of a burst.
Routine VehicleController::PublishHealthSoon()
{
    for (float waited = 0; waited <= GameData::shellHitSyncInterval; waited += Time::Delta())
        co_await EndOfFrame();
    co_await Until([this] { return !IsGoingToHeir(); });

    // The property of a unit that is no longer ours belongs to its new owner, who would not take it from us.
    const UnpublishedDamage damage = std::exchange(unpublishedDamage, {});
    if (IsMine())
        SetCustomProperties(StatisticKey::Health, Armor());
    else
        HandOver(damage);
}

void VehicleController::PublishHealthNow()
{
    if (!timerToProp.IsRunning())
        return;

    // A burst that was still waiting when the role went on is the new owner's, as it would be after the wait.
    timerToProp.Stop();
    const UnpublishedDamage damage = std::exchange(unpublishedDamage, {});
    if (IsMine() && !IsGoingToHeir())
        SetCustomProperties(StatisticKey::Health, Armor());
    else
        HandOver(damage);
}

/// Only a room object changes hands, and its owner is whoever is master when the relay passes the call on.
void VehicleController::HandOver(const UnpublishedDamage& damage) const
{
    if (!networkView || !networkView->IsRoomObject() || (damage.damage <= 0 && !damage.isDeathDealtWith))
        return;
    // On the wire the copies that show it are pairs of actor and damage.
    std::vector<int> shownBy;
    for (const auto& [actor, shown] : damage.shownBy)
        shownBy.insert(shownBy.end(), {actor, shown});
    networkView->Call(SendTo::Master, "TakeHandedOverDamage", damage.damage, damage.attackerId, damage.shellType,
                      damage.isDeathDealtWith, shownBy);
}

void VehicleController::OnHandedOverDamageCall(int damage, int attackerId, int shellType, bool isDeathDealtWith,
                                               const std::vector<int>& shownBy, const Sent& /*sent*/)
{
    if (shownBy.size() % 2 != 0)
        throw std::invalid_argument("The copies that show a handed-over burst come in pairs of actor and damage");
    UnpublishedDamage handed{std::max(damage, 0), attackerId, shellType, isDeathDealtWith, {}};
    for (std::size_t i = 0; i < shownBy.size(); i += 2) {
        int& shown = handed.shownBy[shownBy[i]];
        shown = std::min(AddDamage(shown, shownBy[i + 1]), handed.damage);
    }
    if (!IsMine() || IsGoingToHeir())
        return HandOver(handed);

    // A burst that this copy took as the owner before the role went round comes back to be published, not taken
    // again. Where the last owner's copy died, every client has already counted the kill, and this copy only follows.
    const int shownHere = handed.shownBy.GetOr(Realtime::LocalPlayer()->Actor(), 0);
    const bool wasAlive = IsAlive();
    SetArmor(isDeathDealtWith ? 0 : Armor() - (handed.damage - shownHere));
    Dispatcher::Send(EventId::TankHealthChanged, EventInfo_II(PlayerId(), Armor()));
    const bool hasDied = wasAlive && IsDead();
    if (hasDied && !isDeathDealtWith && isAvailable)
        AnnounceKill(attackerId, static_cast<ShellType>(shellType));

    NoteHandedOver(handed, hasDied);
    if (!timerToProp.IsRunning())
        timerToProp = PublishHealthSoon();
}

int VehicleController::CalcDamage(int attack, bool critHit) const
{
    const bool isCritical = critHit && !(vehicleInfo && vehicleInfo->isIgnoringCritHits);
    const float base = static_cast<float>(attack) * (data->newbie ? GameManager::NEWBIE_DAMAGE_RATIO : 1);
    const float luck =
        Random::Range(GameManager::RANDOM_DAMAGE_RATIO_LOWER_BOUND, GameManager::RANDOM_DAMAGE_RATIO_UPPER_BOUND);
    return ToInt(base * luck * (isCritical ? GameData::critDamageRatio : GameData::normDamageRatio));
}

void VehicleController::PlayVictimHitEffect(Vector3 point, Vector3 normal)
{
    constexpr float CLEARANCE = 0.1f;
    PlayEffect(hitEffectPath, point + normal * CLEARANCE, LookRotation(normal), true);
}

void VehicleController::PlayEffect(std::string_view path, Vector3 position, Quaternion rotation, bool waitForEnd)
{
    if (const Ref<PoolObject> effect = PoolManager::GetObject(path, waitForEnd))
        effect->SetOrientation(position, rotation);
}

void VehicleController::PlayEffect(std::string_view path, const SceneObject& at)
{
    PlayEffect(path, at.Position(), at.Rotation(), true);
}

const OrderedMap<int, int>& VehicleController::KillersDamage() const
{
    return killAssist->KillersDamage();
}

void VehicleController::RegisterKillAssistDamage(int attackerId, int damage)
{
    killAssist->RegisterDamage(attackerId, damage);
}

void VehicleController::ClearKillAssistDamage()
{
    killAssist->ClearDamage();
}

void VehicleController::Explode()
{
    if (!IsMine() || !isAvailable)
        return;

    CancelAllEffects();
    if (turretController)
        turretController->FullInstantReload();
}

void VehicleController::MakeRespawn(bool forced, bool restoreLife, bool firstTime)
{
    const Ref<SpawnPoints> spawnPoints = SpawnPoints::Instance();
    const Ref<BattleCamera> camera = BattleCamera::Instance();
    if (!IsMine() || !spawnPoints || !camera)
        return;

    const Vector3 position = spawnPoints->GetRandomPoint(*this, TeamId(), forced);
    const Quaternion rotation = Euler(0, camera->CamTransform()->EulerAngles().y, 0);
    networkView->Call(SendTo::All, "Respawn", position, rotation, restoreLife, firstTime, PlayerId());
}

void VehicleController::RespawnInvulnerability()
{
    invulnerabilityTime = isBot ? GameData::immortalityBotTime : GameData::immortalityTime;
    // The player's own countdown waits for the first frame that shows him (see `UpdateInvulnerability`).
    invulnerabilityStamp = IsMain() ? 0 : Time::Real();
    invulnerabilityGiven = Time::Real();
    networkView->Call(SendTo::All, "ToggleInvulnerability", invulnerabilityTime > 0);
    NoteImmortality(invulnerabilityTime > 0);
}

void VehicleController::UpdateInvulnerability()
{
    if (invulnerabilityTime <= 0)
        return;
    // Behind the loading overlay the player could not dodge a single shot: his protection starts to run down with the
    // first frame that shows the battle, or once the overlay has stayed up for longer than it ever should.
    const bool heldBehindOverlay = Time::Real() - invulnerabilityGiven < LONGEST_HOLD_BEHIND_OVERLAY;
    if (IsMain() && CorvaneSplashScreen::IsShowed() && heldBehindOverlay) {
        invulnerabilityStamp = 0;
        return;
    }

    const double now = Time::Real();
    if (invulnerabilityStamp == 0)
        invulnerabilityStamp = now;
    invulnerabilityTime -= static_cast<float>(now - std::exchange(invulnerabilityStamp, now));
    if (invulnerabilityTime > 0)
        return;

    invulnerabilityTime = 0;
    TurnOffInvulnerabilty();
    NoteImmortality(false);
}

void VehicleController::TurnOffInvulnerabilty()
{
    networkView->Call(SendTo::All, "ToggleInvulnerability", false);
}

void VehicleController::ToggleInvulnerability(bool on)
{
    isInvulnerable = on;
    if (marker)
        marker->SetInvulnerableGraphic(on);
}

void VehicleController::NoteImmortality(bool immortal) const
{
    if (!isBot)
        BattleStatisticsManager::BattleStats()[TEXT_IS_IMMORTAL] = immortal ? 1 : 0;
}

bool VehicleController::IsFromOwner(const Sent& sent) const
{
    if (isBot || (player && sent.actor == player->Actor()))
        return true;

    Logger::Warning(fmt::format("Dropped a call of player {} for the unit of player {}", sent.actor, PlayerId()), this);
    return false;
}

void VehicleController::OnRespawnCall(Vector3 position, Quaternion rotation, bool restoreLife, bool firstTime,
                                      int playerId, const Sent& sent)
{
    if (!IsFromOwner(sent))
        return;
    if (!std::isfinite(SquaredLength(position) + Dot(rotation, rotation)))
        return Logger::Warning("Dropped a respawn at a place that is not finite", this);

    odometerPosition.reset();
    isDeathHeard = false;
    Respawn(position, rotation, restoreLife, firstTime, playerId);
}

void VehicleController::OnDeathCall(int playerId, const Sent& sent)
{
    if (!IsFromOwner(sent))
        return;
    isDeathHeard = true;
    Death(playerId);
}

void VehicleController::OnAnimatorParamsCall(int playerId, float speed, float reloadTime, const Sent& sent)
{
    if (!IsFromOwner(sent))
        return;
    if (!std::isfinite(speed) || !std::isfinite(reloadTime))
        return Logger::Warning("Dropped animation speeds that are not finite", this);

    UpdateAnimatorParams(playerId, speed, reloadTime);
}

void VehicleController::OnPunchCall(const Sent& sent)
{
    if (IsFromOwner(sent))
        Punch();
}

void VehicleController::OnInvulnerabilityCall(bool on, const Sent& sent)
{
    if (IsFromOwner(sent))
        ToggleInvulnerability(on);
}

void VehicleController::InitConsumables(const OrderedMap<int, int>& inventory)
{
    for (const auto& [consumableId, count] : inventory) {
        if (const auto info = GameData::consumableInfos.GetOr(consumableId))
            consumables.Set(consumableId, std::make_shared<BattleConsumable>(*this, info));
        else
            Logger::Error(fmt::format("The catalogue has no consumable {}", consumableId), this);
    }
}

std::shared_ptr<BattleConsumable> VehicleController::GetConsumable(int consumableId) const
{
    return consumables.GetOr(consumableId);
}

bool VehicleController::UseConsumable(int consumableId)
{
    const std::shared_ptr<BattleConsumable> consumable = GetConsumable(consumableId);
    return IsAlive() && isAvailable && consumable && consumable->Use();
}

void VehicleController::RespawnCooldownConsumables()
{
    for (const auto& [consumableId, consumable] : consumables)
        consumable->RespawnCooldown();
}

void VehicleController::RemoveAllItems()
{
    if (IEPanel::Instance())
        IEPanel::RemoveAllItemsCells();
}
