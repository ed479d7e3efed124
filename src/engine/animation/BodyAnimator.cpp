/*
 * Runs a motion graph for an object and poses its skeleton from the result. Each animation phase
 * steps the machine, tells the object's state behaviours what happened and then lets the IK
 * listeners set goals for hands and look. The pose itself is worked out late: changes only clear
 * `posed`, and EnsurePosed does the work once when asked. Listeners may disable or destroy the
 * animator in the middle of a step, so the loops that call them watch a reference to it.
 */
#include "engine/animation/BodyAnimator.h"

#include "engine/content/Fields.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace engine {
namespace {

using Kind = MotionMachine::Notice::Kind;

Roster<BodyAnimator> animators;
const FrameHook stepAnimators(Phase::Animation, [] { animators.StepAll(); });

// A state answers to its short id as well as to its full one.
bool IsNamed(const MotionGraph::Node& state, MotionId id)
{
    return state.id == id || state.fullId == id;
}

} // namespace

REGISTER_COMPONENT(BodyAnimator);

void BodyAnimator::Describe(Fields& field)
{
    field.Required("graph", graph);
    field("skeleton", root);
    field("leftArm", leftArm);
    field("rightArm", rightArm);
    field("legs", legs);
    field("head", head);
}

void BodyAnimator::OnWake()
{
    // Without a root there is no skeleton: the machine still runs and sends notices, but
    // EnsurePosed has nothing to move.
    if (!root)
        return;
    std::vector<Limb> limbs{leftArm, rightArm};
    limbs.insert(limbs.end(), legs.begin(), legs.end());
    skeleton.emplace(*root, *graph, limbs, head);
    root->SetPoser(this);
}

void BodyAnimator::OnEnable()
{
    Machine().Start();
    posed = false;
    animators.Add(this);
}

void BodyAnimator::OnDisable()
{
    animators.Remove(this);
    // The pose must be taken before the machine stops, so that the body keeps its last stance
    // while switched off.
    EnsurePosed();

    const Ref<BodyAnimator> self = this;
    std::vector<MotionMachine::Notice> notices;
    Machine().Stop(notices);
    // The step that switched it off may not have told the exit of an earlier state yet.
    for (const MotionGraph::Layer& layer : graph->layers) {
        // An exit is added for every state of the graph; this does no harm, as Deliver passes it
        // only to behaviours that are still marked as entered.
        for (const MotionGraph::Node& state : layer.states)
            notices.push_back({Kind::Exit, &state});
    }
    for (std::size_t i = 0; self && i < notices.size(); ++i)
        Deliver(notices[i]);
}

void BodyAnimator::OnDestroy()
{
    if (root)
        root->SetPoser(nullptr);
}

// The machine is made on first use, so parameters can be set before the animator is enabled.
MotionMachine& BodyAnimator::Machine() const
{
    if (!graph)
        throw std::logic_error("A BodyAnimator needs a graph");
    return machine ? *machine : machine.emplace(graph);
}

float* BodyAnimator::FindValue(MotionId id) const
{
    // Machine() comes first because it throws when there is no graph, which the next line relies
    // on. The pointer returned leads into this vector and is meant for immediate use.
    std::vector<float>& values = Machine().values;
    const int index = graph->FindParameter(id);
    if (index != MotionGraph::NONE)
        return &values[index];
    Logger::Warning(fmt::format("'{}' lacks a parameter that was asked for", graph->name), this);
    return nullptr;
}

bool BodyAnimator::Accept(bool finite) const
{
    if (!finite)
        Logger::Warning("An animator refused a value that is not finite", this);
    return finite;
}

float BodyAnimator::Float(MotionId id) const
{
    const float* value = FindValue(id);
    return value ? *value : 0;
}

int BodyAnimator::Int(MotionId id) const
{
    // All parameters are stored as floats, so whole numbers are rounded on reading: 2.6 gives 3,
    // and a missing parameter gives 0.
    return RoundToInt(Float(id));
}

void BodyAnimator::SetFloat(MotionId id, float value)
{
    if (float* stored = FindValue(id); stored && Accept(std::isfinite(value)))
        *stored = value;
}

bool BodyAnimator::HasState(int layer, MotionId state) const
{
    return graph && layer >= 0 && layer < CountOf(graph->layers) &&
           std::ranges::any_of(graph->layers[layer].states, [&](const auto& each) { return IsNamed(each, state); });
}

bool BodyAnimator::IsInState(int layer, MotionId state) const
{
    // HasState goes first, as it rules out a missing graph and a layer out of range before the
    // machine is asked.
    return HasState(layer, state) && IsNamed(Machine().CurrentState(layer), state);
}

const std::string& BodyAnimator::CurrentStateName(int layer) const
{
    return Machine().CurrentState(layer).name;
}

Vector3 BodyAnimator::RootVelocity() const
{
    return Object().DirectionToWorld(Machine().RootVelocity());
}

Vector3 BodyAnimator::AngularVelocity() const
{
    // The machine gives the turn in degrees; the result is in radians, about the object's up axis.
    return Object().Up() * glm::radians(Machine().TurnSpeed());
}

void BodyAnimator::SetHandPosition(HandSide hand, Vector3 position)
{
    // One test covers all the coordinates, since a single infinite or undefined one spoils the
    // sum. Goals are kept in the object's space, so they move along with it.
    if (Accept(std::isfinite(SquaredLength(position))))
        goals.hands[EnumNumber(hand)].pose.position = Object().PointToLocal(position);
}

void BodyAnimator::SetHandRotation(HandSide hand, Quaternion rotation)
{
    // For a unit rotation the conjugate is the inverse, which takes the world rotation into the
    // object's space.
    if (Accept(std::isfinite(Dot(rotation, rotation))))
        goals.hands[EnumNumber(hand)].pose.rotation = glm::conjugate(Object().Rotation()) * rotation;
}

void BodyAnimator::SetHandWeights(HandSide hand, float position, float rotation)
{
    // Weights last only until the next IK pass clears them, so a listener has to set them in every
    // pass; positions and rotations stay.
    goals.hands[EnumNumber(hand)].positionWeight = position;
    goals.hands[EnumNumber(hand)].rotationWeight = rotation;
}

void BodyAnimator::SetLookPoint(Vector3 point)
{
    if (Accept(std::isfinite(SquaredLength(point))))
        goals.lookPoint = Object().PointToLocal(point);
}

void BodyAnimator::SetLookWeight(float weight)
{
    goals.lookWeight = weight;
}

void BodyAnimator::Step()
{
    FindListeners();
    // The buffer of the last step is reused to spare an allocation. It is held in a local
    // variable, because a listener may destroy the animator and its members during delivery.
    std::vector<MotionMachine::Notice> notices = std::move(spareNotices);
    notices.clear();
    Machine().Step(Time::Delta(), notices);
    if (skeleton)
        skeleton->MoveLoosePoints(Machine());
    posed = false;

    const Ref<BodyAnimator> self = this;
    for (const MotionMachine::Notice& notice : notices) {
        Deliver(notice);
        // After a listener has destroyed the animator no member may be touched; if it was only
        // disabled, OnDisable has already sent the exits and the remaining notices are void.
        if (!self || !IsActiveAndEnabled())
            return;
    }
    spareNotices = std::move(notices);
    RunIkPass();
}

/// Components are added at the end, so the lists hold while the last one is the same.
void BodyAnimator::FindListeners()
{
    if (lastKnownComponent.Get() == Object().Components().back().get())
        return;
    lastKnownComponent = Object().Components().back().get();
    behaviours = Object().GetAll<StateBehaviour>();
    for (const Ref<StateBehaviour>& behaviour : behaviours) {
        const auto hasIt = [&](const MotionGraph::Layer& layer) {
            return std::ranges::count(layer.states, behaviour->state, &MotionGraph::Node::name) > 0;
        };
        // A behaviour with an unknown state is reported but stays in the list, where no notice
        // will match it.
        if (std::ranges::none_of(graph->layers, hasIt))
            Logger::Error(fmt::format("'{}' has no state '{}'", graph->name, behaviour->state), behaviour.Get());
    }
    ikListeners.clear();
    for (const auto& component : Object().Components()) {
        // The component's reference is kept beside the listener, because the plain listener
        // pointer cannot tell whether its object still lives.
        if (auto* listener = dynamic_cast<IkPassListener*>(component.get()))
            ikListeners.emplace_back(component.get(), listener);
    }
}

void BodyAnimator::Deliver(const MotionMachine::Notice& notice)
{
    if (notice.kind == Kind::Event) {
        Guarded(this, [&] { Object().CallMethod(notice.event->call, notice.event->Arguments()); });
        return;
    }

    const Ref<BodyAnimator> self = this;
    for (std::size_t i = 0; self && i < behaviours.size(); ++i) {
        StateBehaviour* behaviour = behaviours[i].Get();
        if (!behaviour || behaviour->state != notice.state->name)
            continue;
        Guarded(behaviour, [&] {
            if (notice.kind == Kind::Exit) {
                // The mark pairs the calls: an exit reaches only a behaviour that was entered, and
                // only once.
                if (std::exchange(behaviour->entered, false))
                    behaviour->OnStateExit(*this);
            } else if (IsActiveAndEnabled() && !std::exchange(behaviour->entered, true)) {
                // The first notice other than an exit counts as the entry, whatever its kind. A
                // behaviour added while its state is already running thus gets OnStateEnter first
                // and OnStateUpdate from the next notice on.
                behaviour->OnStateEnter(*this);
            } else if (behaviour->entered) {
                behaviour->OnStateUpdate(*this);
            }
        });
    }
}

void BodyAnimator::RunIkPass()
{
    // Cleared before each pass, so a hand or look that no listener asks for any more is let go.
    goals.lookWeight = 0;
    for (HandGoal& hand : goals.hands)
        hand.positionWeight = hand.rotationWeight = 0;
    posed = false;

    const Ref<BodyAnimator> self = this;
    for (std::size_t i = 0; self && i < ikListeners.size(); ++i) {
        const Ref<Component> component = ikListeners[i].first;
        IkPassListener* listener = ikListeners[i].second;
        if (component && component->IsActiveAndEnabled())
            Guarded(component.Get(), [&] { listener->OnIkPass(*this); });
    }
    // A listener that asked for the pose during the pass got it with goals half set, so it has to
    // be worked out again.
    if (self)
        posed = false;
}

void BodyAnimator::EnsurePosed()
{
    // The mark is set before posing, so a request made while the pose is being worked out returns
    // at once.
    if (std::exchange(posed, true) || !skeleton)
        return;
    ++poseCount;
    skeleton->Pose(Machine(), goals);
}

} // namespace engine
