#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

struct Picture;

/// Packs pictures onto pages, and writes the pages with the index by which the game finds them.
class Atlas {
public:
    void Add(const Picture& picture);
    void Write(const std::filesystem::path& folder) const;

private:
    struct Shelf {
        int page, bottom, height, used;
    };
    struct Page {
        std::vector<glm::u8vec4> pixels; ///< Top row first, as in the file.
        int used = 0;
    };

    Shelf& ShelfFor(glm::ivec2 room);

    std::vector<Page> pages;
    std::vector<Shelf> shelves;
    std::vector<std::string> entries;
};
