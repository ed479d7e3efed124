/*
 * Checks in which order Dispatcher calls its handlers, above all when they subscribe, unsubscribe,
 * cancel, throw or send again in the middle of an event, and then the bytes that events take on
 * the wire. Handlers append their letter to one shared string, which is compared after each send.
 * Listener does whatever its action says, while Crowd plays a table of steps for four handlers and
 * a reserve.
 */
#include "game/core/events/Dispatcher.h"

#include "support/Frames.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Envelope = Dispatcher::PhotonEventAdapter;

// Shared by all handlers and cleared before a top-level send, so letters from a nested send stay
// in the same string.
std::string calls;

// A handler that notes its name before it runs its action, so a call that ends in an exception
// still shows. Without an action it just notes the name.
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

// What a step can make its actor do; the first two concern another member, or the actor itself if
// it is named as the other.
enum class Act { Leave, Join, Cancel, Throw, SendAgain };

/// What a handler does when it is first called: `{'A', Act::Join, 'D', 4}` has A subscribe D at priority 4.
struct Step {
    char actor;
    Act act;
    // Stays zero for acts that concern no other member.
    char other = 0;
    int order = Dispatcher::NORMAL_PRIORITY;
};

/// Handlers A, B and C at the normal priority and Z after them, and D, who waits to be subscribed.
class Crowd {
public:
    explicit Crowd(const std::vector<Step>& steps)
    {
        // Built in place, and map nodes do not move, so the handlers bound to the members stay
        // valid.
        for (const char name : std::string_view("ABCDZ"))
            members.try_emplace(name, *this, name);
        for (const Step& step : steps)
            members.at(step.actor).todo.push_back(step);
        // Within one priority, handlers are called in the order in which they subscribed, so this
        // loop settles A, B, C.
        for (const char name : std::string_view("ABC"))
            members.at(name).Join(Dispatcher::NORMAL_PRIORITY);
        members.at('Z').Join(Dispatcher::NORMAL_PRIORITY + 1);
    }

private:
    struct Member : Tracked {
        Member(Crowd& crowd, char name) : crowd(crowd), name(name) {}

        void Join(int order) { Dispatcher::Subscribe(EventId::TankKilled, BIND(OnKill), order); }
        void Leave() { Dispatcher::Unsubscribe(EventId::TankKilled, BIND(OnKill)); }

        void OnKill(const EventInfo_II& kill)
        {
            calls += name;
            // The list is emptied before its steps run. Otherwise a member that sends the event
            // again would meet the same step in the nested call and never come to an end. It also
            // makes a throwing member throw once.
            for (const Step& step : std::exchange(todo, {}))
                crowd.Do(step, kill);
        }

        Crowd& crowd;
        char name;
        std::vector<Step> todo;
    };

    void Do(const Step& step, const EventInfo_II& kill)
    {
        switch (step.act) {
        case Act::Leave:
            return members.at(step.other).Leave();
        case Act::Join:
            return members.at(step.other).Join(step.order);
        case Act::Cancel:
            return kill.CancelForNextPriority();
        case Act::Throw:
            throw std::runtime_error("broken");
        // Goes round SendKill, which would clear the letters noted so far.
        case Act::SendAgain:
            return Dispatcher::Send(EventId::TankKilled, EventInfo_II(1, 2));
        }
    }

    std::map<char, Member> members;
};

template <class Payload>
WireBytes Encode(int id, Payload payload)
{
    return Envelope::SerializeAdapter({id, std::make_shared<Payload>(payload)});
}

TEST(Dispatcher, DeliversByPriorityWhateverHandlersDoToTheLists)
{
    // Created before the listeners, because the warning about priority 5 comes while one of them
    // is being constructed.
    const CapturedLog log;
    // Priorities run upward from 0, whatever the order of declaration: '0' is called first and 'z'
    // last.
    Listener late('z', 4), a('a'), leaver('b'), thrower('c'), first('0', 0), refused('!', 5);
    auto doomed = std::make_unique<Listener>('d');
    std::unique_ptr<Listener> newcomer;
    leaver.action = {&leaver, &Listener::Leave};
    // During its turn it destroys a later handler, adds a new one and then throws. The event goes
    // on all the same: d is never called, n is called at the end of its priority, and z follows.
    thrower.action = {&thrower, [&] {
                          doomed.reset();
                          newcomer = std::make_unique<Listener>('n');
                          thrower.action = nullptr;
                          throw std::runtime_error("broken");
                      }};

    EXPECT_EQ(SendKill(), "0abcnz");
    // Now b is gone, and the thrower, its action dropped, only notes its name, so the error stays
    // at one.
    EXPECT_EQ(SendKill(), "0acnz");
    EXPECT_EQ(log.Count("[ERROR] Dispatcher event exception (TankKilled).\nbroken"), 1);
    EXPECT_TRUE(log.Has("Dispatcher: incorrect subscribe priority (5!"));

    // The cancel stops the rest of the same priority too: c and n are skipped along with z.
    a.action = [](const EventInfo_II& kill) { kill.CancelForNextPriority(); };
    EXPECT_EQ(SendKill(), "0a");
}

TEST(Dispatcher, CallsEachHandlerOnceUnlessItIsRemovedBeforeItsTurn)
{
    // The first string is the event in which the steps happen, the next one a plain event after
    // it. In the last row A notes itself and sends again; the inner event gives ABCZ, in which B
    // leaves, and the outer one goes on with C and Z, which makes "AABCZCZ".
    const struct {
        const char* why;
        std::vector<Step> steps;
        std::string first, next;
    } cases[] = {
        {"a handler unsubscribes itself", {{'B', Act::Leave, 'B'}}, "ABCZ", "ACZ"},
        {"one unsubscribes the next", {{'A', Act::Leave, 'B'}}, "ACZ", "ACZ"},
        {"one unsubscribes a later one", {{'A', Act::Leave, 'C'}}, "ABZ", "ABZ"},
        {"one unsubscribes an earlier one", {{'C', Act::Leave, 'A'}}, "ABCZ", "BCZ"},
        {"one subscribes another to the same priority", {{'A', Act::Join, 'D'}}, "ABCDZ", "ABCDZ"},
        {"one subscribes another to a later priority", {{'A', Act::Join, 'D', 4}}, "ABCZD", "ABCZD"},
        {"a priority already walked waits for the next event", {{'Z', Act::Join, 'D'}}, "ABCZ", "ABCDZ"},
        {"a subscription and then an unsubscription", {{'A', Act::Join, 'D'}, {'B', Act::Leave, 'B'}}, "ABCDZ", "ACDZ"},
        {"a cancel in the middle", {{'B', Act::Cancel}}, "AB", "ABCZ"},
        {"one unsubscribes itself and throws", {{'B', Act::Leave, 'B'}, {'B', Act::Throw}}, "ABCZ", "ACZ"},
        {"the event sent again, during which one unsubscribes itself",
         {{'A', Act::SendAgain}, {'B', Act::Leave, 'B'}},
         "AABCZCZ",
         "ACZ"},
    };
    const CapturedLog log;
    for (const auto& [why, steps, first, next] : cases) {
        // Each row has a crowd of its own, whose handlers must be gone with it or their letters
        // would show up in the next row.
        Crowd crowd(steps);
        EXPECT_EQ(SendKill(), first) << why;
        EXPECT_EQ(SendKill(), next) << why;
    }
}

TEST(Dispatcher, AHandlerIsNotGivenAPayloadOfAnotherClass)
{
    calls.clear();
    const CapturedLog log;
    const Listener listener('a');
    // A payload of another class and a missing one are handled alike: the handler is not called
    // and an error is logged for each.
    Dispatcher::Send(EventId::TankKilled, EventInfo_F(1));
    Dispatcher::SendLocalEvent(EventId::TankKilled, nullptr);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(log.Count("not EventInfo_II"), 2);
}

TEST(EventWireForm, HasFixedBytes)
{
    // The id comes first in four bytes, lowest first, so 300 is 0x2C, 1, 0, 0. Payloads differ
    // among themselves: a lone integer has its lowest byte first, two integers have their highest
    // first, and a bool takes four bytes in IB but one in IIB.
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
    // The id alone tells the reader which class to read, so each payload is sent under an id of
    // its range. Text is a four-byte length and then UTF-8: three Cyrillic letters of two bytes
    // make 10.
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
        // Comparing the bytes after a round trip checks every field without needing equality on
        // the payloads.
        EXPECT_EQ(Envelope::SerializeAdapter(*Envelope::DeserializeAdapter(bytes)), bytes);
        // One byte too few must throw and not yield a half-filled event.
        EXPECT_THROW(Envelope::DeserializeAdapter({bytes.begin(), bytes.end() - 1}), WireError);
    }

    const CapturedLog log;
    // An unknown id is no wire error: it is logged and gives an empty result.
    EXPECT_FALSE(Envelope::DeserializeAdapter(Encode(1900, EventInfo_I(1))));
    EXPECT_TRUE(log.Has("Dispatcher: unknown event id (1900)"));
    // Under a text id the four bytes of -1 are read as a length, and a negative length is refused.
    EXPECT_THROW(Envelope::DeserializeAdapter(Encode(701, EventInfo_I(-1))), WireError);
}

} // namespace
