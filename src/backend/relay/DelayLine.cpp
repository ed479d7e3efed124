/*
 * Keeps one queue per connection, filled by Put and emptied into the exit by Release, which may
 * lose or postpone what is due.
 */
#include "backend/relay/DelayLine.h"

namespace backend {
namespace {

/// How long after the missing acknowledgement a message is sent again.
constexpr double RESEND_MARGIN = 0.05;

} // namespace

void DelayLine::Put(ConnectionId connection, const std::optional<WireBytes>& message, double now)
{
    // While a lane exists, a message must join it even without delay or loss, or it would overtake
    // those waiting.
    if (conditions.delaySeconds <= 0 && conditions.loss <= 0 && !lanes.contains(connection))
        exit(connection, message);
    else
        lanes[connection].push_back({now + conditions.delaySeconds / 2, message});
}

void DelayLine::Release(double now)
{
    // Collected first, because the exit may put or discard.
    std::vector<std::pair<ConnectionId, std::optional<WireBytes>>> released;
    for (auto& [connection, lane] : lanes) {
        while (!lane.empty() && lane.front().due <= now) {
            Held& first = lane.front();
            if (!IsLost()) {
                released.emplace_back(connection, std::move(first.message));
            } else if (!first.message || !protocol::IsExpendable(*first.message)) {
                // With a delay of 0.2, a lost message due at 1.0 comes due at 1.25. It stays in
                // front and is drawn for again then.
                first.due += std::max(conditions.delaySeconds, 0.0) + RESEND_MARGIN;
                continue;
            }
            lane.pop_front();
        }
    }
    // NextDue reads the front of each lane, and Put may go straight out only once the lane is
    // gone.
    std::erase_if(lanes, [](const auto& entry) { return entry.second.empty(); });
    for (const auto& [connection, message] : released)
        exit(connection, message);
}

std::optional<double> DelayLine::NextDue() const
{
    std::optional<double> next;
    for (const auto& [connection, lane] : lanes)
        next = std::min(next.value_or(lane.front().due), lane.front().due);
    return next;
}

bool DelayLine::IsLost()
{
    return conditions.loss > 0 && std::uniform_real_distribution<double>()(chance) < conditions.loss;
}

} // namespace backend
