/*
 * Builds localised sentences in which the product's name has a colour of its own.
 */
#include "game/startup/notices/QuitQuestion.h"

#include "engine/device/Device.h"
#include "game/core/tools/WidgetTools.h"
#include "game/ui/localisation/Localizer.h"

using HelpTools::ToInlineColorFormatString;

std::string GameNameText(std::string_view key, Color textColor, Color gameColor)
{
    // The text colour is passed again as the fourth parameter, so that the words after the name
    // return to it.
    return Localizer::GetText(key, ToInlineColorFormatString(textColor), ToInlineColorFormatString(gameColor),
                              Device::ProductName(), ToInlineColorFormatString(textColor));
}

std::string QuitQuestionText(Color textColor, Color gameColor)
{
    return GameNameText("QuitGameConfirm", textColor, gameColor);
}
