#pragma once

#include "game/Engine.h"

#include <string>

class IMessageBrokerGlobal;
struct UnitBoughtMessage;

namespace Http {
class Response;
}

/// Has the server give each unit its first weapon: the starting unit as the hangar starts, and any other as it is
/// bought, after which it is installed.
class ForceBuy : public Component {
public:
    using FinishCallback = Delegate<const Http::Response&, bool>;

    static constexpr const char* RENT_PATHD = "/shop/buyDecal";
    static constexpr const char* BODYKIT_FIELD_NAMED = "decalId";

    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }
    void Describe(Fields& field) override;

    void GetWeapon(int unitId, int weaponId);
    /// The answer may come after the hangar has gone.
    static Task<> RequestBodykitRent(std::string path, std::string itemField, int unitId, int itemId,
                                     FinishCallback finished);

private:
    void OnWake() override;
    void OnHangarStarted();
    void OnUnitBought(const UnitBoughtMessage& message);

    int tankId = 1;
    int decalId = 1;
    FinishCallback finishCallback;
    Ref<IMessageBrokerGlobal> broker;
};
