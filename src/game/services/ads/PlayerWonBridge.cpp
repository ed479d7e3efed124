/*
 * Carries one video ad from authorisation to its last report. A token from the game server is
 * stored as the Authorization value, the session and opportunity requests are posted with it, and
 * the first opportunity in the answer is handed to the video player through the VideoRetrieved
 * event. The component subscribes to its own events, so raising VideoStarted, VideoProgressChecked
 * or VideoAborted both sends the matching report and tells outside listeners. The stored token,
 * client details and opportunity are shared by these steps. Init must come before the requests,
 * since they run under the cancel source it sets up.
 */
#include "game/services/ads/PlayerWonBridge.h"

#include "engine/async/Task.h"
#include "engine/base/Digest.h"
#include "engine/base/Text.h"
#include "engine/device/Config.h"
#include "engine/render/Texture.h"
#include "engine/render/VideoPlayer.h"
#include "engine/value/Json.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "engine/widgets/Sprite.h"
#include "game/core/json/JsonPrefs.h"
#include "game/server/http/Manager.h"
#include "game/ui/localisation/Localizer.h"

namespace {

constexpr const char* JSON_TYPE = "application/json";
constexpr const char* LOCAL_IP = "127.0.0.1";
// Limit for the requests built here on WebRequest; the authorisation call goes through Http::Ask
// and does not use it.
constexpr int REQUEST_SECONDS = 30;

// Takes only the first entry of "opportunities". A missing or empty list, an entry that is no
// dictionary, or one without a creativeUrl gives nullopt, while a missing length or receipt merely
// falls back to 0 or an empty text.
std::optional<Opportunity> FirstOpportunity(const Value& answer)
{
    const Value& list = answer["opportunities"];
    if (!list.IsList() || list.Count() == 0 || !list[0].IsDictionary())
        return std::nullopt;
    const Value& first = list[0];
    Opportunity opportunity{.creativeUrl = first["creativeUrl"].TextOr(""),
                            .length = first["length"].IntOr(0),
                            .receipt = first["receipt"].TextOr("")};
    if (opportunity.creativeUrl.empty())
        return std::nullopt;
    return opportunity;
}

} // namespace

REGISTER_COMPONENT(PlayerWonBridge);

void PlayerWonBridge::Describe(Fields& field)
{
    // OnStart insists on the first two references; adDisplay may stay unset, which is why its uses
    // are guarded by a null check.
    field("videoPlayer", videoPlayer);
    field("renderTexture", renderTexture);
    field("adDisplay", adDisplay);
}

std::string PlayerWonBridge::BaseAddress()
{
    // Routes are appended directly and begin with their own slash, so the configured address
    // should not end in one.
    return Config::GetText("ads.video_service", Config::GetText("server.url") + "/video-ads");
}

std::string PlayerWonBridge::ReportAddress(std::string_view route, const std::string& receipt)
{
    // Only the receipt is escaped, because the route brings its own slashes: "/start/" with the
    // receipt "a/b" ends in "/start/a%2Fb". Callers add their query after this.
    return BaseAddress() + std::string(route) + EscapeUrl(receipt);
}

void PlayerWonBridge::OnStart()
{
    // Without a player or a render texture nothing below is subscribed and isStarted stays false,
    // so OnUpdate does no progress checks.
    if (!IsConfigured())
        return Logger::Error("PlayerWonBridge Component in not configured.");

    isStarted = true;
    videoPlayer->SetLooping(false);
    videoPlayer->prepareCompleted += BIND(OnPrepared);
    videoPlayer->started += BIND(OnPlaybackStarted);
    videoPlayer->loopPointReached += BIND(OnEndReached);
    videoPlayer->errorReceived += BIND(OnPlayerError);
    // These four bindings connect the component to its own events. Without the first, a retrieved
    // opportunity would never be prepared; without the others, the start, progress and abort
    // reports would not be sent.
    VideoRetrieved += BIND(PrepareOpportunity);
    VideoStarted += BIND(OpportunityHasStarted);
    VideoProgressChecked += BIND(OpportunityInProgress);
    VideoAborted += BIND(OpportunityHasAborted);
    FlipQuarterFlagsTo(false);
    if (adDisplay)
        adDisplay->SetActive(false);
}

void PlayerWonBridge::OnDestroy()
{
    // The player may already be gone when this component is destroyed, whereas the events below
    // belong to the component itself.
    if (videoPlayer) {
        videoPlayer->prepareCompleted -= BIND(OnPrepared);
        videoPlayer->started -= BIND(OnPlaybackStarted);
        videoPlayer->loopPointReached -= BIND(OnEndReached);
        videoPlayer->errorReceived -= BIND(OnPlayerError);
        videoPlayer->ReleaseTargetTexture();
    }
    VideoRetrieved -= BIND(PrepareOpportunity);
    VideoStarted -= BIND(OpportunityHasStarted);
    VideoProgressChecked -= BIND(OpportunityInProgress);
    VideoAborted -= BIND(OpportunityHasAborted);
    FlipQuarterFlagsTo(false);
    // Ends the requests still running. The coroutines test IsCancelled after their wait, so they
    // raise no error events for a bridge that is going away.
    cts.Cancel();
}

void PlayerWonBridge::Init(CancelToken token)
{
    // Requests begun under the previous source are cancelled before it is replaced, so a second
    // Init does not leave them running beside the new ones.
    cts.Cancel();
    cts = CancelSource::Linked({token, CancelToken::OnDestructionOf(*this)});
}

Task<> PlayerWonBridge::AuthorizeClientAsync()
{
    const Http::Response answer = co_await Http::Ask(AUTHORIZATION_ROUTE);
    if (answer.HaveErrors()) {
        OnAuthorizationError("PlayerWonBridge GetAuthorizationAsync: AuthorizationToken could not be received: " +
                             answer.Text());
        co_return;
    }

    const JsonPrefs prefs = JsonPrefs::FromJson(answer.Text());
    const Value token = prefs.Value("adsParameters/token");
    // All four token fields must be present, and accessToken not empty, before anything is stored.
    // A failed renewal therefore leaves an earlier authToken in use.
    if (!token.IsDictionary() || token["accessToken"].ToString().empty() || !token.Has("expiresIn") ||
        !token.Has("createdAt") || !token.Has("tokenType")) {
        OnAuthorizationError("PlayerWonBridge GetAuthorizationAsync: AuthorizationToken is empty.");
        co_return;
    }

    const std::string clientIp = prefs.ValueString("adsParameters/clientIp");
    const PlayerWonAuthorizationData data{.Idfa = prefs.ValueString("adsParameters/idfa"),
                                          .Token = token["accessToken"].ToString(),
                                          .TokenDuration = token["expiresIn"].IntOr(0),
                                          .TokenCreationDate = token["createdAt"].LongOr(0),
                                          .TokenType = token["tokenType"].ToString(),
                                          .ClientIp = clientIp.empty() ? LOCAL_IP : clientIp};
    // Stored as the complete header value: type "Bearer" and token "abc" become "Bearer abc". It
    // is set before the event is raised, so a listener can open the session straight away. A
    // renewal overwrites the old value here.
    authToken = data.TokenType + " " + data.Token;
    AuthorizationSucceed(data);
}

std::shared_ptr<WebRequest> PlayerWonBridge::JsonRequest(std::string address, const Value& body) const
{
    const auto request = WebRequest::PostText(std::move(address), Json::Write(body), JSON_TYPE);
    if (authToken)
        request->SetHeader("Authorization", *authToken);
    request->SetTimeout(REQUEST_SECONDS);
    return request;
}

// A stored token takes precedence, and the one passed in is used only when none is stored. It must
// then be the full header value, type included. The details are written to JSON before the call
// returns, so the pointer is not needed afterwards.
void PlayerWonBridge::CallSession(const SessionDetails* details, std::optional<std::string> token)
{
    if (!token && !authToken)
        return OnSessionError("PlayerWonBridge CallSession: AuthorizationToken is null. No AuthorizationToken has been "
                              "found internally.");
    if (!details)
        return OnSessionError("PlayerWonBridge CallSession: SessionDetails is null.");
    if (!authToken)
        authToken = token;
    SendSession(JsonRequest(BaseAddress() + SESSION_URL, details->ToJson()));
}

Task<> PlayerWonBridge::SendSession(std::shared_ptr<WebRequest> request)
{
    co_await request->Send(cts.Token());
    // A cancelled request is no failure to report, so the cancellation is tested before the answer
    // is looked at.
    if (!cts.IsCancelled() && !request->Answer().Succeeded())
        OnSessionError(request->Answer().error);
}

// Runs in two stages: the web request, which also starts the player's preparation, and then a
// wait, frame by frame, for that preparation to end. Details already stored win over the ones
// passed in; SetClientDetails is the way to replace them.
Task<bool> PlayerWonBridge::RetrieveOpportunityFromApiAsync(std::optional<ClientDetails> details)
{
    if (!details && !clientDetails) {
        OnVideoRetrieveError("PlayerWonBridge RetrieveOpportunityFromAPI: ClientDetails is null. No ClientDetails have "
                             "been found internally.");
        co_return false;
    }
    if (!clientDetails)
        clientDetails = std::move(details);

    if (!co_await GetOpportunitiesAsync())
        co_return false;

    // The player reports its preparation; one that fails ends the wait as well.
    const CancelToken token = cts.Token();
    while (isPreparingVideo && !token.IsCancelled())
        co_await NextFrame(token);
    // The flag is cleared by success and by error alike, so IsPrepared tells the two apart.
    if (token.IsCancelled() || !videoPlayer || !videoPlayer->IsPrepared())
        co_return false;
    // The player's target texture is handed to the sprite only now, once the player has reported
    // itself prepared.
    if (renderTexture)
        renderTexture->SetTexture(videoPlayer->TargetTexture());
    co_return true;
}

Task<bool> PlayerWonBridge::GetOpportunitiesAsync()
{
    if (!clientDetails)
        co_return false;
    const auto request = JsonRequest(BaseAddress() + OPPORTUNITY_URL, clientDetails->ToJson());
    co_await request->Send(cts.Token());
    if (cts.IsCancelled())
        co_return false;

    const WebAnswer& answer = request->Answer();
    if (!answer.Succeeded()) {
        OnVideoRetrieveError(answer.error);
        co_return false;
    }
    if (Text::Trim(answer.body).empty()) {
        OnVideoRetrieveError("Response text is empty or whitespace");
        co_return false;
    }
    // A body that is no JSON gives no value here, and is reported apart from valid JSON that holds
    // no usable opportunity.
    const std::optional<Value> parsed = Json::Parse(answer.body);
    if (!parsed) {
        OnVideoRetrieveError("Parsing error: the answer is no JSON");
        co_return false;
    }
    const std::optional<Opportunity> first = FirstOpportunity(*parsed);
    const bool playable =
        first && (first->creativeUrl.starts_with("http://") || first->creativeUrl.starts_with("https://"));
    if (!playable) {
        OnVideoRetrieveError("PlayerWonBridge GetOpportunitiesAsync: Opportunity could not be loaded from API.");
        co_return false;
    }
    // PrepareOpportunity is reached through this event and sets isPreparingVideo, which the next
    // line reads. The second half of that test covers a player that is already prepared by then.
    VideoRetrieved(*first);
    co_return isPreparingVideo || (videoPlayer && videoPlayer->IsPrepared());
}

void PlayerWonBridge::PrepareOpportunity(Opportunity value)
{
    // While a preparation is pending, a further opportunity is dropped, so the stored one and its
    // receipt keep matching the video being prepared.
    if (isPreparingVideo)
        return Logger::Warning("[PlayerWon] Already preparing video, skipping duplicate call");
    if (!videoPlayer)
        return;
    // Raised before Prepare, so that a callback arriving during that call clears the flag and is
    // not overwritten afterwards.
    isPreparingVideo = true;
    opportunity = std::move(value);
    videoPlayer->SetCaption(Localizer::GetText("lblLocalVideo"));
    videoPlayer->SetUrl(opportunity->creativeUrl);
    videoPlayer->Prepare();
}

void PlayerWonBridge::OnPrepared()
{
    isPreparingVideo = false;
    VideoPrepared();
}

void PlayerWonBridge::OnPlayerError(std::string message)
{
    isPreparingVideo = false;
    OnVideoPlayError(message);
}

void PlayerWonBridge::PlayOpportunity(float audioVolume, std::string slot)
{
    // A call before the preparation has finished does nothing: the slot, the display and the
    // quarter flags stay as they were.
    if (!videoPlayer || !videoPlayer->IsPrepared())
        return;
    playingSlot = std::move(slot);
    if (adDisplay)
        adDisplay->SetActive(true);
    // The volume is brought into the range 0 to 1 for track 0, so 1.4 plays as 1 and -0.2 as
    // silence.
    videoPlayer->SetDirectAudioVolume(0, std::clamp(audioVolume, 0.0f, 1.0f));
    videoPlayer->Play();
    // Each playback starts with its quarters unreported, even when the one before was cut short.
    FlipQuarterFlagsTo(false);
}

void PlayerWonBridge::OnUpdate()
{
    if (isStarted && videoPlayer && videoPlayer->IsPlaying())
        CheckOpportunityProgress();
}

void PlayerWonBridge::CheckOpportunityProgress()
{
    // Also keeps the division below from a frame count of zero.
    if (videoPlayer->FrameCount() <= 0)
        return OnVideoPlayError("PlayerWonBridge CheckOpportunityProgress: frameCount <= 0. No video can be played.");

    const float percent =
        static_cast<float>(videoPlayer->Frame()) / static_cast<float>(videoPlayer->FrameCount()) * 100;
    // Raises a quarter once, while the position lies inside its window. Frame 30 of 120 is 25
    // percent and raises 25; frame 40 is still in that window but finds the flag set. A jump from
    // 20 to 60 percent raises only 50, as the first window has been passed.
    const auto mark = [&](bool& invoked, float from, float below, int value) {
        if (percent >= from && percent < below && !invoked) {
            invoked = true;
            VideoProgressChecked(authToken.value_or(""), opportunity.value_or(Opportunity{}), value);
        }
    };
    mark(quarterInvoked, 25, 50, 25);
    mark(halfInvoked, 50, 75, 50);
    mark(threeQuartersInvoked, 75, 100, 75);
}

void PlayerWonBridge::OnPlaybackStarted()
{
    VideoStarted(authToken.value_or(""), opportunity.value_or(Opportunity{}));
}

void PlayerWonBridge::OnEndReached()
{
    if (videoPlayer)
        videoPlayer->ReleaseTargetTexture();
    FlipQuarterFlagsTo(false);
    if (adDisplay)
        adDisplay->SetActive(false);
    // Not awaited: the display is already hidden while the completion report is under way, and
    // VideoFinished follows after it.
    OpportunityHasCompleted(authToken.value_or(""), opportunity.value_or(Opportunity{}));
}

void PlayerWonBridge::StopOpportunity(OpportunityAbortReasons reason)
{
    if (!videoPlayer)
        return;
    // Read before Stop, so that the abort report carries the position at which the playback was
    // broken off.
    const double seconds = videoPlayer->PlaybackTime();
    videoPlayer->Stop();
    videoPlayer->ReleaseTargetTexture();
    VideoAborted(authToken.value_or(""), opportunity.value_or(Opportunity{}), EnumName(reason), ToInt(seconds));
    FlipQuarterFlagsTo(false);
    if (adDisplay)
        adDisplay->SetActive(false);
}

// Fails only when a value is missing both from the arguments and from the stored state. Otherwise
// it fills an empty store from the arguments and never replaces a stored value, so the handlers go
// on to read the stored opportunity and not the one passed.
bool PlayerWonBridge::IsTokenAndOpportunityValid(std::string_view handler, const std::string& token,
                                                 const Opportunity& passed)
{
    if (token.empty() && !authToken) {
        OnAuthorizationError(fmt::format("PlayerWonBridge {}: AuthorizationToken is null.", handler));
        return false;
    }
    if (passed.receipt.empty() && !opportunity) {
        OnVideoRetrieveError(fmt::format("PlayerWonBridge {}: Opportunity is null.", handler));
        return false;
    }
    if (!authToken)
        authToken = token;
    if (!opportunity)
        opportunity = passed;
    return true;
}

void PlayerWonBridge::OpportunityHasStarted(std::string token, Opportunity passed)
{
    // The slot is added only when there is one: receipt "r1" and slot "shop" give
    // "/start/r1?slot=shop", and an empty slot gives "/start/r1".
    if (IsTokenAndOpportunityValid("OpportunityHasStarted", token, passed))
        Report(ReportAddress(VIDEO_START_URL, opportunity.value_or(Opportunity{}).receipt) +
               (playingSlot.empty() ? "" : "?slot=" + EscapeUrl(playingSlot)));
}

void PlayerWonBridge::OpportunityInProgress(std::string token, Opportunity passed, int percent)
{
    if (IsTokenAndOpportunityValid("OpportunityInProgress", token, passed))
        Report(ReportAddress(VIDEO_PROGRESS_URL, opportunity.value_or(Opportunity{}).receipt) +
               "?p=" + std::to_string(percent));
}

/// The game server pays a reward only against the completion that the service holds, so the end is told only once
/// the service has answered its report.
Task<> PlayerWonBridge::OpportunityHasCompleted(std::string token, Opportunity passed)
{
    if (IsTokenAndOpportunityValid("OpportunityHasCompleted", token, passed))
        co_await Report(ReportAddress(VIDEO_COMPLETE_URL, opportunity.value_or(Opportunity{}).receipt));
    // The end is announced even if the report failed or could not be made; only a cancellation
    // keeps it back. Listeners that wait for the end of a show rely on this event.
    if (!cts.IsCancelled())
        VideoFinished(std::move(token), std::move(passed));
}

void PlayerWonBridge::OpportunityHasAborted(std::string token, Opportunity passed, std::string reason, int seconds)
{
    if (IsTokenAndOpportunityValid("OpportunityHasAborted", token, passed))
        Report(ReportAddress(VIDEO_ABORT_URL, opportunity.value_or(Opportunity{}).receipt) +
               "?reason=" + EscapeUrl(reason) + "&t=" + std::to_string(seconds));
}

// Sends the stored token both as the header and as the body of the PUT. With no token it finishes
// at once without a request. A failed report raises OnVideoPlayError, the same event that playback
// errors use.
Task<> PlayerWonBridge::Report(std::string address)
{
    if (!authToken)
        co_return;
    const std::string authorization = *authToken;
    const auto request = WebRequest::PutText(std::move(address), authorization, "text/plain; charset=utf-8");
    request->SetHeader("Authorization", authorization);
    request->SetTimeout(REQUEST_SECONDS);
    co_await request->Send(cts.Token());
    if (!cts.IsCancelled() && !request->Answer().Succeeded())
        OnVideoPlayError(request->Answer().error);
}

void PlayerWonBridge::SendTelemetry(std::string idfa, std::string engineVersion, std::string gameTitleId)
{
    // Created on the first call and kept for the life of the process, so repeated messages carry
    // the same id.
    static const std::string sdkId = Digest::NewUuid();
    const Value message = ValueDictionary{{"type", "init"},
                                          {"idfa", idfa},
                                          {"pw_sdk_ver", "0.1.0"},
                                          {"engine_ver", engineVersion},
                                          {"gametitle_id", gameTitleId},
                                          {"sdk_id", sdkId},
                                          {"message", "Bridge initialized"}};
    // Built directly and not through JsonRequest, so it carries no Authorization header and can be
    // sent before a token has arrived.
    const auto request = WebRequest::PostText(BaseAddress() + TELEMETRY_URL, Json::Write(message), JSON_TYPE);
    request->SetTimeout(REQUEST_SECONDS);
    PostTelemetry(request);
}

Task<> PlayerWonBridge::PostTelemetry(std::shared_ptr<WebRequest> request)
{
    co_await request->Send(cts.Token());
    // A failure is only logged; no error event is raised, so telemetry does not disturb the ad
    // flow.
    if (!cts.IsCancelled() && !request->Answer().Succeeded())
        Logger::Warning("PlayerWonBridge: SendTelemetryAsync is not succeeded.");
}
