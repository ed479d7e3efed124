#include "engine/realtime/link/Lockstep.h"

#include "engine/realtime/link/Transport.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Loopback hardly ever needs a wait; the limit is for a peer outside the lockstep that will never answer.
constexpr auto PAUSE = 200us;
constexpr int MAX_PAUSES = 10'000;

std::vector<Lockstep*>& Parties()
{
    // Never destroyed, since a party may be a static too.
    static auto* const parties = new std::vector<Lockstep*>;
    return *parties;
}

} // namespace

Lockstep::Lockstep(const Transport& transport, std::function<bool()> step) : transport(transport), step(std::move(step))
{
    Parties().push_back(this);
}

Lockstep::~Lockstep()
{
    std::erase(Parties(), this);
}

void Lockstep::Settle()
{
    for (int pauses = 0; pauses < MAX_PAUSES;) {
        bool moved = false;
        for (Lockstep* party : Parties())
            moved |= party->step();
        if (moved)
            continue;
        if (std::ranges::all_of(Parties(), [](const Lockstep* party) { return party->transport.IsSettled(); }))
            return;
        std::this_thread::sleep_for(PAUSE);
        ++pauses;
    }
}

bool Lockstep::IsListening(std::uint16_t port)
{
    return port != 0 &&
           std::ranges::any_of(Parties(), [&](const Lockstep* party) { return party->transport.Port() == port; });
}

} // namespace engine
