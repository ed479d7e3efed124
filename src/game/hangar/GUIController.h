#pragma once

#include "game/Engine.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ScrollArea;
class Touchable;
} // namespace engine

/// Passes the clicks of the buttons that say `onClick: ButtonClick` to whoever listens for the button's name.
class GUIController : public Component {
public:
    static constexpr float NOTHING_TO_SCROLL = -1;
    static constexpr float SCROLL_JUMP = 2;

    static Ref<GUIController> Instance() { return instance; }

    /// These throw before the controller has woken. A name's handlers run in the order in which they were added.
    static void ListenButtonClick(const std::string& name, Delegate<std::string> handler);
    static void ListenButtonClickUIItem(const std::string& name, Delegate<std::string, Ref<Touchable>> handler);
    static void RemoveButtonClickListener(const std::string& name, const Delegate<std::string>& handler);

    /// Call it every frame with its last result. It glides to a position from 0 to 1, and jumps to one that has
    /// `SCROLL_JUMP` added.
    static float ScrollPanel(const Ref<ScrollArea>& area, float position);

    /// These give `current` if it is set, and otherwise look below the parent and log what is missing.
    static Ref<SceneObject> CheckReferentObject(const SceneObject& parent, std::string_view path,
                                                const Ref<SceneObject>& current);
    static std::vector<Ref<SceneObject>> CheckReferentObject(const SceneObject& parent,
                                                             const std::vector<std::string>& paths,
                                                             std::optional<std::vector<Ref<SceneObject>>> current);
    template <class T>
    static Ref<T> CheckReferentObject(const SceneObject& parent, std::string_view path, const Ref<T>& current,
                                      bool verbose)
    {
        if (current)
            return current;
        const Ref<SceneObject> child = verbose ? CheckReferentObject(parent, path, nullptr) : parent.Find(path);
        if (!child)
            return nullptr;
        const Ref<T> component = child->Get<T>();
        if (!component)
            LogMissingComponent(typeid(T), path);
        return component;
    }

    void Describe(Fields& field) override;
    void ButtonClick(const Ref<Touchable>& item);
    void ButtonClickUIItem(const Ref<Touchable>& item);

    static inline float halfScreenWidth = 0;

private:
    void OnWake() override;
    void OnStart() override;

    static void LogMissingComponent(const std::type_info& type, std::string_view path);

    static inline Ref<GUIController> instance;

    std::map<std::string, Event<std::string>> buttonClicks;
    std::map<std::string, Event<std::string, Ref<Touchable>>> buttonClicksUIItem;
};
