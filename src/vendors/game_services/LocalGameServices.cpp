#include "vendors/game_services/GameServices.h"

#include "engine/device/Config.h"
#include "vendors/Journal.h"

namespace vendors {
namespace {

class LocalGameServices : public GameServices {
public:
    std::optional<std::string> SignedInUser() const override { return engine::Config::Find("game_services.user"); }
    void IncrementEvent(const std::string& eventId, std::int64_t amount) override
    {
        WriteJournal("game_services", {{"event", eventId}, {"amount", amount}});
    }
};

} // namespace

GameServices& GameServices::Get()
{
    static LocalGameServices services;
    return services;
}

} // namespace vendors
