/*
 * Supplies the titles and frame sizes of leaderboard area windows, and lets a window share a
 * screenshot, one at a time. Remember has to run before Fit, which works from the stored bounds. A
 * share goes from Share through Posting to OnPosted, which clears the flag, and ends in Done,
 * which enables the button again.
 */
#include "game/rewards/scores/AreaWindow.h"

#include "engine/base/Text.h"
#include "engine/widgets/LayoutRect.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/social/buttons/SocialButton.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/ui/localisation/Localizer.h"

namespace {

/// How long a share button shows its success mark.
constexpr float SUCCESS_SECONDS = 5;

} // namespace

std::string AreaWindowLayout::AreaWord(std::string_view areaKey)
{
    // An empty key must return here, since substr(1) on an empty view throws std::out_of_range.
    if (areaKey.empty())
        return {};
    return Text::Upper(areaKey.substr(0, 1)) + Text::Lower(areaKey.substr(1));
}

std::string AreaWindowLayout::Title(std::string_view areaKey)
{
    return Localizer::GetText("lblWeeklyAwardArea", Localizer::GetText("WeeklyAwardArea" + AreaWord(areaKey)));
}

bool AreaWindowLayout::HasAreaName(std::string_view areaKey)
{
    // Case does not matter, and a key outside these three, even an empty one, counts as having a
    // name.
    const std::string key = Text::Lower(areaKey);
    return key != "world" && key != "clans" && key != "friends";
}

void AreaWindowLayout::Remember()
{
    if (!layout)
        return;
    defaultMin = layout->LocalMin();
    defaultMax = layout->LocalMax();
    defaultPosition = layout->Object().LocalPosition();
}

void AreaWindowLayout::Fit(bool withoutNameRow) const
{
    if (!layout)
        return;
    const float lowered = withoutNameRow ? HEADER_ROW_HEIGHT : 0;
    // Starts from the remembered position, so repeated calls do not drift: y 100 becomes 57.5 each
    // time without the name row.
    layout->Object().SetLocalPosition({defaultPosition.x, defaultPosition.y - lowered / 2, 0});
    const Vector3 min = layout->LocalMin();
    const Vector3 max = layout->LocalMax();
    layout->Reshape(Vector2(defaultMin - min), Vector2(defaultMax - max) - Vector2(0, lowered));
}

void SharingWindow::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<CorvaneSplashScreen> splashScreen)
{
    broker = globalBroker;
    splash = splashScreen;
}

void SharingWindow::Share(std::string text, bool playSound)
{
    if (_postingInProgress)
        return;
    _postingInProgress = true;
    if (_shareButton)
        _shareButton->SetActivated(false);
    if (playSound)
        broker->Publish(PlaySoundMessage{PlaySoundMessage::ButtonSounds::Common});
    Posting(std::move(text));
}

// The text is taken by value because the routine uses it after the wait, when Share has already
// returned.
Routine SharingWindow::Posting(std::string text)
{
    splash->SetActiveWaitingIndicator(true, _shareButton ? Ref(&_shareButton->Object()) : nullptr, Vector3(0));
    co_await EndOfFrame();
    SocialButton::PostScreenshot(text, BIND(OnPosted));
}

void SharingWindow::OnPosted(bool success)
{
    splash->SetActiveWaitingIndicator(false);
    _postingInProgress = false;
    // After a success, Done is handed over as the callback of the success mark; otherwise it runs
    // at once.
    if (success && _shareButton)
        _shareButton->ActivateSuccessForTime(SUCCESS_SECONDS, BIND(Done));
    else
        Done();
}

void SharingWindow::Done()
{
    if (_shareButton)
        _shareButton->SetActivated(true);
}
