/*
 * Registers with Localizer from waking to destruction, so that the label on the same object gets
 * the current font at once and a new one when a language brings another.
 */
#include "game/ui/localisation/LocalizationFontAgent.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/ui/localisation/LanguageFont.h"
#include "game/ui/localisation/Localizer.h"

REGISTER_COMPONENT(LocalizationFontAgent);

void LocalizationFontAgent::OnWake()
{
    Localizer::AddFontAgent(*this);
}

void LocalizationFontAgent::OnDestroy()
{
    Localizer::RemoveFontAgent(*this);
}

void LocalizationFontAgent::SetFontData(const std::shared_ptr<LanguageFont>& font)
{
    if (const Ref<Label> label = Object().Get<Label>(); label && font)
        label->SetFont(font->Face());
}
