#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Value;

/// A fault in the content. Its text names the file and the line.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A node of a YAML file, which remembers where it was written.
class ContentNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// `file` is for messages. Throws `ContentError` for malformed text.
    static ContentNode Parse(std::string_view text, std::string file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// These fail for a node of another kind; a null node is an empty list or map.
    const std::string& Scalar() const;
    const std::vector<ContentNode>& Items() const;
    const std::vector<ContentNode>& Entries() const;

    /// The key of a map's entry.
    const std::string& Key() const { return key; }
    ContentNode KeyNode() const;

    /// A map's entry: null, or a failure, if there is none.
    const ContentNode* Find(std::string_view name) const;
    const ContentNode& At(std::string_view name) const;

    /// False for a map whose `type` entry names another type.
    bool MayBeOfType(std::string_view type) const { return !Find("type") || At("type").Scalar() == type; }

    /// The node as anything that a field can hold. Needs `Fields.h`.
    template <class T>
    T As() const;

    /// Plain scalars become numbers and booleans where they read as such.
    Value ToValue() const;

    /// A copy in which each unquoted `$name` is replaced: by that entry of `parameters`, or else of the theme, where
    /// `$color.accent` is a path. The value of a `params` entry at the top is left out.
    ContentNode Expanded(const std::vector<ContentNode>& parameters = {}) const;

    /// A null node at the same place.
    ContentNode Emptied() const;

    /// "content/hangar/TopPanel.yaml:14"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class YamlReader;

    void Expand(const std::vector<ContentNode>& parameters);

    Kind kind = Kind::Null;
    bool quoted = false;
    int line = 0;
    std::string key;
    std::string scalar;
    std::vector<ContentNode> children;
    std::shared_ptr<const std::string> file;
};

} // namespace engine
