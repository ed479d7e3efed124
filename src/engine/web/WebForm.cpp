#include "engine/web/WebForm.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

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
    std::string spaced(text);
    std::ranges::replace(spaced, '+', ' ');
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, spaced.c_str(), static_cast<int>(spaced.size()), &length),
                         curl_free);
    if (!plain)
        throw std::bad_alloc();
    return std::string(plain.get(), length);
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
        form.Add(UnescapeUrl(name), UnescapeUrl(pair.substr(std::min(name.size() + 1, pair.size()))));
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
