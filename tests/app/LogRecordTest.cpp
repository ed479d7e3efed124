/*
 * Logs errors before, during and after an allowance and checks which stay forbidden: a timed
 * allowance excuses matching text between its opening and its end, while a plain one reaches back
 * over the whole log.
 */
#include "app/script/LogRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

TEST(LogRecord, AnAllowanceFromNowExcusesOnlyTheErrorsOfItsTime)
{
    app::LogRecord log;
    Logger::Error("before: Request timeout");
    const size_t allowance = log.AllowFromNow("Request timeout");
    Logger::Error("during: Request timeout");
    Logger::Error("during: a chat that broke");
    log.EndAllowance(allowance);
    Logger::Error("after: Request timeout");
    // An allowance for the whole run excuses what came before it too.
    log.Allow("broke");

    std::vector<std::string> forbidden;
    for (const LogEntry& entry : log.ForbiddenErrors())
        forbidden.push_back(entry.text);
    EXPECT_EQ(forbidden, (std::vector<std::string>{"before: Request timeout", "after: Request timeout"}));
}
