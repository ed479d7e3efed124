/*
 * Each LightSwitchMessage on the hangar broker turns one of two scene objects on and the other
 * off, in the same call, so the two are swapped together. Construct has to supply the broker
 * before OnWake, which subscribes through it.
 */
#include "engine/content/Fields.h"
#include "game/core/messages/HangarMessages.h"
#include "game/core/messages/MessageBroker.h"

/// Lights either the weapon stand or the soldier.
class LightSwitcher : public Component {
public:
    void Construct(Ref<IMessageBrokerHangar> hangarBroker) { broker = hangarBroker; }

    void Describe(Fields& field) override
    {
        field.Required("weapon", weapon);
        field.Required("solder", solder);
    }

private:
    void OnWake() override { broker->Receive<LightSwitchMessage>().Subscribe(BIND(OnSwitch)); }

    void OnSwitch(const LightSwitchMessage& message)
    {
        weapon->SetActive(message.isForWeaponShop);
        solder->SetActive(!message.isForWeaponShop);
    }

    Ref<SceneObject> weapon;
    Ref<SceneObject> solder;

    Ref<IMessageBrokerHangar> broker;
};

REGISTER_COMPONENT(LightSwitcher);
