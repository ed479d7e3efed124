#pragma once

#include <string>
#include <string_view>

namespace engine {

class Fields;

/// How analogue controls become the values of actions.
struct InputBehaviour {
    void Describe(Fields& field);

    std::string ToXml() const;
    /// Changes nothing, and gives false, for a text that `ToXml` could not have written.
    bool ImportXml(std::string_view xml);

    int id = 0;
    /// A stick or trigger within it reads 0, and the rest of its way is stretched to begin at 0.
    float deadZone = 0.2f;
    /// From this value on, a button action is held.
    float pressPoint = 0.25f;
};

} // namespace engine
