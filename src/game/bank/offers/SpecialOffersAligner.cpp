/*
 * Computes where each item of the offers page goes, one item at a time. ResetAligner must come
 * first, then AlignFrame for the items in display order, then SetContentLength. The accumulated
 * position is a cursor holding the current column's left edge and the last item's lower edge, with
 * y growing more negative downward.
 */
#include "game/bank/offers/SpecialOffersAligner.h"

#include "engine/content/ComponentType.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Pointers.h"
#include "engine/widgets/ScrollArea.h"
#include "game/bank/offers/SpecialOfferPrefab.h"
#include "game/bank/offers/SpecialOffersPage.h"

#include <cmath>

REGISTER_COMPONENT(SpecialOffersAligner);

void SpecialOffersAligner::Describe(Fields& field)
{
    field("leftPadding", leftPadding);
    field("rightPadding", rightPadding);
    field("topPadding", topPadding);
    field("bottomPadding", bottomPadding);
    field("horizontalOffset", horizontalOffset);
    field("verticalOffset", verticalOffset);
    field("alignItemsByCenter", alignItemsByCenter);
    field("contentHeight", contentHeight);
}

// Without a scroll area this is 0, which also turns off the move to a new screen in AlignFrame.
float SpecialOffersAligner::VisibleLength() const
{
    const Ref<ScrollArea> area = SpecialOffersPage::ScrollArea();
    return area ? area->VisibleLength() : 0;
}

void SpecialOffersAligner::ResetAligner()
{
    maxItemWidthInLastColumn = 0;
    accumulatedPosition = {0, -topPadding};
    categorizedFrames.clear();
    accumulatedCategoryLength = 0;
    currentFramesCount = 0;
}

void SpecialOffersAligner::AlignFrame(const ISpecialOffersPagePrefab& item)
{
    const Vector2 size = item.FrameSize();
    const float width = size.x;
    const float height = size.y;
    const bool isFirst = currentFramesCount == 0;

    // The cursor's y is negative, so subtracting it adds the height already used. With content
    // height 600, both paddings 10, vertical offset 20 and frames 250 high, the second needs 560
    // and fits, while the third needs 830 and opens a column.
    const bool newColumn = !isFirst && bottomPadding + height + verticalOffset - accumulatedPosition.y > contentHeight;
    if (newColumn) {
        accumulatedPosition.x += horizontalOffset + maxItemWidthInLastColumn;
        maxItemWidthInLastColumn = 0;
        accumulatedPosition.y = -topPadding;
    }
    const bool isBreak = height >= contentHeight;
    // With a screen of 1000, a break reached at x 1300 moves on by 700 to 2000.
    const float screen = VisibleLength();
    // On a multiple already, the next kind still moves a whole screen on.
    if (!isFirst && isBreak && screen > 0)
        accumulatedPosition.x += screen - std::fmod(accumulatedPosition.x, screen);

    // Kept because the cursor moves on for the next item before this one is placed.
    const Vector2 placedAt = accumulatedPosition;
    if (!isFirst && alignItemsByCenter)
        AccumulateCategoryLength(item, width, newColumn, isBreak);
    // The next column adds the horizontal offset and the break's width, so taking the offset off
    // here leaves exactly the left padding behind the break.
    if (isBreak)
        accumulatedPosition.x += leftPadding - horizontalOffset;

    const Ref<SceneObject> moved = item.MainTransform();
    // The position is the item's centre, hence the half sizes.
    moved->SetLocalPosition({placedAt.x + width / 2, placedAt.y - verticalOffset - height / 2, 0});
    accumulatedPosition.y = placedAt.y - verticalOffset - height;
    maxItemWidthInLastColumn = std::max(maxItemWidthInLastColumn, width);
    ++currentFramesCount;
}

void SpecialOffersAligner::AccumulateCategoryLength(const ISpecialOffersPagePrefab& item, float width, bool newColumn,
                                                    bool newCategory)
{
    if (newCategory) {
        // Each column added an offset, one more than there are gaps. Two columns of 200 with
        // offset 20 and left padding 30 make 440 + 10 = 450.
        accumulatedCategoryLength += leftPadding - horizontalOffset;
        AddBiasForItemsAlignment();
        categorizedFrames.clear();
        accumulatedCategoryLength = 0;
        return;
    }
    categorizedFrames.push_back(item.MainTransform());
    if (newColumn)
        accumulatedCategoryLength += horizontalOffset + width;
}

void SpecialOffersAligner::AddBiasForItemsAlignment()
{
    const float spare = VisibleLength() - accumulatedCategoryLength;
    if (spare <= 0 || spare <= leftPadding)
        return;
    // For a length of 450 on a screen of 1000 with left padding 30, the frames move right by (550
    // - 30) / 2 = 260.
    const float shift = (spare - leftPadding) / 2;
    for (const Ref<SceneObject>& frame : categorizedFrames)
        if (frame)
            frame->SetLocalPosition(frame->LocalPosition() + Vector3(shift, 0, 0));
}

void SpecialOffersAligner::SetContentLength()
{
    const Ref<ScrollArea> area = SpecialOffersPage::ScrollArea();
    if (!area)
        return;
    // The earlier state is restored afterwards, so input that was already off stays off.
    const bool wasOn = Pointers::IsEnabled();
    Pointers::SetEnabled(false);
    area->SetContentLength(rightPadding + maxItemWidthInLastColumn + accumulatedPosition.x);
    Pointers::SetEnabled(wasOn);
}
