/*
 * Applies the shared hangar rule or its own battle rule as messages arrive; the broker must be set
 * before OnWake.
 */
#include "game/media/quality/FpsLimitedEditor.h"

#include "engine/base/Format.h"
#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/render/Screen.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/MessageBroker.h"

REGISTER_COMPONENT(FpsLimitedEditor);

int FpsLimitedEditor::DefaultRefreshRate()
{
    // A display at 59.94 Hz counts as 60.
    const int rate = RoundToInt(Screen::DisplayResolution().refreshRate);
    Log::Error(Format("Screen.currentResolution.refreshRate:{0}", rate));
    return rate;
}

void FpsLimitedEditor::OnWake()
{
    FpsLimits::Subscribe(*broker, BIND(OnHangarInit), BIND(OnWentToBattle), subscriptions);
}

void FpsLimitedEditor::OnWentToBattle()
{
    // Both values are set because the hangar rule changes both, and either would otherwise carry
    // over into the battle.
    Screen::SetVerticalSyncCount(FpsLimits::EVERY_BLANK_SYNC);
    Screen::SetTargetFrameRate(FpsLimits::PLATFORMS_DEFAULT_FRAME_RATE);
}
