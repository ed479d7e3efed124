/*
 * Shows the daily bonus calendar as a single row of frames and scrolls it towards the current
 * position. ShowDailyBonusPage queues the page when the profile and calendar allow it.
 * BeforeActivation then writes the header, sets up one frame per day and starts the scroll. Frames
 * are made on demand by FrameAt and kept in bonusFrames, so a later activation sets them up again
 * instead of copying new ones.
 */
#include "game/rewards/bonuses/DailyBonus.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/tween/Tweened.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/WidgetTools.h"
#include "game/rewards/bonuses/BonusFrame.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/GameData.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"

REGISTER_COMPONENT(DailyBonus);

// Does nothing without a profile, on the first launch, with an empty calendar, or when the page is
// already open or queued.
void DailyBonus::ShowDailyBonusPage()
{
    const Ref<ProfileInfo> profile = ProfileInfo::Instance();
    if (!profile || profile->launchesCount <= 1 || GUIPager::ActivePageName() == PAGE_NAME ||
        GameData::dailyBonusesDict.empty() || GUIPager::QueueContainsPage(PAGE_NAME))
        return;
    GUIPager::EnqueuePage(PAGE_NAME, false, false);
}

void DailyBonus::Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo)
{
    broker = globalBroker;
    profile = profileInfo;
}

void DailyBonus::Describe(Fields& field)
{
    field.Required("dailyBonusWrapper", dailyBonusWrapper);
    field.Required("frameTemplate", frameTemplate);
    field("header", header);
    field.Required("scrollArea", scrollArea);
    field("distanceBetweenItems", distanceBetweenItems);
    field("framesOffset", framesOffset);
    field("header_firstStringColor", header_firstStringColor);
    field("header_playEverydayColor", header_playEverydayColor);
    field("header_gameNameColor", header_gameNameColor);
    field("header_toGetBonusColor", header_toGetBonusColor);
}

void DailyBonus::OnWake()
{
    // Kept for its width, which BeforeActivation uses to work out the scroll distance.
    _bgFrame = frameTemplate->Background();
}

void DailyBonus::ShowHeader()
{
    if (!header)
        return;
    header->SetText(Localizer::GetText("lblBonusText", HelpTools::ToInlineColorFormatString(header_firstStringColor),
                                       HelpTools::ToInlineColorFormatString(header_playEverydayColor),
                                       HelpTools::ToInlineColorFormatString(header_gameNameColor),
                                       Device::ProductName(),
                                       HelpTools::ToInlineColorFormatString(header_toGetBonusColor)));
}

// Returns the frame at a position, making it if needed. A new frame goes to the end of the list,
// so positions must be asked for in order from 0 without gaps.
Ref<BonusFrame> DailyBonus::FrameAt(int position)
{
    if (position < std::ssize(bonusFrames))
        return bonusFrames[position];
    const Ref<SceneObject> copy = frameTemplate->Object().Copy({.parent = dailyBonusWrapper});
    copy->SetName(Format("day_{0:00}", position));
    copy->SetActive(true);
    copy->SetLocalPosition({distanceBetweenItems * static_cast<float>(position), 0, 0});
    const Ref<BonusFrame> frame = copy->Get<BonusFrame>();
    bonusFrames.push_back(frame);
    return frame;
}

void DailyBonus::BeforeActivation()
{
    ShowHeader();
    const auto& days = GameData::dailyBonusesDict;
    if (days.empty())
        return;
    // The days are ordered by key, so the last entry holds the highest day; the empty case has
    // returned already, so there is a last entry.
    const int lastDay = std::prev(days.end())->first;
    // The scale is included to get the width as laid out, not the sprite's own size.
    const float frameWidth = _bgFrame ? _bgFrame->Size().x * _bgFrame->Object().LocalScale().x : 0;
    const int taken = profile->dailyBonusIndex;
    _deltaSize = 0;
    int position = 0;
    for (const auto& [day, price] : days) {
        const Ref<BonusFrame> frame = FrameAt(position);
        // The distance covers the frames before this one: with width 100, offset 10 and taken 3 it
        // is 120 * 3 = 360. With taken 0 it stays 0 and nothing scrolls.
        if (position != 0 && position == taken)
            _deltaSize = (frameWidth + 2 * framesOffset) * static_cast<float>(position);
        // Adds one more frame width on the last day, so the 360 above ends as 460. The test
        // matches when days are numbered from 1 without gaps, as position counts from 0.
        if (lastDay == position + 1 && taken != 0)
            _deltaSize += frameWidth;
        frame->Setup(day, price, position == std::ssize(days) - 1);
        ++position;
    }
    // Measured after the loop, when all frames are in place, with an offset added for each end.
    scrollArea->SetContentLength(scrollArea->MeasureContentLength() + 2 * framesOffset);
    if (_deltaSize != 0 && scrollArea->ContentLength() > 0) {
        // Stops a scroll left from an earlier activation, so that two do not drive the same value.
        scrolling.Kill();
        // The scroll value is a share of the content length: 460 of 920 scrolls to 0.5. The check
        // above keeps the divisor over zero.
        scrolling = Tweened(scrollArea, &ScrollArea::Value, &ScrollArea::SetValue)
                        .To(_deltaSize / scrollArea->ContentLength(), SCROLL_SECONDS);
    }
}
