/*
 * Emits particles and draws them as quads that face the camera. A particle keeps only the values
 * drawn at its birth and its age; `PlaceOf` and `ColorOf` work out the rest when needed. Playing
 * puts an emitter on the roster, whose steps age the particles, drop the dead and emit new ones,
 * until emission has ended and the last particle is gone. Chance comes from one stream shared by
 * the emitters, so the order of draws affects what follows.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "engine/particles/ParticlePictures.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace engine {
namespace {

constexpr int MOST_PARTICLES = 1000;

Roster<ParticleEmitter> emitters;
const FrameHook stepEmitters(Phase::AfterLateUpdate, [] { emitters.StepAll(); });

/// A stream of its own, so that effects, which depend on the quality preset, leave the game's chance alone.
RandomSource chance(1);

Vector3 DirectionInCone(float halfAngle)
{
    // Equal ranges of the cosine cover equal areas of a sphere, so directions are spread evenly
    // over the cone instead of crowding at its axis. A half angle of 0 gives straight ahead, and
    // 180 reaches down to -1, every direction.
    const float along = chance.Range(std::cos(glm::radians(halfAngle)), 1.0f);
    const float around = chance.Range(0.0f, glm::two_pi<float>());
    // Rounding could otherwise put a tiny negative number under the root.
    const float aside = std::sqrt(std::max(0.0f, 1 - along * along));
    return {aside * std::cos(around), aside * std::sin(around), along};
}

} // namespace

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::Describe(Fields& field)
{
    field("startColor", startColor);
    field("loop", loop);
    field("playOnEnable", playOnEnable);
    field("duration", duration);
    field("rate", rate);
    field("burst", burst);
    field("life", life);
    field("speed", speed);
    field("size", size);
    field("spread", spread);
    field("area", area);
    field("spin", spin);
    field("gravity", gravity);
    field("drag", drag);
    field("stretch", stretch);
    field("follows", follows);
    field("nearer", nearer);
    field("sizeOverLife", sizeOverLife);
    field("colorOverLife", colorOverLife);
    field("shape", shape);
    field("texture", texture);
    field("additive", additive);
}

void ParticleEmitter::OnEnable()
{
    Drawable::OnEnable();
    if (playOnEnable)
        PlayAlone();
}

void ParticleEmitter::OnDisable()
{
    Drawable::OnDisable();
    emitting = false;
    particles.clear();
    emitters.Remove(this);
}

void ParticleEmitter::Play()
{
    for (const Ref<ParticleEmitter>& emitter : Object().GetAllInChildren<ParticleEmitter>())
        emitter->PlayAlone();
}

void ParticleEmitter::PlayAlone()
{
    // Particles left from an earlier emission are kept, as only a running emission or an inactive
    // emitter stops a new start.
    if (emitting || !IsActiveAndEnabled())
        return;
    // The burst waits for the step, since an effect is often placed only after it is started.
    emitting = burstDue = true;
    roundTime = owed = 0;
    emitters.Add(this);
}

void ParticleEmitter::Stop()
{
    for (const Ref<ParticleEmitter>& emitter : Object().GetAllInChildren<ParticleEmitter>())
        emitter->emitting = false;
}

void ParticleEmitter::Clear()
{
    for (const Ref<ParticleEmitter>& emitter : Object().GetAllInChildren<ParticleEmitter>())
        emitter->particles.clear();
}

bool ParticleEmitter::IsPlaying() const
{
    const auto isIdle = [](const SceneObject& object) {
        const Ref<ParticleEmitter> emitter = object.Get<ParticleEmitter>();
        return !emitter || (!emitter->emitting && emitter->particles.empty());
    };
    // The emitter's own state is looked at first, so the objects below are walked only when it is
    // idle itself.
    return emitting || !particles.empty() || !Object().Walk(isIdle, Search::ActiveOnly);
}

void ParticleEmitter::Step()
{
    const float seconds = Time::Delta();
    // Ageing comes before emission, because new particles are born with their age within this step
    // already counted.
    for (Particle& particle : particles)
        particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (emitting)
        EmitFor(seconds);
    else if (particles.empty())
        emitters.Remove(this);
}

void ParticleEmitter::EmitFor(float seconds)
{
    if (std::exchange(burstDue, false)) {
        for (int i = 0; i < burst; ++i)
            Emit(0);
    }
    // Fractions of a particle are carried over to later steps. Without a loop, only the time left
    // in the duration counts, so a duration of 0 yields the burst alone.
    owed += rate * (loop ? seconds : std::min(seconds, duration - roundTime));
    // Spreads births over the step: at a rate of 10 and 0.25 seconds, 2.5 are owed, so two are
    // born with ages 0.15 and 0.05, and 0.5 stays owed. The test of the rate prevents a division
    // by zero if it was set to 0 meanwhile.
    while (owed >= 1 && rate > 0)
        Emit(--owed / rate);

    roundTime += seconds;
    if (roundTime < duration)
        return;
    emitting = loop;
    // With no duration each step ends a round, and a looping emitter would otherwise burst in
    // every one of them.
    burstDue = duration > 0;
    // Keeps what ran over, so a round of 2 seconds that ends at 2.1 starts the next at 0.1.
    roundTime = duration > 0 ? std::fmod(roundTime, duration) : 0;
}

void ParticleEmitter::Emit(float age)
{
    // At the limit new particles are dropped, not postponed.
    if (ParticleCount() >= MOST_PARTICLES)
        return;
    // A following particle is stored in the object's space and transformed when it is placed. Any
    // other is fixed in the world at birth, so moving the object later leaves it behind.
    const Matrix4 toWorld = follows ? Matrix4(1) : Object().LocalToWorld();
    const Vector3 inBox{chance.Fraction(), chance.Fraction(), chance.Fraction()};
    particles.push_back({.origin = MultiplyPoint(toWorld, (inBox - 0.5f) * area),
                         .velocity = MultiplyVector(toWorld, DirectionInCone(spread) * chance.Range(speed.x, speed.y)),
                         .color = startColor,
                         .age = age,
                         .life = chance.Range(life.x, life.y),
                         .size = chance.Range(size.x, size.y),
                         .angle = chance.Range(0.0f, 360.0f),
                         .spin = chance.Range(-spin, spin)});
}

Vector3 ParticleEmitter::PlaceOf(const Particle& particle, float age) const
{
    // With drag the velocity fades as exp(-drag * age), and these are the integrals of that
    // motion. For a drag and age of 1, `glide` is about 0.63 instead of 1 and `fall` about 0.37
    // instead of 0.5. Without drag the formulas would divide by zero.
    const float glide = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const float fall = drag > 0 ? (age - glide) / drag : age * age / 2;
    const Vector3 place = particle.origin + particle.velocity * glide;
    // Gravity is added after the transform, so it pulls down in the world however the object is
    // turned.
    return (follows ? Object().PointToWorld(place) : place) + Axis::DOWN * gravity * fall;
}

Color ParticleEmitter::ColorOf(const Particle& particle) const
{
    const int last = CountOf(colorOverLife) - 1;
    if (last < 0)
        return particle.color;
    // With three colours, `last` is 2; at 75% of its life a particle is at 1.5, halfway between
    // the second and third. The `min` below keeps the next index inside the list.
    const float place = InverseLerp(0.0f, particle.life, particle.age) * last;
    const int index = FloorToInt(place);
    return particle.color * Lerp(colorOverLife[index], colorOverLife[std::min(index + 1, last)], place - index);
}

Bounds ParticleEmitter::WorldBounds() const
{
    // Starts from the object's position, so an emitter without particles still has bounds.
    Bounds bounds{Object().Position(), {}};
    for (const Particle& particle : particles)
        bounds.Encapsulate(Bounds{PlaceOf(particle, particle.age), Vector3(particle.size)});
    return bounds;
}

void ParticleEmitter::AddQuads(QuadBatch& batch)
{
    if (particles.empty())
        return;
    const SceneObject& viewer = batch.Viewer().Object();
    const Vector3 right = viewer.Right(), up = viewer.Up(), forward = viewer.Forward();
    // Only the x scale affects the size of the pictures.
    const float scale = Object().WorldScale().x;

    static std::vector<Quad> quads;
    quads.clear();
    for (const Particle& particle : particles) {
        const float radius =
            scale * particle.size * sizeOverLife.Evaluate(InverseLerp(0.0f, particle.life, particle.age)) / 2;
        const float angle = glm::radians(particle.angle + particle.spin * particle.age);
        Vector3 middle = PlaceOf(particle, particle.age);
        Vector3 along = (right * std::cos(angle) + up * std::sin(angle)) * radius;
        if (stretch > 0) {
            // The quad runs from the present place to the one `stretch` seconds on, with a radius
            // added at both ends. Moving 4 units a second across the view, with a stretch of 0.5
            // and a radius of 0.1, it is 2.2 long.
            const Vector3 halfWay = (PlaceOf(particle, particle.age + stretch) - middle) / 2.0f;
            middle += halfWay;
            along = halfWay + Normalized(ProjectOnPlane(halfWay, forward)) * radius;
        }
        const Vector3 across = Normalized(Cross(forward, along)) * radius;
        const Pixel color = Pixel::From(ColorOf(particle));
        quads.push_back({{{{middle - along - across, {0, 0}, color},
                           {middle - along + across, {0, 1}, color},
                           {middle + along + across, {1, 1}, color},
                           {middle + along - across, {1, 0}, color}}}});
    }

    // Shrinking towards the eye changes the depth and leaves the picture as it is.
    const Vector3 eye = viewer.Position();
    const float distance = Distance(eye, Object().Position());
    // At a distance of 10 with `nearer` 2 the factor is 10 / 12, which brings a corner 10 away to
    // about 8.3. An orthographic picture would visibly shrink, so it is left alone. The small term
    // avoids 0 / 0 when the eye is at the emitter.
    const float shrink = batch.Viewer().orthographic ? 1 : distance / (distance + nearer + 1e-6f);
    for (Quad& quad : quads) {
        for (QuadVertex& corner : quad.corners)
            corner.position = eye + (corner.position - eye) * shrink;
    }
    batch.Add({.texture = texture ? texture.get() : &PictureOf(shape),
               .blend = additive ? QuadBlend::Additive : QuadBlend::Alpha},
              quads);
}

} // namespace engine
