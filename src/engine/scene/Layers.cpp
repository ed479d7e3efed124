/*
 * Reads the layer and tag names from the content on first use and answers lookups from that one
 * copy. A layer's number is its position in the list.
 */
#include "engine/scene/Layers.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"

#include <algorithm>

namespace engine::Layers {
namespace {

struct Names {
    void Describe(Fields& field)
    {
        field("layers", layers);
        field("tags", tags);
    }

    std::vector<std::string> layers;
    std::vector<std::string> tags;
};

Names ReadNames()
{
    const std::optional<ContentNode> file = Resources::ReadYaml("Layers");
    if (!file)
        throw ContentError("The content has no Layers.yaml");
    Names names = file->As<Names>();
    if (names.layers.size() > COUNT)
        file->Fail("there can be at most 32 layers");
    // Pads with empty names, so each number from 0 to 31 has an entry.
    names.layers.resize(COUNT);
    return names;
}

const Names& TheNames()
{
    // If reading throws, the static stays unmade and the next call reads again.
    static const Names names = ReadNames();
    return names;
}

} // namespace

int Find(std::string_view name)
{
    const auto& layers = TheNames().layers;
    const auto found = std::ranges::find(layers, name);
    // An empty name would otherwise match the padding: with three named layers, it would give 3.
    return name.empty() || found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

const std::string& Name(int layer)
{
    return ItemAt(TheNames().layers, layer);
}

LayerMask Mask(std::initializer_list<std::string_view> names)
{
    int bits = 0;
    for (const std::string_view name : names) {
        // Layers 0 and 3 give 1 | 8 = 9.
        if (const int layer = Find(name); layer >= 0)
            bits |= 1 << layer;
    }
    return bits;
}

bool IsTag(std::string_view tag)
{
    return std::ranges::find(TheNames().tags, tag) != TheNames().tags.end();
}

} // namespace engine::Layers
