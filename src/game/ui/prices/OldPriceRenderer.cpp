/*
 * Fills a label with a former price and fits a line across it. SetOldPrice passes its text through
 * SetOldPriceAmount, which ends in StretchCrossingLine, so the line follows each new text. A
 * language change fits the line again as well.
 */
#include "game/ui/prices/OldPriceRenderer.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/ProfileInfo.h"

REGISTER_COMPONENT(OldPriceRenderer);

void OldPriceRenderer::Construct(Ref<IMessageBrokerGlobal> broker)
{
    broker->Receive<OnLanguageChangeMessage>().Subscribe(BIND(StretchCrossingLine));
}

void OldPriceRenderer::Describe(Fields& field)
{
    field.Required("oldPriceAmount", oldPriceAmount);
    field("sprRedLine", sprRedLine);
    field("oldCurrencyCoins", oldCurrencyCoins);
    field.Required("wrapper", wrapper);
    field("colorizeCrossedLineAsMoneyLabel", colorizeCrossedLineAsMoneyLabel);
}

void OldPriceRenderer::SetOldPrice(const Price& value)
{
    oldPrice = value;
    SetOldPriceAmount(value.LocalizedValue());
    ProfileInfo::SetMoneySpecificColorIfCan(oldPriceAmount, value);
    // The line takes the hue of the price's currency but keeps its own alpha, so a half
    // transparent line stays half transparent.
    if (sprRedLine && colorizeCrossedLineAsMoneyLabel)
        sprRedLine->SetColor(ProfileInfo::GetMoneySpecificColor(value).WithAlpha(sprRedLine->Alpha()));
    if (oldCurrencyCoins)
        oldCurrencyCoins->SetPicture(value.SpriteName());
}

const std::string& OldPriceRenderer::OldPriceAmount() const
{
    return oldPriceAmount->Text();
}

void OldPriceRenderer::SetOldPriceAmount(const std::string& text)
{
    // The text has to be set before the line is stretched, because the line's width is read from
    // the label.
    oldPriceAmount->SetText(text);
    StretchCrossingLine();
}

void OldPriceRenderer::StretchCrossingLine()
{
    // The line is optional, and without it the text simply shows uncrossed.
    if (!sprRedLine)
        return;
    sprRedLine->SetWidth(oldPriceAmount->LocalArea().Size().x);
    sprRedLine->Object().SetLocalPosition(Vector3(0));
}
