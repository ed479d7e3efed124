#pragma once

#include <string>
#include <string_view>

namespace backend {

/// A value from outside, fit for one line of the server's log: control characters and backslashes are written as
/// escapes, so that no caller can start a line of his own or steer the operator's terminal, and a long value is cut.
std::string ForLog(std::string_view value);

} // namespace backend
