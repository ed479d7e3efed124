/*
 * Looks up slash-separated paths in a shared value tree and converts what it finds. `data` stays
 * the whole document, `prefix` lists the open groups, and `root` is the node they lead to; the
 * group calls change `prefix` and then have `ResolveRoot` bring `root` in line. The getters reach
 * the tree through `Find`, which starts at `root`.
 */
#include "game/core/json/JsonPrefs.h"

#include "engine/base/Text.h"
#include "engine/value/Json.h"
#include "game/core/json/Conversion.h"
#include "game/core/logging/Log.h"

namespace {

bool TestKey(std::string_view key)
{
    if (key.empty())
        Log::Error("JsonPrefs: Can't read empty or null key!");
    return !key.empty();
}

bool IsContainer(const Value& node)
{
    return node.IsList() || node.IsDictionary();
}

// In a list the name has to be an index in range: "2" is the third item, and a number past the end
// gives null. The result points into the tree and lives no longer than it.
const Value* Child(const Value& node, std::string_view name)
{
    if (!node.IsList())
        return node.Find(name);
    const std::optional<int> index = Text::ParseInt(name);
    return index && HasIndex(node.AsList(), *index) ? &node.AsList()[*index] : nullptr;
}

/// The node at a path, in which empty parts don't count; or null.
const Value* LValue(const Value& start, std::string_view path)
{
    const Value* node = &start;
    while (node && !path.empty()) {
        const std::string_view part = path.substr(0, path.find('/'));
        if (!part.empty())
            node = Child(*node, part);
        // The last part has no slash after it, hence the limit: "a//b" loses 2 characters, then 1,
        // then 1 instead of 2.
        path.remove_prefix(std::min(part.size() + 1, path.size()));
    }
    return node;
}

} // namespace

JsonPrefs JsonPrefs::FromJson(std::string_view json)
{
    std::string error;
    const std::optional<engine::Value> parsed = Json::Parse(json, &error);
    // Broken text is logged twice, here and as null below; an empty text or a literal `null` only
    // below.
    if (!parsed && !json.empty())
        Log::Error("JsonPrefs: Can't deserialize JSON data, error: " + error, true);
    if (!parsed || parsed->IsNull())
        Log::Error(fmt::format("JsonPrefs: Deserialized data is null, {}", json), true);
    return JsonPrefs(parsed.value_or(nullptr));
}

// A group that doesn't exist is opened all the same, so each part still takes its `EndGroup`. An
// empty name opens nothing and must not be paired with one.
void JsonPrefs::BeginGroup(std::string_view groups)
{
    if (!TestKey(groups))
        return;
    for (std::string& part : Text::Split(groups, '/', Text::Empties::Drop))
        prefix.push_back(std::move(part));
    ResolveRoot();
}

void JsonPrefs::EndGroup()
{
    if (prefix.empty())
        return;
    prefix.pop_back();
    ResolveRoot();
}

std::string JsonPrefs::Group() const
{
    return prefix.empty() ? "" : prefix.back();
}

Value JsonPrefs::Value(std::string_view key, engine::Value fallback) const
{
    const engine::Value* node = Find(key);
    return node ? *node : fallback;
}

template <class T>
T JsonPrefs::Read(std::string_view key, T fallback) const
{
    const engine::Value* node = Find(key);
    if (!node)
        return fallback;
    // A stored null beats the fallback, while a value that doesn't convert yields to it: with
    // fallback 5, null reads as 0 and a list as 5.
    return node->IsNull() ? T() : ConvertValue<T>(*node).value_or(std::move(fallback));
}

bool JsonPrefs::ValueBool(std::string_view key, bool fallback) const
{
    return Read(key, fallback);
}

int JsonPrefs::ValueInt(std::string_view key, int fallback) const
{
    return Read(key, fallback);
}

std::int64_t JsonPrefs::ValueLong(std::string_view key, std::int64_t fallback) const
{
    return Read(key, fallback);
}

float JsonPrefs::ValueFloat(std::string_view key, float fallback) const
{
    return Read(key, fallback);
}

double JsonPrefs::ValueDouble(std::string_view key, double fallback) const
{
    // A text that does not read with "," between digit groups gets a second chance with a decimal comma.
    const engine::Value* node = Find(key);
    if (node && node->IsText() && !ConvertValue<double>(*node))
        return Text::ParseDouble(Text::Replace(node->AsText(), ",", ".")).value_or(fallback);
    // A missing key returns directly; `Read` would search again and log an empty key twice.
    return node ? Read(key, fallback) : fallback;
}

std::string JsonPrefs::ValueString(std::string_view key, std::string_view fallback) const
{
    return Read(key, std::string(fallback));
}

JsonPrefs::List JsonPrefs::ValueObjectList(std::string_view key, List fallback) const
{
    const engine::Value* node = Find(key);
    return node && node->IsList() ? node->SharedList() : fallback;
}

JsonPrefs::Dictionary JsonPrefs::ValueObjectDict(std::string_view key, Dictionary fallback) const
{
    const engine::Value* node = Find(key);
    return node && node->IsDictionary() ? node->SharedDictionary() : fallback;
}

std::optional<Price> JsonPrefs::ValuePrice(std::string_view key) const
{
    const JsonPrefs price(ValueObjectDict(key, nullptr));
    const std::string currency = price.ValueString("currency");
    // A missing, null or empty currency arrives here as the empty text. A missing "value" doesn't
    // prevent a price, but makes its amount 0.
    if (currency.empty())
        return std::nullopt;
    return Price(price.ValueInt("value"), ToEnum<PriceCurrency>(currency, true));
}

std::string JsonPrefs::ToString() const
{
    return Json::Write(data);
}

const Value* JsonPrefs::Find(std::string_view key) const
{
    // An empty path would resolve to `root` itself, so the key is tested first.
    return TestKey(key) ? LValue(root, key) : nullptr;
}

std::vector<std::string> JsonPrefs::Children(bool containers) const
{
    std::vector<std::string> names;
    for (const auto& [name, child] : root.Entries()) {
        if (IsContainer(child) == containers)
            names.push_back(name);
    }
    // The index is given as text so that it can serve as a key again, which `Child` parses.
    for (int i = 0; i < CountOf(root.Items()); ++i) {
        if (IsContainer(root[i]) == containers)
            names.push_back(std::to_string(i));
    }
    return names;
}

void JsonPrefs::ResolveRoot()
{
    // Starts from the whole document, because `root` may already lie deeper and has no way back
    // up. A path that leads nowhere leaves `root` null.
    const engine::Value* node = LValue(data, Text::Join(prefix, "/"));
    root = node ? *node : nullptr;
}
