/*
 * Checks accounts at three depths: over HTTP against a running TestBackend, through Service with
 * caller addresses of the test's choice, and on LoginThrottle alone with the time passed in. A
 * player registers an address, sets a password with his token and can then log in from another
 * device. Five wrong guesses are free; after them the throttle makes the caller wait, and the
 * server answers 1016 instead of trying the password. The last tests post feedback and client
 * reports, then read the database to see what was kept.
 */
#include "backend/game_server/Database.h"
#include "backend/game_server/GameServer.h"
#include "backend/game_server/LoginThrottle.h"
#include "backend/game_server/Service.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"
#include "support/TestBackend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace engine;

namespace {

TEST(Account, AnAddressMustBeWellFormedAndFree)
{
    TestBackend backend;
    // The order matters: the last address gets 1006 because the one before it has registered the
    // same address in lower case. 1007 is the answer to a malformed one.
    const std::pair<const char*, int> cases[] = {{"wren", 1007},
                                                 {"@example.org", 1007},
                                                 {"w ren@example.org", 1007},
                                                 {"wren@example.org", 0},
                                                 {"Wren@Example.org", 1006}};
    for (const auto& [email, error] : cases) {
        const Value answer = backend.Post(backend.NewPlayer(), "/player/registration/register", {{"email", email}});
        EXPECT_EQ(answer["error"].IntOr(0), error) << email;
        EXPECT_EQ(answer["profileChanges"].Has("Email"), error == 0) << email;
    }
}

TEST(Account, ALoginMovesTheDeviceToTheAccountsPlayer)
{
    TestBackend backend;
    const auto owner = backend.NewPlayer(), other = backend.NewPlayer();
    // The login comes from the other player. 1009 says that no account has the address, 1008 that
    // the password does not match; an empty password must not match an account that has none set.
    const auto login = [&](const char* password) {
        return backend.Post(other, "/player/login", {{"email", "wren@example.org"}, {"password", password}});
    };
    EXPECT_EQ(login("hedge")["error"], 1009);

    backend.Post(owner, "/player/changeNickName", {{"nick", "Wren"}});
    backend.Post(owner, "/player/registration/register", {{"email", "wren@example.org"}});
    EXPECT_EQ(login("")["error"], 1008) << "no password is set yet";

    for (const auto& [token, status] : {std::pair<std::string, int>{"guessed", 403}, {owner.token, 200}}) {
        const auto form =
            WebRequest::Post(backend.Url("/public/resetPassword/?token=" + token), {{"password", "hedge"}});
        EXPECT_EQ(Fetch(form).status, status);
    }
    EXPECT_EQ(login("Hedge")["error"], 1008);
    EXPECT_EQ(login("hedge")["profile"]["data"]["NickName"], "Wren");

    // A restart drops what the server held in memory, so the answer after it shows that the
    // device's move to the owner's player was stored.
    backend.Server().Stop();
    backend.Server().Start();
    EXPECT_EQ(backend.Post("/options/load", {{"device", other.device}})["playerId"], owner.id);
}

TEST(Account, GuessingAPasswordSlowsDownAfterAFewWrongOnes)
{
    TestBackend backend;
    const auto owner = backend.NewPlayer(), guesser = backend.NewPlayer();
    backend.Post(owner, "/player/registration/register", {{"email", "wren@example.org"}});
    Fetch(WebRequest::Post(backend.Url("/public/resetPassword/?token=" + owner.token), {{"password", "hedge"}}));
    const auto login = [&](const char* email, const char* password) {
        return backend.Post(guesser, "/player/login", {{"email", email}, {"password", password}})["error"].IntOr(0);
    };
    const CapturedLog log;
    for (const char* guess : {"a", "b", "c", "d", "e"})
        EXPECT_EQ(login("wren@example.org", guess), 1008) << guess;
    EXPECT_FALSE(log.Has("s to wait after too many wrong passwords")) << "the first five are tried";
    // Capitals and a trailing space do not make another account: this is the sixth try at the same
    // one, and even the right password is not accepted while the wait lasts.
    EXPECT_EQ(login("Wren@example.org ", "hedge"), 1016) << "the right one waits its turn too, and is told so";
    for (int attempt = 0; attempt < 7; ++attempt)
        EXPECT_EQ(login("else@example.org", "x"), 1009) << "another game on this machine is not held up";
    EXPECT_TRUE(log.Has("s to wait after too many wrong passwords")) << log.Text();

    // Two seconds of game time pass in fixed frames, 120 of them if a frame is 1/60 s, which
    // outlasts the wait.
    for (int frame = 0; frame < 2 / Time::FIXED_FRAME; ++frame)
        FrameLoop::RunFrame();
    EXPECT_EQ(login("wren@example.org", "hedge"), 0);
    EXPECT_EQ(login("wren@example.org", "f"), 1008);
    EXPECT_EQ(login("wren@example.org", "hedge"), 0) << "a login that worked starts the count anew";
}

TEST(Account, AStrangersGuessesSlowOnlyHimself)
{
    // The time stays at 100 throughout, and six failures earn a wait of 2 s. Failures count for
    // the account at the caller's machine and also for that machine across accounts; the groups
    // below fill different counts, and the table asks which callers share them.
    backend::LoginThrottle throttle;
    for (int guess = 0; guess < 6; ++guess)
        throttle.Failed("wren@example.org", "203.0.113.7", 100);
    for (int guess = 0; guess < 5; ++guess)
        throttle.Failed("guess" + std::to_string(guess) + "@example.org", "198.51.100.9", 100);
    for (int guess = 0; guess < 5; ++guess)
        throttle.Failed("guess" + std::to_string(guess) + "@example.org", "127.0.0.1", 100);
    for (int guess = 0; guess < 6; ++guess)
        throttle.Failed("loop@example.org", "127.0.0." + std::to_string(guess + 2), 100);
    for (int guess = 0; guess < 6; ++guess)
        throttle.Failed("guess" + std::to_string(guess) + "@example.org", "2001:db8:7:7::" + std::to_string(guess + 1),
                        100);
    throttle.Failed("wren@example.org", "198.51.100.9", 100);
    throttle.Succeeded("wren@example.org", "198.51.100.9");
    const std::tuple<const char*, const char*, int64_t, const char*> cases[] = {
        {"wren@example.org", "203.0.113.7", 2, "the stranger"},
        {"wren@example.org", "198.51.100.2", 0, "the owner, from his own machine"},
        {"else@example.org", "203.0.113.7", 2, "the stranger, at another account"},
        {"wren@example.org", "127.0.0.1", 0, "a game on this machine"},
        {"else@example.org", "198.51.100.9", 2, "many accounts from one machine"},
        {"wren@example.org", "198.51.100.9", 2, "a good password there forgets its own account's, not the machine's"},
        {"else@example.org", "127.0.0.1", 0, "many accounts from this machine, which every game here shares"},
        {"guess0@example.org", "::1", 0, "one account from this machine, once"},
        {"loop@example.org", "::1", 2, "one account from this machine, by any of its loopback addresses"},
        {"loop@example.org", "0:0:0:0:0:0:0:1", 2, "the same, written out"},
        {"loop@example.org", "::ffff:127.0.0.1", 2, "the same, as IPv4 within IPv6"},
        {"else@example.org", "2001:db8:7:7:abcd::1", 2, "many accounts from one IPv6 network, by any of its addresses"},
        {"else@example.org", "2001:db8:7:8::1", 0, "the next network is another machine"},
    };
    for (const auto& [account, address, wait, why] : cases)
        EXPECT_EQ(throttle.Try(account, address, 100), wait) << why;
}

TEST(Account, GuessesSentAllAtOnceGetNoMoreTriesThanOneAfterAnother)
{
    // Try answers 0 for a go-ahead, or else the seconds to wait. A go-ahead is held against the
    // caller until Failed, Succeeded or Ended answers it, so of 64 unanswered tries 5 go through
    // and 59 are turned away.
    backend::LoginThrottle throttle;
    const std::string account = "wren@example.org", stranger = "203.0.113.7";
    int tried = 0;
    for (int guess = 0; guess < 64; ++guess)
        tried += throttle.Try(account, stranger, 100) == 0 ? 1 : 0;
    EXPECT_EQ(tried, 5) << "the free ones, however many are sent before the first is answered";
    for (int guess = 0; guess < 5; ++guess)
        throttle.Failed(account, stranger, 100);
    // Five failures at 100 put the next try at 101. That one goes ahead and is still open, so
    // another at 101 has to wait.
    EXPECT_EQ(throttle.Try(account, stranger, 100), 1);
    EXPECT_EQ(throttle.Try(account, stranger, 101), 0);
    EXPECT_EQ(throttle.Try(account, stranger, 101), 1) << "one at a time while the last is tried";
    throttle.Ended(account, stranger);
    EXPECT_EQ(throttle.Try(account, stranger, 101), 0) << "a login refused for another reason lets the next go";

    // Ten logins in the same second go through, twice the free five, because Succeeded leaves no
    // count behind.
    for (int login = 0; login < 10; ++login) {
        ASSERT_EQ(throttle.Try("else@example.org", "198.51.100.2", 100), 0) << "login " << login;
        throttle.Succeeded("else@example.org", "198.51.100.2");
    }
}

/// The server without its sockets, so that requests can come from any address: the owner of an account at his, and a
/// stranger at another.
class OwnerAndStranger : public testing::Test {
protected:
    static constexpr const char* OWNERS = "198.51.100.2";
    static constexpr const char* STRANGERS = "203.0.113.7";

    OwnerAndStranger()
    {
        Answer("/player/registration/register", {{"token", ownersToken}, {"email", "wren@example.org"}}, OWNERS);
        service.Show("/public/resetPassword/", {{"token", ownersToken}, {"password", "hedge"}}, true);
    }

    Value Answer(const std::string& path, WebForm form, const std::string& address)
    {
        return Json::Parse(service.Answer(path, std::move(form), address)).value_or(Value());
    }

    // The address picks the token too, so a login from the stranger's address also comes from the
    // stranger's player.
    Value Login(const char* password, const char* address)
    {
        const bool isOwner = std::string_view(address) == OWNERS;
        const WebForm form{
            {"email", "wren@example.org"}, {"password", password}, {"token", isOwner ? ownersToken : strangersToken}};
        return Answer("/player/login", form, address);
    }

    // Members are built in the order of their declaration: the service needs the folder, the
    // tokens come from the service, and the constructor's body uses both tokens' service
    // afterwards. Moving the tokens above the service would call it before it exists.
    const ::TemporaryFolder folder;
    backend::Service service{folder / "server.sqlite", backend::GameServerSettings::FromConfig("").document};
    const std::string ownersToken = Answer("/options/load", {{"device", ""}}, OWNERS)["token"].AsText();
    const std::string strangersToken = Answer("/options/load", {{"device", ""}}, STRANGERS)["token"].AsText();
};

TEST_F(OwnerAndStranger, TheOwnersRightPasswordIsGoodAfterAStrangersWrongOnes)
{
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_EQ(Login("guess", STRANGERS)["error"], 1008) << "guess " << guess;
    EXPECT_EQ(Login("guess", STRANGERS)["error"], 1016) << "the sixth waits";
    const Value slowed = Login("hedge", STRANGERS);
    EXPECT_EQ(slowed["error"], 1016) << "the stranger waits, even with the right one";
    EXPECT_GT(slowed["wait"].LongOr(0), 0);
    EXPECT_EQ(Login("hedge", OWNERS)["status"], 1) << "the owner does not";
}

TEST_F(OwnerAndStranger, GuessesSentAllAtOnceAreTriedNoFurtherThanTheFreeOnes)
{
    // The threads share these counters, hence the atomics, and are joined before the counts are
    // read. Of 16 logins 5 are tried and 16 - 5 = 11 slowed; an answer other than 1008 counts as
    // slowed.
    std::atomic<int> tried = 0, slowed = 0;
    std::vector<std::thread> guessers;
    for (int guesser = 0; guesser < 16; ++guesser)
        guessers.emplace_back([&] {
            const int64_t error = Login("guess", STRANGERS)["error"].LongOr(0);
            ++(error == 1008 ? tried : slowed);
        });
    for (std::thread& guesser : guessers)
        guesser.join();
    EXPECT_EQ(tried, 5);
    EXPECT_EQ(slowed, 11);
    EXPECT_EQ(Login("hedge", OWNERS)["status"], 1);
}

TEST(Support, AMessageIsKeptWithinWhatTheGamesFormTakes)
{
    TestBackend backend;
    const auto player = backend.NewPlayer();
    const CapturedLog log;
    // The refusals share the code 1004, and the log tells them apart. Just the first message
    // passes, so one row of 300 letters must be left in the table.
    const std::tuple<std::string, std::string, int, const char*> cases[] = {
        {std::string(300, 'a'), "wren@example.org", 0, ""},
        {"", "wren@example.org", 1004, "an empty message"},
        {std::string(301, 'a'), "wren@example.org", 1004, "301 letters, 300 at most"},
        {"hello", std::string(321, 'w'), 1004, "an address of 321 letters, 320 at most"}};
    for (const auto& [message, email, error, reason] : cases) {
        const Value answer = backend.Post(player, "/player/feedback", {{"message", message}, {"email", email}});
        EXPECT_EQ(answer["error"].IntOr(0), error) << reason;
        EXPECT_TRUE(error == 0 || log.Has(reason)) << reason;
    }
    const auto kept = backend::Database(backend.DatabaseFile()).Rows("SELECT message FROM feedback");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Text(0).size(), 300u);
}

TEST(Support, AClientsReportIsKeptWithoutItsSecrets)
{
    TestBackend backend;
    // One report comes without a player and one from a player. The details of the second row must
    // hold the three fields sent here and nothing that tells who the player is.
    const WebForm report{{"location", "Login"}, {"action", "loadFailed"}, {"response", "?"}};
    backend.Post("/player/log", report);
    backend.Post(backend.NewPlayer(), "/player/log", report);

    const auto rows = backend::Database(backend.DatabaseFile()).Rows("SELECT details FROM client_log");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Text(0), R"({"location":"Login","action":"loadFailed","response":"?"})");
}

} // namespace
