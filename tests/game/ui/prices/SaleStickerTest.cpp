/*
 * Checks that a sale sticker fills its template with a discount and a number of hours, and shows
 * nothing when one is missing.
 */
#include "game/ui/prices/SaleSticker.h"
#include "engine/content/Resources.h"
#include "engine/widgets/Label.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

TEST(SaleSticker, BreaksTheLineWhereTheTemplateSaysAndEmptiesTheLabelForAMissingValue)
{
    const Ref<SceneObject> sticker = Resources::LoadTemplate("TwoLineSticker")->Copy();
    const Ref<SaleSticker> sale = sticker->Get<SaleSticker>();
    const Ref<Label> label = sticker->Find("Sticker/Label")->Get<Label>();

    // The second time finds the break already made.
    for (int time = 0; time < 2; ++time) {
        sale->SetTextWithFormatString(30, 5);
        EXPECT_EQ(label->Text(), "-30%\nfor 5 h");
    }

    CapturedLog log;
    // The hours are left out, so the whole text goes, not just its second line.
    sale->SetTextWithFormatString(30);
    EXPECT_EQ(label->Text(), "");
    EXPECT_TRUE(log.Has("Cant SetText to label"));
}

} // namespace
