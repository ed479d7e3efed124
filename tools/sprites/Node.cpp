/*
 * Reads a YAML file with libyaml and copies it into a tree of Node values, which then answers
 * lookups and number conversions. Each node keeps its file and line in its place, so that a reader
 * deep in a description can stop with Fail and still name the spot. The tree owns its text, so
 * nothing of libyaml is needed once Load returns.
 */
#include "Node.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>
#include <yaml.h>

namespace {

Node Convert(yaml_document_t& document, int index, const std::string& file)
{
    const yaml_node_t& source = *yaml_document_get_node(&document, index);
    // libyaml counts lines from zero, hence the added one.
    Node node{.place = fmt::format("{}:{}", file, source.start_mark.line + 1)};
    if (source.type == YAML_SCALAR_NODE) {
        node.text.assign(reinterpret_cast<const char*>(source.data.scalar.value), source.data.scalar.length);
    } else if (source.type == YAML_SEQUENCE_NODE) {
        for (auto* item = source.data.sequence.items.start; item != source.data.sequence.items.top; ++item)
            node.items.push_back(Convert(document, *item, file));
    } else {
        for (auto* pair = source.data.mapping.pairs.start; pair != source.data.mapping.pairs.top; ++pair) {
            // An entry is where its key is, also when its value starts on the next line.
            Node key = Convert(document, pair->key, file);
            // The key is set after the value is converted, as Convert gives a node no key of its
            // own.
            node.items.push_back(Convert(document, pair->value, file));
            node.items.back().key = std::move(key.text);
            node.items.back().place = std::move(key.place);
        }
    }
    return node;
}

} // namespace

Node Node::Load(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(file.string() + ": cannot be read");
    const std::string text(std::istreambuf_iterator<char>(stream), {});

    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(text.data()), text.size());
    yaml_document_t document;
    if (!yaml_parser_load(&parser, &document))
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), parser.problem_mark.line + 1, parser.problem));
    // libyaml numbers nodes from 1, with the root first. A file that holds no document has no root
    // and gives an empty node.
    Node root = yaml_document_get_root_node(&document) ? Convert(document, 1, file.string()) : Node{};
    yaml_document_delete(&document);
    yaml_parser_delete(&parser);
    return root;
}

// Returns the first entry with that key, or null. The pointer leads into items, so it holds only
// until that vector changes.
const Node* Node::Find(std::string_view name) const
{
    const auto found = std::ranges::find(items, name, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

const Node& Node::operator[](std::string_view name) const
{
    if (const Node* found = Find(name))
        return *found;
    Fail(fmt::format("'{}' is missing", name));
}

float Node::Number() const
{
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be used up: "12px" stops at the p and fails, and so does an empty
    // text.
    if (error != std::errc() || end != text.data() + text.size())
        Fail(fmt::format("'{}' is not a number", text));
    return number;
}

float Node::Number(std::string_view name, float otherwise) const
{
    const Node* found = Find(name);
    // The default stands in for a missing key only; a malformed value still fails.
    return found ? found->Number() : otherwise;
}

std::vector<float> Node::Numbers(size_t count) const
{
    // For a count of 4, the text "8" gives 8, 8, 8, 8. An empty list comes here too and fails, as
    // it has no text to convert.
    if (items.empty())
        return std::vector<float>(count, Number());
    if (items.size() != count)
        Fail(fmt::format("expected {} numbers", count));
    std::vector<float> numbers;
    numbers.reserve(count);
    for (const Node& item : items)
        numbers.push_back(item.Number());
    return numbers;
}

void Node::Fail(const std::string& why) const
{
    throw std::runtime_error(place + ": " + why);
}
