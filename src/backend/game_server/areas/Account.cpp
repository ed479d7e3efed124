// An account is an e-mail address and a password, with which another device takes over a player.

#include "backend/game_server/LoginThrottle.h"
#include "backend/game_server/Profile.h"
#include "backend/game_server/Routes.h"
#include "backend/game_server/Site.h"
#include "engine/base/Digest.h"
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

namespace backend {
namespace {

using namespace engine;

constexpr int MAX_EMAIL_LENGTH = 320;
// Stored beside each hash, so a new value here applies to passwords set from then on, while older
// rows are still checked with their own count.
constexpr int HASH_ROUNDS = 210'000;
constexpr int HTTP_BAD_REQUEST = 400;

constexpr const char* PASSWORD_PAGE = "/public/resetPassword/";
constexpr const char* PASSWORD_TITLE = "Set a password";
// The form names no action, so the browser posts it back to the page's own path; that path
// therefore needs both a GET and a POST route.
constexpr const char* PASSWORD_FORM = R"(<form method="post">
<label>New password <input type="password" name="password" autocomplete="new-password" required></label>
<button>Save</button>
</form>)";

/// The account that an e-mail address names, however it was typed.
std::string AccountOf(std::string_view email)
{
    return Text::Lower(Text::Trim(email));
}

std::string AddressOf(const Call& call)
{
    return AccountOf(call.Text("email"));
}

bool IsAddress(std::string_view text)
{
    // Asks for exactly one @ with something on both sides: "a@b" passes, while "a@", "@b" and
    // "a@b@c" do not.
    const size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == text.size() || at != text.rfind('@'))
        return false;
    // Validity is tested first, so that only valid UTF-8 is counted and decoded.
    return Text::IsValidUtf8(text) && Text::Length(text) <= MAX_EMAIL_LENGTH &&
           std::ranges::none_of(Text::Decode(text), [](char32_t c) { return c == U' ' || Text::IsControl(c); });
}

// Ties an address to the caller's player but sets no password; until `SetPassword` has stored one,
// logging in to the account fails.
void Register(Call& call)
{
    const std::string address = AddressOf(call);
    if (!IsAddress(address))
        throw Refusal(ErrorCode::INTERNAL_INVALID_EMAIL, "no e-mail address");
    // A player who sends his own present address again is refused here as well. The check must
    // precede the write: `email` is unique, so the REPLACE below would otherwise delete another
    // player's row.
    if (call.db.Row("SELECT 1 FROM accounts WHERE email = ?", address))
        throw Refusal(ErrorCode::INTERNAL_EMAIL_ALREADY_EXIST, "the address is taken");

    // The player is the key, so registering a second address replaces his first, which is then
    // free for others.
    call.db.Run("INSERT OR REPLACE INTO accounts VALUES (?, ?)", call.PlayerId(), address);
    call.Player().Set("Email", address);
}

bool IsPasswordOf(Call& call, int64_t player, const std::string& password)
{
    // A player without a stored password has no row, and no password matches for him.
    const auto stored = call.db.Row("SELECT hash, salt, rounds FROM passwords WHERE player = ?", player);
    return stored && Digest::SameSecret(stored->Text(0),
                                        call.Stretched(password, stored->Text(1), static_cast<int>(stored->Int(2))));
}

void Login(Call& call)
{
    const auto account = call.db.Row("SELECT player FROM accounts WHERE email = ?", AddressOf(call));
    if (!account)
        throw Refusal(ErrorCode::INTERNAL_PLAYER_NOT_REGISTERED, "no account of that address");
    const int64_t player = account->Int(0);
    if (!IsPasswordOf(call, player, call.Text("password")))
        throw Refusal(ErrorCode::INTERNAL_INVALID_PASSWORD, "a wrong password");

    // The route asks for a session, and the device's session is the one that changes hands.
    if (!call.session)
        throw Refusal(ErrorCode::PLAYER_UNKNOWN_TOKEN, "no session");
    // The row moves the device to the account's player for later requests, and the session in
    // memory does so for the rest of this one. Both come before the profile is sent whole, which
    // has to be the new player's.
    call.db.Run("UPDATE devices SET player = ? WHERE id = ?", player, call.session->deviceRow);
    call.session->playerId = player;
    call.Player().SendWhole();
}

/// Wrong passwords cost their guesser time before the server spends a stretch on his next one (see `LoginThrottle`).
Routes::DoorStep ThrottledLogins()
{
    // Shared by the door step and the outcomes it returns, which live on after this function, so
    // that all logins are counted in one place.
    auto throttle = std::make_shared<LoginThrottle>();
    return [throttle](const WebForm& form, const std::string& callerAddress, int64_t now) -> Routes::Outcome {
        const std::string* email = form.Find("email");
        std::string account = AccountOf(email ? *email : "");
        // Throwing here ends the request before `Login` runs, so no password is stretched and no
        // outcome is handed back for this try.
        if (const int64_t wait = throttle->Try(account, callerAddress, now); wait > 0)
            throw Refusal(ErrorCode::INTERNAL_MUST_WAIT,
                          fmt::format("{} s to wait after too many wrong passwords", wait),
                          ValueDictionary{{"wait", wait}});
        // The outcome runs after this step has returned, so it holds its own copies of the account
        // and the address.
        return [throttle, account = std::move(account), callerAddress](const Refusal* refusal, int64_t now) {
            if (!refusal)
                throttle->Succeeded(account, callerAddress);
            else if (refusal->code == ErrorCode::INTERNAL_INVALID_PASSWORD)
                throttle->Failed(account, callerAddress, now);
            else
                throttle->Ended(account, callerAddress);
        };
    };
}

/// The local server sends no mail, so the session's token is all the proof that this page asks for.
Page SetPassword(Call& call)
{
    // A missing field reads as empty, so both cases show the form again, with status 400, and
    // leave the stored password alone.
    const std::string password = call.TextOr("password", "");
    if (password.empty()) {
        Page again = PlayerPage(call, PASSWORD_TITLE, PASSWORD_FORM);
        again.status = HTTP_BAD_REQUEST;
        return again;
    }

    const int64_t player = call.PlayerId();
    // A new salt each time gives the same password another hash. It is stored with the rounds
    // because `IsPasswordOf` needs both to repeat the stretch.
    const std::string salt = call.FreshSalt();
    call.db.Run("INSERT OR REPLACE INTO passwords VALUES (?, ?, ?, ?)", player,
                call.Stretched(password, salt, HASH_ROUNDS), salt, HASH_ROUNDS);
    return PlayerPage(call, PASSWORD_TITLE, "<p>Your password is set. You can go back to the game.</p>");
}

const Area ACCOUNT("account", [](Routes& routes) {
    routes.Tables(R"(
        CREATE TABLE IF NOT EXISTS accounts (player INTEGER PRIMARY KEY REFERENCES players, email TEXT NOT NULL UNIQUE);
        CREATE TABLE IF NOT EXISTS passwords (
            player INTEGER PRIMARY KEY REFERENCES players, hash TEXT NOT NULL, salt TEXT NOT NULL,
            rounds INTEGER NOT NULL);
    )");
    routes.Post("/player/registration/register", Register);
    routes.Post("/player/login", Login, SessionNeed::Required, ThrottledLogins());
    routes.Get(PASSWORD_PAGE, [](Call& call) { return PlayerPage(call, PASSWORD_TITLE, PASSWORD_FORM); });
    routes.PostFromPage(PASSWORD_PAGE, SetPassword);
});

} // namespace
} // namespace backend
