#pragma once

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>

/// Extremes that give a default for an empty sequence. Of several equal ones the first wins, a map's entries are
/// ordered by key, and not-a-number counts as below every number.
namespace SafeLinq {
namespace detail {

template <class Items>
struct Below {
    template <class T>
    bool operator()(const T& a, const T& b) const
    {
        if constexpr (requires { typename Items::mapped_type; })
            return Below<void>()(a.first, b.first);
        else if constexpr (std::is_floating_point_v<T>)
            return a < b || (std::isnan(a) && !std::isnan(b));
        else
            return a < b;
    }
};

} // namespace detail

template <class Items, class Item = std::ranges::range_value_t<Items>>
Item Max(Items&& collection)
{
    const auto found = std::ranges::max_element(collection, detail::Below<std::remove_cvref_t<Items>>());
    return found == std::ranges::end(collection) ? Item() : Item(*found);
}

template <class Items, class Item = std::ranges::range_value_t<Items>>
Item Min(Items&& collection)
{
    const auto found = std::ranges::min_element(collection, detail::Below<std::remove_cvref_t<Items>>());
    return found == std::ranges::end(collection) ? Item() : Item(*found);
}

int Count(const auto& source, auto predicate)
{
    const auto count = std::ranges::count_if(source, predicate);
    return std::in_range<int>(count) ? static_cast<int>(count) : throw std::overflow_error("Too many to count");
}

} // namespace SafeLinq
