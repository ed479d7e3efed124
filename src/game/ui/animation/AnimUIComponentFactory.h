#pragma once

#include "game/ui/animation/IAnimation.h"

#include <memory>
#include <string_view>

namespace AnimUIComponentFactory {

/// The movement for the name of an `AnimMode`, or none.
std::unique_ptr<IAnimation> CreateComponent(std::string_view name);

} // namespace AnimUIComponentFactory
