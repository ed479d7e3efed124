#pragma once

#include "game/Engine.h"

#include <optional>
#include <string>
#include <vector>

/// Picks the tip that the splash shows.
class AdviceManager : public Component {
public:
    void Describe(Fields& field) override;

    std::string GetRandomAdvice() const;

private:
    std::optional<std::vector<int>> advices; ///< Each is the N of a text "advice_N".
};
