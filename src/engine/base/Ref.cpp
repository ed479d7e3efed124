#include "engine/base/Ref.h"

#include <fmt/format.h>
#include <string_view>

namespace engine {

void ThrowMissingReference(const char* function, bool destroyed)
{
    // The function's name ends in "[T = Sprite]". A typeid would need the class to be complete.
    constexpr std::string_view MARK = "T = ";
    std::string_view type = function;
    type.remove_prefix(type.rfind(MARK) + MARK.size());
    type.remove_suffix(1);
    throw MissingReference(fmt::format("Use of a Ref<{}> that {}", type, destroyed ? "was destroyed" : "is not set"));
}

} // namespace engine
