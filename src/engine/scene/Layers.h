#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// One bit for each layer. In content it is a list of layer names, or `all`.
struct LayerMask {
    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : bits(bits) {}
    constexpr operator int() const { return bits; }
    constexpr bool Has(int layer) const { return (static_cast<std::uint32_t>(bits) >> (layer & 31)) & 1; }

    int bits = 0;
};

/// The layers and tags that `content/Layers.yaml` names.
namespace Layers {

inline constexpr int COUNT = 32;
inline constexpr LayerMask ALL = -1;

/// -1 for an unknown name.
int Find(std::string_view name);

/// Empty for a layer that has no name.
const std::string& Name(int layer);

/// Unknown names add nothing.
LayerMask Mask(std::initializer_list<std::string_view> names);

bool IsTag(std::string_view tag);

} // namespace Layers
} // namespace engine
