#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// A piece of a YAML file: a text, a list or a map. Whatever is wrong with it is reported with its file and line.
struct Node {
    std::string key; ///< Its key, when it is an entry of a map.
    std::string text;
    std::vector<Node> items;
    std::string place;

    static Node Load(const std::filesystem::path& file);

    const Node* Find(std::string_view name) const;
    const Node& operator[](std::string_view name) const;
    float Number() const;
    float Number(std::string_view name, float otherwise) const;
    /// A list of `count` numbers, for which one number stands too.
    std::vector<float> Numbers(size_t count) const;
    [[noreturn]] void Fail(const std::string& why) const;
};
