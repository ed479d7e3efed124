#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;

/// A node of a document: an object that code finds by its style classes, whose classes its style rules read.
///
/// A rule hides the element while one of its `hideWhen` classes is on it or on an element above it, or while none of
/// its `showWhen` classes is. Its own displayed flag comes on top of the rules. A disabled element keeps its place,
/// greyed, and nothing in it can be tapped.
///
///     - { name: Price, Element: { classes: [cl-price], hideWhen: [cl-flag-maximally] }, Label: { style: number } }
class Element : public Component {
public:
    void Describe(Fields& field) override;

    const std::vector<std::string>& ClassList() const { return classes; }
    bool ClassListContains(std::string_view name) const;
    void AddToClassList(std::string_view name);
    void RemoveFromClassList(std::string_view name);
    void ClearClassList();

    bool IsDisplayed() const { return isDisplayed; }
    void SetDisplayed(bool displayed);
    bool IsElementEnabled() const { return isEnabled; }
    void SetElementEnabled(bool enabled);

    /// Whether the rules of this element let it show, from the classes of itself and the elements above.
    bool RulesAllow() const;

    /// The first element at or below `root` that carries the class, in document order; none without one.
    static Ref<Element> Q(const SceneObject& root, std::string_view name);
    /// The first element below this one with the class.
    Ref<Element> Q(std::string_view name) const { return Q(Object(), name); }
    /// Every element at or below `root`, in document order.
    static std::vector<Ref<Element>> All(const SceneObject& root);

    /// A copy of the template as this element's last child.
    Ref<SceneObject> AddTemplate(std::string_view path);

    /// The picture of the element's own sprite, by name.
    void SetBackground(std::string_view picture);
    /// The element's sprite shows this share of its width, from the left.
    void SetPercentWidth(float percent);

    /// After each change of its classes.
    Event<Ref<Element>> classesChanged;

private:
    void OnWake() override;
    void Refresh();
    /// Rules below this element read its classes.
    void RefreshBelow();
    void ShowEnabled();

    std::vector<std::string> classes;
    std::vector<std::string> hideWhen;
    std::vector<std::string> showWhen;
    bool isDisplayed = true;
    bool isEnabled = true;
};

/// Starts the object's document again from its own layout each time the object is enabled.
class Document : public Component {
public:
    void Describe(Fields& field) override;

    /// None while it is not enabled.
    Ref<SceneObject> RootObject() const { return root; }
    /// The first element of the document with the class.
    Ref<Element> Q(std::string_view name) const;

    /// After each rebuild, before anything else hears of the enable.
    Event<Ref<Document>> rebuilt;

private:
    void OnEnable() override;

    std::string layout;
    Ref<SceneObject> root;
};

} // namespace engine
