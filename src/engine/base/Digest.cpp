/*
 * Turns bytes into digests, stretched passwords, random tokens and Base64 text, with OpenSSL doing
 * the cryptography. The digest functions collect raw bytes in a string of the algorithm's size and
 * pass it through Hex(), which gives two characters for each byte. When OpenSSL can't digest,
 * stretch or draw random bytes, a std::runtime_error is thrown, while Base64::Decode() answers bad
 * input with an empty optional. Only the fetched SHA-512 algorithm is kept between calls.
 */
#include "engine/base/Digest.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace engine {

namespace {

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// OpenSSL writes straight into the string's buffer, so the string must already have its full size.
unsigned char* WritableBytes(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string HexDigest(const EVP_MD* kind, std::string_view bytes)
{
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), WritableBytes(digest), nullptr, kind, nullptr))
        throw std::runtime_error(fmt::format("This system offers no {}", EVP_MD_get0_name(kind)));
    return Digest::Hex(digest);
}

/// Named by EVP_sha512(), the algorithm is looked up again at every digest: the server takes three a request. The
/// context stays each digest's own: one kept for each thread would be freed as its thread ends, and the threads of the
/// engine's workers end at exit after OpenSSL has cleaned up.
const EVP_MD* Sha512Algorithm()
{
    // A failed fetch is remembered as null too, and each later call then falls back to
    // EVP_sha512().
    static const EVP_MD* const fetched = EVP_MD_fetch(nullptr, "SHA512", nullptr);
    return fetched ? fetched : EVP_sha512();
}

} // namespace

std::string Digest::Md5(std::string_view bytes)
{
    return HexDigest(EVP_md5(), bytes);
}

std::string Digest::Sha512(std::string_view bytes)
{
    // The braces pick the overload for pieces; without them this would call itself for ever.
    return Sha512({bytes});
}

std::string Digest::Sha512(std::initializer_list<std::string_view> pieces)
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const EVP_MD* const algorithm = Sha512Algorithm();
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    // After a missing context or a failed step this stays false, and the later steps are skipped.
    bool hashed = context && EVP_DigestInit_ex2(context.get(), algorithm, nullptr);
    for (const std::string_view piece : pieces)
        hashed = hashed && EVP_DigestUpdate(context.get(), piece.data(), piece.size());
    if (!hashed || !EVP_DigestFinal_ex(context.get(), WritableBytes(digest), nullptr))
        throw std::runtime_error("This system offers no SHA512");
    return Hex(digest);
}

std::string Digest::Stretch(std::string_view password, std::string_view salt, int rounds)
{
    // 64 raw bytes, so 128 characters after Hex(). Checking a password later takes the same salt
    // and rounds.
    std::string key(EVP_MD_size(EVP_sha512()), '\0');
    if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                           EVP_sha512(), static_cast<int>(key.size()), reinterpret_cast<unsigned char*>(key.data())))
        throw std::runtime_error("The password cannot be hashed");
    return Hex(key);
}

std::string Digest::Hex(std::string_view bytes)
{
    // Every signed request and its session take three of these.
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex(2 * bytes.size(), '\0');
    for (size_t index = 0; index < bytes.size(); ++index) {
        // Where char is signed, a byte above 0x7F would otherwise be negative and index before
        // DIGITS. 0xAF gives "a" from its high half and "f" from its low half.
        const auto byte = static_cast<unsigned char>(bytes[index]);
        hex[2 * index] = DIGITS[byte >> 4];
        hex[2 * index + 1] = DIGITS[byte & 0xF];
    }
    return hex;
}

bool Digest::SameSecret(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Digest::RandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    if (RAND_bytes(WritableBytes(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("This system offers no random bytes");
    return bytes;
}

std::string Digest::NewUuid()
{
    std::string bytes = RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40); // Version 4.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80); // The standard variant.
    // From the back to the front, so that no insertion moves the places still to come.
    return Hex(bytes).insert(20, "-").insert(16, "-").insert(12, "-").insert(8, "-");
}

std::string Base64::Encode(std::string_view bytes)
{
    // Four characters for every three bytes begun, and one for the zero that EVP_EncodeBlock adds:
    // 5 bytes take 9, and resize() leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text)
{
    std::string packed(text);
    std::erase_if(packed, [](char sign) { return sign == ' ' || sign == '\t' || sign == '\r' || sign == '\n'; });
    // OpenSSL reads "=" anywhere as zero bits.
    const std::size_t digits = std::min(
        packed.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"), packed.size());
    const std::string padding = packed.substr(digits);
    if (packed.size() % 4 != 0 || !std::string_view("==").starts_with(padding))
        return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(WritableBytes(bytes), Bytes(packed), static_cast<int>(packed.size())) < 0)
        return std::nullopt;
    // OpenSSL decodes padding to zero bytes. "TWE=" gives 3 bytes, and its one "=" cuts them to
    // the 2 of "Ma".
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace engine
