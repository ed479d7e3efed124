#pragma once

// The records that VK's method answers are read into. A record that lacks a required key throws as it is read.

#include "engine/base/Enum.h"
#include "engine/value/Value.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// The user fields of the method interface, sent by these names.
NAMED_ENUM(VKUserField, photo_id, verified, sex, bdate, city, country, home_town, has_photo, photo_50, photo_100,
           photo_200_orig, photo_200, photo_400_orig, photo_max, photo_max_orig, online, domain, has_mobile, contacts,
           site, education, universities, schools, status, last_seen, followers_count, common_count, occupation,
           nickname, relatives, relation, personal, connections, exports, activities, interests, music, movies, tv,
           books, games, about, quotes, can_post, can_see_all_posts, can_see_audio, can_write_private_message,
           can_send_friend_request, is_favorite, is_hidden_from_feed, timezone, screen_name, maiden_name, crop_photo,
           is_friend, friend_status, career, military, blacklisted, blacklisted_by_me, can_be_invited_group);

NAMED_ENUM(VKGroupField, activity, addresses, age_limits, ban_info, can_create_topic, can_message, can_post,
           can_see_all_posts, is_favorite, is_messages_blocked);

/// Declared for callers; no request reads them.
NAMED_ENUM(VKUserAdditionalFields, CITY, IS_FRIEND, PHOTO_50, PHOTO_100, PHOTO_200, PHOTO_200_ORIG, PHOTO_400_ORIG,
           PHOTO_ID);

/// One VK user.
class VKUser {
public:
    explicit VKUser(const engine::Value& record);
    VKUser(int id, std::optional<std::string> avatarUrl) : id(id), avatarURL(std::move(avatarUrl)) {}

    int ID() const { return id; }
    void SetID(int value) { id = value; }
    const std::string& FirstName() const { return firstName; }
    void SetFirstName(std::string value) { firstName = std::move(value); }
    const std::string& LastName() const { return lastName; }
    void SetLastName(std::string value) { lastName = std::move(value); }
    const std::optional<std::string>& AvatarURL() const { return avatarURL; }
    void SetAvatarURL(std::optional<std::string> value) { avatarURL = std::move(value); }
    bool Deactivated() const { return deactivated; }
    void SetDeactivated(bool value) { deactivated = value; }

    std::map<VKUserField, engine::Value> Fields;

private:
    int id = 0;
    std::string firstName;
    std::string lastName;
    std::optional<std::string> avatarURL;
    bool deactivated = false;
};

/// One VK community.
class VKGroup {
public:
    explicit VKGroup(const engine::Value& record);

    int ID() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& ScreenName() const { return screenName; }
    bool IsMember() const { return isMember; }
    const std::optional<std::string>& Photo_50() const { return photo50; }
    const std::optional<std::string>& Photo_100() const { return photo100; }
    const std::optional<std::string>& Photo_200() const { return photo200; }
    const std::optional<std::string>& Description() const { return description; }

    std::map<std::string, engine::Value> Fields;

private:
    int id = 0;
    std::string name;
    std::string screenName;
    bool isMember = false;
    std::optional<std::string> photo50, photo100, photo200, description;
};

/// One photo.
class VKPhoto {
public:
    struct VKPhotoSize {
        std::string Type;
        std::string URL;
        int Width = 0;
        int Height = 0;
    };

    explicit VKPhoto(const engine::Value& record);

    int ID = 0;
    int AlbumID = 0;
    int OwnerID = 0;
    std::optional<int> UserID;
    /// Unix seconds.
    std::int64_t Date = 0;
    std::optional<int> Width;
    std::optional<int> Height;
    std::optional<std::string> Text;
    std::vector<VKPhotoSize> Sizes;
};

/// Where a wall photo is to be uploaded.
struct UploadServer {
    explicit UploadServer(const engine::Value& record);

    std::string UploadURL;
    int AlbumID = 0;
    int UserID = 0;
};

namespace VKRecord {

/// The member itself; a missing one throws.
const engine::Value& Required(const engine::Value& record, std::string_view key);
/// An id of the answer, which VK gives as a number or as its text.
int IdOf(const engine::Value& value);
/// Unix seconds, as a number or its text, in 64 bits for the years past 2038.
std::int64_t TimeOf(const engine::Value& value);
std::string TextOf(const engine::Value& value);

} // namespace VKRecord
