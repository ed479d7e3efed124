/*
 * Plays random music for the present map. OnWake() parses the JSON table of tracks and then
 * listens for scene changes, each of which chooses a list from it. StartMusicRoutine() puts a
 * first clip on the source, and MusicRoutine() swaps in another whenever a clip's length has
 * passed. The shared flag `isPlayed` says whether the music should be heard, so tracks can also
 * rotate unheard.
 */
#include "game/media/audio/MusicBox.h"

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/value/Json.h"
#include "game/battle/GameManager.h"
#include "game/core/logging/DT.h"
#include "game/server/ProfileInfo.h"
#include "game/server/settings/Settings.h"
#include "game/startup/GameData.h"

#include <algorithm>

REGISTER_COMPONENT(MusicBox);

namespace {

constexpr const char* MAIN_MENU = "Hangar";
constexpr float SILENT_BELOW = 1e-6f;

/// The entry of `table` under the number that `key` spells. Throws if that is no number, or is taken.
template <class Table>
auto& AddEntry(Table& table, const std::string& key)
{
    const std::optional<int> number = Text::ParseInt(key);
    if (!number || table.contains(*number))
        throw std::invalid_argument(fmt::format("'{}' is not a number of its own", key));
    return table[*number];
}

bool IsInHangar()
{
    // Only the part before the first underscore counts: "Hangar_2" matches, "Hangars" does not.
    // Without an underscore the whole name is compared.
    const std::string& scene = Scenes::ActiveName();
    return scene.substr(0, scene.find('_')) == MAIN_MENU;
}

} // namespace

void MusicBox::Describe(Fields& field)
{
    field("allTracksJson", allTracksJson);
}

void MusicBox::OnWake()
{
    // The first box outlives its scene, so a scene that brings its own box would otherwise leave
    // two. The newcomer goes before it subscribes to anything.
    if (instance) {
        DT::LogWarning("A second MusicBox is deleted in the scene {0}", Scenes::ActiveName());
        Object().Destroy();
        return;
    }

    instance = this;
    Object().KeepAcrossScenes();
    audioSource = Object().GetOrAdd<SoundSource>();
    audioSource->loop = true;
    DeserializeAllTracks();
    Scenes::activeChanged += BIND(OnActiveSceneChanged);
}

void MusicBox::DeserializeAllTracks()
{
    try {
        std::string whyNot;
        const std::optional<Value> table = Json::Parse(allTracksJson, &whyNot);
        if (!table)
            throw std::invalid_argument(whyNot);

        // Entries go straight into `allTracks`, so an error further on ends the reading but keeps
        // the lists stored before it.
        for (const auto& [product, maps] : table->AsDictionary()) {
            auto& productTracks = AddEntry(allTracks, product);
            for (const auto& [map, names] : maps.AsDictionary()) {
                TrackList tracks;
                for (const Value& name : names.AsList())
                    tracks.push_back(name.IsText() ? name.AsText() : Json::Write(name));
                AddEntry(productTracks, map) = std::move(tracks);
            }
        }
    } catch (const std::exception& error) {
        DT::LogError("Cant Deserialize tracks string {0}! Error = {1}.", allTracksJson, error.what());
    }
}

float MusicBox::Volume()
{
    return instance ? instance->audioSource->volume : 0;
}

void MusicBox::SetVolume(float value)
{
    if (std::abs(value) < SILENT_BELOW) {
        Stop();
    } else if (instance) {
        // Play() may set the volume from the settings when it starts the source, so `value` has to
        // be written after it.
        Play();
        instance->audioSource->volume = value;
    }
}

void MusicBox::Play()
{
    if (!instance || ProfileInfo::Instance()->IsBattleTutorial())
        return;

    if (!std::exchange(isPlayed, true))
        instance->StartMusicRoutine();

    SoundSource& source = *instance->audioSource;
    if (source.IsPlaying())
        return;

    source.volume = Settings::MusicVolume();
    if (source.Clip())
        source.Play();
}

void MusicBox::Stop()
{
    if (!instance)
        return;

    if (std::exchange(isPlayed, false))
        instance->musicRoutine.Stop();
    // The next Play() finds `isPlayed` false and draws a new clip through StartMusicRoutine(), so
    // dropping this one loses nothing.
    if (instance->audioSource->IsPlaying())
        instance->audioSource->SetClip(nullptr);
}

void MusicBox::OnActiveSceneChanged(const std::string& scene)
{
    if (scene == "LoadingScene" || scene == "EmptyScene")
        return;

    const std::optional<GameManager::MapId> map = GameManager::FindCurrentMap();
    currentSceneMusic =
        map ? allTracks[static_cast<int>(GameData::CurInterface())][static_cast<int>(*map)] : TrackList();
    // With an empty list a routine that is already running is left alone: it finishes its track
    // and the one it has drawn ahead, then draws null and ends.
    if (!currentSceneMusic.empty())
        StartMusicRoutine();
}

std::shared_ptr<SoundClip> MusicBox::GetRandomClip()
{
    if (currentSceneMusic.empty())
        return nullptr;

    std::string name = Random::Source().Pick(currentSceneMusic);
    if (name.empty()) {
        DT::LogError("Empty track for scene {0}", Scenes::ActiveName());
        return nullptr;
    }

    // Without another name to find, the loop below would never end. Names are counted, not just
    // the list's size: after "a", the list "a", "a" has no other, while "a", "b" has one. In the
    // hangar repeats are allowed.
    const bool hasAnother = std::ranges::count(currentSceneMusic, prevAudioClipName) < CountOf(currentSceneMusic);
    while (name == prevAudioClipName && hasAnother && !IsInHangar())
        name = Random::Source().Pick(currentSceneMusic);

    const auto clip =
        Resources::Load<SoundClip>(fmt::format("{0}/Music/{1}", GameManager::CurrentResourcesFolder(), name));
    if (clip)
        prevAudioClipName = name;
    else
        DT::LogError("Cant find track {0} in resources!", name);
    return clip;
}

void MusicBox::StartMusicRoutine()
{
    // The old routine must end first, or two would swap clips on one source. The new clip must be
    // set before MusicRoutine() is called, since that reads its first clip from the source.
    musicRoutine.Stop();
    audioSource->Stop();
    audioSource->SetClip(GetRandomClip());
    musicRoutine = MusicRoutine();
}

/// While the box is not told to play, this changes the tracks in silence.
Routine MusicBox::MusicRoutine()
{
    std::shared_ptr<SoundClip> clip = audioSource->Clip();
    while (clip) {
        const float length = clip->Length();
        clip = GetRandomClip();
        co_await RealSeconds(length);

        audioSource->Stop();
        audioSource->SetClip(clip);
        if (isPlayed)
            Play();
    }
}
