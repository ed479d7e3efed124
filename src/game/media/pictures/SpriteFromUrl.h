#pragma once

#include "game/Engine.h"

#include <array>

class WaitingIndicatorBase;

namespace engine {
class Sprite;
class Texture;
} // namespace engine

/// Shows a picture from the web in its object's sprite. Each is downloaded once: it is kept in memory while any of
/// these components lives, and on the device for good.
class SpriteFromUrl : public Component {
public:
    void Describe(Fields& field) override;

    /// An empty address stands for the last one, or the template's.
    void Download(std::string_view address = {});

    /// Drops the pictures in memory; the files stay.
    static void ClearCache();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;

    std::string Key() const;
    Task<> DownloadAndStore(std::string key);
    Task<> WaitForDownload(std::string key);
    void ShowIfStillWanted(const std::string& key, std::shared_ptr<Texture> texture);
    void Show(std::shared_ptr<Texture> texture, bool force);

    static inline int instancesCount = 0;

    std::string url;
    bool downloadOnCreate = false;
    bool forceResize = false; ///< Scales a larger picture down to `size`.
    std::array<int, 2> size{};
    Ref<WaitingIndicatorBase> waitingIndicator;
    Ref<Sprite> spriteFromTexture;
    std::shared_ptr<Texture> sprite;
};
