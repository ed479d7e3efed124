#pragma once

#include "game/Engine.h"

#include <any>
#include <string>

/// Named values of any type, to which a caller adds step by step.
class ParamDict : public OrderedMap<std::string, std::any> {
public:
    /// A present key keeps its value unless `override` is set.
    ParamDict& Add(const std::string& key, std::any value, bool override = false)
    {
        if (!Contains(key) || override)
            Set(key, std::move(value));
        return *this;
    }

    /// Empty for an absent key.
    std::any GetValue(const std::string& key) const
    {
        const std::any* found = Find(key);
        return found ? *found : std::any();
    }
};
