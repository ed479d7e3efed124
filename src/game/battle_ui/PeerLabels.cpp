/*
 * Strips control characters from a text and picks a flag picture by country code, with a fallback
 * picture.
 */
#include "game/battle_ui/PeerLabels.h"

#include "engine/base/Text.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteSheet.h"

std::string PeerLabels::OneLine(std::string_view text)
{
    std::u32string characters = Text::Decode(text);
    // Works on decoded characters, so that no multi-byte sequence is cut apart.
    std::erase_if(characters, Text::IsControl);
    return Text::Encode(characters);
}

void PeerLabels::ShowFlag(Sprite& sprite, std::string_view country)
{
    const std::shared_ptr<SpriteSheet> flags = SpriteSheet::Find("flags");
    const std::string code = Text::Lower(country);
    sprite.SetPicture(flags, flags->IndexOf(code) >= 0 ? code : "xx");
}
