#pragma once

#include "game/Engine.h"

namespace engine {
class Font;
class Label;
class TextField;
} // namespace engine

/// Keeps the label of its object, or the placeholder of its text field, in the player's language.
class LabelLocalizationAgent : public Component {
public:
    /// Gives an object an agent with this key. An agent that is there already keeps a key of its own.
    static void Attach(SceneObject& object, const std::string& key);

    /// Gives an agent to the descendant at `path`, unless it has one.
    static void LocalizeTranformChild(const Ref<SceneObject>& parent, std::string_view path, const std::string& key);

    /// Gives the label at `path` another key than its template's, and shows its text at once.
    static void Rekey(const Ref<SceneObject>& parent, std::string_view path, std::string key);

    void Describe(Fields& field) override;

    /// The object's name, if no key was given.
    const std::string& Key() const { return key.empty() ? Object().Name() : key; }

    /// The label follows at the next `LocalizeLabel` or `SetParameter`.
    void SetKey(std::string value) { key = std::move(value); }

    /// What stands for %%0.
    const std::string& Parameter() const { return parameter; }
    void SetParameter(std::string value);

    void LocalizeLabel();
    virtual std::string GetLocalizedString() const;
    const std::string& LocString() const { return locString; }

    /// None on a text field.
    Ref<Label> TextMesh() const;
    std::shared_ptr<Font> GetFont() const;

    bool isUpperCase = false;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Ref<TextField> TextInput() const;

    std::string key;
    std::string parameter;
    std::string locString;
};
