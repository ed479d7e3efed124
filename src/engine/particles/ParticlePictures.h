#pragma once

namespace engine {

class Texture;
enum class ParticleShape;

/// A white picture of the shape, made when it is first asked for.
const Texture& PictureOf(ParticleShape shape);

} // namespace engine
