#include "engine/web/WebForm.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace engine {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

/// The value of each byte as a hex digit, of either case; -1 for any other byte.
constexpr std::array<int8_t, 256> HEX_VALUES = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    for (int digit = 0; digit < 10; ++digit)
        values['0' + digit] = static_cast<int8_t>(digit);
    for (int digit = 0; digit < 6; ++digit) {
        values['a' + digit] = static_cast<int8_t>(10 + digit);
        values['A' + digit] = static_cast<int8_t>(10 + digit);
    }
    return values;
}();

int HexValue(char letter)
{
    return HEX_VALUES[static_cast<unsigned char>(letter)];
}

/// Appends `text` with its escapes undone: "+" is a blank, and "%" with two hex digits is the byte that they spell.
/// A "%" without two digits after it stands for itself. A save's form is mostly escapes, and so this is a plain
/// walk over the bytes into room made beforehand.
void AppendUnescaped(std::string& plain, std::string_view text)
{
    const size_t start = plain.size();
    plain.resize(start + text.size());
    char* out = plain.data() + start;
    const char* at = text.data();
    const char* const end = at + text.size();
    while (at < end) {
        const char letter = *at;
        if (letter != '+' && letter != '%') {
            *out++ = letter;
            ++at;
            continue;
        }
        if (letter == '+') {
            *out++ = ' ';
            ++at;
            continue;
        }
        if (letter == '%' && end - at > 2) {
            const int high = HexValue(at[1]);
            const int low = HexValue(at[2]);
            if ((high | low) >= 0) {
                *out++ = static_cast<char>(high << 4 | low);
                at += 3;
                continue;
            }
        }
        *out++ = letter;
        ++at;
    }
    plain.resize(static_cast<size_t>(out - plain.data()));
}

} // namespace

std::string EscapeUrl(std::string_view text)
{
    // To libcurl a length of 0 means "up to the terminator", which a view lacks.
    if (text.empty())
        return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped)
        throw std::bad_alloc();
    return escaped.get();
}

std::string UnescapeUrl(std::string_view text)
{
    std::string plain;
    AppendUnescaped(plain, text);
    return plain;
}

WebForm WebForm::Decode(std::string_view encoded)
{
    WebForm form;
    while (!encoded.empty()) {
        const std::string_view pair = encoded.substr(0, encoded.find('&'));
        encoded.remove_prefix(std::min(pair.size() + 1, encoded.size()));
        if (pair.empty())
            continue;
        const std::string_view name = pair.substr(0, pair.find('='));
        Field& field = form.fields.emplace_back(std::string(), std::string());
        AppendUnescaped(field.name, name);
        AppendUnescaped(field.value, pair.substr(std::min(name.size() + 1, pair.size())));
    }
    return form;
}

WebForm& WebForm::Add(std::string name, std::string value)
{
    fields.push_back({std::move(name), std::move(value)});
    return *this;
}

WebForm& WebForm::Add(std::string name, int64_t value)
{
    return Add(std::move(name), std::to_string(value));
}

const std::string* WebForm::Find(std::string_view name) const&
{
    const auto last =
        std::find_if(fields.rbegin(), fields.rend(), [&](const Field& field) { return field.name == name; });
    return last == fields.rend() ? nullptr : &last->value;
}

std::vector<std::string> WebForm::All(std::string_view name) const
{
    std::vector<std::string> values;
    for (const Field& field : fields) {
        if (field.name == name)
            values.push_back(field.value);
    }
    return values;
}

std::string WebForm::Encode() const
{
    std::string encoded;
    for (const auto& [name, value] : fields) {
        if (!encoded.empty())
            encoded += '&';
        encoded += EscapeUrl(name) + '=' + EscapeUrl(value);
    }
    return encoded;
}

} // namespace engine
