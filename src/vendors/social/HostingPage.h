#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vendors {

/// The page of a network's site around the game on the web target: the game calls the page's script functions by their
/// dotted names or runs a script in it, and the page sends messages to a named scene object's methods.
///
/// By default there is no page, as on a device, and every call ends here. "social.page" = vk | ok | mail puts a local
/// page of that network around the game for the account "page.user": it signs its launch parameters with "page.key",
/// which the game server shares, forwards the network's interface calls to the server's stand-ins, and shows its
/// dialogs as local panels. It writes the journal "page".
class HostingPage {
public:
    using Argument = std::variant<std::string, int64_t, double>;
    /// A scene object's page messages by method name; the text is none for a message without one.
    using Receiver = std::function<void(const std::string& method, const std::optional<std::string>& text)>;

    /// "vk", "ok" or "mail" for a local page; empty without a page.
    static std::string Network();

    static void Call(const std::string& function, const std::vector<Argument>& arguments);
    static void Evaluate(const std::string& script);

    /// The object's receiver gets the page's messages to it; one to no receiver is logged.
    static void Listen(const std::string& objectName, Receiver receiver);
    static void Forget(const std::string& objectName);
    /// How the page sends a message; it arrives in a later frame.
    static void Send(const std::string& objectName, const std::string& method, std::optional<std::string> text);
};

} // namespace vendors
