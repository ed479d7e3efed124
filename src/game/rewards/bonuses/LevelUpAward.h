#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"
#include "game/ui/pages/IQueueablePage.h"

#include <functional>

class IMessageBrokerGlobal;
class ProfileInfo;
class LabelLocalizationAgent;
namespace Http {
class Response;
}
namespace engine {
class Label;
class Sprite;
class Touchable;
} // namespace engine

/// The popup of the awards owed for levels gained: the gold, then the silver, then a full tank of each, taken from
/// the server with the last step. The newbie kit's gold, when it is owed, comes first.
class LevelUpAward : public Component, public IQueueablePage {
public:
    NAMED_ENUM(Award, GoldKit, Gold, Silver, Fuel);

    static constexpr const char* PAGE_NAME = "LevelUpAward";
    static constexpr const char* LEVEL_UP_ROUTE = "/player/getLevelUpAward";
    static constexpr const char* GOLD_KIT_ROUTE = "/player/getNewbieGoldKitReward";

    void Construct(Ref<IMessageBrokerGlobal> globalBroker, Ref<ProfileInfo> profileInfo);
    void Describe(Fields& field) override;

    void CheckForLevelUpPopup();
    void BeforeActivation() override;
    void Activated() override {}
    void Setup(Award award);
    void OnButtonClick();

    using Completion = std::function<void(const Http::Response&, bool)>;
    void RequestAwardFromServer(Completion done);
    void RequestAwardForGoldKitFromServer(Completion done);

    /// What the next owed level pays, as the server works it out.
    static int GoldAwardOf(int level, float coefficient);

    Award CurrentAward() const { return currentAward; }
    int GoldAward() const { return goldAward; }
    int SilverAward() const { return silverAward; }

private:
    void OnWake() override;
    bool IsNeeded() const;
    void PlaySound(int sound) const;

    Ref<Sprite> sprCurrency;
    Ref<Label> levelUpAwardValue;
    Ref<LabelLocalizationAgent> lblHeader;
    Ref<SceneObject> sprFuel;
    Ref<Touchable> okBtn;

    Award currentAward = Award::Gold;
    int silverAward = 0;
    int goldAward = 0;
    bool isSaving = false;

    Ref<IMessageBrokerGlobal> broker;
    Ref<ProfileInfo> profile;
};
