/*
 * Builds one line of the server list and keeps its ping up to date. Three routines follow one
 * another: CheckStatus asks the server for its realtime region, MeasurePing waits for that
 * region's first result, and SamplePing then goes on measuring and shows the average. The region
 * list comes separately through OnRegionList, so the chain has to wait for it.
 */
#include "game/server/choice/ProfileServer.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutContainer.h"
#include "engine/widgets/Touchable.h"
#include "game/core/json/JsonPrefs.h"
#include "game/server/choice/PingIndicator.h"
#include "game/server/http/WebRequestWrapper.h"
#include "game/ui/buttons/ActivatedUpDownButton.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"

#include <fmt/format.h>
#include <numeric>

namespace {

constexpr int STATUS_TIMEOUT_SECONDS = 30;
constexpr float WAITING_PING_TIME = 10;
constexpr std::size_t PingValuesCapacityLimit = 20; ///< Only the room to start with: no sample is ever dropped.
constexpr float SECONDS_BETWEEN_SAMPLES = 0.9f;
constexpr int MAX_MEASURED_PING = 4000; ///< A region with more has not been measured yet.
constexpr int MAX_SAMPLE = 999;
constexpr std::string_view NO_REGION = "none";

} // namespace

REGISTER_COMPONENT(ProfileServer);

Ref<ProfileServer> ProfileServer::Create(const SceneObject& prefab, LayoutContainer& container,
                                         const Http::Server& server)
{
    const Ref<SceneObject> object = prefab.Copy({.parent = &container.Object()});
    object->SetName(fmt::format("{}_{}", prefab.Name(), server.region));
    container.Add(object->Get<LayoutRect>());

    const Ref<ProfileServer> line = object->Get<ProfileServer>();
    line->Init(server);
    return line;
}

void ProfileServer::Describe(Fields& field)
{
    field.Required("serverName", serverName);
    field.Required("button", button);
    field.Required("pingIndicator", pingIndicator);
}

void ProfileServer::SetPing(int ping)
{
    pingIndicator->SetPing(ping);
}

void ProfileServer::Init(const Http::Server& value)
{
    // ServerChooser connects only after it has created all its lines, so the best region is
    // forgotten before that connection begins.
    Realtime::ForgetBestRegion();
    server = value;

    SceneObject& label = serverName->Object();
    label.SetName(fmt::format("{}_{}", label.Name(), server.region));
    serverName->SetText(EnumName(server.region));
    label.Add<LabelLocalizationAgent>();

    button->Item()->clicked += {this, [this] { OnClicked(server); }};
    // The button stays off until CheckStatus gets a successful answer. There is no second attempt,
    // so a server that fails this one leaves its line unpickable.
    button->SetActivated(false);
    CheckStatus();
}

Routine ProfileServer::CheckStatus()
{
    const auto request = WebRequestWrapper::GetRequest(server.Url() + Http::Server::urlOptionsPhoton);
    request->SetTimeout(STATUS_TIMEOUT_SECONDS);
    co_await request->Send();

    const WebAnswer& answer = request->Answer();
    if (!answer.Succeeded()) {
        Logger::Warning(
            fmt::format("Server {} with Url {} is unavalable! Error: {}", server.region, server.Url(), answer.error));
        co_return;
    }

    // Picking depends on the server alone, so the button works from here on, even if the region
    // turns out unknown or its ping is still being measured.
    button->SetActivated(true);
    const std::string regionCode = JsonPrefs::FromJson(answer.body).ValueString("region", NO_REGION);
    if (regionCode == NO_REGION)
        LogError("Wrong photon region! JSON: " + answer.body);
    else
        MeasurePing(regionCode);
}

// The code is taken by value because this routine is suspended while CheckStatus runs to its end
// and destroys its own string. A reference would be left dangling.
Routine ProfileServer::MeasurePing(std::string regionCode)
{
    // The list is null until OnRegionList delivers it, and its pings count only when the pinging
    // is over. This wait has no time limit.
    while (!regions || regions->IsPinging())
        co_await NextFrame();

    const std::shared_ptr<RealtimeRegion> region = regions->Find(regionCode);
    // The indicator has received no ping yet, so it stays dim for such a region.
    if (!region) {
        LogError("Photon region disabled in settings! " + regionCode);
        co_return;
    }

    float waited = 0;
    while (region->ping > MAX_MEASURED_PING && waited < WAITING_PING_TIME) {
        co_await NextFrame();
        waited += Time::Delta();
    }
    // A wait that used up its 10 seconds shows 0 in place of the oversized value that marks an
    // unmeasured region.
    SetPing(waited >= WAITING_PING_TIME ? 0 : region->ping);
    button->SetActivated(true);
    SamplePing(region);
}

// Holding the shared pointer by value keeps the region alive between samples. The loop has no exit
// of its own.
Routine ProfileServer::SamplePing(std::shared_ptr<RealtimeRegion> region)
{
    RegionPinger pinger(region);
    pingValues.reserve(PingValuesCapacityLimit);
    while (true) {
        pinger.Start();
        while (!pinger.IsDone())
            co_await NextFrame();
        // Clamping limits what one outlier does to the average: a ping of 4000 counts as 999, and
        // a negative one as 0.
        pingValues.push_back(std::clamp(region->ping, 0, MAX_SAMPLE));
        // The type of the start value decides the type of the sum, so the addition is done in 64
        // bits.
        const auto sum = std::accumulate(pingValues.begin(), pingValues.end(), std::int64_t{0});
        // This is the mean of all samples so far, rounded down: 100, 200 and 999 give 1299 / 3 =
        // 433.
        SetPing(static_cast<int>(sum / std::ssize(pingValues)));
        co_await Seconds(SECONDS_BETWEEN_SAMPLES);
    }
}

void ProfileServer::LogError(std::string_view what) const
{
    Logger::Error(fmt::format("Server {} with Url {}: {}", server.region, server.Url(), what));
}
