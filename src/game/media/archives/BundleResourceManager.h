#pragma once

#include "engine/base/TypeName.h"
#include "engine/content/Archive.h"
#include "game/core/extensions/ObjectExtensions.h"
#include "game/media/archives/AssetBundleManager.h"

#include <concepts>
#include <optional>

/// Takes assets out of loaded archives. `T` is a class of resources, or a component at the root of a template. What is
/// missing, also the archive itself, gives none.
namespace BundleResourceManager {

template <class T>
using Handle = std::conditional_t<std::derived_from<T, Component>, Ref<T>, std::shared_ptr<T>>;

template <class T>
Handle<T> LoadFromBundle(const std::string& bundleName, std::string_view assetName)
{
    const std::shared_ptr<Archive> bundle = AssetBundleManager::GetBundle(bundleName);
    if (!bundle)
        return nullptr;

    if constexpr (std::derived_from<T, Component>) {
        const Ref<SceneObject> root = bundle->LoadTemplate(assetName);
        return root ? root->Get<T>() : nullptr;
    } else {
        return bundle->Load<T>(assetName);
    }
}

/// The `T` of every template that has one. Throws if the archive holds anything but templates.
template <std::derived_from<Component> T>
std::optional<std::vector<Ref<T>>> LoadFromBundle(const std::string& bundleName)
{
    const std::shared_ptr<Archive> bundle = AssetBundleManager::GetBundle(bundleName);
    if (!bundle)
        return std::nullopt;

    std::vector<Ref<T>> found;
    for (const std::string& assetName : bundle->AssetNames()) {
        if (const Ref<T> component = bundle->LoadTemplate(assetName)->Get<T>())
            found.push_back(component);
    }
    return found;
}

template <class T>
Task<Handle<T>> LoadFromBundleAsync(std::string bundleName, std::string assetName)
{
    const std::shared_ptr<Archive> bundle = AssetBundleManager::GetBundle(bundleName);
    if (!bundle)
        co_return nullptr;

    if constexpr (std::derived_from<T, Component>) {
        const Ref<SceneObject> root = bundle->LoadTemplate(assetName);
        co_await NextFrame();
        // Unloading the archive in the meantime destroys the templates that were taken from it.
        if (root.IsDestroyed()) {
            Logger::Warning(fmt::format("[BundleResourceManager] The template '{}' of the archive '{}' was destroyed "
                                        "before its {} could be taken",
                                        assetName, bundleName, TypeName(typeid(T))));
            co_return nullptr;
        }
        if (!root)
            co_return nullptr;
        co_return co_await ObjectExtensions::GetComponentAsync<T>(root);
    } else {
        std::shared_ptr<T> asset = bundle->Load<T>(assetName);
        co_await NextFrame();
        co_return asset;
    }
}

/// Without the archive the list is empty. Fails if the archive holds anything but templates.
template <std::derived_from<Component> T>
Task<std::vector<Ref<T>>> LoadFromBundleAsync(std::string bundleName)
{
    std::vector<Ref<T>> found;
    const std::shared_ptr<Archive> bundle = AssetBundleManager::GetBundle(bundleName);
    if (!bundle)
        co_return found;
    co_await NextFrame();

    for (const std::string& assetName : bundle->AssetNames()) {
        if (const Ref<T> component = co_await ObjectExtensions::GetComponentAsync<T>(bundle->LoadTemplate(assetName)))
            found.push_back(component);
    }
    co_return found;
}

// The same four by an archive's name within the product, such as "weapons".

template <class T>
Handle<T> LoadResource(std::string_view shortName, std::string_view assetName)
{
    return LoadFromBundle<T>(AssetBundleManager::ProductBundleName(shortName), assetName);
}

template <class T>
std::optional<std::vector<Ref<T>>> LoadResources(std::string_view shortName)
{
    return LoadFromBundle<T>(AssetBundleManager::ProductBundleName(shortName));
}

template <class T>
Task<Handle<T>> LoadResourceAsync(std::string_view shortName, std::string assetName)
{
    return LoadFromBundleAsync<T>(AssetBundleManager::ProductBundleName(shortName), std::move(assetName));
}

template <class T>
Task<std::vector<Ref<T>>> LoadResourcesAsync(std::string_view shortName)
{
    return LoadFromBundleAsync<T>(AssetBundleManager::ProductBundleName(shortName));
}

} // namespace BundleResourceManager
