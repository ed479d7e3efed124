/*
 * Declares a waypoint's settings, finds the graph above it and writes the node as text.
 */
#include "game/units/devices/paths/PathNode.h"

#include "engine/content/Fields.h"

#include "game/units/devices/paths/PathGraph.h"

REGISTER_COMPONENT(PathNode);

void PathNode::Describe(Fields& field)
{
    field("Radius", Radius);
    field("exclude", exclude);
    field("isFixedY", isFixedY);
}

void PathNode::OnStart()
{
    graph = Object().GetInParents<PathGraph>();
}

std::string PathNode::ToString() const
{
    // Uses the position the graph stored, in the field order that PathGraphOptimized reads.
    return Format("{0},{1},{2},{3},{4}", position.x, position.y, position.z, Radius, isFixedY);
}
