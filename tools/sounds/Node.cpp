/*
 * Loads a YAML file with libyaml into a tree of Nodes and gives checked access to their values.
 * Convert copies the library's document, so nothing of it is needed once Load returns. Each node
 * remembers its file and line, and the checks report through Fail, which puts that place in front
 * of the problem and throws.
 */
#include "Node.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>
#include <yaml.h>

namespace sounds {
namespace {

// Guards the recursion. A YAML alias can make a list contain itself, and converting that would
// never end.
constexpr int MAX_DEPTH = 16;

Node Convert(yaml_document_t& document, const yaml_node_t& source, const std::string& file, int depth)
{
    // libyaml counts lines from 0 and people from 1.
    Node node{.place = fmt::format("{}:{}", file, source.start_mark.line + 1)};
    if (depth > MAX_DEPTH)
        node.Fail("this is nested too deeply");

    const auto child = [&](int id) {
        return Convert(document, *yaml_document_get_node(&document, id), file, depth + 1);
    };
    if (source.type == YAML_SCALAR_NODE) {
        node.text.assign(reinterpret_cast<const char*>(source.data.scalar.value), source.data.scalar.length);
    } else if (source.type == YAML_SEQUENCE_NODE) {
        for (auto* item = source.data.sequence.items.start; item != source.data.sequence.items.top; ++item)
            node.items.push_back(child(*item));
    } else {
        for (auto* pair = source.data.mapping.pairs.start; pair != source.data.mapping.pairs.top; ++pair)
            node.items.emplace_back(child(pair->value)).key = child(pair->key).text;
    }
    return node;
}

} // namespace

Node Node::Load(const std::filesystem::path& file)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream)
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));

    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    // The guards are destroyed in reverse order, so the parser is gone before the stream it reads
    // from is closed.
    const std::unique_ptr<yaml_parser_t, void (*)(yaml_parser_t*)> parserGuard(&parser, yaml_parser_delete);
    yaml_parser_set_input_file(&parser, stream.get());

    yaml_document_t document;
    if (!yaml_parser_load(&parser, &document))
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), parser.problem_mark.line + 1, parser.problem));
    const std::unique_ptr<yaml_document_t, void (*)(yaml_document_t*)> documentGuard(&document, yaml_document_delete);

    const yaml_node_t* root = yaml_document_get_root_node(&document);
    // An empty file has no root. It becomes a node without fields whose place is the file alone.
    return root ? Convert(document, *root, file.string(), 0) : Node{.place = file.string()};
}

void Node::Fail(std::string_view problem) const
{
    throw std::runtime_error(fmt::format("{}: {}", place, problem));
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const
{
    // A scalar has text where fields belong. An empty one passes as a node without fields.
    if (!text.empty())
        Fail(fmt::format("expected fields, not '{}'", text));
    for (const Node& item : items) {
        // Items of a list have an empty key, so a list in place of fields is refused here as well.
        if (std::ranges::find(keys, item.key) == keys.end())
            item.Fail(fmt::format("there is no field '{}' here, only {}", item.key, fmt::join(keys, ", ")));
    }
}

// The pointer leads into this node's items and is valid only while they stay unchanged.
const Node* Node::Find(std::string_view name) const
{
    const auto found = std::ranges::find(items, name, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

const Node& Node::Require(std::string_view name) const
{
    const Node* found = Find(name);
    if (!found)
        Fail(fmt::format("the field '{}' is missing", name));
    return *found;
}

float Node::Number() const
{
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so "1s" would read as 1
    // without the check of the end. It also accepts "inf" and "nan", which the last condition
    // refuses.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        Fail(fmt::format("'{}' is not a number", text));
    return value;
}

// A missing field leaves `value` alone, so the caller puts the default there beforehand. Both
// limits are allowed values.
void Node::Read(std::string_view name, float& value, float least, float most) const
{
    const Node* field = Find(name);
    if (!field)
        return;
    value = field->Number();
    if (value < least || value > most)
        field->Fail(fmt::format("'{}' runs from {} to {}", name, least, most));
}

void Node::Read(std::string_view name, bool& value) const
{
    const Node* field = Find(name);
    if (!field)
        return;
    // Only these two spellings count: "yes" or "True" is an error and not quietly false.
    if (field->text != "true" && field->text != "false")
        field->Fail(fmt::format("'{}' is true or false", name));
    value = field->text == "true";
}

} // namespace sounds
