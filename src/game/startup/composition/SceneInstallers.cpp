#include "engine/content/Fields.h"
#include "engine/inject/Installer.h"
#include "game/Engine.h"
#include "game/startup/composition/ProjectBindings.h"

// The installers that are placed in a scene, or in the project's template, as components.

/// Stands in place of `ProjectCustomInstallers` for a project without music, advice and ads.
class ProjectInstaller : public Component, public Installer {
public:
    void Install(Container& container) override
    {
        ProjectBindings::BindFoundations(container);
        ProjectBindings::BindManagers(container);
        ProjectBindings::DeclareSignals(container);
    }
};

/// The loading scene and the hangar get all their services from settings objects, so theirs bind nothing.
class InstallerWithoutBindings : public Component, public Installer {
public:
    void Install(Container& /*container*/) override {}
};

class LoadingInstaller : public InstallerWithoutBindings {};
class HangarInstaller : public InstallerWithoutBindings {};
class ControlsInstallerHangar : public InstallerWithoutBindings {};

REGISTER_COMPONENT(ProjectInstaller);
REGISTER_COMPONENT(LoadingInstaller);
REGISTER_COMPONENT(HangarInstaller);
REGISTER_COMPONENT(ControlsInstallerHangar);
