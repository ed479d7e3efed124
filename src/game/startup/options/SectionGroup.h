#pragma once

#include "game/startup/options/GameDataItem.h"

#include <memory>

/// A group of plain values that is read in one go. A worker fills a copy of it, which the main thread then takes over,
/// so `Read` touches nothing but the group's own members. Derive from `SectionGroupOf`.
class SectionGroup : public GameDataItem {
public:
    Task<bool> TryTakePrefs_Async(JsonPrefs options) override;

protected:
    /// What becomes of the group when the document lacks its section.
    enum class Need {
        Required,  ///< It stays as it is, and the load answers false.
        Quiet,     ///< It stays as it is.
        Optional,  ///< It keeps its values, but counts as set.
        Unchecked, ///< It is read as if the section were empty.
    };

    SectionGroup(std::string_view parsingKey, Need need) : GameDataItem(parsingKey), need(need) {}

    /// Runs on the main thread, for the copy to note what its worker may not look at.
    virtual void PrepareReading() {}

    virtual void Read(const JsonPrefs& section) = 0;
    virtual JsonPrefs FindSection(const JsonPrefs& options) const { return JsonPrefs(options.Value(parsingKey)); }

    /// Whether a section that was read makes the group count as set.
    virtual bool IsComplete(const JsonPrefs&) const { return true; }

    /// For a required section that is missing.
    virtual void ReportAbsence() const {}
    void LogNoSection(bool isForRelease) const;

private:
    friend class GroupReading;

    bool Take(const JsonPrefs& options);
    virtual std::unique_ptr<SectionGroup> MakeDraft() const = 0;
    virtual void Adopt(SectionGroup&& draft) = 0;

    Need need;
};

template <class Group>
class SectionGroupOf : public SectionGroup {
    // Only the group itself derives from this.
    friend Group;
    SectionGroupOf(std::string_view parsingKey, Need need) : SectionGroup(parsingKey, need) {}

    std::unique_ptr<SectionGroup> MakeDraft() const final
    {
        return std::make_unique<Group>(static_cast<const Group&>(*this));
    }
    void Adopt(SectionGroup&& draft) final { static_cast<Group&>(*this) = static_cast<Group&&>(draft); }
};
