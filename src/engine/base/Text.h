#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// UTF-8 texts. Lengths, indexes and cuts count code points; a stray byte counts as one.
/// Nothing here follows the system's locale.
namespace engine::Text {

bool IsValidUtf8(std::string_view text);
/// A stray byte becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::string Encode(char32_t character);

int Length(std::string_view text);
/// These throw std::out_of_range for an index or a count that reaches outside the text.
char32_t CharacterAt(std::string_view text, int index);
std::string Substring(std::string_view text, int start);
std::string Substring(std::string_view text, int start, int count);
std::string Insert(std::string_view text, int index, std::string_view inserted);
std::string Remove(std::string_view text, int start, int count);
/// At most `count` characters from one end.
std::string Left(std::string_view text, int count);
std::string Right(std::string_view text, int count);
std::string PadLeft(std::string_view text, int length, char32_t padding = U' ');
std::string PadRight(std::string_view text, int length, char32_t padding = U' ');

/// -1 if it is not there.
int IndexOf(std::string_view text, std::string_view sought, int start = 0);
bool Contains(std::string_view text, std::string_view sought);
bool ContainsIgnoringCase(std::string_view text, std::string_view sought);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// The order of a dictionary rather than of code points: negative, 0 or positive.
int CompareAlphabetically(std::string_view a, std::string_view b);

/// Character by character, so the length stays.
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);
char32_t Upper(char32_t character);
char32_t Lower(char32_t character);
bool IsSpace(char32_t character);
bool IsDigit(char32_t character);
bool IsUpper(char32_t character);
bool IsControl(char32_t character);
/// Shows nothing of its own: white space, controls, and the marks that only steer other characters, such as U+FEFF.
bool IsInvisible(char32_t character);

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// Takes off white space, or else any of the given characters.
std::string Trim(std::string_view text, std::string_view characters = {});
std::string TrimStart(std::string_view text, std::string_view characters = {});
std::string TrimEnd(std::string_view text, std::string_view characters = {});
/// Every occurrence, from the left. An empty `sought` changes nothing.
std::string Replace(std::string_view text, std::string_view sought, std::string_view replacement);

enum class Empties { Keep, Drop };
std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties = Empties::Keep);
std::vector<std::string> Split(std::string_view text, char separator, Empties empties = Empties::Keep);
/// Splits at each of the given characters.
std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators,
                                    Empties empties = Empties::Keep);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// The whole text must be the number, but for white space around it. A sign is allowed; overflow is not.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
/// With a decimal point and an optional exponent; also "NaN", "Infinity" and "-Infinity".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

/// As above, but these throw std::invalid_argument.
int ToInt(std::string_view text);
std::int64_t ToLong(std::string_view text);
double ToDouble(std::string_view text);
bool ToBool(std::string_view text);

} // namespace engine::Text
