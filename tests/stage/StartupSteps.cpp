#include "app/script/Vocabulary.h"
#include "engine/scene/Scenes.h"
#include "game/server/ProfileInfo.h"
#include "game/startup/CorvaneSplashScreen.h"
#include "game/startup/loading/Loading.h"

using namespace app;

namespace {

/// `leave-scene` goes to the hangar by way of the loading scene.
const StepDefinition LEAVE_SCENE("leave-scene", [](ScriptLine&) { return Do(Loading::gotoLoadingScene); });

const StepDefinition SAVE_PROFILE("save-profile",
                                  [](ScriptLine&) { return Do([] { ProfileInfo::Instance()->SaveToServer(); }); });

/// `lend-indicator PATH` shows the waiting indicator under an object, as a window does during its request.
const StepDefinition LEND_INDICATOR("lend-indicator", [](ScriptLine& line) {
    return Do([path = line.Word("an object's path")] {
        CorvaneSplashScreen::Instance()->SetActiveWaitingIndicator(true, Scenes::Find(path));
    });
});

} // namespace
