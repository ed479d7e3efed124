#include "engine/value/Json.h"

#include "engine/base/Text.h"

#include <fmt/format.h>

// RapidJSON's stack adds to its null pointer to find out that it has no room yet, which is harmless.
#include <rapidjson/allocators.h>
#pragma clang attribute push(__attribute__((no_sanitize("pointer-overflow"))), apply_to = function)
#include <rapidjson/internal/stack.h>
#pragma clang attribute pop

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/reader.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

namespace engine::Json {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr size_t LONGEST_COUNTED_TEXT = (std::numeric_limits<rapidjson::SizeType>::max() - 2) / 6;

/// Makes a tree of what the reader meets.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    Value root;
    const char* refusal = nullptr;

    bool Null() { return Put({}); }
    bool Bool(bool flag) { return Put(flag); }
    bool String(const char* text, unsigned length, bool)
    {
        return IsUtf8({text, length}) && Put(std::string(text, length));
    }
    bool Key(const char* text, unsigned length, bool) { return IsUtf8(key.assign(text, length)); }
    bool StartObject()
    {
        auto dictionary = std::make_shared<ValueDictionary>();
        ValueDictionary* const filled = dictionary.get();
        return Open(std::move(dictionary), {.dictionary = filled});
    }
    bool StartArray()
    {
        auto list = std::make_shared<ValueList>();
        ValueList* const filled = list.get();
        return Open(std::move(list), {.list = filled});
    }
    bool EndObject(unsigned) { return Close(); }
    bool EndArray(unsigned) { return Close(); }

    /// Numbers come as text because the reader's own conversion is not exact.
    bool RawNumber(const char* text, unsigned length, bool)
    {
        const char* const end = text + length;
        std::int64_t integer = 0;
        if (const auto read = std::from_chars(text, end, integer); read.ec == std::errc() && read.ptr == end)
            return Put(integer);
        double number = 0;
        return std::from_chars(text, end, number).ec == std::errc() ? Put(number) : Refuse("A number is out of range.");
    }

private:
    /// A list or dictionary being filled. Its tree holds it, so plain pointers do: nothing is added to the outer ones
    /// while it is open.
    struct Container {
        ValueList* list = nullptr;
        ValueDictionary* dictionary = nullptr;
    };

    bool Refuse(const char* why)
    {
        refusal = why;
        return false;
    }

    /// Checked after unescaping, so that half a surrogate pair is refused too.
    bool IsUtf8(std::string_view text) { return Text::IsValidUtf8(text) || Refuse("A text is not UTF-8."); }

    bool Put(Value value)
    {
        if (open.empty())
            root = std::move(value);
        else if (open.back().list)
            open.back().list->push_back(std::move(value));
        else
            open.back().dictionary->Set(key, std::move(value));
        return true;
    }

    bool Open(Value container, Container filled)
    {
        if (open.size() == MAX_DEPTH)
            return Refuse("The nesting is too deep.");
        Put(std::move(container));
        open.push_back(filled);
        return true;
    }

    bool Close()
    {
        open.pop_back();
        return true;
    }

    std::vector<Container> open;
    std::string key;
};

/// Refuses what `TreeBuilder` refuses, and makes nothing.
class Checker : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Checker> {
public:
    bool Default() { return true; }
    bool String(const char* text, unsigned length, bool) { return Text::IsValidUtf8({text, length}); }
    bool Key(const char* text, unsigned length, bool) { return Text::IsValidUtf8({text, length}); }
    bool StartObject() { return Open(); }
    bool StartArray() { return Open(); }
    bool EndObject(unsigned) { return Close(); }
    bool EndArray(unsigned) { return Close(); }
    bool RawNumber(const char* text, unsigned length, bool)
    {
        const char* const end = text + length;
        std::int64_t integer = 0;
        if (const auto read = std::from_chars(text, end, integer); read.ec == std::errc() && read.ptr == end)
            return true;
        double number = 0;
        return std::from_chars(text, end, number).ec == std::errc();
    }

private:
    bool Open() { return depth++ < MAX_DEPTH; }
    bool Close()
    {
        --depth;
        return true;
    }

    int depth = 0;
};

/// Where the writers put their text: a buffer that the thread keeps from one document to the next, grown ahead of each
/// piece that the writer announces, so that its bytes then go in unchecked. The document is copied out at the end.
class Output {
public:
    using Ch = char;

    Output() : storage(std::exchange(Spare(), {})) {}
    ~Output()
    {
        if (storage.size <= LARGEST_SPARE)
            Spare() = std::move(storage);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void Reserve(size_t count)
    {
        if (storage.size - used >= count)
            return;
        // Left uninitialised: the writer announces six bytes for each byte of a text, of which it mostly writes one.
        Storage grown{.size = std::max({storage.size * 2, used + count, FIRST_SIZE})};
        grown.bytes = std::make_unique_for_overwrite<char[]>(grown.size);
        std::copy_n(storage.bytes.get(), used, grown.bytes.get());
        storage = std::move(grown);
    }
    void PutUnchecked(char sign) { storage.bytes[used++] = sign; }
    void Append(const std::string& text)
    {
        Reserve(text.size());
        std::copy_n(text.data(), text.size(), storage.bytes.get() + used);
        used += text.size();
    }
    void Put(char sign)
    {
        Reserve(1);
        PutUnchecked(sign);
    }
    void Flush() {}

    std::string Text() const { return {storage.bytes.get(), used}; }

private:
    struct Storage {
        std::unique_ptr<char[]> bytes;
        size_t size = 0;
    };

    static constexpr size_t FIRST_SIZE = 4096;
    /// A thread that once wrote a huge document doesn't keep its buffer.
    static constexpr size_t LARGEST_SPARE = 1 << 20;

    /// Empty while a document is being written, so that one written meanwhile gets its own. The thread's own objects
    /// are gone before its static ones, so no document may be written from a static object's destructor.
    static Storage& Spare()
    {
        thread_local Storage spare;
        return spare;
    }

    Storage storage;
    size_t used = 0;
};

} // namespace
} // namespace engine::Json

template <>
inline void rapidjson::PutReserve(engine::Json::Output& output, size_t count)
{
    output.Reserve(count);
}

template <>
inline void rapidjson::PutUnsafe(engine::Json::Output& output, char sign)
{
    output.PutUnchecked(sign);
}

namespace engine::Json {
namespace {

template <class Writer>
void WriteText(Writer& writer, Output& output, const std::string& text)
{
    // The writer counts the room for a text in 32 bits, too few for six bytes a byte of a text of 700 MB.
    if (text.size() > LONGEST_COUNTED_TEXT)
        output.Reserve(2 + text.size() * 6);
    if (Text::IsValidUtf8(text))
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    else
        WriteText(writer, output, Text::Encode(Text::Decode(text)));
}

template <class Writer>
void WriteDouble(Writer& writer, double number)
{
    if (!std::isfinite(number)) {
        writer.RawValue("null", 4, rapidjson::kNumberType);
        return;
    }
    // Written where it lies, with no block of its own: the shortest text of a double has at most 24 signs.
    char text[32];
    char* end = fmt::format_to_n(text, sizeof(text) - 2, "{}", number).out;
    if (std::string_view(text, static_cast<size_t>(end - text)).find_first_not_of("-0123456789") ==
        std::string_view::npos) {
        *end++ = '.';
        *end++ = '0';
    }
    writer.RawValue(text, static_cast<size_t>(end - text), rapidjson::kNumberType);
}

/// Where the container lies, which a `WrittenParts` knows it by; null for the other kinds.
const void* ContainerOf(const Value& value)
{
    if (value.IsList())
        return &value.AsList();
    if (value.IsDictionary())
        return &value.AsDictionary();
    return nullptr;
}

template <class Writer>
void WriteTree(Writer& writer, Output& output, const Value& value, int depth, const WrittenParts* written)
{
    if (written && (value.IsList() || value.IsDictionary())) {
        if (const std::string* text = written->Find(value)) {
            // The writer would copy the text a byte at a time; it is asked only for the separator before it.
            writer.RawValue("", 0, value.IsList() ? rapidjson::kArrayType : rapidjson::kObjectType);
            output.Append(*text);
            return;
        }
    }
    if (depth == MAX_DEPTH && (value.IsList() || value.IsDictionary()))
        throw ValueError("The value is nested too deep to be written");
    switch (value.GetKind()) {
    case Value::Kind::Null:
        writer.Null();
        break;
    case Value::Kind::Bool:
        writer.Bool(value.AsBool());
        break;
    case Value::Kind::Integer:
        writer.Int64(value.AsLong());
        break;
    case Value::Kind::Double:
        WriteDouble(writer, value.AsDouble());
        break;
    case Value::Kind::Text:
        WriteText(writer, output, value.AsText());
        break;
    case Value::Kind::List:
        writer.StartArray();
        for (const Value& item : value.AsList())
            WriteTree(writer, output, item, depth + 1, written);
        writer.EndArray();
        break;
    case Value::Kind::Dictionary:
        writer.StartObject();
        for (const auto& [key, item] : value.AsDictionary()) {
            WriteText(writer, output, key);
            WriteTree(writer, output, item, depth + 1, written);
        }
        writer.EndObject();
        break;
    }
}

template <class Writer>
std::string WriteWith(const Value& value, const WrittenParts* written = nullptr)
{
    Output output;
    Writer writer(output);
    WriteTree(writer, output, value, 0, written && !written->IsEmpty() ? written : nullptr);
    return output.Text();
}

bool IsBlank(char sign)
{
    return sign == ' ' || sign == '\t' || sign == '\n' || sign == '\r';
}

constexpr uint64_t EACH_BYTE = 0x0101010101010101;

/// Marks the bytes of a word of eight that equal `sign`, each by its top bit. Only the lowest mark is sure to be right
/// (a borrow may mark a byte above it), which is all that `NextQuoteOrEscape` reads.
constexpr uint64_t Equal(uint64_t word, char sign)
{
    const uint64_t zeroWhereEqual = word ^ (EACH_BYTE * static_cast<unsigned char>(sign));
    return (zeroWhereEqual - EACH_BYTE) & ~zeroWhereEqual & (EACH_BYTE * 0x80);
}

/// Where a quoted part goes on from `at`: the place of its next quote or backslash, found eight bytes at a time, or the
/// text's size if there is none.
size_t NextQuoteOrEscape(std::string_view text, size_t at)
{
    if constexpr (std::endian::native == std::endian::little) {
        for (; at + sizeof(uint64_t) <= text.size(); at += sizeof(uint64_t)) {
            uint64_t word = 0;
            std::memcpy(&word, text.data() + at, sizeof word);
            if (const uint64_t found = Equal(word, '"') | Equal(word, '\\'))
                return at + static_cast<size_t>(std::countr_zero(found)) / 8;
        }
    }
    while (at < text.size() && text[at] != '"' && text[at] != '\\')
        ++at;
    return std::min(at, text.size());
}

/// Which of 64 bytes are quotes, backslashes, and opening and closing brackets, a bit each.
struct BlockSigns {
    uint64_t quotes = 0;
    uint64_t escapes = 0;
    uint64_t opens = 0;
    uint64_t closes = 0;
};

constexpr size_t BLOCK = 64;

BlockSigns SignsOf(const char* bytes)
{
    BlockSigns signs;
#if defined(__SSE2__)
    constexpr size_t PART = 16;
    for (size_t part = 0; part < BLOCK / PART; ++part) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + part * PART));
        // Setting 0x20 folds '[' into '{' and ']' into '}', and no other byte into either.
        const __m128i folded = _mm_or_si128(chunk, _mm_set1_epi8(0x20));
        const auto where = [&](__m128i from, char sign) {
            const auto bits = static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(from, _mm_set1_epi8(sign))));
            return static_cast<uint64_t>(bits) << (part * PART);
        };
        signs.quotes |= where(chunk, '"');
        signs.escapes |= where(chunk, '\\');
        signs.opens |= where(folded, '{');
        signs.closes |= where(folded, '}');
    }
#else
    for (size_t at = 0; at < BLOCK; ++at) {
        const uint64_t bit = uint64_t{1} << at;
        const char sign = bytes[at];
        signs.quotes |= sign == '"' ? bit : 0;
        signs.escapes |= sign == '\\' ? bit : 0;
        signs.opens |= sign == '{' || sign == '[' ? bit : 0;
        signs.closes |= sign == '}' || sign == ']' ? bit : 0;
    }
#endif
    return signs;
}

/// Each bit from a set one up to the next set one, which is left clear, and so on: the insides of quoted parts, with
/// their opening quotes.
uint64_t Insides(uint64_t quotes)
{
    for (int shift = 1; shift < 64; shift *= 2)
        quotes ^= quotes << shift;
    return quotes;
}

/// The place of the quote that ends a quoted part, from a place inside it, or the text's size if it has none; a
/// backslash takes the byte after it along, whatever that is. A stored document holds texts with hundreds of escaped
/// quotes (a JSON text kept as a text), so it reads 64 bytes at once and walks only their quotes and backslashes.
size_t ClosingQuote(std::string_view text, size_t at)
{
    // A backslash that ends a block takes the next block's first byte along.
    uint64_t taken = 0;
    for (; at + BLOCK <= text.size(); at += BLOCK) {
        const BlockSigns signs = SignsOf(text.data() + at);
        uint64_t marks = (signs.quotes | signs.escapes) & ~taken;
        taken = 0;
        while (marks != 0) {
            const int bit = std::countr_zero(marks);
            if ((signs.quotes >> bit & 1) != 0)
                return at + static_cast<size_t>(bit);
            taken = static_cast<size_t>(bit) == BLOCK - 1 ? 1 : 0;
            marks &= ~(uint64_t{3} << bit);
        }
    }
    at += taken;
    for (;;) {
        at = NextQuoteOrEscape(text, at);
        if (at == text.size() || text[at] == '"')
            return at;
        at += 2;
    }
}

/// Finds the end of a list or dictionary from its opening bracket on, without a look at what it holds: a quoted part is
/// skipped, a backslash in it taking the byte after it along, and any closing bracket closes any opening one. Large
/// documents are split on every request that meets them cold, so it reads 64 bytes at once where it can.
class ContainerEnd {
public:
    /// The place just after the closing bracket, or none.
    std::optional<size_t> Find(std::string_view text, size_t at)
    {
        for (; at + BLOCK <= text.size(); at += BLOCK) {
            const BlockSigns signs = SignsOf(text.data() + at);
            const std::optional<size_t> end =
                escaped || signs.escapes ? Slowly(text, at, at + BLOCK) : Quickly(signs, at);
            if (end)
                return end;
        }
        return Slowly(text, at, text.size());
    }

private:
    /// A block without a backslash, whose quoted parts so end at their next quote.
    std::optional<size_t> Quickly(const BlockSigns& signs, size_t at)
    {
        const uint64_t insides = Insides(signs.quotes) ^ (inText ? ~uint64_t{0} : 0);
        inText = (insides >> 63) != 0;
        // A bracket at a time: a block of a stored document holds a few, which are walked for less than their bits
        // would be counted for.
        for (uint64_t brackets = (signs.opens | signs.closes) & ~insides; brackets; brackets &= brackets - 1) {
            const int bit = std::countr_zero(brackets);
            depth += (signs.opens >> bit & 1) != 0 ? 1 : -1;
            if (depth == 0)
                return at + static_cast<size_t>(bit) + 1;
        }
        return std::nullopt;
    }

    std::optional<size_t> Slowly(std::string_view text, size_t at, size_t end)
    {
        for (; at < end; ++at) {
            const char sign = text[at];
            if (escaped) {
                escaped = false;
            } else if (inText) {
                escaped = sign == '\\';
                inText = sign != '"';
            } else if (sign == '"') {
                inText = true;
            } else if (sign == '{' || sign == '[') {
                ++depth;
            } else if ((sign == '}' || sign == ']') && --depth == 0) {
                return at + 1;
            }
        }
        return std::nullopt;
    }

    bool inText = false;
    bool escaped = false;
    int depth = 0;
};

/// Reads the text from its start on, for `SplitObject`.
class Splitter {
public:
    explicit Splitter(std::string_view text) : text(text) {}

    void SkipBlanks()
    {
        while (at < text.size() && IsBlank(text[at]))
            ++at;
    }

    bool Take(char sign)
    {
        SkipBlanks();
        if (at == text.size() || text[at] != sign)
            return false;
        ++at;
        return true;
    }

    bool Sees(char sign)
    {
        SkipBlanks();
        return at < text.size() && text[at] == sign;
    }

    bool AtEnd()
    {
        SkipBlanks();
        return at == text.size();
    }

    /// A quoted text from its opening quote on; empty if it has no end. A backslash takes the byte after it along,
    /// whatever that is.
    std::string_view Quoted()
    {
        const size_t start = at;
        at = ClosingQuote(text, at + 1);
        if (at == text.size())
            return {};
        return text.substr(start, ++at - start);
    }

    /// A value's text, skipped over as far as its end without a look at what is inside; empty if it has no end. Any
    /// closing bracket closes any opening one: what is inside is checked when it is parsed.
    std::string_view Skipped()
    {
        SkipBlanks();
        const size_t start = at;
        if (at == text.size())
            return {};
        if (text[at] == '"')
            return Quoted();
        if (text[at] != '{' && text[at] != '[') {
            while (at < text.size() && !IsBlank(text[at]) && text[at] != ',' && text[at] != '}' && text[at] != ']')
                ++at;
            return text.substr(start, at - start);
        }
        const std::optional<size_t> end = ContainerEnd().Find(text, at);
        if (!end)
            return {};
        at = *end;
        return text.substr(start, at - start);
    }

private:
    std::string_view text;
    size_t at = 0;
};

/// What a byte is to a quoted text: one that the text simply holds, or one that must be looked at.
enum class InText : uint8_t { PLAIN, QUOTE, ESCAPE, CONTROL, HIGH };

constexpr std::array<InText, 256> IN_TEXT = [] {
    std::array<InText, 256> kinds{};
    for (int byte = 0; byte < 0x20; ++byte)
        kinds[byte] = InText::CONTROL;
    for (int byte = 0x80; byte < 0x100; ++byte)
        kinds[byte] = InText::HIGH;
    kinds['"'] = InText::QUOTE;
    kinds['\\'] = InText::ESCAPE;
    return kinds;
}();

/// The letters that may follow a backslash for a byte of their own.
constexpr std::array<bool, 256> IS_SIMPLE_ESCAPE = [] {
    std::array<bool, 256> letters{};
    for (const char letter : std::string_view("\"\\/bfnrt"))
        letters[static_cast<unsigned char>(letter)] = true;
    return letters;
}();

/// Reads the texts that a game writes, a save among them, far faster than the reader does, and is sure only of a
/// text that the reader and `Checker` take: texts without an escape by number, numbers of at most 18 digits before the
/// point and 30 after it and no exponent, nesting to `DEEPEST`. Of anything else, broken or merely unusual, it is
/// unsure, and the reader decides.
class QuickCheck {
public:
    static bool IsSure(std::string_view text)
    {
        if (text.size() > LONGEST_COUNTED_TEXT)
            return false;
        QuickCheck check(text);
        check.SkipBlanks();
        if (!check.Value())
            return false;
        check.SkipBlanks();
        return check.at == check.end;
    }

private:
    static constexpr int DEEPEST = MAX_DEPTH / 2;
    static constexpr int MOST_WHOLE_DIGITS = 18;
    static constexpr int MOST_FRACTION_DIGITS = 30;

    explicit QuickCheck(std::string_view text) : at(text.data()), end(text.data() + text.size()) {}

    void SkipBlanks()
    {
        // Most tokens follow each other without a blank.
        if (at < end && static_cast<unsigned char>(*at) > ' ')
            return;
        while (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
    }

    bool Value()
    {
        if (at == end)
            return false;
        switch (*at) {
        case '{':
            return Dictionary();
        case '[':
            return List();
        case '"':
            return QuotedText();
        case 't':
            return Word("true");
        case 'f':
            return Word("false");
        case 'n':
            return Word("null");
        default:
            return Number();
        }
    }

    bool Word(std::string_view word)
    {
        if (static_cast<size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word)
            return false;
        at += word.size();
        return true;
    }

    bool QuotedText()
    {
        const char* const start = ++at;
        bool isAscii = true;
        while (true) {
            while (at < end && IN_TEXT[static_cast<unsigned char>(*at)] == InText::PLAIN)
                ++at;
            if (at == end)
                return false;
            switch (IN_TEXT[static_cast<unsigned char>(*at)]) {
            case InText::PLAIN:
                break;
            case InText::QUOTE: {
                // A simple escape stands for a byte below 0x80, as the backslash and the letter that spell it do,
                // and so the text is UTF-8 exactly where its unescaped bytes are.
                const bool isUtf8 = isAscii || Text::IsValidUtf8({start, static_cast<size_t>(at - start)});
                ++at;
                return isUtf8;
            }
            case InText::ESCAPE:
                if (end - at < 2 || !IS_SIMPLE_ESCAPE[static_cast<unsigned char>(at[1])])
                    return false;
                at += 2;
                break;
            case InText::CONTROL:
                return false;
            case InText::HIGH:
                isAscii = false;
                ++at;
                break;
            }
        }
    }

    /// Digits, at least one and at most `most`; their number, or 0.
    int Digits(int most)
    {
        const char* const start = at;
        while (at < end && *at >= '0' && *at <= '9')
            ++at;
        const auto count = at - start;
        return count <= most ? static_cast<int>(count) : 0;
    }

    bool Number()
    {
        if (*at == '-')
            ++at;
        if (at < end && *at == '0')
            ++at;
        else if (at == end || *at < '1' || *at > '9' || Digits(MOST_WHOLE_DIGITS) == 0)
            return false;
        if (at < end && *at == '.') {
            ++at;
            if (Digits(MOST_FRACTION_DIGITS) == 0)
                return false;
        }
        return at == end || (*at != 'e' && *at != 'E');
    }

    bool Open()
    {
        ++at;
        ++depth;
        SkipBlanks();
        return depth <= DEEPEST;
    }

    /// Steps over the bracket that ends the object or list being walked, if it is the next letter.
    bool Closes(char bracket)
    {
        if (at == end || *at != bracket)
            return false;
        ++at;
        --depth;
        return true;
    }

    bool Dictionary()
    {
        if (!Open())
            return false;
        if (Closes('}'))
            return true;
        while (true) {
            if (at == end || *at != '"' || !QuotedText())
                return false;
            SkipBlanks();
            if (at == end || *at != ':')
                return false;
            ++at;
            SkipBlanks();
            if (!Value())
                return false;
            SkipBlanks();
            if (at == end)
                return false;
            if (Closes('}'))
                return true;
            if (*at != ',')
                return false;
            ++at;
            SkipBlanks();
        }
    }

    bool List()
    {
        if (!Open())
            return false;
        if (Closes(']'))
            return true;
        while (true) {
            if (!Value())
                return false;
            SkipBlanks();
            if (at == end)
                return false;
            if (Closes(']'))
                return true;
            if (*at != ',')
                return false;
            ++at;
            SkipBlanks();
        }
    }

    const char* at;
    const char* const end;
    int depth = 0;
};

/// Whether two members have the same key, found through a table of the keys' hashes rather than by comparing them all.
bool HasKeyTwice(const std::vector<MemberText>& members)
{
    const size_t slots = std::bit_ceil(members.size() * 2);
    std::vector<const MemberText*> table(slots);
    for (const MemberText& member : members) {
        size_t slot = std::hash<std::string_view>{}(member.key) & (slots - 1);
        for (; table[slot]; slot = (slot + 1) & (slots - 1)) {
            if (table[slot]->key == member.key)
                return true;
        }
        table[slot] = &member;
    }
    return false;
}

/// A lone integer, truth or null, which most members of a stored document are, read without the reader's setup: the
/// same value as the reader would give. Anything else, and a number that it might read otherwise, is left to it.
std::optional<Value> ParsedAlone(std::string_view text)
{
    if (text == "null")
        return Value();
    if (text == "true" || text == "false")
        return Value(text == "true");
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    // Eighteen digits always fit, and a leading zero is refused by the reader.
    if (digits.empty() || digits.size() > 18 || (digits[0] == '0' && digits.size() > 1) ||
        !std::ranges::all_of(digits, [](char sign) { return sign >= '0' && sign <= '9'; }))
        return std::nullopt;
    std::int64_t integer = 0;
    std::from_chars(text.data(), text.data() + text.size(), integer);
    return Value(integer);
}

/// A copy of a text for the reader to read in place: it then hands over each text and number where it lies, where it
/// would copy them a byte at a time onto a stack of its own. The thread keeps the buffer from one text to the next.
class CopyToReadInPlace {
public:
    explicit CopyToReadInPlace(std::string_view text) : copy(std::exchange(Spare(), {})) { copy.assign(text); }
    ~CopyToReadInPlace()
    {
        if (copy.capacity() <= LARGEST_SPARE)
            Spare() = std::move(copy);
    }
    CopyToReadInPlace(const CopyToReadInPlace&) = delete;
    CopyToReadInPlace& operator=(const CopyToReadInPlace&) = delete;

    /// Ends in a zero byte, as the reader's stream needs.
    char* Bytes() { return copy.data(); }

private:
    /// A thread that once read a huge document doesn't keep its buffer.
    static constexpr size_t LARGEST_SPARE = 1 << 20;

    /// Empty while a text is being read, so that one read meanwhile gets its own.
    static std::string& Spare()
    {
        thread_local std::string spare;
        return spare;
    }

    std::string copy;
};

} // namespace

std::optional<std::vector<MemberText>> SplitObject(std::string_view text)
{
    Splitter reader(text);
    if (!reader.Take('{'))
        return std::nullopt;
    std::vector<MemberText> members;
    if (reader.Take('}'))
        return reader.AtEnd() ? std::optional(members) : std::nullopt;
    do {
        if (!reader.Sees('"'))
            return std::nullopt;
        const std::string_view keyText = reader.Quoted();
        if (keyText.size() < 2)
            return std::nullopt;
        const std::string_view key = keyText.substr(1, keyText.size() - 2);
        const bool plain = std::ranges::all_of(key, [](char sign) {
            return sign != '\\' && static_cast<unsigned char>(sign) >= 0x20 && static_cast<unsigned char>(sign) < 0x80;
        });
        if (!plain || !reader.Take(':'))
            return std::nullopt;
        const std::string_view valueText = reader.Skipped();
        if (valueText.empty())
            return std::nullopt;
        members.push_back({key, keyText, valueText});
    } while (reader.Take(','));
    if (!reader.Take('}') || !reader.AtEnd() || HasKeyTwice(members))
        return std::nullopt;
    return members;
}

std::optional<Value> Parse(std::string_view text, std::string* error)
{
    if (text.starts_with(BYTE_ORDER_MARK))
        text.remove_prefix(BYTE_ORDER_MARK.size());
    if (std::optional<Value> alone = ParsedAlone(text))
        return alone;
    CopyToReadInPlace copy(text);
    rapidjson::InsituStringStream input(copy.Bytes());
    TreeBuilder builder;
    constexpr unsigned IN_PLACE = rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseInsituFlag;
    const rapidjson::ParseResult result = rapidjson::Reader().Parse<IN_PLACE>(input, builder);
    // The reader takes a zero byte for the end.
    if (result && input.Tell() == text.size())
        return std::move(builder.root);

    if (error) {
        const auto code = result ? rapidjson::kParseErrorDocumentRootNotSingular : result.Code();
        const auto line = std::ranges::count(text.substr(0, result ? input.Tell() : result.Offset()), '\n') + 1;
        *error =
            fmt::format("line {}: {}", line, builder.refusal ? builder.refusal : rapidjson::GetParseError_En(code));
    }
    return std::nullopt;
}

bool IsValid(std::string_view text)
{
    if (text.starts_with(BYTE_ORDER_MARK))
        text.remove_prefix(BYTE_ORDER_MARK.size());
    // A save is checked whole before its few members are read; the reader is for what the quick check is unsure of.
    if (QuickCheck::IsSure(text))
        return true;
    rapidjson::MemoryStream input(text.data(), text.size());
    Checker checker;
    return rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(input, checker) &&
           input.Tell() == text.size();
}

std::string Write(const Value& value)
{
    return WriteWith<rapidjson::Writer<Output>>(value);
}

std::string WriteIndented(const Value& value)
{
    return WriteWith<rapidjson::PrettyWriter<Output>>(value);
}

void WrittenParts::Add(const Value& part, std::shared_ptr<const std::string> text)
{
    if (const void* container = ContainerOf(part); container && text)
        texts.insert_or_assign(container, std::pair(part, std::move(text)));
}

const std::string* WrittenParts::Find(const Value& part) const
{
    const auto known = texts.find(ContainerOf(part));
    return known == texts.end() ? nullptr : known->second.second.get();
}

std::string Write(const Value& value, const WrittenParts& written)
{
    return WriteWith<rapidjson::Writer<Output>>(value, &written);
}

Value MergePatch(const Value& target, const Value& patch)
{
    if (!patch.IsDictionary())
        return patch.Clone();
    Value merged = target.IsDictionary() ? target.Clone() : Value::NewDictionary();
    for (const auto& [key, change] : patch.Entries()) {
        if (change.IsNull())
            merged.Remove(key);
        else
            merged.Set(key, MergePatch(target[key], change));
    }
    return merged;
}

} // namespace engine::Json
