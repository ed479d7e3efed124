/*
 * Rewrites a label once a second, starting at once. In other builds the object is switched off on
 * waking and the repeated call is never set up.
 */
#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/device/Device.h"
#include "engine/realtime/Realtime.h"
#include "engine/widgets/Label.h"
#include "game/Engine.h"

/// Shows the round trip to the relay, in development builds.
class PingShow : public Component {
public:
    void Describe(Fields& field) override { field.Required("pingText", pingText); }

private:
    void OnWake() override
    {
        if (Device::IsDevelopmentBuild())
            CallRepeating(0, 1, BIND(Show));
        else
            Object().SetActive(false);
    }

    // Without a connection the text is emptied, so no outdated time stays.
    void Show() { pingText->SetText(Realtime::IsConnected() ? Format("PING: {0}", Realtime::RoundTripTime()) : ""); }

    Ref<Label> pingText;
};

REGISTER_COMPONENT(PingShow);
