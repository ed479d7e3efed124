/*
 * Poses a figure and its rifle for a still picture. The start sets the animator's parameters,
 * hangs the rifle on the body and picks the left hand's target; after that each IK pass pulls the
 * hands to their targets. Once the time is up the animator is disabled, and that same switch is
 * what IsFrozen reads, so later calls to SetTarget and SetActiveHorn leave the pose alone.
 */
#include "engine/animation/BodyAnimator.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

/// Shows a soldier with a rifle in one state: sets parameters, and freezes him after a time.
class Mannequin final : public Component, public IkPassListener {
public:
    void Describe(Fields& field) override
    {
        field("set", parameters);
        field("aiming", aiming);
        field("freezeAfter", freezeAfter);
        field("leftWeight", leftWeight);
        field.Method(BIND(SetTarget));
        field.Method(BIND(SetActiveHorn));
        field.Method(BIND(ReleaseWeapon));
    }

private:
    void OnStart() override
    {
        for (const auto& [name, value] : parameters)
            Object().Get<BodyAnimator>()->SetFloat(MotionId(name), value);
        // The member first serves as a marker: it follows the walk until the wanted holder is met,
        // is then the parent for the spawn, and last takes the rifle itself.
        Object().Walk([&](SceneObject& object) {
            rifle = &object;
            return object.Name() != (aiming ? "GunLocation" : "WeaponHolder");
        });
        rifle = Resources::Spawn("Soldier/Rifle", {.parent = rifle});
        // Reads a parameter set by the loop above, so it must come after it. The angle is turned
        // from radians to degrees and negated: 0.5 gives a pitch of about -28.6.
        if (aiming)
            rifle->SetLocalEulerAngles(
                {-glm::degrees(Object().Get<BodyAnimator>()->Float(MotionId("aimingYAngle"))), 0, 0});
        // Needs the spawned rifle, since the target is looked up beneath it.
        SetTarget("Default");
    }

    void OnLateUpdate() override
    {
        // The default of INFINITE is never reached, so the figure then keeps moving.
        if (Time::SinceSceneLoad() >= freezeAfter)
            Object().Get<BodyAnimator>()->SetEnabled(false);
    }

    void OnIkPass(BodyAnimator& animator) override
    {
        // The left weight is read afresh on each pass from the parameter that leftWeight names, so
        // it can vary with the motion, while the right hand is either fully on the rifle or left
        // to the animation.
        Place(animator, HandSide::Left, *leftTarget, animator.Float(MotionId(leftWeight)));
        Place(animator, HandSide::Right, *rifle, aiming ? 1 : 0);
    }

    static void Place(BodyAnimator& animator, HandSide hand, const SceneObject& target, float weight)
    {
        animator.SetHandWeights(hand, weight, weight);
        animator.SetHandPosition(hand, target.Position());
        animator.SetHandRotation(hand, target.Rotation());
    }

    void SetTarget(const std::string& name)
    {
        // "Default" stands for the object LeftHandTarget; another name is looked up as it is.
        if (!IsFrozen())
            leftTarget = rifle->Find(name == "Default" ? "LeftHandTarget" : name);
    }

    void SetActiveHorn(int state)
    {
        if (!IsFrozen())
            rifle->Find("Magazine")->SetActive(state > 0);
    }

    void ReleaseWeapon() { rifle->SetActive(false); }
    bool IsFrozen() const { return !Object().Get<BodyAnimator>()->IsEnabled(); }

    OrderedMap<std::string, float> parameters;
    bool aiming = false;
    float freezeAfter = INFINITE;
    std::string leftWeight = "LeftHand";
    Ref<SceneObject> rifle;
    Ref<SceneObject> leftTarget;
};

REGISTER_COMPONENT(Mannequin);

} // namespace
