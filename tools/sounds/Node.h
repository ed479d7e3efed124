#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sounds {

/// A value of a recipe file that knows where it stands. The generator reads YAML by itself, so that an edit of the
/// engine does not synthesise every sound again.
struct Node {
    std::string place; ///< "file:line"
    std::string key;   ///< Its name in the mapping that holds it.
    std::string text;
    std::vector<Node> items;

    static Node Load(const std::filesystem::path& file);

    [[noreturn]] void Fail(std::string_view problem) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    const Node* Find(std::string_view name) const;
    const Node& Require(std::string_view name) const;
    float Number() const;

    /// These leave `value` alone when there is no such field.
    void Read(std::string_view name, float& value, float least, float most) const;
    void Read(std::string_view name, bool& value) const;
};

} // namespace sounds
