#include "engine/content/Fields.h"
#include "game/Engine.h"

#include <vector>

/// Hides the objects that belong to another Android store than this build's.
class AndroidMarket : public Component {
public:
    void Describe(Fields& field) override
    {
        field("amazonObjects", amazonObjects);
        field("googlePlayObjects", googlePlayObjects);
    }

private:
    void OnWake() override
    {
        for (const Ref<SceneObject>& object : amazonObjects)
            object->SetActive(false);
    }

    std::vector<Ref<SceneObject>> amazonObjects;
    std::vector<Ref<SceneObject>> googlePlayObjects;
};

REGISTER_COMPONENT(AndroidMarket);
