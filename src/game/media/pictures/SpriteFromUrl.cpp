/*
 * Shows a picture from a web address, looking first in a memory cache that all instances share,
 * then in the device's cache folder, and last on the web. Download chooses the path: a texture at
 * hand is shown at once, the first component to need a key fetches it, and others with the same
 * key poll the cache. Both waits finish through ShowIfStillWanted. The last instance to be
 * destroyed drops the memory cache.
 */
#include "game/media/pictures/SpriteFromUrl.h"

#include "engine/async/Worker.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/device/Folders.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Sprite.h"
#include "game/core/logging/Log.h"
#include "game/core/tools/PictureTools.h"
#include "game/server/http/Manager.h"
#include "game/ui/waiting/WaitingIndicatorBase.h"

#include <map>

REGISTER_COMPONENT(SpriteFromUrl);

namespace {

constexpr float POLL_SECONDS = 0.5f;

/// A key without a texture is being downloaded, or has failed and is not tried again before the cache is dropped.
std::optional<std::map<std::string, std::shared_ptr<Texture>>> cachedSprites;

bool IsWebAddress(std::string_view url)
{
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos)
        return false;

    const std::string scheme = Text::Lower(url.substr(0, schemeEnd));
    const std::string_view rest = url.substr(schemeEnd + 3);
    // The host ends at the first slash, question mark or hash, or with the address if there is
    // none.
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return (scheme == "http" || scheme == "https") && !host.empty() && host.find(' ') == std::string_view::npos;
}

std::filesystem::path CacheFile(const std::string& key)
{
    return Folders::Cache() / "images" / (key + ".png");
}

/// A file that does not decode is deleted, so that the picture is downloaded again.
std::shared_ptr<Texture> ReadFromDevice(const std::string& key)
{
    const std::optional<std::string> bytes = Files::TryRead(CacheFile(key));
    if (!bytes)
        return nullptr;

    const std::shared_ptr<Texture> texture = Texture::Decode(*bytes);
    if (!texture) {
        std::error_code ignored;
        // The overload with an error code does not throw when the file cannot be removed.
        std::filesystem::remove(CacheFile(key), ignored);
    }
    return texture;
}

Task<> WriteToDevice(std::string key, std::string png)
{
    // A failed write is only logged, since the picture is already in memory and can still be
    // shown.
    try {
        co_await OnWorker([file = CacheFile(key), png = std::move(png)] { Files::Write(file, png); });
    } catch (const FileError& error) {
        Log::Error(error.what());
    }
}

/// Not a member, since the indicator must be hidden again also when the component is gone by then.
Task<std::shared_ptr<Texture>> DownloadImage_Async(std::string url, Ref<WaitingIndicatorBase> indicator)
{
    const WebRequest::Pointer request = Http::Manager::GetWebTextureRequest(url);
    if (indicator)
        indicator->Show();
    co_await request->Send();
    // Tested again, because the indicator may have gone during the request.
    if (indicator)
        indicator->Hide();

    const WebAnswer& answer = request->Answer();
    const std::shared_ptr<Texture> texture = answer.Succeeded() ? Texture::Decode(answer.body) : nullptr;
    if (!texture)
        Log::Error(answer.Succeeded() ? "SpriteFromUrl: not a picture: " + url : answer.error);
    co_return texture;
}

} // namespace

void SpriteFromUrl::Describe(Fields& field)
{
    field("url", url);
    field("downloadOnCreate", downloadOnCreate);
    field("forceResize", forceResize);
    field("size", size);
    field("waitingIndicator", waitingIndicator);
}

void SpriteFromUrl::OnWake()
{
    ++instancesCount;
    spriteFromTexture = Object().Get<Sprite>();
    if (downloadOnCreate)
        Download();
}

void SpriteFromUrl::OnEnable()
{
    // Puts the last shown picture back if the sprite has come to hold another one while disabled.
    if (sprite)
        Show(sprite, false);
}

void SpriteFromUrl::OnDestroy()
{
    if (--instancesCount <= 0)
        ClearCache();
}

void SpriteFromUrl::ClearCache()
{
    cachedSprites.reset();
    Resources::FreeUnused();
}

void SpriteFromUrl::Download(std::string_view address)
{
    // An empty address keeps the stored `url`.
    if (!address.empty())
        url = address;
    if (url.empty())
        return;
    if (!IsWebAddress(url)) {
        Log::Error("SpriteFromUrl: incorrect url!" + url);
        return;
    }

    // A page that has never been open is given its picture before this component wakes.
    spriteFromTexture = Object().Get<Sprite>();
    // Made on demand, and made anew after ClearCache.
    if (!cachedSprites)
        cachedSprites.emplace();

    const std::string key = Key();
    // An unknown key gets an empty entry at once, which makes later components wait instead of
    // starting a second download.
    const auto [entry, isNew] = cachedSprites->try_emplace(key);
    // Only the component that made the entry reads the device, so a key is looked up there once
    // per cache.
    if (isNew)
        entry->second = ReadFromDevice(key);

    if (entry->second)
        Show(entry->second, false);
    else if (isNew)
        DownloadAndStore(key);
    else
        WaitForDownload(key);
}

std::string SpriteFromUrl::Key() const
{
    // The size belongs to the key when pictures are scaled: one address at 64x64 and at 128x128
    // gives two entries and two files.
    return Digest::Md5(forceResize ? fmt::format("{0}{1}x{2}", url, size[0], size[1]) : url);
}

Task<> SpriteFromUrl::DownloadAndStore(std::string key)
{
    const std::shared_ptr<Texture> texture = co_await DownloadImage_Async(url, waitingIndicator);
    // The cache may have been dropped during the download, and must exist to be written to below.
    if (!texture || !cachedSprites || !spriteFromTexture)
        co_return;

    // Scaling comes before both stores, so memory and device hold the same reduced picture.
    if (forceResize)
        TextureExtensions::ScaleDownTexture(*texture, size[0], size[1]);
    (*cachedSprites)[key] = texture;
    // The memory entry is already filled here, so waiting components need not wait for the file.
    co_await WriteToDevice(key, texture->EncodePng());
    ShowIfStillWanted(key, texture);
}

Task<> SpriteFromUrl::WaitForDownload(std::string key)
{
    std::shared_ptr<Texture> texture;
    while (!texture && cachedSprites) {
        // Looked up anew each round, because the cache may have been dropped and rebuilt during
        // the pause.
        if (const auto entry = cachedSprites->find(key); entry != cachedSprites->end())
            texture = entry->second;
        co_await Seconds(POLL_SECONDS);
    }
    ShowIfStillWanted(key, texture);
}

void SpriteFromUrl::ShowIfStillWanted(const std::string& key, std::shared_ptr<Texture> texture)
{
    // Another address may have been given during the wait.
    if (key == Key())
        Show(std::move(texture), true);
}

void SpriteFromUrl::Show(std::shared_ptr<Texture> texture, bool force)
{
    // Unless forced, a texture that the sprite already has is not set again.
    if (!spriteFromTexture || (!force && spriteFromTexture->GetTexture() == texture))
        return;

    // Kept so that OnEnable can show it again.
    sprite = std::move(texture);
    spriteFromTexture->SetTexture(sprite);
}
