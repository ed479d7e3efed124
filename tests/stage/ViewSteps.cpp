#include "app/script/Vocabulary.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

using namespace app;
using namespace engine;

namespace {

Vector3 ReadPoint(ScriptLine& line)
{
    return Vector3{line.Number("x"), line.Number("y"), line.Number("z")};
}

/// `view X Y Z X Y Z` puts the main camera at the first point, looking at the second.
const StepDefinition view("view", [](ScriptLine& line) {
    const Vector3 eye = ReadPoint(line);
    const Vector3 target = ReadPoint(line);
    return Do([=] { Camera::Main()->Object().SetPose(eye, LookRotation(target - eye)); });
});

} // namespace
