/*
 * Implements the shared helpers for describing values as text, formatting numbers, times and
 * colours, measuring angles, and searching or changing the object tree. Many are thin calls to
 * this game's own tools, kept under the names and signatures that shared code uses. The others
 * compute their results here, with their own rules for null, rounding and order. The functions
 * keep no state between calls; the tree and effect setters change the objects they are given.
 */
#include "game/core/extensions/ExtensionMethods.h"

#include "engine/base/Format.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/core/extensions/TextExtensions.h"
#include "game/core/extensions/TransformExtensions.h"
#include "game/core/json/Conversion.h"
#include "game/core/logging/Log.h"
#include "game/core/tools/Clock.h"
#include "game/core/tools/NumberTools.h"
#include "game/core/tools/TextTools.h"

namespace ExtensionMethods {
namespace {

// Gives null values a fixed word, so that both list printers below show them and keep each item's
// place.
std::string TextOrNull(const Value& value)
{
    return value.IsNull() ? "null" : value.ToString();
}

} // namespace

// Extract calls this only once the key is known to exist, so the lookup finds the value whose type
// is reported.
void detail::ReportUnknownMember(const Value& dictionary, std::string_view key, std::string_view enumeration)
{
    Log::Error(fmt::format("Dictionary parsing error. Value with key '{}' is {}, {} expected.", key,
                           TypeNameOf(dictionary[key]), enumeration));
}

std::string DebugString(const Value& dictionary, std::string_view separator)
{
    std::string text;
    // The separator ends each entry, the last included: with ";" two entries give "a: 1;b: 2;".
    for (const auto& [key, value] : dictionary.Entries())
        text += fmt::format("{}: {}{}", key, value.ToString(), separator);
    return text;
}

std::string Serialize(const Value& value)
{
    return CollectionExtensions::ToJsonString(value);
}

std::string GetName(const Ref<SceneObject>& object)
{
    // The overload for components writes "NULL" instead, so the two texts differ in logs.
    return object ? object->Name() : "Null";
}

std::string ToFullString(const ValueList& values)
{
    std::string text = "Objects:\n";
    for (const Value& value : values)
        text += fmt::format("{}: {}\n", value.IsNull() ? "null type" : TypeNameOf(value), TextOrNull(value));
    return text;
}

std::string ToStringFull(const Value& list)
{
    std::vector<std::string> texts;
    std::ranges::transform(list.Items(), std::back_inserter(texts), TextOrNull);
    return list.IsNull() ? "null" : Text::Join(texts, ", ");
}

std::string Concat(const std::vector<std::string>& texts, int startIndex, int maxCount)
{
    std::string text;
    // For the texts a, b, c, a start of 1 and a count of 1 give a line break and b. A start beyond
    // the end or a count of 0 gives an empty text.
    for (int i = startIndex; i < CountOf(texts) && (maxCount == -1 || i - startIndex < maxCount); ++i)
        text += "\n" + ItemAt(texts, i);
    return text;
}

std::string TimeFormat(int number)
{
    // Pads to two digits: 7 becomes "07", while 12 and 123 stay as they are.
    return (number <= 9 ? "0" : "") + std::to_string(number);
}

std::string ToTime(double seconds)
{
    const int total = ToInt(seconds);
    // 3725 seconds give 1 hour; the remaining 125 seconds give 2 minutes, and 3725 % 60 gives 5:
    // "01:02:05". Hours appear only from one full hour on and do not wrap into days, so 100 hours
    // start with "100:".
    const std::string hours = total >= Clock::HOUR_SECONDS ? TimeFormat(total / Clock::HOUR_SECONDS) + ":" : "";
    return hours + TimeFormat(total % Clock::HOUR_SECONDS / Clock::MINUTE_SECONDS) + ":" +
           TimeFormat(total % Clock::MINUTE_SECONDS);
}

std::string GetTimeString(const CalendarTime& dateTime)
{
    return DateTimeExtensions::GetTimeString(dateTime);
}

std::string ToHex(Color color)
{
    // Alpha is left out, so colours that differ only in transparency give the same text.
    return Format("#{0:X2}{1:X2}{2:X2}", ToColor(color.r), ToColor(color.g), ToColor(color.b));
}

int ToColor(float channel)
{
    // Nothing is clamped: 1 gives 255, but 2 gives 510. ToHex therefore expects channels from 0 to
    // 1.
    return ToInt(channel * 255);
}

float Round(float value, int power)
{
    // For 1.25 and a power of 1 the scale is 10; 12.5 rounds to the even 12, which gives 1.2.
    const float scale = std::pow(10.f, static_cast<float>(power));
    return engine::Round(value * scale) / scale;
}

float AngleSigned(Vector2 vector)
{
    // Passing x before y measures the angle from +y, and the minus sign turns it towards -x: (0,
    // 1) gives 0, (1, 0) gives -90 and (-1, 0) gives 90.
    return -std::atan2(vector.x, vector.y) * RADIANS_TO_DEGREES;
}

float AngleSigned(Vector3 a, Vector3 b, Vector3 normal)
{
    return MiscToolsCommon::AngleSigned(a, b, normal);
}

bool Contains(LayerMask mask, int layer)
{
    return mask.Has(layer);
}

void SetLayer(const Ref<SceneObject>& root, int layer, LayerMask ignoreMask)
{
    // The list is flat, so an object that keeps its layer does not shield its descendants; each is
    // tested by its own layer.
    for (const Ref<SceneObject>& object : TransformExtensions::GetAllChildrenRecursively(root)) {
        if (!ignoreMask.Has(object->Layer()))
            object->SetLayer(layer);
    }
}

void SetEffectAlpha(const Ref<ParticleEmitter>& effect, float alpha)
{
    // Only alpha changes; the red, green and blue of the start colour stay.
    effect->startColor.a = alpha;
}

void SetEffectsAlpha(const std::vector<Ref<ParticleEmitter>>& effects, float alpha)
{
    for (const Ref<ParticleEmitter>& effect : effects)
        SetEffectAlpha(effect, alpha);
}

// The flag is ignored, as the children already come in tree order.
std::vector<Ref<SceneObject>> GetImmediateChildren(const Ref<SceneObject>& object, bool)
{
    return object->Children();
}

Ref<SceneObject> FindRecursively(const Ref<SceneObject>& root, std::string_view name)
{
    return TransformExtensions::FindInHierarchy(root, name);
}

std::vector<Ref<SceneObject>> FindRecursivelyArray(const Ref<SceneObject>& root, std::string_view name)
{
    // Ends the search for an empty reference with no result instead of an error.
    if (!root)
        return {};
    // Gives at most one object per parent, and compares the names of children, not that of the
    // root itself.
    if (const Ref<SceneObject> child = root->Find(name))
        return {child};

    std::vector<Ref<SceneObject>> found;
    // Reached only when no child matched, so each branch is searched on its own. If two children
    // each hold a "Gun", both are returned, in tree order.
    for (const Ref<SceneObject>& child : root->Children())
        std::ranges::copy(FindRecursivelyArray(child, name), std::back_inserter(found));
    return found;
}

std::vector<Ref<SceneObject>> FindMatchRecursivelyArray(const Ref<SceneObject>& root,
                                                        const std::vector<std::string>& nameParts)
{
    std::vector<Ref<SceneObject>> found;
    for (const Ref<SceneObject>& parent : TransformExtensions::GetAllChildrenRecursively(root)) {
        for (const Ref<SceneObject>& child : parent->Children()) {
            for (const std::string& part : nameParts) {
                // Only the object's name is lowered, so the parts must be given in lower case:
                // "gun" finds "MainGun", but "Gun" finds nothing.
                if (Text::Contains(Text::Lower(child->Name()), part))
                    found.push_back(child);
            }
        }
    }
    return found;
}

} // namespace ExtensionMethods
