#pragma once

#include "game/core/tasks/TasksSheduler.h"
#include "game/social/SocialPlatform.h"

#include <memory>
#include <string>

namespace engine {
class Texture;
}

namespace Avatars {

/// Asks the game server for the address of a user's picture, and fetches the picture from there.
class DownloadTask : public Sheduler::Task {
public:
    /// Gets none after a failure.
    using Completion = Delegate<const std::shared_ptr<Texture>&>;

    DownloadTask(SocialPlatform platform, std::string uid, Completion onAvatarLoaded);

    Routine Run() override;

private:
    engine::Task<std::string> GetAvatarUrl();
    engine::Task<std::shared_ptr<Texture>> Download(std::string url);

    SocialPlatform platform;
    std::string uid;
    Completion onAvatarLoaded;
};

} // namespace Avatars
