#pragma once

#include <string>
#include <string_view>

namespace backend {

/// Whether the address is one of this machine's own for itself: 127.0.0.0/8, ::1, either as IPv4 within IPv6
/// (::ffff:127.0.0.1, as a listener on both kinds sees a caller), or the name "localhost". What comes from there is a
/// game on the server's own machine.
bool IsLoopback(std::string_view address);

/// The machine that a caller's address stands for, by which the server counts what one caller may do: every loopback
/// address is "this machine", an IPv6 address is its network of 64 bits (a household or a server is given one whole,
/// and picks from it at will), and an IPv4 one, also within IPv6, is itself.
std::string MachineOf(std::string_view address);

} // namespace backend
