/*
 * Subscribes an aligner to its items so that their changes run Align again. Items listed at the
 * start are also watched for label changes.
 */
#include "game/ui/layout/UniAlignerBase.h"

#include "engine/widgets/Label.h"
#include "game/ui/elements/StateEventSender.h"

void UniAlignerBase::OnStart()
{
    for (const Ref<SceneObject>& item : GetItemsList()) {
        if (!item)
            continue;
        ListenTo(*item);
        if (const Ref<Label> label = item->Get<Label>()) {
            label->textChanged += BIND(OnItemChanged);
            label->fontChanged += BIND(OnItemChanged);
            label->scaleChanged += BIND(OnItemChanged);
        }
    }
    Align();
}

void UniAlignerBase::ListenTo(SceneObject& item)
{
    const Ref<StateEventSender> sender = item.GetOrAdd<StateEventSender>();
    // Senders that no longer exist are dropped before the search.
    std::erase_if(stateEventSenders, [](const Ref<StateEventSender>& known) { return !known; });
    // An item added before the start comes here twice, and must not be subscribed twice.
    if (std::ranges::count(stateEventSenders, sender) > 0)
        return;
    stateEventSenders.push_back(sender);
    sender->stateChanged += BIND(OnItemChanged);
}
