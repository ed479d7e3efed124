/*
 * A content asset that holds the name of a theme font and looks the font up on request.
 */
#include "game/ui/localisation/LanguageFont.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Theme.h"

using namespace engine;

REGISTER_ASSET(LanguageFont);

void LanguageFont::Describe(Fields& field)
{
    field("font", font);
}

std::shared_ptr<Font> LanguageFont::Face() const
{
    return font.empty() ? nullptr : Theme::FontNamed(font);
}
