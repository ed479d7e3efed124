/*
 * Runs a context's installers in a fixed order, and registers the Common installers, which add no
 * bindings of their own.
 */
#include "game/startup/composition/ContextInstaller.h"

#include "engine/content/Fields.h"

void ContextInstaller::Describe(Fields& field)
{
    field("installers", installers);
}

void ContextInstaller::Install(Container& container)
{
    // The list comes first, so `BindOwn` may resolve what the listed installers have bound.
    InstallEach(installers, container, *this);
    BindOwn(container);
}

// The scenes' Common installers only run their lists.

class LoadingCommonInstallers : public ContextInstaller {};
class HangarCommonInstallers : public ContextInstaller {};
class BattleCommonInstallers : public ContextInstaller {};

REGISTER_ASSET(LoadingCommonInstallers);
REGISTER_ASSET(HangarCommonInstallers);
REGISTER_ASSET(BattleCommonInstallers);
