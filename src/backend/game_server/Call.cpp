/*
 * Reads a request's fields for its handler, refusing the request by exception when one is missing
 * or malformed, and gives it the session's player and stretched passwords. With `stretching` set,
 * the handler may run more than once, so digests and the new salt are kept there, outside the run,
 * for the next run to find.
 */
#include "backend/game_server/Call.h"

#include "backend/game_server/Profile.h"
#include "engine/base/Digest.h"
#include "engine/value/Json.h"

#include <fmt/format.h>

#include <charconv>

namespace backend {
namespace {

constexpr size_t SALT_BYTES = 16;

} // namespace

const std::string& Call::Text(std::string_view name) const
{
    const std::string* value = form.Find(name);
    if (!value)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, fmt::format("no field {}", name));
    return *value;
}

int64_t Call::Int(std::string_view name) const
{
    const std::string& text = Text(name);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops without an error at the first character that is no digit, so "12a" gives
    // 12; comparing `end` refuses it. An empty text and a number beyond 64 bits come back as
    // errors.
    if (error != std::errc() || end != text.data() + text.size())
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, fmt::format("{} is no whole number", name));
    return number;
}

engine::Value Call::Json(std::string_view name) const
{
    const std::optional<engine::Value> parsed = engine::Json::Parse(Text(name));
    if (!parsed)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, fmt::format("{} is no JSON", name));
    return *parsed;
}

std::string Call::TextOr(std::string_view name, std::string fallback) const
{
    const std::string* value = form.Find(name);
    if (value)
        return *value;
    return fallback;
}

std::string Call::Stretched(const std::string& password, const std::string& salt, int rounds) const
{
    if (!stretching)
        return engine::Digest::Stretch(password, salt, rounds);
    const auto found = stretching->digests.find({password, salt, rounds});
    if (found == stretching->digests.end())
        throw Unstretched{password, salt, rounds};
    return found->second;
}

std::string Call::FreshSalt() const
{
    const auto newSalt = [] { return engine::Digest::Hex(engine::Digest::RandomBytes(SALT_BYTES)); };
    if (!stretching)
        return newSalt();
    // The salt is part of the key by which `Stretched` finds a digest: a new one in each run would
    // never match, and the request would ask for a stretch again.
    if (stretching->freshSalt.empty())
        stretching->freshSalt = newSalt();
    return stretching->freshSalt;
}

int64_t Call::PlayerId() const
{
    if (!session)
        throw Refusal(ErrorCode::PLAYER_UNKNOWN_TOKEN, "no session");
    return session->playerId;
}

Profile& Call::Player()
{
    // A login moves the session to another player in the middle of its request.
    if (!openProfile || openProfile->Id() != PlayerId())
        openProfile = std::make_shared<Profile>(*this, PlayerId());
    // The reference is good until the session moves to another player, as the next call then
    // replaces the profile.
    return *openProfile;
}

} // namespace backend
