// The local stand-in of the OK network: its REST methods as GETs of "/ok/api", its photo upload host, its site's pages
// and the login that the client's local login panel uses. Its accounts, friends and groups come from the server's own
// "networks.json"; tokens, members, uploads, payments and reports are kept in the database.

#include "backend/game_server/Routes.h"
#include "backend/game_server/areas/Networks.h"
#include "engine/base/Digest.h"
#include "engine/base/Text.h"
#include "engine/value/Json.h"

#include <fmt/format.h>

#include <algorithm>

namespace backend {
namespace {

using namespace engine;

constexpr const char* JSON_TYPE = "application/json; charset=utf-8";
constexpr const char* API_PATH = "/ok/api";
constexpr const char* UPLOAD_PATH = "/ok/upload/photos";
constexpr const char* SITE_PATH = "/ok/site/";
// Thirty minutes, 1800 in seconds, for a login that names no lifetime of its own.
constexpr int64_t DEFAULT_TOKEN_SECONDS = int64_t{30} * 60;
// Counted from the moment of each issue, whatever the lifetime of the access token beside it.
constexpr int64_t REFRESH_TOKEN_SECONDS = 30 * DAY;

/// An error answer of the network, with its own code.
struct OkError {
    // It goes out as "error_code". The type is local to this file and only CallMethod catches it,
    // so nothing outside a REST method may throw it.
    int code;
    std::string message;
};

constexpr int PARAM = 100;
constexpr int PARAM_SESSION_EXPIRED = 102;
constexpr int METHOD = 3;

const Value& Seed(const Call& call)
{
    return call.document["server"]["networks"]["ok"];
}

/// The database is filled from the seed once; later runs keep what players did.
void PlantSeed(Call& call)
{
    // One account row is the mark that the planting was done, so later changes of the seed do not
    // reach a filled database. A seed without accounts is gone through again at each call, where
    // OR IGNORE keeps the rows that exist.
    if (call.db.Row("SELECT 1 FROM ok_accounts LIMIT 1"))
        return;
    const Value& seed = Seed(call);
    for (const Value& account : seed["accounts"].Items())
        call.db.Run("INSERT OR IGNORE INTO ok_accounts VALUES (?, ?, ?)", account["uid"].TextOr(""),
                    account["first_name"].TextOr(""), account["last_name"].TextOr(""));
    // A friendship is stored both ways: the pair of 1 and 2 gives the rows (1, 2) and (2, 1). The
    // friend queries can therefore look at the "user" column alone.
    for (const Value& pair : seed["friends"].Items())
        call.db.Run("INSERT OR IGNORE INTO ok_friends VALUES (?1, ?2), (?2, ?1)", pair[0].TextOr(""),
                    pair[1].TextOr(""));
    for (const Value& user : seed["appUsers"].Items())
        call.db.Run("INSERT OR IGNORE INTO ok_app_users VALUES (?)", user.TextOr(""));
    for (const Value& group : seed["groups"].Items())
        call.db.Run("INSERT OR IGNORE INTO ok_groups VALUES (?, ?, ?)", group["uid"].TextOr(""),
                    group["name"].TextOr(""), group["shortname"].TextOr(""));
    for (const Value& member : seed["members"].Items())
        call.db.Run("INSERT OR IGNORE INTO ok_members VALUES (?, ?, ?)", member["group_id"].TextOr(""),
                    member["uid"].TextOr(""), member["status"].TextOr("ACTIVE"));
}

// An empty parameter counts as a missing one. It throws OkError, so it is for the REST methods
// under CallMethod and not for the login or site pages.
std::string Required(const Call& call, std::string_view name)
{
    const std::string* text = call.form.Find(name);
    if (!text || text->empty())
        throw OkError{PARAM, fmt::format("PARAM : Missing required parameter {}", name)};
    return *text;
}

// Read anew from the token's row at each call, so the methods trust it for who is asking and never
// take that from a parameter.
struct TokenOwner {
    std::string uid;
    std::vector<std::string> permissions;
};

/// The user of the call's token. An unknown or expired token is the network's session error.
TokenOwner OwnerOfToken(Call& call)
{
    // The table holds digests, so the token has to be hashed in the same way before it can be
    // found.
    const auto row = call.db.Row("SELECT uid, permissions, expires FROM ok_tokens WHERE token = ?",
                                 Digest::Sha512(call.TextOr("access_token", "")));
    // The moment of expiry is already too late: a token that expires at 1000 works at 999 and is
    // refused at 1000.
    if (!row || row->Int(2) <= call.now)
        throw OkError{PARAM_SESSION_EXPIRED, "PARAM_SESSION_EXPIRED : Session expired"};
    // The stored text ends each permission with a semicolon, so the empty piece after the last one
    // has to be dropped.
    return {row->Text(0), Text::Split(row->Text(1), ';', Text::Empties::Drop)};
}

// The host's top-level name is reserved by standard never to resolve, so the picture has an
// address of the right form that leads nowhere.
std::string AvatarOf(const std::string& uid)
{
    return fmt::format("https://ok.invalid/avatars/{}.png", uid);
}

// A user without an account gives a null value instead of an error. UsersGetInfo relies on that to
// leave such users out.
Value UserRecord(Call& call, const std::string& uid)
{
    const auto row = call.db.Row("SELECT first, last FROM ok_accounts WHERE uid = ?", uid);
    if (!row)
        return Value();
    return ValueDictionary{{"uid", uid},
                           {"first_name", row->Text(0)},
                           {"last_name", row->Text(1)},
                           {"name", row->Text(0) + " " + row->Text(1)},
                           {"pic_1", AvatarOf(uid)}};
}

Value CurrentUser(Call& call, const TokenOwner& owner)
{
    return UserRecord(call, owner.uid);
}

Value UsersGetInfo(Call& call, const TokenOwner&)
{
    Value list = Value::NewList();
    // The answer keeps the order of the request but may be shorter than it, so a caller has to
    // match records by "uid" and not by position.
    for (const std::string& uid : Text::Split(Required(call, "uids"), ',', Text::Empties::Drop))
        if (Value record = UserRecord(call, uid); !record.IsNull())
            list.Add(record);
    return list;
}

// IssueToken stores just two permission names, so a question about another one is answered with
// false, not with an error.
Value HasAppPermission(Call& call, const TokenOwner& owner)
{
    return std::ranges::find(owner.permissions, Required(call, "ext_perm")) != owner.permissions.end();
}

// The ids are text and sort as text, so "10" comes before "9".
Value FriendsGet(Call& call, const TokenOwner& owner)
{
    Value list = Value::NewList();
    for (const SqlRow& row : call.db.Rows("SELECT friend FROM ok_friends WHERE user = ? ORDER BY friend", owner.uid))
        list.Add(row.Text(0));
    return list;
}

Value FriendsAppUsers(Call& call, const TokenOwner& owner)
{
    Value list = Value::NewList();
    // Only friends who are also in ok_app_users remain: those of the seed's "appUsers" and those
    // who have logged in through IssueToken. The bare "uid" can only be the column of
    // ok_app_users, since ok_friends has none of that name.
    for (const SqlRow& row : call.db.Rows("SELECT friend FROM ok_friends JOIN ok_app_users ON uid = friend "
                                          "WHERE user = ? ORDER BY friend",
                                          owner.uid))
        list.Add(row.Text(0));
    // Unlike the plain list of FriendsGet, this answer wraps its ids in a dictionary.
    return ValueDictionary{{"uids", list}};
}

Value GroupGetInfo(Call& call, const TokenOwner&)
{
    Value list = Value::NewList();
    // An id that belongs to no group is skipped, so asking for unknown groups alone gives an empty
    // list.
    for (const std::string& uid : Text::Split(Required(call, "uids"), ',', Text::Empties::Drop))
        if (const auto row = call.db.Row("SELECT name, shortname FROM ok_groups WHERE uid = ?", uid))
            list.Add(ValueDictionary{{"uid", uid}, {"name", row->Text(0)}, {"shortname", row->Text(1)}});
    return list;
}

/// The statuses of the listed users in one group; a user who is in no relation to it is left out.
Value GroupUserGroupsByIds(Call& call, const TokenOwner&)
{
    const std::string group = Required(call, "group_id");
    // An unknown group is an error, while an unknown user is merely absent from the list. The
    // check keeps a caller from taking a wrong group id for a group without members.
    if (!call.db.Row("SELECT 1 FROM ok_groups WHERE uid = ?", group))
        throw OkError{PARAM, "PARAM : Invalid group_id"};
    Value list = Value::NewList();
    for (const std::string& uid : Text::Split(Required(call, "uids"), ',', Text::Empties::Drop))
        if (const auto row = call.db.Row("SELECT status FROM ok_members WHERE grp = ? AND uid = ?", group, uid))
            list.Add(ValueDictionary{{"group_id", group}, {"uid", uid}, {"status", row->Text(0)}});
    return list;
}

Value ReportPayment(Call& call, const TokenOwner& owner)
{
    // The parameters are fetched before the statement runs, so a report that lacks one throws and
    // leaves no row. The amount is kept as the text that was sent.
    call.db.Run("INSERT INTO ok_payments (uid, trx_id, amount, currency, reported) VALUES (?, ?, ?, ?, ?)", owner.uid,
                Required(call, "trx_id"), Required(call, "amount"), Required(call, "currency"), call.now);
    return true;
}

Value ReportStats(Call& call, const TokenOwner& owner)
{
    // The parameter "stats" is itself JSON, a dictionary whose own "stats" must be a list. What is
    // stored is that document written out again, not the text as it came.
    const std::optional<Value> stats = Json::Parse(Required(call, "stats"));
    if (!stats || !(*stats)["stats"].IsList())
        throw OkError{PARAM, "PARAM : stats is no report"};
    call.db.Run("INSERT INTO ok_reports (uid, stats, reported) VALUES (?, ?, ?)", owner.uid, Json::Write(*stats),
                call.now);
    return true;
}

Value PhotoUploadUrl(Call& call, const TokenOwner& owner)
{
    // Sixteen random bytes make 32 hex digits. The upload carries no access token, so the ticket's
    // row is what ties the picture to its user, for one day.
    const std::string ticket = Digest::Hex(Digest::RandomBytes(16));
    call.db.Run("INSERT INTO ok_upload_tickets VALUES (?, ?, ?)", ticket, owner.uid, call.now + DAY);
    // "photo_ids" stays empty because a photo gets its id only when OkNetwork::Upload stores it.
    return ValueDictionary{{"upload_url", fmt::format("{}{}?ticket={}", call.origin, UPLOAD_PATH, ticket)},
                           {"photo_ids", ValueList{}}};
}

using Method = Value (*)(Call&, const TokenOwner&);

// CallMethod looks the name up here from top to bottom. All methods share one signature, also
// those that ignore the owner, so a new method needs a function and a row and gets the token check
// with it.
constexpr std::pair<std::string_view, Method> METHODS[] = {
    {"users.getCurrentUser", CurrentUser},
    {"users.getInfo", UsersGetInfo},
    {"users.hasAppPermission", HasAppPermission},
    {"friends.get", FriendsGet},
    {"friends.getAppUsers", FriendsAppUsers},
    {"group.getInfo", GroupGetInfo},
    {"group.getUserGroupsByIds", GroupUserGroupsByIds},
    {"sdk.reportPayment", ReportPayment},
    {"sdk.reportStats", ReportStats},
    {"photosV2.getUploadUrl", PhotoUploadUrl},
};

Page JsonPage(const Value& value, int status = 200)
{
    return {Json::Write(value), JSON_TYPE, status};
}

// The answer goes out with HTTP status 200, so a client has to look for "error_code" to tell a
// failure from a result.
Page ErrorPage(const OkError& error)
{
    return JsonPage(ValueDictionary{{"error_code", error.code}, {"error_msg", error.message}, {"error_data", Value()}});
}

/// One REST call: "method" names it, "access_token" the session, the rest are its parameters.
Page CallMethod(Call& call)
{
    try {
        // The seed comes first, since the methods below read the tables it fills.
        PlantSeed(call);
        const std::string name = Required(call, "method");
        // The search compares the first half of each pair, the name, by exact match including
        // case.
        const auto method = std::ranges::find(METHODS, name, &std::pair<std::string_view, Method>::first);
        if (method == std::end(METHODS))
            throw OkError{METHOD, "METHOD : Method " + name + " is unknown"};
        // The token is checked after the name: an unknown method is reported as such even without
        // a valid session, and no method runs without one.
        const TokenOwner owner = OwnerOfToken(call);
        return JsonPage(method->second(call, owner));
    } catch (const OkError& error) {
        // Only the network's own errors become an answer here; any other exception passes on to
        // the caller.
        return ErrorPage(error);
    }
}

/// The accounts that the local login panel offers.
Page ListAccounts(Call& call)
{
    // No token is asked for, because the panel needs this list before anyone has logged in. It may
    // be the first call to a new database, hence the seed.
    PlantSeed(call);
    Value list = Value::NewList();
    for (const SqlRow& row : call.db.Rows("SELECT uid, first, last FROM ok_accounts ORDER BY uid"))
        list.Add(ValueDictionary{{"uid", row.Text(0)}, {"first_name", row.Text(1)}, {"last_name", row.Text(2)}});
    return JsonPage(list);
}

// Issues an access and a refresh token, each of 32 random bytes and so 64 hex digits, the length
// by which the migration below tells a token in the clear from a digest. The answer is the only
// place where they appear readable. The lifetime is stored too, so that RefreshToken can repeat
// it. At time 1000 with a lifetime of 1800, the access token expires at 2800.
Value NewTokens(Call& call, const std::string& uid, const std::string& permissions, int64_t lifetime)
{
    const std::string token = Digest::Hex(Digest::RandomBytes(32));
    const std::string refresh = Digest::Hex(Digest::RandomBytes(32));
    // Both are only compared once given out, so the database keeps their digests, as it does the sessions'.
    call.db.Run("INSERT INTO ok_tokens VALUES (?, ?, ?, ?, ?, ?, ?)", Digest::Sha512(token), uid, permissions,
                call.now + lifetime, Digest::Sha512(refresh), call.now + REFRESH_TOKEN_SECONDS, lifetime);
    return ValueDictionary{{"uid", uid},
                           {"access_token", token},
                           {"expires_at", call.now + lifetime},
                           {"refresh_token", refresh},
                           {"refresh_expires_at", call.now + REFRESH_TOKEN_SECONDS}};
}

/// What the network's own login screen does once the user allows the application: the user becomes one of its users
/// and gets a token with the permissions granted.
Page IssueToken(Call& call)
{
    PlantSeed(call);
    const std::string uid = call.Text("uid");
    // The login is no REST method, so it fails with the server's own Refusal and not with an
    // OkError.
    if (!call.db.Row("SELECT 1 FROM ok_accounts WHERE uid = ?", uid))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "no such account");
    // Only an absent field gets the default; a lifetime sent as 0 is refused below.
    const int64_t lifetime = call.form.Find("lifetime") ? call.Int("lifetime") : DEFAULT_TOKEN_SECONDS;
    if (lifetime <= 0)
        throw Refusal(ErrorCode::INTERNAL_INVALID_PARAMETERS, "a lifetime below 1 s");
    std::string permissions;
    // Names other than these two are dropped without an error: "PHOTO_CONTENT;OTHER" is stored as
    // "PHOTO_CONTENT;".
    for (const std::string& permission : Text::Split(call.TextOr("permissions", ""), ';', Text::Empties::Drop))
        if (permission == "VALUABLE_ACCESS" || permission == "PHOTO_CONTENT")
            permissions += permission + ";";
    // From here on the user's friends see him in "friends.getAppUsers". A repeated login changes
    // nothing in this table.
    call.db.Run("INSERT OR IGNORE INTO ok_app_users VALUES (?)", uid);
    return JsonPage(NewTokens(call, uid, permissions, lifetime));
}

/// A refresh token that is still valid buys a new access token with the same permissions and lifetime; it is spent.
Page RefreshToken(Call& call)
{
    const auto row = call.db.Row("SELECT uid, permissions, lifetime FROM ok_tokens WHERE refresh = ? AND "
                                 "refresh_expires > ?",
                                 Digest::Sha512(call.Text("refresh_token")), call.now);
    // Nothing catches an OkError on this route, so the error page is returned directly.
    if (!row)
        return ErrorPage({PARAM_SESSION_EXPIRED, "PARAM_SESSION_EXPIRED : Refresh token expired"});
    // A time of 0 is always past, which spends the refresh token. The row itself stays, so the old
    // access token goes on working until its own expiry.
    call.db.Run("UPDATE ok_tokens SET refresh_expires = 0 WHERE refresh = ?",
                Digest::Sha512(call.Text("refresh_token")));
    // The new refresh token gets the full 30 days again, so a session that is refreshed in time
    // can go on without end.
    return JsonPage(NewTokens(call, row->Text(0), row->Text(1), row->Int(2)));
}

/// The host takes the picture of a ticket that "photosV2.getUploadUrl" gave out, and answers its photo's token.
Page Upload(Call& call)
{
    // A form without a picture passes on an empty one, which fails the JPEG check and so ends in
    // the same 400 answer as a bad ticket.
    const std::string* photo = call.form.Find("photo");
    const auto page = OkNetwork::Upload(call, call.TextOr("ticket", ""), photo ? *photo : "");
    return page ? JsonPage(*page)
                : JsonPage(ValueDictionary{{"error_msg", "a JPEG and a valid ticket are needed"}}, 400);
}

// Each letter is replaced on its own, so the ampersands that the replacements bring in are not
// escaped again. Quotes stay as they are: the result fits between tags, not inside an attribute.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (const char letter : text)
        escaped += letter == '<' ? "&lt;" : letter == '>' ? "&gt;" : letter == '&' ? "&amp;" : std::string(1, letter);
    return escaped;
}

/// A page of the site: a group as "group/" and its short name, or the application as "game/" and its id.
Page SitePage(Call& call)
{
    PlantSeed(call);
    // The route below matches only paths under SITE_PATH, so the prefix is there to be cut off.
    const std::string name = call.path.substr(std::string_view(SITE_PATH).size());
    std::string title;
    if (name.starts_with("group/")) {
        // The 6 is the length of "group/", as the 5 below is that of "game/".
        if (const auto row = call.db.Row("SELECT name FROM ok_groups WHERE shortname = ?", name.substr(6)))
            title = row->Text(0);
    } else if (name.starts_with("game/") && name.size() > 5) {
        // Any id that is not empty gets a page, since there is no list of applications to check it
        // against.
        title = "Game " + name.substr(5);
    }
    // An empty title stands for a page that was not found, whichever branch left it so.
    if (title.empty())
        return {"There is no such page.\n", "text/plain; charset=utf-8", 404};
    return {fmt::format("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>{0}</title></head>"
                        "<body><h1>{0}</h1><p>OK (local stand-in)</p></body></html>",
                        Escaped(title))};
}

const Area OK_NETWORK("ok_network", [](Routes& routes) {
    // The INSERT statements above mostly name no columns, so they depend on the order in which the
    // columns stand here.
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS ok_accounts (uid TEXT PRIMARY KEY, first TEXT NOT NULL, last TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS ok_friends (user TEXT, friend TEXT, PRIMARY KEY (user, friend));
        CREATE TABLE IF NOT EXISTS ok_app_users (uid TEXT PRIMARY KEY);
        CREATE TABLE IF NOT EXISTS ok_groups (uid TEXT PRIMARY KEY, name TEXT NOT NULL, shortname TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS ok_members (grp TEXT, uid TEXT, status TEXT NOT NULL, PRIMARY KEY (grp, uid));
        CREATE TABLE IF NOT EXISTS ok_tokens (token TEXT PRIMARY KEY, uid TEXT NOT NULL, permissions TEXT NOT NULL,
                                              expires INTEGER NOT NULL, refresh TEXT NOT NULL,
                                              refresh_expires INTEGER NOT NULL, lifetime INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS ok_payments (id INTEGER PRIMARY KEY, uid TEXT, trx_id TEXT, amount TEXT,
                                                currency TEXT, reported INTEGER);
        CREATE TABLE IF NOT EXISTS ok_reports (id INTEGER PRIMARY KEY, uid TEXT, stats TEXT, reported INTEGER);
        CREATE TABLE IF NOT EXISTS ok_upload_tickets (ticket TEXT PRIMARY KEY, uid TEXT, expires INTEGER);
        CREATE TABLE IF NOT EXISTS ok_photos (id INTEGER PRIMARY KEY, uid TEXT, bytes INTEGER, token TEXT,
                                              created INTEGER);
    )");
    // Tokens were once kept in the clear: their digests go on matching what a player's game still holds.
    routes.Migration(TableVersion::OkTokenDigests,
                     "UPDATE ok_tokens SET token = sha512(token), refresh = sha512(refresh) WHERE length(token) = 64");
    routes.Get(API_PATH, CallMethod);
    routes.PostUpload(UPLOAD_PATH, Upload);
    routes.Get("/ok/login/accounts", ListAccounts);
    routes.PostFromPage("/ok/login/token", IssueToken);
    routes.PostFromPage("/ok/login/refresh", RefreshToken);
    // The star hands over every path below SITE_PATH. The conversion to std::string is needed
    // because two plain C strings cannot be joined with a plus.
    routes.Get(std::string(SITE_PATH) + "*", SitePage);
});

} // namespace

std::optional<Value> OkNetwork::Upload(Call& call, const std::string& ticket, const std::string& photo)
{
    // Looks the ticket up without spending it yet, so that a picture that is no JPEG leaves it
    // usable for another try.
    const auto row =
        call.db.Row("SELECT uid FROM ok_upload_tickets WHERE ticket = ? AND expires > ?", ticket, call.now);
    if (!row || !IsJpeg(photo))
        return std::nullopt;
    // From here on the upload succeeds, and removing the row makes the ticket good for one photo
    // only.
    call.db.Run("DELETE FROM ok_upload_tickets WHERE ticket = ?", ticket);
    const std::string token = Digest::Hex(Digest::RandomBytes(24));
    // "bytes" is the size of the picture; the picture itself is not stored.
    const int64_t id = call.db.Insert("INSERT INTO ok_photos (uid, bytes, token, created) VALUES (?, ?, ?, ?)",
                                      row->Text(0), static_cast<int64_t>(photo.size()), token, call.now);
    // The new row's id is the key under "photos", as text because JSON keys are strings: photo 7
    // is found under "7".
    return ValueDictionary{{"photos", ValueDictionary{{std::to_string(id), ValueDictionary{{"token", token}}}}}};
}

bool IsJpeg(std::string_view bytes)
{
    return bytes.size() > 3 && bytes.starts_with("\xFF\xD8\xFF");
}

} // namespace backend
