/*
 * Shows a turning circle by moving its wrapper under the object that needs it, and takes the
 * wrapper back to the default parent when hidden. The component itself stays in place, so it can
 * go on turning the circle and can rescue the wrapper from a parent that is about to go.
 */
#include "game/ui/waiting/WaitingIndicatorBase.h"

#include "engine/content/Fields.h"
#include "engine/scene/Destruction.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/ScreenAnchor.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(WaitingIndicatorBase);

void WaitingIndicatorBase::Parent::Describe(Fields& field)
{
    field("type", type);
    field("transform", transform);
}

void WaitingIndicatorBase::Describe(Fields& field)
{
    field("wrapper", wrapper);
    field("circle", circle);
    field("circleSpeed", circleSpeed);
    field("anchors", anchors);
    field("parents", parents);
}

void WaitingIndicatorBase::OnWake()
{
    beforeDestruction += BIND(LeaveDoomedParent);
}

void WaitingIndicatorBase::LeaveDoomedParent(const SceneObject& doomed)
{
    // The wrapper would be destroyed along with its borrowed parent, so it goes home first. If
    // this object is inside the doomed one as well, there is no point in moving it.
    if (wrapper && wrapper->IsWithin(doomed) && !Object().IsWithin(doomed))
        Hide();
}

void WaitingIndicatorBase::OnStart()
{
    // Only the wrapper travels, so the camera above this object is the overlay's.
    const Ref<InterfaceCamera> cam = InterfaceCamera::Of(Object());
    if (!cam)
        return;

    // Enabled even if there are no anchors to hand it to.
    cam->SetEnabled(true);
    for (const Ref<ScreenAnchor>& anchor : anchors) {
        if (anchor)
            anchor->SetCamera(cam);
    }
}

void WaitingIndicatorBase::Show(const Ref<SceneObject>& parent, std::optional<Vector3> position)
{
    if (!wrapper) {
        Logger::Error("WaitingIndicatorBase.wrapper == null!", this);
        return;
    }

    if (circle)
        circle->Object().SetLocalPosition({});
    // Parenting comes before placing, because a world position set earlier would shift when the
    // parent changes with local values kept.
    wrapper->SetParent(parent ? parent : DefaultParent(), Keep::Local);
    if (position)
        wrapper->SetPosition(*position);
    else
        wrapper->SetLocalPosition({});
    wrapper->SetActive(true);
}

void WaitingIndicatorBase::Hide()
{
    if (!wrapper) {
        Logger::Error("WaitingIndicatorBase.Hide(). wrapper == null!", this);
        return;
    }
    // Hiding also gives the wrapper back, so it does not stay in an object that merely borrowed
    // it.
    wrapper->SetParent(DefaultParent(), Keep::Local);
    wrapper->SetActive(false);
}

void WaitingIndicatorBase::SetActive(bool active)
{
    if (active)
        Show();
    else
        Hide();
}

Ref<SceneObject> WaitingIndicatorBase::GetParent(ParentType type) const
{
    // The first entry of a type wins, and a type without an entry gives null.
    const auto found = std::ranges::find(parents, type, &Parent::type);
    return found == parents.end() ? nullptr : found->transform;
}

void WaitingIndicatorBase::OnPhysicsStep()
{
    if (circle && IsShowed())
        Turn();
}

void WaitingIndicatorBase::TurnBy(float degrees)
{
    SceneObject& turning = circle->Object();
    // Turns about z alone. At -1.5 degrees a step, a full circle takes 240 steps.
    turning.SetLocalEulerAngles(turning.LocalEulerAngles() + Vector3(0, 0, degrees));
}
