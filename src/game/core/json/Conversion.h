#pragma once

#include "engine/value/Value.h"

#include <optional>

/// A JSON scalar as a bool, int, int64_t, uint64_t, float, double or string, as far as it converts: numbers, booleans
/// and texts turn into each other, a fraction rounds to the even neighbour, and "," in a text separates digit groups.
/// None for null and for containers.
template <class T>
std::optional<T> ConvertValue(const engine::Value& value);

/// How the log names the kind of a value: "Int64", "String" and so on.
const char* TypeNameOf(const engine::Value& value);
