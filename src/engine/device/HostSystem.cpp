/*
 * Call checks a name against the configured list first and records it after, so one that throws
 * leaves no trace in what Calls returns.
 */
#include "engine/device/HostSystem.h"

#include "engine/device/Config.h"

#include <algorithm>

namespace engine::HostSystem {
namespace {

std::vector<std::string> calls;

} // namespace

void Call(std::string_view name)
{
    if (std::ranges::count(Config::GetList("device.failing_calls"), name) > 0)
        throw CallError("The system refused the call " + std::string(name));
    calls.emplace_back(name);
}

const std::vector<std::string>& Calls()
{
    return calls;
}

} // namespace engine::HostSystem
