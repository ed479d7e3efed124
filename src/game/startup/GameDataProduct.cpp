/*
 * Settles which product this build is and derives from it the interface, the suffix of its
 * resources and the name of its hangar scene. Conversions between `Game` and `Interface` go by the
 * enumerators' names and never by their numbers.
 */
#include "engine/base/Text.h"
#include "engine/device/Config.h"
#include "game/core/logging/Log.h"
#include "game/startup/GameData.h"

#include <algorithm>

namespace {

// `Interface::Lumbrook` becomes the text "Lumbrook", which is then looked up among the names of
// `Game`. An enumerator renamed in only one of the two enums makes this throw.
template <class To, class From>
To OfSameName(From value)
{
    const std::string name = EnumName(value);
    const auto number = EnumTableOf<To>().Find(name);
    if (!number)
        EnumTableOf<To>().ThrowUnknown(name);
    return static_cast<To>(*number);
}

} // namespace

Interface GameData::CurInterface()
{
    if (IsGame(Game::Halvering))
        return Interface::Halvering;
    if (IsGame(Game::Lumbrook))
        return Interface::Lumbrook;
    Log::Error("Unknown Interface!!!");
    return Interface::Halvering;
}

Game GameData::ClearGameFlags(Game game)
{
    return game & ~(Game::AmazonBuild | Game::CNBuild);
}

// The build flags go first, so `Game::Lumbrook | Game::AmazonBuild` still gives
// `Interface::Lumbrook`.
Interface GameData::GameToInterface(Game game)
{
    return OfSameName<Interface>(ClearGameFlags(game));
}

Game GameData::InterfaceToGame(Interface interface)
{
    return OfSameName<Game>(interface);
}

std::string GameData::GetInterfaceShortName(Interface interface)
{
    if (interface == Interface::Lumbrook)
        return "LBK";
    if (interface == Interface::Halvering)
        return "HLV";

    // Other products keep just the capitals of their name: `Vornbeck` gives "V", and `Tarvik2`
    // gives "T".
    std::string name = EnumName(interface);
    std::erase_if(name, [](char letter) { return !Text::IsUpper(letter); });
    return name;
}

std::string GameData::InterfaceShortName()
{
    return GetInterfaceShortName(CurInterface());
}

std::string GameData::GetHangarSceneName(bool /*isVip*/)
{
    return HangarSceneName();
}

std::string GameData::HangarSceneName()
{
    return fmt::format("Hangar_{}_Standart", CurInterface());
}

std::string GameData::AuthenticationKey()
{
    return Config::GetText("server.key");
}
