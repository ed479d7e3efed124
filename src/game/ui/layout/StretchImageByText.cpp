/*
 * Fits a frame sprite to the size of the label on the same object. Waking finds the sprite and
 * subscribes to text changes; enabling and starting also run the same fitting.
 */
#include "game/ui/layout/StretchImageByText.h"

#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/core/logging/DT.h"

REGISTER_COMPONENT(StretchImageByText);

void StretchImageByText::Describe(Fields& field)
{
    field("sprite", sprite);
    field("addToTextLength", addToTextLength);
    field("addToTextHeight", addToTextHeight);
    field("dontStretchHeight", dontStretchHeight);
}

void StretchImageByText::OnWake()
{
    // Inactive children are searched too, since the frame may be hidden for an empty text.
    if (!sprite)
        sprite = Object().GetInChildren<Sprite>(Search::IncludeInactive);
    const Ref<Label> label = Object().Get<Label>();
    if (!label)
        return;

    // A mismatch is only reported, in development builds, and the frame is still stretched.
    if (sprite && Device::IsDevelopmentBuild() && label->GetAnchor() != sprite->GetAnchor()) {
        DT::LogError("You must setup the same anchor on the text and frame! Cur values: text.anchor = {0}, "
                     "frame.anchor = {1}",
                     label->GetAnchor(), sprite->GetAnchor());
    }
    label->textChanged += BIND(StretchImage);
}

bool StretchImageByText::HasParts() const
{
    if (!Object().Get<Label>()) {
        DT::LogError("Label {0}. Text mesh not found! ", Object().Path());
        return false;
    }
    if (!sprite)
        DT::LogError("Label {0}. Image to stretch not found! ", Object().Path());
    return bool(sprite);
}

void StretchImageByText::StretchImage()
{
    // HasParts goes first because the label and the sprite are used below without further checks.
    if (!HasParts() || !Object().IsActiveSelf())
        return;

    const Ref<Label> label = Object().Get<Label>();
    sprite->Object().SetActive(!label->Text().empty());

    // A mirrored sprite has a negative scale, which would otherwise give a negative size. A zero
    // scale cannot be divided by, so the frame gets an empty size instead.
    const Vector2 scale = glm::abs(sprite->Scale());
    if (Approximately(scale.x, 0.f) || Approximately(scale.y, 0.f)) {
        sprite->SetSize({});
        DT::Log("StretchImageByText. Some scale is 0 in object {0}. Hiding frame...", sprite->Object().Path());
        return;
    }

    // The sprite's scale multiplies its size again, so it is divided out: a text 100 wide at scale
    // 0.5 with 15 to add gives 215.
    const Vector2 text = label->LocalArea().Size() / scale;
    sprite->SetSize({addToTextLength + text.x, dontStretchHeight ? sprite->Size().y : addToTextHeight + text.y});
}
