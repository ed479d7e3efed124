#pragma once

#include "engine/value/Value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vendors {

/// The user as the SDK's current-user request gives him.
struct OkUser {
    std::string uid;
    std::string firstName;
    std::string lastName;
    std::string pic1; ///< The address of the small picture.
};

/// One attachment of a wall post: a text, a photo, or a link to the application.
struct OkAttachment {
    enum class Kind { Text, Photo, Application };

    Kind kind = Kind::Text;
    std::string text;
    std::string photoJpeg;  ///< Of a photo: its bytes.
    std::string pictureUrl; ///< Of an application link: its picture, mark, title and action.
    std::string pictureMark;
    std::string title;
    std::string actionText;
    std::string actionMark;
};

/// The device's OK SDK. Every completion comes on the main thread, in a later frame than the call that caused it.
/// The local one shows its own login panel and dialogs, which list the accounts of the server's OK stand-in; it keeps
/// the session in "vendors/ok_session.json" and writes the journal "ok". Settings: "ok.start" = fail | silent,
/// "ok.login" = cancel | silent, "ok.token_lifetime" in seconds, "ok.api_url", "ok.app_id".
class OkSdk {
public:
    using Completion = std::function<void(bool)>;
    /// Whether the call succeeded, and the answer's body.
    using RestCompletion = std::function<void(bool, const std::string&)>;

    static void Start(Completion completed);
    static bool IsInitialized();
    static bool IsLoggedIn();

    /// The permissions that the application asks for, such as "VALUABLE_ACCESS".
    static void Login(const std::vector<std::string>& permissions, Completion completed);
    static void Logout();

    /// Unix seconds; 0 without a session.
    static int64_t AccessTokenExpiry();
    static bool IsRefreshTokenValid();
    static void RefreshAccessToken(Completion completed);
    /// Asks for the authorisation anew, for the same user and permissions.
    static void RefreshOAuth(Completion completed);

    /// A REST method with the session's token, as an HTTP GET.
    static void Call(const std::string& method, const std::map<std::string, std::string>& parameters,
                     RestCompletion completed);
    /// With the extra fields asked for, or none.
    static void CurrentUser(const std::string& fields, std::function<void(std::optional<OkUser>)> completed);

    /// The dialogs: `completed` when the user sends, `closed` when he closes it.
    static void ShowInvite(const std::string& message, const std::vector<std::string>& uids, Completion completed,
                           std::function<void()> closed);
    static void ShowPublish(const std::vector<OkAttachment>& attachments, Completion completed,
                            std::function<void()> closed);

    static std::string ApplicationId();
};

} // namespace vendors
