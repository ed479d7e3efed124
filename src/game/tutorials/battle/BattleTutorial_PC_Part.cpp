/*
 * Shows key pictures with the tutor's message and makes room for them in its frame. The frame's
 * own extra length is remembered at the start, raised each time a picture is set, and put back
 * when the message is hidden, so that one lesson's widening does not carry over into the next. The
 * stretcher is optional: without it the pictures still appear, but nothing is aligned.
 */
#include "game/tutorials/battle/BattleTutorial_PC_Part.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/tutorials/battle/BattleTutorial.h"
#include "game/ui/layout/StretchImageByText.h"

void BattleTutorial_PC_Part::Describe(Fields& field)
{
    field.Required("battleTutorial", battleTutorial);
    field.Required("spr", spr);
    field.Required("sprAlt", sprAlt);
    field("imageStretcher", imageStretcher);
    field("sprXPadding", sprXPadding);
}

void BattleTutorial_PC_Part::OnStart()
{
    if (imageStretcher)
        defaultAddToTextLength = imageStretcher->addToTextLength;
}

void BattleTutorial_PC_Part::SetBtnsSprite(Sprite& sprite, std::string_view name) const
{
    sprite.Object().SetActive(true);
    sprite.SetPicture(name);
    // Comes after the picture is set, since the place is worked out from the sprite's width.
    Align();
}

void BattleTutorial_PC_Part::Align() const
{
    if (!imageStretcher)
        return;
    const Label& message = battleTutorial->TutorMessage();
    const float halfPicture = spr->LocalArea().width / 2;
    // With text 300 wide, a picture 100 wide and the default padding of 20, `spr` goes to x = 300
    // + 50 + 20 = 370, and the frame gets 50 + 10 = 60 more. The addition builds up with each call
    // until `HideTutorMessage` resets it.
    spr->Object().SetLocalPosition({message.Measure(message.Text()).width + halfPicture + sprXPadding, 0, 0});
    imageStretcher->addToTextLength += halfPicture + sprXPadding / 2;
    imageStretcher->StretchImage();
}

Routine BattleTutorial_PC_Part::HideTutorMessage()
{
    co_await battleTutorial->HideTutorMessage();
    spr->Object().SetActive(false);
    sprAlt->Object().SetActive(false);
    if (imageStretcher)
        imageStretcher->addToTextLength = defaultAddToTextLength;
}
