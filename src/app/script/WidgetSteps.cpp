/*
 * Gives scripts their words for widgets on screen: a place to press or point at, two conditions
 * and two notes on the scene tree. Each parser takes its words from the line once and returns a
 * closure, which looks at the scene anew at every call.
 */
#include "app/script/SceneTree.h"
#include "app/script/ScreenTarget.h"
#include "app/script/ScriptPlace.h"
#include "app/script/Vocabulary.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"

namespace app {

using namespace engine;

namespace {

const NamedPlaceDefinition widgetPlace([](ScriptLine& line, PlaceUse use) -> ScriptPlace {
    return [use, target = ScreenTarget(line)] { return use == PlaceUse::Press ? target.Reach() : target.Middle(); };
});

// text "..." [in PATH]
const ConditionDefinition textCondition("text", [](ScriptLine& line) -> ScriptCondition {
    const std::string text = line.Text("a text");
    const std::string path = line.Accept("in") ? line.Word("an object's path") : "";
    return [=] {
        // Asked only without a path, since the path test below needs a label's object.
        if (path.empty() && ImmediateControlSays(text))
            return true;
        // Looked up at each check; a path that yields no objects makes the condition false.
        const std::vector<SceneObject*> places = path.empty() ? std::vector<SceneObject*>() : ActiveObjectsAt(path);
        return std::ranges::any_of(Scenes::FindAll<Label>(), [&](const Ref<Label>& label) {
            const auto holdsLabel = [&](SceneObject* place) { return label->Object().IsWithin(*place); };
            return Text::Contains(label->PlainText(), text) && IsOnShow(*label) &&
                   (path.empty() || std::ranges::any_of(places, holdsLabel));
        });
    };
});

// tappable PATH | "text"
const ConditionDefinition tappableCondition("tappable", [](ScriptLine& line) -> ScriptCondition {
    return [target = ScreenTarget(line)] {
        try {
            // Called only for its ScriptError, which here means "no" instead of ending the script;
            // other exceptions still pass through.
            target.Reach();
            return true;
        } catch (const ScriptError&) {
            return false;
        }
    };
});

const TreeAnnotation immediateTexts([](SceneObject& object) { return ImmediateControlsOf(object); });

const TreeAnnotation visibleText([](SceneObject& object) {
    const Ref<Label> label = object.Get<Label>();
    // Line breaks are written as \n, so the note stays on one line.
    return label && IsOnShow(*label) ? '"' + Text::Replace(label->PlainText(), "\n", "\\n") + '"' : "";
});

} // namespace
} // namespace app
