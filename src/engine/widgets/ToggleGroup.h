#pragma once

#include "engine/widgets/ToggleButton.h"

#include <vector>

namespace engine {

/// Keeps at most one of its toggles on. If it is given none, it takes those below its object.
class ToggleGroup : public Component {
public:
    void Describe(Fields& field) override;

    const std::vector<Ref<ToggleButton>>& Toggles();
    /// The selected toggle stays selected if it is in the new list; otherwise the index is kept.
    void SetToggles(std::vector<Ref<ToggleButton>> value);

    /// -1 for none, which is also what an index outside the list selects.
    int SelectedIndex() const { return selected; }
    void SetSelectedIndex(int index);
    Ref<ToggleButton> Selected();
    void SetSelected(const Ref<ToggleButton>& toggle);

    /// Whenever the selection really changes, also from code.
    Event<Ref<ToggleGroup>> changed;

protected:
    void OnWake() override { Toggles(); }

private:
    void Adopt();
    void SwitchToggles();
    void OnToggleChanged(const Ref<ToggleButton>& toggle);

    std::vector<Ref<ToggleButton>> toggles;
    int selected = 0;
    MethodLink onChange;
    bool hasAdopted = false;
};

} // namespace engine
