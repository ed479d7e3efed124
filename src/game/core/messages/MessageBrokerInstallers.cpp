/*
 * Registers one installer per broker type, both built on a template that describes the list of
 * traced message names as a setting and binds a ready broker made from it.
 */
#include "engine/content/Fields.h"
#include "engine/inject/Container.h"
#include "engine/inject/InstallerList.h"
#include "game/core/messages/MessageBroker.h"

namespace {

/// Binds a broker, with the names of the messages that it is to trace.
template <class Broker>
class MessageBrokerInstaller : public SettingsInstaller {
public:
    void Describe(Fields& field) override { field("debugMessages", debugMessages); }
    void Install(Container& container) override
    {
        // The broker gets its own copy of the names, so changing the setting afterwards does not
        // affect it.
        container.Bind<Broker>().FromInstance(std::make_shared<Broker>(debugMessages));
    }

private:
    std::vector<std::string> debugMessages;
};

class MessageBrokerGlobalInstaller : public MessageBrokerInstaller<MessageBrokerGlobal> {};
class MessageBrokerHangarInstaller : public MessageBrokerInstaller<MessageBrokerHangar> {};

} // namespace

REGISTER_ASSET(MessageBrokerGlobalInstaller);
REGISTER_ASSET(MessageBrokerHangarInstaller);
