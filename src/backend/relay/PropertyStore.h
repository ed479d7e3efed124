#pragma once

#include "backend/relay/Outlet.h"
#include "engine/base/OrderedMap.h"

namespace backend {

/// The properties of a room or a player, as bytes, within a limit.
class PropertyStore {
public:
    explicit PropertyStore(std::size_t maxBytes) : maxBytes(maxBytes) {}

    /// False, and nothing changes, if the result would be too large. A list that no client makes turns its sender away.
    bool Merge(const protocol::PropertyList& changes);

    protocol::PropertyList All() const;
    /// Those of the keys that are there.
    protocol::PropertyList Only(const std::vector<std::string>& keys) const;
    /// The changes that bring back what these changes would replace.
    protocol::PropertyList Undoing(const protocol::PropertyList& changes) const;

private:
    engine::OrderedMap<std::string, WireBytes> values;
    std::size_t bytes = 0;
    std::size_t maxBytes;
};

} // namespace backend
