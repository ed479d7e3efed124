#pragma once

#include "app/script/Vocabulary.h"

#include <map>

namespace app {

/// All that the definitions of `Vocabulary.h` have added.
struct Registry {
    static Registry& Instance();

    std::map<std::string, std::function<ScriptStep(ScriptLine&)>> steps;
    std::map<std::string, std::function<ScriptCondition(ScriptLine&)>> conditions;
    std::vector<std::function<std::string(engine::SceneObject&)>> annotations;
    std::map<std::string, std::function<std::int64_t()>> counters;
};

} // namespace app
