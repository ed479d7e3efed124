#pragma once

#include "engine/widgets/Touchable.h"

namespace engine {

/// The base of the components that give a touchable item a behaviour.
class Control : public Component {
public:
    void Describe(Fields& field) override;

    /// The one that content names, or else that of the control's own object, which is added if need be.
    Ref<Touchable> Item() const;

protected:
    /// Switches an object that content may have left out.
    static void Show(const Ref<SceneObject>& object, bool shown);

private:
    mutable Ref<Touchable> item;
};

} // namespace engine
