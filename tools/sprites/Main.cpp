#include "Atlas.h"
#include "Node.h"
#include "Painter.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

/// Completes a description with the keys of the sprite that it is `like`: an earlier one of its file or of the kit.
void Inherit(Node& description, const Node& file, const Node& kit)
{
    const Node* like = description.Find("like");
    if (!like)
        return;
    const Node* model = file.Find(like->text);
    if (!model || model >= &description)
        model = kit.Find(like->text);
    if (!model)
        like->Fail("there is no sprite '" + like->text + "' above this one or in the kit");
    for (const Node& entry : model->items)
        if (!description.Find(entry.key))
            description.items.push_back(entry);
}

void MakeSprites(const char* output, const char* themeFile, std::vector<std::filesystem::path> files)
{
    // The kit goes first: its names win over those of other sheets, and its pictures share the first page.
    std::ranges::sort(files, {}, [](const auto& file) { return std::pair(file.stem() != "kit", file); });

    const Node theme = Node::Load(themeFile);
    Node kit;
    Atlas atlas;
    for (const auto& path : files) {
        Node file = Node::Load(path);
        for (Node& description : file.items) {
            if (description.key.empty() || description.key.find_first_of("\"\\") != std::string::npos)
                description.Fail("a sprite needs a name, without quotes or backslashes");
            Inherit(description, file, kit);
            Picture picture = Paint(description, theme);
            picture.sheet = path.stem();
            atlas.Add(picture);
        }
        if (path.stem() == "kit")
            kit = file;
    }
    atlas.Write(output);
}

} // namespace

int main(int count, char** arguments)
{
    if (count < 3) {
        fmt::print(stderr, "usage: make-sprites OUTPUT_FOLDER THEME [DESCRIPTION]...\n");
        return 2;
    }
    try {
        MakeSprites(arguments[1], arguments[2], {arguments + 3, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
