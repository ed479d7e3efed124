/*
 * Turns written clip content into evenly spaced samples, and reads poses back from them by
 * fraction of the clip. `FromContent` checks the length, copies the tracks of a clip it is like,
 * then reads its own tracks over them. Written keys become one curve for each axis, and the curves
 * are sampled at a fixed density. At play time `FractionAfter` turns elapsed lengths into a
 * fraction, and the track methods blend the two samples around it.
 */
#include "engine/animation/MotionClip.h"

#include "engine/content/Fields.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float SAMPLES_A_SECOND = 60;
constexpr float LONGEST_CLIP = 600;

struct TrackContent {
    void Describe(Fields& field)
    {
        field("at", at);
        field("rotation", rotation);
        field("scale", scale);
        field("linear", linear);
    }

    ContentNode at, rotation, scale;
    bool linear = false;
};

// `like` lends its tracks alone; length, loop, curves, events and root motion are not taken over.
struct ClipContent {
    void Describe(Fields& field)
    {
        field("type", type);
        field("like", like);
        field("length", length);
        field("loop", loop);
        field("velocity", velocity);
        field("turnSpeed", turnSpeed);
        field("tracks", tracks);
        field("curves", curves);
        field("events", events);
    }

    std::string type;
    std::shared_ptr<MotionClip> like;
    float length = 1;
    bool loop = false;
    Vector3 velocity{};
    float turnSpeed = 0;
    OrderedMap<std::string, TrackContent> tracks;
    OrderedMap<std::string, Curve> curves;
    std::vector<ClipEvent> events;
};

/// A curve that rests at its ends and turning points, and so never swings past a key.
Curve SmoothCurve(std::vector<CurveKey> keys)
{
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        const float before = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        const float after = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        // The harmonic mean of the two slopes, which stays near the flatter one: 1 and 3 give 1.5,
        // not 2. Slopes of opposite sign, or a flat side, give 0, which also keeps the division
        // away from a sum of 0.
        keys[i].inSlope = keys[i].outSlope = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
    return Curve(std::move(keys));
}

Curve AxisCurve(const ContentNode& keyMap, int axis, const MotionClip& clip, bool linear)
{
    std::vector<CurveKey> keys;
    for (const ContentNode& entry : keyMap.Entries()) {
        const float time = entry.KeyNode().As<float>();
        // Strictly rising times also keep the slope divisions in `SmoothCurve` from dividing by 0.
        if (time < 0 || time > clip.length || (!keys.empty() && time <= keys.back().time))
            entry.Fail("the times of keys must rise from 0 to the clip's length");
        keys.push_back({time, entry.As<Vector3>()[axis]});
    }
    if (keys.empty())
        keyMap.Fail("expected at least one key");

    // A loop that its keys do not close runs on from the last key into the first.
    if (clip.loop && keys.back().time - keys.front().time < clip.length) {
        const std::vector<CurveKey> once = std::exchange(keys, {});
        // Copies one length earlier and later give the border its neighbours. In a loop of length
        // 2, keys at 0.5 and 1.5 also appear at -1.5, -0.5, 2.5 and 3.5, so time 0 lies halfway
        // between two keys. Times still rise, because the keys span less than one length.
        for (const float shift : {-clip.length, 0.0f, clip.length}) {
            for (const CurveKey& key : once)
                keys.push_back({key.time + shift, key.value});
        }
    }
    return linear ? Curve::Polyline(std::move(keys)) : SmoothCurve(std::move(keys));
}

std::vector<Vector3> ReadSamples(const ContentNode& node, const MotionClip& clip, bool linear)
{
    // A plain vector instead of a map of keys is a constant, kept as a single sample.
    if (!node.IsMap())
        return {node.As<Vector3>()};

    // Rounded up, so the samples are at least this dense and the last one falls exactly on the
    // clip's end: 0.51 seconds gives 31 steps and 32 samples. A length above 0 guarantees at least
    // one step.
    const int steps = static_cast<int>(std::ceil(clip.length * SAMPLES_A_SECOND));
    std::vector<Vector3> samples(steps + 1);
    for (int axis = 0; axis < 3; ++axis) {
        const Curve curve = AxisCurve(node, axis, clip, linear);
        for (int i = 0; i <= steps; ++i)
            samples[i][axis] = curve.Evaluate(clip.length * i / steps);
    }
    return samples;
}

void ReadTrack(MotionClip::Track& track, const TrackContent& content, const MotionClip& clip)
{
    // Parts that are not written keep what was inherited. Samples are read by fraction, so
    // inherited ones stretch to the new clip's length.
    if (!content.at.IsNull())
        track.positions = ReadSamples(content.at, clip, content.linear);
    if (!content.scale.IsNull())
        track.scales = ReadSamples(content.scale, clip, content.linear);
    if (content.rotation.IsNull())
        return;
    track.rotations.clear();
    for (const Vector3& angles : ReadSamples(content.rotation, clip, content.linear)) {
        const Quaternion rotation = Euler(angles);
        // A quaternion and its negative are the same rotation, but blending between opposite signs
        // would swing the long way round. Each sample takes the sign nearer to the one before it.
        const bool flipped = !track.rotations.empty() && Dot(rotation, track.rotations.back()) < 0;
        track.rotations.push_back(flipped ? -rotation : rotation);
    }
}

template <class T>
T Sample(const std::vector<T>& samples, float fraction)
{
    // Needs at least one sample. With 5 samples, a fraction of 0.6875 gives place 2.75: a quarter
    // of sample 2 and three quarters of sample 3. A single sample, or a fraction of 1, returns the
    // last.
    const float place = fraction * static_cast<float>(samples.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    if (index + 1 >= samples.size())
        return samples.back();
    const float part = place - static_cast<float>(index);
    return samples[index] * (1 - part) + samples[index + 1] * part;
}

} // namespace

void ClipEvent::Describe(Fields& field)
{
    field.Required("time", time);
    field.Required("call", call);
    field("text", text);
    field("number", number);
    field("always", always);
}

std::vector<std::any> ClipEvent::Arguments() const
{
    // At most one argument is passed, and a text wins over a number.
    if (text)
        return {*text};
    if (number)
        return {*number};
    return {};
}

Vector3 MotionClip::Track::PositionAt(float fraction) const
{
    return Sample(positions, fraction);
}

Quaternion MotionClip::Track::RotationAt(float fraction) const
{
    return Sample(rotations, fraction);
}

Vector3 MotionClip::Track::ScaleAt(float fraction) const
{
    return Sample(scales, fraction);
}

std::shared_ptr<MotionClip> MotionClip::FromContent(const ContentNode& node)
{
    if (!node.MayBeOfType("MotionClip"))
        return nullptr;
    const auto content = node.As<ClipContent>();
    // Written as a negated range so that a length that is not a number fails too.
    if (!(content.length > 0 && content.length <= LONGEST_CLIP))
        node.Fail("a clip's length must be above 0 and at most ten minutes");

    const auto clip = std::make_shared<MotionClip>();
    // Length and loop must be set before the tracks are read, since key checks and sampling use
    // them.
    clip->length = content.length;
    clip->loop = content.loop;
    clip->velocity = content.velocity;
    clip->turnSpeed = content.turnSpeed;
    if (content.like)
        clip->tracks = content.like->tracks;
    for (const auto& [object, track] : content.tracks) {
        const auto inherited = std::ranges::find(clip->tracks, object, &Track::object);
        Track& target = inherited != clip->tracks.end() ? *inherited : clip->tracks.emplace_back();
        target.object = object;
        ReadTrack(target, track, *clip);
    }
    for (const auto& [name, curve] : content.curves)
        clip->curves.push_back({name, curve});

    clip->events = content.events;
    // Events at the same time keep their written order. Once sorted, checking the first and the
    // last covers them all.
    std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
    if (!clip->events.empty() && (clip->events.front().time < 0 || clip->events.back().time > clip->length))
        node.At("events").Fail("an event lies outside the clip");
    return clip;
}

float MotionClip::FractionAfter(double lengths) const
{
    // In a loop -0.25 gives 0.75 and 2.25 gives 0.25, and a whole number of lengths gives 0, not
    // 1. Otherwise values outside the clip stop at 0 or 1.
    return static_cast<float>(loop ? lengths - std::floor(lengths) : std::clamp(lengths, 0.0, 1.0));
}

} // namespace engine
