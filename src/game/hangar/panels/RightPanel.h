#pragma once

#include "game/Engine.h"

#include <array>
#include <vector>

class IMessageBrokerGlobal;
class IMessageBrokerHangar;
class ScrollableVerticalPanel;
struct ChangeElementStateRequestMessage;
namespace engine {
class ScrollArea;
class Touchable;
} // namespace engine

/// The hangar's column of shortcuts. It reports its buttons' clicks, and hides for message boxes and tutorials.
class RightPanel : public Component {
public:
    static Ref<RightPanel> Instance() { return instance; }
    /// Whether the column is being dragged, during which its buttons ignore clicks. False without a panel.
    static bool IsSwiping();

    void Construct(Ref<IMessageBrokerGlobal> global, Ref<IMessageBrokerHangar> hangar);
    void Describe(Fields& field) override;

    Ref<ScrollableVerticalPanel> Column() const { return rightPanel; }
    Ref<ScrollArea> ScrollableArea() const;

private:
    void OnWake() override;
    void OnStateRequest(const ChangeElementStateRequestMessage& request);
    void UpdateVisibility();

    static inline Ref<RightPanel> instance;

    Ref<ScrollableVerticalPanel> rightPanel;
    std::array<Ref<Touchable>, 9> buttons; ///< By `RightPanelButtonsMessage::ButtonType`.

    Ref<IMessageBrokerGlobal> globalBroker;
    Ref<IMessageBrokerHangar> hangarBroker;
    std::vector<Ref<Tracked>> panelHiders;
};
