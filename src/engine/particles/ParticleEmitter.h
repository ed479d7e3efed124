#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"
#include "engine/base/Enum.h"
#include "engine/render/Drawable.h"

#include <memory>
#include <vector>

namespace engine {

class Texture;

NAMED_ENUM(ParticleShape, Glow, Puff, Star, Chip, Ring);

/// Emits small pictures along its object's forward axis. Playing and stopping also reach the emitters below it, so an
/// effect is a tree of them. A particle's place follows from its age, and is worked out only to draw it.
class ParticleEmitter final : public Drawable {
public:
    void Describe(Fields& field) override;

    /// Starts anew, unless it is emitting.
    void Play();
    /// Ends the emission; the particles live out their time.
    void Stop();
    void Clear();

    /// True until it has stopped emitting and its last particle is gone, and the same holds for those below.
    bool IsPlaying() const;
    int ParticleCount() const { return CountOf(particles); }

    Bounds WorldBounds() const override;
    void AddQuads(QuadBatch& batch) override;

    /// For the frame loop.
    void Step();

    Color startColor = Color::WHITE; ///< Of the particles that are yet to be born.
    bool loop = false;
    bool playOnEnable = true;
    float duration = 0; ///< Of the emission, or of one round of it.
    float rate = 0;     ///< Particles a second.
    int burst = 0;      ///< Particles at the start of each round.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 origin;
        Vector3 velocity;
        Color color;
        float age, life, size, angle, spin;
    };

    void PlayAlone();
    void Emit(float age);
    void EmitFor(float seconds);
    Vector3 PlaceOf(const Particle& particle, float age) const;
    Color ColorOf(const Particle& particle) const;

    // A pair is the least and the most of a random value.
    Vector2 life{1};
    Vector2 speed{0};
    Vector2 size{1};
    float spread = 0; ///< Half the angle of the cone; 180 is every way.
    Vector3 area{};   ///< The size of the box in which they are born.
    float spin = 0;   ///< The most degrees a second, either way.
    float gravity = 0;
    float drag = 0;
    float stretch = 0;    ///< Draws a particle as long as the way it covers in this many seconds.
    bool follows = false; ///< The particles move with the object.
    float nearer = 0;     ///< Drawn this much nearer the camera: before other parts, and uncut by the ground.
    Curve sizeOverLife = Curve::Constant(1);
    std::vector<Color> colorOverLife{Color::WHITE, Color::WHITE.WithAlpha(0)};
    ParticleShape shape = ParticleShape::Glow;
    std::shared_ptr<Texture> texture; ///< In place of the shape.
    bool additive = false;

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float roundTime = 0;
    float owed = 0;
};

} // namespace engine
