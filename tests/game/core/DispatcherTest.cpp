#include "game/core/events/Dispatcher.h"

#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

using Envelope = Dispatcher::PhotonEventAdapter;

std::string calls;

struct Listener : Tracked {
    explicit Listener(char name, int order = Dispatcher::NORMAL_PRIORITY) : name(name)
    {
        Dispatcher::Subscribe(EventId::TankKilled, BIND(OnKill), order);
    }

    void OnKill(const EventInfo_II& kill)
    {
        calls += name;
        action(kill);
    }

    void Leave() { Dispatcher::Unsubscribe(EventId::TankKilled, BIND(OnKill)); }

    char name;
    Delegate<const EventInfo_II&> action;
};

std::string SendKill()
{
    calls.clear();
    Dispatcher::Send(EventId::TankKilled, EventInfo_II(1, 2));
    return calls;
}

template <class Payload>
WireBytes Encode(int id, Payload payload)
{
    return Envelope::SerializeAdapter({id, std::make_shared<Payload>(payload)});
}

TEST(Dispatcher, DeliversByPriorityWhateverHandlersDoToTheLists)
{
    const CapturedLog log;
    Listener late('z', 4), a('a'), leaver('b'), thrower('c'), first('0', 0), refused('!', 5);
    auto doomed = std::make_unique<Listener>('d');
    std::unique_ptr<Listener> newcomer;
    leaver.action = {&leaver, &Listener::Leave};
    thrower.action = {&thrower, [&] {
                          doomed.reset();
                          newcomer = std::make_unique<Listener>('n');
                          thrower.action = nullptr;
                          throw std::runtime_error("broken");
                      }};

    EXPECT_EQ(SendKill(), "0abcnz");
    EXPECT_EQ(SendKill(), "0acnz");
    EXPECT_EQ(log.Count("[ERROR] Dispatcher event exception (TankKilled).\nbroken"), 1);
    EXPECT_TRUE(log.Has("Dispatcher: incorrect subscribe priority (5!"));

    a.action = [](const EventInfo_II& kill) { kill.CancelForNextPriority(); };
    EXPECT_EQ(SendKill(), "0a");
}

TEST(Dispatcher, AHandlerIsNotGivenAPayloadOfAnotherClass)
{
    const CapturedLog log;
    const Listener listener('a');
    Dispatcher::Send(EventId::TankKilled, EventInfo_F(1));
    Dispatcher::SendLocalEvent(EventId::TankKilled, nullptr);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(log.Count("not EventInfo_II"), 2);
}

TEST(EventWireForm, HasFixedBytes)
{
    EXPECT_EQ(Encode(84, EventInfo_SimpleEvent()), (WireBytes{0x54, 0, 0, 0}));
    EXPECT_EQ(Encode(211, EventInfo_I(1)), (WireBytes{0xD3, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(Encode(300, EventInfo_II(1, 2)), (WireBytes{0x2C, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2}));
    EXPECT_EQ(EventInfo_S("abc").Serialize(), (WireBytes{3, 0, 0, 0, 'a', 'b', 'c'}));
    EXPECT_EQ(EventInfo_IB(1, true).Serialize(), (WireBytes{0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(EventInfo_IIB(1, 2, true).Serialize(), (WireBytes{0, 0, 0, 1, 0, 0, 0, 2, 1}));
    EXPECT_EQ(EventInfo_V({1, 0, -2}).Serialize(), (WireBytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0xC0}));
}

TEST(EventWireForm, EveryRangeReadsBackWhatWasSentAndRefusesLess)
{
    const auto effect = std::make_shared<VehicleEffect>(7, EffectDataParameterType::Speed, ModifierType::Product, 1.5f,
                                                        10, 99.25, BonusType::Consumable, IEIcon::Boost, 4);
    const Vector3 place(1, 2, 3);
    const struct {
        WireBytes bytes;
        std::size_t payloadSize;
    } cases[] = {
        {Encode(-5, EventInfo_I(9)), 4},
        {Encode(400, EventInfo_IV(1, place)), 16},
        {Encode(500, EventInfo_III(1, 2, 3)), 12},
        {Encode(699, EventInfo_IIIV(1, 2, 3, place)), 24},
        {Encode(701, EventInfo_S("жук")), 10},
        {Encode(800, EventInfo_IIII(1, 2, 3, 4)), 16},
        {Encode(900, EventInfo_B(true)), 1},
        {Encode(1000, EventInfo_IID(1, 2, 0.5)), 16},
        {Encode(1100, EventInfo_IE(3, effect)), 31},
        {Encode(1200, EventInfo_IB(1, true)), 8},
        {Encode(1300, EventInfo_IIIIV(1, 2, 3, 4, place)), 28},
        {Encode(1400, EventInfo_BIIII(true, 1, 2, 3, 4)), 20},
        {Encode(1699, EventInfo_U({1, "two", 3.f})), EventInfo_U({1, "two", 3.f}).Serialize().size()},
        {Encode(1701, EventInfo_IIB(1, 2, true)), 9},
        {Encode(1899, EventInfo_V(place)), 12},
    };
    for (const auto& [bytes, payloadSize] : cases) {
        EXPECT_EQ(bytes.size(), 4 + payloadSize);
        EXPECT_EQ(Envelope::SerializeAdapter(*Envelope::DeserializeAdapter(bytes)), bytes);
        EXPECT_THROW(Envelope::DeserializeAdapter({bytes.begin(), bytes.end() - 1}), WireError);
    }

    const CapturedLog log;
    EXPECT_FALSE(Envelope::DeserializeAdapter(Encode(1900, EventInfo_I(1))));
    EXPECT_TRUE(log.Has("Dispatcher: unknown event id (1900)"));
    EXPECT_THROW(Envelope::DeserializeAdapter(Encode(701, EventInfo_I(-1))), WireError);
}

} // namespace
