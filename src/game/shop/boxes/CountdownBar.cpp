/*
 * Draws progress as the width of the filler sprite, between a minimum length and the full width.
 */
#include "game/shop/boxes/CountdownBar.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <algorithm>

void CountdownBar::Describe(Fields& field)
{
    field("progressBar", progressBar);
    field.Required("progressBarTeam", progressBarTeam);
    field.Required("lblTimeRemain", lblTimeRemain);
    field("fullProgressWidth", fullProgressWidth);
    field("minFillerLength", minFillerLength);
}

void CountdownBar::SetProgress(float value)
{
    // Measured on the first call, before SetWidth below changes the filler. Without a progressBar
    // the filler's own starting width counts as full, and measuring it later would give an already
    // shortened one.
    if (fullProgressWidth < 1)
        fullProgressWidth = (progressBar ? progressBar : progressBarTeam)->Size().x;
    progress = value > 0 ? std::min(value, 1.0f) : 0;
    // With a full width of 200 and a minimum of 10, progress 0.5 gives 100, while 0.02 gives 4 and
    // is raised to 10. The progress field keeps the true 0.02.
    progressBarTeam->SetWidth(std::max(minFillerLength, progress * fullProgressWidth));
}
