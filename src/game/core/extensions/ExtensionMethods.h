#pragma once

#include "engine/base/CalendarTime.h"
#include "engine/base/Color.h"
#include "engine/base/Random.h"
#include "engine/scene/Layers.h"
#include "game/Engine.h"
#include "game/core/json/CollectionExtensions.h"

namespace engine {
class ParticleEmitter;
}

/// The general helpers that all the studio's games share. Several look like others of this game, and differ in detail.
namespace ExtensionMethods {
namespace detail {

void ReportUnknownMember(const Value& dictionary, std::string_view key, std::string_view enumeration);

/// Where the index-th element of a kind that `T` can hold stands, or -1.
template <class T>
int PositionOf(const ValueList& values, int index)
{
    for (int i = 0; i < CountOf(values); ++i) {
        const bool fits = std::same_as<T, Value> || values[i].GetKind() == Value(T()).GetKind();
        if (fits && !values[i].IsNull() && index-- == 0)
            return i;
    }
    return -1;
}

template <class T>
T Unwrap(const Value& value)
{
    return CollectionExtensions::ExtractOrDefault<T>(ValueDictionary{{"value", value}}, "value");
}

} // namespace detail

// Dictionaries and lists of values

/// Unlike `CollectionExtensions::Extract` it is silent about a missing key and logs every value that does not convert,
/// for which it gives true unless the value is necessary.
template <class T>
bool Extract(const Value& dictionary, std::string_view key, T& output, bool necessary = true)
{
    if (!dictionary.Has(key))
        return false;
    if (CollectionExtensions::Extract(dictionary, key, output))
        return true;
    if constexpr (NamedEnum<T>)
        detail::ReportUnknownMember(dictionary, key, EnumTableOf<T>().TypeName());
    return !necessary;
}

template <class T>
T ExtractOrDefault(const Value& dictionary, std::string_view key, T fallback = {})
{
    Extract(dictionary, key, fallback, false);
    return fallback;
}

std::string DebugString(const Value& dictionary, std::string_view separator);
std::string Serialize(const Value& value);

/// `index` counts only the elements that a `T` can hold.
template <class T>
T Get(const ValueList& values, int index = 0)
{
    const int position = detail::PositionOf<T>(values, index);
    return position < 0 ? T() : detail::Unwrap<T>(values[position]);
}

template <class T>
bool Set(ValueList& values, T value, int index = 0)
{
    const int position = detail::PositionOf<T>(values, index);
    if (position >= 0)
        values[position] = std::move(value);
    return position >= 0;
}

/// These two draw from the engine's source of chance.
template <class T>
T RandomElement(const ValueList& values)
{
    return values.empty() ? T() : detail::Unwrap<T>(Random::Source().Pick(values));
}

auto GetRandom(const auto& items)
{
    return Random::Source().Pick(items);
}

void Do(auto&& sequence, auto action)
{
    std::ranges::for_each(sequence, action);
}

void DoIf(auto&& sequence, auto condition, auto action)
{
    for (auto&& item : sequence) {
        if (condition(item))
            action(item);
    }
}

// Texts

std::string GetName(const Ref<SceneObject>& object);

template <std::derived_from<Component> T>
std::string GetName(const Ref<T>& component)
{
    return component ? component->Object().Name() : "NULL";
}

std::string ToFullString(const ValueList& values);
std::string ToStringFull(const Value& list);

inline bool IsNullOrEmpty(std::string_view text)
{
    return text.empty();
}

/// A line break stands before each text. A count of -1 takes all.
std::string Concat(const std::vector<std::string>& texts, int startIndex = 0, int maxCount = -1);
std::string TimeFormat(int number);

/// "00:59" or "01:02:05".
std::string ToTime(double seconds);
std::string GetTimeString(const CalendarTime& dateTime);
std::string ToHex(Color color);
int ToColor(float channel);

/// To `power` decimals; halves go to the even neighbour.
float Round(float value, int power);

// Space and the tree

/// Degrees from +y, positive towards -x.
float AngleSigned(Vector2 vector);
float AngleSigned(Vector3 a, Vector3 b, Vector3 normal);
bool Contains(LayerMask mask, int layer);

/// Gives the subtree a layer, but for the objects whose layer is in the mask.
void SetLayer(const Ref<SceneObject>& root, int layer, LayerMask ignoreMask = {});
void SetEffectAlpha(const Ref<ParticleEmitter>& effect, float alpha);
void SetEffectsAlpha(const std::vector<Ref<ParticleEmitter>>& effects, float alpha);

/// Children always come in the order of the tree.
std::vector<Ref<SceneObject>> GetImmediateChildren(const Ref<SceneObject>& object, bool sortByHierarchy = false);
Ref<SceneObject> FindRecursively(const Ref<SceneObject>& root, std::string_view name);

/// Below an object that has a child of that name, the search goes no deeper.
std::vector<Ref<SceneObject>> FindRecursivelyArray(const Ref<SceneObject>& root, std::string_view name);

/// A descendant is listed once for each of the parts that its name, in lower case, contains.
std::vector<Ref<SceneObject>> FindMatchRecursivelyArray(const Ref<SceneObject>& root,
                                                        const std::vector<std::string>& nameParts);

template <class T>
Ref<T> GetOrAdd(const Ref<SceneObject>& object)
{
    return object->GetOrAdd<T>();
}

} // namespace ExtensionMethods
