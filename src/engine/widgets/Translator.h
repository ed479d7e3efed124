#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

/// The one way a text that content or code names by its key reaches the player's language: the labels and text
/// fields of every screen, and the vendors' local panels, all ask it. The game installs one as its texts come; until
/// then a key shows as it is.
class Translator {
public:
    virtual ~Translator() = default;

    /// Keeps the text of a label or text field translated, also across a change of language.
    virtual void Keep(SceneObject& object, const std::string& key) = 0;
    /// The text in the player's language, with %%0, %%1… filled.
    virtual std::string Text(std::string_view key, const std::vector<std::string>& parameters) const = 0;

    /// None until the game installs one; what is installed stays alive until it is taken out again.
    static Translator* Current() { return current; }
    static void Install(Translator* translator) { current = translator; }

    /// The text of a key, or the key itself while no translator is installed.
    static std::string Translate(std::string_view key, const std::vector<std::string>& parameters = {})
    {
        return current ? current->Text(key, parameters) : std::string(key);
    }

private:
    static inline Translator* current = nullptr;
};

} // namespace engine
