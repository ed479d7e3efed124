/*
 * Fills a sale label, either with plain text or from a template whose formatting is handed over as
 * a callback, so that its failures are caught in one place.
 */
#include "game/ui/prices/SaleSticker.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(SaleSticker);

void SaleSticker::Describe(Fields& field)
{
    field.Required("sprSaleSticker", sprSaleSticker);
    field("lblSaleText", lblSaleText);
    field("formatString", formatString);
}

void SaleSticker::SetText(const std::string& text)
{
    if (lblSaleText)
        lblSaleText->SetText(text);
}

void SaleSticker::ShowFormatted(const std::function<std::string()>& format)
{
    if (!lblSaleText)
        return Logger::Error(Format("lblSaleText is not defined on object {0}", Object().Path()));

    // Turns a typed backslash and n into a real line break. It has to come before `format()`,
    // which reads `formatString` only when called. The result is kept, so later calls find nothing
    // left to replace.
    formatString = Text::Replace(formatString, "\\n", "\n");
    try {
        SetText(format());
    } catch (const std::exception& error) {
        Logger::Error(Format("Cant SetText to label {0}! Error {1}", Object().Path(), error.what()));
        SetText("");
    }
}

bool SaleSticker::UsesInlineStyling() const
{
    return lblSaleText && lblSaleText->HasColorCodes();
}
