/*
 * Polls the realtime round trip on a repeating call and shows it as coloured text. `OnStart` takes
 * the label and the options, `UpdatePing` fetches the number, and `Read` turns it into text and
 * colour without touching the component.
 */
#include "game/devtools/DebugPing.h"

#include "engine/base/Format.h"
#include "engine/content/Fields.h"
#include "engine/realtime/Realtime.h"
#include "engine/widgets/Label.h"
#include "game/startup/GameData.h"

REGISTER_COMPONENT(DebugPing);

namespace {

const Color YELLOW = Color::FromBytes(255, 235, 4);

} // namespace

DebugPing::Reading DebugPing::Read(int ping, int maxPing)
{
    // With a limit of 300, 300 and above is red, 149 and below is blue, and 150 to 299 is yellow.
    const Color color = ping >= maxPing ? Color::RED : ping < maxPing / 2 ? Color::BLUE : YELLOW;
    return {Format("PING: {0,4}", ping), color};
}

void DebugPing::Describe(Fields& field)
{
    field("textMesh", textMesh);
}

void DebugPing::OnWake()
{
    Object().SetActive(false);
}

void DebugPing::OnStart()
{
    if (!textMesh)
        textMesh = Object().Get<Label>();
    pingDetectionInterval = GameData::pingDetectionInterval;
    maxPing = GameData::maxPing;
    // The first reading at once, then every interval, for as long as the label lives.
    CallRepeating(0, pingDetectionInterval, BIND(UpdatePing));
}

void DebugPing::UpdatePing()
{
    const auto [text, color] = Read(Realtime::RoundTripTime(), maxPing);
    textMesh->SetText(text);
    textMesh->SetColor(color);
}
