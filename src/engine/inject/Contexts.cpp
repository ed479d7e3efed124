/*
 * Ties the containers to the program and its scenes. StartProject sets up the project's container,
 * and the signals of Scenes drive the scene's: installing creates and starts it, loaded runs its
 * initialize steps, unloading ends it.
 */
#include "engine/inject/Contexts.h"

#include "engine/base/Logger.h"
#include "engine/inject/Container.h"
#include "engine/inject/Installer.h"
#include "engine/scene/Scenes.h"

namespace engine::Contexts {

namespace {

// Plain pointers: a program that ends without a shutdown must run no game code among the dying statics.
Container* project = nullptr;
Container* scene = nullptr;

void RunInstallers(const SceneObject& root, Container& container)
{
    for (const Ref<Installer>& installer : root.GetAllInChildren<Installer>(Search::IncludeInactive))
        Guarded(installer.Link().Get(), [&] { installer->Install(container); });
}

void StartScene(const std::vector<Ref<SceneObject>>& roots)
{
    // Set before the installers run, so that Current() already gives the new container to whatever
    // they make.
    scene = new Container(Ref(&Project()));
    scene->SetSceneRoots(roots);
    for (const Ref<SceneObject>& root : roots)
        RunInstallers(*root, *scene);
    scene->Start();
}

void End(Container*& container)
{
    // The pointer is still set while the dispose steps run, so they can reach their container
    // through Current() or Project().
    if (container)
        container->End();
    delete std::exchange(container, nullptr);
}

struct SceneFollower {
    SceneFollower()
    {
        Scenes::installing += &StartScene;
        // Uses the scene's container without a test, so installing must have come first.
        Scenes::loaded += [] { scene->RunInitializeSteps(); };
        Scenes::unloading += [] { End(scene); };
        Scenes::afterLastScene += [] { End(project); };
    }
} const followScenes;

} // namespace

Container& Project()
{
    if (!project)
        project = new Container;
    return *project;
}

Container& Current()
{
    return scene ? *scene : Project();
}

void StartProject(const Ref<SceneObject>& installers)
{
    if (installers)
        RunInstallers(*installers, Project());
    Project().Start();
    Project().RunInitializeSteps();
}

} // namespace engine::Contexts
