#pragma once

#include "backend/game_server/Call.h"

#include <string>

namespace backend {

/// One request to the video-ad service, as the socket gave it.
struct VideoAdsRequest {
    std::string method;
    std::string path; ///< Below the service's prefix: "/opportunity", "/progress/RECEIPT".
    std::string query;
    std::string host; ///< Of the request's "Host" header, for the addresses that the service hands out.
    std::string authorization;
    std::string body;
};

/// The stand-in for the video-ad web service: JSON over HTTP under "/video-ads" of the game server's address. It hands
/// out one creative of the options (`server/videoAds.json`) under a fresh receipt and keeps what the player's client
/// reports of its playback. The start names the game's screen that showed it ("?slot=afterBattle"); an end reported
/// once the creative's length has passed since then becomes a view that the ads' area may pay once, on that screen.
/// All but the creative need a bearer token of "/ads/token/playerWon".
class VideoAds {
public:
    static constexpr std::string_view PREFIX = "/video-ads";

    static bool Serves(std::string_view path) { return path.starts_with(PREFIX) && path.size() > PREFIX.size(); }
    /// For the game server's database, whose tokens it checks.
    static constexpr Sql TABLES = R"(
        CREATE TABLE IF NOT EXISTS video_sessions (player INTEGER NOT NULL, opened INTEGER NOT NULL, details TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS video_receipts (
            receipt TEXT PRIMARY KEY, player INTEGER NOT NULL, issued INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS video_reports (
            receipt TEXT NOT NULL REFERENCES video_receipts, reported INTEGER NOT NULL, event TEXT NOT NULL);
    )";

    static Page Serve(const VideoAdsRequest& request, Call& call);
};

} // namespace backend
