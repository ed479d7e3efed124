#include "engine/widgets/Theme.h"

#include "engine/base/Logger.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/widgets/Font.h"

#include <map>
#include <set>

namespace engine {

namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Look {
    ByName<Color> colors;
    ByName<std::shared_ptr<Font>> fonts;
    ByName<TextStyle> styles;
    std::vector<std::string> fallbackFonts;
};

template <class T>
const T& Pick(const ByName<T>& all, std::string_view name, std::string_view kind, const std::string& standIn)
{
    // The transparent comparison of the map lets a `string_view` be looked up without building a
    // string.
    if (const auto found = all.find(name); found != all.end())
        return found->second;
    // Each distinct message is kept here, so a name that is missed every frame is logged once.
    static std::set<std::string> said;
    if (const auto [text, isNew] = said.insert(fmt::format("The theme has no {} '{}'", kind, name)); isNew)
        Logger::Warning(*text);
    return all.at(standIn);
}

TextStyle ReadStyle(const ContentNode& node, const Look& look)
{
    TextStyle style;
    std::string font;
    Fields field;
    field("font", font);
    field("size", style.size);
    field("tracking", style.tracking);
    field("color", style.color);
    field("capitals", style.capitals);
    field("shadow", style.shadow);
    field.Read(node, typeid(TextStyle));
    style.font = Pick(look.fonts, font, "font", "body");
    return style;
}

Look ReadLook()
{
    const auto file = Resources::ReadYaml("Theme");
    if (!file)
        throw ContentError("content/Theme.yaml is missing");

    Look look;
    for (const ContentNode& entry : file->At("color").Entries())
        look.colors[entry.Key()] = entry.As<Color>();
    for (const ContentNode& entry : file->At("fonts").Entries())
        look.fonts[entry.Key()] = std::make_shared<Font>(entry.Key(), entry.Scalar());
    // Must follow the fonts: `ReadStyle` looks up each style's font in the partly filled `look`.
    for (const ContentNode& entry : file->At("textStyles").Entries())
        look.styles[entry.Key()] = ReadStyle(entry, look);
    look.fallbackFonts = file->At("fallbackFonts").As<std::vector<std::string>>();
    return look;
}

const Look& TheLook()
{
    // If `ReadLook` throws, the static stays uninitialised and the next call reads again.
    static const Look look = ReadLook();
    return look;
}

} // namespace

Color Theme::ColorNamed(std::string_view name)
{
    return Pick(TheLook().colors, name, "colour", "white");
}

const std::shared_ptr<Font>& Theme::FontNamed(std::string_view name)
{
    return Pick(TheLook().fonts, name, "font", "body");
}

const TextStyle& Theme::StyleNamed(std::string_view name)
{
    return Pick(TheLook().styles, name, "text style", "body");
}

const std::vector<std::string>& Theme::FallbackFontFiles()
{
    return TheLook().fallbackFonts;
}

} // namespace engine
