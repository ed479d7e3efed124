/*
 * Carries the data of a battle event as one of a family of small field structs behind a common
 * base. Each struct states its fields once, in Transfer, and that one statement serves both for
 * writing through Serialize and for reading through Deserialize. Sending needs only the payload,
 * because the virtual Transfer picks the layout; receiving also needs the event id, from which
 * CommonDeserialize chooses the class. Both ends must therefore agree on the ids and on the order
 * of each struct's fields. Beside its fields a payload holds a local cancel flag, shared by the
 * handlers that see the same object.
 */
#pragma once

#include "engine/realtime/WireValue.h"
#include "game/units/effects/VehicleEffect.h"

#include <memory>
#include <span>
#include <string>

using namespace engine;

// A declaration is enough, as the class appears here only by reference. Code that implements or
// calls Transfer with fields needs the full header.
class PayloadBytes;

/// The payload of a battle event. The letters in a subclass's name list its fields: I int, B bool, F float, D double,
/// V vector, S text, E effect, U objects.
class EventInfo {
public:
    // Payloads are passed around as EventInfo, so deletion through the base must still run the
    // subclass's destructor, which releases a text, an effect or an array.
    virtual ~EventInfo() = default;

    /// Keeps the event from all later handlers on this client. The flag does not travel.
    void CancelForNextPriority() const { cancelled = true; }
    bool Cancelled() const { return cancelled; }

    // Takes no id: the bytes hold the fields alone, so the id has to reach the receiver by another
    // way.
    WireBytes Serialize() const;

    /// Throws `WireError` if the bytes are too few or of the wrong kind.
    void Deserialize(std::span<const std::uint8_t> bytes, int startIndex);

    // A plain function without an object, the counterpart of CommonDeserialize. It works for every
    // subclass, since the payload's own Transfer decides what is written.
    static WireBytes CommonSerialize(const EventInfo& payload) { return payload.Serialize(); }

    /// Reads the payload class that the id's range stands for; null, after an error in the log, if there is none.
    static std::shared_ptr<EventInfo> CommonDeserialize(int id, std::span<const std::uint8_t> bytes, int startIndex);

    /// For other custom types, in the forms of `PayloadBytes`. Too few bytes throw `WireError`.
    static WireBytes SerializeVector3(Vector3 vector);
    static WireBytes SerializeVector2(Vector2 vector);
    static Vector3 DeserializeVector3(std::span<const std::uint8_t> bytes, int startIndex);
    static Vector2 DeserializeVector2(std::span<const std::uint8_t> bytes, int startIndex);
    // Writes into a buffer that the caller has already made large enough, since a span cannot
    // grow. The position is the caller's own variable, unlike the start index of the vector
    // functions.
    static void SerializeString(std::string text, std::span<std::uint8_t> target, int& position);
    static std::string DeserializeString(std::span<const std::uint8_t> bytes, int& position);

    // Subclasses that do not override this, such as EventInfo_IV and EventInfo_S, use the base's
    // text.
    virtual std::string ToString() const;

    /// States the fields in the order and form in which they travel, for both directions.
    virtual void Transfer(PayloadBytes& bytes) = 0;

private:
    // Mutable, so that a handler holding a const payload can still cancel it. Copying a payload
    // copies the flag as well.
    mutable bool cancelled = false;
};

// Has no fields, so Transfer leaves the bytes alone and the id carries the whole meaning.
struct EventInfo_SimpleEvent : EventInfo {
    void Transfer(PayloadBytes&) override {}
};

struct EventInfo_I : EventInfo {
    // The default constructor makes an object with neutral values, which Deserialize can then
    // fill. The other structs have one for the same reason.
    EventInfo_I() = default;
    // Explicit, so that a bare number passed where a payload is expected does not silently become
    // one.
    explicit EventInfo_I(int int1) : int1(int1) {}
    // Not const, because the same function overwrites the fields when it is reading.
    void Transfer(PayloadBytes& bytes) override;
    std::string ToString() const override;

    int int1 = 0;
};

struct EventInfo_F : EventInfo {
    EventInfo_F() = default;
    explicit EventInfo_F(float float1) : float1(float1) {}
    void Transfer(PayloadBytes& bytes) override;
    std::string ToString() const override;

    float float1 = 0;
};

struct EventInfo_B : EventInfo {
    EventInfo_B() = default;
    // Explicit matters more here than for numbers: a pointer converts to bool, and could otherwise
    // turn into a payload unnoticed.
    explicit EventInfo_B(bool bool1) : bool1(bool1) {}
    void Transfer(PayloadBytes& bytes) override;
    std::string ToString() const override;

    bool bool1 = false;
};

struct EventInfo_II : EventInfo {
    EventInfo_II() = default;
    // Both arguments are plain ints, so swapping them compiles. The code that raises an event and
    // the code that handles it must agree on which is which.
    EventInfo_II(int int1, int int2) : int1(int1), int2(int2) {}
    void Transfer(PayloadBytes& bytes) override;
    std::string ToString() const override;

    int int1 = 0;
    int int2 = 0;
};

struct EventInfo_III : EventInfo {
    EventInfo_III() = default;
    EventInfo_III(int int1, int int2, int int3) : int1(int1), int2(int2), int3(int3) {}
    void Transfer(PayloadBytes& bytes) override;
    std::string ToString() const override;

    int int1 = 0;
    int int2 = 0;
    int int3 = 0;
};

struct EventInfo_IIII : EventInfo {
    EventInfo_IIII() = default;
    EventInfo_IIII(int int1, int int2, int int3, int int4) : int1(int1), int2(int2), int3(int3), int4(int4) {}
    void Transfer(PayloadBytes& bytes) override;
    std::string ToString() const override;

    int int1 = 0;
    int int2 = 0;
    int int3 = 0;
    int int4 = 0;
};

struct EventInfo_IB : EventInfo {
    EventInfo_IB() = default;
    EventInfo_IB(int int1, bool bool1) : int1(int1), bool1(bool1) {}
    void Transfer(PayloadBytes& bytes) override;
    std::string ToString() const override;

    int int1 = 0;
    bool bool1 = false;
};

struct EventInfo_IIB : EventInfo {
    EventInfo_IIB() = default;
    EventInfo_IIB(int int1, int int2, bool bool1) : int1(int1), int2(int2), bool1(bool1) {}
    void Transfer(PayloadBytes& bytes) override;
    std::string ToString() const override;

    int int1 = 0;
    int int2 = 0;
    bool bool1 = false;
};

struct EventInfo_IID : EventInfo {
    EventInfo_IID() = default;
    EventInfo_IID(int int1, int int2, double dbl1) : int1(int1), int2(int2), dbl1(dbl1) {}
    void Transfer(PayloadBytes& bytes) override;

    int int1 = 0;
    int int2 = 0;
    double dbl1 = 0;
};

struct EventInfo_IV : EventInfo {
    EventInfo_IV() = default;
    EventInfo_IV(int int1, Vector3 vector) : int1(int1), vector(vector) {}
    void Transfer(PayloadBytes& bytes) override;

    int int1 = 0;
    Vector3 vector;
};

struct EventInfo_IIV : EventInfo {
    // Two ints of 4 bytes and three floats of 4: 8 + 12 = 20. A new field must change this number
    // along with Transfer.
    static constexpr int SIZE = 20;

    EventInfo_IIV() = default;
    EventInfo_IIV(int int1, int int2, Vector3 vector) : int1(int1), int2(int2), vector(vector) {}
    void Transfer(PayloadBytes& bytes) override;

    int int1 = 0;
    int int2 = 0;
    Vector3 vector;
};

struct EventInfo_IIIV : EventInfo {
    // Three ints and three floats: 12 + 12 = 24.
    static constexpr int SIZE = 24;

    EventInfo_IIIV() = default;
    EventInfo_IIIV(int int1, int int2, int int3, Vector3 vector) : int1(int1), int2(int2), int3(int3), vector(vector) {}
    void Transfer(PayloadBytes& bytes) override;

    int int1 = 0;
    int int2 = 0;
    int int3 = 0;
    Vector3 vector;
};

struct EventInfo_IIIIV : EventInfo {
    // Four ints and three floats: 16 + 12 = 28.
    static constexpr int SIZE = 28;

    EventInfo_IIIIV() = default;
    EventInfo_IIIIV(int int1, int int2, int int3, int int4, Vector3 vector)
        : int1(int1), int2(int2), int3(int3), int4(int4), vector(vector)
    {
    }
    void Transfer(PayloadBytes& bytes) override;

    int int1 = 0;
    int int2 = 0;
    int int3 = 0;
    int int4 = 0;
    Vector3 vector;
};

// Here the flag comes first, unlike in EventInfo_IB and EventInfo_IIB, where it follows the ints.
struct EventInfo_BIIII : EventInfo {
    static constexpr int SIZE = 20;

    EventInfo_BIIII() = default;
    EventInfo_BIIII(bool bool1, int int1, int int2, int int3, int int4)
        : bool1(bool1), int1(int1), int2(int2), int3(int3), int4(int4)
    {
    }
    void Transfer(PayloadBytes& bytes) override;

    bool bool1 = false;
    int int1 = 0;
    int int2 = 0;
    int int3 = 0;
    int int4 = 0;
};

struct EventInfo_V : EventInfo {
    EventInfo_V() = default;
    explicit EventInfo_V(Vector3 vector) : vector(vector) {}
    void Transfer(PayloadBytes& bytes) override;

    Vector3 vector;
};

// The 2 stands for the vector's two components, not for a second vector.
struct EventInfo_V2 : EventInfo {
    EventInfo_V2() = default;
    explicit EventInfo_V2(Vector2 vector) : vector(vector) {}
    void Transfer(PayloadBytes& bytes) override;

    Vector2 vector;
};

struct EventInfo_S : EventInfo {
    EventInfo_S() = default;
    // Taken by value and moved, so a temporary text is not copied.
    explicit EventInfo_S(std::string str1) : str1(std::move(str1)) {}
    void Transfer(PayloadBytes& bytes) override;

    std::string str1;
};

struct EventInfo_IE : EventInfo {
    static constexpr int SIZE = 31;

    EventInfo_IE() = default;
    // The payload shares the effect with its maker instead of copying it, so a later change to the
    // effect shows in this payload too.
    EventInfo_IE(int int1, std::shared_ptr<VehicleEffect> effect) : int1(int1), effect(std::move(effect)) {}
    void Transfer(PayloadBytes& bytes) override;

    int int1 = 0;
    std::shared_ptr<VehicleEffect> effect; ///< A receiver's copy has no icon.
};

struct EventInfo_U : EventInfo {
    EventInfo_U() = default;
    explicit EventInfo_U(WireArray objects) : objects(std::move(objects)) {}
    void Transfer(PayloadBytes& bytes) override;

    // Valid indexes for the operator below run from 0 to Length() - 1.
    int Length() const { return CountOf(objects); }
    // The reference points into `objects`, so it must not outlive the payload or a change to the
    // array.
    const WireValue& operator[](int index) const { return ItemAt(objects, index); }

    WireArray objects;
};
