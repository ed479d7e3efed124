/*
 * Looks up two sheets by the names given in the scene and shares ownership of them until the
 * component is destroyed.
 */
#include "engine/content/Fields.h"
#include "engine/widgets/SpriteSheet.h"
#include "game/Engine.h"

/// Keeps two sheets of pictures loaded for as long as its scene lasts.
class SpriteCollectionsRefs : public Component {
public:
    void Describe(Fields& field) override
    {
        field("halveringSpriteCollection", halveringName);
        field("uiversalSpriteCollection", universalName);
    }

    // Null until OnWake has run. The reference is to a member, so copy the pointer if it must
    // outlive this component.
    const std::shared_ptr<SpriteSheet>& HalveringSpriteCollection() const { return halvering; }
    const std::shared_ptr<SpriteSheet>& UniversalSpriteCollection() const { return universal; }

private:
    void OnWake() override
    {
        halvering = SpriteSheet::Find(halveringName);
        universal = SpriteSheet::Find(universalName);
    }

    std::string halveringName;
    std::string universalName;
    std::shared_ptr<SpriteSheet> halvering;
    std::shared_ptr<SpriteSheet> universal;
};

REGISTER_COMPONENT(SpriteCollectionsRefs);
