/*
 * Turns the events of several widgets into one line of text in a single label, where each report
 * replaces the one before. Describe binds the handlers and the three required references, which
 * the handlers use without a null check. Most of the handlers only word the change and pass it to
 * Report with the sender.
 */
#include "engine/content/Fields.h"
#include "engine/widgets/FillBar.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/ToggleGroup.h"

using namespace engine;

/// Shows in a label what the kit's widgets have last reported, so that a script can read it.
class KitGallery : public Component {
public:
    void Describe(Fields& field) override
    {
        field.Required("status", status);
        field.Required("dialog", dialog);
        field.Required("bar", bar);
        field.Method(BIND(OnClick));
        field.Method(BIND(OnToggle));
        field.Method(BIND(OnSelect));
        field.Method(BIND(OnSlide));
        field.Method(BIND(OnSubmit));
        field.Method(BIND(SwitchDialog));
    }

private:
    void Report(const Component& sender, std::string_view what)
    {
        // The object's name tells the senders apart: a toggle on an object named Sound gives
        // "Sound: on".
        status->SetText(fmt::format("{}: {}", sender.Object().Name(), what));
    }

    void OnClick(const Ref<Touchable>& item) { Report(*item, "clicked"); }
    void OnToggle(const Ref<ToggleButton>& toggle) { Report(*toggle, toggle->IsOn() ? "on" : "off"); }
    void OnSelect(const Ref<ToggleGroup>& group) { Report(*group, std::to_string(group->SelectedIndex())); }
    // The brackets keep an empty entry visible, as "<>".
    void OnSubmit(const Ref<TextField>& field) { Report(*field, "<" + field->Text() + ">"); }
    // Flips the dialog's own flag, so a second call undoes the first; the label keeps its last
    // report.
    void SwitchDialog() { dialog->SetActive(!dialog->IsActiveSelf()); }

    void OnSlide(const Ref<Slider>& slider)
    {
        bar->SetValue(slider->Value());
        Report(*slider, fmt::format("{:.1f}", slider->Value()));
    }

    Ref<Label> status;
    Ref<SceneObject> dialog;
    Ref<FillBar> bar;
};

REGISTER_COMPONENT(KitGallery);
