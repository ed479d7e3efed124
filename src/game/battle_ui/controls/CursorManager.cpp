/*
 * Switches the cursor between locked, for steering, and free, for windows. Events from windows and
 * message boxes go through FollowWindows, which works out isGUIOnScreen and applies it at once;
 * the polled handler covers the key, clicks and the accept box. That handler is attached only if
 * MainTankAppeared finds a camera steered by the mouse; otherwise the component destroys itself.
 * The broker has to be handed over before OnWake, which subscribes through it.
 */
#include "game/battle_ui/controls/CursorManager.h"

#include "engine/content/Fields.h"
#include "engine/input/InputFrame.h"
#include "engine/input/RawInput.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/battle_ui/controls/Input.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/startup/notices/AcceptBox.h"

REGISTER_COMPONENT(CursorManager);

namespace {

void SetCursorFree(bool isFree)
{
    RawInput::SetCursorLocked(!isFree);
    RawInput::SetCursorVisible(isFree);
}

} // namespace

bool CursorManager::UnlockButtonIsDown()
{
    return Input::GetButton("UnlockMouse");
}

bool CursorManager::MouseLeftBtnDown()
{
    return RawInput::WasPressed(MouseButton::Left);
}

void CursorManager::Construct(Ref<IMessageBrokerGlobal> broker)
{
    messageBrokerGlobal = std::move(broker);
}

void CursorManager::OnWake()
{
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, BIND(OnWindowToggle));
    Dispatcher::Subscribe(EventId::OnBattleSettingsChangeVisibility, BIND(OnWindowToggle));
    Dispatcher::Subscribe(EventId::OnBattleChatCommandsChangeVisibility, BIND(OnWindowToggle));
    Dispatcher::Subscribe(EventId::ShowCursor, BIND(OnShowCursor));
    Dispatcher::Subscribe(EventId::MainTankAppeared, BIND(OnMainTankAppeared));
    messageBrokerGlobal->Receive<MessageBoxChangeVisibilityMessage>().Subscribe(BIND(OnMessageBoxToggle));
}

void CursorManager::OnDestroy()
{
    // The flag is static and would outlive this object.
    isGUIOnScreen = false;
    SetCursorFree(true);
}

void CursorManager::OnMainTankAppeared()
{
    if (BattleCamera::Instance() && BattleCamera::Instance()->IsMouseControlled())
        InputFrame::Polled() += BIND(InputUpdateHandler);
    else
        Destroy();
}

void CursorManager::OnWindowToggle(const BattleEvent& event)
{
    // Kept per window, so closing one of two leaves the cursor free for the other, and a repeated
    // event changes nothing in the set.
    if (event.As<EventInfo_B>().bool1)
        shownWindows.insert(event.id);
    else
        shownWindows.erase(event.id);
    FollowWindows(false);
}

void CursorManager::OnShowCursor(const EventInfo_B& shown)
{
    // The wish is not stored: the next event from a window or message box works the flag out
    // without it.
    FollowWindows(shown.bool1);
}

void CursorManager::OnMessageBoxToggle(const MessageBoxChangeVisibilityMessage& message)
{
    isMessageBoxShown = message.isActive;
    FollowWindows(false);
}

void CursorManager::FollowWindows(bool isCursorWanted)
{
    isGUIOnScreen = isCursorWanted || isMessageBoxShown || !shownWindows.empty();
    // The held key frees the cursor but does not count as a window, so the flag leaves it out.
    isGUIOnScreen || UnlockButtonIsDown() ? Unlock() : Lock();
}

void CursorManager::InputUpdateHandler()
{
    // Comes first, so that the box has a free cursor whatever the conditions below say.
    if (AcceptBox::IsShown()) {
        SetCursorFree(true);
    } else if (RawInput::IsCursorLocked()) {
        if (UnlockButtonIsDown())
            Unlock();
    } else if (!isGUIOnScreen && !UnlockButtonIsDown() && (MouseLeftBtnDown() || Input::GetButtonUp("UnlockMouse"))) {
        // Reached with a free cursor: a click, or letting go of the key, locks it again unless a
        // window needs it.
        Lock();
    }
}

void CursorManager::Lock()
{
    // Listeners get false before the cursor changes and true after it; Unlock leaves them at
    // false.
    Dispatcher::Send(EventId::ListenCursor, EventInfo_B(false));
    SetCursorFree(false);
    Dispatcher::Send(EventId::ListenCursor, EventInfo_B(true));
}

void CursorManager::Unlock()
{
    Dispatcher::Send(EventId::ListenCursor, EventInfo_B(false));
    SetCursorFree(true);
}
