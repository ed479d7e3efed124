#pragma once

namespace engine {
class Container;
}

/// The runs of bindings that `ProjectCustomInstallers` and `ProjectInstaller` both make, in this order.
namespace ProjectBindings {

void BindFoundations(engine::Container& container);
void BindManagers(engine::Container& container);
void DeclareSignals(engine::Container& container);

} // namespace ProjectBindings
