#pragma once

#include "engine/base/Format.h"
#include "engine/inject/Injection.h"
#include "game/Engine.h"
#include "game/ui/localisation/LanguageFile.h"
#include "game/ui/localisation/LocalizationLanguage.h"

#include <set>

class IMailRuData;
class IMessageBrokerGlobal;
class LabelLocalizationAgent;
class LanguageFont;
class LocalizationFontAgent;

/// Chooses the player's language, looks texts up in it, and keeps the labels of the interface translated.
class Localizer : public Component {
public:
    /// Fills the placeholder of its index. A first one that is `std::nullopt` leaves the text unfilled, and a later
    /// one is empty.
    using Parameter = std::optional<FormatArgument>;

    static Ref<Localizer> Instance() { return instance; }

    /// `GetText("lblLevelOf", 3, 10)` fills %%0 and %%1. A key without a text is logged and gives an empty one.
    template <class... Parameters>
    static std::string GetText(std::string_view key, const Parameters&... parameters)
    {
        return GetTextWith(key, std::vector<Parameter>{Parameter(parameters)...});
    }
    static std::string GetText(std::nullopt_t);
    static std::string GetTextWith(std::string_view key, const std::vector<Parameter>& parameters);
    static bool ContainsKey(std::string_view key);

    /// False at first, and again while another language is on its way.
    static bool Loaded() { return instance && instance->loaded; }
    static LocalizationLanguage Language();
    static void SetLanguage(LocalizationLanguage value);
    static LocalizationLanguage GetDefaultLanguage();

    static bool IsAsianFont(LocalizationLanguage language);
    static std::shared_ptr<LanguageFont> CurrentFontData();

    static void AddLabelAgent(LabelLocalizationAgent& agent);
    static void RemoveLabelAgent(LabelLocalizationAgent& agent);
    static void AddFontAgent(LocalizationFontAgent& agent);
    static void RemoveFontAgent(LocalizationFontAgent& agent);

    Localizer();
    void Construct(Ref<IMessageBrokerGlobal> globalBroker, IfBound<Ref<IMailRuData>> launcher);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    /// Whether a language has been read, which lookups go on serving while another is on its way.
    static bool HasTexts();
    LocalizationLanguage FirstLanguage() const;
    void SwitchTo(LocalizationLanguage value);
    Routine LoadDictionary();
    void LoadFont();

    static inline Ref<Localizer> instance;

    Ref<IMessageBrokerGlobal> broker;
    Ref<IMailRuData> mailRuData;

    LocalizationLanguage language = LocalizationLanguage::Undefined;
    LanguageFile::Dictionary locDictionary;
    /// The keys missing from this language that have been logged.
    std::set<std::string, std::less<>> reportedKeys;
    bool loaded = false;
    Routine loading;
    std::vector<Ref<LabelLocalizationAgent>> agents;
    std::vector<Ref<LocalizationFontAgent>> fontAgents;
    std::shared_ptr<LanguageFont> currentFontData;
    std::string fontPath;
};
