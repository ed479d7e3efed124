#pragma once

#include "engine/inject/InstallerList.h"
#include "game/Engine.h"

/// The base of the Custom and Common installers of a context: first those of its list run, then its own bindings.
class ContextInstaller : public SettingsInstaller {
public:
    void Describe(Fields& field) override;
    void Install(Container& container) final;

protected:
    virtual void BindOwn(Container& /*container*/) {}

private:
    List installers;
};
