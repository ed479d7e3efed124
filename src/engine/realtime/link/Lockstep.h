#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Transport;

/// Under a fixed step the relay and its clients have no threads. Each joins the lockstep with one of these, and
/// `Settle` runs them in turn on the main thread, so that what arrives in which frame never depends on the machine.
class Lockstep {
public:
    /// `step` does the party's due work and tells whether any datagram came or went.
    Lockstep(const Transport& transport, std::function<bool()> step);
    ~Lockstep();
    Lockstep(const Lockstep&) = delete;
    Lockstep& operator=(const Lockstep&) = delete;

    /// Returns when everything that was sent has arrived and been answered.
    static void Settle();
    static bool IsListening(std::uint16_t port);

private:
    const Transport& transport;
    std::function<bool()> step;
};

} // namespace engine
