/*
 * Reads groups on a worker into drafts, away from the real groups. Call Add first, then Start, and
 * Commit once the task has ended. Both threads use one Drafts without a lock, so these steps must
 * not overlap.
 */
#include "game/startup/options/GroupReading.h"

#include "engine/async/Worker.h"

struct GroupReading::Drafts {
    std::vector<std::unique_ptr<SectionGroup>> groups;
    std::size_t begun = 0;
    bool complete = true;
    std::exception_ptr failure;
};

GroupReading::GroupReading() : drafts(std::make_shared<Drafts>()) {}

void GroupReading::Add(SectionGroup& group)
{
    groups.emplace_back(&group);
    drafts->groups.emplace_back(group.MakeDraft())->PrepareReading();
}

Task<> GroupReading::Start(const JsonPrefs& options) const
{
    return OnWorker([drafts = drafts, options] {
        try {
            for (const auto& draft : drafts->groups) {
                // Counted before Take, so a draft that throws is handed over too: if the second of
                // three throws, begun is 2.
                ++drafts->begun;
                drafts->complete &= draft->Take(options);
            }
        } catch (...) {
            drafts->failure = std::current_exception();
        }
    });
}

bool GroupReading::Commit()
{
    for (std::size_t i = 0; i < drafts->begun; ++i)
        groups[i]->Adopt(std::move(*drafts->groups[i]));
    if (drafts->failure)
        std::rethrow_exception(drafts->failure);
    return drafts->complete;
}
