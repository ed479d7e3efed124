#pragma once

#include "game/Engine.h"

#include <memory>
#include <vector>

class NotificationWindowButton;
namespace Notifications {
class Notification;
}
namespace engine {
class Label;
class ScrollArea;
class Stack;
} // namespace engine

/// The window that shows one notification of the server: its header, its text and the buttons that it asks for.
class NotificationWindow : public Component {
public:
    static constexpr const char* OBJECT_NAME = "NotificationWindow";

    static Ref<NotificationWindow> Instance() { return instance; }
    static Ref<NotificationWindow> Instantiate(const Ref<SceneObject>& windowTemplate, const Ref<SceneObject>& parent);

    /// The callback removes the notification from the queue; it runs after its button has done its part.
    void FillData(std::shared_ptr<Notifications::Notification> shown, Delegate<> clicked);

    void Describe(Fields& field) override;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void ShowPicture();

    static inline Ref<NotificationWindow> instance;

    Ref<Label> lblHeader;
    Ref<Label> lblText;
    Ref<ScrollArea> scrollableArea;
    Ref<SceneObject> sprBackground; ///< Made for the shown notification's picture.
    std::vector<Ref<NotificationWindowButton>> windowButtons;
    Ref<Stack> buttonsUniAligner;
    std::shared_ptr<Notifications::Notification> notification;
    Delegate<> clickedAction;
};
