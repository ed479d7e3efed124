/*
 * Lowers the z angle by the speed times the frame time, so 300 degrees a second turn 6 in 0.02
 * seconds; x and y are held at 0.
 */
#include "engine/widgets/Spinner.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Pointers.h"

namespace engine {

REGISTER_COMPONENT(Spinner);

void Spinner::Describe(Fields& field)
{
    field("degreesPerSecond", degreesPerSecond);
}

void Spinner::OnUpdate()
{
    Object().SetLocalEulerAngles({0, 0, Object().LocalEulerAngles().z - degreesPerSecond * Pointers::FrameTime()});
}

} // namespace engine
