#pragma once

#include "engine/animation/StateBehaviour.h"
#include "game/units/kits/WeaponHoldSettings.h"

class WeaponKit;

/// Puts a hangar soldier's hands on the weapon that he shows, and chooses his stance by its type.
/// It stands beside the figure's animator.
class IKHangarController : public Component, public IkPassListener {
public:
    void Describe(Fields& field) override;

    void SetTargets(const Ref<WeaponKit>& weapon);
    void SetTargets(const Ref<SceneObject>& leftHand, const Ref<SceneObject>& rightHand, const Ref<SceneObject>& look);

    /// Both put the body back on its parent's origin.
    void ResetPosition() { Object().SetLocalPose({}, NO_ROTATION); }
    void ForceResetPosition() { ResetPosition(); }

    const std::shared_ptr<WeaponHoldSettings>& GetWeaponHoldSettings() const { return settings; }

private:
    void OnWake() override { ResetPosition(); }
    void OnIkPass(BodyAnimator& body) override;

    std::shared_ptr<WeaponHoldSettings> settings;
    Ref<BodyAnimator> animator;

    Ref<WeaponKit> weaponKit;
    Ref<SceneObject> leftHandTarget;
    Ref<SceneObject> rightHandTarget;
    Ref<SceneObject> lookTarget;
    const WeaponHoldSettings::SettingsItem* currentSettingsItem = nullptr; ///< Within `settings`.
    HandOffset leftOffset;
    HandOffset rightOffset;
    bool weaponScaleApplied = false;
};
