#pragma once

#include "game/Engine.h"

#include <string_view>
#include <vector>

namespace engine {
class HitBox;
}

/// A button that a `PanelBtnsSwitcher` can single out.
struct UIButton : Component {
    void Describe(Fields& field) override;

    Ref<HitBox> boxCollider;
    Ref<SceneObject> depthMask; ///< While it is active, the button shows through the dark layer.
};

struct UIField : Component {
    void Describe(Fields& field) override;

    Ref<SceneObject> depthmask;
};

/// Leaves one button tappable, and lifts buttons and fields through a tutorial's dark layer. They go by their objects'
/// names, and an unknown one throws.
class PanelBtnsSwitcher : public Component {
public:
    static Ref<PanelBtnsSwitcher> Instance() { return instance; }
    static void SetActiveBtn(std::string_view name, bool on);
    static void SetActiveAllBtns(bool on);
    static void SetActiveJustThisBtn(std::string_view name, bool on);
    static void SetFieldVisibleThruBlackLayer(std::string_view name, bool on);

    void Describe(Fields& field) override;

private:
    void OnWake() override { instance = this; }

    static inline Ref<PanelBtnsSwitcher> instance;

    std::vector<Ref<UIButton>> hangarBtnsList;
    std::vector<Ref<UIField>> hangarFieldsList;
};
