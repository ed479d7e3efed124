/*
 * Loads a picture by its resource path into a sprite, and puts a white placeholder there on
 * disabling. Enabling loads the stored `texName` asynchronously, while SetTexture stores a new
 * name and loads at once. Both run Init first, which prepares the anchor's camera and the
 * placeholder that all instances share.
 */
#include "game/media/pictures/SpriteFromResources.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/render/Texture.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/ScreenAnchor.h"
#include "engine/widgets/Sprite.h"
#include "game/core/logging/DT.h"
#include "game/startup/GameData.h"

REGISTER_COMPONENT(SpriteFromResources);

namespace {

constexpr const char* PLACEHOLDER_PATH = "Common/white";

} // namespace

void SpriteFromResources::Describe(Fields& field)
{
    field("texName", texName);
    field.Required("sprFromTex", sprFromTex);
    field("controlledAnchor", controlledAnchor);
}

void SpriteFromResources::Init()
{
    if (std::exchange(isInited, true))
        return;

    // A camera that the anchor already has is kept.
    if (controlledAnchor && !controlledAnchor->GetCamera()) {
        if (const Ref<InterfaceCamera> camera = GameData::CurSceneGuiCamera())
            controlledAnchor->SetCamera(camera);
    }
    if (!whiteSquare)
        whiteSquare = Resources::Load<Texture>(PLACEHOLDER_PATH);
}

Task<> SpriteFromResources::Init_Async()
{
    // Fetching the placeholder here spares Init the synchronous load.
    if (!isInited && !whiteSquare)
        whiteSquare = co_await Resources::LoadAsync<Texture>(PLACEHOLDER_PATH);
    Init();
}

void SpriteFromResources::SetTexture(std::string path)
{
    Init();
    // The name is stored before loading, since Show reports it on failure and a pending
    // asynchronous load compares its path with it.
    texName = std::move(path);
    Show(Resources::Load<Texture>(texName));
}

void SpriteFromResources::SetTexture(std::string path, float width, float height)
{
    SetTexture(std::move(path));
    SetTextureDimensions(width, height);
}

void SpriteFromResources::SetTextureDimensions(float width, float height)
{
    // With any other fit the given size has no effect.
    if (sprFromTex->Fit() == SpriteFit::Stretch)
        sprFromTex->SetSize({width, height});
}

Task<> SpriteFromResources::SetTextureAsync(std::string path)
{
    co_await Init_Async();
    const std::shared_ptr<Texture> texture = co_await Resources::LoadAsync<Texture>(path);

    // A picture that was set meanwhile is the newer wish.
    if (path == texName)
        Show(texture);
}

void SpriteFromResources::Show(const std::shared_ptr<Texture>& texture)
{
    // A failed load leaves the sprite's present picture in place.
    if (!texture) {
        DT::LogError("SpriteFromRes. Cant find texture {0}", texName);
        return;
    }
    sprFromTex->SetTexture(texture);
    sprFromTex->Object().SetActive(true);
}

void SpriteFromResources::OnDisable()
{
    // The sprite must let go of the picture before the unused resources are freed, or it would
    // still count as used.
    if (sprFromTex)
        sprFromTex->SetTexture(whiteSquare);
    Resources::FreeUnused();
}
