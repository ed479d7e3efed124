// Apart from the other frame helpers, which bring the test framework's environment with them, so that the
// benchmarks can end their services too.
#include "support/Frames.h"

#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "engine/scene/Scenes.h"

using namespace engine;

void ResetProgram()
{
    // The objects first, as at the program's end, while the services that their destroy steps call are still there.
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (root)
            root->DestroyNow();
    }
    Contexts::Project().End();
}
