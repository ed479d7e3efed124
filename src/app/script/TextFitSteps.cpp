#include "app/script/ScreenTarget.h"
#include "app/script/ScriptLine.h"
#include "app/script/Vocabulary.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touchable.h"
#include "game/battle_ui/markers/TankIndicator.h"

#include <fmt/format.h>

namespace app {

using namespace engine;

namespace {

/// Interface units by which a text may pass its box or another text, as the soft edges of a panel allow.
constexpr float SLACK = 3;
/// Below this part of its style's size a text that shrank to fit is too small to read.
constexpr float SMALLEST_READABLE_SHRINK = 0.5f;
/// Lines of text touch where the descent of one meets the ascent of the next: more than this part of the lower one's
/// height is an overlap.
constexpr float OVERLAPPING_HEIGHT = 0.3f;

bool Holds(const Rect& outer, const Rect& inner)
{
    return inner.x >= outer.x - SLACK && inner.y >= outer.y - SLACK && inner.Max().x <= outer.Max().x + SLACK &&
           inner.Max().y <= outer.Max().y + SLACK;
}

/// A label that a player reads, with the sprite that it is written on: the face of its button, its panel.
struct ShownText {
    Ref<Label> label;
    Rect area;
    const Sprite* box = nullptr;
    Rect boxArea;
    const InterfaceCamera* camera = nullptr;
};

const Sprite* BoxAround(const SceneObject& object, const Rect& area, Rect& boxArea)
{
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        const Ref<Sprite> sprite = above->Get<Sprite>();
        if (!sprite || !sprite->IsActiveAndEnabled() || !sprite->Picture() || sprite->Alpha() <= 0)
            continue;
        // A caption beside an icon is not in it.
        boxArea = Flatten(sprite->WorldBounds());
        if (boxArea.Contains(area.Center()))
            return sprite.Get();
    }
    return nullptr;
}

/// A damage number rises off its marker within a second, close behind the last as fast as the shots land: a player
/// reads it in passing, and it never stands still to be laid out.
bool IsPassing(const Label& label)
{
    const Ref<TankIndicator> marker = label.Object().GetInParents<TankIndicator>();
    return marker && marker->IsDamageNumber(label);
}

std::optional<ShownText> Read(const Ref<Label>& label, std::vector<std::string>& faults)
{
    if (!IsOnShow(*label) || Text::Trim(label->PlainText()).empty() || IsPassing(*label))
        return std::nullopt;
    const SceneObject& object = label->Object();
    const Ref<InterfaceCamera> camera = InterfaceCamera::Of(object);
    if (!camera)
        return std::nullopt;

    ShownText shown{.label = label, .area = Flatten(label->WorldBounds()), .camera = camera.Get()};
    // What a list has scrolled partly out of sight is whole again when it scrolls back.
    if (const Ref<ScrollArea> scroller = ScrollArea::Above(object)) {
        if (const auto window = scroller->WindowFor(object); window && !Holds(*window, shown.area))
            return std::nullopt;
    }

    const std::string says = fmt::format("{} \"{}\"", object.Path(), Text::Replace(label->PlainText(), "\n", "\\n"));
    if (!Holds(camera->VisibleExtents(), shown.area))
        faults.push_back(says + " runs off the screen");
    if (const int most = label->MaxCharacters(); most > 0 && std::ssize(Text::Decode(label->PlainText())) > most)
        faults.push_back(fmt::format("{} is cut after {} characters", says, most));
    if (const float size = label->Format().size; label->Layout().size < size * SMALLEST_READABLE_SHRINK)
        faults.push_back(fmt::format("{} has shrunk to {:.0f} % to fit", says, 100 * label->Layout().size / size));
    shown.box = BoxAround(object, shown.area, shown.boxArea);
    if (shown.box && !Holds(shown.boxArea, shown.area))
        faults.push_back(fmt::format("{} overflows {}", says, shown.box->Object().Path()));
    return shown;
}

/// Texts on one box, or both on none, must not cross. Those on different boxes are as far apart as their boxes are.
void FindOverlaps(const std::vector<ShownText>& texts, std::vector<std::string>& faults)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const ShownText& one = texts[i];
            const ShownText& other = texts[j];
            if (one.box != other.box || one.camera != other.camera)
                continue;
            const Rect both = one.area.Intersection(other.area);
            const float lower = std::min(one.area.height, other.area.height);
            if (both.width > SLACK && both.height > lower * OVERLAPPING_HEIGHT)
                faults.push_back(fmt::format("{} \"{}\" overlaps {} \"{}\"", one.label->Object().Path(),
                                             one.label->PlainText(), other.label->Object().Path(),
                                             other.label->PlainText()));
        }
    }
}

/// A button drawn on a box: a text of that box that is not its own must keep off it.
struct ShownButton {
    const SceneObject* object = nullptr;
    Rect area;
    const Sprite* box = nullptr;
};

std::vector<ShownButton> ReadButtons()
{
    std::vector<ShownButton> buttons;
    for (const Ref<Touchable>& touchable : Scenes::FindAll<Touchable>()) {
        const Ref<Sprite> face = touchable->Object().Get<Sprite>();
        if (!touchable->IsActiveAndEnabled() || !face || !face->IsActiveAndEnabled() || !face->Picture() ||
            face->Alpha() <= 0)
            continue;
        ShownButton button{.object = &touchable->Object(), .area = Flatten(face->WorldBounds())};
        Rect boxArea;
        button.box = BoxAround(touchable->Object(), button.area, boxArea);
        if (button.box)
            buttons.push_back(button);
    }
    return buttons;
}

/// A title that runs under the close button beside it reads as cut, though the label holds it whole.
void FindTextsUnderButtons(const std::vector<ShownText>& texts, const std::vector<ShownButton>& buttons,
                           std::vector<std::string>& faults)
{
    for (const ShownText& text : texts) {
        for (const ShownButton& button : buttons) {
            if (!text.box || text.box != button.box || text.label->Object().IsWithin(*button.object))
                continue;
            const Rect both = text.area.Intersection(button.area);
            if (both.width > SLACK && both.height > text.area.height * OVERLAPPING_HEIGHT)
                faults.push_back(fmt::format("{} \"{}\" runs under {}", text.label->Object().Path(),
                                             text.label->PlainText(), button.object->Path()));
        }
    }
}

// texts fit: every text on the screen shows whole, inside its box and clear of the others
const StepDefinition textsFit("texts", [](ScriptLine& line) -> ScriptStep {
    if (line.Word("'fit'") != "fit")
        throw ScriptError("the step is 'texts fit'");
    return Do([] {
        std::vector<std::string> faults;
        std::vector<ShownText> texts;
        for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
            if (auto shown = Read(label, faults))
                texts.push_back(std::move(*shown));
        }
        FindOverlaps(texts, faults);
        FindTextsUnderButtons(texts, ReadButtons(), faults);
        if (!faults.empty())
            throw ScriptError(fmt::format("{} texts do not fit:\n  {}", faults.size(), fmt::join(faults, "\n  ")));
    });
});

} // namespace
} // namespace app
