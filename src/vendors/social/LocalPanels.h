#pragma once

#include "engine/async/Task.h"
#include "engine/base/Ref.h"
#include "engine/value/Value.h"
#include "engine/web/WebRequest.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace vendors {

/// Opens a local screen of a network's stand-in over every window of the game. It stands for another application's
/// screen, so the game loses the focus until `CloseLocalPanel`. None if the panel can't be made.
engine::Ref<engine::SceneObject> OpenLocalPanel(std::string_view path, std::string_view name);
void CloseLocalPanel(const engine::Ref<engine::SceneObject>& panel);

/// Shows a local dialog with its title and text until the user sends (true) or closes it (false).
engine::Task<bool> AskOnDialog(std::string name, std::string title, std::string text);

/// Runs the work in a later frame, as a device's plugin answers.
void Later(std::function<void()> work);

/// Replaces a stand-in's kept file in one step, so that a kill leaves the old or the new one. A failure is logged.
void Keep(const std::filesystem::path& file, const engine::Value& value);

/// Reads a stand-in's kept file, when there is one: `take` gets its JSON, none for text that is no JSON, and answers
/// whether it could use it. A file that it can't use is set aside, with the reason given.
void ReadKept(const std::filesystem::path& file, std::string_view damaged,
              const std::function<bool(const std::optional<engine::Value>&)>& take);

/// The JSON answer of a stand-in, or none for a failed request or an answer that is no JSON.
engine::Task<std::optional<engine::Value>> AskStandIn(engine::WebRequest::Pointer request);

} // namespace vendors
