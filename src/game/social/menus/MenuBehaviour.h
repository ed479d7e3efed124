#pragma once

#include "engine/base/Math.h"
#include "game/Engine.h"

class ContextMenu;
namespace engine {
class Sprite;
}
class IMessageBrokerGlobal;
class ProfileInfo;

/// Opens a `ContextMenu` at the pointer, and closes it at a touch outside. Subclasses carry out its items.
class MenuBehaviour : public Component {
public:
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    /// A menu whose items are all hidden stays closed.
    void ShowContextMenu();

    /// In screen pixels.
    Rect GetContextMenuRect() const { return contextMenuRect; }
    bool IsOpenAt(Vector2 screenPoint) const;

protected:
    MenuBehaviour() = default;

    void OnWake() override;
    virtual void AfterInjectionHandler() {}
    virtual void SetContextMenuPosition();
    void RecalcContextMenuRect();

    Ref<ContextMenu> contextMenu;
    Ref<Sprite> sprBgRenderer; ///< The menu's background, which its rectangle follows.
    Bounds contextMenuBounds;  ///< Of the background, in the world.
    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;

private:
    void OnUpdate() override;

    Rect contextMenuRect;
    bool ignoreInputThisFrame = false;
};
