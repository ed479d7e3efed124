#pragma once

union SDL_Event;

namespace engine {

/// Passes one of the window's events on to `InputFeed` or the game pads; events of other kinds are ignored.
void FeedSystemEvent(const SDL_Event& event);

} // namespace engine
