/*
 * Turns the JSON answers of VK into typed records. Each constructor reads its required members
 * through Required and a converter, which throw invalid_argument, so a record is either complete
 * or not made at all. Optional members become an empty optional when they are absent or null.
 * Users and groups also keep, in Fields, the raw values of those members whose names belong to
 * their enumeration.
 */
#include "game/social/vk/VKRecords.h"

#include "engine/base/Text.h"
#include "engine/value/Json.h"

#include <cctype>
#include <limits>
#include <stdexcept>

using namespace engine;

namespace VKRecord {

// A null member counts as missing, and so does every member of a record that is not a dictionary.
// The reference points into the record and must not outlive it.
const Value& Required(const Value& record, std::string_view key)
{
    const Value* member = record.IsDictionary() ? record.Find(key) : nullptr;
    if (!member || member->IsNull())
        throw std::invalid_argument("VK record: '" + std::string(key) + "' is missing");
    return *member;
}

namespace {

std::optional<int64_t> WholeNumberOf(const Value& value)
{
    return value.IsText() ? Text::ParseLong(value.TextOr("")) : value.IsNumber() ? value.ToLong() : std::nullopt;
}

} // namespace

// The number 123 and the text "123" both give 123. 3000000000 is above the int limit of 2147483647
// and throws instead of wrapping round to another id.
int IdOf(const Value& value)
{
    const std::optional<int64_t> number = WholeNumberOf(value);
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        throw std::invalid_argument("VK record: " + Json::Write(value) + " is no id");
    return static_cast<int>(*number);
}

int64_t TimeOf(const Value& value)
{
    const std::optional<int64_t> seconds = WholeNumberOf(value);
    if (!seconds)
        throw std::invalid_argument("VK record: " + Json::Write(value) + " is no time");
    return *seconds;
}

// Text comes back without quotes; anything else comes back as its JSON, so the number 457 gives
// the text 457.
std::string TextOf(const Value& value)
{
    return value.IsText() ? value.TextOr("") : Json::Write(value);
}

} // namespace VKRecord

namespace {

using VKRecord::IdOf;
using VKRecord::Required;
using VKRecord::TextOf;
using VKRecord::TimeOf;

/// A member named like a value of the enumeration; a number names none.
template <class Field>
std::optional<Field> FieldNamed(std::string_view key)
{
    // The empty test comes first because front() needs a character, and the cast is there because
    // isdigit is undefined for negative char values.
    if (key.empty() || std::isdigit(static_cast<unsigned char>(key.front())))
        return std::nullopt;
    return ParseEnum<Field>(key);
}

// Relies on the record being a dictionary. The constructors make sure of that by reading a
// required id first, and members are initialised in the order of their declaration, so keep the id
// declared ahead of the optional ones.
std::optional<std::string> OptionalText(const Value& record, std::string_view key)
{
    const Value* member = record.Find(key);
    return member && !member->IsNull() ? std::optional(TextOf(*member)) : std::nullopt;
}

std::optional<int> OptionalInt(const Value& record, std::string_view key)
{
    const Value* member = record.Find(key);
    return member && !member->IsNull() ? std::optional(IdOf(*member)) : std::nullopt;
}

} // namespace

VKUser::VKUser(const Value& record)
    : id(IdOf(Required(record, "id"))),
      firstName(TextOf(Required(record, "first_name"))),
      lastName(TextOf(Required(record, "last_name"))),
      avatarURL(OptionalText(record, "photo_50")),
      deactivated(record.Find("deactivated") != nullptr)
{
    // With photo_50 in the record, the value lands here as well as in avatarURL; first_name is no
    // VKUserField and is left out.
    for (const auto& [key, value] : record.Entries()) {
        if (const std::optional<VKUserField> field = FieldNamed<VKUserField>(key))
            Fields[*field] = value;
    }
}

VKGroup::VKGroup(const Value& record)
    : id(IdOf(Required(record, "id"))),
      name(TextOf(Required(record, "name"))),
      screenName(TextOf(Required(record, "screen_name"))),
      isMember(IdOf(Required(record, "is_member")) == 1),
      photo50(OptionalText(record, "photo_50")),
      photo100(OptionalText(record, "photo_100")),
      photo200(OptionalText(record, "photo_200")),
      description(OptionalText(record, "description"))
{
    // Unlike a user's, these fields are keyed by the member's text name; the enumeration only
    // filters which are kept.
    for (const auto& [key, value] : record.Entries()) {
        if (FieldNamed<VKGroupField>(key))
            Fields[key] = value;
    }
}

VKPhoto::VKPhoto(const Value& record)
    : ID(IdOf(Required(record, "id"))),
      AlbumID(IdOf(Required(record, "album_id"))),
      OwnerID(IdOf(Required(record, "owner_id"))),
      UserID(OptionalInt(record, "user_id")),
      Date(TimeOf(Required(record, "date"))),
      Width(OptionalInt(record, "width")),
      Height(OptionalInt(record, "height")),
      Text(OptionalText(record, "text"))
{
    // A single size without type, url, width or height makes the whole photo throw, though the
    // photo's own width and height may be absent.
    for (const Value& size : Required(record, "sizes").Items())
        Sizes.push_back({TextOf(Required(size, "type")), TextOf(Required(size, "url")), IdOf(Required(size, "width")),
                         IdOf(Required(size, "height"))});
}

UploadServer::UploadServer(const Value& record)
    : UploadURL(TextOf(Required(record, "upload_url"))),
      AlbumID(IdOf(Required(record, "album_id"))),
      UserID(IdOf(Required(record, "user_id")))
{
}
