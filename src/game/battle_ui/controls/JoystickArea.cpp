/*
 * Brings the floating joystick to the finger that touches this area and lets it go again.
 */
#include "game/battle_ui/controls/JoystickArea.h"

#include "engine/content/Fields.h"
#include "engine/widgets/HitBox.h"
#include "engine/widgets/Touchable.h"
#include "game/battle_ui/controls/JoystickController.h"
#include "game/core/events/Dispatcher.h"

REGISTER_COMPONENT(JoystickArea);

void JoystickArea::Describe(Fields& field)
{
    field.Required("joystick", joystick);
}

void JoystickArea::OnWake()
{
    // A joystick that does not float needs no area, so the object turns itself off and subscribes
    // to nothing.
    if (!JoystickController::IsFloating()) {
        Object().SetActive(false);
        return;
    }
    const Ref<Touchable> item = Object().GetOrAdd<Touchable>();
    item->down += BIND(OnDown);
    item->released += BIND(Release);
    // The table's showing or hiding releases the joystick too, even with the finger still down.
    Dispatcher::Subscribe(EventId::OnStatTableChangeVisibility, BIND(Release));
}

void JoystickArea::OnDown(const Ref<Touchable>& item)
{
    // The joystick moves only if it returns a point for the finger.
    if (const std::optional<Vector2> point = joystick->TakeFingerIn(*item->GetHitBox()))
        joystick->Object().SetPosition({*point, 0});
}

void JoystickArea::Release()
{
    joystick->OnJoystickRelease();
}
