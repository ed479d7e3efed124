#include "app/StopSignals.h"

#include <atomic>
#include <csignal>
#include <initializer_list>

namespace app::StopSignals {

namespace {

std::atomic<bool> received;

} // namespace

void Catch()
{
    struct sigaction action = {};
    action.sa_handler = [](int) { received = true; };
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);

    // A peer or a reader of our output that goes away is an error of one write, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
}

bool Received()
{
    return received;
}

} // namespace app::StopSignals
