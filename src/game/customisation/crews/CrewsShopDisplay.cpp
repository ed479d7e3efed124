/*
 * Turns a crew's prices, times, ranks and flags into label text, sprite names and style classes,
 * and keeps no state between calls. The text helpers build strings, and SetText puts them on a
 * label, passing over an element that is null or has no Label. A crew button is first hidden by
 * HideUntilStateComes, then drawn by SetStateClasses and ShowSaleFlag.
 */
#include "game/customisation/crews/CrewsShopDisplay.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/widgets/Element.h"
#include "engine/widgets/Label.h"
#include "game/core/tools/Clock.h"
#include "game/customisation/crews/CrewsVM.h"
#include "game/ui/elements/VisualElementEx.h"
#include "game/ui/pages/GUIPager.h"

#include <algorithm>

using engine::Element;
using namespace VisualElementEx;
using enum CrewFlags;

namespace CrewsShopDisplay {

std::string PriceText(const Price& price)
{
    return price ? price.ValueFormat_N0() : "";
}

std::string StruckOut(const std::string& text)
{
    return "<s>" + text + "</s>";
}

std::string GetStyleBackground(PriceCurrency currency)
{
    return Text::Lower(EnumName(currency)) + "@2x";
}

std::string TimerText(std::int64_t seconds)
{
    return Clock::GetTimerString(seconds, false, true);
}

void ShowRanks(const Ref<Element>& group, int rank, const char* activeClass)
{
    if (!group)
        return;
    const std::vector<Ref<SceneObject>> marks = group->Object().Children();
    // Ranks count from 1 and children from 0: with rank 2 and three marks, children 0 and 1 get
    // the class and child 2 loses it.
    for (std::size_t i = 1; i <= marks.size(); ++i) {
        if (const Ref<Element> mark = marks[i - 1]->Get<Element>()) {
            ExAddOrRemoveToClassListIf(mark, activeClass, rank >= static_cast<int>(i));
        }
    }
}

// Index "7" gives crew_preview_07@1x, and text that is not a number falls back to 0.
std::string PortraitName(const std::string& iconIndex)
{
    return Format("crew_preview_{0:D2}@1x", Text::ParseInt(iconIndex).value_or(0));
}

void SetText(const Ref<Element>& element, const std::string& text)
{
    if (element)
        if (const Ref<Label> label = element->Object().Get<Label>())
            label->SetText(text);
}

bool HideUntilStateComes(const Ref<Element>& root)
{
    if (root)
        root->SetDisplayed(false);
    return root && GUIPager::HasInstance();
}

void SetStateClasses(const Ref<Element>& root, CrewFlags flags)
{
    // This drops cb-flag-sale as well, so ShowSaleFlag has to run afterwards for a sale to stay
    // visible.
    root->ClearClassList();
    root->AddToClassList("cb-root");
    ExAddToClassListIf(root, "cb-flag-installed", HasAnyFlag(flags, Installed));
    ExAddToClassListIf(root, "cb-flag-temporary", HasAnyFlag(flags, WaitingServiceTimeEnd));
}

void ShowSaleFlag(const Ref<Element>& root, const CrewsVM* crews)
{
    if (!crews || crews->DiscountsCount() < 1) {
        root->RemoveFromClassList("cb-flag-sale");
        return;
    }
    int highest = 0;
    for (const auto& [id, item] : crews->Items())
        if (HasAnyFlag(item->Flags, WaitingDiscountEnd))
            highest = std::max(highest, item->State.Discount);
    root->AddToClassList("cb-flag-sale");
    SetText(root->Q("cb-sale"), Format("{0}%", highest));
}

} // namespace CrewsShopDisplay
