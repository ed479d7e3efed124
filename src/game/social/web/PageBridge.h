#pragma once

#include "engine/async/Waits.h"
#include "game/Engine.h"
#include "game/social/networks/Callback.h"
#include "vendors/social/HostingPage.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class CallbackPool;

/// What the page services of the web target share: the page's calls, answers through the callback pool, the window
/// before a page dialog, and the fuel for an invitation.
namespace PageBridge {

using Arguments = std::vector<vendors::HostingPage::Argument>;

void Call(const std::string& function, const Arguments& arguments = {});
void Evaluate(const std::string& script);

/// Hands the page a function, its parameters as JSON text and a disposable callback, which gets the answer.
void CallThroughCallback(CallbackPool& pool, const std::string& function, const std::string& parameters,
                         Delegate<const Value&, Callback&> action);
/// The same with a permanent callback, which gets every occurrence of the page's event until it is released.
void ListenThroughCallback(CallbackPool& pool, const std::string& function, const std::string& parameters,
                           const std::string& event, Delegate<const Value&, Callback&> action);

/// An answer of the page that the game waits for, which the page may never give: one that has kept silent for long is
/// logged once with what is awaited, so that a stuck start says where it stands.
class Awaited {
public:
    explicit Awaited(std::string what);

    /// Gives back `answered`, after logging a long silence.
    bool By(bool answered);

private:
    std::string what;
    double since;
    bool told = false;
};

/// Waits, a frame at a time, until `answered`.
Until Answer(std::string awaited, std::function<bool()> answered);

/// In a development build only: the page's console and the log.
void LogToConsole(const std::string& text);

/// A game that runs full screen switches to a 960×600 window before a page dialog opens over it; `always` also when it
/// does not.
void LeaveFullScreen(bool always = false);

/// After a completed invitation: the server's fuel, when it still offers it today.
void RequestInviteFuel(Delegate<> onSuccess);

/// The members of a JSON object; none for a text that is no JSON object.
std::optional<std::map<std::string, Value>> ParseObject(const std::string& text);
/// A member as text: empty when it is missing or no text.
std::string TextIn(const std::optional<std::map<std::string, Value>>& object, const std::string& key);
/// The members of the keys as text, in the keys' order, each as `TextIn` reads it.
std::vector<std::string> TextsIn(const std::optional<std::map<std::string, Value>>& object,
                                 const std::vector<std::string>& keys);

/// A text with the values of the keys given written as "***".
std::string Masked(std::string text, const std::vector<std::string>& secrets);

} // namespace PageBridge
