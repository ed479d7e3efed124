/*
 * Plays a graph layer by layer. `Step` takes at most one transition in a layer, moves its clips on
 * and notes their events; after all layers, the curves write their parameters, which transitions
 * thus see in the next step. Time counts in lengths of a state's clip, not in seconds, so clips of
 * different length stay in step. `Start` must come before `Step`, which works on the last play of
 * each layer. Sampling mixes clips by the times and weights that the last step left.
 */
#include "engine/animation/MotionMachine.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Kind = MotionMachine::Notice::Kind;

/// Keys make an axis jump; the pose follows it at this pace.
constexpr float BLEND_UNITS_A_SECOND = 7;
/// A speed may come from a peer, and must not buy endless events.
constexpr float HIGHEST_SPEED = 100;

// In a blend this is the blend vector projected on the clip's direction: at (0.6, 0.8), a clip
// along (1, 0) gets 0.6 and one along (-1, 0) gets 0.
float Share(const MotionGraph::Node& state, const MotionGraph::Motion& motion, Vector2 blend)
{
    return state.IsBlend() ? std::max(0.0f, Dot(blend, motion.direction)) : 1;
}

/// The clip whose events count.
const MotionClip* LeadingClip(const MotionGraph::Node& state, Vector2 blend)
{
    // The first of equals wins, so a blend at rest, where every share is 0, takes its events from
    // the state's first clip.
    const auto leading =
        std::ranges::max_element(state.motions, {}, [&](const auto& motion) { return Share(state, motion, blend); });
    return leading == state.motions.end() ? nullptr : leading->clip.get();
}

} // namespace

// `layers` is sized from the member, as `source` has been moved from; `graph` must therefore stay
// declared before `layers`.
MotionMachine::MotionMachine(std::shared_ptr<const MotionGraph> source)
    : graph(std::move(source)), layers(graph->layers.size())
{
    for (const MotionGraph::Parameter& parameter : graph->parameters)
        values.push_back(parameter.initial);
}

/// Gives each clip that plays in a layer, with its fraction and weight.
template <class Visit>
void MotionMachine::ForEachMotion(const LayerRun& run, Visit visit)
{
    for (const Play& play : run.plays) {
        float total = 0;
        for (const auto& motion : play.state->motions)
            total += Share(*play.state, motion, play.blend);
        for (const auto& motion : play.state->motions) {
            // The centre clip fills what the others leave: at (0.5, 0), a clip along (1, 0) gets
            // 0.5 and the centre 0.5. At (0.6, 0.8), clips along both axes total 1.4 and are
            // scaled down to 0.43 and 0.57, while the centre's -0.4 is dropped.
            const bool isCentre = play.state->IsBlend() && motion.direction == Vector2(0);
            const float share = isCentre ? 1 - total : Share(*play.state, motion, play.blend) / std::max(total, 1.0f);
            if (share > 0 && play.weight > 0)
                visit(motion, motion.clip->FractionAfter(play.lengths), share * play.weight);
        }
    }
}

void MotionMachine::Start()
{
    for (int layer = 0; layer < CountOf(layers); ++layer)
        Enter(layer, 0, 0);
}

void MotionMachine::Step(float seconds, std::vector<Notice>& notices)
{
    for (int layer = 0; layer < CountOf(layers); ++layer) {
        LayerRun& run = layers[layer];
        // The transition comes first, so a state just entered already moves in this step, and its
        // notices follow the exit of the last one.
        TakeTransition(layer, notices);
        Advance(run, seconds, notices);
        notices.push_back({Kind::Update, run.plays.back().state});
    }
    DriveParameters();
}

void MotionMachine::Stop(std::vector<Notice>& notices)
{
    for (LayerRun& run : layers) {
        if (!run.plays.empty())
            Leave(run, notices);
        run.plays.clear();
        run.state = 0;
    }
}

void MotionMachine::Enter(int layer, int state, float blendSeconds)
{
    LayerRun& run = layers[layer];
    const MotionGraph::Node& node = graph->layers[layer].states[state];
    run.state = state;
    run.blendSeconds = blendSeconds;
    // A layer's first play has full weight, as there is nothing to fade from; later ones grow from
    // 0 in `Advance`. The blend starts at its target instead of trailing from the centre.
    run.plays.push_back({&node, 0, run.plays.empty() ? 1.0f : 0.0f, BlendOf(node)});
}

void MotionMachine::Leave(const LayerRun& run, std::vector<Notice>& notices) const
{
    const Play& play = run.plays.back();
    if (const MotionClip* clip = LeadingClip(*play.state, play.blend)) {
        for (const ClipEvent& event : clip->events) {
            // Makes up for `always` events that an early exit would skip: left at 0.5 lengths, an
            // event at 1.5 s of a 2 s clip still comes, as 0.75 >= 0.5. `Advance` stops short of
            // `lengths` itself, hence the `>=`.
            if (event.always && event.time / clip->length >= play.lengths)
                notices.push_back({Kind::Event, play.state, &event});
        }
    }
    notices.push_back({Kind::Exit, play.state});
}

bool MotionMachine::IsDue(const MotionGraph::Transition& transition, const LayerRun& run) const
{
    const auto holds = [&](const MotionGraph::Condition& each) { return each.Holds(values[each.parameter]); };
    // With an empty `from`, a transition whose conditions keep holding would otherwise restart its
    // own target in every step.
    const bool leadsFromHere =
        transition.from.empty() ? transition.to != run.state : std::ranges::count(transition.from, run.state) > 0;
    return leadsFromHere && (!transition.after || run.plays.back().lengths > *transition.after) &&
           std::ranges::all_of(transition.all, holds) &&
           (transition.any.empty() || std::ranges::any_of(transition.any, holds));
}

void MotionMachine::TakeTransition(int layer, std::vector<Notice>& notices)
{
    for (const MotionGraph::Transition& transition : graph->layers[layer].transitions) {
        if (!IsDue(transition, layers[layer]))
            continue;
        // The transition uses up every trigger it names, also one in `any` that was not set. Later
        // layers find them at 0 in the same step.
        for (const auto* conditions : {&transition.all, &transition.any}) {
            for (const MotionGraph::Condition& condition : *conditions) {
                if (graph->parameters[condition.parameter].isTrigger)
                    values[condition.parameter] = 0;
            }
        }
        Leave(layers[layer], notices);
        Enter(layer, transition.to, transition.blend);
        return;
    }
}

void MotionMachine::Advance(LayerRun& run, float seconds, std::vector<Notice>& notices) const
{
    Play& current = run.plays.back();
    const double before = current.lengths;
    if (current.state->IsBlend())
        current.blend = MoveTowards(current.blend, BlendOf(*current.state), BLEND_UNITS_A_SECOND * seconds);

    // Taken before the weight changes, to shrink the fading plays by one common factor and keep
    // the sum at about 1: when the current play goes from 0.5 to 0.75, others at 0.3 and 0.2 are
    // halved to 0.15 and 0.1.
    const float fadingBefore = 1 - current.weight;
    current.weight =
        run.plays.size() > 1 && run.blendSeconds > 0 ? std::min(1.0f, current.weight + seconds / run.blendSeconds) : 1;
    for (Play& play : run.plays) {
        play.lengths += seconds * SpeedOf(*play.state) / play.state->Length();
        if (&play != &current)
            play.weight *= fadingBefore > 0 ? (1 - current.weight) / fadingBefore : 0;
    }

    const MotionClip* clip = LeadingClip(*current.state, current.blend);
    if (clip && !clip->events.empty()) {
        const double lastRound = clip->loop ? current.lengths : 0;
        // From 1.9 to 2.1 lengths, a loop searches rounds 1 and 2. Ceiling minus one differs from
        // the floor at exactly 2.0, where an event at the very end of round 1 is still to be sent.
        for (double round = clip->loop ? std::max(0.0, std::ceil(before) - 1) : 0; round <= lastRound; ++round) {
            for (const ClipEvent& event : clip->events) {
                const double time = round + event.time / clip->length;
                // The start counts and the end does not, so an event on the border between two
                // steps comes once.
                if (time >= before && time < current.lengths)
                    notices.push_back({Kind::Event, current.state, &event});
            }
        }
    }

    constexpr float UNSEEN = 0.001f;
    // The current play is spared even at weight 0, because it has to stay the last.
    const auto last = run.plays.end() - 1;
    run.plays.erase(std::remove_if(run.plays.begin(), last, [](const Play& play) { return play.weight < UNSEEN; }),
                    last);
}

void MotionMachine::DriveParameters()
{
    valuesBelow.resize(values.size());
    // Driven parameters begin each step at their initial value, so they fall back when no clip
    // sets them, and a value written from outside is lost here.
    for (const int parameter : graph->drivenParameters)
        values[parameter] = graph->parameters[parameter].initial;
    for (const LayerRun& run : layers) {
        for (const int parameter : graph->drivenParameters)
            valuesBelow[parameter] = values[parameter];
        ForEachMotion(run, [&](const MotionGraph::Motion& motion, float fraction, float weight) {
            for (std::size_t i = 0; i < motion.parameters.size(); ++i) {
                const float value = motion.clip->curves[i].curve.Evaluate(fraction * motion.clip->length);
                // Measured against the value below the layer, clips add up in any order: from 0.5,
                // a curve at 1 with weight 0.25 and one at 0 with 0.75 give 0.5 + 0.125 - 0.375 =
                // 0.25, their weighted mean.
                values[motion.parameters[i]] += (value - valuesBelow[motion.parameters[i]]) * weight;
            }
        });
    }
}

float MotionMachine::SpeedOf(const MotionGraph::Node& state) const
{
    // The lower bound keeps time from running backwards, which the search for events in `Advance`
    // relies on.
    return state.speed == MotionGraph::NONE ? 1 : std::clamp(values[state.speed], 0.0f, HIGHEST_SPEED);
}

Vector2 MotionMachine::BlendOf(const MotionGraph::Node& state) const
{
    return state.IsBlend() ? ClampLength(Vector2(values[state.blendX], values[state.blendY]), 1) : Vector2(0);
}

const MotionGraph::Node& MotionMachine::CurrentState(int layer) const
{
    return graph->layers.at(layer).states[layers[layer].state];
}

Vector3 MotionMachine::RootVelocity() const
{
    const MotionGraph::Node& state = CurrentState(0);
    Vector3 velocity(0);
    // Shares are not divided by their total here: at (0.71, 0.71), clips that move 4 forwards and
    // 4 sideways give about 2.83 each way, which is again a speed of 4.
    for (const auto& motion : state.motions)
        velocity += motion.clip->velocity * Share(state, motion, BlendOf(state));
    return velocity * SpeedOf(state);
}

float MotionMachine::TurnSpeed() const
{
    const MotionGraph::Node& state = CurrentState(0);
    float speed = 0;
    for (const auto& motion : state.motions)
        speed += motion.clip->turnSpeed * Share(state, motion, BlendOf(state));
    return speed * SpeedOf(state);
}

Vector3 MotionMachine::SamplePosition(int joint, Vector3 rest) const
{
    Vector3 position = rest;
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        // Has to mix by the same rule as `Sample`, or the two would disagree about a joint.
        const Vector3 replaced = graph->layers[layer].additive ? Vector3(0) : position;
        ForEachMotion(layers[layer], [&](const MotionGraph::Motion& motion, float fraction, float weight) {
            const std::size_t track = std::ranges::find(motion.joints, joint) - motion.joints.begin();
            if (track < motion.joints.size() && !motion.clip->tracks[track].positions.empty())
                position += (motion.clip->tracks[track].PositionAt(fraction) - replaced) * weight;
        });
    }
    return position;
}

void MotionMachine::Sample(std::span<JointPose> pose) const
{
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        const bool additive = graph->layers[layer].additive;
        bool touched = false;

        // Each clip pulls the joints that it has from the pose of the layers below towards its own, by its weight.
        ForEachMotion(layers[layer], [&](const MotionGraph::Motion& motion, float fraction, float weight) {
            if (!std::exchange(touched, true))
                poseBelow.assign(pose.begin(), pose.end());
            for (std::size_t i = 0; i < motion.joints.size(); ++i) {
                const MotionClip::Track& track = motion.clip->tracks[i];
                const JointPose& below = poseBelow[motion.joints[i]];
                JointPose& joint = pose[motion.joints[i]];
                if (!track.positions.empty())
                    joint.position += (track.PositionAt(fraction) - (additive ? Vector3(0) : below.position)) * weight;
                if (!track.rotations.empty()) {
                    const Quaternion own = track.RotationAt(fraction);
                    const Quaternion goal = additive ? below.rotation * own : own;
                    // A quaternion and its negative are the same rotation; taking the sign nearer
                    // to the pose below keeps the sum on the short way round.
                    joint.rotation += ((glm::dot(goal, below.rotation) < 0 ? -goal : goal) - below.rotation) * weight;
                }
            }
        });
        // Weighted sums leave unit length, so rotations are normalised, but only once all clips of
        // the layer are in.
        for (std::size_t i = 0; touched && i < pose.size(); ++i) {
            if (pose[i].rotation != poseBelow[i].rotation)
                pose[i].rotation = glm::normalize(pose[i].rotation);
        }
    }
}

} // namespace engine
