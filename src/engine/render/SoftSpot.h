#pragma once

namespace engine {

class Texture;

/// A white disc that fades towards its edge, for glows and contact shadows.
const Texture& SoftSpot();

} // namespace engine
