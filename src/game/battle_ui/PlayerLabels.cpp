/*
 * Strips and shortens players' names, and picks a flag picture by country code, with "xx" for
 * codes that the sheet lacks.
 */
#include "game/battle_ui/PlayerLabels.h"

#include "engine/base/Text.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteSheet.h"

namespace PlayerLabels {

void ShowFlag(Sprite& sprite, std::string_view countryCode)
{
    const std::shared_ptr<SpriteSheet> flags = SpriteSheet::Find("flags");
    const std::string code = Text::Lower(countryCode);
    sprite.SetPicture(flags, flags->IndexOf(code) >= 0 ? code : "xx");
}

std::string OneLine(std::string_view name)
{
    constexpr size_t MAX_LENGTH = 64;
    std::u32string characters = Text::Decode(name);
    std::erase_if(characters, Text::IsControl);
    // The limit counts decoded characters, not bytes, after the control characters are gone. A
    // shorter or empty name passes whole.
    return Text::Encode(characters.substr(0, MAX_LENGTH));
}

} // namespace PlayerLabels
