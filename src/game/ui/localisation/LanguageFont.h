#pragma once

#include "engine/content/Asset.h"

namespace engine {
class Font;
}

/// The typeface in which a language is written.
class LanguageFont : public engine::Asset {
public:
    void Describe(engine::Fields& field) override;

    /// Null where every label keeps the font of its style.
    std::shared_ptr<engine::Font> Face() const;

private:
    std::string font; ///< A name of the theme, or empty.
};
