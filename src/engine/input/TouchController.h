#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Fields;

/// The buttons and axes that on-screen controls write, from a handler of `InputFrame::Polled`. Each keeps its value
/// until it is written again. One that the content does not list throws.
class TouchController {
public:
    struct Element {
        void Describe(Fields& field);

        int id = 0;
        std::string name;
        float value = 0;
    };

    void Describe(Fields& field);

    const std::string& Tag() const { return tag; }

    void SetButtonAt(int index, bool held);
    void SetButtonById(int id, bool held);
    void SetButton(std::string_view name, bool held);
    /// It is limited to -1 to 1.
    void SetAxis(std::string_view name, float value);

    /// Of a button or an axis.
    float ValueOf(std::string_view name) const;

private:
    std::string tag;
    std::vector<Element> buttons;
    std::vector<Element> axes;
};

} // namespace engine
