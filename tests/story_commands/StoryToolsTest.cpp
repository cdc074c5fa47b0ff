// The story development tools: the menu's folder listing and episode
// buttons, the name parse of a story file, the outside text file merged only
// when it is the one there, a picked script played after a state reset, the
// release build that leaves it all off, the folder browser's story kinds and
// reused scroll lists, and the by-line merge of a localised script.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/text/LocalizationDB.h"
#include "core/text/LocalizationData.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasTypes.h"
#include "platform/canvas/Dropdown.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Files.h"
#include "story/commands/mode/KestoCustomUIButton.h"
#include "story/commands/mode/ZovuzaStoryTool.h"
#include "story/engine/script/Script.h"
#include "story/engine/state/StateManager.h"
#include "tests/story_commands/StoryScriptsRun.h"
#include "tests/support/CoreRoleDoubles.h"

namespace Kestrova::storytoolstest {

using Strings = std::vector<std::string>;

// Drives the story development tool and its folder browser against script files written below the
// test's data folder. A test first writes its files, then builds the menu and the tool, since the
// lists are filled as the tool wakes; after that it presses menu buttons or calls PlayScript
// directly. Results are read from the tool's lists, from the fields of the shared story player
// and, where a script runs, from the printed lines. The localisation table and language are static
// state, so the fixture saves and restores them around each test.
class StoryToolsTest : public dwtest::StoryScriptsRun {
protected:
    void SetUp() override {
        StoryScriptsRun::SetUp();
        // As the client's registration does: a dropdown's list is a copy of its model.
        pf::canvas::RegisterCanvasTypes();
        pf::Application::SetDevelopmentBuild(true);
        savedText = LocalizationDB::localData;
        savedLanguage = LocalizationDB::language;
    }
    void TearDown() override {
        LocalizationDB::localData = savedText;
        LocalizationDB::language = savedLanguage;
        // The merge flag is cleared rather than restored: a test that stops in the middle of a
        // merge would otherwise hand a raised flag to the next one.
        LocalizationDB::isMerging = false;
        StoryScriptsRun::TearDown();
    }
    void Write(const std::string& path, const std::string& text = "x") {
        const std::string full = data.path() + path;
        // The folders go first, so a test can name a path several levels deep that does not exist
        // yet. The path must start with a slash, as it is joined to the data folder without one.
        pf::Files::CreateDirectory(pf::Files::DirectoryName(full));
        pf::Files::WriteAllText(full, text);
    }
    // The object at "a/b" below the parent, made level by level.
    static pf::SceneObject* Nested(pf::SceneObject& parent, const std::string& path) {
        pf::SceneObject* at = &parent;
        std::size_t start = 0;
        // The bound includes the path's size, so the last name is handled by the same loop. For
        // "a/b", start runs 0, 2, 4: "a" is made at 0, "b" at 2, and 4 is past the size of 3. An
        // empty path or a trailing slash would therefore make a child with an empty name.
        while (start <= path.size()) {
            // When no slash is left, find gives npos, and the minimum turns that into the path's
            // end, which makes the last name end there.
            const std::size_t slash = std::min(path.find('/', start), path.size());
            // An existing child is reused, which matters for the menu: the story dropdown and the
            // four episode buttons all have to land in one Container_StoryList, not in five of the
            // same name.
            at = pf::FindOrCreateChild(*at, path.substr(start, slash - start), pf::TemplateRoot::UI);
            start = slash + 1;
        }
        return at;
    }
    // A menu with its two lists and six buttons, and the tool on it.
    ZovuzaStoryTool* MakeTool() {
        pf::SceneObject* holder = pf::SceneObject::Create("Tool");
        // The holder stays inactive until the menu has been assigned. The activation at the end
        // then wakes the tool with a menu to bind, so callers can check its dropdowns and lists
        // without stepping a frame.
        holder->SetActive(false);
        menu = pf::SceneObject::CreateUI("Menu");
        for (const char* path : {"Container_SampleList/Dropdown_SampleList", "Container_StoryList/Dropdown_StoryList"})
            Nested(*menu, path)->AddComponent<pf::canvas::Dropdown>();
        for (const char* path : {"Container_Button/Load_Story", "Container_Button/Load_Sample",
                                 "Container_StoryList/Button_Ep03", "Container_StoryList/Button_Ep04",
                                 "Container_StoryList/Button_Ep05", "Container_StoryList/Button_Ep06"})
            Nested(*menu, path)->AddComponent<pf::canvas::Button>();
        auto* tool = holder->AddComponent<ZovuzaStoryTool>();
        tool->objectContainerMenu = menu;
        holder->SetActive(true);
        return tool;
    }
    static Strings Options(pf::canvas::Dropdown* dropdown) {
        Strings texts;
        for (const auto& option : dropdown->options()) texts.push_back(option.text);
        return texts;
    }
    pf::canvas::Button* MenuButton(const char* path) const {
        // Works only after MakeTool and only for a path made there, because the found transform is
        // used without a null check.
        return menu->transform()->Find(path)->gameObject()->GetComponent<pf::canvas::Button>();
    }

    // Set by MakeTool and null before it. Tests that build the tool from its template leave it
    // null and look the controls up under the template's root.
    pf::SceneObject* menu = nullptr;
    pf::OrderedMap<std::string, std::string> savedText;
    SupportLanguage savedLanguage{};
};

TEST_F(StoryToolsTest, TheMenuListsTheEpisodesAndSamplesScriptsAndItsButtonsSwitchEpisodes) {
    const std::string scripts = "/AssetBundles/ZovuzaStory/ZovuzaStoryScript/";
    // Episode03 gets two scripts and one text file. Only the two .kesto names may turn up, which
    // shows that the listing filters by extension, and that this folder is the one listed before
    // any button is pressed.
    Write(scripts + "Episode03/E03S01.kesto");
    Write(scripts + "Episode03/E03S02.kesto");
    Write(scripts + "Episode03/Notes.txt");
    Write(scripts + "Episode04/E04S01.kesto");
    Write(scripts + "Sample/Demo.kesto");
    ZovuzaStoryTool* tool = MakeTool();
    EXPECT_EQ(ZovuzaStoryTool::inst(), tool);
    ASSERT_NE(tool->dropdownStoryList, nullptr);
    ASSERT_NE(tool->buttonEp06, nullptr);
    Strings stories = tool->listStoryFileInfo;
    // The order in which a folder lists its files is not fixed, so a sorted copy is compared with
    // the expected names. The tool's own list stays unsorted, because the dropdown must show
    // exactly that order.
    std::sort(stories.begin(), stories.end());
    EXPECT_EQ(stories, (Strings{"E03S01.kesto", "E03S02.kesto"}));
    EXPECT_EQ(Options(tool->dropdownStoryList.Get()), tool->listStoryFileInfo);
    EXPECT_EQ(tool->listSampleFileInfo, Strings{"Demo.kesto"});
    EXPECT_EQ(Options(tool->dropdownSampleList.Get()), Strings{"Demo.kesto"});

    MenuButton("Container_StoryList/Button_Ep04")->Press();
    // The prefix ends in a slash, which substr drops before "/Episode04" is added; otherwise the
    // expected path would hold two slashes in a row.
    EXPECT_EQ(tool->storyPath, scripts.substr(0, scripts.size() - 1) + "/Episode04");
    EXPECT_EQ(tool->listStoryFileInfo, Strings{"E04S01.kesto"});
    EXPECT_EQ(Options(tool->dropdownStoryList.Get()), Strings{"E04S01.kesto"});
    // No Episode06 folder was written. The press must still clear the E04S01 entry left by the
    // previous button, both in the list and in the dropdown.
    MenuButton("Container_StoryList/Button_Ep06")->Press();
    EXPECT_TRUE(tool->listStoryFileInfo.empty()) << "a missing folder lists nothing";
    EXPECT_TRUE(tool->dropdownStoryList->options().empty());
}

TEST_F(StoryToolsTest, OnlyAStoryFileNamedByEpisodeAndStageIsParsedAndOnlyWithLocalisation) {
    ZovuzaStoryTool* tool = MakeTool();
    struct Case {
        ZovuzaStoryTool::ScriptType type;
        bool localisation;
        const char* file;
        int episode, stage;
        const char* path;
    };
    using Type = ZovuzaStoryTool::ScriptType;
    const std::string story = "Assets/AssetBundles/ZovuzaStory/ZovuzaStoryScript/Episode03/";
    const std::string sample = "Assets/AssetBundles/ZovuzaStory/ZovuzaStoryScript/Sample/";
    // Only the first case meets all conditions: E03S02 gives episode 3 and stage 2. Turning
    // localisation off, or picking the sample kind, gives 0 and 0 for the same name, and so do
    // names of another shape, such as "Intro.kesto" or the short "E3".
    for (const Case& each : {Case{Type::Story, true, "E03S02.kesto", 3, 2, "E03S02.kesto"},
                             Case{Type::Story, false, "E03S02.kesto", 0, 0, "E03S02.kesto"},
                             Case{Type::Sample, true, "E03S02.kesto", 0, 0, "E03S02.kesto"},
                             Case{Type::Story, true, "Intro.kesto", 0, 0, "Intro.kesto"},
                             Case{Type::Story, true, "E3", 0, 0, "E3"}}) {
        // Both numbers start at 9, a value no case expects, so a 0 afterwards proves that
        // PlayScript reset them and did not just leave them alone.
        tool->EpisodeNumber = tool->StageNumber = 9;
        tool->viewScriptType = each.type;
        tool->useLocalization = each.localisation;
        // None of these files exists on disk. The player's file name and path are set all the
        // same, and the folder depends on the script kind alone: Sample for samples, the tool's
        // starting Episode03 folder for stories.
        tool->PlayScript(each.file);
        EXPECT_EQ(tool->EpisodeNumber, each.episode) << each.file;
        EXPECT_EQ(tool->StageNumber, each.stage) << each.file;
        EXPECT_EQ(ZovuzaStoryPlayer::inst()->scriptFileName, each.file);
        EXPECT_EQ(ZovuzaStoryPlayer::inst()->scriptFilePath,
                  (each.type == Type::Story ? story : sample) + each.path);
    }
}

TEST_F(StoryToolsTest, TheOutsideTextMergesOnlyWhenItIsTheOneFileAndThePickedScriptPlaysAfterAReset) {
    Start({{"Picked", "@set picked=true\nPicked line."}});
    // Setting the language reloads the game's texts: one key.
    dwtest::CoreRoleDoubles roles;
    LocalizationData texts;
    texts.rawDataList.push_back({"Greeting", {"old"}});
    // The loader has to be in place before the language is assigned on the next line, because that
    // assignment reloads the texts through it. It hands out the address of a local, so that object
    // must live as long as texts may be reloaded through this double.
    roles.GameTexts().loadGameText = [&texts] { return &texts; };
    LocalizationDB::language = SupportLanguage::Korean;
    ZovuzaStoryTool* tool = MakeTool();
    tool->useLocalization = true;
    tool->viewScriptType = ZovuzaStoryTool::ScriptType::Story;
    ZovuzaStoryPlayer* player = ZovuzaStoryPlayer::inst();

    // A text line: the key, then one field a language (Korean first).
    auto line = [](const std::string& korean) {
        std::string text = "Greeting";
        // Every language gets a field, each led by the separator. With three languages and "new",
        // the line is the key followed by the fields new, - and -, so a merge that took the wrong
        // column would show a dash instead of the Korean text.
        for (int i = 0; i < LocalizationData::supportLanguageCount(); ++i) text += "\xE2\x94\x83" + (i ? "-" : korean);
        return text + "\n";
    };
    // Two candidates: neither is read.
    Write("/assetbundles/L10n_ko.txt", line("new"));
    Write("/assetbundles/L10n_en.txt", line("other"));
    EXPECT_FALSE(ZovuzaStoryPlayer::FindLocalizationFile().has_value());
    tool->PlayScript("E01S01.kesto");
    // The two frames give a merge, had one been started, time to change the text. Without them
    // "old" could be read merely because nothing had run yet.
    Frame();
    Frame();
    EXPECT_EQ(LocalizationDB::LoadText("Greeting"), "old");
    EXPECT_EQ(LocalizationDB::language, SupportLanguage::Korean);

    // With the second file gone exactly one candidate is left, and the same PlayScript call now
    // has to merge it.
    pf::Files::Delete(data.path() + "/assetbundles/L10n_en.txt");
    auto loaded = Engine::GetService<ScriptManager>()->LoadScriptAsync("Picked");
    Finish(loaded);
    // The script is handed to the player directly. E01S01.kesto has no file here, so what gets
    // played below is this loaded script, while the name only serves the tool's own handling.
    player->script = loaded.GetResult();
    bool reset = false;
    // A reset shows up as the state manager's load-started event. The listener must be added
    // before PlayScript, or the event could pass unseen.
    Engine::GetService<StateManager>()->OnLoadStarted.Add([&] { reset = true; });
    tool->PlayScript("E01S01.kesto");
    // The wait is bounded by the wall clock, not by a number of frames, since stepped frames pass
    // much faster than real time. The short sleep lets work on other threads get on. After five
    // seconds the loop gives up and the expectations below report the failure.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         Printed().empty() && std::chrono::steady_clock::now() < until;) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    UntilWaiting();
    EXPECT_EQ(LocalizationDB::LoadText("Greeting"), "new");
    EXPECT_FALSE(LocalizationDB::isMerging);
    EXPECT_TRUE(reset);
    EXPECT_EQ(Printed(), Strings{"Picked line."});
    EXPECT_EQ(player->scriptPlayer, &Player());
}

// The development scene's tool, from its registered template: the picked
// sample file is read and played; one past the script size cap plays nothing.
TEST_F(StoryToolsTest, TheTemplatesToolPlaysThePickedFileAndRefusesOneOverTheCap) {
    Start({});
    const std::string samples = "/AssetBundles/ZovuzaStory/ZovuzaStoryScript/Sample/";
    // One byte more than the cap is the smallest size that must be refused, so this also catches a
    // comparison that is off by one.
    Write(samples + "Big.kesto", std::string(Kestrova::Script::MaxTextBytes + 1, 'x'));
    Write(samples + "Demo.kesto", "Demo line.");
    pf::SceneObject* root = pf::BuildTemplate(pf::Resources::Load<pf::Template>(ZovuzaStoryTool::TemplatePath));
    ASSERT_NE(root, nullptr);
    ZovuzaStoryTool* tool = ZovuzaStoryTool::inst();
    ASSERT_EQ(tool->gameObject(), root);
    EXPECT_TRUE(tool->isDevTool);
    Strings listed = Options(tool->dropdownSampleList.Get());
    std::sort(listed.begin(), listed.end());
    ASSERT_EQ(listed, (Strings{"Big.kesto", "Demo.kesto"}));
    auto* load = root->transform()->Find("Menu/Container_Button/Load_Sample")->gameObject()->GetComponent<pf::canvas::Button>();
    // Picks the way a user does: select the entry, then press the load button. The index is looked
    // up by text because the listing order is not fixed. A name that is not listed would leave the
    // old selection in place and load that one.
    auto pick = [&](const std::string& name) {
        const auto& options = tool->dropdownSampleList->options();
        for (std::size_t i = 0; i < options.size(); ++i)
            if (options[i].text == name) tool->dropdownSampleList->SetValue(static_cast<int>(i));
        load->Press();
    };

    // The oversized file goes first, while the player holds no script yet. After the other file a
    // script would already be set, and a null could no longer show the refusal.
    pick("Big.kesto");
    EXPECT_EQ(ZovuzaStoryPlayer::inst()->script, nullptr) << "a file past the cap is not parsed";
    pick("Demo.kesto");
    // Checked before any frame is stepped: the press itself reads and parses the file, and only
    // the printing needs the frames below.
    ASSERT_NE(ZovuzaStoryPlayer::inst()->script, nullptr);
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
         Printed().empty() && std::chrono::steady_clock::now() < until;) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    UntilWaiting();
    EXPECT_EQ(Printed(), Strings{"Demo line."});
}

// The object a finger at the middle of `shown` reaches: the click handler
// of the first graphic a hit test finds there.
static pf::SceneObject* ReachedAtMiddleOf(pf::SceneObject* shown) {
    pf::Vector3 corners[4];
    dynamic_cast<pf::RectTransform*>(shown->transform())->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (10, 20) and (110,
    // 60) give (60, 40). The object passed in must have a RectTransform, as the cast's result is
    // used unchecked.
    const pf::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // The first hit is the frontmost graphic. The handler lookup climbs from it to its parents, so
    // touching a button's label still yields the button, and a covering control yields itself,
    // which is how an overlap shows up.
    const auto hits = pf::canvas::EventSystem::RaycastAll(middle);
    return hits.empty() ? nullptr
                        : pf::canvas::ExecuteEvents::GetEventHandler<pf::canvas::IPointerClickHandler>(
                              hits.front().gameObject);
}

// The development scene's menu, from its registered template, after one
// canvas pass: every control and every item of an opened list is where a
// finger at its middle reaches it, not under another control.
TEST_F(StoryToolsTest, TheTemplatesMenuLaysItsControlsApartAndItsListOverTheRowsBelow) {
    Start({});
    for (const char* file : {"/AssetBundles/ZovuzaStory/ZovuzaStoryScript/Sample/First.kesto",
                             "/AssetBundles/ZovuzaStory/ZovuzaStoryScript/Sample/Second.kesto",
                             "/AssetBundles/ZovuzaStory/ZovuzaStoryScript/Sample/Third.kesto",
                             "/AssetBundles/ZovuzaStory/ZovuzaStoryScript/Episode03/E03S01.kesto"})
        Write(file, "A line.");
    pf::SceneObject* root = pf::BuildTemplate(pf::Resources::Load<pf::Template>(ZovuzaStoryTool::TemplatePath));
    ASSERT_NE(root, nullptr);
    Frame();
    for (const char* path : {"Container_SampleList/Dropdown_SampleList", "Container_StoryList/Dropdown_StoryList",
                             "Container_StoryList/Button_Ep03", "Container_StoryList/Button_Ep04",
                             "Container_StoryList/Button_Ep05", "Container_StoryList/Button_Ep06",
                             "Container_Button/Load_Story", "Container_Button/Load_Sample"}) {
        pf::SceneObject* control = root->transform()->Find(std::string("Menu/") + path)->gameObject();
        pf::SceneObject* reached = ReachedAtMiddleOf(control);
        EXPECT_EQ(reached, control) << path << " reached " << (reached ? reached->Name() : "nothing");
    }
    pf::canvas::Dropdown* samples = ZovuzaStoryTool::inst()->dropdownSampleList.Get();
    samples->Show();
    // The opened list needs a frame of its own to be laid out before the corners of its items can
    // be used for a hit test.
    Frame();
    pf::SceneObject* list = samples->List();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ChildCount(), 3);
    for (int i = 0; i < list->ChildCount(); ++i) {
        pf::SceneObject* item = list->GetChild(i);
        // The test point comes from the item's first child, yet the item itself must be reached:
        // the child lies inside it and leaves the click to its parent. Were the rows below on top
        // of the list, one of their controls would be returned instead.
        pf::SceneObject* reached = ReachedAtMiddleOf(item->GetChild(0));
        EXPECT_EQ(reached, item) << item->Name() << " reached " << (reached ? reached->Name() : "nothing");
    }
}

TEST_F(StoryToolsTest, AReleaseBuildBindsNoMenuPlaysNothingAndTheConvertersToolStaysInert) {
    // Overrides the development flag from SetUp, and must come before MakeTool, since the tool
    // decides whether to bind its menu when it wakes.
    pf::Application::SetDevelopmentBuild(false);
    // The story file does exist, so the empty list below is due to the release build and not to a
    // missing folder.
    Write("/AssetBundles/ZovuzaStory/ZovuzaStoryScript/Episode03/E03S01.kesto");
    ZovuzaStoryTool* tool = MakeTool();
    EXPECT_EQ(tool->dropdownStoryList, nullptr);
    EXPECT_TRUE(tool->listStoryFileInfo.empty());
    tool->viewScriptType = ZovuzaStoryTool::ScriptType::Story;
    tool->PlayScript("E03S01.kesto");
    EXPECT_TRUE(ZovuzaStoryPlayer::inst()->scriptFileName.empty());
    // The first tool has to be gone at once. While it lived, inst() would return it, and the
    // checks below are about the tool that inst() makes when there is none.
    pf::DestroyImmediate(tool->gameObject());

    // What the converter may bring into being.
    EXPECT_FALSE(ZovuzaStoryTool::IsDevToolRunning());
    ZovuzaStoryTool* inert = ZovuzaStoryTool::inst();
    ASSERT_NE(inert, nullptr);
    EXPECT_EQ(inert->gameObject()->Name(), "ZovuzaStoryTool");
    EXPECT_FALSE(inert->isDevTool);
    EXPECT_EQ(inert->Language, SupportLanguage::Korean);
    EXPECT_EQ(inert->storyPath, "/AssetBundles/ZovuzaStory/ZovuzaStoryScript/Episode03");
    EXPECT_EQ(inert->LocalTextureLoad("x"), nullptr);
    // The build is still a release one here, so this shows that IsDevToolRunning follows the
    // instance's flag and not the build kind.
    inert->isDevTool = true;
    EXPECT_TRUE(ZovuzaStoryTool::IsDevToolRunning());
}

TEST_F(StoryToolsTest, TheFolderBrowserTellsStoryKindsAndReusesItsScrollButtons) {
    using Kind = ZuStoryScriptUIManager::StoryType;
    // The match is case-sensitive and has an order of precedence: Zovuza wins over Tutorial, and
    // Tutorial over Collection. So "ZovuzaTutorial" is ZOVUZA and "TutorialCollection" is
    // TUTORIAL, while "zovuza" and the empty name match nothing.
    for (const auto& [name, kind] : std::vector<std::pair<std::string, Kind>>{{"ZovuzaEpisodes", Kind::ZOVUZA},
                                                                              {"TutorialCollection", Kind::TUTORIAL},
                                                                              {"OldCollection", Kind::COLLECTION},
                                                                              {"ZovuzaTutorial", Kind::ZOVUZA},
                                                                              {"zovuza", Kind::NONE},
                                                                              {"", Kind::NONE}})
        EXPECT_EQ(ZuStoryScriptUIManager::CheckStoryType(name), kind) << name;

    dwtest::CoreRoleDoubles roles;
    int made = 0;
    // Stands in for the resource manager and counts the buttons it makes, which lets the test tell
    // reused buttons from new ones. Each item needs the child named "Text", where the label is
    // read back, and the button component that takes the click.
    roles.Resources().loadInstantiate = [&made](const std::string& name) -> pf::SceneObject* {
        if (name != ZuStoryScriptUIManager::SCROLL_VIEW_ITEM) return nullptr;
        ++made;
        pf::SceneObject* item = pf::SceneObject::CreateUI(name);
        pf::CreateChild(*item, "Text", pf::TemplateRoot::UI)->AddComponent<pf::canvas::Text>();
        item->AddComponent<ZovuzaPass::Story::KestoCustomUIButton>();
        return item;
    };
    Frame(); // the application runs
    pf::SceneObject* holder = pf::SceneObject::Create("Browser");
    holder->SetActive(false);
    auto* browser = holder->AddComponent<ZuStoryScriptUIManager>();
    pf::SceneObject* view = pf::SceneObject::CreateUI("ScriptScrollView");
    auto* scroll = view->AddComponent<pf::canvas::ScrollRect>();
    pf::SceneObject* content = pf::CreateChild(*view, "Content", pf::TemplateRoot::UI);
    scroll->SetContent(static_cast<pf::RectTransform*>(content->transform()));
    holder->SetActive(true);
    EXPECT_TRUE(pf::Application::IsQuitRequested()) << "made in a running application";
    EXPECT_EQ(browser->_fullPath, data.path() + "/ResData/StoryScript");

    Strings clicked;
    auto fill = [&](const Strings& items) {
        browser->CreateScrollViewItemObject(items, scroll, [&](const std::string& item) { clicked.push_back(item); });
    };
    // Collects the labels of the active children only. Buttons beyond the current items are
    // switched off and kept, so the number of children alone does not tell what the user sees.
    auto shown = [&] {
        Strings texts;
        for (int i = 0; i < content->ChildCount(); ++i) {
            pf::SceneObject* child = content->transform()->GetChild(i)->gameObject();
            if (child->ActiveSelf())
                texts.push_back(child->transform()->Find("Text")->gameObject()->GetComponent<pf::canvas::Text>()->text());
        }
        return texts;
    };
    fill({"a", "b", "c"});
    EXPECT_EQ(made, 3);
    fill({"a", "b", "c", "d", "e"});
    EXPECT_EQ(made, 5) << "two added";
    // Two of the five buttons are relabelled and the other three hidden, not destroyed, which is
    // why the child count stays at 5.
    fill({"x", "y"});
    EXPECT_EQ(shown(), (Strings{"x", "y"}));
    EXPECT_EQ(content->ChildCount(), 5);
    fill({"1", "2", "3", "4", "5"});
    EXPECT_EQ(made, 5) << "none added";
    EXPECT_EQ(shown(), (Strings{"1", "2", "3", "4", "5"}));
    // Child 3 was given "d" by the second fill and "4" by the last. If a refill added its handler
    // without removing the former one, this press would record both items instead of just "4".
    content->transform()->GetChild(3)->gameObject()->GetComponent<ZovuzaPass::Story::KestoCustomUIButton>()->Press();
    EXPECT_EQ(clicked, Strings{"4"}) << "each button passes its own item, once";

    // Script files listed without their ".meta" companions.
    browser->_scriptScrollView = scroll;
    Write("/ResData/StoryScript/Zovuza/Ep1/A.kesto");
    Write("/ResData/StoryScript/Zovuza/Ep1/A.kesto.meta");
    // The browser joins its root, the current directory and the clicked name, here
    // ResData/StoryScript, Zovuza and Ep1. The click then refills the same scroll view, so four of
    // its five buttons end up hidden.
    browser->_currentDirectory = "Zovuza";
    browser->OnClickDirectoryItem("Ep1");
    EXPECT_EQ(shown(), Strings{"A.kesto"});
    // Takes back the quit request that the browser raised, so that it does not carry over to later
    // tests.
    pf::Application::Reset();
}

// Needs no fixture, as the merge is a static function of two strings: the first supplies the text
// lines, the second the layout with its commands and notes.
TEST(StoryToolsMergeTest, LocalisedLinesReplaceTheMastersTextLinesInOrder) {
    struct Case {
        const char* origin;
        const char* form;
        const char* result;
    };
    // In the first case A and B are replaced in turn by a and b, while the @ lines and the ; note
    // pass through unused. With too few texts, the spare line B becomes empty, giving "a" and a
    // line break. With too many, the leftover b and c are dropped.
    for (const Case& each : {Case{"a\nb", "@back Forest\nA\n; note\nB\n@stop", "@back Forest\na\n; note\nb\n@stop"},
                             Case{"a", "A\nB", "a\n"}, Case{"a\nb\nc", "@x\nA", "@x\na"}}) {
        const std::optional<std::string> merged = ZovuzaStoryPlayer::ReformScriptLocalization(each.origin, each.form);
        ASSERT_TRUE(merged.has_value()) << each.form;
        EXPECT_EQ(*merged, each.result) << each.form;
    }
}

} // namespace Kestrova::storytoolstest
