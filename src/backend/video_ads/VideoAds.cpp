/*
 * Answers the video-ad calls by method and path, with JSON pages and rows in the game server's
 * database. Serve lets the creative through on its receipt alone and asks for a player's token for
 * everything else. An opportunity issues a receipt, and the client then names it in its reports of
 * start, progress and end. The reports build on each other: the first start fixes the slot and the
 * time from which the end is judged, and an accepted end records a view.
 */
#include "backend/video_ads/VideoAds.h"

#include "engine/base/Digest.h"
#include "engine/value/Json.h"
#include "engine/web/WebForm.h"

#include <fmt/format.h>

namespace backend {
namespace {

using namespace engine;

constexpr const char* JSON_TYPE = "application/json; charset=utf-8";
constexpr const char* BEARER = "Bearer ";
constexpr int RECEIPT_BYTES = 16;
constexpr int HTTP_BAD_REQUEST = 400;
constexpr int HTTP_UNAUTHORIZED = 401;
constexpr int HTTP_NOT_FOUND = 404;
constexpr int HTTP_METHOD_NOT_ALLOWED = 405;
constexpr int HTTP_CONFLICT = 409;
/// For the trips of the start's and the end's reports: the server's clock sees a playback a little shorter than it ran.
constexpr int64_t REPORTS_MARGIN_SECONDS = 1;
/// The game server's screens are short words.
constexpr size_t MAX_SLOT_BYTES = 32;

Page Json(const Value& body)
{
    return {Json::Write(body), JSON_TYPE};
}

Page Error(int status, std::string_view message)
{
    return {Json::Write(ValueDictionary{{"error", message}}), JSON_TYPE, status};
}

/// The player whose unexpired token the header carries.
std::optional<int64_t> Bearer(const VideoAdsRequest& request, Call& call)
{
    if (!request.authorization.starts_with(BEARER))
        return std::nullopt;
    // Tokens are looked up by their digest, and one that expires exactly now no longer counts.
    const auto row =
        call.db.Row("SELECT player FROM ads_tokens WHERE token = ? AND expires > ?",
                    Digest::Sha512(request.authorization.substr(std::string_view(BEARER).size())), call.now);
    return row ? std::optional(row->Int(0)) : std::nullopt;
}

/// The digest of what follows `kind` in the path, for a receipt of the player's own; none for anything else. A receipt
/// is as good as a token, so the database keeps only digests.
std::optional<std::string> ReceiptIn(const VideoAdsRequest& request, std::string_view kind, int64_t player, Call& call)
{
    // The path must begin with `kind`, as Serve has checked: "/start/ab12" gives "ab12". Another
    // player's receipt gets the same answer as an unknown one.
    const std::string text = request.path.substr(kind.size());
    std::string receipt = Digest::Sha512(text);
    if (text.empty() || !call.db.Row("SELECT 1 FROM video_receipts WHERE receipt = ? AND player = ?", receipt, player))
        return std::nullopt;
    return receipt;
}

Page OpenSession(const VideoAdsRequest& request, int64_t player, Call& call)
{
    const std::optional<Value> details = Json::Parse(request.body);
    if (!details || !details->IsDictionary())
        return Error(HTTP_BAD_REQUEST, "The session's details are no JSON object");
    // What is stored is the parsed value written anew, not the bytes of the request.
    call.db.Run("INSERT INTO video_sessions (player, opened, details) VALUES (?, ?, ?)", player, call.now,
                Json::Write(*details));
    return Json(Value::NewDictionary());
}

/// Whole seconds, as the opportunity gives them.
int LengthOf(const Value& creative)
{
    // A missing, zero or negative rate counts as 1, which keeps the division valid. The division
    // drops the rest: 100 frames at 30 a second give 3 seconds.
    const int fps = std::max(1, creative["fps"].IntOr(1));
    return creative["frames"].IntOr(0) / fps;
}

Page OfferOpportunity(const VideoAdsRequest& request, int64_t player, Call& call)
{
    const std::optional<Value> client = Json::Parse(request.body);
    if (!client || !client->IsDictionary())
        return Error(HTTP_BAD_REQUEST, "The client's details are no JSON object");
    const Value& creative = call.document["server"]["videoAds"];
    // The plain receipt exists only in the answer to the client, who needs it for the creative's
    // address and for the paths of its reports.
    const std::string receipt = Digest::Hex(Digest::RandomBytes(RECEIPT_BYTES));
    call.db.Run("INSERT INTO video_receipts (receipt, player, issued) VALUES (?, ?, ?)", Digest::Sha512(receipt),
                player, call.now);
    const Value opportunity = ValueDictionary{
        {"creativeUrl", fmt::format("http://{}{}/creative/{}", request.host, VideoAds::PREFIX, receipt)},
        {"length", LengthOf(creative)},
        {"receipt", receipt}};
    return Json(ValueDictionary{{"opportunities", ValueList{opportunity}}});
}

// No token is asked for here, so the receipt may be any player's; the creative is the same for all
// of them.
Page GiveCreative(const VideoAdsRequest& request, Call& call)
{
    constexpr std::string_view KIND = "/creative/";
    const std::string receipt = request.path.substr(KIND.size());
    if (!call.db.Row("SELECT 1 FROM video_receipts WHERE receipt = ?", Digest::Sha512(receipt)))
        return Error(HTTP_NOT_FOUND, "There is no such creative");
    return Json(call.document["server"]["videoAds"]);
}

/// The first start names the slot that the playback is for, or none; a later one changes nothing.
std::optional<Page> BindSlot(const VideoAdsRequest& request, const std::string& receipt, Call& call)
{
    // The result is a page only when the request is refused; nothing means that the report may go
    // on.
    const WebForm query = WebForm::Decode(request.query);
    const std::string* slot = query.Find("slot");
    // The length is checked on every start that names a slot, even when the slot would no longer
    // be bound.
    if (slot && (slot->empty() || slot->size() > MAX_SLOT_BYTES))
        return Error(HTTP_BAD_REQUEST, fmt::format("A slot is named in 1 to {} bytes", MAX_SLOT_BYTES));
    // An earlier start closes the choice even if it named no slot. Report must therefore call this
    // before it writes its own start, or the check would find that row and no slot would ever be
    // bound.
    if (!slot || call.db.Row("SELECT 1 FROM video_reports WHERE receipt = ? AND event = 'start'", receipt))
        return std::nullopt;
    call.db.Run("INSERT OR IGNORE INTO video_slots (receipt, screen) VALUES (?, ?)", receipt, *slot);
    return std::nullopt;
}

/// A playback ends no sooner than its creative's length after its start, on this server's clock.
std::optional<Page> CheckPlayedThrough(const std::string& receipt, Call& call)
{
    // The earliest start counts, so reporting another does not restart the clock. MIN over no rows
    // still gives one row holding a null, hence the second check.
    const auto started =
        call.db.Row("SELECT MIN(reported) FROM video_reports WHERE receipt = ? AND event = 'start'", receipt);
    if (!started || started->IsNull(0))
        return Error(HTTP_CONFLICT, "The playback was never started");
    const int64_t played = call.now - started->Int(0);
    const int length = LengthOf(call.document["server"]["videoAds"]);
    // For a creative of 30 seconds an end after 29 passes, since 29 + 1 is not below 30, while one
    // after 28 is refused.
    if (played + REPORTS_MARGIN_SECONDS < length)
        return Error(HTTP_CONFLICT, fmt::format("The playback ran {} s of its {}", played, length));
    return std::nullopt;
}

// The checks run before anything about the playback's end or progress is written, so a refused
// report leaves no row. The view's id is made from the receipt's digest, so a repeated end names
// the same view again.
Page Report(const VideoAdsRequest& request, std::string_view kind, int64_t player, Call& call)
{
    const std::optional<std::string> receipt = ReceiptIn(request, kind, player, call);
    if (!receipt)
        return Error(HTTP_NOT_FOUND, "There is no such receipt");

    // Strips the slashes: "/progress/" becomes "progress", and with a percentage the event reads
    // "progress 25".
    std::string event(kind.substr(1, kind.size() - 2));
    if (kind == "/progress/") {
        const WebForm query = WebForm::Decode(request.query);
        const std::string* percent = query.Find("p");
        if (!percent || (*percent != "25" && *percent != "50" && *percent != "75"))
            return Error(HTTP_BAD_REQUEST, "Progress is reported at 25, 50 or 75 per cent");
        event += " " + *percent;
    }
    if (kind == "/start/") {
        if (std::optional<Page> refused = BindSlot(request, *receipt, call))
            return *refused;
    }
    if (kind == "/complete/") {
        if (std::optional<Page> refused = CheckPlayedThrough(*receipt, call))
            return *refused;
    }
    // Repeated reports are kept as rows of their own.
    call.db.Run("INSERT INTO video_reports (receipt, reported, event) VALUES (?, ?, ?)", *receipt, call.now, event);
    // A playback seen to its end may pay one reward, on the screen that its start named; one that named none pays
    // nothing.
    if (kind == "/complete/")
        call.db.Run("INSERT OR IGNORE INTO ad_views (view, player, screen, completed) VALUES "
                    "(?1, ?2, (SELECT screen FROM video_slots WHERE receipt = ?3), ?4)",
                    "video:" + *receipt, player, *receipt, call.now);
    return Json(Value::NewDictionary());
}

} // namespace

Page VideoAds::Serve(const VideoAdsRequest& request, Call& call)
{
    // This must stay ahead of the token check, because the creative is fetched by its address
    // alone.
    if (request.method == "GET" && request.path.starts_with("/creative/"))
        return GiveCreative(request, call);

    const std::optional<int64_t> player = Bearer(request, call);
    if (!player)
        return Error(HTTP_UNAUTHORIZED, "The token is missing, unknown or expired");
    if (request.method == "POST" && request.path == "/session")
        return OpenSession(request, *player, call);
    if (request.method == "POST" && request.path == "/opportunity")
        return OfferOpportunity(request, *player, call);
    if (request.method == "PUT") {
        // Each kind ends in a slash, so what follows it in the path is the receipt.
        for (const std::string_view kind : {"/start/", "/progress/", "/complete/"}) {
            if (request.path.starts_with(kind))
                return Report(request, kind, *player, call);
        }
    }
    // An unknown path under PUT or POST is not found; any other method is not allowed, so a GET of
    // "/session" with a good token gives 405.
    return Error(request.method == "PUT" || request.method == "POST" ? HTTP_NOT_FOUND : HTTP_METHOD_NOT_ALLOWED,
                 "The service has no such call");
}

} // namespace backend
