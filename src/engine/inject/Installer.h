#pragma once

namespace engine {

class Container;

/// Fills a context. As an interface of a component, it runs for the scene (or the project's template) that the
/// component is in, in tree order and before anything there is injected. A `SettingsInstaller` runs when a list names
/// it.
class Installer {
public:
    virtual ~Installer() = default;
    virtual void Install(Container& container) = 0;
};

} // namespace engine
