/*
 * Turns a fraction into the visible length of one filler sprite, either by clipping it or by
 * resizing it. The full lengths are worked out once, at the start or at the first SetPercentage,
 * whichever comes first. Refill then draws from the stored fraction, and colour, picture and
 * activity go to the filler that UsedFiller picks.
 */
#include "game/ui/indicators/ProgressBar.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/core/tools/InputMath.h"

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Describe(Fields& field)
{
    field("bg", bg);
    field("fillerSliced", fillerSliced);
    field("fillerTiled", fillerTiled);
    field("fillerClipped", fillerClipped);
    field("minFillerLength", minFillerLength);
    field("fullSize", fullSize);
    field("leftGradientBorder", leftGradientBorder);
    field("rightGradientBorder", rightGradientBorder);
    field("isVertical", isVertical);
}

Ref<Sprite> ProgressBar::UsedFiller() const
{
    return fillerTiled ? fillerTiled : fillerClipped ? fillerClipped : fillerSliced;
}

void ProgressBar::Init()
{
    if (std::exchange(isInited, true))
        return;
    // The scale is read once here, so a later change of it does not reach these two lengths. With
    // fullSize 200, scale 2 and borders of 10 each, they become 400 and 360.
    const float scale = UsedFiller()->Scale().x;
    scaledFullSize = fullSize * scale;
    clearSize = scaledFullSize - scale * (leftGradientBorder + rightGradientBorder);
    Refill();
}

void ProgressBar::SetPercentage(float value)
{
    // A value may arrive before the start, and the lengths must be known before the filler is
    // resized.
    Init();
    if (Approximately(value, percentage))
        return;
    // NaN counts as 0 and so hides the filler; 1.3 is stored as 1.
    percentage = std::isnan(value) ? 0 : Clamp01(value);
    Refill();
}

void ProgressBar::Refill()
{
    const bool isEmpty = HelpTools::Approximately(percentage, 0.f);
    UsedFiller()->Object().SetActive(!isEmpty);
    if (isEmpty)
        return;
    if (UsedFiller() == fillerClipped)
        ClipFiller();
    else
        ResizeFiller();
}

void ProgressBar::ClipFiller()
{
    Rect clip = fillerClipped->ClipRect();
    (isVertical ? clip.height : clip.width) = percentage;
    fillerClipped->SetClipRect(clip);
}

void ProgressBar::ResizeFiller()
{
    // The soft ends are added whole at any fraction. With the lengths 400 and 360 from above, one
    // half wants 0.5 * 360 / 2 + 20 = 110 in the sprite's own units.
    const float wanted = percentage * clearSize / UsedFiller()->Scale().x + leftGradientBorder + rightGradientBorder;
    Vector2 size = fillerSliced->Size();
    (isVertical ? size.y : size.x) = std::min(std::max(wanted, minFillerLength), scaledFullSize);
    fillerSliced->SetSize(size);
}

float ProgressBar::FillerWidth() const
{
    const Ref<Sprite> filler = UsedFiller();
    // A clip width of 0.25 on a filler 80 wide gives 20.
    return filler->WorldBounds().size.x * filler->ClipRect().width;
}

float ProgressBar::FillerEdge() const
{
    return UsedFiller()->Object().LocalPosition().x + FillerWidth();
}

float ProgressBar::FillerEdgeCorrected() const
{
    return FillerEdge() - UsedFiller()->Scale().x * rightGradientBorder;
}

void ProgressBar::SetBarColor(Color color)
{
    UsedFiller()->SetColor(color);
}

void ProgressBar::SetBarSprite(std::string_view name)
{
    if (!name.empty())
        UsedFiller()->SetPicture(name);
}

void ProgressBar::SetBGColor(Color color)
{
    bg->SetColor(color);
}
