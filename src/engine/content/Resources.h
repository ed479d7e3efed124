#pragma once

#include "engine/async/Task.h"
#include "engine/base/Ref.h"
#include "engine/content/Asset.h"
#include "engine/content/ContentNode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;
struct Placement;

/// The content by path, without extension; a backslash counts as "/". What is missing is none, and a faulty file throws
/// `ContentError`. The same path gives the same shared, mutable object.
namespace Resources {

std::shared_ptr<void> Load(std::string_view path, const ResourceKind& kind);

/// A texture, mesh, material, clip, settings object, `TextFile`: see `ResourceKind`.
template <class T>
std::shared_ptr<T> Load(std::string_view path)
{
    return FromStored<T>(Load(path, ResourceKind::Of<StoredAs<T>>()));
}

/// A tree outside the scene, which never wakes and lives for the whole run. `Copy` it.
Ref<SceneObject> LoadTemplate(std::string_view path);

/// A copy of a template in the scene. Throws if there is no such template.
Ref<SceneObject> Spawn(std::string_view path);
Ref<SceneObject> Spawn(std::string_view path, const Placement& placement);

/// The asynchronous forms end in the next frame.
Task<std::shared_ptr<void>> LoadAsync(std::string path, const ResourceKind* kind);
Task<Ref<SceneObject>> LoadTemplateAsync(std::string path);

template <class T>
Task<std::shared_ptr<T>> LoadAsync(std::string path)
{
    co_return FromStored<T>(co_await LoadAsync(path, &ResourceKind::Of<StoredAs<T>>()));
}

/// Forgets the resources that nobody else holds.
Task<> FreeUnused();

/// Forgets the resources, and destroys the templates, whose paths start so.
void Forget(std::string_view prefix);

/// A YAML file as it is written.
std::optional<ContentNode> ReadYaml(std::string_view path);
bool HasYaml(std::string_view path);

/// The paths of the files in a folder and below it that have this extension, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".yaml");

} // namespace Resources

/// A file's bytes as a resource.
struct TextFile {
    static constexpr std::string_view EXTENSIONS[] = {".txt", ".json", ".xml", ".bytes"};
    static std::shared_ptr<TextFile> FromBytes(std::string_view bytes)
    {
        return std::make_shared<TextFile>("", std::string(bytes));
    }

    std::string name;
    std::string text;
};

} // namespace engine
