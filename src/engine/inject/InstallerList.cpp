/*
 * Runs a list of settings-object installers against one container, strictly in list order.
 */
#include "engine/inject/InstallerList.h"

#include "engine/base/TypeName.h"
#include "engine/content/Fields.h"

#include <fmt/format.h>

namespace engine {

REGISTER_COMPONENT(InstallerList);

void SettingsInstaller::InstallEach(const List& installers, Container& container, const Installer& owner)
{
    for (const auto& installer : installers) {
        if (!installer)
            throw MissingReference(fmt::format("Installer on {} == null", TypeName(typeid(owner))));
        // An entry is injected only after the entries before it have installed, and before its own
        // Install, which may use what it was given.
        installer->InjectServices();
        installer->Install(container);
    }
}

void InstallerList::Describe(Fields& field)
{
    field("installers", installers);
}

void InstallerList::Install(Container& container)
{
    SettingsInstaller::InstallEach(installers, container, *this);
}

} // namespace engine
