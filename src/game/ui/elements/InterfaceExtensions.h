#pragma once

#include "game/ui/elements/InterfaceElementBase.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The elements for the two kinds of widget. Each takes the widget of its object, unless content names another.
namespace InterfaceExtensions {

/// Its text is the name of its picture.
class Sprite : public InterfaceElementBase {
public:
    void Describe(Fields& field) override;

    Ref<SceneObject> Go() const override;
    Color GetColor() const override;
    void SetColor(Color color) override;
    std::string GetText() const override;
    void SetText(std::string_view text) override;

protected:
    Ref<engine::Sprite> Wrapped() const;

private:
    Ref<engine::Sprite> sprite;
};

class TextMesh : public InterfaceElementBase {
public:
    void Describe(Fields& field) override;

    Ref<SceneObject> Go() const override;
    Color GetColor() const override;
    void SetColor(Color color) override;
    std::string GetText() const override;
    void SetText(std::string_view text) override;

private:
    Ref<Label> Wrapped() const;

    Ref<Label> textMesh;
};

} // namespace InterfaceExtensions
