/*
 * Exercises the interface in a started project: texts, fonts, pages, message boxes, lists, panels
 * and indicators. The fixture starts the project in one language, spawns a gallery of widgets
 * under root and captures the log. Tests look widgets up with The, change them through clicks,
 * setters or broker messages, run frames where the result takes time, and compare texts, positions
 * and log lines. Some put another gallery in root, which redirects the lookups, add or remove
 * content roots, or read the shipped texts and the game's sources directly.
 */
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/content/ContentNode.h"
#include "engine/content/Fields.h"
#include "engine/content/Resources.h"
#include "engine/device/Config.h"
#include "engine/device/Folders.h"
#include "engine/inject/Container.h"
#include "engine/inject/Contexts.h"
#include "engine/scene/Application.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutRect.h"
#include "engine/widgets/ScrollArea.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/Touchable.h"
#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "game/ui/elements/PlayerStateVisualizer.h"
#include "game/ui/localisation/LanguageFont.h"
#include "game/ui/localisation/LocalizationFontAgent.h"
#include "game/ui/localisation/Localizer.h"
#include "game/ui/pages/GUIPager.h"
#include "game/ui/pages/MessageBox.h"
#include "game/ui/panels/PanelButton.h"
#include "game/ui/panels/PanelSwitch.h"
#include "game/ui/panels/TabControl.h"
#include "game/ui/panels/VerticalPanel.h"
#include "game/ui/scrolling/ScrollableItemsBehaviour.h"
#include "game/ui/scrolling/SimpleItemsPanel.h"
#include "game/ui/waiting/WaitingIndicatorBase.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <tuple>

namespace {

using enum LocalizationLanguage;

// An item of fixed size, 300 by 100, so the positions in the list tests follow from its size and
// the spacing alone: steps of 316 across and 116 down both include a gap of 16.
class PlainLot : public ScrollableItem {
public:
    void Construct() {}
    Vector2 Size() const override { return {300, 100}; }
    void Initialize(const std::vector<std::any>&) override {}
};

REGISTER_COMPONENT(PlainLot);

/// The texts of a language as the game ships them.
LanguageFile::Dictionary Shipped(LocalizationLanguage language)
{
    const std::string name = fmt::format("shipped/{}.txt", EnumName(language));
    const auto path = Folders::FindContent(name);
    if (!path)
        throw std::runtime_error(name + " is not built");
    return LanguageFile::Parse(Files::Read(*path), EnumName(language), path->string());
}

/// The placeholders of a text in order of their index, each as often as it comes.
std::multiset<std::string> Placeholders(const std::string& text)
{
    // Digits are taken greedily, so %%10 counts as one placeholder and not as %%1 with a 0. The
    // pattern is built once, as every text of every shipped language passes through here.
    static const std::regex placeholder("%%[0-9]+");
    std::multiset<std::string> found;
    for (std::sregex_iterator match(text.begin(), text.end(), placeholder), end; match != end; ++match)
        found.insert(match->str());
    return found;
}

/// Where the scripts of East Asia begin, after those that the theme's Latin fonts draw.
constexpr char32_t FIRST_CJK = 0x2E80;

class GameInterface : public testing::Test {
protected:
    // The language and the bindings are in place before StartProject, and the texts are loaded
    // before the gallery is spawned; three frames then let its layouts settle.
    void SetUp() override
    {
        Config::Set("device.language_code", "ukr");
        Contexts::Project().Bind<IMessageBrokerGlobal>().FromInstance(broker);
        Contexts::Project().Bind<Localizer>();
        Contexts::StartProject();
        ASSERT_TRUE(RunUntil(Localizer::Loaded));
        root = Resources::Spawn("PagesGallery");
        RunFrames(3);
    }

    template <class T>
    Ref<T> The(std::string_view tail = {}) const
    {
        // Takes the first match in the order of the search, hidden objects included, since tests
        // also look for what is not showing. The result is null when no path ends with the tail,
        // so a name must be one that the current gallery has.
        for (const Ref<T>& found : root->GetAllInChildren<T>(Search::IncludeInactive)) {
            if (tail.empty() || found->Object().PathEndsWith(tail))
                return found;
        }
        return nullptr;
    }

    // A failed ASSERT here leaves only this helper, not the test that called it. Loaded is waited
    // for first, and the two frames give labels and fonts time to follow.
    void Speak(LocalizationLanguage language)
    {
        Localizer::SetLanguage(language);
        ASSERT_TRUE(RunUntil(Localizer::Loaded));
        RunFrames(2);
    }

    std::shared_ptr<IMessageBrokerGlobal> broker = std::make_shared<IMessageBrokerGlobal>();
    Ref<SceneObject> root;
    CapturedLog log;
};

TEST(LanguageFile, ReadsOddLines)
{
    const CapturedLog log;
    // A value ends at a second equals sign, so "k = a = b" gives a, trimmed. A backslash becomes a
    // line break, the carriage return is dropped, and an empty key is kept. For the repeated k the
    // first value stays. Of the lines that give no entry only one is reported as a loading error.
    const auto texts = LanguageFile::Parse("t=A\\B\r\nk = a = b\n=x\nя#=no\n#c=no\nz\nbroken\nk=again", "English", "f");
    EXPECT_EQ(texts, (LanguageFile::Dictionary{{"t", "A\nB"}, {"k", "a"}, {"", "x"}}));
    EXPECT_EQ(log.Count("Localization loading error"), 1);
    EXPECT_TRUE(log.Has("Localization key k already exists in file f"));
}

TEST_F(GameInterface, LabelsFollowEveryLanguageAndTheLastChoiceWins)
{
    EXPECT_EQ(The<Label>("Word")->Text(), "Да");
    for (int language = 2; language <= 11; ++language) {
        Speak(static_cast<LocalizationLanguage>(language));
        EXPECT_EQ(The<Label>("Word")->Text(), Localizer::GetText("lblYes"));
    }
    // No wait follows this call, so French may still be loading when German is asked for; its
    // texts must not arrive afterwards and replace the German ones.
    Localizer::SetLanguage(French);
    Speak(German);
    EXPECT_EQ(The<Label>("Word")->Text(), "Ja");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});

    EXPECT_EQ(Localizer::GetText("nothing", 1, "two"), "");
    EXPECT_TRUE(log.Has("Localization: key 'nothing' not found."));
}

TEST_F(GameInterface, ACharacterThatLanguagesShareTakesTheFormOfTheOneBeingRead)
{
    // A name that a player typed, which no language changes, so only the script font can lay it out again.
    const Ref<Label> label = SceneObject::Create("Name")->Add<Label>();
    label->SetText("直");
    // The face is read from the laid out glyph and not from the label's font, because only the
    // glyph tells which face really draws the character.
    const auto faceOfFirst = [&] { return label->Layout().characters.at(0).glyph->face; };
    Speak(English);
    const auto english = faceOfFirst();
    Speak(Japanese);
    const auto japanese = faceOfFirst();
    EXPECT_NE(japanese, english);
    Speak(English);
    EXPECT_EQ(faceOfFirst(), english);
    Speak(Chinese);
    EXPECT_NE(faceOfFirst(), japanese);
    Speak(Japanese);
    EXPECT_EQ(faceOfFirst(), japanese);
}

TEST_F(GameInterface, ADamagedLanguageKeepsWhatItHasAndNamesWhatItLacksOnce)
{
    const TemporaryFolder content;
    content.Write("shipped/German.txt", "lblYes=Jawohl\nbroken line\nlblNobodyAsks=Niemand\n");
    // The root added last is searched first, so this German.txt stands in for the shipped one as a
    // whole: lblNo, which it lacks, is not taken from there.
    Folders::AddContentRoot(content.Path());
    Speak(German);
    EXPECT_EQ(Localizer::Language(), German);
    EXPECT_EQ(The<Label>("Word")->Text(), "Jawohl");
    EXPECT_TRUE(log.Has("Localization loading error (German): line = broken line"));
    EXPECT_EQ(Localizer::GetText("lblNo"), "");
    EXPECT_EQ(Localizer::GetText("lblNo"), "");
    EXPECT_EQ(log.Count("Localization: key 'lblNo' not found."), 1);

    // Without its file a language still comes, with nothing in it.
    for (const std::filesystem::path& root : std::vector(Folders::ContentRoots())) {
        // The loop runs over a copy of the list, so removing a root cannot disturb it. Its
        // variable root hides the fixture's member of that name.
        if (root.string().find("generated") != std::string::npos)
            Folders::RemoveContentRoot(root);
    }
    Speak(French);
    EXPECT_EQ(Localizer::Language(), French);
    EXPECT_TRUE(log.Has("French.txt cannot be read"));
    EXPECT_EQ(The<Label>("Word")->Text(), "");
    EXPECT_EQ(Localizer::GetText("lblYes"), "");
    EXPECT_EQ(log.Count("Localization: key 'lblYes' not found."), 1);
}

TEST_F(GameInterface, PlaceholdersAreFilledInTheOrderOfTheirIndex)
{
    const TemporaryFolder content;
    content.Write("shipped/German.txt", "lblOf=%%0 von %%1\nlblMany=%%1|%%10\nlblEmpty=\n");
    Folders::AddContentRoot(content.Path());
    Speak(German);
    EXPECT_EQ(Localizer::GetText("lblOf", 3, 10), "3 von 10");
    // One empty parameter leaves the whole text unfilled, even the %%1 that had a value.
    EXPECT_EQ(Localizer::GetText("lblOf", std::nullopt, 10), "%%0 von %%1");
    EXPECT_EQ(Localizer::GetText("lblOf"), "%%0 von %%1");
    // The eleventh parameter comes too late for the %%1 inside %%10.
    EXPECT_EQ(Localizer::GetText("lblMany", 0, "a", 2, 3, 4, 5, 6, 7, 8, 9, "k"), "a|a0");
    // An empty text counts as present here, but GetText reports it as not found.
    EXPECT_TRUE(Localizer::ContainsKey("lblEmpty"));
    EXPECT_EQ(Localizer::GetText("lblEmpty"), "");
    EXPECT_TRUE(log.Has("Localization: key 'lblEmpty' not found."));
    EXPECT_FALSE(Localizer::ContainsKey(""));
}

TEST_F(GameInterface, OnlyALanguageWithAnotherFontBringsItsFont)
{
    const Ref<Label> label = SceneObject::Create("Caption")->Add<Label>();
    label->Object().Add<LocalizationFontAgent>();
    // Taken before any change of language, to be compared at the end: back in English, the label
    // gets this font again and not the mono that was set meanwhile.
    const std::shared_ptr<Font> own = label->GetFont();
    Speak(German);
    const std::shared_ptr<LanguageFont> shared = Localizer::CurrentFontData();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->Face(), nullptr);
    // Another font on the label stays, since French reads in the same one and nothing is handed out again.
    label->SetFont(Theme::FontNamed("mono"));
    Speak(French);
    EXPECT_EQ(Localizer::CurrentFontData(), shared);
    EXPECT_EQ(label->GetFont()->Name(), "mono");

    Speak(Japanese);
    ASSERT_TRUE(Localizer::CurrentFontData()->Face());
    EXPECT_EQ(label->GetFont(), Localizer::CurrentFontData()->Face());
    Speak(English);
    EXPECT_EQ(label->GetFont(), own);
}

TEST_F(GameInterface, EveryKeyThatIsAskedForHasATextWithTheEnglishPlaceholdersInEachLanguage)
{
    // Without the tests' own content, a key that only they define cannot pass for one of the
    // game's.
    Folders::RemoveContentRoot("tests/content");
    // The first group catches keys in YAML, the second literal keys in C++. The comma or bracket
    // after the closing quote leaves out keys put together with +, whose full text is not in the
    // literal.
    const std::regex asked(
        R"x((?:(?:\bwith|Label|Agent|TextField): \{(?:[^{}]* )?key|localeLabelKey): (\w+)|Localizer::GetText\("(\w+)"[,)])x");
    for (const char* folder : {"content", "src/game"}) {
        for (const auto& path : Files::List(Folders::Project() / folder)) {
            if (path.extension() != ".yaml" && path.extension() != ".cpp")
                continue;
            std::istringstream file(Files::Read(path));
            for (std::string line; std::getline(file, line);) {
                if (line.starts_with('#') || (line.find("ey: ") == line.npos && line.find("GetText(") == line.npos))
                    continue;
                // Only one of the two groups takes part in a match and the other gives an empty
                // string, so joining them yields the key.
                for (std::sregex_iterator match(line.begin(), line.end(), asked), end; match != end; ++match)
                    EXPECT_TRUE(Localizer::ContainsKey(match->str(1) + match->str(2))) << path << line;
            }
        }
    }

    const LanguageFile::Dictionary english = Shipped(English);
    for (const LocalizationLanguage language : EnumValues<LocalizationLanguage>()) {
        if (language == Undefined)
            continue;
        const LanguageFile::Dictionary texts = Shipped(language);
        // Equal counts, together with the lookup of each key below, mean that both files have
        // exactly the same keys.
        EXPECT_EQ(texts.size(), english.size()) << EnumName(language);
        for (const auto& [key, text] : texts) {
            const auto original = english.find(key);
            ASSERT_NE(original, english.end()) << EnumName(language) << " " << key;
            // The order may differ: a translation may put %%1 before %%0, but it may not drop or
            // repeat one.
            EXPECT_EQ(Placeholders(text), Placeholders(original->second))
                << EnumName(language) << " " << key << ": " << text;
        }
    }
}

TEST_F(GameInterface, EveryCharacterOfEveryLanguageIsDrawnInTheFontsOfThatLanguage)
{
    for (const LocalizationLanguage language : EnumValues<LocalizationLanguage>()) {
        if (language == Undefined)
            continue;
        Speak(language);
        std::set<char32_t> characters;
        for (const auto& [key, text] : Shipped(language)) {
            // Some styles write in capitals, which in Vietnamese stacks the marks higher still.
            for (const char32_t character : Text::Decode(text + Text::Upper(text)))
                characters.insert(character);
        }
        for (const char* style : {"banner", "title", "button", "body", "strong", "number", "hud"}) {
            const Font& font = *Theme::StyleNamed(style).font;
            for (const char32_t character : characters) {
                EXPECT_TRUE(Text::IsControl(character) || font.HasCharacter(character))
                    << EnumName(language) << " in " << style << ": U+" << std::hex << std::uint32_t(character);
            }
        }
        if (Localizer::IsAsianFont(language) && Localizer::CurrentFontData()->Face()) {
            // Characters that Chinese, Japanese and Korean share have forms of each, which only the language's own
            // font gives.
            const Font& own = *Localizer::CurrentFontData()->Face();
            const Font& latin = *Theme::FontNamed("body");
            for (const char32_t character : characters) {
                if (character >= FIRST_CJK && !latin.HasCharacter(character))
                    EXPECT_TRUE(own.HasOwnCharacter(character))
                        << EnumName(language) << ": U+" << std::hex << std::uint32_t(character);
            }
        }
    }
    EXPECT_FALSE(log.Has("No font has the character"));
}

TEST_F(GameInterface, BackRetracesThePages)
{
    // Three switches leave MainMenu and Bank behind Armory, so two steps back use up the history;
    // the way back is not itself recorded.
    for (const char* page : {"MainMenu", "Bank", "Armory"})
        GUIPager::SetActivePage(page);
    GUIPager::Back();
    EXPECT_TRUE(root->Find("Bank")->IsActiveSelf());
    EXPECT_FALSE(root->Find("Armory")->IsActiveSelf());
    GUIPager::Back();
    EXPECT_EQ(GUIPager::ActivePageName(), "MainMenu");
    EXPECT_TRUE(GUIPager::Instance()->PagesHistory().empty());
}

TEST_F(GameInterface, OnlyARealSwitchIsAnnounced)
{
    std::vector<std::string> announced;
    broker->Receive<PageChangedMessage>().Subscribe({root.Get(), [&](const PageChangedMessage& change) {
                                                         announced.push_back(change.previousPageName + ">" +
                                                                             change.activePageName);
                                                     }});
    // Bank asked for again changes nothing, and Nowhere is no page, so neither is announced. The
    // message for Armory still names Bank as the previous page, although Nowhere came between.
    for (const char* page : {"MainMenu", "Bank", "Bank", "Nowhere", "Armory"})
        GUIPager::SetActivePage(page);
    EXPECT_EQ(announced, (std::vector<std::string>{">MainMenu", "MainMenu>Bank", "Bank>Armory"}));
    EXPECT_TRUE(log.Has("There is no page with name Nowhere in pager. All pages disactivated."));

    // Outside the hangar an unknown name leaves every page hidden.
    GUIPager::SetActivePage("Nowhere");
    EXPECT_EQ(GUIPager::ActivePageName(), "");
    for (const char* page : {"MainMenu", "Bank", "Armory"})
        EXPECT_FALSE(root->Find(page)->IsActiveSelf()) << page;
    GUIPager::EnqueuePage("Nowhere");
    EXPECT_TRUE(log.Has("Pages doesn't have Nowhere page"));
    EXPECT_FALSE(GUIPager::QueueContainsPage("Nowhere"));
}

TEST_F(GameInterface, QueuedPagesAndThenActionsWaitForTheMainMenu)
{
    // The actions are queued before the pages but run after them. The first one throws, so the
    // second shows that a failing action does not stop the rest.
    GUIPager::EnqueueAction([] { throw std::runtime_error("faulty"); });
    GUIPager::EnqueueAction([] { Logger::Info("acted"); });
    GUIPager::EnqueuePage("Bank");
    GUIPager::EnqueuePage("Armory");
    broker->Publish(OnReadyToStartWindowsQueueMessage{});
    for (const char* page : {"Bank", "Armory"}) {
        RunFrames(5);
        EXPECT_EQ(GUIPager::ActivePageName(), page);
        EXPECT_FALSE(log.Has("acted"));
        // Each return to the main menu lets the next entry start; until then the queue waits
        // behind the open page.
        GUIPager::ToMainMenu();
    }
    RunFrames(3);
    EXPECT_TRUE(log.Has("acted"));
}

TEST_F(GameInterface, MessagesTakeTurnsWithoutRepeats)
{
    // The second "a" repeats a message that is still open, so it is dropped and two clicks close
    // everything.
    for (const char* text : {"a", "b", "a"})
        MessageBox::Show(MessageBox::Type::Info, text);
    for (const char* text : {"a", "b"}) {
        EXPECT_EQ(The<Label>("Message")->Text(), text);
        The<Touchable>("btnOk")->Click();
    }
    EXPECT_FALSE(MessageBox::IsShown());
}

TEST_F(GameInterface, AnAnswerCanLeadToFurtherMessages)
{
    // Both callbacks open a further message when the one before is answered or hidden. The chain
    // runs Question, Hard, Critical, with the answer's name as the text of the second.
    MessageBox::Show(MessageBox::Type::Question, "sure?", [](MessageBox::Answer answer) {
        MessageBox::Show(MessageBox::Type::Hard, std::string(EnumName(answer)),
                         [] { MessageBox::Show(MessageBox::Type::Critical, "end"); });
    });
    The<Touchable>("btnYes")->Click();
    EXPECT_EQ(The<Label>("Message")->Text(), "Yes");
    // A Hard message offers no button, so the player cannot dismiss it; HideHardMessage does so
    // from code and runs its callback.
    EXPECT_TRUE(The<MessageBox>()->Object().GetAllInChildren<Touchable>().empty());

    MessageBox::HideHardMessage();
    The<Touchable>("btnOk")->Click();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(GameInterface, AnAlignerFollowsItsItemsAtOnce)
{
    // Read afresh at each use and with no frames run in between, so the coin's place has to be up
    // to date right after each change to the word.
    const auto coinLeft = [&] { return The<Sprite>("Coin")->WorldBounds().Min().x; };
    The<Label>("Word")->SetText("A much longer text");
    EXPECT_NEAR(coinLeft(), The<Label>("Word")->WorldBounds().Max().x + 10, 0.01);
    The<Label>("Word")->Object().SetActive(false);
    EXPECT_NEAR(coinLeft(), 60, 0.01);
    EXPECT_NEAR(The<Sprite>("Lone")->WorldBounds().Max().x, 655, 0.01) << "a spread layout of one item";
}

TEST_F(GameInterface, HidingALotClosesTheGap)
{
    const auto panel = The<SimpleItemsPanel>();
    panel->lotPrefab = SceneObject::CreateOutsideScene("Lot");
    panel->lotPrefab->Add<PlainLot>();
    for (int i = 0; i < 3; ++i)
        panel->CreateItem<PlainLot>();
    // The last item moves into the hidden one's place: its centre is at half a width, 150, plus
    // one step of 316. The length counts two items, each with its gap.
    panel->GetScrollableItemsBehaviour()->SetActiveBankLot(1, false);
    EXPECT_EQ(panel->scrollableItems[2]->Object().LocalPosition().x, 150 + 316);
    EXPECT_EQ(The<ScrollArea>("ItemRow")->ContentLength(), 2 * 316);
}

TEST_F(GameInterface, AGridFillsItsRowsAndCountsThem)
{
    const auto panel = Resources::Spawn("Widgets/ItemGrid")->Get<SimpleItemsPanel>();
    panel->lotPrefab = SceneObject::CreateOutsideScene("Lot");
    panel->lotPrefab->Add<PlainLot>();
    for (int i = 0; i < 7; ++i)
        panel->CreateItem<PlainLot>();
    panel->GetScrollableItemsBehaviour()->UpdateContentLength();
    // Item 4 is in the second column of the second row, which makes three columns, so seven items
    // need three rows. The y is negative because rows grow downwards.
    EXPECT_EQ(panel->scrollableItems[4]->Object().LocalPosition(), Vector3(150 + 316, -50 - 116, 0));
    EXPECT_EQ(panel->Object().Get<ScrollArea>()->ContentLength(), 3 * 116);
}

TEST_F(GameInterface, AColumnHasEachTopPaddingBelowItsItem)
{
    root = Resources::Spawn("FittingGallery");
    RunFrames(3);
    const auto top = [&](const char* name) { return The<Sprite>(name)->WorldBounds().Max().y; };
    EXPECT_EQ(top("Upper"), top("ColumnLayout"));
    EXPECT_EQ(top("Lower"), top("Upper") - 40 - 7);
}

TEST_F(GameInterface, AListAndItsMasksFitBetweenTheBars)
{
    root = Resources::Spawn("FittingGallery");
    RunSeconds(0.2f);
    const Bounds list = The<LayoutRect>("FittedList")->WorldBounds();
    EXPECT_EQ(list.Max().y, 1080 - 100);
    EXPECT_EQ(list.Min().y, 60);
    EXPECT_EQ(The<Sprite>("TopMask")->WorldBounds().Min().y, list.Max().y);
    EXPECT_EQ(The<Sprite>("BottomMask")->WorldBounds().Max().y, list.Min().y);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{});
}

TEST_F(GameInterface, AStripRewindsFromItsEndInASecond)
{
    root = Resources::Spawn("FittingGallery");
    RunSeconds(0.5f);
    // Half a second in, the strip is halfway from 1 to 0. The tolerance allows for the frames
    // around that moment; after 1.1 seconds the value must be exactly 0.
    EXPECT_NEAR(The<ScrollArea>("RewindingStrip")->Value(), 0.5f, 0.05f);
    RunSeconds(0.6f);
    EXPECT_EQ(The<ScrollArea>("RewindingStrip")->Value(), 0);
}

TEST_F(GameInterface, ButtonsStackByPriority)
{
    const auto y = [&](const char* name) { return The<Sprite>(name)->Object().LocalPosition().y; };
    // The places are 98 apart. With Second hidden, Last takes the place at -142 and the length is
    // 2 * 98 = 196.
    EXPECT_EQ((std::vector{y("First"), y("Second"), y("Last")}), (std::vector{-44.f, -142.f, -240.f}));
    The<Sprite>("Second")->Object().SetActive(false);
    EXPECT_EQ(y("Last"), -142);
    EXPECT_EQ(The<ScrollArea>("List")->ContentLength(), 196);
}

TEST_F(GameInterface, OneSeedGivesButtonsOfOnePriorityOneOrderWhateverWasDrawnBefore)
{
    const auto order = [&](std::uint64_t seed, int earlierDraws) {
        engine::Random::SetSeed(seed);
        // Numbers drawn after seeding move the shared generator on, so an order taken straight
        // from it could differ between 0 and 25 draws.
        for (int draw = 0; draw < earlierDraws; ++draw)
            engine::Random::Fraction();
        root = Resources::Spawn("EvenButtons");
        RunFrames(2);
        std::string names = "ABCDEF";
        std::ranges::sort(names, std::ranges::greater(), [&](char name) {
            return The<PanelButton>(std::string(1, name))->Object().LocalPosition().y;
        });
        root->Destroy();
        return names;
    };
    EXPECT_EQ(order(7, 0), order(7, 25));
    EXPECT_NE(order(7, 0), order(8, 0));
}

/// The maps of a content tree that have the member `name`, depth first.
void CollectHolders(const ContentNode& node, std::string_view name, std::vector<const ContentNode*>& found)
{
    // The search goes on inside a map that was found, so nested holders are listed too. The
    // pointers lead into the tree and hold only while it lives.
    if (node.IsMap() && node.Find(name))
        found.push_back(&node);
    if (node.IsMap() || node.IsList()) {
        for (const ContentNode& inner : node.IsMap() ? node.Entries() : node.Items())
            CollectHolders(inner, name, found);
    }
}

TEST(HangarDrawer, KeepsItsRowsInOneOrder)
{
    // Rows of one priority would swap places whenever any row of the column shows or hides.
    const std::optional<ContentNode> drawer = Resources::ReadYaml("Hangar/RightPanel");
    ASSERT_TRUE(drawer);
    std::vector<const ContentNode*> columns;
    CollectHolders(*drawer, "ScrollableVerticalPanel", columns);
    ASSERT_EQ(columns.size(), 1u);
    std::map<int, std::string> places;
    for (const ContentNode& row : columns[0]->At("children").Items()) {
        const ContentNode* button = row.Find("PanelButton");
        if (!button)
            continue;
        // A button without a priority counts as 0, so two such rows would collide as well.
        const int priority = button->Find("priority") ? button->At("priority").As<int>() : 0;
        const std::string name = row.At("name").Scalar();
        // Since emplace does not replace an entry, a false second means that the priority is
        // taken, and places still names the row that had it first.
        EXPECT_TRUE(places.emplace(priority, name).second) << name << " shares its place with " << places[priority];
    }
    EXPECT_EQ(places.size(), columns[0]->At("ScrollableVerticalPanel").At("buttons").Items().size());
}

TEST_F(GameInterface, ACentredPanelCentresWhatShows)
{
    const auto y = [&](const char* name) { return The<PanelButton>(name)->Object().LocalPosition().y; };
    // The middle of 88 and -10 is 39, where the one left alone stands.
    EXPECT_EQ((std::vector{y("Upper"), y("Lower")}), (std::vector{88.f, -10.f}));
    The<PanelButton>("Upper")->Object().SetActive(false);
    EXPECT_EQ(y("Lower"), 39);
}

TEST_F(GameInterface, AMarkShowsWhileTheRowHasAllItsFlags)
{
    const auto shows = [&](const char* name) { return root->Find(std::string("PlayerMarks/") + name)->IsActiveSelf(); };
    // None of the three marks asks for Self, so in the first case only Vip shows; a state with
    // both flags of the second case shows two marks.
    const struct {
        PlayerVisualState state;
        bool online, offline, vip;
    } cases[] = {
        {PlayerVisualState::Self | PlayerVisualState::Vip, false, false, true},
        {PlayerVisualState::Online | PlayerVisualState::Vip, true, false, true},
        {PlayerVisualState::Offline, false, true, false},
    };
    for (const auto& [state, online, offline, vip] : cases) {
        The<PlayerStateVisualizer>()->SetState(state);
        EXPECT_EQ((std::tuple{shows("Online"), shows("Offline"), shows("Vip")}), (std::tuple{online, offline, vip}))
            << EnumName(state);
    }
}

TEST_F(GameInterface, APanelSwitchStopsAtItsEnds)
{
    EXPECT_FLOAT_EQ(The<Sprite>("Previous")->Alpha(), 50 / 255.f);
    The<Touchable>("Next")->Click();
    The<PanelSwitch>()->Hide("a");
    EXPECT_EQ(The<PanelSwitch>()->CurrentPanel().key, "b");
    for (int i = 0; i < 3; ++i)
        The<Touchable>("Next")->Click();
    EXPECT_EQ(The<Label>("PanelSwitch/Title")->Text(), "ОК");
    EXPECT_FLOAT_EQ(The<Sprite>("Next")->Alpha(), 50 / 255.f);
}

TEST_F(GameInterface, PanelsThatShareATitleStillNameTheirOwnArea)
{
    // As the leaderboard's country, region and city do: one text that the area's name fills.
    std::vector<PanelSwitch::PanelOpts>& panels = The<PanelSwitch>()->Panels();
    // panels is a reference, so these writes change the switch's own options, for the second and
    // third panel. The first keeps its title and serves as the start.
    for (const auto& [index, area] : {std::pair{1, "Lumbrook"}, {2, "Old Mill"}}) {
        panels[index].localeLabelKey = "lblScoresArea";
        panels[index].secondLabel = area;
    }
    The<Touchable>("Next")->Click();
    EXPECT_EQ(The<Label>("PanelSwitch/Title")->Text(), "Lumbrook");
    The<Touchable>("Next")->Click();
    EXPECT_EQ(The<Label>("PanelSwitch/Title")->Text(), "Old Mill");
    The<Touchable>("Previous")->Click();
    EXPECT_EQ(The<Label>("PanelSwitch/Title")->Text(), "Lumbrook");
}

TEST_F(GameInterface, TabsAreCentredWhileTheyFit)
{
    const auto bar = The<TabControl>();
    const auto add = [&](LocalizationLanguage room) {
        bar->AddTab(0, Tab::Create(room, Resources::LoadTemplate("Widgets/TabBarTab")->Get<Tab>()));
    };
    const auto indent = [&] { return The<ScrollArea>("TabBar")->Content()->LocalPosition().x; };
    for (const auto room : {Russian, English, German, French})
        add(room);
    // Four tabs take 4 * 260 + 3 * 4 = 1052, more than the 900 of the bar, so they start at its
    // edge. Three take 788 and leave 112, half of it on each side.
    EXPECT_EQ(indent(), 0);
    bar->RemoveTab(French);
    EXPECT_EQ(indent(), (900 - 3 * 260 - 2 * 4) / 2);

    bar->onTabChanged += [](const TabRoom& room) { Logger::Info("tab " + room.Name()); };
    bar->SwitchTo(English);
    EXPECT_EQ(log.Count("tab English"), 1);
}

TEST_F(GameInterface, TheWaitingIndicatorTurnsClockwiseWhileItShows)
{
    const auto indicator = The<WaitingIndicatorBase>();
    const auto angle = [&] { return The<Sprite>("Circle")->Object().LocalEulerAngles().z; };
    EXPECT_EQ(angle(), 0);
    indicator->Show(root->Find("Pager"));
    RunSeconds(1);
    indicator->Hide();
    RunSeconds(1);
    // Only the second in which it showed counts, at about 75 degrees a second, negative being
    // clockwise. The remainder turns 285 into -75, so either form of the angle passes.
    EXPECT_NEAR(std::remainder(angle(), 360.f), -75, 1.6);
    EXPECT_TRUE(root->Find("Indicator/Turning"));
}

TEST_F(GameInterface, ABubbleFitsItsTextAndHidesWithoutOne)
{
    const auto frame = The<Sprite>("Bubble/Frame");
    The<Label>("Bubble")->SetText("");
    EXPECT_FALSE(frame->Object().IsActiveSelf());
    // Set while the frame is hidden, so that the next text has to allow for it: the text's width
    // is divided by the scale of 2, the 56 is not.
    frame->SetScale({2, 1});
    The<Label>("Bubble")->SetText("Reload your rifle");
    EXPECT_TRUE(frame->Object().IsActiveSelf());
    EXPECT_FLOAT_EQ(frame->Size().x, 56 + The<Label>("Bubble")->LocalArea().width / 2);
}

} // namespace
