#pragma once

#include "game/battle_ui/controls/AbstractClassForButtons.h"
#include "game/core/events/EventId.h"
#include "game/ui/elements/IInterfaceModule.h"

#include <vector>

class StateEventSender;
struct EventInfo_B;

/// A part of the HUD that shows and hides one wrapper object, also at the events that content lists. It must not be on
/// or inside that wrapper.
class InterfaceModuleBase : public AbstractClassForButtons, public IInterfaceModule {
public:
    void Describe(Fields& field) override;

    Rect Coord() const override { return {}; }
    bool NeedDeadzone() const override { return true; }

    void SetActive(bool active) override;
    bool IsActive() const;
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void Toggle() { SetActive(!IsActive()); }

protected:
    void OnWake() override;
    void OnStart() override;

    /// After every `SetActive`, whether or not it changed anything.
    virtual void AfterStateChange() {}
    virtual void OnWrapperStateChanged(const Ref<StateEventSender>& /*sender*/, bool /*shown*/) {}

    /// From now on the module hides when the statistics table opens, and shows when that closes.
    void GiveWayToStatTable();

    Ref<StateEventSender> wrapper;
    bool initialState = false;
    bool setInitialStateOnAwake = true;
    bool setInitialStateOnStart = false;

private:
    void FollowStatTable(const EventInfo_B& shown);

    std::vector<EventId> eventsToHide;
    std::vector<EventId> eventsToShow;
};
