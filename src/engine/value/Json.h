#pragma once

#include "engine/value/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::Json {

/// Lists and dictionaries may be nested this deep.
inline constexpr int MAX_DEPTH = 256;

/// None for a text that is empty, malformed, too deep or not UTF-8; `error` then gets the line and the reason.
/// A number with a fraction or an exponent, or too large for 64 bits, is a double. Of equal keys the last holds.
std::optional<Value> Parse(std::string_view text, std::string* error = nullptr);
/// Whether `Parse` takes the text, found without making its tree.
bool IsValid(std::string_view text);

/// Always valid JSON: a double keeps its ".0", one that is not finite becomes null, and a stray byte U+FFFD.
/// Throws ValueError for a tree that is too deep, as one that contains itself is.
std::string Write(const Value& value);
std::string WriteIndented(const Value& value);

/// The texts that `Write` has given for some lists and dictionaries, so that a tree which shares large parts with
/// trees written before (a document that every answer holds, a line that every reader of a room is shown) writes
/// each of them once. A part is known by its container, the one that the tree holds, not a clone of it; it must not
/// change while its text is known. Several threads may read one at once.
class WrittenParts {
public:
    /// `text` must be what `Write` gives for `part`, a list or a dictionary; another kind is not taken. The part is
    /// kept, so that no other container can take its place in memory while its text is known.
    void Add(const Value& part, std::shared_ptr<const std::string> text);
    bool IsEmpty() const { return texts.empty(); }
    /// The text of that container, or null.
    const std::string* Find(const Value& part) const;

private:
    std::unordered_map<const void*, std::pair<Value, std::shared_ptr<const std::string>>> texts;
};

/// The same as `Write`, but the parts that `written` knows are taken as they stand.
std::string Write(const Value& value, const WrittenParts& written);

/// A member of an object's text as `SplitObject` finds it.
struct MemberText {
    std::string_view key;       ///< Within its quotes, which hold no escape.
    std::string_view keyText;   ///< As it is written, in its quotes.
    std::string_view valueText; ///< Not read, and so not checked either.
};

/// The members of an object's text, in their order, with their values left unread: a reader that needs a few members
/// of a large document parses only theirs, and the others can be written back as they stand. None for anything but an
/// object, and for a key that is given twice or written with an escape or a byte above ASCII, which `Parse` is for.
std::optional<std::vector<MemberText>> SplitObject(std::string_view text);

/// A new tree: `target` with a merge patch (RFC 7396) applied. Dictionaries merge, null removes, all else replaces.
Value MergePatch(const Value& target, const Value& patch);

} // namespace engine::Json
