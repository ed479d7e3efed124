#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// Bytes travel in strings here.
namespace engine {

namespace Digest {

/// Digests are lower-case hexadecimal.
std::string Md5(std::string_view bytes);
std::string Sha512(std::string_view bytes);
/// Of the pieces one after the other, as if they were one text, without making it.
std::string Sha512(std::initializer_list<std::string_view> pieces);
/// PBKDF2 with SHA-512: slow on purpose, for passwords.
std::string Stretch(std::string_view password, std::string_view salt, int rounds);
std::string Hex(std::string_view bytes);
/// Compares in a time that doesn't tell where two signatures differ.
bool SameSecret(std::string_view a, std::string_view b);

/// Unpredictable whatever the program's seed is: for tokens and identifiers.
std::string RandomBytes(std::size_t count);
/// 32 hexadecimal digits in groups of 8-4-4-4-12.
std::string NewUuid();

} // namespace Digest

namespace Base64 {

std::string Encode(std::string_view bytes);
/// Skips white space; none for anything else that is not padded Base64.
std::optional<std::string> Decode(std::string_view text);

} // namespace Base64

} // namespace engine
