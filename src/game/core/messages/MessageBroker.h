#pragma once

#include "engine/async/Stream.h"
#include "engine/async/Worker.h"
#include "game/Engine.h"

#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

/// A message that can cross the network. Its direct subscribers are found by its own class, whatever it is sent as.
class IMessageNetwork {
public:
    virtual ~IMessageNetwork() = default;
    virtual std::vector<std::uint8_t> Serialize() const = 0;
    virtual void Deserialize(const std::vector<std::uint8_t>& data) = 0;
};

/// Hands typed messages from publishers to receivers that don't know each other, before `Publish` returns.
///
///     broker->Receive<UnitBoughtMessage>().Subscribe(BIND(OnUnitBought));      lasts until the receiver is destroyed
///     broker->Publish(UnitBoughtMessage{unit.id});
class MessageBrokerCommon : public Tracked {
public:
    /// The stream side: an event for each type of message that somebody has asked for.
    using Hub = std::unordered_map<const std::type_info*, Event<const void*>>;

    /// `debugMessages` names the types whose publications are logged.
    explicit MessageBrokerCommon(std::vector<std::string> debugMessages = {});
    explicit MessageBrokerCommon(std::shared_ptr<Hub> hub);
    ~MessageBrokerCommon() override;

    /// Direct subscribers get it first, the newest of them first; then the streams.
    template <class T>
    void Publish(const T& message = {})
    {
        if constexpr (std::derived_from<T, IMessageNetwork>)
            CallSubscribers(typeid(message), typeid(message), dynamic_cast<const void*>(&message));
        else
            CallSubscribers(typeid(message), typeid(T), &message);
        FeedStreams(typeid(T), &message);
    }

    /// Publishes in a later frame, unless the token is cancelled by then. Receivers always run on the main thread.
    template <class T>
    void PublishAsync(T message, CancelToken token = {})
    {
        Workers::PostToMainThread([self = Ref(this), message, token] {
            if (self && !token.IsCancelled())
                self->Publish(message);
        });
    }

    /// The messages of one type from now on.
    template <class T>
    Stream<T> Receive()
    {
        return Stream<T>([weak = std::weak_ptr(hub)](Delegate<const T&> sink) {
            if (const auto present = weak.lock())
                present->try_emplace(&typeid(T)).first->second += {sink.Receiver(), Unwrapping(sink)};
        });
    }

    /// A direct subscription. A second one by the same receiver is reported, and stays in force too.
    template <class T>
    Subscription Subscribe(Delegate<const T&> callback)
    {
        return AddSubscriber(typeid(T), callback, Unwrapping(callback));
    }

    void SetBroker(std::shared_ptr<Hub> broker) { hub = std::move(broker); }

private:
    struct Subscriber;
    using Handler = std::function<void(const void*)>;

    template <class T>
    static auto Unwrapping(const Delegate<const T&>& callback)
    {
        return [callback](const void* message) { callback(*static_cast<const T*>(message)); };
    }

    void CallSubscribers(const std::type_info& messageType, const std::type_info& key, const void* message);
    void FeedStreams(const std::type_info& type, const void* message) const;
    Subscription AddSubscriber(const std::type_info& type, const DelegateBase& callback, Handler handler);
    void UnSubscribe(const Subscriber& subscriber);
    void Trace(const std::type_info& type, const char* what) const;

    std::vector<std::string> debugMessages;
    std::shared_ptr<Hub> hub = std::make_shared<Hub>();
    std::unordered_map<const std::type_info*, std::vector<std::shared_ptr<Subscriber>>> subscribers;
    std::vector<std::shared_ptr<Subscriber>> unsubscribed; ///< Kept a while: each is removed from within its own call.
};

// Two brokers exist, and a `Construct` method asks for one by its contract: `Ref<IMessageBrokerGlobal>`.

using IMessageBrokerCommon = MessageBrokerCommon;

/// Lives for the whole run, and carries the messages of `GlobalMessages.h`.
class IMessageBrokerGlobal : public MessageBrokerCommon {
public:
    using MessageBrokerCommon::MessageBrokerCommon;
};

/// Lives with the hangar, and carries the messages of `HangarMessages.h`.
class IMessageBrokerHangar : public MessageBrokerCommon {
public:
    using MessageBrokerCommon::MessageBrokerCommon;
};

using MessageBrokerGlobal = IMessageBrokerGlobal;
using MessageBrokerHangar = IMessageBrokerHangar;
