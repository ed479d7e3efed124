#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The little of XML that saved controls need: an element with attributes, and at most one level of empty children.
struct FlatXml {
    /// None for anything else.
    static std::optional<FlatXml> Parse(std::string_view text);

    /// Empty if there is no such attribute.
    std::string_view Attribute(const std::string& attribute) const;

    std::string name;
    std::map<std::string, std::string> attributes;
    std::vector<FlatXml> children;
};

} // namespace engine
