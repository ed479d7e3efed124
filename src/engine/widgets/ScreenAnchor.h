#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/Anchor.h"

#include <vector>

namespace engine {

class InterfaceCamera;

/// Keeps its object on one of the nine points of the screen, in every frame. Its z stays.
class ScreenAnchor : public Component {
public:
    /// Those that are active in the scene, in tree order.
    static std::vector<Ref<ScreenAnchor>> All();

    void Describe(Fields& field) override;

    Anchor Point() const { return point; }
    void SetPoint(Anchor value);
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);

    /// The assigned camera; without one it goes by `InterfaceCamera::Of` its object.
    Ref<InterfaceCamera> GetCamera() const { return camera; }
    void SetCamera(const Ref<InterfaceCamera>& value);

    void UpdateNow();

protected:
    void OnEnable() override { UpdateNow(); }

private:
    void OnLateUpdate() override { UpdateNow(); }

    Anchor point = Anchor::Center;
    Vector2 offset{};
    Ref<InterfaceCamera> camera;
};

} // namespace engine
