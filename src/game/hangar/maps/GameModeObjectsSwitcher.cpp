/*
 * Applies the current battle mode to lists of scene objects and sprites, once at the start and
 * again on each GameModeChangedMessage. The message only triggers the update; the mode itself is
 * read from GameData.
 */
#include "engine/content/Fields.h"
#include "engine/widgets/Sprite.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/core/tools/MiscTools.h"
#include "game/core/tools/PictureTools.h"
#include "game/startup/GameData.h"

/// Shows the objects that belong to the chosen battle mode, hides those of the others, and fades sprites for it.
class GameModeObjectsSwitcher : public Component {
public:
    // Has to run before OnWake, which subscribes through the broker without checking it.
    void Construct(Ref<IMessageBrokerGlobal> globalBroker) { broker = globalBroker; }

    void Describe(Fields& field) override
    {
        field("Objects", objects);
        field("alphaObjects", alphaObjects);
    }

private:
    struct DummyClass {
        void Describe(Fields& field)
        {
            field("gameMode", gameMode);
            field("list", list);
        }

        GameMode gameMode{};
        MiscTools::Objects list;
    };

    struct AlphaClass {
        void Describe(Fields& field)
        {
            field("gameMode", gameMode);
            field("list", list);
            field("alpha", alpha);
        }

        GameMode gameMode{};
        std::vector<Ref<Sprite>> list;
        float alpha = 0;
    };

    void OnWake() override { broker->Receive<GameModeChangedMessage>().Subscribe(BIND(UpdateObjects)); }
    void OnStart() override { UpdateObjects(); }

    void UpdateObjects()
    {
        // Hiding comes first, so that an object of several modes shows in each of them.
        for (const bool shown : {false, true}) {
            for (const DummyClass& entry : objects) {
                // The first pass hides the lists whose mode is not active, and the second shows
                // those whose mode is. An object listed for both kinds is therefore hidden and
                // then shown again.
                if (GameData::IsMode(entry.gameMode) == shown)
                    MiscTools::SetObjectsActivity(entry.list, shown);
            }
        }
        for (const AlphaClass& entry : alphaObjects) {
            // Entries of other modes are passed over, so their sprites keep the alpha they last
            // had.
            if (GameData::IsMode(entry.gameMode))
                MiscToolsCommon::SetSpritesAlpha(entry.list, entry.alpha);
        }
    }

    std::vector<DummyClass> objects;
    std::vector<AlphaClass> alphaObjects;

    Ref<IMessageBrokerGlobal> broker;
};

REGISTER_COMPONENT(GameModeObjectsSwitcher);
