#pragma once

#include "game/hangar/HangarPage.h"

#include <string>

namespace engine {
class Label;
class Sprite;
class TextField;
} // namespace engine

/// The page on which a new player chooses a nickname, or puts that off and keeps the one that the server gave.
class EnterNickName : public HangarPage {
public:
    static constexpr const char* PAGE_NAME = "EnterName";

    static Ref<EnterNickName> Instance() { return instance; }

    void Describe(Fields& field) override;

    /// For the first hangar of a run. If the name is the tutorial's next step, it is put off without asking.
    void PopUpNicknameWindow();

protected:
    void Create() override;
    void DestroyPage() override;
    void Init() override;
    void ProfileChanged() override;

private:
    void Submit();
    void EnterNickLater();

    /// Plays the button's sound. False while an earlier press waits for its answer.
    bool Press();
    void OnSubmitAnswered(bool isAccepted);
    void OnPostponeAnswered(bool isAccepted);
    void Finish(bool isNameEntered);

    static inline Ref<EnterNickName> instance;

    Ref<TextField> thisUiItem;
    Ref<Label> nickChangePrice;
    Ref<Sprite> nickChangeCurrencySprite;
    std::string submittedName;
    bool isButtonLocked = false;
};
