/*
 * Parses YAML into a tree of `ContentNode`, and offers the tree's lookups, conversions and `$name`
 * substitution. `YamlReader` pulls events from libyaml one at a time and copies what it needs from
 * each, so the finished nodes don't depend on the parser. Substitution is a separate, later step:
 * `Expanded` copies a node and `Expand` rewrites the copy from the parameters or from the theme.
 * Failures go through `Fail`, which adds the node's file and line, except for the parser's own,
 * which `Advance` reports.
 */
#include "engine/content/ContentNode.h"

#include "engine/base/ScopeExit.h"
#include "engine/base/Text.h"
#include "engine/content/Resources.h"
#include "engine/value/Value.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <yaml.h>

namespace engine {

/// Turns the parser's events into nodes.
class YamlReader {
public:
    // The parser keeps a pointer to the text instead of a copy, so the text must outlive the
    // reader. libyaml refuses a null pointer, which an empty view may hold, hence the empty
    // literal.
    YamlReader(std::string_view text, std::string file) : file(std::make_shared<std::string>(std::move(file)))
    {
        yaml_parser_initialize(&parser);
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                     text.size());
    }

    YamlReader(const YamlReader&) = delete;
    YamlReader& operator=(const YamlReader&) = delete;

    ~YamlReader()
    {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    // Steps over the start of the stream, then the start of the document, to the first event of
    // the root. After the root come the end of the document and the end of the stream. An empty
    // file has no document at all and gives a null node.
    ContentNode ReadDocument()
    {
        Advance();
        if (Advance() == YAML_STREAM_END_EVENT)
            return Here();
        Advance();
        ContentNode root = ReadNode(0);
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT)
            Here().Fail("a file holds only one document");
        return root;
    }

private:
    static constexpr int DEEPEST = 200;

    /// Aliases of aliases double a small file's nodes line by line.
    static constexpr int MOST_REPEATED_NODES = 200'000;

    static std::string AsText(const yaml_char_t* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

    // Frees the previous event, along with the strings it points to. Whatever is needed from an
    // event must be copied before the next call.
    yaml_event_type_t Advance()
    {
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event))
            throw ContentError(fmt::format("{}:{}: {}", *file, parser.problem_mark.line + 1,
                                           parser.problem ? parser.problem : "cannot be read"));
        return event.type;
    }

    ContentNode Here() const
    {
        ContentNode node;
        node.file = file;
        node.line = static_cast<int>(event.start_mark.line) + 1;
        return node;
    }

    // Expects the node's first event to be the current one, and returns with its last event
    // current. Callers therefore advance before each call, not after it.
    ContentNode ReadNode(int depth)
    {
        ContentNode node = Here();
        if (depth > DEEPEST)
            node.Fail("nested too deeply");

        std::string anchor;
        if (event.type == YAML_ALIAS_EVENT) {
            const auto found = anchored.find(AsText(event.data.alias.anchor));
            if (found == anchored.end())
                node.Fail(fmt::format("there is no anchor '{}'", AsText(event.data.alias.anchor)));
            // An alias is a full copy of the anchored node, so its size and depth are checked
            // before copying.
            CountRepeated(found->second, depth, node);
            return found->second;
        }
        if (event.type == YAML_SCALAR_EVENT) {
            anchor = AsText(event.data.scalar.anchor);
            ReadScalar(node);
        } else if (event.type == YAML_SEQUENCE_START_EVENT) {
            // Taken before the children are read, because their events replace this one.
            anchor = AsText(event.data.sequence_start.anchor);
            node.kind = ContentNode::Kind::List;
            while (Advance() != YAML_SEQUENCE_END_EVENT)
                node.children.push_back(ReadNode(depth + 1));
        } else {
            anchor = AsText(event.data.mapping_start.anchor);
            ReadMap(node, depth);
        }
        // Stored only once the node is complete, so an alias inside it can't refer to the node
        // itself. An anchor given again replaces the earlier one for the aliases that follow.
        if (!anchor.empty())
            anchored[anchor] = node;
        return node;
    }

    // Counts every node that the alias will copy, summed over the whole document. An alias of a
    // list of nine scalars adds 10. Depth continues from where the alias stands, so that aliases
    // can't build a tree deeper than one that is written out.
    void CountRepeated(const ContentNode& repeated, int depth, const ContentNode& alias)
    {
        if (depth > DEEPEST)
            alias.Fail("nested too deeply");
        if (++repeatedNodes > MOST_REPEATED_NODES)
            alias.Fail("the aliases repeat too much");
        for (const ContentNode& child : repeated.children)
            CountRepeated(child, depth + 1, alias);
    }

    void ReadScalar(ContentNode& node) const
    {
        node.scalar.assign(reinterpret_cast<const char*>(event.data.scalar.value), event.data.scalar.length);
        node.quoted = event.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        // Only plain text can mean null: a quoted "null" or "" remains a string.
        const bool null = !node.quoted && (node.scalar.empty() || node.scalar == "~" || node.scalar == "null");
        node.kind = null ? ContentNode::Kind::Null : ContentNode::Kind::Scalar;
    }

    void ReadMap(ContentNode& node, int depth)
    {
        // Set before any entry is read, since `Find` returns null for a node that isn't a map, and
        // repeated keys would then go unnoticed.
        node.kind = ContentNode::Kind::Map;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            const ContentNode key = ReadNode(depth + 1);
            if (node.Find(key.Scalar()))
                key.Fail(fmt::format("'{}' is given twice", key.scalar));
            Advance();
            ContentNode& entry = node.children.emplace_back(ReadNode(depth + 1));
            // `ReadNode` knows nothing of keys, so the entry gets its key here. It also takes the
            // key's line, which is where messages will point even if the value starts further
            // down.
            entry.key = key.scalar;
            entry.line = key.line;
        }
    }

    std::shared_ptr<const std::string> file;
    yaml_parser_t parser{};
    yaml_event_t event{};
    std::map<std::string, ContentNode> anchored;
    int repeatedNodes = 0;
};

namespace {

// The theme is read once, on first use. "color.accent" looks up `color` and then `accent` in it; a
// missing step makes the result null.
const ContentNode* FindInTheme(std::string_view path)
{
    static const ContentNode theme = Resources::ReadYaml("Theme").value_or(ContentNode());
    const ContentNode* node = &theme;
    for (const std::string& name : Text::Split(path, '.'))
        node = node ? node->Find(name) : nullptr;
    return node;
}

ContentNode ExpandThemed(const ContentNode& themed)
{
    // The theme's nodes that are being expanded at this moment, by address. If `a` is `$b` and `b`
    // is `$a`, expanding `a` comes back to `a` while it is still listed, and fails instead of
    // recursing without end.
    static std::vector<const ContentNode*> underWay;
    if (std::ranges::find(underWay, &themed) != underWay.end())
        themed.Fail(fmt::format("'{}' refers to itself", themed.Key()));
    underWay.push_back(&themed);
    const ScopeExit done([] { underWay.pop_back(); });
    return themed.Expanded();
}

} // namespace

ContentNode ContentNode::Parse(std::string_view text, std::string file)
{
    return YamlReader(text, std::move(file)).ReadDocument();
}

const std::string& ContentNode::Scalar() const
{
    if (!IsScalar())
        Fail("expected a single value");
    return scalar;
}

const std::vector<ContentNode>& ContentNode::Items() const
{
    if (!IsList() && !IsNull())
        Fail("expected a list");
    return children;
}

const std::vector<ContentNode>& ContentNode::Entries() const
{
    if (!IsMap() && !IsNull())
        Fail("expected names with values");
    return children;
}

// Lets a key be handled like a value, with messages that point at its entry. It counts as
// unquoted, so `ToValue` may turn a key such as 12 into a number.
ContentNode ContentNode::KeyNode() const
{
    ContentNode node = Emptied();
    node.kind = Kind::Scalar;
    node.scalar = key;
    return node;
}

ContentNode ContentNode::Emptied() const
{
    ContentNode node;
    node.file = file;
    node.line = line;
    return node;
}

const ContentNode* ContentNode::Find(std::string_view name) const
{
    const auto found = std::ranges::find(children, name, &ContentNode::key);
    // Any other kind of node gives null, so `At` reports the entry as missing there too.
    return IsMap() && found != children.end() ? &*found : nullptr;
}

const ContentNode& ContentNode::At(std::string_view name) const
{
    const ContentNode* found = Find(name);
    if (!found)
        Fail(fmt::format("'{}' is missing", name));
    return *found;
}

Value ContentNode::ToValue() const
{
    if (IsNull())
        return {};
    if (IsScalar()) {
        if (quoted)
            return scalar;
        // The order matters: whole numbers are tried before fractions, so 12 becomes an integer
        // and 1.5 a double. Text that is neither stays a string, and a quoted "12" never gets this
        // far.
        if (scalar == "true" || scalar == "false")
            return scalar == "true";
        if (const auto integer = Text::ParseLong(scalar))
            return *integer;
        const auto number = Text::ParseDouble(scalar);
        return number ? Value(*number) : Value(scalar);
    }

    Value value = IsList() ? Value::NewList() : Value::NewDictionary();
    for (const ContentNode& child : children) {
        if (IsList())
            value.Add(child.ToValue());
        else
            value.Set(child.key, child.ToValue());
    }
    return value;
}

ContentNode ContentNode::Expanded(const std::vector<ContentNode>& parameters) const
{
    ContentNode copy = *this;
    // Removed before the expansion, so that a `$name` inside `params` is never looked up.
    if (IsMap())
        std::erase_if(copy.children, [](const ContentNode& entry) { return entry.key == "params"; });
    copy.Expand(parameters);
    return copy;
}

void ContentNode::Expand(const std::vector<ContentNode>& parameters)
{
    // The children go first, so a parameter's value that is put in below is not searched for
    // further `$name`s. A value from the theme is expanded on its own, without these parameters.
    for (ContentNode& child : children)
        child.Expand(parameters);
    // A key is replaced only by a parameter. Without a match it stays as written, and the theme
    // isn't asked.
    if (key.starts_with('$')) {
        if (const auto named = std::ranges::find(parameters, key.substr(1), &ContentNode::key);
            named != parameters.end())
            key = named->Scalar();
    }
    if (!IsScalar() || quoted || !scalar.starts_with('$'))
        return;

    const std::string name = scalar.substr(1);
    // The assignment replaces the whole node, key included, so the entry's own key is set aside
    // and put back. With the parameter `big: 5`, the entry `size: $big` becomes `size: 5`. Its
    // file and line become those of the value, so later messages point to where the 5 was written.
    std::string ownKey = std::move(key);
    if (const auto parameter = std::ranges::find(parameters, name, &ContentNode::key); parameter != parameters.end())
        *this = *parameter;
    else if (const ContentNode* themed = FindInTheme(name))
        *this = ExpandThemed(*themed);
    else
        Fail(fmt::format("'{}' is neither a parameter nor in the theme", name));
    key = std::move(ownKey);
}

std::string ContentNode::Where() const
{
    return fmt::format("{}:{}", file ? *file : "content", line);
}

void ContentNode::Fail(std::string_view message) const
{
    throw ContentError(fmt::format("{}: {}", Where(), message));
}

} // namespace engine
