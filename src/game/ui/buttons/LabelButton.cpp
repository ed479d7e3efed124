/*
 * Passes reads and writes of the text on to one label, which OnWake looks up among the children if
 * the content names none.
 */
#include "game/ui/buttons/LabelButton.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/core/logging/DT.h"

REGISTER_COMPONENT(LabelButton);

void LabelButton::Describe(Fields& field)
{
    field("textMesh", textMesh);
}

void LabelButton::OnWake()
{
    if (!textMesh)
        textMesh = Object().GetInChildren<Label>();
    // Reached only when the search has found nothing either.
    if (!textMesh)
        DT::LogError(&Object(), "No TextMesh reference. Trying to find.");
}

const std::string& LabelButton::Text() const
{
    return textMesh->Text();
}

void LabelButton::SetText(std::string text)
{
    textMesh->SetText(std::move(text));
}
