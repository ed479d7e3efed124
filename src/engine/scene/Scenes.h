#pragma once

#include "engine/async/Task.h"
#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <vector>

/// The one active scene, with the objects that were kept from earlier ones.
namespace engine::Scenes {

/// Asks for the scene "Scenes/NAME" of the content, or of an open archive. It replaces the present one between
/// frames. Of several requests in one frame only the last is loaded, and the tasks of the others are cancelled.
Task<> Load(std::string name);
bool Exists(std::string_view name);

/// The new scene's name holds from before its first wake step. Empty before the first scene.
const std::string& ActiveName();

/// Tells destroy steps that their whole scene is going.
bool IsUnloading();

/// Raised once, before the first scene is built.
inline Event<> beforeFirstScene;

/// Raised with the new scene's roots when they are built, but not yet injected or awake: the moment for its context.
inline Event<const std::vector<Ref<SceneObject>>&> installing;

/// Raised with the new scene's name after the waking, before any start step.
inline Event<const std::string&> loaded;
inline Event<const std::string&> activeChanged;

/// Raised with the old scene's name after its destroy steps, while their handles still work.
inline Event<const std::string&> unloading;

/// Raised at quitting, after the last scene is unloaded and the kept objects have had their destroy steps.
inline Event<> afterLastScene;

std::vector<Ref<SceneObject>> Roots();

/// An active object by its name or by the end of its path ("Panel/Ok"), or none.
Ref<SceneObject> Find(std::string_view path);
Ref<SceneObject> FindByTag(std::string_view tag);

/// All components of a class, base or interface, in tree order.
template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly)
{
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : Roots()) {
        if (search == Search::ActiveOnly && !root->IsActiveSelf())
            continue;
        const std::vector<Ref<T>> inRoot = root->GetAllInChildren<T>(search);
        found.insert(found.end(), inRoot.begin(), inRoot.end());
    }
    return found;
}

template <class T>
Ref<T> FindFirst(Search search = Search::ActiveOnly)
{
    const std::vector<Ref<T>> all = FindAll<T>(search);
    return all.empty() ? nullptr : all.front();
}

// For the frame loop.
void LoadRequested();
void UnloadEverything();

} // namespace engine::Scenes
