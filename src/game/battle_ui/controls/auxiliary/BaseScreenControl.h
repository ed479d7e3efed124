#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "game/Engine.h"

namespace engine {
class Sprite;
class Touchable;
} // namespace engine

/// An on-screen button that can be greyed out. A `ScreenController` passes its presses on.
class BaseScreenControl : public Component {
public:
    void Describe(Fields& field) override;

    bool IsPressed() const;
    /// Unless it is shown, it is not active either.
    bool IsActive() const { return isActive && isShown; }
    void SetIsActive(bool active);
    void Activate();
    void Deactivate();

    /// With the new `IsActive`.
    Event<Ref<BaseScreenControl>, bool> StateChangedAction;

protected:
    virtual void Init();
    virtual void Destroyed();
    virtual void Enabled();
    virtual void Disabled();
    virtual void OnStateChanged();
    virtual void OnDown() { Log("OnDown"); }
    virtual void OnUp() { Log("OnUp"); }
    virtual void OnClick() { Log("OnClick"); }
    virtual void OnRelease() { Log("OnRelease"); }
    virtual void Log(std::string_view message) const;

    Ref<Touchable> uiItem;
    Ref<Sprite> controlSprite;
    float areaExtendQualifier = 0.07f;

private:
    void OnEnable() override;
    void OnDisable() override { Disabled(); }
    void OnDestroy() override { Destroyed(); }
    void SetShown(bool shown);

    Color colorNormalState = Color::WHITE;
    Color colorDisabledState = Color::WHITE;
    bool isDebugEnabled = true;
    bool isInitialized = false;
    bool isShown = false;
    bool isActive = true;
};
