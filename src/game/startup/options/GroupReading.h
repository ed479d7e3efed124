#pragma once

#include "game/startup/options/SectionGroup.h"

#include <memory>
#include <vector>

/// One trip to a worker for some groups, which are read one after another. A trip takes a frame, so the model sends as
/// many groups together as it can. No group changes before `Commit`.
class GroupReading {
public:
    GroupReading();

    void Add(SectionGroup& group);
    Task<> Start(const JsonPrefs& options) const;

    /// Gives the groups what was read, and tells whether every required section was there. Rethrows a group's
    /// exception: that group gets what it had read by then, and the later ones nothing.
    bool Commit();

private:
    struct Drafts;

    std::vector<Ref<SectionGroup>> groups;
    std::shared_ptr<Drafts> drafts; ///< Shared with the worker, which may outlast the reading.
};
