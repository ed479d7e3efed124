#pragma once

#include "game/Engine.h"

#include <vector>

class QuestModel;

namespace engine {
class Label;
}

/// The badge of the quest button: how many tasks are finished and untaken, or new since the page was last opened.
class QuestsIndicator : public Component {
public:
    static std::string PreferenceKey(int slot) { return "qst" + std::to_string(slot); }

    void Describe(Fields& field) override;

    void UpdateCountQuests(const std::vector<Ref<QuestModel>>& quests);
    /// Never seen in that slot, or another task was.
    static bool IsNewQuest(int slot, const std::string& action);

private:
    Ref<Label> textIndicator;
};
