/*
 * Fits a hangar figure's hands to the shown weapon in the IK pass, from data that SetTargets
 * prepares. The call with a WeaponKit stores the points through the other overload, looks up the
 * hold settings and sets the stance in the animator. Later passes copy the offsets, scale the
 * model once and place the hands.
 */
#include "game/units/kits/IKHangarController.h"

#include "engine/animation/BodyAnimator.h"
#include "engine/content/Fields.h"
#include "game/units/kits/WeaponKit.h"

REGISTER_COMPONENT(IKHangarController);

namespace {

constexpr MotionId WEAPON_TYPE("WeaponType");
constexpr MotionId LEFT_HAND_WEIGHT("IKLeftHandWeight");

} // namespace

void IKHangarController::Describe(Fields& field)
{
    field("_settings", settings);
    field("animator", animator);
}

void IKHangarController::SetTargets(const Ref<WeaponKit>& weapon)
{
    weaponKit = weapon;
    // This must come before the look-up, because the other overload clears currentSettingsItem.
    SetTargets(weapon->leftHandTarget, weapon->rightHandTarget, weapon->lookTarget);
    if (settings)
        currentSettingsItem = settings->GetSettingItem(weapon->id);
    animator->SetInt(WEAPON_TYPE, EnumNumber(weapon->WeaponType()));
}

void IKHangarController::SetTargets(const Ref<SceneObject>& leftHand, const Ref<SceneObject>& rightHand,
                                    const Ref<SceneObject>& look)
{
    leftHandTarget = leftHand;
    rightHandTarget = rightHand;
    lookTarget = look;
    currentSettingsItem = nullptr;
    weaponScaleApplied = false;
    ResetPosition();
}

void IKHangarController::OnIkPass(BodyAnimator& body)
{
    // Every weight starts the pass at 0.
    if (!animator)
        return;
    // In the shop the pass ends before a weight is set, so the hands stay with the clip.
    if (weaponKit && weaponKit->IsInShop())
        return ResetPosition();

    if (currentSettingsItem) {
        leftOffset = currentSettingsItem->left;
        rightOffset = currentSettingsItem->right;
        // The exchange lets only the first pass after SetTargets write the scale.
        // WeaponKit::TakeWeapon has put it back to 1 just before.
        if (weaponKit && !std::exchange(weaponScaleApplied, true))
            weaponKit->Object().SetLocalScale(settings->ScaleOf(*currentSettingsItem));
    }
    if (leftHandTarget) {
        const float weight = body.Float(LEFT_HAND_WEIGHT);
        body.SetHandWeights(HandSide::Left, weight, weight);
        leftOffset.Place(body, HandSide::Left, *leftHandTarget);
    }
    if (rightHandTarget) {
        body.SetHandWeights(HandSide::Right, 1, 1);
        rightOffset.Place(body, HandSide::Right, *rightHandTarget);
    }
}
