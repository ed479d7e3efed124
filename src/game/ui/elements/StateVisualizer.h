#pragma once

#include "engine/base/Enum.h"
#include "engine/content/Fields.h"
#include "game/Engine.h"

#include <cstdint>
#include <type_traits>

/// Objects that show while an item has all of some flags.
template <class T>
struct VisualState {
    void Describe(Fields& field)
    {
        field("states", states);
        field("objectsToSetActive", objectsToSetActive);
    }

    std::vector<T> states;
    std::vector<Ref<SceneObject>> objectsToSetActive;
};

/// The base of the components that switch the decorations of a list's item by its flags.
class StateVisualizer : public Component {
protected:
    /// The last visual state that lists an object decides on it.
    template <class T>
    static void SetState(T state, const std::vector<VisualState<T>>& visualStates)
    {
        for (const VisualState<T>& visual : visualStates) {
            const bool matches =
                std::ranges::all_of(visual.states, [&](T flags) { return And(state, flags) == flags; });
            for (const Ref<SceneObject>& decoration : visual.objectsToSetActive) {
                if (decoration)
                    decoration->SetActive(matches);
            }
        }
    }

    /// Flags of any width and sign, taken through 64 bits.
    template <class T>
    static T And(T a, T b)
    {
        return static_cast<T>(Wide(a) & Wide(b));
    }

    template <class T>
    static bool NotEqual(T a, T b)
    {
        return Wide(a) != Wide(b);
    }

private:
    template <class T>
    static auto Wide(T value)
    {
        using Wider =
            std::conditional_t<std::is_same_v<std::underlying_type_t<T>, std::uint64_t>, std::uint64_t, std::int64_t>;
        return static_cast<Wider>(value);
    }
};
