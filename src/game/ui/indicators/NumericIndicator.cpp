/*
 * Turns a count into label text and into the activity of its own object, and skips the work when
 * the count is unchanged.
 */
#include "game/ui/indicators/NumericIndicator.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(NumericIndicator);

void NumericIndicator::Describe(Fields& field)
{
    field.Required("lblValue", lblValue);
    field("value", value);
}

void NumericIndicator::OnWake()
{
    if (value != 0)
        return;
    Object().SetActive(false);
    lblValue->SetText("0");
}

void NumericIndicator::SetValue(int count)
{
    if (std::exchange(value, count) == count)
        return;
    // A count of 3 shows "3" and -1 shows "!", while 0 or -2 hides the badge and leaves the old
    // text in the label.
    const bool shows = count > 0 || count == ATTENTION;
    if (shows)
        lblValue->SetText(count == ATTENTION ? "!" : std::to_string(count));
    Object().SetActive(shows);
}
