#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Browser {

/// Shows an http or https address in the player's browser; any other is refused with a warning.
/// Nothing opens when headless. The setting "browser" names the program, xdg-open by default.
bool Open(std::string_view address);
/// The same, but it also takes the link of an app store.
bool OpenStorePage(std::string_view address);

/// Told on the main thread, with the address (without a query that holds a token), when no browser shows a page: its
/// program did not start, or gave up at once, as xdg-open does on a machine without a browser.
void OnFailure(std::function<void(const std::string& address)> handler);

/// The addresses that were opened, or would have been, oldest first.
const std::vector<std::string>& Opened();

} // namespace engine::Browser
