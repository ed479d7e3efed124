/*
 * Fills a task's row, copying the template only when the caller has no row to reuse. The first
 * component to wake serves as the shared instance until it is destroyed.
 */
#include "game/rewards/quests/daily/QuestFabric.h"

#include "engine/content/Fields.h"
#include "game/rewards/quests/daily/QuestModel.h"

REGISTER_COMPONENT(QuestFabric);

void QuestFabric::Describe(Fields& field)
{
    field.Required("questTemplate", questTemplate);
}

void QuestFabric::OnWake()
{
    if (!instance)
        instance = this;
}

void QuestFabric::OnDestroy()
{
    // A second component that never became the instance must not clear it.
    if (instance == this)
        instance = nullptr;
}

Ref<QuestModel> QuestFabric::CreateQuest(const Value& task, bool isVip, Ref<QuestModel> existing,
                                         const Ref<SceneObject>& parent)
{
    if (!existing)
        existing = questTemplate->Copy({.parent = parent})->Get<QuestModel>();
    existing->Fill(task, isVip);
    return existing;
}
