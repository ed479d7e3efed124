#pragma once

#include "engine/base/Enum.h"
#include "engine/value/Value.h"

#include <optional>
#include <stdexcept>

namespace backend {

/// Each has the name of its balance in a profile.
NAMED_ENUM(Currency, Silver, Gold);

/// A price or a reward.
struct Money {
    static Money Gold(int64_t amount) { return {amount, Currency::Gold}; }
    static Money Silver(int64_t amount) { return {amount, Currency::Silver}; }

    /// From the options document's `{"currency": "gold", "value": 10}`. Anything else throws.
    static Money Read(const engine::Value& price)
    {
        const std::optional<int64_t> amount = price.At("value").ToLong();
        const std::optional<Currency> currency = engine::ParseEnum<Currency>(price.At("currency").ToString(), true);
        if (!amount || !currency)
            throw std::invalid_argument("a price has a whole \"value\" and a \"currency\" of silver or gold");
        return {*amount, *currency};
    }

    Money operator*(int64_t times) const { return {amount * times, currency}; }

    int64_t amount = 0;
    Currency currency = Currency::Silver;
};

} // namespace backend
