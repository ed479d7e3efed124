#pragma once

namespace engine {

/// Thrown into a coroutine whose wait was cancelled. It ends the coroutine silently unless it is caught. It is no
/// `std::exception`, so that a handler for failures lets it pass.
struct Cancelled {};

} // namespace engine
