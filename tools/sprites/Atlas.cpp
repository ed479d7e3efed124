/*
 * Packs pictures into large square pages, in rows called shelves, and saves them with a JSON
 * index. Add finds room, copies the pixels and notes an index entry; Write then saves what has
 * been gathered. Pictures come with colour multiplied by alpha and their bottom row first, while
 * pages hold plain colour with the top row first, so Add converts both.
 */
#include "Atlas.h"

#include "Painter.h"

#include <fstream>

#include <SDL_image.h>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace {

constexpr int PAGE_SIZE = 2048;
/// Each picture's edge is repeated this far, so that its smaller mip levels do not mix with its neighbours'.
constexpr int MARGIN = 8;

/// Clear pixels take this colour, lest filtering give the shape a dark fringe.
glm::vec3 AverageColor(const Picture& picture)
{
    glm::vec4 sum(0);
    for (const glm::vec4& pixel : picture.pixels)
        sum += pixel;
    // The sums are already weighted by alpha, so faint pixels count for little. A wholly clear
    // picture gives white.
    return sum.a > 0 ? glm::vec3(sum) / sum.a : glm::vec3(1);
}

/// Left, bottom, right and top of what is not clear, from 0 to 1.
glm::vec4 InkedPart(const Picture& picture)
{
    // `low` starts past the far corner and `high` at 0. If no pixel has ink they stay there, and
    // the smaller of the two makes all four results 0.
    glm::ivec2 low = picture.resolution, high(0);
    for (int y = 0; y < picture.resolution.y; ++y) {
        for (int x = 0; x < picture.resolution.x; ++x) {
            if (picture.At(x, y).a > 0) {
                low = glm::min(low, {x, y});
                high = glm::max(high, {x + 1, y + 1});
            }
        }
    }
    const glm::vec2 whole = picture.resolution;
    return {glm::vec2(glm::min(low, high)) / whole, glm::vec2(high) / whole};
}

} // namespace

// Takes the first shelf that is high enough but at most half as high again, lest small pictures
// waste a tall one: a room 40 high goes on shelves of 40 to 60. Otherwise it opens a shelf on the
// first page with height left. The reference holds only until the next shelf is added.
Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 room)
{
    for (Shelf& shelf : shelves)
        if (shelf.height >= room.y && shelf.height <= room.y * 3 / 2 && shelf.used + room.x <= PAGE_SIZE)
            return shelf;

    size_t page = 0;
    while (page < pages.size() && pages[page].used + room.y > PAGE_SIZE)
        ++page;
    if (page == pages.size())
        pages.push_back({std::vector(static_cast<size_t>(PAGE_SIZE) * PAGE_SIZE, glm::u8vec4(0))});
    shelves.push_back({int(page), pages[page].used, room.y, 0});
    pages[page].used += room.y;
    return shelves.back();
}

void Atlas::Add(const Picture& picture)
{
    // Adds a margin on both sides and rounds up to a multiple of MARGIN: 50 pixels become 66 and
    // then 72. Every picture thus starts on a multiple of 8, and stays on whole pixels in mip
    // levels down to an eighth.
    const glm::ivec2 room = (picture.resolution + 3 * MARGIN - 1) / MARGIN * MARGIN;
    Shelf& shelf = ShelfFor(room);
    const glm::vec3 clear = AverageColor(picture);
    for (int y = 0; y < room.y; ++y) {
        for (int x = 0; x < room.x; ++x) {
            const glm::ivec2 from = glm::clamp(glm::ivec2(x, y) - MARGIN, glm::ivec2(0), picture.resolution - 1);
            const glm::vec4& pixel = picture.At(from.x, from.y);
            const glm::vec4 straight(pixel.a > 0 ? glm::vec3(pixel) / pixel.a : clear, pixel.a);
            // Turns the rows over: height 0 on the page is row 2047. Adding 0.5 makes the cut to a
            // byte round to the nearest.
            pages[shelf.page].pixels[(PAGE_SIZE - 1 - shelf.bottom - y) * PAGE_SIZE + shelf.used + x] =
                glm::clamp(straight, 0.f, 1.f) * 255.f + 0.5f;
        }
    }

    const auto list = [](glm::vec4 v) { return fmt::format("[{}, {}, {}, {}]", v.x, v.y, v.z, v.w); };
    const glm::vec4 region(shelf.used + MARGIN, shelf.bottom + MARGIN, picture.resolution);
    entries.push_back(fmt::format(
        R"({{"sheet": "{}", "name": "{}", "page": {}, "region": {}, "size": [{}, {}], "borders": {}, "inked": {}}})",
        picture.sheet, picture.name, shelf.page, list(region / float(PAGE_SIZE)), picture.size.x, picture.size.y,
        list(picture.borders), list(InkedPart(picture))));
    // Only now, since the pixels and the region above are placed by the old value.
    shelf.used += room.x;
}

void Atlas::Write(const std::filesystem::path& folder) const
{
    std::filesystem::create_directories(folder);
    for (size_t i = 0; i < pages.size(); ++i) {
        const auto file = folder / fmt::format("page{}.png", i);
        // The surface borrows the page's pixels without copying them, and freeing it leaves them
        // alone. SDL asks for a mutable pointer, though saving only reads.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(pages[i].pixels.data()), PAGE_SIZE, PAGE_SIZE,
                                               32, PAGE_SIZE * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface || IMG_SavePNG(surface, file.c_str()) != 0)
            throw std::runtime_error(file.string() + ": " + SDL_GetError());
        SDL_FreeSurface(surface);
    }

    std::ofstream index(folder / "index.json");
    // Flushed here, so that a failed write shows in the test below.
    index << fmt::format("[\n{}\n]\n", fmt::join(entries, ",\n")) << std::flush;
    if (!index)
        throw std::runtime_error(folder.string() + ": cannot write the index");
}
