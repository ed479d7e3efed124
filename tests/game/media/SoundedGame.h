/*
 * Provides the fixture for sound tests: it starts a connected game, binds the hangar's message
 * broker and spawns the helpers, the audio dispatcher and the settings page before a test body
 * runs. Derived fixtures add their own objects on top and reach the shared ones through the
 * protected members. The helpers supply silent clips, find a volume slider and mark tutorials as
 * done.
 */
#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/content/Resources.h"
#include "engine/inject/Contexts.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Slider.h"
#include "game/core/messages/MessageBroker.h"
#include "game/media/audio/AudioDispatcher.h"
#include "game/server/ProfileInfo.h"
#include "game/ui/localisation/Localizer.h"
#include "support/BareBattle.h"
#include "support/ConnectedGame.h"
#include "support/PlainUnit.h"

#include <gtest/gtest.h>

/// The game's sound services with the real settings page, and a camera at the origin.
class SoundedGame : public testing::Test {
protected:
    using Unit = PlainUnit;
    using Battle = BareBattle;

    // The members below are initialised before this body runs, so the game is up and the camera
    // object exists by now. The hangar broker is bound before the prefabs are spawned, so a
    // component that resolves it while waking finds it.
    SoundedGame()
    {
        Contexts::Project().Bind<IMessageBrokerHangar>().FromInstance(std::make_shared<MessageBrokerHangar>());
        Resources::Spawn("Common/CoroutineHelper");
        Resources::Spawn("Common/Dispatcher");
        SceneObject::Create("Localizer")->Add<Localizer>();
        pool = &SceneObject::Create("AudioDispatcher")->Add<AudioDispatcher>()->Object();
        settings = Resources::Spawn("Hangar/Settings");
        // Lets a test load a scene without losing the page, and with it the sliders that SliderOf
        // looks up.
        settings->KeepAcrossScenes();
        camera->SetTag("MainCamera");
        camera->Add<Camera>();
    }

    static std::shared_ptr<SoundClip> Silence(int seconds)
    {
        // At 8000 samples a second, two seconds take 16000 samples, and the vector fills them with
        // zeros. The length must not be negative.
        return std::make_shared<SoundClip>(1, 8000, std::vector<std::int16_t>(8000 * seconds));
    }

    /// `row` is "Music" or "Sound".
    Ref<Slider> SliderOf(const std::string& row) const
    {
        // Inactive sliders are included because the page may be closed. The row name is matched at
        // the end of the path, as in "Music/Slider"; the result is null when no path fits.
        for (const Ref<Slider>& slider : settings->GetAllInChildren<Slider>(Search::IncludeInactive)) {
            if (slider->Object().PathEndsWith(row + "/Slider"))
                return slider;
        }
        return nullptr;
    }

    static void FinishTutorials()
    {
        // Bound by reference so that the write reaches the profile. Only tutorials already in the
        // map are marked; none is added.
        for (auto& [tutorial, isDone] : ProfileInfo::Instance()->accomplishedTutorials)
            isDone = true;
    }

    // Has to stay the first member: the initialisers below it resolve from the project context and
    // create scene objects.
    ConnectedGame game;
    Ref<IMessageBrokerGlobal> broker = Contexts::Project().Resolve<IMessageBrokerGlobal>();
    Ref<SceneObject> camera = SceneObject::Create("Camera");
    Ref<SceneObject> pool;
    Ref<SceneObject> settings;
};
