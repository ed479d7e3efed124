/*
 * Serves named pictures out of the generated atlas and out of textures cut up at run time. The
 * first `Find` reads the index and keeps its sheets for the rest of the program, while the atlas
 * pages wait until a picture's `GetTexture` asks for one. Made sheets are listed here only weakly,
 * so they last as long as somebody outside holds them.
 */
#include "engine/widgets/SpriteSheet.h"

#include "engine/base/Files.h"
#include "engine/base/Logger.h"
#include "engine/device/Folders.h"
#include "engine/render/Texture.h"
#include "engine/value/Json.h"

namespace engine {

namespace {

std::string variant = "2x";
std::map<std::string, std::weak_ptr<SpriteSheet>, std::less<>> madeSheets;

// A missing file and an unreadable one both give an empty text, so callers have one kind of
// failure to handle.
std::string ReadGenerated(const std::string& name)
{
    const auto file = Folders::FindContent("sprites/" + name);
    return file ? Files::TryRead(*file).value_or("") : "";
}

std::shared_ptr<Texture> LoadPage(int page)
{
    const std::string name = fmt::format("page{}.png", page);
    auto texture = Texture::Decode(ReadGenerated(name));
    if (!texture) {
        Logger::Warning(fmt::format("The sprites' {} is missing or damaged; build again", name));
        return nullptr;
    }
    texture->name = name;
    texture->wrap = TextureWrap::Clamp;
    texture->mipmaps = true;
    return texture;
}

Vector4 ReadNumbers(const Value& list)
{
    return {list[0].FloatOr(0), list[1].FloatOr(0), list[2].FloatOr(0), list[3].FloatOr(0)};
}

// `region` is listed as x, y, width and height, but `inked` as two corners. The numbers 0.1, 0.2,
// 0.9, 0.8 give an inked part 0.8 wide, where a region would be 0.9 wide.
SpritePicture ReadPicture(const Value& entry)
{
    const Vector4 region = ReadNumbers(entry["region"]);
    const Vector4 inked = ReadNumbers(entry["inked"]);
    return {.name = entry["name"].TextOr(""),
            .size = Vector2(ReadNumbers(entry["size"])),
            .region = {region.x, region.y, region.z, region.w},
            .inked = Rect::FromMinMax({inked.x, inked.y}, {inked.z, inked.w}),
            .borders = ReadNumbers(entry["borders"]),
            .page = entry["page"].IntOr(0)};
}

} // namespace

const Texture* SpritePicture::GetTexture() const
{
    if (texture)
        return texture.get();

    // Never freed, so that no page is destroyed among the other statics when the program exits.
    static auto& pages = *new std::map<int, std::shared_ptr<Texture>>;
    // The entry exists before the page loads. A page that fails therefore stays null, and is
    // neither read nor warned about again.
    const auto [entry, isNew] = pages.try_emplace(page);
    if (isNew)
        entry->second = LoadPage(page);
    return entry->second.get();
}

std::map<std::string, std::shared_ptr<SpriteSheet>, std::less<>> SpriteSheet::LoadGenerated()
{
    // The sheet of all pictures is there from the start, so `Find` can give it even when the index
    // could not be read.
    std::map<std::string, std::shared_ptr<SpriteSheet>, std::less<>> sheets{{"", std::make_shared<SpriteSheet>()}};
    const Value index = Json::Parse(ReadGenerated("index.json")).value_or(Value());
    if (!index.IsList())
        Logger::Warning("The sprites' index is missing or damaged; build again");

    for (const Value& entry : index.Items()) {
        // Each picture goes into its own sheet and into the one of all. If it names no sheet, both
        // rounds meet the same one and `Add` ignores the second.
        for (const std::string& name : {entry["sheet"].TextOr(""), std::string()}) {
            std::shared_ptr<SpriteSheet>& sheet = sheets[name];
            if (!sheet)
                sheet = std::make_shared<SpriteSheet>();
            sheet->name = name;
            sheet->Add(ReadPicture(entry));
        }
    }
    return sheets;
}

std::shared_ptr<SpriteSheet> SpriteSheet::Find(std::string_view name)
{
    static const auto generated = LoadGenerated();
    // Generated sheets come first. A made one whose last owner is gone gives null, even while its
    // entry still waits to be erased.
    if (const auto found = generated.find(name); found != generated.end())
        return found->second;
    const auto made = madeSheets.find(name);
    return made == madeSheets.end() ? nullptr : made->second.lock();
}

// The texture must not be null. In one of 200 by 100, the pixels from (50, 25) to (100, 75) become
// a picture of 50 by 50 whose region runs from (0.25, 0.25) to (0.5, 0.75).
std::shared_ptr<SpriteSheet> SpriteSheet::Make(const std::shared_ptr<Texture>& texture,
                                               const std::vector<Region>& regions)
{
    static int count = 0;
    const auto sheet = std::make_shared<SpriteSheet>();
    // Numbers are not used twice, so an old name cannot lead to a newer sheet.
    sheet->name = fmt::format("#{}", ++count);

    const Vector2 whole(texture->Width(), texture->Height());
    for (const auto& [name, pixels] : regions) {
        sheet->Add({.name = name,
                    .size = pixels.Size(),
                    .region = Rect::FromMinMax(pixels.Min() / whole, pixels.Max() / whole),
                    .texture = texture});
    }
    std::erase_if(madeSheets, [](const auto& entry) { return entry.second.expired(); });
    madeSheets[sheet->name] = sheet;
    return sheet;
}

const std::string& SpriteSheet::Variant()
{
    return variant;
}

void SpriteSheet::SetVariant(std::string value)
{
    variant = std::move(value);
}

void SpriteSheet::Add(SpritePicture picture)
{
    // `Count()` is still the index that the new picture is about to get. Of two pictures with one
    // name the first stays, and `indexes` keeps matching `pictures`.
    if (indexes.try_emplace(picture.name, Count()).second)
        pictures.push_back(std::move(picture));
}

int SpriteSheet::IndexOf(std::string_view picture) const
{
    const auto found = indexes.find(picture);
    return found == indexes.end() ? -1 : found->second;
}

const SpritePicture& SpriteSheet::At(int index) const
{
    return ItemAt(pictures, index);
}

} // namespace engine
