/*
 * Loads a picture by name when its object is enabled or a caller asks for one, and shows it on the
 * sprite of a separate object. Disabling puts a shared white texture in its place, hides that
 * object and frees unused resources. The name is kept, so the next enabling loads the picture
 * again.
 */
#include "game/ui/helpers/SpriteFromRes.h"

#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/render/Texture.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/ScreenAnchor.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/SpriteSheet.h"
#include "game/core/logging/DT.h"
#include "game/core/logging/Log.h"
#include "game/startup/GameData.h"

namespace {

/// A picture need only exist in this folder; the finer ones are optional.
constexpr std::string_view BASIC_RESOLUTION = "1x";

std::string TexturePath(std::string_view resolution, std::string_view name)
{
    return Format("{0}/Textures/{1}/{2}", EnumName(GameData::CurInterface()), resolution, name);
}

// For C under B under A it gives "C B A", nearest first, and it stops early when there is no
// parent left.
std::string NamesUpToGrandparent(const SceneObject& object)
{
    std::string names = object.Name();
    Ref<SceneObject> above = object.Parent();
    for (int level = 0; level < 2 && above; ++level, above = above->Parent())
        names += " " + above->Name();
    return names;
}

} // namespace

REGISTER_COMPONENT(SpriteFromRes);

void SpriteFromRes::Describe(Fields& field)
{
    field("texName", texName);
    field.Required("sprFromTex", sprFromTex);
    field("controlledAnchor", controlledAnchor);
}

void SpriteFromRes::Init()
{
    if (std::exchange(isInited, true))
        return;
    if (controlledAnchor && !controlledAnchor->GetCamera())
        controlledAnchor->SetCamera(GameData::CurSceneGuiCamera());
    // The texture is static, so the first component to get here loads it for all the others.
    if (!whiteSquare)
        whiteSquare = Resources::Load<Texture>("Common/white");
    // This replaces a sprite given through `SetSprite` earlier; one given after the first `Init`
    // stays.
    sprite = sprFromTex->Get<Sprite>();
    if (!sprite)
        Log::Error(NamesUpToGrandparent(Object()), true);
}

void SpriteFromRes::SetTexture(std::string name)
{
    Init();
    texName = std::move(name);
    const std::string path = TexturePath(SpriteSheet::Variant(), texName);
    std::shared_ptr<Texture> texture = Resources::Load<Texture>(path);
    if (!texture)
        texture = Resources::Load<Texture>(TexturePath(BASIC_RESOLUTION, texName));
    // When both folders lack the picture, the sprite keeps the texture it had. The path logged is
    // that of the first try, not of the basic folder.
    if (!texture) {
        DT::LogError("SpriteFromRes. Cant find texture {0}", "content/" + path);
        DT::LogError("{0}", Object().Name());
        return;
    }
    if (sprite)
        sprite->SetTexture(texture);
    sprFromTex->SetActive(true);
}

void SpriteFromRes::SetTexture(std::string name, float width, float height)
{
    SetTexture(std::move(name));
    SetTextureDimensions(width, height);
}

void SpriteFromRes::SetTextureDimensions(float width, float height)
{
    Init();
    if (sprite && sprite->Fit() == SpriteFit::Stretch)
        sprite->SetSize({width, height});
}

void SpriteFromRes::OnDisable()
{
    // The sprite lets go of the picture before the unused resources are freed; otherwise it would
    // still hold the picture at that point.
    if (sprite)
        sprite->SetTexture(whiteSquare);
    if (sprFromTex)
        sprFromTex->SetActive(false);
    Resources::FreeUnused();
}
