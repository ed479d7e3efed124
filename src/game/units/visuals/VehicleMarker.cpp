/*
 * Gathers the renderers below its object, leaves out those that keep their look, and gives each of
 * the others two outlined copies of its materials beside its own. From then on a change of state
 * only hands a different set to the renderers. While the unit is invulnerable, each update
 * recolours the rim on the materials in use. A change of zoom sets the outline width in both
 * copied sets, whether shown or not, so a later swap already has the right width.
 */
#include "game/units/visuals/VehicleMarker.h"

#include "engine/content/Fields.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Material.h"
#include "game/battle_ui/cameras/BattleCamera.h"
#include "game/core/events/Dispatcher.h"
#include "game/customisation/model/StickerKit.h"
#include "game/startup/GameData.h"
#include "game/units/core/VehicleController.h"

REGISTER_COMPONENT(VehicleMarker);

namespace {

constexpr float INITIALIZATION_DELAY = 0.5f;
constexpr const char* INVULNERABLE_SHADER_COLOR_PARAMETER_NAME = "_RimColor";
constexpr Color OUTLINE_COLOR = Color::RED;
constexpr Color RIM_COLOR{1, 235 / 255.f, 4 / 255.f, 1};
constexpr float NORM_OUTLINE_WIDTH = 0.04f;
constexpr float ZOOMED_OUTLINE_WIDTH = 0.01f;
constexpr float INVULE_NORM_OUTLINE_WIDTH = 0.002f;
constexpr float INVULE_ZOOMED_OUTLINE_WIDTH = 0.001f;
constexpr float INVULE_BLINK_SPEED = 7;
constexpr float INVULE_BASE_ALPHA = 0.6f;

/// Shadows, weapons and particles look the same in every state.
bool KeepsItsLook(const SceneObject& object)
{
    // Leaving out the first letter matches both "Shadow" and "shadow".
    return object.Name().find("hadow") != std::string::npos || object.GetInParents<StickerKit>() ||
           object.Get<ParticleEmitter>();
}

std::shared_ptr<Material> OutlinedCopy(const Material& original, const char* shaderName)
{
    auto copy = std::make_shared<Material>(original);
    // If the shader isn't found, the copy keeps the original's shader and still gets the outline
    // values.
    if (const Shader* shader = Shader::Find(shaderName))
        copy->SetShader(*shader);
    copy->SetColor("_OutlineColor", OUTLINE_COLOR);
    copy->SetFloat("_Outline", NORM_OUTLINE_WIDTH);
    return copy;
}

} // namespace

Routine VehicleMarker::Initializing()
{
    co_await Seconds(INITIALIZATION_DELAY);
    Dispatcher::Subscribe(EventId::ZoomStateChanged, BIND(OnZoomStateChanged));
    if (!Object().GetInChildren<VehicleController>()) {
        Logger::Error("VehicleOutliner: There is no VehicleController to interact", &Object());
        Destroy();
        co_return;
    }

    // The search runs just once, so inactive renderers are included; otherwise a part switched on
    // later would never change its look.
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (renderer->SharedMaterial() && !KeepsItsLook(renderer->Object()))
            parts.push_back(Prepare(renderer));
    }
    initialized = true;
    // `initialized` has to be set before this call, or the request would only be stored again. If
    // none was made, false equals the current state and nothing is swapped.
    SetInvulnerableGraphic(delayedInvulnerable);
}

VehicleMarker::Part VehicleMarker::Prepare(const Ref<MeshRenderer>& renderer)
{
    // The renderer's `SharedMaterial` decides the marked shader for all of its materials. The
    // invulnerable copies use the same shader in either case.
    const bool isNormal = renderer->SharedMaterial()->GetShader().name == NORMAL_SHADER;
    Part part{renderer, renderer->OwnMaterials()};
    for (const std::shared_ptr<Material>& material : part.normalMaterials) {
        part.markedMaterials.push_back(OutlinedCopy(*material, isNormal ? OUTLINE_SHADER : OUTLINE_SHADER2));
        part.invulnerableMaterials.push_back(OutlinedCopy(*material, OUTLINE_SHADER3));
    }
    return part;
}

void VehicleMarker::Show(MeshRenderer::Materials Part::* set) const
{
    for (const Part& part : parts) {
        if (part.renderer)
            part.renderer->SetMaterials(part.*set);
    }
}

void VehicleMarker::SetInvulnerableGraphic(bool status)
{
    if (!initialized) {
        delayedInvulnerable = status;
        return;
    }
    if (status == invulnerable)
        return;

    Show(status ? &Part::invulnerableMaterials : &Part::normalMaterials);
    invulnerable = status;
    // The mark is no longer on show, so it is forgotten too. Otherwise a later request to mark the
    // unit would be taken for a repeat and ignored.
    marked = false;
    invulnerableTimeGone = 0;
}

void VehicleMarker::SetMarkedStatus(bool status)
{
    // Unlike invulnerability, a request made before the sets exist is dropped, not kept.
    if (!initialized || (status == marked && !invulnerable))
        return;

    Show(status ? &Part::markedMaterials : &Part::normalMaterials);
    marked = status;
}

void VehicleMarker::OnUpdate()
{
    if (!invulnerable)
        return;

    // The rim swings between yellow and a darker yellow, which has become black when the time is up.
    const float duration = GameData::immortalityTime;
    // With a duration of 4 s and 2 s gone, this is 0.6 * 0.5 = 0.3. A duration of zero gives 0
    // instead of a division by zero.
    const float dimmed = INVULE_BASE_ALPHA * (duration > 0 ? Clamp01(1 - invulnerableTimeGone / duration) : 0);
    const float blink = PingPong(INVULE_BLINK_SPEED * invulnerableTimeGone, 1);
    const Color rim = Lerp(RIM_COLOR, Lerp(Color::BLACK, RIM_COLOR, dimmed), blink);
    for (const Part& part : parts) {
        if (!part.renderer)
            continue;
        for (const std::shared_ptr<Material>& material : part.renderer->SharedMaterials())
            material->SetColor(INVULNERABLE_SHADER_COLOR_PARAMETER_NAME, rim);
    }
    // Stopping at the duration holds the rim at its last colour. Running out of time does not end
    // the state: that takes a call of `SetInvulnerableGraphic(false)`.
    invulnerableTimeGone = std::min(invulnerableTimeGone + Time::Delta(), duration);
}

void VehicleMarker::OnZoomStateChanged()
{
    const bool isZoomed = BattleCamera::Instance() && BattleCamera::Instance()->IsZoomed();
    for (const Part& part : parts) {
        for (const std::shared_ptr<Material>& material : part.markedMaterials)
            material->SetFloat("_Outline", isZoomed ? ZOOMED_OUTLINE_WIDTH : NORM_OUTLINE_WIDTH);
        for (const std::shared_ptr<Material>& material : part.invulnerableMaterials)
            material->SetFloat("_Outline", isZoomed ? INVULE_ZOOMED_OUTLINE_WIDTH : INVULE_NORM_OUTLINE_WIDTH);
    }
}
