#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

#include <string>
#include <vector>

class InterfaceElementBase;

/// What a state does to one element.
struct ElementStateData {
    void Describe(Fields& field);

    bool colorEnabled = false;
    Color color = Color::WHITE;
    bool textEnabled = false;
    std::string text; ///< For a sprite, the name of a picture.
    bool localPositionEnabled = false;
    Vector3 localPosition{};
};

struct ElementState {
    void Describe(Fields& field);

    Ref<InterfaceElementBase> element;
    ElementStateData stateData;
};

struct ElementStateArray {
    void Describe(Fields& field);

    std::string description;
    std::vector<ElementState> elementsArray;
};

/// Switches a group of interface elements between numbered looks.
class ConditionHelper : public Component {
public:
    void Describe(Fields& field) override;

    int State() const { return state; }
    /// Applies the look, also if it is the present one. A number without a look is ignored.
    void SetState(int value);
    /// The present look's description, or else its number.
    std::string StateString() const;

private:
    bool HasState(int value) const { return value >= 0 && value < std::ssize(states); }

    int state = 0;
    std::vector<ElementStateArray> states;
};
