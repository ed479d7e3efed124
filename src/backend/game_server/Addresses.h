#pragma once

#include <string_view>

namespace backend {

/// Whether the address is one of this machine's own for itself: 127.0.0.0/8, ::1, either as IPv4 within IPv6
/// (::ffff:127.0.0.1, as a listener on both kinds sees a caller), or the name "localhost". What comes from there is a
/// game on the server's own machine.
bool IsLoopback(std::string_view address);

} // namespace backend
