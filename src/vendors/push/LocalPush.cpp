/*
 * Plays the push service: calls go to the journal "push", and registration answers later with a
 * token kept in the preferences. The token is drawn at the first successful registration and
 * reused in later runs. PushToken gives it only after a registration in this run has been
 * answered, whatever the preferences hold.
 */
#include "vendors/push/Push.h"

#include "engine/async/Scheduler.h"
#include "engine/base/Digest.h"
#include "engine/base/Logger.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Time.h"
#include "vendors/Behaviour.h"
#include "vendors/Journal.h"

#include <fmt/format.h>

#include <random>

using namespace engine;

namespace vendors {
namespace {

constexpr const char* TOKEN_KEY = "vendors.push.token";
constexpr int TOKEN_BYTES = 32;

/// Drawn once for the data folder, as a real device keeps its token.
std::string StoredToken()
{
    // A stored token is returned unchanged. Clearing this preference is what makes the next
    // registration draw a new one.
    std::string token = Preferences::GetText(TOKEN_KEY);
    if (!token.empty())
        return token;
    std::random_device entropy;
    std::string bytes;
    for (int index = 0; index < TOKEN_BYTES; ++index)
        bytes += static_cast<char>(entropy());
    token = Digest::Sha512(bytes).substr(0, std::size_t{2} * TOKEN_BYTES);
    Preferences::SetText(TOKEN_KEY, token);
    // Saved at once, so the token handed to the caller is the one the next run finds.
    Preferences::Save();
    return token;
}

// The delayed answer takes a weak pointer to this object, which works only while a shared pointer
// owns it. Create sees to that; an instance made in another way would never answer a registration.
class LocalPush : public Push, public std::enable_shared_from_this<LocalPush> {
public:
    void Initialize(const std::string& appCode, const std::string&) override
    {
        WriteJournal("push", {{"initialize", appCode}});
    }

    void RegisterForPushNotifications(Delegate<const std::string&> registered,
                                      Delegate<const std::string&> failed) override
    {
        WriteJournal("push", {{"register", HardwareId()}});
        const Behaviour answer = Behaviour::Of("push.register");
        if (answer.Is("silent"))
            return;
        // Holds the service weakly: if it is released before the answer is due, neither delegate
        // is called.
        auto deliver = [weak = weak_from_this(), registered, failed, fails = answer.Is("fail")] {
            const auto self = weak.lock();
            if (!self)
                return;
            // A failure leaves the token as it was, so one from an earlier registration stays
            // readable.
            if (fails)
                return failed("The local push service was told to fail");
            // Set before the delegate runs, so a caller that asks for PushToken inside it already
            // gets the new value.
            self->token = StoredToken();
            registered(self->token);
        };
        // The setting's seconds count in game time from this call; without them the answer comes
        // on the next frame.
        if (answer.seconds > 0)
            Scheduler::AtGameTime(Time::PreciseNow() + answer.seconds, deliver);
        else
            Scheduler::AfterFrames(1, deliver);
    }

    std::string HardwareId() const override { return Device::UniqueId(); }
    std::string PushToken() const override { return token; }

    /// This platform shows none, so each is only told.
    void ScheduleLocalNotification(const std::string& text, int seconds) override
    {
        WriteJournal("push", {{"text", text}, {"seconds", seconds}});
        Logger::Info(fmt::format("[Push] Local notification in {} s: {}", seconds, text));
    }

    void ClearLocalNotifications() override
    {
        WriteJournal("push", {{"clear", true}});
        Logger::Info("[Push] Local notifications cleared");
    }

private:
    std::string token;
};

} // namespace

std::shared_ptr<Push> Push::Create()
{
    return std::make_shared<LocalPush>();
}

} // namespace vendors
