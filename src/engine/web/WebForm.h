#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The fields of a form, in the order in which they were added. A name may occur more than once.
class WebForm {
public:
    struct Field {
        Field(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
        Field(std::string name, int64_t value) : Field(std::move(name), std::to_string(value)) {}

        std::string name;
        std::string value;
        bool operator==(const Field&) const = default;
    };

    WebForm() = default;
    WebForm(std::initializer_list<Field> fields) : fields(fields) {}

    /// Reads a form body or a query. A broken escape stands for itself.
    static WebForm Decode(std::string_view encoded);

    WebForm& Add(std::string name, std::string value);
    WebForm& Add(std::string name, int64_t value);

    const std::vector<Field>& Entries() const { return fields; }
    /// The last value under `name`, or null.
    const std::string* Find(std::string_view name) const&;
    /// A temporary form takes its values with it.
    const std::string* Find(std::string_view name) const&& = delete;
    std::vector<std::string> All(std::string_view name) const;

    /// The application/x-www-form-urlencoded body: exactly the bytes that a request sends.
    std::string Encode() const;

private:
    std::vector<Field> fields;
};

/// One part of a multipart form: a plain field, or a file when it has a file name.
struct WebFormSection {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;
};

/// Makes `text` safe as one name, value or path segment of an address.
std::string EscapeUrl(std::string_view text);
/// Undoes the escapes of a query, where "+" is a blank.
std::string UnescapeUrl(std::string_view text);

} // namespace engine
