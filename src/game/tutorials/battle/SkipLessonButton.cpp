/*
 * Fades the skip button in when a lesson starts and out when skipping begins, both on events from
 * the dispatcher. In one game the start of any lesson brings the button in; elsewhere only the
 * move lesson does. The fades drive the sprite and the label with one alpha, and the button's
 * object is switched on before the first step and off after the last.
 */
#include "game/tutorials/battle/SkipLessonButton.h"

#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/widgets/Widget.h"
#include "game/core/events/Dispatcher.h"
#include "game/core/tasks/CoroutineHelper.h"
#include "game/startup/GameData.h"
#include "game/tutorials/battle/BattleTutorial.h"

REGISTER_COMPONENT(SkipLessonButton);

namespace {

// Both speeds are alpha per second: a full fade in takes about 0.75 seconds, a full fade out half
// a second after the delay.
constexpr float APPEARANCE_SPEED = 1.33f;
constexpr float DISAPPEARING_SPEED = 2;
constexpr float HIDE_DELAY = 0.33f;

} // namespace

void SkipLessonButton::Describe(Fields& field)
{
    field("btnSkipLesson", btnSkipLesson);
    field("sprButtonUp", sprButtonUp);
    field("lblSkipLesson", lblSkipLesson);
    field("freeCursorHint", freeCursorHint);
}

void SkipLessonButton::OnWake()
{
    Dispatcher::Subscribe(EventId::BattleLessonStarted, BIND(OnLessonStarted));
    Dispatcher::Subscribe(EventId::BattleTutorialSkipping, BIND(OnSkipping));
    if (freeCursorHint)
        freeCursorHint->SetActive(!Device::SupportsTouch());
}

// The fades run on the lasting host, since the statistics table switches this object off.
void SkipLessonButton::OnLessonStarted(const EventInfo_I& lesson)
{
    // The button is optional. Both handlers check it before they start a fade, because the fades
    // use it without a check.
    if (btnSkipLesson &&
        (GameData::IsGame(Game::Lumbrook) || lesson.int1 == static_cast<int>(BattleTutorial::BattleLessons::move)))
        CoroutineHelper::Start([&] { return Showing(); });
}

void SkipLessonButton::OnSkipping()
{
    if (btnSkipLesson)
        CoroutineHelper::Start([&] { return Hiding(); });
}

Routine SkipLessonButton::Showing()
{
    btnSkipLesson->SetActive(true);
    for (float alpha = 0; alpha < 1; alpha += APPEARANCE_SPEED * Time::Delta()) {
        SetAlpha(alpha);
        co_await NextFrame();
    }
}

Routine SkipLessonButton::Hiding()
{
    co_await Seconds(HIDE_DELAY);
    // Starts from the present alpha rather than from 1, so a half-faded button does not flash up
    // first; from 0.5 it is gone in a quarter of a second.
    for (float alpha = sprButtonUp->Alpha(); alpha > 0; alpha -= DISAPPEARING_SPEED * Time::Delta()) {
        SetAlpha(alpha);
        co_await NextFrame();
    }
    // The loop's last step may leave a little alpha above zero, and switching the object off
    // removes the rest.
    btnSkipLesson->SetActive(false);
}

void SkipLessonButton::SetAlpha(float alpha) const
{
    sprButtonUp->SetAlpha(alpha);
    lblSkipLesson->SetAlpha(alpha);
}
