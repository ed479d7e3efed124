#pragma once

#include "engine/widgets/Control.h"

#include <functional>
#include <string>

namespace engine {

class Label;
struct Keystroke;

/// A text that the player edits. A tap gives it the focus; Return, Escape or a press elsewhere take it away, and Tab
/// passes it to the next field.
class TextField : public Control {
public:
    /// The field that has the focus, or none.
    static Ref<TextField> Focused();

    void Describe(Fields& field) override;

    const std::string& Text() const { return text; }
    void SetText(std::string value);

    /// Shown while the text is empty.
    const std::string& Placeholder() const { return placeholder; }
    void SetPlaceholder(std::string value);

    Ref<Label> GetLabel() const { return label; }

    bool HasFocus() const;
    void SetFocus(bool focus);

    /// Whenever the text really changes, also from code. A handler may set the text again.
    Event<Ref<TextField>> changed;
    Event<Ref<TextField>> submitted;
    Event<Ref<TextField>> focusChanged;

    int maxLength = 0; ///< For typing; 0 is any number of characters.

protected:
    void OnWake() override;
    void OnStart() override { Refresh(); }
    void OnDisable() override;

private:
    void OnUpdate() override;
    void OnClick();
    void Apply(const Keystroke& stroke);
    void Type(std::string_view typed);
    void Edit(std::string edited, int newCaret);
    void FocusNext();
    bool Fits(std::u32string_view shown) const;
    int MostThatFit(int limit, const std::function<std::u32string_view(int)>& piece) const;
    void Refresh();

    std::string text;
    std::string placeholder;
    std::string key; ///< Of the placeholder.
    Ref<Label> label;
    Ref<Label> placeholderLabel;
    Ref<SceneObject> caretObject;
    Ref<SceneObject> focusObject;
    MethodLink onChange, onSubmit;
    bool isPassword = false;
    int caret = 0;
    int firstShown = 0;
    double blinkStart = 0;
};

} // namespace engine
