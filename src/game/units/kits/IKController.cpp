/*
 * Fits a battle soldier's hands to his weapon in each IK pass and hands the events of his clips on
 * to SoldierController. SetTargets stores the points and asks the soldier for his weapon, so the
 * soldier must be assigned first. A pass takes that weapon's scale and offsets from the hold
 * settings, then sets the goals and weights of the hands. SetTarget swaps leftTarget during a
 * reload, and the next pass follows it.
 */
#include "game/units/kits/IKController.h"

#include "engine/animation/BodyAnimator.h"
#include "engine/content/Fields.h"
#include "game/startup/GameData.h"
#include "game/units/kits/WeaponKit.h"
#include "game/units/soldier/SoldierController.h"
#include "game/units/soldier/SoldierMotion.h"

REGISTER_COMPONENT(IKController);

namespace {

constexpr const char* GRIP = "Default";

} // namespace

void IKController::Describe(Fields& field)
{
    field("_settings", settings);
    field("soldier", soldier);
    field("animator", animator);
    field.Method(BIND(LeftStep));
    field.Method(BIND(RightStep));
    field.Method(BIND(Stop));
    field.Method(BIND(Recharging));
    field.Method(BIND(SetTarget));
    field.Method(BIND(SetActiveHorn));
    field.Method(BIND(ReleaseWeapon));
}

void IKController::SetTargets(const Ref<SceneObject>& left, const Ref<SceneObject>& right, const Ref<SceneObject>& look,
                              const Ref<SceneObject>& magazine)
{
    leftTarget = left;
    rightTarget = right;
    lookTarget = look;
    horn = magazine;
    weaponKit = soldier->GetWeaponKit();
}

void IKController::SetExtraPoints(const Ref<SceneObject>& magazine, const Ref<SceneObject>& shutter)
{
    // The "Default" entry keeps leftTarget as it is now. SetTarget overwrites leftTarget later,
    // and this entry is the way back.
    extraPoints = {{"Horn", magazine}, {"Shutter", shutter}, {GRIP, leftTarget}};
}

// Left, Left, Right sounds twice. After Stop the same foot sounds again, since stat is None.
void IKController::TakeStep(Step step)
{
    // Blended clips each report the same footfall.
    if (std::exchange(stat, step) != step)
        soldier->StepSound();
}

void IKController::Recharging()
{
    soldier->PlayReloadSound(false);
}

void IKController::SetTarget(const std::string& name)
{
    const auto point = extraPoints.find(name);
    // An unknown name or an empty point leaves the hand on its present target.
    if (GameData::IsGame(Game::Lumbrook) && point != extraPoints.end() && point->second)
        leftTarget = point->second;
}

void IKController::SetActiveHorn(int state)
{
    if (horn)
        horn->SetActive(state > 0);
}

void IKController::ReleaseWeapon()
{
    soldier->ReleaseWeapon();
}

void IKController::OnIkPass(BodyAnimator& body)
{
    // Every weight starts the pass at 0.
    if (!soldier || !animator)
        return;

    body.SetLookPoint(soldier->CamSightPoint());
    if (const auto* item = settings && weaponKit ? settings->GetSettingItem(weaponKit->id) : nullptr) {
        // The scale is written only when it differs, so a settled weapon is not touched in every
        // pass.
        if (const Vector3 scale = settings->ScaleOf(*item); scale != weaponKit->Object().LocalScale())
            weaponKit->Object().SetLocalScale(scale);
        leftOffset = item->left;
        rightOffset = item->right;
    }

    if (leftTarget)
        PlaceLeftHand(body);
    if (rightTarget && soldier->IsAiming()) {
        body.SetHandWeights(HandSide::Right, 1, 1);
        rightOffset.Place(body, HandSide::Right, *rightTarget);
    }
}

void IKController::PlaceLeftHand(BodyAnimator& body) const
{
    const float weight = body.Float(SoldierMotion::LEFT_HAND);
    body.SetHandWeights(HandSide::Left, weight, weight);
    if (!GameData::IsGame(Game::Lumbrook))
        return leftOffset.Place(body, HandSide::Left, *leftTarget);

    // In Lumbrook the stored left angles are not used: the hand takes the target's own rotation,
    // and only while that target is the "Default" grip.
    body.SetHandPosition(HandSide::Left, leftTarget->PointToWorld(leftOffset.position));
    if (const auto grip = extraPoints.find(GRIP); grip != extraPoints.end() && grip->second == leftTarget)
        body.SetHandRotation(HandSide::Left, leftTarget->Rotation());
}
