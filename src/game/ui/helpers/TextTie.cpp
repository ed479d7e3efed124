/*
 * Moves an object along with one end of a label. The object follows only a text that is set
 * through `SetText`, which measures the gap before the change and restores it afterwards.
 */
#include "game/ui/helpers/TextTie.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/core/logging/DT.h"

REGISTER_COMPONENT(TextTie);

void TextTie::Describe(Fields& field)
{
    field("tiedObject", tiedObject);
    field("location", location);
    field("textMesh", textMesh);
}

Ref<Label> TextTie::TextMesh() const
{
    return textMesh ? textMesh : Object().Get<Label>();
}

Vector3 TextTie::GetTiePosition() const
{
    const Ref<Label> label = TextMesh();
    const Anchor end = location == Location::RightCenter ? Anchor::Right : Anchor::Left;
    return label->Object().PointToWorld({AnchorPoint(label->LocalArea(), end), 0});
}

void TextTie::SetText(std::string text)
{
    try {
        // Measured before the text changes, because the end moves with it. With the object at 110
        // and the end at 100 the offset is 10; if the end moves to 130, the object goes to 140.
        const Vector3 offset = tiedObject->Position() - GetTiePosition();
        TextMesh()->SetText(std::move(text));
        tiedObject->SetPosition(GetTiePosition() + offset);
    } catch (const std::exception& error) {
        DT::LogError("Exception in TextTie.SetText()\nMessage = {0}\nStackTrace = {1}", error.what(), Object().Path());
    }
}
