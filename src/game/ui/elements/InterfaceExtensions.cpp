/*
 * Puts a picture or a label behind the same colour and text calls, so that a caller needs to know
 * only the base element. Each accessor finds its widget anew through `Wrapped`; without one, a
 * getter gives white or an empty text and a setter does nothing.
 */
#include "game/ui/elements/InterfaceExtensions.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace InterfaceExtensions {

REGISTER_COMPONENT(Sprite);

void Sprite::Describe(Fields& field)
{
    InterfaceElementBase::Describe(field);
    field("sprite", sprite);
}

// A sprite named in content wins; otherwise it is looked up on the base's object, which is `go` or
// the component's own. The base's `Go` is called by its qualified name, so the override plays no
// part here.
Ref<engine::Sprite> Sprite::Wrapped() const
{
    return sprite ? sprite : InterfaceElementBase::Go()->Get<engine::Sprite>();
}

Ref<SceneObject> Sprite::Go() const
{
    return sprite ? Ref<SceneObject>(&sprite->Object()) : InterfaceElementBase::Go();
}

Color Sprite::GetColor() const
{
    return Wrapped() ? Wrapped()->GetColor() : Color::WHITE;
}

void Sprite::SetColor(Color color)
{
    if (Wrapped())
        Wrapped()->SetColor(color);
}

std::string Sprite::GetText() const
{
    return Wrapped() ? Wrapped()->PictureName() : "";
}

void Sprite::SetText(std::string_view text)
{
    // An empty name leaves the present picture in place.
    if (Wrapped() && !text.empty())
        Wrapped()->SetPicture(text);
}

REGISTER_COMPONENT(TextMesh);

void TextMesh::Describe(Fields& field)
{
    InterfaceElementBase::Describe(field);
    field("textMesh", textMesh);
}

Ref<Label> TextMesh::Wrapped() const
{
    return textMesh ? textMesh : InterfaceElementBase::Go()->Get<Label>();
}

Ref<SceneObject> TextMesh::Go() const
{
    return textMesh ? Ref<SceneObject>(&textMesh->Object()) : InterfaceElementBase::Go();
}

Color TextMesh::GetColor() const
{
    return Wrapped() ? Wrapped()->GetColor() : Color::WHITE;
}

void TextMesh::SetColor(Color color)
{
    if (Wrapped())
        Wrapped()->SetColor(color);
}

std::string TextMesh::GetText() const
{
    return Wrapped() ? Wrapped()->Text() : "";
}

void TextMesh::SetText(std::string_view text)
{
    // Unlike an empty picture name, an empty text is passed on.
    if (Wrapped())
        Wrapped()->SetText(std::string(text));
}

} // namespace InterfaceExtensions
