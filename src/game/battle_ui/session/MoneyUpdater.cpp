#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "game/Engine.h"

/// Marks a pair of money labels that keep the texts of their scene. The live ones are those of `TopPanelValues`.
class MoneyUpdater : public Component {
public:
    void Describe(Fields& field) override
    {
        field("goldLable", goldLable);
        field("silverLable", silverLable);
    }

private:
    Ref<Label> goldLable;
    Ref<Label> silverLable;
};

REGISTER_COMPONENT(MoneyUpdater);
