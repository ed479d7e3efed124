#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::Browser {

/// Shows an http or https address in the player's browser; any other is refused with a warning.
/// Nothing opens when headless. The setting "browser" names the program, xdg-open by default.
bool Open(std::string_view address);
/// The same, but it also takes the link of an app store.
bool OpenStorePage(std::string_view address);

/// The addresses that were opened, or would have been, oldest first.
const std::vector<std::string>& Opened();

} // namespace engine::Browser
