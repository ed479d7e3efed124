#pragma once

#include "engine/base/Color.h"
#include "game/Engine.h"

#include <string>
#include <string_view>

/// Lets code tint, relabel and resize an interface object without knowing what it shows. By itself it shows nothing.
class InterfaceElementBase : public Component {
public:
    void Describe(Fields& field) override;

    /// The object that it stands for: its own, unless content names another.
    virtual Ref<SceneObject> Go() const { return go ? go : Ref<SceneObject>(&Object()); }

    virtual Color GetColor() const { return Color::WHITE; }
    virtual void SetColor(Color) {}
    virtual std::string GetText() const { return {}; }
    virtual void SetText(std::string_view) {}
    virtual Vector3 GetSize() const { return {1, 1, 1}; }
    virtual void SetSize(Vector3) {}

private:
    Ref<SceneObject> go;
};
