#pragma once

#include "engine/content/Asset.h"
#include "engine/inject/Installer.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

/// An installer that is a settings object.
class SettingsInstaller : public Asset, public Installer {
public:
    using List = std::vector<std::shared_ptr<SettingsInstaller>>;

    /// Injects and runs the entries in turn. At an empty slot it throws, naming the class of `owner`.
    static void InstallEach(const List& installers, Container& container, const Installer& owner);
};

/// Runs settings-object installers for the scene, or the project's template, that it is in.
class InstallerList : public Component, public Installer {
public:
    void Describe(Fields& field) override;
    void Install(Container& container) override;

private:
    SettingsInstaller::List installers;
};

} // namespace engine
