#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Calls into a phone's system, by name. They mean nothing on this one, so they are only recorded, and succeed unless
/// the setting "device.failing_calls" lists them, with commas between them.
namespace engine::HostSystem {

class CallError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Throws `CallError` if the call fails.
void Call(std::string_view name);

/// The calls that succeeded, oldest first.
const std::vector<std::string>& Calls();

} // namespace engine::HostSystem
