/*
 * Requests a user's picture from the registry at the start, or when given a user, and points the
 * object's sprite at the atlas cell.
 */
#include "game/social/avatars/SpriteAvatar.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteSheet.h"

REGISTER_COMPONENT(SpriteAvatar);

void SpriteAvatar::Describe(Fields& field)
{
    field("platform", platform);
    field("uid", uid);
}

void SpriteAvatar::LoadAvatar(SocialPlatform userPlatform, std::string userId)
{
    platform = userPlatform;
    uid = std::move(userId);
    LoadAvatar();
}

void SpriteAvatar::LoadAvatar()
{
    // Without a platform or an id nothing is requested, so the start does nothing until a user is
    // set.
    if (platform != SocialPlatform::Undefined && !uid.empty())
        Avatars::Registry::Instance()->GetAvatar(platform, uid, BIND(OnLoaded));
}

void SpriteAvatar::OnLoaded(bool success, std::shared_ptr<Avatars::AvatarRecord> loaded)
{
    // A failure leaves the sprite as it was; the record may be null here, when the atlas is full.
    if (!success)
        return;

    record = std::move(loaded);
    if (!Object().Get<Sprite>())
        Logger::Info("SpriteAvatar - Missing sprite object. Creating.");
    Object().GetOrAdd<Sprite>()->SetPicture(record->collection, record->collection->At(record->index).name);
}
