/*
 * Picks a product's realtime id from the config, with a built-in table as the fallback.
 */
#include "game/battle/RealtimeAppId.h"

#include "engine/device/Config.h"

#include <map>

std::string RealtimeAppId(Interface product)
{
    static const std::map<Interface, const char*> IDS = {
        {Interface::Halvering, "2ca41917-2a33-438e-b4da-4c8830354068"},
        {Interface::Lumbrook, "2375202c-b075-43d4-a284-d258d216fb70"},
        {Interface::Tarvik2, "7216326d-23d6-4c31-be34-a0b979610d59"},
    };
    // The fallback is looked up first, so an unlisted product throws std::out_of_range even when
    // the setting exists.
    return engine::Config::GetText("relay.app_id", IDS.at(product));
}
