#pragma once

#include "engine/inject/Injection.h"
#include "game/ui/layout/IAligner.h"

class IMessageBrokerGlobal;

/// Lines up a fixed list of widgets within the bounds of another. It does so when it starts or is enabled, when the
/// language changes, and when it is told to; unlike a `UniAligner`, it does not watch its items.
class Layout : public Component {
public:
    struct AlignItem : IAlignerItem {
        void Describe(Fields& field);
        Ref<SceneObject> GetObject() const override;

        /// By the item's own flag, whatever those of its parents say.
        bool IsActive() const;
        Vector3 Size() const;

        Ref<Widget> objectToAlign;
    };

    void Describe(Fields& field) override;
    void Construct(IfBound<Ref<IMessageBrokerGlobal>> globalBroker);

    virtual void Align() = 0;

    /// Moves a widget so that its left edge, or in a column its bottom edge, lies at a coordinate of the world.
    virtual void SnapTo(float snapPos, const Widget& widget) = 0;

protected:
    void OnWake() override;
    void OnEnable() override { AlignAtEndOfFrame(); }
    void OnStart() override { Align(); }

    Ref<Widget> alignOn;
    Ref<IMessageBrokerGlobal> broker;

private:
    void OnLanguageChangeMessageHandler();
    Routine AlignAtEndOfFrame();
};

/// Reports it if the layout or aligner on this object was given no reference area.
bool HasReferenceArea(const Ref<Widget>& alignOn, const SceneObject& object);
