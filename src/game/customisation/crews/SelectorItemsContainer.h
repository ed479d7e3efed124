#pragma once

#include "game/customisation/crews/CrewsShop.h"
#include "game/customisation/crews/CrewsVM.h"
#include "game/ui/elements/HorizontalSelector.h"

namespace engine {
class ToggleButton;
}

/// The strip of crews along the bottom of the crews page: those that may serve the soldier in use, by catalogue
/// position, each a radio button that makes its crew current.
class SelectorItemsContainer : public CrewsShop::Panel {
public:
    /// One crew of the strip.
    class Item : public Tracked {
    public:
        Item(std::shared_ptr<CrewsVM::Item> viewModelItem, Ref<engine::ToggleButton> radioButton);
        ~Item() override;

        CrewsVM::Item& ViewModelItem() const { return *vmItem; }
        Ref<engine::ToggleButton> RadioButton() const { return radioButton; }
        int CrewId() const { return crewId; }

    private:
        void UpdateHandler(CrewFlags flags, const CrewState& state);
        void TickHandler(CrewFlags flags, const CrewState& state, double);

        std::shared_ptr<CrewsVM::Item> keep;
        CrewsVM::Item* vmItem;
        Ref<engine::ToggleButton> radioButton;
        int crewId;
    };

    static constexpr const char* SPRITE_NAME_FORMAT = "crew_preview_{0:00}@1x";

    void Open() override;
    void FirstSelect();
    /// The first crew of the strip whose level is on its way, with its index; false for none.
    bool TryGetHasWaitingNextLevel(int& index) const;
    void Select(int index) { horizontalSelector.Select(index); }

    const std::vector<std::unique_ptr<Item>>& Items() const { return items; }
    HorizontalSelector& Selector() { return horizontalSelector; }

protected:
    void EnableInternal() override;
    void DisableInternal() override;

private:
    void SelectedHandler(int index);

    HorizontalSelector horizontalSelector;
    std::vector<std::unique_ptr<Item>> items;
    int firstSelection = 0;
};
