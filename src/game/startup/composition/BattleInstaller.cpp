/*
 * Binds a battle scene's services and those parts of its interface that the component's fields
 * name. `Describe` fills the fields from the content, then `Install` tests each one and binds it
 * only if it is set.
 */
#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "engine/inject/Installer.h"
#include "game/battle_ui/GUIControlSpriteGroups.h"
#include "game/battle_ui/chat/BattleChatCommands.h"
#include "game/battle_ui/settings/BattleSettings.h"
#include "game/battle_ui/statistics/StatTable.h"
#include "game/media/voice/VoiceSwitcher.h"
#include "game/shop/units/UserVehicle.h"
#include "game/ui/screen/ScreenExtensionBase.h"

/// Stands in place of `BattleCustomInstallers` for a scene that also binds parts of its interface. What it is not
/// given, it leaves unbound.
class BattleInstaller : public Component, public Installer {
public:
    void Describe(Fields& field) override
    {
        // None of these is marked as required, which is why `Install` tests each before use.
        field("spriteGroups", spriteGroups);
        field("statTable", statTable);
        field("battleSettings", battleSettings);
        field("battleChatCommands", battleChatCommands);
        field("screenExtension", screenExtension);
    }

    void Install(Container& container) override
    {
        // The vehicle factory and the voice switcher depend on no field and are bound in every
        // case.
        container.BindFactory<UserVehicle::Factory>();
        if (spriteGroups)
            container.Bind<GUIControlSpriteGroups>().FromTemplate(spriteGroups);
        if (statTable)
            container.Bind<StatTable>().FromInstance(statTable);
        if (battleSettings)
            container.Bind<BattleSettings>().FromInstance(battleSettings);
        if (battleChatCommands)
            container.Bind<BattleChatCommands>().FromInstance(battleChatCommands);
        if (screenExtension)
            container.Bind<ScreenExtensionBattle>().FromTemplate(screenExtension).WithSteps();
        container.Bind<VoiceSwitcher>();
    }

private:
    // The sprite groups and the screen extension are templates to be copied; the other three are
    // existing components, bound as they are.
    Ref<SceneObject> spriteGroups;
    Ref<StatTable> statTable;
    Ref<BattleSettings> battleSettings;
    Ref<BattleChatCommands> battleChatCommands;
    Ref<SceneObject> screenExtension;
};

REGISTER_COMPONENT(BattleInstaller);
