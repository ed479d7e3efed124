/*
 * Sends the owner's world pose and glides each copy from where it stands to the pose received
 * last. `progress` runs from 0 to 1 along that way; at 1 the object is left alone.
 */
#include "engine/realtime/PoseFollower.h"

#include "engine/content/Fields.h"
#include "engine/scene/Time.h"

namespace engine {

REGISTER_COMPONENT(PoseFollower);

void PoseFollower::Describe(Fields& field)
{
    field("jumpDistance", jumpDistance);
}

void PoseFollower::WriteState(StateWriter& state)
{
    // Ends a glide still under way once this client controls the object, which would otherwise be
    // pulled towards an old pose.
    progress = 1;
    state.Write(Object().Position(), Object().Rotation());
}

void PoseFollower::ReadState(StateReader& state, const Sent&)
{
    to.position = state.Read<Vector3>();
    to.rotation = state.Read<Quaternion>();
    // Starts from the present pose, not the last target, so an unfinished glide continues without
    // a jump.
    from = {Object().Position(), Object().Rotation()};
    progress = 0;
    if (Distance(from.position, to.position) > jumpDistance) {
        Object().SetPose(to.position, to.rotation);
        progress = 1;
    }
}

void PoseFollower::OnUpdate()
{
    if (progress >= 1)
        return;
    // A glide lasts one state interval: at 60 frames a second each frame adds a sixth.
    progress = std::min(1.0f, progress + Time::Delta() * NetworkedObject::STATES_PER_SECOND);
    Object().SetPose(Lerp(from.position, to.position, progress), Slerp(from.rotation, to.rotation, progress));
}

} // namespace engine
