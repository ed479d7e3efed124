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

/// The `count` bytes from `bytes` on, one to eight, as the first of a word's, in the order in which they lie.
uint64_t LoadWord(const char* bytes, size_t count)
{
    const auto load = [bytes]<class Part>(Part, size_t at) {
        Part part = 0;
        std::memcpy(&part, bytes + at, sizeof part);
        return static_cast<uint64_t>(part);
    };
    if constexpr (std::endian::native == std::endian::little) {
        // Two loads that overlap in the middle, where they hold the same bytes.
        if (count == 8)
            return load(uint64_t{}, 0);
        if (count >= 4)
            return load(uint32_t{}, 0) | load(uint32_t{}, count - 4) << ((count - 4) * 8);
        if (count >= 2)
            return load(uint16_t{}, 0) | load(uint16_t{}, count - 2) << ((count - 2) * 8);
        return load(uint8_t{}, 0);
    } else {
        uint64_t word = 0;
        for (size_t at = 0; at < count; ++at)
            word |= uint64_t{static_cast<unsigned char>(bytes[at])} << (at * 8);
        return word;
    }
}

/// Writes the eight bytes of a word made by `LoadWord`, in its order.
void StoreWord(char* to, uint64_t word)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(to, &word, sizeof word);
    } else {
        for (size_t at = 0; at < sizeof word; ++at)
            to[at] = static_cast<char>(word >> (at * 8));
    }
}

/// Where the writer puts its text: a buffer that the thread keeps from one document to the next, grown ahead of each
/// piece, so that its bytes then go in unchecked. The document is copied out at the end.
class Output {
public:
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
        // Left uninitialised: only what is written is read.
        Storage grown{.size = std::max({storage.size * 2, used + count, FIRST_SIZE})};
        grown.bytes = std::make_unique_for_overwrite<char[]>(grown.size);
        std::copy_n(storage.bytes.get(), used, grown.bytes.get());
        storage = std::move(grown);
    }
    void PutUnchecked(char sign) { storage.bytes[used++] = sign; }
    /// Of the eight bytes of a word, the first `count` are kept; there must be room for all eight.
    void PutWordUnchecked(uint64_t word, size_t count)
    {
        StoreWord(storage.bytes.get() + used, word);
        used += count;
    }
    void AppendUnchecked(std::string_view text)
    {
        std::copy_n(text.data(), text.size(), storage.bytes.get() + used);
        used += text.size();
    }
    void Append(std::string_view text)
    {
        Reserve(text.size());
        AppendUnchecked(text);
    }
    void Put(char sign)
    {
        Reserve(1);
        PutUnchecked(sign);
    }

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

constexpr uint64_t EACH_BYTE = 0x0101010101010101;

/// Marks the bytes of a word of eight that equal `sign`, each by its top bit. Only the lowest mark is sure to be right
/// (a borrow may mark a byte above it), which is all that the scanners read.
constexpr uint64_t Equal(uint64_t word, char sign)
{
    const uint64_t zeroWhereEqual = word ^ (EACH_BYTE * static_cast<unsigned char>(sign));
    return (zeroWhereEqual - EACH_BYTE) & ~zeroWhereEqual & (EACH_BYTE * 0x80);
}

/// The letter that a byte is escaped by in a written text ('u' for a number), or 0 for one that goes out as it is.
constexpr std::array<char, 256> ESCAPE_LETTER = [] {
    std::array<char, 256> letters{};
    for (int byte = 0; byte < 0x20; ++byte)
        letters[byte] = 'u';
    letters['\b'] = 'b';
    letters['\t'] = 't';
    letters['\n'] = 'n';
    letters['\f'] = 'f';
    letters['\r'] = 'r';
    letters['"'] = '"';
    letters['\\'] = '\\';
    return letters;
}();

/// Marks the bytes of a word of eight that a written text can't hold as they are (quotes, backslashes and control
/// characters) and, unless the text is known to be UTF-8, those above ASCII. As with `Equal`, only the lowest mark is
/// sure to be right.
constexpr uint64_t Unwritable(uint64_t word, bool isUtf8)
{
    constexpr uint64_t TOP_BITS = EACH_BYTE * 0x80;
    // A byte below 0x20 borrows from its top bit, and one above ASCII is not taken for it.
    const uint64_t control = (word - EACH_BYTE * 0x20) & ~word & TOP_BITS;
    return control | (isUtf8 ? 0 : word & TOP_BITS) | Equal(word, '"') | Equal(word, '\\');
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

/// Writes a tree as JSON, compact or indented by four spaces a level.
class TreeWriter {
public:
    TreeWriter(Output& output, const WrittenParts* written, bool indented)
        : output(output), written(written), indented(indented)
    {
    }

    void Tree(const Value& value, int depth)
    {
        if (written && (value.IsList() || value.IsDictionary())) {
            if (const std::string* text = written->Find(value)) {
                output.Append(*text);
                return;
            }
        }
        if (depth == MAX_DEPTH && (value.IsList() || value.IsDictionary()))
            throw ValueError("The value is nested too deep to be written");
        switch (value.GetKind()) {
        case Value::Kind::Null:
            output.Append("null");
            break;
        case Value::Kind::Bool:
            output.Append(value.AsBool() ? "true" : "false");
            break;
        case Value::Kind::Integer:
            Integer(value.AsLong());
            break;
        case Value::Kind::Double:
            Double(value.AsDouble());
            break;
        case Value::Kind::Text:
            Text(value.AsText());
            break;
        case Value::Kind::List:
            List(value.AsList(), depth);
            break;
        case Value::Kind::Dictionary:
            Dictionary(value.AsDictionary(), depth);
            break;
        }
    }

private:
    static constexpr int INDENT = 4;

    void List(const ValueList& items, int depth)
    {
        output.Put('[');
        bool first = true;
        for (const Value& item : items) {
            Separate(first, depth + 1);
            Tree(item, depth + 1);
        }
        Close(']', first, depth);
    }

    void Dictionary(const ValueDictionary& entries, int depth)
    {
        output.Put('{');
        bool first = true;
        for (const auto& [key, item] : entries) {
            Separate(first, depth + 1);
            Text(key);
            output.Append(indented ? std::string_view(": ") : std::string_view(":"));
            Tree(item, depth + 1);
        }
        Close('}', first, depth);
    }

    /// What goes before an item or a member: a comma after the first, and in an indented text a new line.
    void Separate(bool& first, int depth)
    {
        if (!first)
            output.Put(',');
        first = false;
        if (indented)
            NewLine(depth);
    }

    /// An empty container closes on its own line.
    void Close(char bracket, bool empty, int depth)
    {
        if (indented && !empty)
            NewLine(depth);
        output.Put(bracket);
    }

    void NewLine(int depth)
    {
        const auto count = static_cast<size_t>(depth) * INDENT;
        output.Reserve(1 + count);
        output.PutUnchecked('\n');
        for (size_t space = 0; space < count; ++space)
            output.PutUnchecked(' ');
    }

    void Integer(std::int64_t number)
    {
        char digits[std::numeric_limits<std::int64_t>::digits10 + 2];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
        output.Append({digits, written.ptr});
    }

    /// The shortest text that reads back as the same double, with ".0" if it would read as an integer.
    void Double(double number)
    {
        if (!std::isfinite(number)) {
            output.Append("null");
            return;
        }
        const std::string text = fmt::to_string(number);
        output.Append(text);
        if (text.find_first_not_of("-0123456789") == std::string::npos)
            output.Append(".0");
    }

    /// Quoted, with quotes, backslashes and control characters escaped and all else as it is. A text that is no
    /// UTF-8 goes out with U+FFFD for each of its stray bytes, so that the document can always be read.
    void Text(std::string_view text)
    {
        output.Reserve(text.size() + 2);
        output.PutUnchecked('"');
        Escaped(text, false);
        output.Put('"');
    }

    /// The text's bytes, eight at a time: a word is copied before it is looked at, and then only its plain bytes are
    /// kept.
    void Escaped(std::string_view text, bool isUtf8)
    {
        constexpr size_t WORD = sizeof(uint64_t);
        output.Reserve(text.size() + WORD);
        for (size_t at = 0; at < text.size();) {
            const size_t count = std::min(WORD, text.size() - at);
            const uint64_t word = LoadWord(text.data() + at, count);
            // The bytes past the end are zeros, which would count as control characters.
            const uint64_t past = count == WORD ? 0 : ~uint64_t{0} << (count * 8);
            const uint64_t unwritable = Unwritable(word, isUtf8) & ~past;
            const size_t plain = unwritable ? static_cast<size_t>(std::countr_zero(unwritable)) / 8 : count;
            output.PutWordUnchecked(word, plain);
            at += plain;
            if (plain == count)
                continue;
            const auto byte = static_cast<unsigned char>(text[at]);
            if (byte < 0x80) {
                Escape(byte);
                output.Reserve(text.size() - ++at + WORD);
                continue;
            }
            // What came before is ASCII, in which no character above it begins, so the rest is checked alone.
            const std::string_view rest = text.substr(at);
            if (!Text::IsValidUtf8(rest))
                return Escaped(Text::Encode(Text::Decode(rest)), true);
            isUtf8 = true;
        }
    }

    void Escape(unsigned char byte)
    {
        static constexpr std::string_view HEX_DIGITS = "0123456789ABCDEF";
        const char letter = ESCAPE_LETTER[byte];
        output.Reserve(6);
        output.PutUnchecked('\\');
        output.PutUnchecked(letter);
        if (letter == 'u') {
            output.AppendUnchecked("00");
            output.PutUnchecked(HEX_DIGITS[byte >> 4]);
            output.PutUnchecked(HEX_DIGITS[byte & 0xF]);
        }
    }

    Output& output;
    const WrittenParts* written;
    bool indented;
};

std::string WriteWith(const Value& value, const WrittenParts* written, bool indented)
{
    Output output;
    TreeWriter(output, written && !written->IsEmpty() ? written : nullptr, indented).Tree(value, 0);
    return output.Text();
}

bool IsBlank(char sign)
{
    return sign == ' ' || sign == '\t' || sign == '\n' || sign == '\r';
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
        const size_t start = at++;
        for (;;) {
            at = NextQuoteOrEscape(text, at);
            if (at == text.size())
                return {};
            if (text[at] == '"')
                return text.substr(start, ++at - start);
            at += 2;
        }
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

/// The letter that a simple escape stands for, after its backslash.
constexpr char Unescaped(char letter)
{
    switch (letter) {
    case 'b':
        return '\b';
    case 'f':
        return '\f';
    case 'n':
        return '\n';
    case 'r':
        return '\r';
    case 't':
        return '\t';
    default:
        return letter;
    }
}

/// Reads the texts that a game writes, a save among them, far faster than the reader does, and is sure only of a
/// text that the reader and `Checker` take: texts without an escape by number, numbers of at most 18 digits before the
/// point and 30 after it and no exponent, nesting to `DEEPEST`. Of anything else, broken or merely unusual, it is
/// unsure, and the reader decides. It checks a text, or also makes its tree, the same one as `TreeBuilder` makes.
template <bool MAKES_TREE>
class QuickReader {
public:
    /// Whether the reader would take the text, and so the tree if it is wanted.
    static bool IsSure(std::string_view text, Value* tree = nullptr)
    {
        if (text.size() > LONGEST_COUNTED_TEXT)
            return false;
        QuickReader check(text);
        check.SkipBlanks();
        if (!check.Read(tree))
            return false;
        check.SkipBlanks();
        return check.at == check.end;
    }

private:
    static constexpr int DEEPEST = MAX_DEPTH / 2;
    static constexpr int MOST_WHOLE_DIGITS = 18;
    static constexpr int MOST_FRACTION_DIGITS = 30;

    explicit QuickReader(std::string_view text) : at(text.data()), end(text.data() + text.size()) {}

    void SkipBlanks()
    {
        // Most tokens follow each other without a blank.
        if (at < end && static_cast<unsigned char>(*at) > ' ')
            return;
        while (at < end && (*at == ' ' || *at == '\n' || *at == '\r' || *at == '\t'))
            ++at;
    }

    /// `into` is where the value goes when a tree is made.
    bool Read(Value* into)
    {
        if (at == end)
            return false;
        switch (*at) {
        case '{':
            return Dictionary(into);
        case '[':
            return List(into);
        case '"':
            return Text(into);
        case 't':
            return Word("true", into, true);
        case 'f':
            return Word("false", into, false);
        case 'n':
            return Word("null", into, Value());
        default:
            return Number(into);
        }
    }

    bool Text(Value* into)
    {
        std::string_view text;
        if (!QuotedText(&text))
            return false;
        if constexpr (MAKES_TREE)
            *into = std::string(text);
        return true;
    }

    bool Word(std::string_view word, Value* into, Value meaning)
    {
        if (static_cast<size_t>(end - at) < word.size() || std::string_view(at, word.size()) != word)
            return false;
        at += word.size();
        if constexpr (MAKES_TREE)
            *into = std::move(meaning);
        return true;
    }

    /// From its opening quote on; `text` gets what it stands for, where the text lies or, if it has an escape, in
    /// `unescaped`. A simple escape stands for a byte below 0x80, as the backslash and the letter that spell it do,
    /// and so the text is UTF-8 exactly where its bytes as written are.
    bool QuotedText(std::string_view* text)
    {
        const char* const start = ++at;
        const char* plainFrom = start;
        bool isAscii = true;
        bool isEscaped = false;
        while (true) {
            if constexpr (std::endian::native == std::endian::little) {
                // Eight bytes at a time up to one that is not plain.
                for (; end - at >= static_cast<std::ptrdiff_t>(sizeof(uint64_t)); at += sizeof(uint64_t)) {
                    uint64_t word = 0;
                    std::memcpy(&word, at, sizeof word);
                    if (const uint64_t found = Unwritable(word, false)) {
                        at += std::countr_zero(found) / 8;
                        break;
                    }
                }
            }
            while (at < end && IN_TEXT[static_cast<unsigned char>(*at)] == InText::PLAIN)
                ++at;
            if (at == end)
                return false;
            switch (IN_TEXT[static_cast<unsigned char>(*at)]) {
            case InText::PLAIN:
                break;
            case InText::QUOTE: {
                const bool isUtf8 = isAscii || Text::IsValidUtf8({start, static_cast<size_t>(at - start)});
                if (!isEscaped) {
                    *text = {start, static_cast<size_t>(at - start)};
                } else if constexpr (MAKES_TREE) {
                    unescaped.append(plainFrom, at);
                    *text = unescaped;
                }
                ++at;
                return isUtf8;
            }
            case InText::ESCAPE:
                if (end - at < 2 || !IS_SIMPLE_ESCAPE[static_cast<unsigned char>(at[1])])
                    return false;
                if constexpr (MAKES_TREE) {
                    if (!isEscaped)
                        unescaped.clear();
                    unescaped.append(plainFrom, at);
                    unescaped.push_back(Unescaped(at[1]));
                }
                isEscaped = true;
                at += 2;
                plainFrom = at;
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

    bool Number(Value* into)
    {
        const char* const start = at;
        if (*at == '-')
            ++at;
        if (at < end && *at == '0')
            ++at;
        else if (at == end || *at < '1' || *at > '9' || Digits(MOST_WHOLE_DIGITS) == 0)
            return false;
        bool isWhole = true;
        if (at < end && *at == '.') {
            ++at;
            if (Digits(MOST_FRACTION_DIGITS) == 0)
                return false;
            isWhole = false;
        }
        if (at != end && (*at == 'e' || *at == 'E'))
            return false;
        if constexpr (MAKES_TREE) {
            // As the reader's numbers are read: eighteen digits always fit, and a fraction is a double.
            if (isWhole) {
                std::int64_t integer = 0;
                std::from_chars(start, at, integer);
                *into = integer;
            } else {
                double number = 0;
                std::from_chars(start, at, number);
                *into = number;
            }
        }
        return true;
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

    bool Dictionary(Value* into)
    {
        std::shared_ptr<ValueDictionary> made;
        if constexpr (MAKES_TREE) {
            made = std::make_shared<ValueDictionary>();
            *into = made;
        }
        if (!Open())
            return false;
        if (Closes('}'))
            return true;
        while (true) {
            std::string_view key;
            if (at == end || *at != '"' || !QuotedText(&key))
                return false;
            SkipBlanks();
            if (at == end || *at != ':')
                return false;
            ++at;
            SkipBlanks();
            // The member is added before its value is read, which may unescape its own texts where the key's lie. Of
            // equal keys the last value holds, in the first one's place.
            Value* item = nullptr;
            if constexpr (MAKES_TREE)
                item = &(*made)[key];
            if (!Read(item))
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

    bool List(Value* into)
    {
        std::shared_ptr<ValueList> made;
        if constexpr (MAKES_TREE) {
            made = std::make_shared<ValueList>();
            *into = made;
        }
        if (!Open())
            return false;
        if (Closes(']'))
            return true;
        while (true) {
            Value* item = nullptr;
            if constexpr (MAKES_TREE)
                item = &made->emplace_back();
            if (!Read(item))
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
    std::string unescaped; ///< The last text read that has an escape, when a tree is made.
};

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

} // namespace

std::optional<std::vector<MemberText>> SplitObject(std::string_view text)
{
    Splitter reader(text);
    if (!reader.Take('{'))
        return std::nullopt;
    std::vector<MemberText> members;
    if (reader.Take('}'))
        return reader.AtEnd() ? std::optional(members) : std::nullopt;
    std::vector<std::string_view> keys;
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
        keys.push_back(key);
        const std::string_view valueText = reader.Skipped();
        if (valueText.empty())
            return std::nullopt;
        members.push_back({std::string(key), keyText, valueText});
    } while (reader.Take(','));
    std::ranges::sort(keys);
    if (!reader.Take('}') || !reader.AtEnd() || std::ranges::adjacent_find(keys) != keys.end())
        return std::nullopt;
    return members;
}

std::optional<Value> Parse(std::string_view text, std::string* error)
{
    if (text.starts_with(BYTE_ORDER_MARK))
        text.remove_prefix(BYTE_ORDER_MARK.size());
    if (std::optional<Value> alone = ParsedAlone(text))
        return alone;
    // What the game and the backend write themselves is read without the reader, which is for all else.
    if (Value tree; QuickReader<true>::IsSure(text, &tree))
        return tree;
    rapidjson::MemoryStream input(text.data(), text.size());
    TreeBuilder builder;
    const rapidjson::ParseResult result =
        rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(input, builder);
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
    if (QuickReader<false>::IsSure(text))
        return true;
    rapidjson::MemoryStream input(text.data(), text.size());
    Checker checker;
    return rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(input, checker) &&
           input.Tell() == text.size();
}

std::string Write(const Value& value)
{
    return WriteWith(value, nullptr, false);
}

std::string WriteIndented(const Value& value)
{
    return WriteWith(value, nullptr, true);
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
    return WriteWith(value, &written, false);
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
