/*
 * Loads the texts and the font of one language at a time and hands them to the registered agents.
 * Construct sets the instance behind the static methods, and OnWake picks the first language. A
 * switch runs LoadDictionary as a routine: it fetches the file, replaces the dictionary, loads the
 * font, refreshes the label agents and publishes OnLanguageChangeMessage. Lookups do not wait for
 * it, but read whichever dictionary is in place.
 */
#include "game/ui/localisation/Localizer.h"

#include "engine/base/LocaleNames.h"
#include "engine/base/Text.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/device/Device.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Translator.h"
#include "game/battle/GameManager.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/server/http/WebRequestWrapper.h"
#include "game/social/IMailRuData.h"
#include "game/social/SocialSettings.h"
#include "game/ui/localisation/LabelLocalizationAgent.h"
#include "game/ui/localisation/LanguageFont.h"
#include "game/ui/localisation/LocalizationFontAgent.h"

REGISTER_COMPONENT(Localizer);

namespace {

using enum LocalizationLanguage;

// Room reserved in advance, not a limit.
constexpr int USUAL_AGENT_COUNT = 100;

/// Serves the keys of the engine's widgets and the vendors' panels from the game's texts.
class TextsTranslator final : public Translator {
public:
    void Keep(SceneObject& object, const std::string& key) override { LabelLocalizationAgent::Attach(object, key); }
    std::string Text(std::string_view key, const std::vector<std::string>& parameters) const override
    {
        return Localizer::GetTextWith(key, {parameters.begin(), parameters.end()});
    }
};

// Translator is given the address of this object, so it has to outlive the Localizer that installs
// it.
TextsTranslator translator;

// Some languages have two three-letter codes, such as `ger` and `deu`, and both are listed. A code
// without a row, such as that of English, gives nothing and leaves the choice to the caller's next
// steps.
std::optional<LocalizationLanguage> LanguageOfCode(const std::string& code)
{
    const std::pair<LocalizationLanguage, std::vector<std::string_view>> readers[] = {
        {Russian, {"kaz", "ukr", "bel", "uzb", "bak", "tat", "aze", "tgk", "kir", "tuk", "arm", "hye", "mon", "rus"}},
        {German, {"ger", "deu"}},
        {French, {"fra", "fre"}},
        {Chinese, {"zho", "chi"}},
        {Italian, {"ita"}},
        {Spanish, {"esl", "spa"}},
        {Korean, {"kor"}},
        {Vietnamese, {"vie"}},
        {Japanese, {"jpn"}},
    };
    for (const auto& [language, codes] : readers) {
        if (std::ranges::count(codes, code) > 0)
            return language;
    }
    return std::nullopt;
}

std::optional<LocalizationLanguage> LanguageNamed(std::string_view name)
{
    const auto language = ParseEnum<LocalizationLanguage>(name);
    // An empty result also differs from Undefined, so the second test must come before the
    // dereference. The last one admits just the exact spelling of the enum's name.
    return language != Undefined && language && EnumName(*language) == name ? language : std::nullopt;
}

/// Until another language is read, labels go on reading the one they have: only the first reading leaves the game
/// without texts.
bool MayLookUp(std::string_view key, bool hasTexts = false)
{
    if (hasTexts)
        return true;
    // A finished load that brought no texts passes this test, and the lookup then logs the key as
    // not found.
    if (!Localizer::Loaded())
        Logger::Error(fmt::format("Localization is not loaded. Trying to get value for key '{}'", key));
    return Localizer::Loaded();
}

} // namespace

Localizer::Localizer()
{
    agents.reserve(USUAL_AGENT_COUNT);
    fontAgents.reserve(USUAL_AGENT_COUNT);
}

void Localizer::Construct(Ref<IMessageBrokerGlobal> globalBroker, IfBound<Ref<IMailRuData>> launcher)
{
    broker = globalBroker;
    mailRuData = launcher.service;

    // Already here, because services with labels of their own may wake before this one.
    if (!instance) {
        instance = this;
        Translator::Install(&translator);
    }
}

void Localizer::OnWake()
{
    if (!loaded)
        SwitchTo(FirstLanguage());
}

void Localizer::OnDestroy()
{
    // A second Localizer never became the instance, so its end must leave the translator
    // installed.
    if (instance.Get() == this) {
        Translator::Install(nullptr);
    }
}

std::string Localizer::GetText(std::nullopt_t)
{
    // The result is empty in any case; the call is made for its log entry when nothing has been
    // loaded.
    MayLookUp("", HasTexts());
    return {};
}

std::string Localizer::GetTextWith(std::string_view key, const std::vector<Parameter>& parameters)
{
    if (!MayLookUp(key, HasTexts()))
        return {};

    const auto found = instance->locDictionary.find(std::string(key));
    // A key with an empty text counts as missing here, although ContainsKey finds it.
    if (found == instance->locDictionary.end() || found->second.empty()) {
        // Once a key: a label that asks every frame would bury the rest of the log.
        if (instance->reportedKeys.emplace(key).second)
            Logger::Error(fmt::format("Localization: key '{}' not found.", key));
        return {};
    }

    std::string text = found->second;
    if (parameters.empty() || !parameters.front())
        return text;
    // Fills one index at a time: `%%0 of %%1` with 3 and 10 becomes `3 of %%1` and then `3 of 10`.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Parameter& parameter = parameters[i];
        text = Text::Replace(text, fmt::format("%%{}", i), parameter ? ToText(*parameter) : "");
    }
    return text;
}

bool Localizer::HasTexts()
{
    return instance && !instance->locDictionary.empty();
}

bool Localizer::ContainsKey(std::string_view key)
{
    return !key.empty() && Loaded() && instance->locDictionary.contains(std::string(key));
}

LocalizationLanguage Localizer::Language()
{
    return instance ? instance->language : Undefined;
}

void Localizer::SetLanguage(LocalizationLanguage value)
{
    // Asking again for the current language starts no second load, even while the first is still
    // running. Without an instance the request is dropped.
    if (instance && value != instance->language)
        instance->SwitchTo(value);
}

LocalizationLanguage Localizer::GetDefaultLanguage()
{
    // The device's three-letter code decides first. If it throws or is not in the table, the
    // search goes on: a code of `eng` gives Russian on the two social platforms, and elsewhere the
    // device's language name is tried before English.
    try {
        if (const auto language = LanguageOfCode(Device::ThreeLetterLanguageCode()))
            return *language;
    } catch (const std::exception& failure) {
        Logger::Error(fmt::format("Can`t get default language: {}", failure.what()));
    }
    if (SocialSettings::PlatformOdnoklassniki() || SocialSettings::PlatformVkontakte())
        return Russian;
    return LanguageNamed(Device::LanguageName()).value_or(English);
}

LocalizationLanguage Localizer::FirstLanguage() const
{
    if (mailRuData) {
        const std::string name = EnglishLocaleName(mailRuData->Locale());
        // Cuts off the region: `German (Austria)` becomes `German`. Without a bracket, find
        // returns npos and substr keeps the whole name.
        if (const auto found = LanguageNamed(Text::Trim(name.substr(0, name.find('(')))))
            return *found;
    }
    return GetDefaultLanguage();
}

bool Localizer::IsAsianFont(LocalizationLanguage language)
{
    // These languages have a font asset of their own, while LoadFont gives the others the shared
    // one.
    return language == Chinese || language == Korean || language == Vietnamese || language == Japanese;
}

std::shared_ptr<LanguageFont> Localizer::CurrentFontData()
{
    return instance ? instance->currentFontData : nullptr;
}

void Localizer::AddLabelAgent(LabelLocalizationAgent& agent)
{
    if (instance)
        instance->agents.push_back(&agent);
    // An agent that wakes during a load is just listed here, and LoadDictionary fills its label
    // once the texts have come.
    if (Loaded())
        agent.LocalizeLabel();
}

void Localizer::RemoveLabelAgent(LabelLocalizationAgent& agent)
{
    if (instance)
        std::erase(instance->agents, Ref(&agent));
}

void Localizer::AddFontAgent(LocalizationFontAgent& agent)
{
    if (instance)
        instance->fontAgents.push_back(&agent);

    // Also during a load, which hands out no font if the new language shares this one.
    agent.SetFontData(CurrentFontData());
}

void Localizer::RemoveFontAgent(LocalizationFontAgent& agent)
{
    if (instance)
        std::erase(instance->fontAgents, Ref(&agent));
}

void Localizer::SwitchTo(LocalizationLanguage value)
{
    // Set before the load starts, because LoadDictionary takes the language from this field. The
    // running load is stopped so that its late answer cannot replace the texts of the newer
    // language.
    language = value;
    loading.Stop();
    loading = LoadDictionary();
}

Routine Localizer::LoadDictionary()
{
    loaded = false;
    const std::string name(EnumName(language));
    const auto request = WebRequestWrapper::GetRequest(WebRequest::ShippedFileUrl(name + ".txt"));
    co_await request->Send();

    // A failure does not end the load: the body is parsed as it came, and the agents and the
    // message still have their turn.
    if (!request->Answer().Succeeded())
        Logger::Error(fmt::format("Localization: {} cannot be read: {}", request->Url(), request->Answer().error));
    locDictionary = LanguageFile::Parse(request->Answer().body, name, request->Url());
    // A key missing from the last language may exist in this one, so the record of logged keys
    // starts afresh with the dictionary.
    reportedKeys.clear();
    loaded = true;
    // During this frame lookups already give the new texts, while the labels listed before still
    // show the old ones.
    co_await NextFrame();

    LoadFont();
    // Walks a copy, because an agent that wakes or is destroyed on the way changes the list
    // itself.
    for (const Ref<LabelLocalizationAgent>& agent : std::vector(agents)) {
        if (agent)
            agent->LocalizeLabel();
    }
    // Published last, so that receivers find the font and the listed labels already changed.
    broker->Publish(OnLanguageChangeMessage{});
}

void Localizer::LoadFont()
{
    const bool hasOwnFont = IsAsianFont(language);
    // Korean gives `fntKorean` from the Common folder, German `fntShare` from the current
    // resources folder. A switch from German to French therefore ends at the next test, with the
    // font and its agents untouched.
    const std::string name = hasOwnFont ? fmt::format("fnt{}", EnumName(language)) : "fntShare";
    if (name == fontPath)
        return;

    currentFontData = Resources::Load<LanguageFont>(
        fmt::format("{}/Fonts/{}", hasOwnFont ? "Common" : GameManager::CurrentResourcesFolder(), name));
    // Labels without an agent draw the characters that their style's font lacks from it too.
    const std::shared_ptr<Font> face = currentFontData ? currentFontData->Face() : nullptr;
    // An empty name takes away the script font of the previous language when this one has no
    // typeface of its own.
    Font::SetScriptFont(face ? face->File() : "");
    for (const Ref<LocalizationFontAgent>& agent : std::vector(fontAgents)) {
        if (agent)
            agent->SetFontData(currentFontData);
    }
    // Comes after the agents have been handed the new font, since their labels may use the old one
    // until then.
    Resources::FreeUnused();
    fontPath = name;
}
