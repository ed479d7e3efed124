#pragma once

#include "engine/base/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font;

struct TextStyle {
    std::shared_ptr<Font> font;
    float size = 30;
    float tracking = 0; ///< Extra room between letters, as a part of the size.
    Color color = Color::WHITE;
    bool capitals = false;
    bool shadow = false;
};

/// The palette, fonts and text styles of `content/Theme.yaml`.
namespace Theme {

/// These log an unknown name once, and give white, the body font or the body style.
Color ColorNamed(std::string_view name);
const std::shared_ptr<Font>& FontNamed(std::string_view name);
const TextStyle& StyleNamed(std::string_view name);

const std::vector<std::string>& FallbackFontFiles();

} // namespace Theme
} // namespace engine
