#pragma once

namespace engine {

/// How many `Tracked` objects of every class there are now: scene objects, components and services. A count that
/// does not come back to where it was after a page or a scene is left is a leak.
long LiveObjects();

} // namespace engine
