#pragma once

#include "engine/base/Event.h"
#include "game/Engine.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class AbstractKit;
class BaseKitModel;
class IMessageBrokerGlobal;
class JsonPrefs;
class NewbieKitModel;
struct ApplyLoadedDataMessage;

/// Holds the kits that the player's profile offers him, one model each, for the whole run. Only whole profiles reach
/// it: base kits are made anew from each of them, newbie kits keep their models and are only updated.
class KitsManager : public Component {
public:
    static constexpr const char* KITS_NAME = "Kits";

    using BaseKitList = std::vector<std::shared_ptr<BaseKitModel>>;
    using NewbieKitMap = OrderedMap<std::string, std::shared_ptr<NewbieKitModel>>;

    static Ref<KitsManager> Instance() { return instance; }

    void Construct(Ref<IMessageBrokerGlobal> globalBroker);

    /// None until a profile with base kits has been read.
    const std::optional<BaseKitList>& BaseKits() const { return baseKits; }
    const NewbieKitMap& NewbieKits() const { return newbieKits; }

    void ParseKitsFromJson(const JsonPrefs& profile);
    /// A kit that is bought, or whose time is up, leaves the lists, and is shown no longer.
    void DeleteModel(const std::string& itemId);

    /// The first base kit that gives this unit, if any.
    std::shared_ptr<BaseKitModel> BaseKitOfUnit(int unitId) const;
    bool HasBaseKit() const { return baseKits && !baseKits->empty(); }

    /// Raised when the base kits are read anew, while the new list is still empty.
    Event<> OnModelUpdate;
    Event<std::shared_ptr<AbstractKit>> OnModelDelete;

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnProfileLoaded(const ApplyLoadedDataMessage& message);
    void ParseBaseKits(const Value& list);
    void ParseNewbieKits(const Value& dictionary);

    static inline Ref<KitsManager> instance;

    Ref<IMessageBrokerGlobal> broker;
    std::optional<BaseKitList> baseKits;
    NewbieKitMap newbieKits;
};
