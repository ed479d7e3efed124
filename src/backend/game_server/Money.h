#pragma once

#include "engine/base/Enum.h"
#include "engine/value/Value.h"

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
        return {price.At("value").ToLong().value(),
                engine::ParseEnum<Currency>(price.At("currency").ToString(), true).value()};
    }

    Money operator*(int64_t times) const { return {amount * times, currency}; }

    int64_t amount = 0;
    Currency currency = Currency::Silver;
};

} // namespace backend
