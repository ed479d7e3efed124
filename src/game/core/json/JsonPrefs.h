#pragma once

#include "engine/value/Value.h"
#include "game/shop/prices/Price.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The typed reader of a JSON document. Keys are paths with "/", counted from the open group; whatever is missing or
/// does not convert gives the caller's default.
///
/// It shares the tree and never changes it, so each thread can read one tree through a reader of its own.
class JsonPrefs {
public:
    using List = std::shared_ptr<engine::ValueList>;
    using Dictionary = std::shared_ptr<engine::ValueDictionary>;

    explicit JsonPrefs(engine::Value data = {}) : data(data), root(std::move(data)) {}

    /// Text that is not JSON is logged, and gives a reader that answers everything with its default.
    static JsonPrefs FromJson(std::string_view json);

    /// Each part of the prefix is a group of its own: "a/b" takes two `EndGroup`.
    void BeginGroup(std::string_view prefix);
    void EndGroup();
    std::string Group() const;

    /// The names, or list indexes, of the children that are lists or dictionaries, and of those that are not.
    std::vector<std::string> ChildGroups() const { return Children(true); }
    std::vector<std::string> ChildKeys() const { return Children(false); }

    /// Also true for a key whose value is null.
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    engine::Value Value(std::string_view key, engine::Value fallback = {}) const;

    /// A null reads as false, 0 or the empty text, not as the default.
    bool ValueBool(std::string_view key, bool fallback = false) const;
    int ValueInt(std::string_view key, int fallback = 0) const;
    std::int64_t ValueLong(std::string_view key, std::int64_t fallback = 0) const;
    float ValueFloat(std::string_view key, float fallback = 0) const;
    double ValueDouble(std::string_view key, double fallback = 0) const;
    std::string ValueString(std::string_view key, std::string_view fallback = {}) const;

    /// The document's own containers. Without a default, what is missing gives a new, empty one; with the default
    /// `nullptr` it can be told apart. Keep the pointer while you loop over it.
    List ValueObjectList(std::string_view key, List fallback = std::make_shared<engine::ValueList>()) const;
    Dictionary ValueObjectDict(std::string_view key,
                               Dictionary fallback = std::make_shared<engine::ValueDictionary>()) const;

    /// None without a "currency"; an unknown one throws `std::invalid_argument`.
    std::optional<Price> ValuePrice(std::string_view key) const;
    std::optional<Price> ValuePriceCommon(std::string_view key) const { return ValuePrice(key); }

    /// The whole document, whatever group is open.
    const engine::Value& Data() const { return data; }
    Dictionary GetDataAsDictionary() const { return data.SharedDictionary(); }
    std::string ToString() const;

private:
    const engine::Value* Find(std::string_view key) const;
    std::vector<std::string> Children(bool containers) const;
    void ResolveRoot();

    template <class T>
    T Read(std::string_view key, T fallback) const;

    engine::Value data;
    engine::Value root;
    std::vector<std::string> prefix;
};

using IAppPrefs = JsonPrefs;
