#pragma once

#include "game/Engine.h"

#include <string>
#include <string_view>
#include <vector>

/// The developer log on the screen: while the profile routes the debug channels here, their lines fill a list that
/// can be hidden and cleared, in place of the log.
class DebugPanel : public Component {
public:
    static Ref<DebugPanel> Instance() { return instance; }

    /// From any thread; a line from another one is handed to the main thread. Without a panel it is lost.
    static void Log(std::string_view text);

    void Describe(Fields& field) override;

    void Clear() { listLog.clear(); }
    void Toggle();

    const std::vector<std::string>& Lines() const { return listLog; }

    /// A drawing pass of the open panel: only the lines inside the scroll view are laid out.
    void OnGui();

private:
    static constexpr float BUTTON_MIN_WIDTH = 300;

    void OnWake() override;
    void OnDestroy() override;
    static void Append(std::string text);

    static inline Ref<DebugPanel> instance;

    Ref<SceneObject> wrapper;
    std::vector<std::string> listLog;
    Vector2 scroolPos{};
};
