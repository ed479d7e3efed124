#pragma once

#include "game/Engine.h"

class QuestModel;

/// Makes the rows of the "Quests" page from their template.
class QuestFabric : public Component {
public:
    static Ref<QuestFabric> Instance() { return instance; }

    void Describe(Fields& field) override;

    /// Fills the row, and makes it under `parent` when none is given.
    Ref<QuestModel> CreateQuest(const Value& task, bool isVip, Ref<QuestModel> existing,
                                const Ref<SceneObject>& parent);

private:
    void OnWake() override;
    void OnDestroy() override;

    static inline Ref<QuestFabric> instance;

    Ref<SceneObject> questTemplate;
};
