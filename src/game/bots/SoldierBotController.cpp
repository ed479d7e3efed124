/*
 * Joins a soldier to the brain on the same object: the axis controls ask the brain for its wishes,
 * and the soldier's own code carries them out. Only the owner moves the bot by its brain, while
 * other clients show a clone. FillAI has to run before the axes give anything but 0.
 */
#include "game/bots/SoldierBotController.h"

#include "engine/animation/BodyAnimator.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "game/bots/brain/SoldierBotAI.h"
#include "game/units/soldier/SoldierMotion.h"
#include "game/units/weapons/ShootingController.h"

REGISTER_COMPONENT(SoldierBotController);

bool SoldierBotController::SetUp(const NetworkCreation& creation)
{
    if (!SoldierController::SetUp(creation))
        return false;

    // The owner's brain waits for the first respawn, which puts the bot on the map.
    if (!IsMine())
        FillAI();
    return true;
}

void SoldierBotController::FillAI()
{
    soldierBotAI = Object().Get<SoldierBotAI>();
    soldierBotAI->OnBotInstantiated(*this);
}

void SoldierBotController::Respawn(Vector3 position, Quaternion rotation, bool restoreLife, bool firstTime,
                                   int playerId)
{
    SoldierController::Respawn(position, rotation, restoreLife, firstTime, playerId);
    // BotAI::Initialize sets this flag and BotAI::OnDestroy clears it, so later respawns keep the
    // brain they have.
    if (IsMine() && !Status().IsBotAiActive())
        FillAI();
}

void SoldierBotController::UpdateUnit()
{
    if (!networkView)
        return;

    if (!IsMine()) {
        MoveClone();
        CloneGunsight();
    } else if (Status().IsBotAiActive()) {
        // Until the brain is active the owner's bot does not move or aim at all.
        UpdateInvulnerability();
        MovePlayer();
        BotGunsight();

        // A bot turns only its body, and its field of view is that of its head.
        headCollider->Object().SetRotation(Body()->Rotation());
    }
}

void SoldierBotController::ApplyAvailability()
{
    SoldierController::ApplyAvailability();
    if (IsBot() && !IsAvailable())
        SetArmor(0);
}

void SoldierBotController::CollideInform(int playerId)
{
    // Collisions reported for other units are left alone.
    if (IsMine() && playerId == PlayerId() && soldierBotAI)
        soldierBotAI->ProcessCollision();
}

float SoldierBotController::TurretAxisControl() const
{
    return soldierBotAI ? soldierBotAI->BotTurretAxisControl() : 0;
}

float SoldierBotController::XAxisControl() const
{
    return soldierBotAI ? soldierBotAI->BotXAxisControl() : 0;
}

float SoldierBotController::YAxisControl() const
{
    return soldierBotAI ? soldierBotAI->BotYAxisControl() : 0;
}

void SoldierBotController::SetShootingMode()
{
    shootingController->ShootingStateMachine().SetState(ShootingStates::automatic);
}

void SoldierBotController::SetRunFactor(float speed)
{
    // The agent's speed in the template is the same product.
    constexpr float METRES_A_SECOND_FOR_EACH_POINT = 0.1f * 1.2f;
    // The factor is 1 at the average run speed. A speed of 40 points is 40 * 0.12 = 4.8 metres a
    // second, which is then divided by that average.
    animator->SetFloat(SoldierMotion::RUN_FACTOR, speed * METRES_A_SECOND_FOR_EACH_POINT / AVERAGE_RUN_SPEED);
}
