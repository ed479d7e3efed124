/*
 * Logs nine errors while two kinds of excuse open and run out, then checks which ones the log
 * still counts as forbidden. `Step` sets the time by hand, so each error falls at a known point
 * relative to a request meeting a fault or a vendor fault being settled.
 */
#include "app/script/FaultExcuses.h"
#include "app/script/LogRecord.h"
#include "backend/game_server/Faults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using app::FaultExcuses;

TEST(FaultExcuses, ExcuseAFaultsErrorsOnlyWhileItCanCauseThem)
{
    app::LogRecord log;
    backend::Faults faults;
    FaultExcuses excuses(log, faults);
    const auto excuseChatFault = [&] {
        excuses.ExcuseServerFault({"Can't load chat data"}, faults.Add(backend::Fault::Parse("/chat/* once cut")));
    };
    excuseChatFault();
    excuseChatFault(); // its twin, which the next request after the first meets
    excuses.Step(0);
    Logger::Error("no request has met it: Can't load chat data");
    excuses.Step(0.5);
    // Uses up one of the two `once` faults. The error below is excused although no `Step` has run
    // since.
    faults.Take("GET", "/chat/messages");
    Logger::Error("met, before the next look: Can't load chat data");
    excuses.Step(1);
    Logger::Error("met a while ago: Can't load chat data");
    // The first fault's excuse has run out by this time, and the second fault, still unmet,
    // excuses nothing.
    excuses.Step(1 + FaultExcuses::SHOWN_FAULT_SECONDS);
    Logger::Error("met too long ago, and the twin waits: Can't load chat data");
    excuses.Step(2 + FaultExcuses::SHOWN_FAULT_SECONDS);
    faults.Take("GET", "/chat/messages");
    excuses.Step(3 + FaultExcuses::SHOWN_FAULT_SECONDS);
    Logger::Error("the twin met: Can't load chat data");

    excuses.Excuse({"OnFailedToRegisteredForPushNotifications! "}, FaultExcuses::Cause::Vendor);
    Logger::Error("OnFailedToRegisteredForPushNotifications! while the stand-in fails");
    // Settled at 100, the excuse still covers a step one second short of `ENDED_FAULT_SECONDS`
    // later; at exactly that limit it is gone.
    excuses.Settle(FaultExcuses::Cause::Vendor, 100);
    excuses.Step(100 + FaultExcuses::ENDED_FAULT_SECONDS - 1);
    Logger::Error("OnFailedToRegisteredForPushNotifications! just after");
    excuses.Step(100 + FaultExcuses::ENDED_FAULT_SECONDS);
    Logger::Error("OnFailedToRegisteredForPushNotifications! long after");
    // Contains neither excused text, so it stays forbidden.
    Logger::Error("under another fault: Photon connection lost. Try reconnect 1");

    std::vector<std::string> forbidden;
    for (const LogEntry& entry : log.ForbiddenErrors())
        forbidden.push_back(entry.text);
    EXPECT_EQ(forbidden, (std::vector<std::string>{"no request has met it: Can't load chat data",
                                                   "met too long ago, and the twin waits: Can't load chat data",
                                                   "OnFailedToRegisteredForPushNotifications! long after",
                                                   "under another fault: Photon connection lost. Try reconnect 1"}));
}
