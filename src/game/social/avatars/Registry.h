#pragma once

#include "game/Engine.h"
#include "game/social/SocialPlatform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class SpriteSheet;
class Texture;
} // namespace engine
namespace Sheduler {
class TasksSheduler;
}

namespace Avatars {

/// Where in the atlas a user's picture is.
struct AvatarRecord {
    std::shared_ptr<SpriteSheet> collection;
    int index = 0;
    std::string uid;
    SocialPlatform platform = SocialPlatform::Undefined;
};

/// Gets whether the picture is there, and its record; none when the atlas is full.
using AvatarCallback = Delegate<bool, std::shared_ptr<AvatarRecord>>;

/// The pictures of social networks' users, each fetched once into a cell of one texture. Cells are never reused.
/// The texture, five megabytes at the usual size, is made when the first picture is asked for: a battle asks none.
class Registry : public Component {
public:
    /// Makes one if there is none.
    static Ref<Registry> Instance();

    void Describe(Fields& field) override;

    int AvatarSize() const { return avatarSize; }
    int AtlasSize() const { return atlasSize; }
    const std::shared_ptr<SpriteSheet>& Collection();

    /// Calls back at once if the picture is there or the atlas is full, and else when the download has ended.
    void GetAvatar(SocialPlatform platform, const std::string& uid, AvatarCallback callback);

private:
    struct RegistryRecord {
        int x = 0; ///< In pixels from the bottom left.
        int y = 0;
        bool loaded = false;
        std::string uid;
        SocialPlatform platform = SocialPlatform::Undefined;
        std::vector<AvatarCallback> waiting;
        std::weak_ptr<AvatarRecord> handedOut;
    };

    void OnWake() override;
    void CutAtlas();
    std::shared_ptr<AvatarRecord> RecordOf(int index);
    void OnAvatarLoaded(int index, const std::shared_ptr<Texture>& picture);
    bool Paint(const RegistryRecord& cell, Texture& picture);

    static inline Ref<Registry> instance;

    int avatarSize = 50;
    int atlasSize = 1152;

    std::shared_ptr<Texture> atlas;
    std::shared_ptr<SpriteSheet> spriteCollection;
    std::vector<RegistryRecord> atlasIndex;
    int cellsHandedOut = 0;
    Ref<Sheduler::TasksSheduler> sheduler;
};

} // namespace Avatars
