/*
 * Sets the texture of each listed sprite to the one it already has, once at the start. An empty
 * list only logs a message.
 */
#include "game/media/pictures/ReloadResourcesForScene.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"

REGISTER_COMPONENT(ReloadResourcesForScene);

void ReloadResourcesForScene::Describe(Fields& field)
{
    field("spritesForReloadTexture", spritesForReloadTexture);
}

void ReloadResourcesForScene::OnStart()
{
    if (spritesForReloadTexture.empty())
        Logger::Info("No sprites specified in GameData for reloading textures. Operation cancelled.");

    for (const Ref<Sprite>& sprite : spritesForReloadTexture) {
        // Entries without a sprite or a texture are skipped.
        if (sprite && sprite->GetTexture())
            sprite->SetTexture(sprite->GetTexture());
    }
}
