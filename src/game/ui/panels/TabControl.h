#pragma once

#include "game/ui/panels/Tab.h"

namespace engine {
class LayoutContainer;
class ToggleGroup;
} // namespace engine

/// A row of tabs that come and go, in the scroll area of its object.
class TabControl : public Component {
public:
    void Describe(Fields& field) override;

    /// Throws if the tab's room has one already.
    void AddTab(int index, const Ref<Tab>& tab);
    void MoveTabLast(const TabRoom& roomType, int lastIndex);
    void RemoveTab(const TabRoom& roomType);
    void SwitchTo(const TabRoom& roomType);
    /// Leaves no tab selected, and tells nobody.
    void ClearSelection();

    /// In the order in which they were added.
    const std::vector<Ref<Tab>>& Tabs() const { return tabs; }
    Ref<Tab> FindTab(const TabRoom& roomType) const;

    Event<const TabRoom&> onTabChanged;

protected:
    void OnWake() override;

private:
    void OnToggleChanged();
    void HandTogglesToGroup();
    void SetUpContainerPosition();

    Ref<LayoutContainer> tabsContainer;
    Ref<ToggleGroup> toggleButtonGroup;
    bool alignTabsByCenter = true;

    std::vector<Ref<Tab>> tabs;
    bool isCentred = false;
};
