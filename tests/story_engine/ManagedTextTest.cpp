// Managed texts: documents under "Text" read per language into records and
// registered fields, the lookups, labels that follow a language change, and
// keys that must not reach other code.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/canvas/Text.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Files.h"
#include "story/engine/Engine.h"
#include "story/engine/EngineConfiguration.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/Script.h"
#include "story/engine/text/ManagedText.h"
#include "story/engine/text/ManagedTextSetter.h"
#include "story/engine/text/TextManager.h"
#include "tests/story_engine/ResourceTestSupport.h"
#include "tests/support/TempDir.h"

namespace Kestrova::managedtexttest {

using Strings = std::vector<std::string>;

// Registration, the setter and the document keys all use this string, so a key reaches a field
// only if it starts with exactly this name.
constexpr const char* kTitleType = "Kestrova.Tests.TitleMenuTexts";

// A screen's setter with its managed fields.
class TitleMenuTexts : public ManagedTextUITextSetter {
public:
    static inline std::string NewGameLabel = "New Game";
    // The underscores matter: the label test names its object LoadGameLabel and still expects this
    // field to be found.
    static inline std::string Load_Game_Label = "Load Game";
    // Not managed: a document must not be able to set it.
    static inline std::string ServerRoot = "https://story.example";

    // Tells the setter which type's registered fields to search; the name of the scene object then
    // picks the field among them.
    std::string ManagedTextTypeName() const override { return kTitleType; }
};

// A component type of the program that holds no managed text.
class StoryServerSettings : public pf::ScriptBehaviour {};

// Gives each test its own data folder, freshly registered fields and, after Start, a running
// engine with no language selected. Tests write their documents first, then call Start, then
// Select, because texts are read when a language is chosen.
class ManagedTextTest : public restest::EngineTest {
protected:
    ManagedTextTest() {
        pf::Application::SetDataFolder(data_.path());
        // The fields are static and outlive a test, so a text applied by one test would otherwise
        // still be there in the next.
        TitleMenuTexts::NewGameLabel = "New Game";
        TitleMenuTexts::Load_Game_Label = "Load Game";
        TitleMenuTexts::ServerRoot = "https://story.example";
        // The braces hold the category and an optional comment. ServerRoot is left out on purpose:
        // registration is what makes a field reachable from a document.
        ManagedTextFields::Register(kTitleType, "NewGameLabel", &TitleMenuTexts::NewGameLabel, {"TitleMenu", std::nullopt});
        ManagedTextFields::Register(kTitleType, "Load_Game_Label", &TitleMenuTexts::Load_Game_Label,
                                    {"TitleMenu", "the load button"});
        // Makes the name resolve to a type of the program, so the keys test can tell a known type
        // without managed text from a key that names no type at all.
        pf::TypeRegistry::Register<StoryServerSettings, pf::ScriptBehaviour>("Kestrova.Tests.StoryServerSettings");
    }
    ~ManagedTextTest() override {
        // The engine goes first, while the fields its text service writes to are still registered.
        // The data folder is a member, so it outlasts this whole body.
        Engine::Destroy();
        ManagedTextFields::UnregisterType(kTitleType);
        pf::TypeRegistry::Forget("Kestrova.Tests.StoryServerSettings");
    }

    void WriteDocument(const std::string& path, const std::string& text) {
        // The path is relative to Resources and has no extension: "Text/TitleMenu" becomes
        // Resources/Text/TitleMenu.kesto in the data folder.
        restest::WriteFile(data_ / ("Resources/" + path + ".kesto"), restest::Bytes(text.begin(), text.end()));
    }
    // Parses the text as a script of one line and takes that line's hash. A translated document
    // puts this hash after "# " to say which source line the text below it replaces, so the hashed
    // text must match the source line exactly.
    static std::string HashOf(const std::string& line) { return Script("h", line).Lines()[0]->ContentHash(); }

    // The three services as the host starts them, the locale not yet chosen.
    void Start() {
        std::vector<std::unique_ptr<IEngineService>> services;
        // The later services are built from the earlier ones, which fixes this order. Moving the
        // owners into the list afterwards does not move the services themselves.
        auto providers = std::make_unique<ResourceProviderManager>(ResourceProviderConfiguration{});
        auto localization = std::make_unique<LocalizationManager>(LocalizationConfiguration{}, *providers);
        auto texts = std::make_unique<TextManager>(ManagedTextConfiguration{}, *providers, *localization);
        // Taken before the moves below, which leave the local owners null. These pointers do not
        // own anything and must not be used after Engine::Destroy.
        localization_ = localization.get();
        texts_ = texts.get();
        services.push_back(std::move(providers));
        services.push_back(std::move(localization));
        services.push_back(std::move(texts));
        Await(Engine::InitializeAsync(EngineConfiguration{}, nullptr, std::move(services)));
    }
    // Tests read fields and labels directly after this call, so the awaited task has to end only
    // once the new texts are applied.
    void Select(const std::string& locale) { Await(localization_->SelectLocaleAsync(locale)); }

    // The part before the colon is read as the line's author and becomes the record key; the part
    // after it becomes the value.
    static std::string TitleLine(const std::string& field, const std::string& text) {
        return std::string(kTitleType) + "." + field + ": " + text;
    }

    dwtest::TempDir data_;
    LocalizationManager* localization_ = nullptr;
    TextManager* texts_ = nullptr;
};

TEST_F(ManagedTextTest, DocumentsFillRecordsAndMarkedFieldsPerLanguage) {
    const std::string newGame = TitleLine("NewGameLabel", "New Game");
    // Besides the two fields, the document holds a comment, a repeated key, a line without an
    // author, and a print with an author but an empty text.
    WriteDocument("Text/TitleMenu", "; the title screen\n" + newGame + "\n" + TitleLine("Load_Game_Label", "Continue") +
                                        "\n" + TitleLine("NewGameLabel", "Second definition") +
                                        "\nA narration line names nothing.\n@print text:\"\" actor:Lone");
    WriteDocument("Text/CharacterNames", "Mira: Mira Vell\nOren: Oren of [b]the Quay[/b]");
    // Translates one of the two fields, so the other has to fall back to the source document.
    WriteDocument("Localization/ja/Text/TitleMenu", "# " + HashOf(newGame) + "\n" + TitleLine("NewGameLabel", "Hajimeru"));
    Start();
    EXPECT_TRUE(texts_->GetAllRecords().empty()) << "nothing loads before a language is chosen";

    Select("en");
    EXPECT_EQ(TitleMenuTexts::NewGameLabel, "New Game") << "the first definition of a key counts";
    EXPECT_EQ(TitleMenuTexts::Load_Game_Label, "Continue");
    EXPECT_EQ(texts_->GetRecordValue("Mira", "CharacterNames"), "Mira Vell");
    // The tag splits the line into two prints, so the value stops before it and keeps the trailing
    // space.
    EXPECT_EQ(texts_->GetRecordValue("Oren", "CharacterNames"), "Oren of ") << "only a line's first print counts";
    EXPECT_EQ(texts_->GetRecordValue("Lone", "TitleMenu"), "Lone") << "an empty text gives the key";
    // A lookup without a category does not search through all of them.
    EXPECT_EQ(texts_->GetRecordValue("Mira"), std::nullopt) << "another category";
    // TitleMenu gives NewGameLabel, Load_Game_Label and Lone, CharacterNames gives Mira and Oren:
    // 3 + 2 = 5. The repeated key adds no sixth record.
    EXPECT_EQ(texts_->GetAllRecords().size(), 5u) << "lines without an author define nothing";
    Strings characters;
    for (const auto& record : texts_->GetAllRecords({"CharacterNames"})) characters.push_back(record.Key);
    EXPECT_EQ(characters, (Strings{"Mira", "Oren"}));
    EXPECT_TRUE(texts_->GetAllRecords({"Tips"}).empty());

    Select("ja");
    EXPECT_EQ(TitleMenuTexts::NewGameLabel, "Hajimeru") << "the translation merged into its document";
    EXPECT_EQ(TitleMenuTexts::Load_Game_Label, "Continue") << "lines the translation leaves keep the source";
    EXPECT_EQ(texts_->GetRecordValue(std::string(kTitleType) + ".NewGameLabel", "TitleMenu"), "Hajimeru");

    // Selecting the language already selected reloads nothing.
    WriteDocument("Localization/ja/Text/TitleMenu", "# " + HashOf(newGame) + "\n" + TitleLine("NewGameLabel", "Changed"));
    Select("ja");
    EXPECT_EQ(TitleMenuTexts::NewGameLabel, "Hajimeru");
}

TEST_F(ManagedTextTest, KeysReachOnlyRegisteredFields) {
    // Four cases in order: an unregistered field of a registered type, a known type without
    // managed text, a registered field, and a dotted key that names no type.
    WriteDocument("Text/Sneaky", TitleLine("ServerRoot", "http://elsewhere.example") +
                                     "\nKestrova.Tests.StoryServerSettings.Root: http://elsewhere.example\n" +
                                     TitleLine("NewGameLabel", "Begin") + "\nTip.Lanterns: Lanterns mark safe streets.");
    Start();
    // Drops the messages from startup, since the list below is compared as a whole.
    log.Clear();
    Select("en");
    EXPECT_EQ(TitleMenuTexts::ServerRoot, "https://story.example") << "a field that is not managed stays";
    EXPECT_EQ(TitleMenuTexts::NewGameLabel, "Begin") << "the other lines still apply";
    EXPECT_EQ(log.Texts(),
              (Strings{"TextManager: Field 'ServerRoot' isn't found in 'Kestrova.Tests.TitleMenuTexts'.",
                       "TextManager: Field 'Root' of 'Kestrova.Tests.StoryServerSettings' isn't managed text; it is "
                       "left unchanged."}))
        << "a key of no type of the program (a tip) is a record only, silently";
    EXPECT_EQ(texts_->GetRecordValue("Tip.Lanterns", "Sneaky"), "Lanterns mark safe streets.");
}

TEST_F(ManagedTextTest, ABrokenDocumentIsSkippedAndTheChangeGoesOn) {
    // The quote never closes, so this document cannot be parsed. The valid one beside it shows
    // that the failure stays with its own document.
    WriteDocument("Text/Broken", "@print text:\"unclosed");
    WriteDocument("Text/TitleMenu", TitleLine("NewGameLabel", "Begin"));
    Start();
    Select("en");
    EXPECT_EQ(localization_->SelectedLocale(), "en");
    EXPECT_EQ(TitleMenuTexts::NewGameLabel, "Begin");
}

TEST_F(ManagedTextTest, LabelsShowTheirFieldOnEnableAndAfterEachChange) {
    const std::string newGame = TitleLine("NewGameLabel", "New Game");
    WriteDocument("Text/TitleMenu", newGame + "\n" + TitleLine("Load_Game_Label", "Load Game"));
    WriteDocument("Localization/ja/Text/TitleMenu", "# " + HashOf(newGame) + "\n" + TitleLine("NewGameLabel", "Hajimeru"));
    Start();
    Select("en");

    auto label = [](const std::string& name) {
        pf::SceneObject* object = pf::SceneObject::CreateUI(name);
        auto* text = object->AddComponent<pf::canvas::Text>();
        // A marker that no field holds, so a label nobody wrote to can be recognised.
        text->SetText("unset");
        // Added last: the setter writes the label as soon as it is enabled, so the text component
        // must exist by then, and the marker set later would overwrite the field's text.
        object->AddComponent<TitleMenuTexts>();
        return text;
    };
    pf::canvas::Text* newGameText = label("newgamelabel");
    pf::canvas::Text* loadText = label("LoadGameLabel");
    pf::canvas::Text* otherText = label("Subtitle");
    EXPECT_EQ(newGameText->text(), "New Game") << "any case of the field's name";
    EXPECT_EQ(loadText->text(), "Load Game") << "underscores of the field's name do not count";
    EXPECT_EQ(otherText->text(), "unset") << "no field of that name: the label stays";

    Select("ja");
    EXPECT_EQ(newGameText->text(), "Hajimeru");

    newGameText->gameObject()->SetActive(false);
    Select("en");
    EXPECT_EQ(newGameText->text(), "Hajimeru") << "a disabled label does not listen";
    // No language change happens here; the setter reads the field again on being enabled, which
    // makes up for the change it missed.
    newGameText->gameObject()->SetActive(true);
    EXPECT_EQ(newGameText->text(), "New Game") << "enabling shows the current text";
}

TEST(ManagedTextUtilsTest, SourceTextsOfCodeFieldsAndCharacters) {
    // The registration holds a pointer to this string, so the string must live at least as long as
    // the registration.
    static std::string caption = "Settings";
    ManagedTextFields::Register("Kestrova.Tests.Menu+Inner", "Caption", &caption, {"Menu", "top caption"});
    const ManagedTextSet all = ManagedTextUtils::GetManagedTextFromAssembly({{"Mira", "Mira Vell"}});
    // Undone before the first assertion, which may leave the test early. The collected entries
    // hold their own strings and stay readable.
    ManagedTextFields::UnregisterType("Kestrova.Tests.Menu+Inner");
    std::vector<ManagedText> texts(all.begin(), all.end());
    ASSERT_GE(texts.size(), 2u);
    // Counted from the end because other registered fields may come first; the characters passed
    // in follow the fields.
    const ManagedText& field = texts[texts.size() - 2];
    EXPECT_EQ(field.FieldId, "Kestrova.Tests.Menu+Inner.Caption");
    EXPECT_EQ(field.FieldValue, "Settings");
    EXPECT_EQ(field.Category, "Menu");
    EXPECT_EQ(field.Comment, "top caption");
    const ManagedText& character = texts.back();
    EXPECT_EQ(character.FieldId, "Mira");
    EXPECT_EQ(character.FieldValue, "Mira Vell");
    EXPECT_EQ(character.Category, "CharacterNames");
    EXPECT_EQ(character.Comment, std::nullopt);

    ManagedTextSet set;
    EXPECT_TRUE(set.Add(ManagedText{"a", "first", "x", std::nullopt}));
    // Only the field id decides identity: another value and category do not make a new entry, and
    // the first one stays.
    EXPECT_FALSE(set.Add(ManagedText{"a", "second", "y", std::nullopt})) << "one entry per field id";
    EXPECT_EQ(set.begin()->FieldValue, "first");
}

} // namespace Kestrova::managedtexttest
