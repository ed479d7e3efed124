/*
 * Shows a measured ping as a number and a coloured lamp.
 */
#include "game/server/choice/PingIndicator.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

#include <fmt/format.h>

constexpr float UNMEASURED_ALPHA = 0.3f;

REGISTER_COMPONENT(PingIndicator);

void PingIndicator::Describe(Fields& field)
{
    field.Required("sprite", sprite);
    field.Required("text", text);
    field("pingGood", pingGood);
}

void PingIndicator::OnStart()
{
    sprite->SetAlpha(UNMEASURED_ALPHA);
}

void PingIndicator::SetPing(int ping)
{
    sprite->SetAlpha(1);
    // The limit itself still counts as good: by default 200 is green and 201 is red.
    sprite->SetPicture(ping > pingGood ? "btnRed" : "btnGreen");
    // Taking the absolute value first keeps the lamp mirrored on repeated calls: 1 becomes -1, and
    // -1 stays -1.
    sprite->SetScale({-std::abs(sprite->Scale().x), sprite->Scale().y});
    text->SetText(fmt::format("ping {} ms", ping));
}
