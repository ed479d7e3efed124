/*
 * Plays clips by writing sampled poses and curve values into its object and those below it, once
 * in each animation phase. A name leads to a slot, made on first use, that keeps the clip's time,
 * speed and weight. Starting a clip binds the slot's paths and puts it last in the playing list. A
 * step walks that list in order, blending each slot over what the earlier ones wrote and gathering
 * the events passed. Covered and ended slots are then dropped, and the gathered calls come last.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/content/Fields.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Roster.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace engine {
namespace {

Roster<ClipPlayer> players;
const FrameHook stepPlayers(Phase::Animation, [] { players.StepAll(); });

// The pointer leads into the component, so it may be used only while `owner` is still there.
struct AnimatedField {
    Ref<Component> owner;
    float* value = nullptr;
};

Ref<SceneObject> FindObject(SceneObject& from, std::string_view path)
{
    return path == "." ? Ref<SceneObject>(&from) : from.Find(path);
}

AnimatedField FindField(SceneObject& from, std::string_view name)
{
    // "Arm/Light.range" gives the path "Arm", the class "Light" and the field "range". Without a
    // slash, `npos + 1` wraps to 0, so the whole name is the member and the object itself is
    // searched.
    const std::size_t slash = name.rfind('/');
    const Ref<SceneObject> object = FindObject(from, slash == name.npos ? "." : name.substr(0, slash));
    const std::string_view member = name.substr(slash + 1);
    const std::size_t dot = member.find('.');
    if (!object)
        return {};
    for (const auto& component : object->Components()) {
        if (component->Type() && component->Type()->Name() == member.substr(0, dot)) {
            Fields fields;
            component->Describe(fields);
            if (float* value = fields.Find<float>(member.substr(dot + 1)))
                return {component.get(), value};
        }
    }
    return {};
}

/// Adds the events that lie on the way from one time to another, in either direction.
void CollectEvents(const MotionClip& clip, float from, float to, std::vector<ClipEvent>& due)
{
    if (clip.events.empty())
        return;
    const int way = to < from ? -1 : 1;
    // A loop can pass its end several times in one step. With a length of 2, going from 1.5 to 4.5
    // gives 2 rounds, so an event at 1 is tried at 1, 3 and 5, and comes at 3.
    const int rounds = clip.loop ? std::abs(FloorToInt(to / clip.length)) : 0;
    for (int round = 0; round <= rounds; ++round) {
        for (int i = 0; i < CountOf(clip.events); ++i) {
            const ClipEvent& event = clip.events[way > 0 ? i : CountOf(clip.events) - 1 - i];
            const float time = event.time + way * round * clip.length;
            // The start counts and the end does not, in both directions, so two steps that meet at
            // an event do not both add it.
            if ((time - from) * way >= 0 && (to - time) * way > 0)
                due.push_back(event);
        }
    }
}

} // namespace

// `objects` and `fields` run parallel to the clip's tracks and curves, so an entry is added even
// where nothing was found.
struct ClipPlayer::Slot : Playback {
    float weight = 0;
    float fadeSeconds = 0;
    bool bound = false;
    std::vector<Ref<SceneObject>> objects; ///< By track.
    std::vector<AnimatedField> fields;     ///< By curve.
};

REGISTER_COMPONENT(ClipPlayer);

void ClipPlayer::Describe(Fields& field)
{
    field("clip", clip);
    field("clips", clips);
    field("playOnEnable", playOnEnable);
}

void ClipPlayer::OnEnable()
{
    if (playOnEnable && clip)
        Play();
    // Takes up a clip that was started while the player was switched off, when `CrossFade` fills
    // `playing` but does not join the roster.
    if (IsPlaying())
        players.Add(this);
}

void ClipPlayer::OnDisable()
{
    Stop();
}

ClipPlayer::Slot* ClipPlayer::Find(std::string_view name) const
{
    std::shared_ptr<MotionClip> wanted;
    for (const auto& each : clips) {
        if (each && !wanted && (name.empty() || each->name == name))
            wanted = each;
    }
    // The default clip wins over one of the same name in the list. With no name and no default,
    // the first clip in the list is taken.
    if (clip && (name.empty() || clip->name == name))
        wanted = clip;
    if (!wanted)
        return nullptr;

    for (const auto& slot : slots) {
        if (slot->clip == wanted)
            return slot.get();
    }
    // Slots are held by pointer, so the addresses in `playing` and those given out by `PlaybackOf`
    // survive growth of this list.
    slots.push_back(std::make_shared<Slot>());
    slots.back()->clip = wanted;
    return slots.back().get();
}

ClipPlayer::Slot& ClipPlayer::Require(std::string_view name) const
{
    Slot* slot = Find(name);
    if (!slot)
        throw std::invalid_argument(fmt::format("{} has no clip '{}'", LogName(), name));
    return *slot;
}

bool ClipPlayer::HasClip(std::string_view name) const
{
    return Find(name) != nullptr;
}

void ClipPlayer::AddClip(std::shared_ptr<MotionClip> added)
{
    clips.push_back(std::move(added));
}

ClipPlayer::Playback& ClipPlayer::PlaybackOf(std::string_view name)
{
    return Require(name);
}

void ClipPlayer::CrossFade(std::string_view name, float seconds)
{
    Slot& slot = Require(name);
    Bind(slot);
    // A clip already on top keeps its weight. One further down moves to the top and fades in from
    // 0, but its time runs on.
    if (playing.empty() || playing.back() != &slot) {
        std::erase(playing, &slot);
        playing.push_back(&slot);
        slot.weight = 0;
    }
    slot.fadeSeconds = seconds;
    // `Step` divides by `fadeSeconds` while the weight is below 1, so a fade of no length must be
    // finished here.
    if (seconds <= 0) {
        slot.weight = 1;
        DropCovered();
    }
    if (IsActiveAndEnabled())
        players.Add(this);
}

void ClipPlayer::DropCovered()
{
    while (playing.size() > 1 && playing.back()->weight >= 1) {
        playing.front()->time = 0;
        playing.erase(playing.begin());
    }
}

void ClipPlayer::Stop()
{
    for (Slot* slot : playing)
        slot->time = 0;
    playing.clear();
    players.Remove(this);
}

bool ClipPlayer::IsPlaying() const
{
    return !playing.empty();
}

bool ClipPlayer::IsPlaying(std::string_view name) const
{
    return std::ranges::count(playing, Find(name)) > 0;
}

void ClipPlayer::Bind(Slot& slot) const
{
    // Paths are looked up once for each slot, at its first start. Objects added later are not
    // picked up.
    if (std::exchange(slot.bound, true))
        return;
    const auto warn = [&](const std::string& name) {
        Logger::Warning(fmt::format("The clip '{}' finds no '{}'", slot.clip->name, name), this);
    };
    for (const MotionClip::Track& track : slot.clip->tracks) {
        if (!slot.objects.emplace_back(FindObject(Object(), track.object)))
            warn(track.object);
    }
    for (const MotionClip::NamedCurve& curve : slot.clip->curves) {
        if (!slot.fields.emplace_back(FindField(Object(), curve.name)).owner)
            warn(curve.name);
    }
}

void ClipPlayer::Apply(const Slot& slot, float weight)
{
    // Blends from whatever the object holds now, so the order of calls counts: after a clip at
    // full weight wrote 0, one with weight 0.25 and value 4 leaves 1.
    const float fraction = slot.clip->FractionAfter(slot.time / slot.Length());
    for (std::size_t i = 0; i < slot.objects.size(); ++i) {
        const MotionClip::Track& track = slot.clip->tracks[i];
        SceneObject* object = slot.objects[i].Get();
        if (object && !track.positions.empty())
            object->SetLocalPosition(glm::mix(object->LocalPosition(), track.PositionAt(fraction), weight));
        if (object && !track.rotations.empty())
            object->SetLocalRotation(Lerp(object->LocalRotation(), track.RotationAt(fraction), weight));
        if (object && !track.scales.empty())
            object->SetLocalScale(glm::mix(object->LocalScale(), track.ScaleAt(fraction), weight));
    }
    for (std::size_t i = 0; i < slot.fields.size(); ++i) {
        if (const auto& [owner, value] = slot.fields[i]; owner)
            *value = std::lerp(*value, slot.clip->curves[i].curve.Evaluate(fraction * slot.Length()), weight);
    }
}

void ClipPlayer::Step()
{
    std::vector<ClipEvent> due;
    for (Slot* slot : playing) {
        const float length = slot->Length();
        // A loop's time is wrapped before it moves on, not after, so that `CollectEvents` still
        // sees it pass the end.
        const float before = slot->clip->loop ? slot->clip->FractionAfter(slot->time / length) * length : slot->time;
        slot->time = before + slot->speed * Time::Delta();
        if (slot->weight < 1)
            slot->weight = std::min(1.0f, slot->weight + Time::Delta() / slot->fadeSeconds);
        CollectEvents(*slot->clip, before, slot->time, due);
        Apply(*slot, slot->weight);
    }
    DropCovered();
    std::erase_if(playing, [](Slot* slot) {
        // The pose was applied above with the fraction clamped, so a clip that overshoots its end
        // has left its last pose before it goes.
        const bool ended = !slot->clip->loop && (slot->time < 0 || slot->time > slot->Length());
        if (ended)
            slot->time = 0;
        return ended;
    });
    if (playing.empty())
        players.Remove(this);

    // A called method may start or stop clips or destroy the object. So the calls wait until the
    // walk over `playing` is done, use copies of the events, and cease once the object is gone.
    const Ref<SceneObject> object = &Object();
    for (std::size_t i = 0; object && i < due.size(); ++i)
        Guarded(object.Get(), [&] { object->CallMethod(due[i].call, due[i].Arguments()); });
}

} // namespace engine
