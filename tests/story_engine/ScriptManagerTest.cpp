// Scripts by name under "Scripts": the global defines, the cache and its
// events, failures that end a load, the start script, external scripts and
// localized merges.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/lib/Files.h"
#include "story/engine/localization/LocalizationManager.h"
#include "story/engine/resources/ProjectResources.h"
#include "story/engine/resources/ResourceProviderManager.h"
#include "story/engine/script/ScriptAssetConverters.h"
#include "story/engine/script/ScriptLocalization.h"
#include "story/engine/script/ScriptManager.h"
#include "tests/story_engine/ResourceTestSupport.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TempDir.h"

namespace Kestrova {
namespace scriptmanager_test {

// The texts of a script's print commands, in play order.
std::vector<std::string> PrintedTexts(const Script& script) {
    // The result holds the commands' texts as CollectAllCommandLines lists them, inline ones
    // included, so one line of script can give several entries. A print command without a "text"
    // parameter would break the dereference below.
    std::vector<std::string> out;
    for (const auto& line : script.CollectAllCommandLines()) {
        if (line->CommandName() == "print") out.push_back(*line->CommandParameters().Find("text"));
    }
    return out;
}

// Started can be called more than once in a test: each call replaces the localization and the
// manager, while the files in data_ and the provider manager stay. A test can thus write a script,
// start again and look at the difference.
class ScriptManagerTest : public restest::EngineTest {
protected:
    // The members are built before this body runs, so data_ already has its folder here. Pointing
    // the application at it makes local resources come from the temporary folder and not from a
    // real one.
    ScriptManagerTest() { pf::Application::SetDataFolder(data_.path()); }

    // A script file of the local provider: "<data>/Resources/<path>.kesto".
    void WriteScript(const std::string& path, const std::string& text) {
        // The text is copied byte for byte, so a byte-order mark or non-ASCII bytes in a test's
        // string reach the file unchanged. The path is given without its extension, as the loaders
        // name it.
        restest::WriteFile(data_ / ("Resources/" + path + ".kesto"), restest::Bytes(text.begin(), text.end()));
    }

    // Writes the services in the order they depend on each other: the locale is set before the
    // manager exists. The returned reference holds until the next call, which replaces manager_.
    ScriptManager& Started(ScriptsConfiguration config = {}, const std::string& locale = "en") {
        localization_ = std::make_unique<LocalizationManager>(LocalizationConfiguration{}, providers_);
        Await(localization_->InitializeServiceAsync());
        Await(localization_->LoadSettingsAsync(LocalizationManager::Settings{locale}));
        manager_ = std::make_unique<ScriptManager>(config, providers_, *localization_);
        // The handlers go on before the manager initializes, so events raised during
        // initialization land in events_ too. Tests that compare the whole list clear it after
        // Started for that reason.
        manager_->OnScriptLoadStarted.Add([this] { events_.push_back("started"); });
        manager_->OnScriptLoadCompleted.Add([this] { events_.push_back("completed"); });
        Await(manager_->InitializeServiceAsync());
        return *manager_;
    }

    // For loads that are expected to finish. Tests that expect a fault keep the task and step the
    // engine themselves, so they can look at its state before taking the result.
    std::shared_ptr<Script> Load(const std::string& name) { return Await(manager_->LoadScriptAsync(name)); }

    // Members are destroyed in reverse order, so the manager goes before the localization and the
    // providers it was built with, and the folder goes last.
    dwtest::TempDir data_;
    ResourceProviderManager providers_{ResourceProviderConfiguration{}};
    std::unique_ptr<LocalizationManager> localization_;
    std::unique_ptr<ScriptManager> manager_;
    std::vector<std::string> events_;
};

TEST_F(ScriptManagerTest, ScriptsLoadByNameWithTheGlobalDefinesAndAreKept) {
    // The key ends at the first blank and the rest is the value, so Port becomes "Harbor of
    // Lanterns" with its blanks.
    WriteScript("Scripts/Defines", ">Port Harbor of Lanterns\n>Lead Mira");
    // The local Port stands between the two text lines: the first still sees the global value, the
    // second the local one.
    WriteScript("Scripts/Story", "# Start\nLead: This is {Port}.\n>Port the old quay\nLead: And {Port}.");
    ScriptsConfiguration config;
    config.GlobalDefinesScript = "Defines";
    auto& manager = Started(config);
    events_.clear();

    auto story = Load("Story");
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->Name(), "Story");
    EXPECT_EQ(PrintedTexts(*story), (std::vector<std::string>{"This is Harbor of Lanterns.", "And the old quay."}))
        << "a local define takes over from its line on";
    // The author before the colon is replaced without braces: "Lead" becomes the actor "Mira".
    EXPECT_EQ(*story->CollectAllCommandLines()[0]->CommandParameters().Find("actor"), "Mira");
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "completed"}));
    EXPECT_FALSE(manager.IsLoadingScripts());

    // This compares pointers, so an equal script parsed a second time would not pass.
    EXPECT_EQ(Load("Story"), story) << "the kept script, not a new parse";
    // Two events came from the first load and two from this one, hence four.
    EXPECT_EQ(events_.size(), 4u) << "a kept script still raises both events";
    ASSERT_NE(manager.ProjectLoader()->GlobalDefinesScript, nullptr);
    EXPECT_EQ(manager.ProjectLoader()->GlobalDefinesScript->DefineLines().size(), 2u);
    // With the flag set the name is the full path with its "Scripts" prefix; the calls without it
    // use the short name for the same script.
    EXPECT_TRUE(manager.ProjectLoader()->IsLoaded("Scripts/Story", true));
    // The loader itself parses again and replaces what it kept.
    const auto reparsed = Await(manager.ProjectLoader()->LoadAsync("Story"));
    // The old script is still held by story, so the new one cannot sit at the same address and the
    // comparison is reliable.
    EXPECT_NE(reparsed, story);
    EXPECT_EQ(manager.ProjectLoader()->GetLoadedOrNull("Story"), reparsed);
    // The manager hands out what its loader keeps now, so a parse made directly on the loader also
    // changes what later loads by name return.
    EXPECT_EQ(Load("Story"), reparsed);
}

TEST_F(ScriptManagerTest, AMissingScriptIsLoggedAndGivesNone) {
    auto& manager = Started();
    // A script that is not there is a null result and not a fault, so callers have to check the
    // pointer.
    EXPECT_EQ(Load("Nope"), nullptr);
    EXPECT_EQ(log.Errors().back(), "Failed to load `Scripts/Nope` kestrova script.");
    EXPECT_FALSE(manager.IsLoadingScripts());
    // The closing event comes for a failed load as well; a listener that shows a loading screen on
    // "started" can rely on it to take the screen down.
    EXPECT_EQ(events_.back(), "completed");
}

// A text that does not parse fails the load for its caller, and the manager
// does not stay "loading" after it: the next load works as usual. Loading
// every script leaves that one out, logged, and gives the others.
TEST_F(ScriptManagerTest, AParseErrorFailsTheLoadAndClearsTheLoadingFlag) {
    // The two parameter names differ only in case, and that is enough for the line to fail with
    // ScriptParseException.
    WriteScript("Scripts/Broken", "# Start\n@cmd a:1 A:2");
    WriteScript("Scripts/Fine", "Hello.");
    auto& manager = Started();
    events_.clear();

    // The task is kept and stepped by hand, because the fault itself is what the test looks at.
    // GetResult below rethrows the parse error to the caller.
    const auto broken = manager.LoadScriptAsync("Broken");
    while (!broken.IsCompleted()) engine().Step(0.02f);
    EXPECT_TRUE(broken.IsFaulted());
    EXPECT_THROW(broken.GetResult(), ScriptParseException);
    EXPECT_FALSE(manager.IsLoadingScripts());
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "completed"}));
    // A failed parse leaves nothing in the loader, so a later load of the name cannot be answered
    // from a half-made script.
    EXPECT_FALSE(manager.ProjectLoader()->IsLoaded("Broken"));

    // Loading everything treats the same broken text differently from loading it by name: the
    // whole succeeds and the error goes to the log.
    const auto all = manager.LoadAllScriptsAsync();
    while (!all.IsCompleted()) engine().Step(0.02f);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    std::vector<std::string> names;
    for (const auto& script : all.GetResult()) names.push_back(script ? script->Name() : "none");
    // The script left out keeps its place as a null pointer, so the result has two entries for two
    // files and callers must skip the empty one.
    EXPECT_EQ(names, (std::vector<std::string>{"none", "Fine"}));
    ASSERT_FALSE(log.Errors().empty());
    // Only the beginning is compared, since the text of the parse error follows it.
    EXPECT_TRUE(log.Errors().back().starts_with("Failed to load `Scripts/Broken` kestrova script, left out: "))
        << log.Errors().back();
    EXPECT_FALSE(manager.IsLoadingScripts());

    ASSERT_NE(Load("Fine"), nullptr);
    EXPECT_FALSE(manager.IsLoadingScripts());
}

// A script file at the size cap loads; one byte more is refused before it
// is parsed, with a line naming the cap, and loading every script leaves
// only it out.
TEST_F(ScriptManagerTest, AScriptOverTheSizeCapIsRefusedBeforeItIsParsed) {
    // Pads "Hello.\n; " with x up to the exact size. The prefix is 9 bytes, so a size of 100 adds
    // 91; a size below 9 would wrap the unsigned subtraction. The padding sits in a comment line,
    // which leaves "Hello." as the one printed text.
    const auto sized = [](std::size_t size) {
        std::string text = "Hello.\n; ";
        text.append(size - text.size(), 'x');
        return text;
    };
    WriteScript("Scripts/AtCap", sized(Script::MaxTextBytes));
    WriteScript("Scripts/OverCap", sized(Script::MaxTextBytes + 1));
    auto& manager = Started();

    const auto atCap = Load("AtCap");
    ASSERT_NE(atCap, nullptr);
    EXPECT_EQ(PrintedTexts(*atCap), (std::vector<std::string>{"Hello."}));
    const auto over = manager.LoadScriptAsync("OverCap");
    while (!over.IsCompleted()) engine().Step(0.02f);
    // Past the text cap the load faults, unlike a missing script, which gives null.
    ASSERT_TRUE(over.IsFaulted());
    try {
        over.GetResult();
        ADD_FAILURE() << "no refusal";
    } catch (const ScriptParseException& error) {
        // The cap is read from the constant, so changing MaxTextBytes does not break this check;
        // only the wording around the number is fixed.
        EXPECT_NE(std::string(error.what()).find("more than the " + std::to_string(Script::MaxTextBytes)),
                  std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(manager.ProjectLoader()->IsLoaded("OverCap"));
    EXPECT_FALSE(manager.IsLoadingScripts());
}

// A script file past what a script and its byte-order mark may hold is
// refused by its size, before it is read: at that size it loads, one byte
// more gives none with a line naming the file and the cap, and a file far
// past it costs no more memory than a small one.
TEST_F(ScriptManagerTest, AScriptFilePastTheCapIsRefusedByItsSizeBeforeItIsRead) {
    // The three extra bytes are the UTF-8 byte-order mark, which belongs to the file but not to
    // the script's text.
    const std::size_t most = Script::MaxTextBytes + 3;
    const auto sized = [](std::size_t size) {
        // The mark is counted in the size, so the file at the limit holds exactly MaxTextBytes of
        // text after it and meets both caps at once.
        std::string text = "\xEF\xBB\xBFHello.\n; ";
        text.append(size - text.size(), 'x');
        return text;
    };
    WriteScript("Scripts/AtMost", sized(most));
    WriteScript("Scripts/OnePast", sized(most + 1));
    // 32 shifted by 20 bits is 33,554,432 bytes, large enough that reading the file would show
    // clearly in the memory peak below.
    WriteScript("Scripts/FarPast", sized(std::size_t{32} << 20));
    Started();

    const auto atMost = Load("AtMost");
    ASSERT_NE(atMost, nullptr);
    EXPECT_EQ(PrintedTexts(*atMost), (std::vector<std::string>{"Hello."}));

    // One byte past the file's limit gives null and not a fault: the resource is refused before
    // there is a text to parse, so the load ends like that of a missing script.
    EXPECT_EQ(Load("OnePast"), nullptr);
    EXPECT_TRUE(log.Has("OnePast.kesto` resource using local file system: the file is " + std::to_string(most + 1) +
                        " bytes, more than the " + std::to_string(most) + " it may have: not read"));
    EXPECT_EQ(log.Errors().back(), "Failed to load `Scripts/OnePast` kestrova script.");

    // The peak is reset just before the load, so that the files written above do not count. Where
    // the peak cannot be measured this gives false and the memory check is skipped, while the
    // refusal itself is still tested.
    const bool peakKnown = dwtest::ResetPeakInUse();
    const std::size_t before = dwtest::InUseBytes();
    EXPECT_EQ(Load("FarPast"), nullptr);
    if (peakKnown) {
        const std::size_t peak = dwtest::PeakInUseBytes();
        // The values are unsigned, so the difference is taken only when the peak lies above the
        // start; otherwise it would wrap to a huge number and fail.
        EXPECT_LT(peak > before ? peak - before : 0, Script::MaxTextBytes) << "the refused file was read";
    }
}

TEST_F(ScriptManagerTest, TheStartScriptIsTheConfiguredOneElseTheFirstFound) {
    {
        ScriptsConfiguration config;
        config.StartGameScript = "Chapter2";
        // No file named Chapter2 exists here: a configured name is given back as it is, without a
        // look at whether the script can be found.
        EXPECT_EQ(Started(config).StartGameScriptName(), "Chapter2");
    }
    EXPECT_EQ(Started().StartGameScriptName(), std::nullopt) << "no script at all";
    WriteScript("Scripts/Intro", "Hi.");
    // Started builds and initializes a new manager, so the script written just before is there
    // when it looks for one.
    EXPECT_EQ(Started().StartGameScriptName(), "Intro");
}

TEST_F(ScriptManagerTest, AllScriptsLoadTogetherAndReloadParsesAgain) {
    WriteScript("Scripts/A", "a");
    WriteScript("Scripts/B", "b");
    // Lies beside the "Scripts" folder, to show that loading everything stays below that prefix.
    WriteScript("Other/C", "c");
    auto& manager = Started();
    events_.clear();
    const auto all = Await(manager.LoadAllScriptsAsync());
    std::vector<std::string> names;
    for (const auto& script : all) {
        ASSERT_NE(script, nullptr);
        names.push_back(script->Name());
    }
    // Sorted, so that this test does not depend on the order in which the scripts come.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B"})) << "only what lies under Scripts";
    // One pair of events covers the whole batch, not one pair for each script.
    EXPECT_EQ(events_, (std::vector<std::string>{"started", "completed"}));

    // Holding the old script keeps its address taken, so the different pointer after the reload
    // proves a new parse.
    const auto kept = manager.ProjectLoader()->GetLoadedOrNull("A");
    ASSERT_NE(kept, nullptr);
    const auto again = Await(manager.ReloadAllScriptsAsync());
    EXPECT_EQ(again.size(), 2u);
    EXPECT_NE(manager.ProjectLoader()->GetLoadedOrNull("A"), kept);
    manager.UnloadAllScripts();
    EXPECT_FALSE(manager.ProjectLoader()->IsLoaded("A"));
}

// External scripts run commands written by anyone: nothing of them loads
// unless the configuration turns modding on, and then only from local files.
TEST_F(ScriptManagerTest, ExternalScriptsLoadOnlyWhenModdingIsOn) {
    // The same file serves both halves of the test; only the configuration differs.
    WriteScript("Scripts/Mod", "@set g_all=1");
    auto& off = Started();
    events_.clear();
    EXPECT_FALSE(off.CommunityModdingEnabled());
    // With modding off the call still completes and gives an empty list, so callers need no check
    // of their own before it.
    EXPECT_TRUE(Await(off.LoadExternalScriptsAsync()).empty());
    EXPECT_TRUE(events_.empty()) << "no event while off";
    EXPECT_EQ(off.ExternalLoader(), nullptr);

    ScriptsConfiguration config;
    config.EnableCommunityModding = true;
    // Cleared so that whatever is found below was logged while the second manager was being
    // started.
    log.Clear();
    // The first manager is destroyed by this call, so the reference off must not be used from here
    // on.
    auto& on = Started(config);
    EXPECT_FALSE(log.Texts().empty()) << "turning modding on is announced";
    const auto mods = Await(on.LoadExternalScriptsAsync());
    ASSERT_EQ(mods.size(), 1u);
    EXPECT_EQ(mods[0]->Name(), "Mod");
    EXPECT_EQ(on.config.ExternalLoader.ProviderTypes, (std::vector<ResourceProviderType>{ResourceProviderType::Local}));
}

TEST_F(ScriptManagerTest, BuiltInScriptsComeThroughTheProjectResources) {
    // The asset is registered under its full path, and the list of paths below is what lets it be
    // found without a file.
    pf::Resources::Register<::ScriptAsset>("Scripts/Built", [] { return ::ScriptAsset::Create("Built", "Built in."); });
    pf::Resources::Register(ProjectResources::ResourcePath,
                            pf::NewAsset<ProjectResources>(std::vector<std::string>{"Scripts/Built"}));
    // The test builds its own providers and services after the registration and leaves those of
    // the fixture alone. No locale is set, so the default one applies.
    ResourceProviderManager providers{ResourceProviderConfiguration{}};
    LocalizationManager localization(LocalizationConfiguration{}, providers);
    Await(localization.InitializeServiceAsync());
    ScriptManager manager(ScriptsConfiguration{}, providers, localization);
    Await(manager.InitializeServiceAsync());
    // The start script is picked by searching the resources, so finding it here shows that the
    // project list is searched too, not just loaded from by name.
    EXPECT_EQ(manager.StartGameScriptName(), "Built");
    const auto script = Await(manager.LoadScriptAsync("Built"));
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(PrintedTexts(*script), (std::vector<std::string>{"Built in."}));
}

TEST_F(ScriptManagerTest, OurContentScriptsAllLoadWithTheirGlobalDefines) {
    const std::string folder = std::string(DW_SOURCE_DIR) + "/content/story/scripts";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".kesto") continue;
        const std::string text = pf::Files::ReadAllText(entry.path().string());
        // The content is copied into the temporary folder under its file name, so the scripts load
        // through the usual local provider. Every file lands directly under Scripts.
        WriteScript("Scripts/" + entry.path().stem().string(), text);
    }
    ScriptsConfiguration config;
    config.GlobalDefinesScript = "GlobalDefines";
    auto& manager = Started(config);
    const auto all = Await(manager.LoadAllScriptsAsync());
    // A lower bound, so that new content does not break the test. A script that failed to load
    // would show as a null entry below.
    EXPECT_GE(all.size(), 3u);
    for (const auto& script : all) EXPECT_NE(script, nullptr);
    EXPECT_TRUE(log.Errors().empty());
    const auto prologue = Load("Harbor_Prologue");
    ASSERT_NE(prologue, nullptr);
    // Compared with its trailing blank: the parser must not trim a printed text at its end.
    EXPECT_EQ(PrintedTexts(*prologue)[0], "So this is Harbor of Lanterns. ");
}

// --- localization ---

class ScriptLocalizationTest : public ScriptManagerTest {
protected:
    // Parses the line alone as a script of its own and takes its hash. The result matches the same
    // line inside "Story" at another index, so the hash must not depend on the script's name or
    // the line's position.
    static std::string HashOf(const std::string& line) { return Script("h", line).Lines()[0]->ContentHash(); }
};

TEST_F(ScriptLocalizationTest, TheSelectedLanguageReplacesLinesByTheirHash) {
    // The line indices used below count from 0: the label, "Good evening.", the wait command,
    // "Unchanged."
    WriteScript("Scripts/Story", "# Start\nMira: Good evening.\n@wait 1\nMira: Unchanged.");
    // The translation has the same path as its source, below the locale's folder. Each label holds
    // the hash of a source line, and the lines up to the next label replace it.
    WriteScript("Localization/ja/Scripts/Story", "; translated\n# " + HashOf("Mira: Good evening.") +
                                                     "\nMira: Konbanwa.\nMira: Ii yoru [wait 1] desu ne.\n"
                                                     "# " + HashOf("Mira: Good evening.") + "\nMira: Second block.\n"
                                                     "# ffffffff\nMira: Matches nothing.\n# " + HashOf("@wait 1") +
                                                     "\n@wait 2");
    pf::Files::CreateDirectory(data_ / "Resources/Localization/ja");
    Started({}, "ja");
    // Checked first, because with another locale the source text would load and the failures below
    // would mislead.
    ASSERT_EQ(localization_->SelectedLocale(), "ja");
    const auto story = Load("Story");
    ASSERT_NE(story, nullptr);

    EXPECT_EQ(PrintedTexts(*story),
              (std::vector<std::string>{"Konbanwa.", "Ii yoru ", " desu ne.", "Unchanged."}))
        << "the first block of a label wins; a label of no line changes nothing";
    const auto& merged = *story->Lines()[1];
    ASSERT_EQ(merged.Type(), ScriptLineType::GenericText);
    // The cast is unchecked and relies on the type asserted just above.
    const auto& commands = static_cast<const GenericTextScriptLine&>(merged).InlinedCommandLines();
    std::vector<std::string> names;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // The two translated lines are merged into one, so their commands are numbered through
        // from 0 to 4 instead of starting again with the second line.
        EXPECT_EQ(commands[i]->InlineIndex(), static_cast<int>(i));
        // The commands take over the position and script name of the source line, not those of the
        // translation file, so a position in the script means the same in every language.
        EXPECT_EQ(commands[i]->LineIndex(), 1);
        EXPECT_EQ(commands[i]->ScriptName(), "Story");
        names.push_back(commands[i]->CommandName());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"print", "print", "wait", "print", "WaitForInput"}))
        << "a line without inline commands prints without a wait of its own";
    EXPECT_EQ(*commands[0]->CommandParameters().Find("actor"), "Mira");
    EXPECT_EQ(story->CountCommandsAtLine(1), 5);

    // A command line is translated too, by a command line.
    const auto& wait = *story->Lines()[2];
    ASSERT_EQ(wait.Type(), ScriptLineType::GenericText);
    // The wait line has turned from a command line into a text line that holds the command inline.
    // Its value was given without a name and is found under the empty one.
    EXPECT_EQ(*static_cast<const GenericTextScriptLine&>(wait).InlinedCommandLines()[0]->CommandParameters().Find(""),
              "2");
    EXPECT_EQ(story->GenericTextLines().size(), 2u) << "the typed lists keep what the source held";
    EXPECT_EQ(story->CommandLines().size(), 1u);
}

// A translation line that does not parse loses that script alone.
TEST_F(ScriptLocalizationTest, ABadTranslationLeavesOnlyItsScriptOutOfTheWhole) {
    WriteScript("Scripts/Story", "Mira: Good evening.");
    WriteScript("Scripts/Other", "Mira: Good night.");
    // The define has a key and no value, which the parser refuses, so the translation and not the
    // source is what fails here.
    WriteScript("Localization/ja/Scripts/Story", "# " + HashOf("Mira: Good evening.") + "\n>Bonjour");
    WriteScript("Localization/ja/Scripts/Other", "# " + HashOf("Mira: Good night.") + "\nMira: Oyasumi.");
    auto& manager = Started({}, "ja");
    const auto all = manager.LoadAllScriptsAsync();
    while (!all.IsCompleted()) engine().Step(0.02f);
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    std::vector<std::string> loaded;
    // The script left out is a null entry and is skipped. at(0) throws if a script printed
    // nothing, instead of reading past the end.
    for (const auto& script : all.GetResult())
        if (script) loaded.push_back(script->Name() + ": " + PrintedTexts(*script).at(0));
    EXPECT_EQ(loaded, (std::vector<std::string>{"Other: Oyasumi."}));
    ASSERT_FALSE(log.Errors().empty());
    // The log names the source path, although the bad line stands in the translation.
    EXPECT_TRUE(log.Errors().back().starts_with("Failed to load `Scripts/Story` kestrova script, left out: "))
        << log.Errors().back();
    EXPECT_FALSE(manager.IsLoadingScripts());
}

TEST_F(ScriptLocalizationTest, ALocalizedScriptWithoutItsSourceIsNone) {
    WriteScript("Localization/ja/Scripts/Orphan", "# 0\nMira: Konbanwa.");
    auto& manager = Started({}, "ja");
    // A translation only replaces lines of a source, so without one there is nothing to merge into
    // and the load gives null.
    EXPECT_EQ(Load("Orphan"), nullptr);
    EXPECT_EQ(log.Errors().back(), "Failed to load source text of the `Scripts/Orphan` kestrova script.");
    EXPECT_FALSE(manager.IsLoadingScripts());
}

TEST_F(ScriptLocalizationTest, TheSourceLanguageTakesTheSourceTextAlone) {
    WriteScript("Scripts/Story", "Mira: Good evening.");
    // The label matches the source line, so the selected locale alone keeps this text out.
    WriteScript("Localization/ja/Scripts/Story", "# " + HashOf("Mira: Good evening.") + "\nMira: Konbanwa.");
    Started({}, "en");
    EXPECT_EQ(PrintedTexts(*Load("Story")), (std::vector<std::string>{"Good evening."}));
}

TEST_F(ScriptLocalizationTest, MalformedLinesAreWarningsAndLabelsMatchExactly) {
    const Script source("Story", "Mira: Hello.\nMira: Bye.");
    const std::string hash = HashOf("Mira: Hello.");
    // The label differs from the real hash only in case. That needs at least one letter in the
    // hash; with digits alone both labels would be the same and the count of terms below would
    // drop to one.
    std::string upper = hash;
    // The cast to unsigned char is required: toupper is undefined for negative values other than
    // EOF.
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const Script localization("Story-ja", "Mira: Before any label.\n# " + upper + "\nMira: Wrong case.\n# " +
                                              HashOf("Mira: Bye.") + "\n; only a comment\n# " + hash +
                                              "\n; a comment\nMira: Hallo.");
    const auto terms = ScriptLocalization::GenerateLocalizationTerms(localization);
    // The block for "Bye." holds a comment and no text, so it yields no term and its source line
    // stays as it is.
    EXPECT_EQ(terms.size(), 2u) << "the upper-case label and the hash of the line before it; the empty block is dropped";
    EXPECT_FALSE(terms.contains(HashOf("Mira: Bye.")));
    ASSERT_EQ(log.Texts().size(), 1u);
    // The text before the first label belongs to no hash. It is reported and skipped, and the
    // number counts from 1 although line indices count from 0.
    EXPECT_EQ(log.Texts()[0], "Possibly malformed localization script encountered: script `Story-ja` at line #1.");

    Script merged("Story", "Mira: Hello.\nMira: Bye.");
    // Changes the given script in place. "Hello." finds its exact label and becomes "Hallo."; the
    // upper-case label is ignored.
    ScriptLocalization::LocalizeScript(merged, localization);
    EXPECT_EQ(PrintedTexts(merged), (std::vector<std::string>{"Hallo.", "Bye."}));

    Script untouched("Story", "Mira: Hello.");
    // Without a label there are no terms, so the script passes through unchanged.
    ScriptLocalization::LocalizeScript(untouched, Script("Story-ja", "Mira: No labels at all."));
    EXPECT_EQ(PrintedTexts(untouched), (std::vector<std::string>{"Hello."}));
    (void)source;
}

TEST(ScriptAssetConverterTest, KestoBytesBecomeTheScriptText) {
    dw::test::CapturedLog log;
    KestoToScriptAssetConverter kesto;
    ASSERT_EQ(kesto.Representations().size(), 1u);
    EXPECT_EQ(kesto.Representations()[0].Extension, ".kesto");
    EXPECT_EQ(kesto.Representations()[0].MimeType, "text/plain");
    // The mark at the start has to go, while the two-byte letter inside the word has to stay,
    // which shows that the bytes are taken as UTF-8.
    const std::string text = "\xEF\xBB\xBFMira: H\xC3\xA9llo";
    auto* asset = kesto.ConvertTyped(RawBytes(text.begin(), text.end()));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Script(), "Mira: H\xC3\xA9llo");
    // The untyped path must hold exactly a ScriptAsset pointer; any_cast throws on any other type,
    // a const pointer included.
    auto* fromObject = std::any_cast<::ScriptAsset*>(kesto.Convert(std::any(RawBytes{'a'})));
    EXPECT_EQ(fromObject->Script(), "a");

    GDocToScriptAssetConverter doc;
    // No extension is given, so these documents can be recognized by their MIME type alone.
    EXPECT_FALSE(doc.Representations()[0].Extension.has_value());
    EXPECT_EQ(doc.Representations()[0].MimeType, "application/vnd.google-apps.document");
}

} // namespace scriptmanager_test
} // namespace Kestrova
