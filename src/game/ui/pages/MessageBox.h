#pragma once

#include "engine/base/Enum.h"
#include "game/Engine.h"

#include <optional>

class IMessageBrokerGlobal;
namespace engine {
class Label;
class Touchable;
} // namespace engine

/// The one modal message window. Messages that come while it shows wait their turn; texts are already translated.
class MessageBox : public Component {
public:
    /// A `Hard` message has no button, and that of a `Critical` one ends the program.
    NAMED_ENUM(Type, Question, Info, Hard, Critical);

    /// The box never answers `Uncertain`, which is for callers that still wait.
    NAMED_ENUM(Answer, Uncertain, No, Yes);

    static constexpr int NO_SERVER_MESSAGE = -1;

    struct Data {
        std::string text;
        Type type = Type::Info;
        int serverMessageId = NO_SERVER_MESSAGE;
        Delegate<Answer> answerCallback; ///< Runs only for a button.
        Delegate<> callback;             ///< Runs however the message is closed.
    };

    static Ref<MessageBox> Instance() { return instance; }

    static void Show(Type type, std::string text, Delegate<> usualCallback = nullptr,
                     int serverMessageId = NO_SERVER_MESSAGE);

    /// A template, so that a handler without parameters, which fits both forms, takes the one above.
    template <class = void>
    static void Show(Type type, std::string text, Delegate<Answer> callBack, int serverMessageId = NO_SERVER_MESSAGE)
    {
        Show(std::make_shared<Data>(Data{std::move(text), type, serverMessageId, std::move(callBack), nullptr}));
    }

    static void Show(std::shared_ptr<Data> message);
    static bool IsShown();
    /// The kind of the message on show, if one is.
    static std::optional<Type> ShownType();
    /// The text of the message on show, empty if none is.
    static std::string ShownText();
    static void HideHardMessage();

    /// Also writes every shown text to the log.
    static inline bool duplicateToConsole = false;

    void Describe(Fields& field) override;
    void Construct(Ref<IMessageBrokerGlobal> globalBroker);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    SceneObject& Window() const { return wrapper ? *wrapper : Object(); }
    void SetUp(std::shared_ptr<Data> message);
    void SetActive(bool active);
    void KeepBlackAlphaLayer(bool showing);
    void OnButtonPushed(const Ref<Touchable>& button);

    static inline Ref<MessageBox> instance;

    Ref<Label> textMesh;
    Ref<SceneObject> okButton;
    Ref<SceneObject> question;
    Ref<SceneObject> wrapper;

    Ref<IMessageBrokerGlobal> broker;

    std::shared_ptr<Data> data;
    std::vector<std::shared_ptr<Data>> queue; ///< The shown message is one of them.
    bool wasBlackAlphaLayerEnabled = false;
    std::string pageOverMessageBoxStartShow;
};
