#pragma once

#include "game/Engine.h"
#include "game/ui/elements/PlayerStateVisualizer.h"

#include <memory>

class IMessageBrokerGlobal;
class ProfileInfo;
namespace engine {
class Sprite;
class Texture;
} // namespace engine
namespace Tanks::Models {
struct Player;
}

/// A player's picture with his state marks. This product fetches no real pictures: all show as the unknown user.
class Avatar : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    void Init(std::shared_ptr<Tanks::Models::Player> shownPlayer);
    /// Where a product with real pictures asks for one. In this one the completion is never called.
    void DownloadAvatar(float /*secondsToWait*/ = 0, Delegate<std::shared_ptr<Texture>> /*completed*/ = nullptr) {}
    void Show();
    void Hide();
    PlayerVisualState GetPlayerState() const;

private:
    void OnEnable() override { ShowPlayerState(); }
    void ShowPlayerState();
    bool IsOwn() const;

    Ref<Sprite> unknownAvatarSprite;
    Ref<Sprite> avatarTexture;
    Ref<PlayerStateVisualizer> playerStateVisualizer;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
    std::shared_ptr<Tanks::Models::Player> player;
    bool isSubscribed = false;
};
