/*
 * Holds at most one pending scene request and, when the frame loop calls LoadRequested, turns it
 * into the active scene. The new roots are read and built first; after that the old unkept ones
 * are destroyed, and the new ones enter. A scene that cannot be read or built therefore leaves the
 * present one standing. The request, the active name and the unloading flag are plain variables
 * that these functions share without a lock.
 */
#include "engine/scene/Scenes.h"

#include "engine/content/Archive.h"
#include "engine/content/Resources.h"
#include "engine/content/TreeBuilder.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace engine::Scenes {
namespace {

struct Request {
    std::string name;
    TaskSource<> done;
};

std::optional<Request> request;
std::string activeName;
bool isUnloading = false;
// Stays true from the first replacement on. The first one unloads nothing, so objects made before
// it survive it.
bool hadScene = false;

// The first open archive with the file wins. If none has it, the plain path comes back unchecked,
// and the caller finds out by reading it.
std::string PathOf(std::string_view name)
{
    std::string path = fmt::format("Scenes/{}", name);
    for (const Archive* archive : Archive::AllOpen()) {
        if (Resources::HasYaml(archive->PathOf(path)))
            return archive->PathOf(path);
    }
    return path;
}

// Copies the pointers out, so that destroying the objects does not change a list that is being
// walked. They own nothing.
std::vector<SceneObject*> RootsWhere(bool kept)
{
    std::vector<SceneObject*> roots;
    for (const auto& root : Lifecycle::Roots(true)) {
        if (root->IsKeptAcrossScenes() == kept)
            roots.push_back(root.get());
    }
    return roots;
}

void UnloadActive()
{
    // Raised before the first destroy step and lowered after RunDestruction, so that code run by
    // either can tell a whole unloading from a single destroy.
    isUnloading = true;
    Lifecycle::DestroyNow(RootsWhere(false), [] {
        if (!activeName.empty())
            unloading(activeName);
    });

    // What destroy steps created goes too.
    Lifecycle::DestroyNow(RootsWhere(false));
    Lifecycle::RunDestruction();
    isUnloading = false;
}

void Replace(const std::string& name)
{
    const std::optional<ContentNode> file = Resources::ReadYaml(PathOf(name));
    if (!file)
        throw ContentError(fmt::format("There is no scene '{}'", name));
    const std::vector<Ref<SceneObject>> roots = TreeBuilder::BuildScene(*file);

    if (std::exchange(hadScene, true))
        UnloadActive();
    // Set after the unloading, which still reports the old name, and before the new objects wake
    // and may ask for it.
    activeName = name;
    Time::MarkSceneLoad();
    SceneObject::EnterScene(roots, [&] { installing(roots); });
    loaded(name);
    activeChanged(name);
}

/// The active objects that pass a test, in tree order.
std::vector<Ref<SceneObject>> Select(const std::function<bool(SceneObject&)>& test, bool firstOnly)
{
    std::vector<Ref<SceneObject>> found;
    const auto visit = [&](SceneObject& object) {
        if (test(object))
            found.emplace_back(&object);
        return !firstOnly || found.empty();
    };
    for (const auto& root : Lifecycle::Roots(true)) {
        // An inactive root is passed over with its whole tree. Walk gives false once visit has
        // stopped it, which ends the search of the other roots too.
        if (root->IsActiveSelf() && !root->Walk(visit, Search::ActiveOnly))
            break;
    }
    return found;
}

Ref<SceneObject> SelectFirst(const std::function<bool(SceneObject&)>& test)
{
    const auto found = Select(test, true);
    return found.empty() ? nullptr : found.front();
}

} // namespace

Task<> Load(std::string name)
{
    const TaskSource<> done;
    // After Load("A") and Load("B") in one frame, the second call gets A's request back here and
    // stops its task.
    if (const auto replaced = std::exchange(request, Request{std::move(name), done}))
        replaced->done.GetTask().Stop();
    return done.GetTask();
}

bool Exists(std::string_view name)
{
    return Resources::HasYaml(PathOf(name));
}

const std::string& ActiveName()
{
    return activeName;
}

bool IsUnloading()
{
    return isUnloading;
}

std::vector<Ref<SceneObject>> Roots()
{
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : Lifecycle::Roots(true))
        roots.emplace_back(root.get());
    return roots;
}

Ref<SceneObject> Find(std::string_view path)
{
    return SelectFirst([&](SceneObject& object) { return object.PathEndsWith(path); });
}

Ref<SceneObject> FindByTag(std::string_view tag)
{
    return SelectFirst([&](SceneObject& object) { return object.Tag() == tag; });
}

void LoadRequested()
{
    static bool begun = false;
    // The flag flips only when there is a request, so calls with nothing to load do not use up the
    // event.
    if (request && !std::exchange(begun, true))
        beforeFirstScene();

    // Emptied before the work starts, so a Load called by a callback during the replacement waits
    // for the next call instead of being lost.
    const std::optional<Request> taken = std::exchange(request, std::nullopt);
    if (!taken)
        return;
    try {
        Replace(taken->name);
        taken->done.Finish();
    } catch (...) {
        taken->done.Fail(std::current_exception());
    }
}

void UnloadEverything()
{
    UnloadActive();
    // UnloadActive has lowered the flag, but the kept objects are still to go.
    isUnloading = true;
    Lifecycle::DestroyNow(RootsWhere(true), [] { afterLastScene(); });
    // Takes what the kept objects' destroy steps or the event's handlers created.
    Lifecycle::DestroyNow(RootsWhere(false));
    request.reset();
}

} // namespace engine::Scenes
