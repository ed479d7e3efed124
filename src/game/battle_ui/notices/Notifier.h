#pragma once

#include "engine/async/Routine.h"
#include "engine/base/OrderedMap.h"
#include "engine/tween/Tween.h"
#include "game/Engine.h"
#include "game/battle/BonusType.h"

#include <memory>
#include <string>
#include <vector>

struct EventInfo_B;

namespace engine {
class Label;
class SoundClip;
class Sprite;
} // namespace engine

/// The parts of a notice.
struct BonusNotify {
    void Describe(Fields& field);

    void SetDescription(std::string text) const;
    void SetCount(std::string text) const;
    void SetSprite(std::string_view name) const;

    Ref<Label> topText;
    Ref<Label> bottomText;
    Ref<Sprite> bottomSprite;
    Ref<Sprite> bgSprite; ///< Optional.
    Ref<SceneObject> instance;
};

/// The short notices in the middle of the battle's screen. A new one replaces the one that is shown.
/// The static calls do nothing in a scene without a notifier.
class Notifier : public Component {
public:
    struct BonusData {
        void Describe(Fields& field);

        std::string name; ///< Of a `BonusType`.
        std::string locKey;
        std::string sprite;
        std::vector<Ref<SceneObject>> objectsToActivate; ///< The first has the sprite that is stretched.
    };

    static Ref<Notifier> Instance() { return instance; }

    static void ShowBonus(BonusType type, int amount);
    static void ShowBonus_OnMySideAtk(const std::string& victimName);
    static void ShowBonus_OnMySideAssistAtk(const std::string& victimName);
    /// Takes only the types of a series of kills.
    static void ShowBonus_Extrakill(BonusType type);
    static void ShowBonus(const std::string& bonusName, const std::string& sprite, const std::string& text, int amount,
                          const std::shared_ptr<SoundClip>& clip);
    static void SetBonusVisible(bool visible);

    static void ShowOutOfMapNotify();
    static void StopOutOfMapNotify();

    void Describe(Fields& field) override;

    int LabelValue() const { return labelValue; }
    void SetLabelValue(int value);
    const std::string& DescrValue() const { return descrValue; }
    void SetDescrValue(const std::string& value);

private:
    void OnWake() override;
    void OnWindowChangeVisibility(const EventInfo_B& visible);

    static const BonusData* FindBonus(BonusType type);
    static const BonusData* ExpectBonus(BonusType type);
    static void ShowKill(BonusType type, const std::string& victimName);

    void DeactivateBonusObjects() const;
    void Animate(BonusType type);
    void Unfold(const Ref<Sprite>& sprite);
    void Pop(const Ref<SceneObject>& object, float scale);
    Routine Disappear();

    static inline Ref<Notifier> instance;

    BonusNotify bonusNotify;
    Ref<Label> outOfMapNotify;
    std::vector<BonusData> bonusesData;

    OrderedMap<std::string, BonusData> bonusesDataDic;
    std::vector<TweenHandle> tweens;
    Routine outOfMapRoutine;
    Routine disappearRoutine;
    int labelValue = 0;
    std::string descrValue;
};
