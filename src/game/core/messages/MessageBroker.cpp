/*
 * Delivers a published message at once to the direct subscribers of its type, passing an untyped
 * pointer that each handler casts back, and separately to the streams in a hub that brokers can
 * share. `AddSubscriber` puts an entry in the list of its type and ties it to the life of a
 * subscription. When that life ends, the entry calls `UnSubscribe`, which moves it from the list
 * to `unsubscribed`, where it stays until the next `AddSubscriber`.
 */
#include "game/core/messages/MessageBroker.h"

#include "engine/base/TypeName.h"

#include <algorithm>

struct MessageBrokerCommon::Subscriber : Dependent {
    Subscriber(MessageBrokerCommon& broker, const std::type_info& type, const Tracked* target, Handler handler)
        : broker(broker), type(type), target(target), handler(std::move(handler))
    {
    }

    void OnOwnerEnded() override { broker.UnSubscribe(*this); }

    MessageBrokerCommon& broker;
    const std::type_info& type;
    WeakLink target;
    Handler handler;
    Subscription subscription = Subscription::Begin();
};

MessageBrokerCommon::MessageBrokerCommon(std::vector<std::string> debugMessages)
    : debugMessages(std::move(debugMessages))
{
}

// Brokers given the same hub feed the same streams, while their direct subscribers stay separate.
MessageBrokerCommon::MessageBrokerCommon(std::shared_ptr<Hub> hub) : hub(std::move(hub)) {}

MessageBrokerCommon::~MessageBrokerCommon()
{
    // Entries are cut loose first, so that a life ending during the teardown does not call
    // `UnSubscribe` on lists that are being destroyed.
    for (const auto& [type, list] : subscribers) {
        for (const auto& subscriber : list)
            subscriber->Detach();
    }
}

void MessageBrokerCommon::CallSubscribers(const std::type_info& messageType, const std::type_info& key,
                                          const void* message)
{
    Trace(messageType, "send!");
    const auto entry = subscribers.find(&key);
    if (entry == subscribers.end())
        return;

    // A handler may subscribe to a new type and so make the map rehash; references to its values
    // survive that.
    const auto& list = entry->second;
    // Going backwards by index lets a handler end its own subscription: in [A, B, C], B leaving
    // moves only C, which has had its call, and A at 0 is still next. Entries added meanwhile land
    // behind and miss this message.
    for (int i = CountOf(list) - 1; i >= 0; --i) {
        // Caught per subscriber, so one that throws does not keep the message from the older ones.
        try {
            // This copy keeps the handler alive while it runs, even if it unsubscribes and then
            // subscribes again, which clears `unsubscribed`.
            const std::shared_ptr<Subscriber> subscriber = ItemAt(list, i);
            subscriber->handler(message);
        } catch (const std::exception& error) {
            Logger::Error(fmt::format("Exception in reaction on {}: {}", TypeName(messageType), error.what()));
        } catch (...) {
            Logger::CurrentException();
        }
    }
}

void MessageBrokerCommon::FeedStreams(const std::type_info& type, const void* message) const
{
    if (const auto streams = hub->find(&type); streams != hub->end())
        streams->second(message);
}

Subscription MessageBrokerCommon::AddSubscriber(const std::type_info& type, const DelegateBase& callback,
                                                Handler handler)
{
    unsubscribed.clear();
    auto& list = subscribers[&type];
    const Tracked* const target = callback.Receiver();
    // Callbacks without a receiver can't be told apart here, so they are not checked for
    // duplicates.
    if (target && std::ranges::find(list, WeakLink(target), &Subscriber::target) != list.end()) {
        Logger::Error(fmt::format("ATTENTION! Dublicate subscription {} to {}.{}. May be it's incorrect behaviour?",
                                  TypeName(type), target->LogName(), callback.MethodName()));
    }

    const auto subscriber = list.emplace_back(std::make_shared<Subscriber>(*this, type, target, std::move(handler)));
    subscriber->Attach(*subscriber->subscription.Life());
    return target ? subscriber->subscription.BindTo(*target) : subscriber->subscription;
}

void MessageBrokerCommon::UnSubscribe(const Subscriber& subscriber)
{
    Trace(subscriber.type, "UNSUBSCRIBE");
    auto& list = subscribers[&subscriber.type];
    const auto found = std::ranges::find(list, &subscriber, &std::shared_ptr<Subscriber>::get);
    // Keeps the entry alive past the erase, as this call comes from its own `OnOwnerEnded`.
    unsubscribed.push_back(*found);
    list.erase(found);
}

void MessageBrokerCommon::Trace(const std::type_info& type, const char* what) const
{
    if (debugMessages.empty())
        return;
    if (const std::string name = TypeName(type); std::ranges::find(debugMessages, name) != debugMessages.end())
        Logger::Info(fmt::format("Message {} {}", name, what));
}
