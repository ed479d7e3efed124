/*
 * Keeps a button visible as long as the profile lists a tutorial as not accomplished. This is
 * worked out on waking, after each completed tutorial and after a press, which asks the tutorials
 * controller to finish them all.
 */
#include "engine/content/Fields.h"
#include "engine/widgets/Touchable.h"
#include "game/core/events/Dispatcher.h"
#include "game/server/ProfileInfo.h"
#include "game/tutorials/TutorialsController.h"

/// Shows while any tutorial is not done.
class SkipAllTutorialsButton : public Component {
public:
    void Describe(Fields& field) override { field.Required("skipButton", skipButton); }

private:
    static bool CanShowButton()
    {
        // An empty list hides the button as well, since there is nothing left to find.
        return std::ranges::any_of(ProfileInfo::Instance()->accomplishedTutorials,
                                   [](const auto& tutorial) { return !tutorial.second; });
    }

    void OnWake() override
    {
        skipButton->clicked += BIND(FinishAllTutorials);
        Dispatcher::Subscribe(EventId::TutorialCompleted, BIND(UpdateButtonActivity));
        UpdateButtonActivity();
    }

    void UpdateButtonActivity() { Object().SetActive(CanShowButton()); }

    void FinishAllTutorials()
    {
        // The controller may be absent; a press then finishes nothing and just works out the
        // visibility again.
        if (const Ref<TutorialsController> controller = TutorialsController::Instance())
            controller->FinishAllTutorials();
        UpdateButtonActivity();
    }

    Ref<Touchable> skipButton;
};

REGISTER_COMPONENT(SkipAllTutorialsButton);
