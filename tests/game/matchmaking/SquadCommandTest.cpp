/*
 * Pins the byte form of a squad command and the kind of data that commands accept. Parsing and
 * judging are separate steps: DeserializeMethod throws on a cut message, and HasFittingData tells
 * whether the data suits the command.
 */
#include "game/matchmaking/squads/room/SendData.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace std::string_view_literals;
using enum SendData::Command;

// The literal is broken after some escapes because a hex escape runs on through the hex digits
// that follow: \x04 joined to data would swallow its d and a. The sv suffix keeps the zero bytes.
constexpr std::string_view GO_TO_MAP_801 =
    "\x00\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0"
    "\x0C\x02\0\0\0\x08Lumbrook"
    "\x05\x01\0\0\0\x14PhotonSquad.SendData\x03\0\0\0\x08senderID\x07"
    "command\x04"
    "data"
    "\x00\x04\x02\x08\x29PhotonSquad.PhotonSquadController+Command\x02\0\0\0\x02\0\0\0"
    "\x07\0\0\0"
    "\x05\xFD\xFF\xFF\xFF\x29PhotonSquad.PhotonSquadController+Command\x01\0\0\0\x07value__\x00\x02\x02\0\0\0\x02"
    "\x09\x04\0\0\0\x10\x04\0\0\0\x02\0\0\0\x08\x08\x21\x03\0\0\x08\x01\x01"
    "\x0B"sv;

TEST(SquadCommand, HasTheAgreedBytes)
{
    const WireBytes bytes(GO_TO_MAP_801.begin(), GO_TO_MAP_801.end());
    EXPECT_EQ(SendData::SerializeMethod({7, GO_TO_BATTLE, WireArray{801, true}}), bytes);

    const auto read = SendData::DeserializeMethod(bytes);
    EXPECT_EQ(read->senderID, 7);
    EXPECT_EQ(read->command, GO_TO_BATTLE);
    EXPECT_EQ(read->data, WireValue(WireArray{801, true}));

    // Every shorter beginning of the message, from no bytes to all but one, must be refused.
    for (auto end = bytes.begin(); end != bytes.end(); ++end)
        EXPECT_THROW(SendData::DeserializeMethod({bytes.begin(), end}), WireError);
}

TEST(SquadCommand, NeedsDataOfItsOwnKind)
{
    for (const SendData& fitting : {SendData{1, KICK, 2}, SendData{1, CHANGE_READINESS, true}, SendData{1, Leave, {}}})
        EXPECT_TRUE(SendData::DeserializeMethod(SendData::SerializeMethod(fitting))->HasFittingData());
    // KICK needs a number, START_BATTLE refuses a bool, GO_TO_BATTLE needs more than the 801, and
    // command 12 does not even fit empty data.
    for (const SendData& wrong : {SendData{1, KICK, {}}, SendData{1, START_BATTLE, true},
                                  SendData{1, GO_TO_BATTLE, WireArray{801}}, SendData{1, SendData::Command{12}, {}}})
        EXPECT_FALSE(wrong.HasFittingData());
}

} // namespace
