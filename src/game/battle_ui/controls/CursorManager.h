#pragma once

#include "game/Engine.h"
#include "game/core/events/EventId.h"

#include <set>

class IMessageBrokerGlobal;
struct BattleEvent;
struct EventInfo_B;
struct MessageBoxChangeVisibilityMessage;

/// Locks the cursor while the mouse steers the camera, and frees it for windows and while "UnlockMouse" is held.
class CursorManager : public Component {
public:
    /// A window needs the cursor. Always false where the mouse does not steer.
    static bool IsGUIOnScreen() { return isGUIOnScreen; }
    static bool UnlockButtonIsDown();
    static bool MouseLeftBtnDown();

    void Construct(Ref<IMessageBrokerGlobal> broker);

private:
    void OnWake() override;
    void OnDestroy() override;

    void OnMainTankAppeared();
    void OnWindowToggle(const BattleEvent& event);
    void OnShowCursor(const EventInfo_B& shown);
    void OnMessageBoxToggle(const MessageBoxChangeVisibilityMessage& message);
    void FollowWindows(bool isCursorWanted);
    void InputUpdateHandler();

    static void Lock();
    static void Unlock();

    static inline bool isGUIOnScreen = false;

    Ref<IMessageBrokerGlobal> messageBrokerGlobal;
    std::set<EventId> shownWindows; ///< By the event that tells of each.
    bool isMessageBoxShown = false;
};
