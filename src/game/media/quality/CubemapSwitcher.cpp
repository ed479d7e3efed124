/*
 * Puts the cubemap into the matching materials below the object, once at the start and again on
 * each message about changed quality settings. Construct must run before OnWake, which subscribes
 * through the broker it stores.
 */
#include "game/media/quality/CubemapSwitcher.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/core/logging/Log.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"

REGISTER_COMPONENT(CubemapSwitcher);

void CubemapSwitcher::Describe(Fields& field)
{
    field("patternShader", patternShader);
    field("cubemapPropertyKey", cubemapPropertyKey);
    field("cubemap", cubemap);
}

void CubemapSwitcher::Construct(Ref<IMessageBrokerGlobal> globalBroker)
{
    broker = globalBroker;
    Log::Error(Format("m_messageBrokerGlobal == null:{0} => Clear after success", !broker));
}

void CubemapSwitcher::OnWake()
{
    broker->Receive<QualitySettingsChangedMessage>().Subscribe(BIND(Switch));
}

void CubemapSwitcher::Switch()
{
    // Inactive children are included, so parts that are switched on later already have the
    // cubemap.
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
            // Shaders are compared by address, so a material matches only if it uses this very
            // shader object.
            if (material && &material->GetShader() == patternShader)
                material->SetTexture(cubemapPropertyKey, cubemap);
        }
    }
}
