#pragma once

#include "engine/async/Cancellation.h"
#include "game/Engine.h"
#include "game/services/ads/PlayerWonRecords.h"

#include <optional>

namespace engine {
class Sprite;
class VideoPlayer;
class WebRequest;
} // namespace engine

/// The game's own client of the video-ad web service. It gets a bearer token from the game server, opens a session,
/// asks for one opportunity (a video and its receipt), plays it on the video player into the ad display, and reports
/// its start, its quarters and its end back to the service.
class PlayerWonBridge : public Component {
public:
    static constexpr const char* AUTHORIZATION_ROUTE = "/ads/token/playerWon";
    static constexpr const char* TELEMETRY_URL = "/sdk/telemetry";
    static constexpr const char* SESSION_URL = "/session";
    static constexpr const char* OPPORTUNITY_URL = "/opportunity";
    static constexpr const char* VIDEO_START_URL = "/start/";
    static constexpr const char* VIDEO_PROGRESS_URL = "/progress/";
    static constexpr const char* VIDEO_COMPLETE_URL = "/complete/";
    static constexpr const char* VIDEO_ABORT_URL = "/abort/";

    void Describe(Fields& field) override;

    /// The service's address: the setting "ads.video_service", by default "/video-ads" of the game server.
    static std::string BaseAddress();
    /// A receipt is one segment of the path, whatever it holds: it cannot reach the query or another path.
    static std::string ReportAddress(std::string_view route, const std::string& receipt);

    /// Before any request: the requests end quietly once the token is cancelled, or this object is gone.
    void Init(CancelToken token);
    Task<> AuthorizeClientAsync();
    void CallSession(const SessionDetails* details, std::optional<std::string> token);
    void SetClientDetails(ClientDetails details) { clientDetails = std::move(details); }
    /// True once a video is ready to play.
    Task<bool> RetrieveOpportunityFromApiAsync(std::optional<ClientDetails> details);
    /// The start's report names `slot` to the service: the screen whose reward the playback may pay, if any.
    void PlayOpportunity(float audioVolume, std::string slot);
    void StopOpportunity(OpportunityAbortReasons reason);
    void SendTelemetry(std::string idfa, std::string engineVersion, std::string gameTitleId);

    Ref<engine::VideoPlayer> VideoPlayer() const { return videoPlayer; }
    static float GetProgressPercentage(float current, float maximum) { return current / maximum * 100; }
    void FlipQuarterFlagsTo(bool value) { quarterInvoked = halfInvoked = threeQuartersInvoked = value; }

    Event<PlayerWonAuthorizationData> AuthorizationSucceed;
    Event<Opportunity> VideoRetrieved;
    Event<> VideoPrepared;
    Event<std::string, Opportunity> VideoStarted;
    Event<std::string, Opportunity, int> VideoProgressChecked;
    Event<std::string, Opportunity> VideoFinished;
    Event<std::string, Opportunity, std::string, int> VideoAborted;
    Event<std::string> OnAuthorizationError;
    Event<std::string> OnSessionError;
    Event<std::string> OnClientDetailsError;
    Event<std::string> OnVideoRetrieveError;
    Event<std::string> OnVideoPlayError;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    bool IsConfigured() const { return videoPlayer && renderTexture; }

    void OnTokenAnswer(const PlayerWonAuthorizationData& data);
    Task<> SendSession(std::shared_ptr<WebRequest> request);
    Task<bool> GetOpportunitiesAsync();
    void PrepareOpportunity(Opportunity value);
    void OnPrepared();
    void OnPlayerError(std::string message);
    void OnPlaybackStarted();
    void OnEndReached();
    void CheckOpportunityProgress();

    bool IsTokenAndOpportunityValid(std::string_view handler, const std::string& token, const Opportunity& passed);
    void OpportunityHasStarted(std::string token, Opportunity passed);
    void OpportunityInProgress(std::string token, Opportunity passed, int percent);
    Task<> OpportunityHasCompleted(std::string token, Opportunity passed);
    void OpportunityHasAborted(std::string token, Opportunity passed, std::string reason, int seconds);
    /// Puts the report with the stored token, without waiting for it.
    Task<> Report(std::string address);
    Task<> PostTelemetry(std::shared_ptr<WebRequest> request);
    std::shared_ptr<WebRequest> JsonRequest(std::string address, const Value& body) const;

    Ref<engine::VideoPlayer> videoPlayer;
    Ref<engine::Sprite> renderTexture;
    Ref<SceneObject> adDisplay;

    bool isStarted = false;
    bool isPreparingVideo = false;
    bool isWaitingForPreparation = false;
    std::optional<std::string> authToken;
    std::optional<ClientDetails> clientDetails;
    std::optional<Opportunity> opportunity;
    std::string playingSlot; ///< Of the playback on screen; empty for one that pays nothing.
    bool quarterInvoked = false;
    bool halfInvoked = false;
    bool threeQuartersInvoked = false;
    CancelSource cts;
};
