/*
 * Writes an offer's title and reward into the widgets of the button that holds them. Describe adds
 * the fields to those of the button, and Show needs them filled, since it uses the required ones
 * without a test.
 */
#include "game/services/offers/OfferButtonTexts.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/core/tools/WidgetTools.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/indicators/MoneyIcon.h"
#include "game/ui/localisation/Localizer.h"

void OfferButtonTexts::Describe(Fields& field)
{
    field.Required("lblGameName", lblGameName);
    field("gameNameTextColor", gameNameTextColor);
    field("gameNameColor", gameNameColor);
    field.Required("rewardLine", rewardLine);
    field.Required("lblReward", lblReward);
    field("awardTextColor", awardTextColor);
    field.Required("moneyIcon", moneyIcon);
}

void OfferButtonTexts::Show(const std::string& name, const Price& award) const
{
    lblGameName->SetText(Localizer::GetText("lblCorvaneGameOfferName",
                                            HelpTools::ToInlineColorFormatString(gameNameTextColor),
                                            HelpTools::ToInlineColorFormatString(gameNameColor), name));
    // An award of 0 or less hides the line and leaves its label and icon as they were; the next
    // positive award has to switch the line on again.
    if (award.value < 1) {
        rewardLine->SetActive(false);
        return;
    }
    rewardLine->SetActive(true);
    const bool styled = lblReward->HasColorCodes();
    // A label without colour codes gets two empty strings in place of the colours, so the amount
    // stays the third argument of the text.
    lblReward->SetText(Localizer::GetText(
        "lblCorvaneGameOfferReward", styled ? HelpTools::ToInlineColorFormatString(awardTextColor) : std::string(),
        styled ? HelpTools::ToInlineColorFormatString(ProfileInfo::GetMoneySpecificColor(award)) : std::string(),
        award.ValueFormat_N0()));
    moneyIcon->SetIsGold(award.currency == PriceCurrency::Gold);
}
