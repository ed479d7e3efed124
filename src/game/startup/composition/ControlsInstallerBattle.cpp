/*
 * Binds the joystick manager to a copy of the controls' template, placed under a given parent
 * object. Both objects are required fields, so `Install` uses them without a test.
 */
#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "engine/inject/Installer.h"
#include "game/battle_ui/controls/JoystickManager.h"

/// Gives a battle scene its on-screen controls from a template.
class ControlsInstallerBattle : public Component, public Installer {
public:
    void Describe(Fields& field) override
    {
        field.Required("mobileControls", mobileControls);
        field.Required("parent", parent);
    }

    void Install(Container& container) override
    {
        container.Bind<JoystickManager>().FromTemplate(mobileControls).Under(parent);
    }

private:
    Ref<SceneObject> mobileControls;
    Ref<SceneObject> parent;
};

REGISTER_COMPONENT(ControlsInstallerBattle);
