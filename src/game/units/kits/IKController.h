#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/base/Enum.h"
#include "game/units/kits/WeaponHoldSettings.h"

#include <map>
#include <string>

class SoldierController;
class WeaponKit;

/// Beside a battle soldier's animator: puts his hands on the weapon, and takes the events of his clips.
class IKController : public Component, public IkPassListener {
public:
    NAMED_ENUM(Step, Right, Left, None);

    void Describe(Fields& field) override;

    void AssignSoldierController(Ref<SoldierController> controller) { soldier = std::move(controller); }
    void SetTargets(const Ref<SceneObject>& left, const Ref<SceneObject>& right, const Ref<SceneObject>& look,
                    const Ref<SceneObject>& magazine);
    /// Where the left hand goes in a reload. Call it after `SetTargets`.
    void SetExtraPoints(const Ref<SceneObject>& magazine, const Ref<SceneObject>& shutter);

    // The clips' events.
    void LeftStep() { TakeStep(Step::Left); }
    void RightStep() { TakeStep(Step::Right); }
    void Stop() { stat = Step::None; }
    void Recharging();
    /// Sends the left hand to "Horn" or "Shutter", or back to "Default".
    void SetTarget(const std::string& name);
    void SetActiveHorn(int state);
    void ReleaseWeapon();

private:
    void OnIkPass(BodyAnimator& body) override;
    void PlaceLeftHand(BodyAnimator& body) const;
    void TakeStep(Step step);

    std::shared_ptr<WeaponHoldSettings> settings;
    Ref<SoldierController> soldier;
    Ref<BodyAnimator> animator;

    Step stat = Step::None;
    Ref<WeaponKit> weaponKit;
    Ref<SceneObject> leftTarget;
    Ref<SceneObject> rightTarget;
    Ref<SceneObject> lookTarget;
    Ref<SceneObject> horn;
    std::map<std::string, Ref<SceneObject>, std::less<>> extraPoints;
    HandOffset leftOffset;
    HandOffset rightOffset;
};
