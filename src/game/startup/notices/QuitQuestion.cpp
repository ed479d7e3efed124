#include "game/startup/notices/QuitQuestion.h"

#include "engine/base/Numbers.h"
#include "engine/device/Device.h"
#include "game/ui/localisation/Localizer.h"

namespace {

std::string ColorCode(Color color)
{
    const auto byte = [](float part) { return ToInt(part * 255); };
    return fmt::format("^C{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

} // namespace

std::string GameNameText(std::string_view key, Color textColor, Color gameColor)
{
    return Localizer::GetText(key, ColorCode(textColor), ColorCode(gameColor), Device::ProductName(),
                              ColorCode(textColor));
}

std::string QuitQuestionText(Color textColor, Color gameColor)
{
    return GameNameText("QuitGameConfirm", textColor, gameColor);
}
