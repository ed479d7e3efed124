/*
 * Moves a bot's aiming point towards a goal point, a little on each frame. Aiming takes the goal
 * from what the brain knows: an enemy with a random error added, a turret with none, or the next
 * corner of the path. The error is redrawn on a timer and kept in between, so the gun drifts
 * instead of shaking. Results of the chance draws are written into the brain's public fields, and
 * Aiming reads the turret one back.
 */
#include "game/bots/brain/BotAimingBehaviour.h"

#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/bots/brain/BotAI.h"
#include "game/bots/settings/BotSettings.h"
#include "game/core/tools/Chance.h"
#include "game/startup/GameData.h"
#include "game/units/devices/BaseTurret.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/weapons/ShootingController.h"

namespace {

constexpr float ERROR_REFRESH_SECONDS = 0.5f;
constexpr float FIRST_AIM_DISTANCE = 50;

// The comparison is strict and draws start at 0, so a chance of 0 never succeeds.
bool Happens(float percent)
{
    return percent > static_cast<float>(MiscToolsCommon::random().Range(0, 100));
}

} // namespace

BotAimingBehaviour::BotAimingBehaviour(BotAI& brain, BotBehaviours kind)
    : botAI(brain),
      goalGunsightPoint(brain.Object().Forward() * FIRST_AIM_DISTANCE),
      inaccuracyTask(BIND(RefreshAimWaypoint), ERROR_REFRESH_SECONDS)
{
    brain.thisBotDifficult = kind;
}

TutorialAimingBehaviour::TutorialAimingBehaviour(BotAI& brain) : TargetAimingBehaviour(brain)
{
    // The base constructor has already written Target as the kind, so this has to come after it.
    brain.thisBotDifficult = BotBehaviours::Tutorial;
    brain.SlaveController()->GetShootingController()->ShootingStateMachine().SetState(ShootingStates::noShoot);
}

void BotAimingBehaviour::Aiming()
{
    if (botAI.SlaveController()->IsDead())
        return;

    // A turret counts only while the last draw of ResetChanceOfTurretAttack allows it. An enemy
    // unit still goes first below, even an unseen one.
    const bool mayShootDevice = botAI.TargetTurret() && botAI.IsAllowTurretTargetAttack;
    if (!mayShootDevice && !botAI.IsCurrentTargetVisibleOrClose()) {
        AimAlongPath();
    } else if (botAI.Target()) {
        inaccuracyTask.TryExecute();
        AimAt(botAI.Target()->CritAimPoint());
    } else {
        // The error left from an earlier enemy is wiped, because AimAt would add it to the
        // turret's centre.
        aimWaypoint = {};
        AimAt(botAI.TargetTurret()->BodyCollider()->WorldBounds().center);
    }
    // The step is a length, not a share of the way: at speed 10 and a frame of 0.02 s the point
    // moves at most 0.2.
    const float step = botAI.GetBotSettings().AimingSpeed() * Time::Delta();
    currentAimingPoint = MoveTowards(currentAimingPoint, goalGunsightPoint, step);
}

void BotAimingBehaviour::AimAt(Vector3 idealPoint)
{
    const bool isMoving = botAI.BotXAxisControl() != 0 || botAI.BotYAxisControl() != 0;
    // A standing bot aims twice as well: an error of 0.4 on an axis counts as 0.2 once both leg
    // axes are 0.
    goalGunsightPoint = idealPoint + aimWaypoint * (isMoving ? 1 : 0.5f);
}

void BotAimingBehaviour::AimAlongPath()
{
    constexpr float LOOK_HEIGHT = 1.2f;
    // With fewer than two corners the previous goal stays, so the gun does not jump when a path
    // ends.
    if (const std::vector<Vector3> corners = botAI.NavMeshAgent()->PathCorners(1); corners.size() > 1)
        goalGunsightPoint = corners[1] + botAI.SlaveController()->Body()->Up() * LOOK_HEIGHT;
}

// Needs a target; Aiming runs the task only after checking for one.
void BotAimingBehaviour::RefreshAimWaypoint()
{
    const BotSettings& settings = botAI.GetBotSettings();
    const Vector3 self = botAI.Object().Position();
    const Vector3 target = botAI.Target()->Object().Position();
    // The first two distances are what each side covered since the last refresh. If the target
    // moved 2 at a factor of 0.1, the bot stood still, and they are 30 apart at 0.01, the
    // dispersion is 0.2 + 0 + 0.3 = 0.5, and each axis gets an error from -0.5 to 0.5.
    const float dispersion = Distance(target, lastTargetPosition) * settings.AimDispersionFromTargetMovement() +
                             Distance(self, lastSelfPosition) * settings.AimDispersionFromSelfMovement() +
                             Distance(self, target) * settings.AimDispersionFromDistanceToTarget();
    const auto error = [=] { return Random::Range(-dispersion, dispersion); };
    aimWaypoint = Vector3{error(), error(), error()};
    lastSelfPosition = self;
    lastTargetPosition = target;
}

void BotAimingBehaviour::ResetAimingPoint()
{
    // The goal is left alone, so the next Aiming swings out from the body towards it.
    currentAimingPoint = botAI.BodyPosition();
}

void BotAimingBehaviour::ResetChanceOfTurretAttack()
{
    botAI.IsAllowTurretTargetAttack = Happens(botAI.GetBotSettings().TargetTurretChance());
}

bool BotAimingBehaviour::ProccessShotByBurstRule()
{
    return burstRule.AllowsShot(botAI.GetBotSettings());
}

void BotAimingBehaviour::CalculateBurstLimitations()
{
    burstRule.DrawLimits(botAI.GetBotSettings());
}

void BotAimingBehaviour::FastReload()
{
    if (!botAI.Target() || !botAI.IsTargetVisible())
        botAI.SoldierControllerSlave()->ForceReload();
}

void BotAimingBehaviour::StartSettingHumanTargetPreference()
{
    // The drawing loop has no end of its own, so IsDone keeps a second call from starting another
    // beside it.
    if (!GameData::IsTeamMode() && preferenceDraws.IsDone())
        preferenceDraws = KeepDrawingHumanTargetPreference();
}

Task<> BotAimingBehaviour::KeepDrawingHumanTargetPreference()
{
    while (true) {
        botAI.HumanTargetPreference = Happens(static_cast<float>(GameData::targetHumanChance));
        // The wait is a fresh random number of seconds from this range, so bots do not change
        // their preference in step.
        co_await Seconds(botAI.GetBotSettings().BonusSeekingRadius().RandWithinRange());
    }
}
