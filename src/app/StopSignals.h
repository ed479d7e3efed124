#pragma once

/// Turns Ctrl+C, a termination request and a closed terminal into an orderly quit. A second such signal kills.
namespace app::StopSignals {

void Catch();
bool Received();

} // namespace app::StopSignals
