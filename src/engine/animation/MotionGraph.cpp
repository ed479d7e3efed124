/*
 * Builds a motion graph from content, replacing names by indexes so that later work needs no text
 * lookups for them. The content structs first take in the written form, leaving as raw nodes
 * whatever refers to other parts of the graph. `FromContent` then adds all parameters before any
 * layer, and each layer reads its states before its transitions, because each stage looks up names
 * from the one before. Reading states also fills the graph's shared lists of joints and of
 * parameters that curves drive. A name that cannot be found fails at the node that wrote it.
 */
#include "engine/animation/MotionGraph.h"

#include "engine/content/Fields.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

using Condition = MotionGraph::Condition;

struct BlendItem {
    void Describe(Fields& field)
    {
        field.Required("clip", clip);
        field("towards", towards);
    }

    std::shared_ptr<MotionClip> clip;
    Vector2 towards{};
};

struct StateContent {
    void Describe(Fields& field)
    {
        field("clip", clip);
        field("speed", speed);
        field("blendBy", blendBy);
        field("clips", clips);
    }

    std::shared_ptr<MotionClip> clip;
    // The name of a parameter, not a number; `ReadState` looks it up.
    ContentNode speed;
    std::array<ContentNode, 2> blendBy;
    std::vector<BlendItem> clips;
};

struct TransitionContent {
    void Describe(Fields& field)
    {
        field("from", from);
        field.Required("to", to);
        field("when", when);
        field("whenAny", whenAny);
        field("after", after);
        field("blend", blend);
    }

    // Left as nodes because state names and conditions can only be resolved once the layer's
    // states and the graph's parameters are there.
    std::vector<ContentNode> from, when, whenAny;
    ContentNode to;
    std::optional<float> after;
    float blend = 0.15f;
};

struct LayerContent {
    void Describe(Fields& field)
    {
        field("additive", additive);
        field.Required("states", states);
        field("transitions", transitions);
    }

    bool additive = false;
    // Left raw because reading a state needs the graph and the layer's name, which `As` could not
    // pass on.
    ContentNode states;
    std::vector<TransitionContent> transitions;
};

struct GraphContent {
    void Describe(Fields& field)
    {
        field("type", type);
        field("floats", floats);
        field("ints", ints);
        field("bools", bools);
        field("triggers", triggers);
        field.Required("layers", layers);
    }

    std::string type;
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, int> ints;
    OrderedMap<std::string, bool> bools;
    std::vector<std::string> triggers;
    OrderedMap<std::string, LayerContent> layers;
};

template <class T>
int IndexOrAdd(std::vector<T>& items, const T& item)
{
    // Gives an item the same index however often it is met: with "Hip" and "Knee" listed, "Hip"
    // gives 0 and "Foot" is added as 2. Indexes stay valid because items are only added at the
    // end.
    if (std::ranges::find(items, item) == items.end())
        items.push_back(item);
    return static_cast<int>(std::ranges::find(items, item) - items.begin());
}

int RequireParameter(const MotionGraph& graph, std::string_view name, const ContentNode& where)
{
    const int index = graph.FindParameter(MotionId(name));
    if (index == MotionGraph::NONE)
        where.Fail(fmt::format("there is no parameter '{}'", name));
    return index;
}

int OptionalParameter(const MotionGraph& graph, const ContentNode& name)
{
    // A name that is left out gives NONE, but one that is written and unknown still fails.
    return name.IsNull() ? MotionGraph::NONE : RequireParameter(graph, name.Scalar(), name);
}

int RequireState(const MotionGraph::Layer& layer, const ContentNode& name)
{
    // Searches only the given layer, so a transition cannot lead into another one.
    const auto state = std::ranges::find(layer.states, name.Scalar(), &MotionGraph::Node::name);
    if (state == layer.states.end())
        name.Fail(fmt::format("this layer has no state '{}'", name.Scalar()));
    return static_cast<int>(state - layer.states.begin());
}

/// "isRun", "not isRun" or "yAxis > 0.5".
Condition ReadCondition(const MotionGraph& graph, const ContentNode& node)
{
    using enum Condition::Test;
    static constexpr std::pair<std::string_view, Condition::Test> SIGNS[] = {
        {"==", Equal}, {"!=", Unequal}, {"<", Less}, {"<=", AtMost}, {">", Greater}, {">=", AtLeast}};

    // Words are split at spaces, so the sign needs a space on both sides: "yAxis>0.5" would be
    // looked up whole, as the name of a parameter.
    std::istringstream words(node.Scalar());
    std::string first, second;
    words >> first >> second;
    if (first == "not")
        return {RequireParameter(graph, second, node), Equal, 0};
    const int parameter = RequireParameter(graph, first, node);
    // A lone name holds for any value but 0, which suits bools and triggers, as they are stored as
    // 0 or 1.
    if (second.empty())
        return {parameter, Unequal, 0};

    float value = 0;
    for (const auto& [sign, test] : SIGNS) {
        // Signs are compared as whole words, so "<" cannot take the place of "<=". If no number
        // follows the sign, no test is returned and the condition fails below.
        if (sign == second && words >> value)
            return {parameter, test, value};
    }
    node.Fail(fmt::format("'{}' is not a condition", node.Scalar()));
}

MotionGraph::Node ReadState(MotionGraph& graph, const std::string& layerName, const ContentNode& node)
{
    auto content = node.As<StateContent>();
    // The second name in `blendBy` stands for the pair here: it must be present exactly when
    // `clips` is. A single `clip` beside `clips` is refused as well.
    if (content.clips.empty() != content.blendBy[1].IsNull() || (content.clip && !content.clips.empty()))
        node.Fail("a state has either a 'clip', or 'clips' and 'blendBy'");
    // A single clip becomes a list of one with the direction 0, 0, so the loop below handles both
    // forms.
    if (content.clip)
        content.clips.push_back({content.clip});

    MotionGraph::Node state;
    state.name = node.Key();
    state.id = MotionId(state.name);
    // The layer's name is put in front so that states of the same name in different layers can be
    // told apart, as in "Base.Run".
    state.fullId = MotionId(layerName + "." + state.name);
    state.speed = OptionalParameter(graph, content.speed);
    state.blendX = OptionalParameter(graph, content.blendBy[0]);
    state.blendY = OptionalParameter(graph, content.blendBy[1]);
    for (const auto& [clip, towards] : content.clips) {
        MotionGraph::Motion& motion = state.motions.emplace_back();
        motion.clip = clip;
        motion.direction = towards;
        // `joints` runs parallel to the clip's tracks, and `parameters` to its curves: entry 3 of
        // one belongs to entry 3 of the other. The numbers themselves index lists shared by the
        // whole graph.
        for (const MotionClip::Track& track : clip->tracks)
            motion.joints.push_back(IndexOrAdd(graph.joints, track.object));
        for (const MotionClip::NamedCurve& curve : clip->curves) {
            // A curve must name a parameter of the graph, so a clip with other curves cannot be
            // used in a state.
            motion.parameters.push_back(RequireParameter(graph, curve.name, node));
            IndexOrAdd(graph.drivenParameters, motion.parameters.back());
        }
    }
    return state;
}

MotionGraph::Layer ReadLayer(MotionGraph& graph, const std::string& name, const LayerContent& content)
{
    MotionGraph::Layer layer;
    layer.additive = content.additive;
    // All states come before the first transition, which may lead to any of them, including ones
    // written later.
    for (const ContentNode& state : content.states.Entries())
        layer.states.push_back(ReadState(graph, name, state));
    if (layer.states.empty())
        content.states.Fail("a layer needs a state");

    for (const TransitionContent& written : content.transitions) {
        MotionGraph::Transition& transition = layer.transitions.emplace_back();
        for (const ContentNode& from : written.from)
            transition.from.push_back(RequireState(layer, from));
        transition.to = RequireState(layer, written.to);
        for (const ContentNode& condition : written.when)
            transition.all.push_back(ReadCondition(graph, condition));
        for (const ContentNode& condition : written.whenAny)
            transition.any.push_back(ReadCondition(graph, condition));
        // Stays without a value when it is not written, which differs from a written 0.
        transition.after = written.after;
        transition.blend = written.blend;
    }
    return layer;
}

} // namespace

bool MotionGraph::Condition::Holds(float actual) const
{
    // Values are compared exactly. Ints and bools are held as floats too, and whole numbers up to
    // 16777216 keep their exact value there.
    switch (test) {
    case Test::Equal:
        return actual == value;
    case Test::Unequal:
        return actual != value;
    case Test::Less:
        return actual < value;
    case Test::AtMost:
        return actual <= value;
    case Test::Greater:
        return actual > value;
    case Test::AtLeast:
        return actual >= value;
    }
    return false;
}

std::shared_ptr<MotionGraph> MotionGraph::FromContent(const ContentNode& node)
{
    if (!node.MayBeOfType("MotionGraph"))
        return nullptr;
    const auto content = node.As<GraphContent>();
    const auto graph = std::make_shared<MotionGraph>();
    // Floats, ints and bools all become floats, so one kind of condition and one lookup serve them
    // all.
    const auto addParameters = [&](const auto& initialValues) {
        for (const auto& [name, initial] : initialValues)
            graph->parameters.push_back({MotionId(name), static_cast<float>(initial)});
    };
    addParameters(content.floats);
    addParameters(content.ints);
    addParameters(content.bools);
    // A trigger starts unset, and the flag tells it from a bool, which is otherwise stored alike.
    for (const std::string& name : content.triggers)
        graph->parameters.push_back({MotionId(name), 0, true});
    // Must follow the parameters, because states, curves and conditions look them up while they
    // are read.
    for (const auto& [name, layer] : content.layers)
        graph->layers.push_back(ReadLayer(*graph, name, layer));
    return graph;
}

int MotionGraph::FindParameter(MotionId id) const
{
    // The first match wins, so a name written under two kinds means the one added first, in the
    // order floats, ints, bools, triggers.
    const auto found = std::ranges::find(parameters, id, &Parameter::id);
    return found == parameters.end() ? NONE : static_cast<int>(found - parameters.begin());
}

} // namespace engine
