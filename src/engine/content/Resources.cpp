/*
 * Finds content files by path, turns them into resources or template trees, and keeps both in one
 * cache. `Load` caches per path and type and uses `loading` to detect a resource that needs
 * itself, while `LoadTemplate` caches a root before building it, so circles through templates can
 * close. Files come from the archive or the content folders through `ReadFile`. `Spawn` copies a
 * cached template and leaves the original untouched, and the asynchronous forms wait a frame and
 * then do the same work in one go.
 */
#include "engine/content/Resources.h"

#include "engine/async/Waits.h"
#include "engine/base/Files.h"
#include "engine/base/ScopeExit.h"
#include "engine/base/Text.h"
#include "engine/content/Archive.h"
#include "engine/content/TreeBuilder.h"
#include "engine/device/Folders.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/SceneObject.h"

#include <fmt/format.h>
#include <map>
#include <set>
#include <typeindex>

namespace engine::Resources {
namespace {

using ResourceKey = std::pair<std::string, std::type_index>;

// The type is part of a resource's key, so one path loaded as two kinds gives two entries. A
// template's entry may hold a null `Ref`, which means that the next request tries to build it
// again.
struct Cache {
    std::map<ResourceKey, std::shared_ptr<void>> resources;
    std::set<ResourceKey> loading;
    std::map<std::string, Ref<SceneObject>> templates;
};

// Never deleted, so it still exists while static objects are destroyed at exit.
Cache& cache = *new Cache;

const FrameHook forgetAll(Phase::Shutdown, [] { Forget(""); }, -100);

struct File {
    std::string name; ///< For messages.
    std::string bytes;
};

std::string Normalised(std::string_view path)
{
    return Text::Replace(path, "\\", "/");
}

std::string_view LastName(std::string_view path)
{
    // `Shop/Panel` gives `Panel`. Without a slash, `npos + 1` wraps to 0 and the whole path is the
    // name.
    return path.substr(path.rfind('/') + 1);
}

std::optional<File> ReadFile(std::string_view path, std::string_view extension)
{
    const std::string name = fmt::format("{}{}", path, extension);
    // A path under the archive's root is looked up there alone, with no fallback to the folders.
    if (name.starts_with(Archive::ROOT)) {
        std::optional<std::string> bytes = Archive::ReadFile(name.substr(Archive::ROOT.size()));
        return bytes ? std::optional(File{"content/" + name, std::move(*bytes)}) : std::nullopt;
    }

    const auto found = Folders::FindContent(name);
    if (!found)
        return std::nullopt;
    return File{found->lexically_proximate(Folders::Project()).string(), Files::Read(*found)};
}

std::shared_ptr<void> ReadResource(const std::string& path, const ResourceKind& kind)
{
    // The first extension that has a file decides, and YAML is tried only if none has.
    for (const std::string_view extension : kind.extensions) {
        if (const auto file = ReadFile(path, extension))
            return kind.fromBytes(file->bytes);
    }
    const auto node = kind.fromContent ? ReadYaml(path) : std::nullopt;
    if (!node || (*kind.type == typeid(Asset) && !node->Find("type")))
        return nullptr;
    // A resource is shared, so its paths must not depend on the object whose field happened to
    // load it first. With no referrer, they are read as template paths.
    const ReferenceScope noObjects(nullptr);
    return kind.fromContent(node->Expanded());
}

} // namespace

std::shared_ptr<void> Load(std::string_view path, const ResourceKind& kind)
{
    const ResourceKey key(Normalised(path), *kind.type);
    if (const auto cached = cache.resources.find(key); cached != cache.resources.end())
        return cached->second;
    if (!cache.loading.insert(key).second)
        throw ContentError(fmt::format("'{}' needs itself in order to be loaded", path));
    // This also runs when loading throws; otherwise the next attempt would be taken for a circle.
    const ScopeExit done([&] { cache.loading.erase(key); });

    std::shared_ptr<void> resource = ReadResource(key.first, kind);
    // A missing resource is not cached, so a later call looks for the file again.
    if (!resource)
        return nullptr;
    if (kind.setName)
        kind.setName(resource.get(), LastName(key.first));

    // A template that it names may have named it in turn, and then holds the one that counts.
    return cache.resources.try_emplace(key, std::move(resource)).first->second;
}

Ref<SceneObject> LoadTemplate(std::string_view path)
{
    const std::string key = Normalised(path);
    // Building can load further templates and add entries, but references into a `std::map` stay
    // valid through that.
    Ref<SceneObject>& root = cache.templates[key];
    if (root)
        return root;
    const auto node = ReadYaml(key);
    if (!node || !TreeBuilder::IsTemplate(*node))
        return nullptr;

    // It is known before its fields are read, so that templates can refer to each other. That also ends a circle of
    // resources that leads through it, so those that are being loaded may be asked for again.
    const ScopeExit restore([outer = std::exchange(cache.loading, {})] { cache.loading = outer; });
    root = SceneObject::CreateOutsideScene(std::string(LastName(key)));
    TreeBuilder::BuildTemplate(*node, *root);
    return root;
}

Ref<SceneObject> Spawn(std::string_view path)
{
    return Spawn(path, {});
}

Ref<SceneObject> Spawn(std::string_view path, const Placement& placement)
{
    const Ref<SceneObject> original = LoadTemplate(path);
    if (!original)
        throw ContentError(fmt::format("There is no template '{}'", path));
    return original->Copy(placement);
}

Task<std::shared_ptr<void>> LoadAsync(std::string path, const ResourceKind* kind)
{
    // The coroutine owns its `path`, but `kind` is a bare pointer and must still be valid in the
    // next frame.
    co_await NextFrame();
    co_return Load(path, *kind);
}

Task<Ref<SceneObject>> LoadTemplateAsync(std::string path)
{
    co_await NextFrame();
    co_return LoadTemplate(path);
}

Task<> FreeUnused()
{
    co_await NextFrame();

    // A material that goes may leave its texture unused.
    while (std::erase_if(cache.resources, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

void Forget(std::string_view prefix)
{
    // The prefix is plain text compared with normalised keys: `Shop` also matches `Shopping/Cart`.
    // A resource that someone still holds lives on, but the next `Load` makes a new object.
    std::erase_if(cache.resources, [&](const auto& entry) { return entry.first.first.starts_with(prefix); });
    for (const auto& [path, root] : cache.templates) {
        if (root && path.starts_with(prefix))
            root->DestroyNow();
    }
}

std::optional<ContentNode> ReadYaml(std::string_view path)
{
    const auto file = ReadFile(path, ".yaml");
    if (!file)
        return std::nullopt;
    return ContentNode::Parse(file->bytes, file->name);
}

bool HasYaml(std::string_view path)
{
    return ReadFile(path, ".yaml").has_value();
}

std::vector<std::string> List(std::string_view folder, std::string_view extension)
{
    // The set sorts the paths and merges a file found under several roots into one entry.
    std::set<std::string> paths;
    for (const std::filesystem::path& root : Folders::ContentRoots()) {
        for (const std::filesystem::path& file : Files::List(root / Normalised(folder))) {
            if (file.extension() == extension)
                paths.insert(file.lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

} // namespace engine::Resources
