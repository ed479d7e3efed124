/*
 * Ties a label or a text field to a localisation key. On waking, an agent registers with
 * Localizer, or destroys itself if its object has neither widget; after that, Localizer calls
 * LocalizeLabel when a language has been loaded. The static methods give agents to objects from
 * outside.
 */
#include "game/ui/localisation/LabelLocalizationAgent.h"

#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextField.h"
#include "game/ui/localisation/Localizer.h"

REGISTER_COMPONENT(LabelLocalizationAgent);

void LabelLocalizationAgent::Attach(SceneObject& object, const std::string& key)
{
    if (const auto present = object.Get<LabelLocalizationAgent>()) {
        // Fills only a missing key, and leaves the text as it is until the next LocalizeLabel.
        if (present->key.empty())
            present->key = key;
        return;
    }

    // It wakes as it is added, and must know its key by then.
    auto agent = std::make_unique<LabelLocalizationAgent>();
    agent->key = key;
    object.Add(std::move(agent));
}

void LabelLocalizationAgent::LocalizeTranformChild(const Ref<SceneObject>& parent, std::string_view path,
                                                   const std::string& key)
{
    const Ref<SceneObject> child = parent ? parent->Find(path) : nullptr;
    if (!child || child->Get<LabelLocalizationAgent>())
        return;

    Attach(*child, key);
    // An agent on an inactive object has not woken and so has not registered; its text is filled
    // by hand here.
    if (!child->IsActiveInScene())
        child->Get<LabelLocalizationAgent>()->LocalizeLabel();
}

void LabelLocalizationAgent::Rekey(const Ref<SceneObject>& parent, std::string_view path, std::string key)
{
    const Ref<SceneObject> child = parent ? parent->Find(path) : nullptr;
    if (!child)
        return;
    // A label that has not woken yet has no agent, and keeps the one given here when it wakes.
    if (!child->Get<LabelLocalizationAgent>())
        Attach(*child, key);
    const Ref<LabelLocalizationAgent> agent = child->Get<LabelLocalizationAgent>();
    // Needed even after Attach, which leaves an agent's own key alone. The key is moved only now
    // because Attach had to read it first.
    agent->SetKey(std::move(key));
    agent->LocalizeLabel();
}

void LabelLocalizationAgent::Describe(Fields& field)
{
    field("key", key);
    field("parameter", parameter);
    field("isUpperCase", isUpperCase);
}

void LabelLocalizationAgent::OnWake()
{
    if (TextMesh() || TextInput())
        Localizer::AddLabelAgent(*this);
    else
        Destroy();
}

void LabelLocalizationAgent::OnDestroy()
{
    Localizer::RemoveLabelAgent(*this);
}

void LabelLocalizationAgent::SetParameter(std::string value)
{
    parameter = std::move(value);
    LocalizeLabel();
}

void LabelLocalizationAgent::LocalizeLabel()
{
    // locString keeps the text as translated. Upper case applies just to what a label shows, not
    // to a placeholder.
    locString = GetLocalizedString();
    if (const Ref<Label> label = TextMesh())
        label->SetText(isUpperCase ? Text::Upper(locString) : locString);
    else if (const Ref<TextField> input = TextInput())
        input->SetPlaceholder(locString);
}

std::string LabelLocalizationAgent::GetLocalizedString() const
{
    // An empty parameter still counts as given, so %%0 is then removed from the text instead of
    // being shown.
    return Localizer::GetText(Key(), parameter);
}

Ref<Label> LabelLocalizationAgent::TextMesh() const
{
    return Object().Get<Label>();
}

Ref<TextField> LabelLocalizationAgent::TextInput() const
{
    return Object().Get<TextField>();
}

std::shared_ptr<Font> LabelLocalizationAgent::GetFont() const
{
    Ref<Label> label = TextMesh();
    // A text field has no label on its own object, so the font comes from the label it holds.
    if (!label && TextInput())
        label = TextInput()->GetLabel();
    return label ? label->GetFont() : nullptr;
}
