/*
 * Fells a tree by setting its body loose, and switches the trunk off when a timed routine ends.
 * The stump is moved out of the trunk beforehand, or it would vanish too.
 */
#include "game/battle/map/props/CrashableObjectTree.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"

REGISTER_COMPONENT(CrashableObjectTree);

void CrashableObjectTree::Describe(Fields& field)
{
    NoisyCrashable::Describe(field);
    field("stump", stump);
    field("rigidbody", rigidbody);
}

void CrashableObjectTree::CrashItself()
{
    if (stump)
        LeaveBehind(*stump);
    // A second crash restarts the wait, so that the earlier routine can't hide the trunk too soon.
    hiding.Stop();
    hiding = HideTrunk();
    SetLoose(rigidbody);
    PlayCrashSound();
}

Routine CrashableObjectTree::HideTrunk()
{
    // Long enough for whoever felled it to give it a push.
    constexpr int PUSH_FRAMES = 5;
    co_await Seconds(Time::Delta() * PUSH_FRAMES);
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>())
        collider->Object().SetLayer(Layers::Find("Trees"));

    co_await Seconds(TRUNK_HIDING_DURATION);
    Object().SetActive(false);
}
