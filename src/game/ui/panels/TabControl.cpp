/*
 * Keeps a list of tabs in step with two widgets, the toggle group that holds the selection and the
 * container that lays the row out. Adding or removing a tab changes the list first, then hands the
 * group a fresh set of toggles, then changes the container, and last measures the row again for
 * scrolling and centring. A selection travels the other way, from the group through
 * OnToggleChanged to onTabChanged.
 */
#include "game/ui/panels/TabControl.h"

#include "engine/content/Fields.h"
#include "engine/widgets/LayoutContainer.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/ToggleGroup.h"
#include "game/ui/layout/Placing.h"

REGISTER_COMPONENT(TabControl);

void TabControl::Describe(Fields& field)
{
    field.Required("tabsContainer", tabsContainer);
    field.Required("toggleButtonGroup", toggleButtonGroup);
    field("alignTabsByCenter", alignTabsByCenter);
}

void TabControl::OnWake()
{
    toggleButtonGroup->changed += BIND(OnToggleChanged);
}

Ref<Tab> TabControl::FindTab(const TabRoom& roomType) const
{
    const auto found = std::ranges::find_if(tabs, [&](const Ref<Tab>& tab) { return tab && tab->Room() == roomType; });
    return found == tabs.end() ? nullptr : *found;
}

void TabControl::AddTab(int index, const Ref<Tab>& tab)
{
    // FindTab stops at the first match, so a second tab for a room could never be found by it. The
    // check precedes every change, and a throw leaves the row as it was.
    if (FindTab(tab->Room()))
        throw std::invalid_argument("There is a tab for " + tab->Room().Name() + " already");

    tab->Object().SetParent(&tabsContainer->Object(), Keep::Local);
    tab->Object().SetLocalPosition({});
    tabs.push_back(tab);
    HandTogglesToGroup();
    // `index` is a place in the container only. `tabs` keeps the order of adding, so the two
    // orders can differ.
    tabsContainer->Insert(index, tab->GetLayout());
    SetUpContainerPosition();
}

void TabControl::MoveTabLast(const TabRoom& roomType, int lastIndex)
{
    if (const Ref<Tab> tab = FindTab(roomType))
        tabsContainer->Insert(lastIndex, tab->GetLayout());
}

void TabControl::RemoveTab(const TabRoom& roomType)
{
    const Ref<Tab> tab = FindTab(roomType);
    if (!tab) {
        Logger::Warning(fmt::format("Cant delete {} tab, it doesn't exist!", roomType.Name()));
        return;
    }

    // `tab` is a reference of its own, not the list's, so it still serves after the erase.
    std::erase(tabs, tab);
    HandTogglesToGroup();
    tabsContainer->Remove(tab->GetLayout());

    // It lasts until the end of the frame, and must not be measured meanwhile.
    tab->Object().SetActive(false);
    tab->Object().Destroy();
    SetUpContainerPosition();
}

void TabControl::SwitchTo(const TabRoom& roomType)
{
    if (const Ref<Tab> tab = FindTab(roomType))
        tab->GetToggleButton()->SetOn(true);
}

void TabControl::ClearSelection()
{
    toggleButtonGroup->SetSelectedIndex(-1);
}

void TabControl::OnToggleChanged()
{
    const Ref<ToggleButton> selected = toggleButtonGroup->Selected();
    const Ref<Tab> tab = selected && !selected->Object().Name().empty() ? selected->Object().Get<Tab>() : nullptr;
    // Listeners get a copy of the room, which stays valid even if one of them removes this tab.
    if (tab && tab->Room())
        onTabChanged(TabRoom(tab->Room()));
}

void TabControl::HandTogglesToGroup()
{
    std::vector<Ref<ToggleButton>> toggleBtns;
    for (const Ref<Tab>& tab : tabs) {
        if (tab)
            toggleBtns.push_back(tab->GetToggleButton());
    }
    toggleButtonGroup->SetToggles(std::move(toggleBtns));
}

void TabControl::SetUpContainerPosition()
{
    tabsContainer->Refresh();
    const Ref<ScrollArea> area = Object().Get<ScrollArea>();
    area->SetContentLength(tabsContainer->Count() > 0 ? area->MeasureContentLength() : 0);

    // A row that outgrows the area gives up its indent, or its last tab could not be scrolled into view.
    const float spare = area->VisibleLength() - area->ContentLength();
    // A visible length of 600 with 400 of content leaves 200 spare and puts the container at 100.
    // If the content grows to 700, spare is -100 and a row that was centred goes back to 0. A row
    // that is not centred and was not before keeps its X.
    const bool wasCentred = std::exchange(isCentred, alignTabsByCenter && spare >= 0);
    if (isCentred || wasCentred)
        Placing::SetLocal(tabsContainer->Object(), Placing::X, isCentred ? spare / 2 : 0);
}
