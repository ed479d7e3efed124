// The local stand-in of the VK network: its method endpoint under "/vk/method/", its upload host, its site's pages and
// the login that the client's local login panel uses. Its accounts, friends and communities come from the server's own
// "networks.json"; what the users do with them is kept in the database.

#include "backend/game_server/Routes.h"
#include "backend/game_server/areas/Networks.h"
#include "engine/base/Digest.h"
#include "engine/base/Text.h"
#include "engine/value/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace backend {
namespace {

using namespace engine;

constexpr const char* JSON_TYPE = "application/json; charset=utf-8";
constexpr const char* METHOD_PATH = "/vk/method/";
constexpr const char* UPLOAD_PATH = "/vk/upload/wall";
constexpr const char* SITE_PATH = "/vk/site/";
constexpr int64_t DEFAULT_TOKEN_SECONDS = 30 * DAY;
constexpr int64_t MAX_FRIENDS = 5000;

// The network's own error codes.
constexpr int AUTHORIZATION_FAILED = 5;
constexpr int FLOOD_CONTROL = 9;
constexpr int ACCESS_DENIED = 15;
constexpr int INVALID_PARAMETER = 100;

/// An answer of the network: it carries its own error code, which the caller reads from the JSON.
struct VkError {
    int code;
    std::string message;
};

const Value& Seed(const Call& call)
{
    return call.document["server"]["networks"]["vk"];
}

/// The database is filled from the seed once; later runs keep what players did.
void PlantSeed(Call& call)
{
    if (call.db.Row("SELECT 1 FROM vk_accounts LIMIT 1"))
        return;
    const Value& seed = Seed(call);
    for (const Value& account : seed["accounts"].Items())
        call.db.Run("INSERT OR IGNORE INTO vk_accounts VALUES (?, ?, ?)", account["id"].LongOr(0),
                    account["first_name"].TextOr(""), account["last_name"].TextOr(""));
    for (const Value& pair : seed["friends"].Items())
        call.db.Run("INSERT OR IGNORE INTO vk_friends VALUES (?1, ?2), (?2, ?1)", pair[0].LongOr(0), pair[1].LongOr(0));
    for (const Value& user : seed["appUsers"].Items())
        call.db.Run("INSERT OR IGNORE INTO vk_app_users VALUES (?)", user.LongOr(0));
    for (const Value& group : seed["communities"].Items())
        call.db.Run("INSERT OR IGNORE INTO vk_communities VALUES (?, ?, ?)", group["id"].LongOr(0),
                    group["name"].TextOr(""), group["screen_name"].TextOr(""));
    for (const Value& pair : seed["members"].Items())
        call.db.Run("INSERT OR IGNORE INTO vk_members VALUES (?, ?)", pair[0].LongOr(0), pair[1].LongOr(0));
}

int64_t NumberOf(std::string_view text)
{
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        throw VkError{INVALID_PARAMETER, "One of the parameters specified was missing or invalid"};
    return number;
}

int64_t NumberField(const Call& call, std::string_view name, std::optional<int64_t> fallback = std::nullopt)
{
    const std::string* text = call.form.Find(name);
    if (!text || text->empty()) {
        if (!fallback)
            throw VkError{INVALID_PARAMETER, fmt::format("One of the parameters specified was missing: {}", name)};
        return *fallback;
    }
    return NumberOf(*text);
}

/// The user of the call's token. An unknown or expired token is the network's error 5.
int64_t UserOfToken(Call& call)
{
    const std::string token = call.TextOr("access_token", "");
    const auto row = call.db.Row("SELECT user, expires FROM vk_tokens WHERE token = ?", Digest::Sha512(token));
    if (!row || row->Int(1) <= call.now)
        throw VkError{AUTHORIZATION_FAILED, "User authorization failed: invalid access_token"};
    return row->Int(0);
}

std::string AvatarOf(int64_t user)
{
    return fmt::format("https://vk.invalid/avatars/{}.png", user);
}

/// A user as "users.get" gives him, with the asked fields that the stand-in knows.
Value UserRecord(Call& call, int64_t user, const std::vector<std::string>& fields)
{
    const auto row = call.db.Row("SELECT first, last FROM vk_accounts WHERE id = ?", user);
    if (!row)
        return Value();
    Value record = ValueDictionary{{"id", user}, {"first_name", row->Text(0)}, {"last_name", row->Text(1)}};
    for (const std::string& field : fields) {
        if (field == "photo_50" || field == "photo")
            record.Set(field, AvatarOf(user));
        else if (field == "sex")
            record.Set("sex", 0);
    }
    return record;
}

std::vector<std::string> FieldsOf(const Call& call)
{
    std::vector<std::string> fields;
    for (const std::string& field : Text::Split(call.TextOr("fields", ""), ',', Text::Empties::Drop))
        fields.push_back(Text::Trim(field));
    return fields;
}

Value UsersGet(Call& call, int64_t user)
{
    Value list = Value::NewList();
    for (const std::string& id : Text::Split(call.TextOr("user_ids", std::to_string(user)), ',', Text::Empties::Drop))
        if (Value record = UserRecord(call, NumberOf(id), FieldsOf(call)); !record.IsNull())
            list.Add(record);
    return list;
}

/// "invite" lists all of the user's friends, "request" only those who use the application. A count of 0 is no limit.
Value FriendsList(Call& call, int64_t user)
{
    const std::string type = call.TextOr("type", "invite");
    if (type != "invite" && type != "request")
        throw VkError{INVALID_PARAMETER, "One of the parameters specified was missing or invalid: type"};
    const int64_t count = std::clamp<int64_t>(NumberField(call, "count", 0), 0, MAX_FRIENDS);
    const int64_t offset = std::max<int64_t>(NumberField(call, "offset", 0), 0);
    const bool extended = NumberField(call, "extended", 0) == 1;

    const auto rows = type == "invite"
                          ? call.db.Rows("SELECT friend FROM vk_friends WHERE user = ? ORDER BY friend", user)
                          : call.db.Rows("SELECT friend FROM vk_friends JOIN vk_app_users ON id = friend "
                                         "WHERE user = ? ORDER BY friend",
                                         user);
    Value items = Value::NewList();
    for (size_t index = offset; index < rows.size() && (count == 0 || items.Count() < count); ++index) {
        const int64_t id = rows[index].Int(0);
        items.Add(extended ? UserRecord(call, id, FieldsOf(call)) : Value(id));
    }
    return ValueDictionary{{"count", static_cast<int64_t>(rows.size())}, {"items", items}};
}

Value AppFriends(Call& call, int64_t user)
{
    Value list = Value::NewList();
    for (const SqlRow& row : call.db.Rows("SELECT friend FROM vk_friends JOIN vk_app_users ON id = friend "
                                          "WHERE user = ? ORDER BY friend",
                                          user))
        list.Add(row.Int(0));
    return list;
}

bool IsMember(Call& call, int64_t group, int64_t user)
{
    return call.db.Row("SELECT 1 FROM vk_members WHERE community = ? AND user = ?", group, user).has_value();
}

Value GroupsById(Call& call, int64_t user)
{
    Value list = Value::NewList();
    for (const std::string& id : Text::Split(call.TextOr("group_ids", ""), ',', Text::Empties::Drop)) {
        const int64_t group = NumberOf(id);
        const auto row = call.db.Row("SELECT name, screen FROM vk_communities WHERE id = ?", group);
        if (!row)
            continue;
        list.Add(ValueDictionary{{"id", group},
                                 {"name", row->Text(0)},
                                 {"screen_name", row->Text(1)},
                                 {"is_member", IsMember(call, group, user) ? 1 : 0},
                                 {"photo_50", fmt::format("https://vk.invalid/communities/{}.png", group)}});
    }
    if (list.Count() == 0)
        throw VkError{INVALID_PARAMETER, "One of the parameters specified was missing or invalid: group_ids"};
    return list;
}

int64_t ExistingGroup(Call& call)
{
    const int64_t group = NumberField(call, "group_id");
    if (!call.db.Row("SELECT 1 FROM vk_communities WHERE id = ?", group))
        throw VkError{INVALID_PARAMETER, "One of the parameters specified was missing or invalid: group_id"};
    return group;
}

Value GroupsIsMember(Call& call, int64_t)
{
    const int64_t group = ExistingGroup(call);
    return ValueDictionary{{"member", IsMember(call, group, NumberField(call, "user_id")) ? 1 : 0}};
}

Value GroupsJoin(Call& call, int64_t user)
{
    call.db.Run("INSERT OR IGNORE INTO vk_members VALUES (?, ?)", ExistingGroup(call), user);
    return 1;
}

/// Only a friend who does not use the application yet may be invited, and only once a day.
Value SendRequest(Call& call, int64_t user)
{
    const int64_t friendId = NumberField(call, "user_id");
    const bool isFriend =
        call.db.Row("SELECT 1 FROM vk_friends WHERE user = ? AND friend = ?", user, friendId).has_value();
    const bool plays = call.db.Row("SELECT 1 FROM vk_app_users WHERE id = ?", friendId).has_value();
    if (!isFriend || plays)
        throw VkError{ACCESS_DENIED, "Access denied: the user cannot be invited"};
    if (call.db.Row("SELECT 1 FROM vk_invitations WHERE sender = ? AND receiver = ? AND sent > ?", user, friendId,
                    call.now - DAY))
        throw VkError{FLOOD_CONTROL, "Flood control: too many invitations to this user"};
    return call.db.Insert("INSERT INTO vk_invitations (sender, receiver, kind, sent) VALUES (?, ?, ?, ?)", user,
                          friendId, call.TextOr("type", "invite"), call.now);
}

Value WallUploadServer(Call& call, int64_t user)
{
    const std::string ticket = Digest::Hex(Digest::RandomBytes(16));
    call.db.Run("INSERT INTO vk_upload_tickets VALUES (?, ?, ?)", ticket, user, call.now + DAY);
    return ValueDictionary{{"upload_url", fmt::format("{}{}?ticket={}", call.origin, UPLOAD_PATH, ticket)},
                           {"album_id", -14},
                           {"user_id", user}};
}

Value SaveWallPhoto(Call& call, int64_t user)
{
    const std::optional<Value> photo = Json::Parse(call.TextOr("photo", ""));
    const std::string hash = call.TextOr("hash", "");
    const auto upload = photo
                            ? call.db.Row("SELECT width, height FROM vk_uploads WHERE id = ? AND user = ? AND hash = ?",
                                          (*photo)["upload"].LongOr(0), user, hash)
                            : std::nullopt;
    if (!upload)
        throw VkError{INVALID_PARAMETER, "One of the parameters specified was missing or invalid: photo"};
    const int64_t id = call.db.Insert("INSERT INTO vk_photos (owner, upload, caption, created) VALUES (?, ?, ?, ?)",
                                      user, (*photo)["upload"].LongOr(0), call.TextOr("caption", ""), call.now);
    Value size = ValueDictionary{{"type", "x"},
                                 {"url", fmt::format("https://vk.invalid/photos/{}_{}.jpg", user, id)},
                                 {"width", upload->Int(0)},
                                 {"height", upload->Int(1)}};
    Value list = Value::NewList();
    list.Add(ValueDictionary{{"id", id},
                             {"album_id", -14},
                             {"owner_id", user},
                             {"date", call.now},
                             {"text", call.TextOr("caption", "")},
                             {"sizes", ValueList{size}}});
    return list;
}

Value WallPost(Call& call, int64_t user)
{
    const std::string message = call.TextOr("message", "");
    const std::string attachments = call.TextOr("attachments", "");
    if (message.empty() && attachments.empty())
        throw VkError{INVALID_PARAMETER, "One of the parameters specified was missing or invalid: message"};
    for (const std::string& attachment : Text::Split(attachments, ',', Text::Empties::Drop)) {
        if (!attachment.starts_with("photo"))
            continue;
        const std::vector<std::string> ids = Text::Split(attachment.substr(5), '_');
        if (ids.size() != 2 ||
            !call.db.Row("SELECT 1 FROM vk_photos WHERE owner = ? AND id = ?", NumberOf(ids[0]), NumberOf(ids[1])))
            throw VkError{INVALID_PARAMETER, "One of the parameters specified was missing or invalid: attachments"};
    }
    const int64_t post =
        call.db.Insert("INSERT INTO vk_posts (owner, message, attachments, posted) VALUES (?, ?, ?, ?)", user, message,
                       attachments, call.now);
    return ValueDictionary{{"post_id", post}};
}

/// The applications of the seed, with the community that each belongs to.
Value AppsGet(Call& call, int64_t)
{
    const int64_t id = NumberField(call, "app_id");
    Value items = Value::NewList();
    for (const Value& application : Seed(call)["applications"].Items())
        if (application["id"].LongOr(0) == id)
            items.Add(application);
    if (items.Count() == 0)
        throw VkError{INVALID_PARAMETER, "One of the parameters specified was missing or invalid: app_id"};
    return ValueDictionary{{"count", static_cast<int64_t>(items.Count())}, {"items", items}};
}

Value AppPermissions(Call&, int64_t)
{
    return 0;
}

using Method = Value (*)(Call&, int64_t);

constexpr std::pair<std::string_view, Method> METHODS[] = {
    {"users.get", UsersGet},
    {"apps.getFriendsList", FriendsList},
    {"friends.getAppUsers", AppFriends},
    {"groups.getById", GroupsById},
    {"groups.isMember", GroupsIsMember},
    {"groups.join", GroupsJoin},
    {"apps.sendRequest", SendRequest},
    {"photos.getWallUploadServer", WallUploadServer},
    {"photos.saveWallPhoto", SaveWallPhoto},
    {"wall.post", WallPost},
    {"account.getAppPermissions", AppPermissions},
    {"apps.get", AppsGet},
};

Page JsonPage(const Value& value)
{
    return {Json::Write(value), JSON_TYPE};
}

/// The network's errors never mention the word that its answers are judged by.
Page ErrorPage(Call& call, const VkError& error)
{
    Value params = Value::NewList();
    params.Add(ValueDictionary{{"key", "method"}, {"value", call.path.substr(std::string_view(METHOD_PATH).size())}});
    return JsonPage(ValueDictionary{
        {"error",
         ValueDictionary{{"error_code", error.code}, {"error_msg", error.message}, {"request_params", params}}}});
}

Page CallMethod(Call& call, Method method)
{
    try {
        PlantSeed(call);
        const int64_t user = UserOfToken(call);
        return JsonPage(ValueDictionary{{"response", method(call, user)}});
    } catch (const VkError& error) {
        return ErrorPage(call, error);
    }
}

/// The upload host takes the picture of a ticket that "photos.getWallUploadServer" gave out.
Page Upload(Call& call)
{
    const std::string* photo = call.form.Find("photo");
    const std::optional<Value> answer = VkNetwork::Upload(call, call.TextOr("ticket", ""), photo ? *photo : "");
    return JsonPage(answer ? *answer
                           : ValueDictionary{{"error", "invalid upload: a JPEG and a valid ticket are needed"}});
}

/// The accounts that the local login panel offers.
Page ListAccounts(Call& call)
{
    PlantSeed(call);
    Value list = Value::NewList();
    for (const SqlRow& row : call.db.Rows("SELECT id, first, last FROM vk_accounts ORDER BY id"))
        list.Add(ValueDictionary{{"id", row.Int(0)}, {"first_name", row.Text(1)}, {"last_name", row.Text(2)}});
    return JsonPage(list);
}

/// What the network's own login screen does once the user allows the application: the user becomes one of its users
/// and gets a token for the scopes asked.
Page IssueToken(Call& call)
{
    PlantSeed(call);
    const int64_t user = call.Int("user_id");
    if (!call.db.Row("SELECT 1 FROM vk_accounts WHERE id = ?", user))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such account");
    const int64_t lifetime = call.form.Find("lifetime") ? call.Int("lifetime") : DEFAULT_TOKEN_SECONDS;
    if (lifetime <= 0)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "a lifetime below 1 s");

    const std::string token = Digest::Hex(Digest::RandomBytes(32));
    const int64_t expires = call.now + lifetime;
    // Only compared once given out, so the database keeps its digest, as it does the sessions'.
    call.db.Run("INSERT INTO vk_tokens VALUES (?, ?, ?, ?)", Digest::Sha512(token), user, call.TextOr("scope", ""),
                expires);
    call.db.Run("INSERT OR IGNORE INTO vk_app_users VALUES (?)", user);
    return JsonPage(ValueDictionary{{"userId", user}, {"accessToken", token}, {"expirationDate", expires}});
}

/// A page of the site: a community by its screen name, or the application as "app" and its id.
Page SitePage(Call& call)
{
    PlantSeed(call);
    const std::string name = call.path.substr(std::string_view(SITE_PATH).size());
    std::string title;
    if (const auto row = call.db.Row("SELECT name FROM vk_communities WHERE screen = ?", name))
        title = row->Text(0);
    else if (name.starts_with("app") && name.size() > 3 && name.find_first_not_of("0123456789", 3) == std::string::npos)
        title = fmt::format("Application {}", name.substr(3));
    else
        return {"There is no such page.\n", "text/plain; charset=utf-8", 404};
    std::string escaped;
    for (const char letter : title)
        escaped += letter == '<' ? "&lt;" : letter == '>' ? "&gt;" : letter == '&' ? "&amp;" : std::string(1, letter);
    return {fmt::format("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>{0}</title></head>"
                        "<body><h1>{0}</h1><p>VK (local stand-in)</p></body></html>",
                        escaped)};
}

const Area VK_NETWORK("vk_network", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS vk_accounts (id INTEGER PRIMARY KEY, first TEXT NOT NULL, last TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS vk_friends (user INTEGER, friend INTEGER, PRIMARY KEY (user, friend));
        CREATE TABLE IF NOT EXISTS vk_app_users (id INTEGER PRIMARY KEY);
        CREATE TABLE IF NOT EXISTS vk_communities (id INTEGER PRIMARY KEY, name TEXT NOT NULL, screen TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS vk_members (community INTEGER, user INTEGER, PRIMARY KEY (community, user));
        CREATE TABLE IF NOT EXISTS vk_tokens (token TEXT PRIMARY KEY, user INTEGER NOT NULL, scope TEXT NOT NULL,
                                              expires INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS vk_invitations (id INTEGER PRIMARY KEY, sender INTEGER, receiver INTEGER,
                                                   kind TEXT, sent INTEGER);
        CREATE TABLE IF NOT EXISTS vk_upload_tickets (ticket TEXT PRIMARY KEY, user INTEGER, expires INTEGER);
        CREATE TABLE IF NOT EXISTS vk_uploads (id INTEGER PRIMARY KEY, user INTEGER, bytes INTEGER, hash TEXT,
                                               width INTEGER, height INTEGER, created INTEGER);
        CREATE TABLE IF NOT EXISTS vk_photos (id INTEGER PRIMARY KEY, owner INTEGER, upload INTEGER, caption TEXT,
                                              created INTEGER);
        CREATE TABLE IF NOT EXISTS vk_posts (id INTEGER PRIMARY KEY, owner INTEGER, message TEXT, attachments TEXT,
                                             posted INTEGER);
    )");
    // Tokens were once kept in the clear: their digests go on matching what a player's game still holds.
    routes.Migration(TableVersion::VkTokenDigests,
                     "UPDATE vk_tokens SET token = sha512(token) WHERE length(token) = 64");
    for (const auto& [name, method] : METHODS)
        routes.PostFromPage(std::string(METHOD_PATH) + std::string(name),
                            [method](Call& call) { return CallMethod(call, method); });
    routes.PostUpload(UPLOAD_PATH, Upload);
    routes.Get("/vk/login/accounts", ListAccounts);
    routes.PostFromPage("/vk/login/token", IssueToken);
    routes.Get(std::string(SITE_PATH) + "*", SitePage);
});

} // namespace

std::optional<Value> VkNetwork::Upload(Call& call, const std::string& ticket, const std::string& photo)
{
    const auto row =
        call.db.Row("SELECT user FROM vk_upload_tickets WHERE ticket = ? AND expires > ?", ticket, call.now);
    if (!row || !IsJpeg(photo))
        return std::nullopt;
    call.db.Run("DELETE FROM vk_upload_tickets WHERE ticket = ?", ticket);
    const std::string hash = Digest::Hex(Digest::Sha512(photo)).substr(0, 32);
    const int64_t upload =
        call.db.Insert("INSERT INTO vk_uploads (user, bytes, hash, width, height, created) VALUES (?, ?, ?, ?, ?, ?)",
                       row->Int(0), static_cast<int64_t>(photo.size()), hash, 1280, 720, call.now);
    return ValueDictionary{{"server", 1}, {"photo", Json::Write(ValueDictionary{{"upload", upload}})}, {"hash", hash}};
}
} // namespace backend
