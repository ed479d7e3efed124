/*
 * Switches the display between a fixed window and the full screen, by asking the screen for its
 * present mode and then for the other one.
 */
#include "game/battle_ui/settings/Fullscreen.h"

#include "engine/content/Fields.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Sprite.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"

REGISTER_COMPONENT(Fullscreen);

namespace {

constexpr Resolution WINDOW{960, 600};

} // namespace

void Fullscreen::Describe(Fields& field)
{
    field.Method(BIND(ChangeState));
    field.Method(BIND(GoWindow));
    field.Method(BIND(GoFullscreen));
}

Rect Fullscreen::Coord() const
{
    // The touch area follows the sprite among the object's children, so it moves and scales with
    // the picture.
    return ScreenRectOf(Object().GetInChildren<Sprite>());
}

void Fullscreen::ChangeState()
{
    messageBrokerGlobal->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    Screen::IsFullscreen() ? GoWindow() : GoFullscreen();
    Dispatcher::Send(EventId::BattleBtnPressed);
}

void Fullscreen::GoWindow()
{
    Screen::SetResolution(WINDOW.width, WINDOW.height, false);
}

void Fullscreen::GoFullscreen()
{
    // Full screen takes the size of the display itself, while the window is 960 by 600 on whatever
    // display.
    const Resolution display = Screen::DisplayResolution();
    Screen::SetResolution(display.width, display.height, true);
}
