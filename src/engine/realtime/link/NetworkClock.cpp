#include "engine/realtime/link/NetworkClock.h"

#include "engine/scene/Time.h"

#include <cmath>

namespace engine {
namespace {

constexpr double MEAN_WEIGHT = 0.25;
/// The best sample loses this much of its lead with each new one, so that drift is followed.
constexpr double AGEING_SECONDS = 0.001;

} // namespace

double NetworkClock::Now()
{
    latest = std::max(latest, Time::Real() + offset);
    return latest;
}

int NetworkClock::RoundTripMilliseconds() const
{
    return meanRoundTrip ? std::max(1, static_cast<int>(std::lround(*meanRoundTrip * 1000))) : 0;
}

void NetworkClock::Restart(double relayTime, double arrivedAt)
{
    *this = {};
    if (std::isfinite(relayTime) && relayTime > 0)
        offset = relayTime - arrivedAt;
}

void NetworkClock::AddSample(double sentAt, double relayTime, double arrivedAt)
{
    const double roundTrip = arrivedAt - sentAt;
    if (!(roundTrip >= 0 && roundTrip < protocol::SILENCE_LIMIT && std::isfinite(relayTime)))
        return;
    meanRoundTrip = std::lerp(meanRoundTrip.value_or(roundTrip), roundTrip, MEAN_WEIGHT);

    // The quickest round trip leaves the least room for one way to have been slower than the other.
    bestRoundTrip += AGEING_SECONDS;
    if (roundTrip <= bestRoundTrip) {
        bestRoundTrip = roundTrip;
        offset = relayTime + roundTrip / 2 - arrivedAt;
    }
}

} // namespace engine
