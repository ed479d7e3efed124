#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/content/Resources.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// An open zip file of content. The build packs each from its folder under `content/archives/`, and ships it as
/// "AppBundles/NAME". Its scenes can be loaded for as long as it is open.
class Archive {
public:
    /// Where the archives' files appear among the resources' paths.
    static constexpr std::string_view ROOT = "archives/";

    /// Throws `ContentError` if the bytes are no archive, or one of that name is open.
    static std::shared_ptr<Archive> Open(std::string name, std::string bytes);
    static const std::vector<const Archive*>& AllOpen();

    /// A file of an open archive by its path below `ROOT`.
    static std::optional<std::string> ReadFile(std::string_view path);

    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;
    ~Archive();

    const std::string& Name() const { return name; }

    /// Its assets' paths without extension, in alphabetical order. Scenes are not among them.
    std::vector<std::string> AssetNames() const;

    /// The resource path of one of its assets.
    std::string PathOf(std::string_view asset) const;

    /// None for an asset that it doesn't hold, and once it is closed.
    Ref<SceneObject> LoadTemplate(std::string_view asset) const;

    template <class T>
    std::shared_ptr<T> Load(std::string_view asset) const
    {
        return isOpen ? Resources::Load<T>(PathOf(asset)) : nullptr;
    }

    /// Without `keepLoaded` the templates that were loaded from it are destroyed. Their copies stay either way.
    void Close(bool keepLoaded);

private:
    Archive(std::string name, std::string bytes);

    std::string name;
    std::string bytes;
    bool isOpen = false;
};

/// Names every archive, and those that each needs.
class ArchiveManifest : public Asset {
public:
    void Describe(Fields& field) override;

    std::vector<std::string> Names() const { return archives.Keys(); }
    std::vector<std::string> DirectDependencies(std::string_view archive) const { return archives.GetOr(archive); }

    /// The direct and the indirect ones, each once.
    std::vector<std::string> AllDependencies(std::string_view archive) const;

private:
    OrderedMap<std::string, std::vector<std::string>> archives;
};

} // namespace engine
