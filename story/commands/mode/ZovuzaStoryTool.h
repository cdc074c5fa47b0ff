#pragma once
// The story development tools: a menu that lists the story scripts of an
// episode folder and the sample scripts and plays the one picked
// (ZovuzaStoryTool), the player behind it (ZovuzaStoryPlayer), and a
// browser of the development project's story folders (ZuStoryScriptUIManager).
// None of the game's screens opens them; they live in development scenes.
// The story resource converter reads the tool's isDevTool, so a game may
// bring an inert tool into being; its isDevTool is false.
//
// Decided:
// - The tools read files from the data folder and merge an outside text
//   file into the text database, so they work in development builds only
//   (pf::Application::IsDevelopmentBuild): in a release build a tool binds
//   no menu, lists nothing and plays nothing, and says so once.
// - A picked file is handed to the player by name and path; the player plays
//   the Script it has been given (script), never the file itself: turning a
//   file into a Script belongs to the development environment. The
//   development scene's tool (its template, TemplatePath, sets isDevTool) is
//   that environment: it reads the picked file (at most
//   Kestrova::Script::MaxTextBytes) and parses it with the engine's parser
//   into the player's script; a file it cannot read or parse is logged and
//   nothing plays.
// - The template's menu is laid out for a finger: its containers are rows
//   stacked from the screen's top-left, each row's controls side by side,
//   and a dropdown's list hangs below its control on a canvas one sorting
//   order above the menu's, so the rows it lies over take none of its taps.
// - An episode and stage are read from a story file's name only when the
//   name has that form ("E03S02..."); another name leaves both 0.
// - The browser's AssetBundleLoad registers the asset files below the data
//   folder's "ResData" and "StoryTool/Templates" (the development scenes'
//   templates) with the resource manager, through the role
//   dw::StoryToolResources; nothing outside those folders is registered,
//   whatever links they hold. Without a player it says so and registers
//   nothing; a folder that cannot be listed is logged and the other is
//   still registered.
#include <memory>
#include <string>
#include <vector>

#include "core/app/SingletonComponent.h"
#include "core/text/SupportLanguage.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Dropdown.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"

namespace pf {
class Camera;
class SceneObject;
class Texture2D;
} // namespace pf

namespace Kestrova {
class Script;
class ScriptPlayer;
class StateManager;
} // namespace Kestrova

class ZovuzaStoryTool : public SingletonComponent<ZovuzaStoryTool> {
public:
    enum class ScriptType { None = 0, Story = 1, Sample = 2, Max = 3 };
    enum class ResourceType { UI = 0, Background = 1, Monster = 2, Character = 3 };

    static constexpr const char* LOCALIZATION_FORMAT = "Ismpass/Desc/{0}/{1}";
    static constexpr const char* LOCAL_PATH_UI = "/AssetBundles/ZovuzaStory/ZovuzaStoryTexture";
    static constexpr const char* LOCAL_PATH_BACKGROUND = "/AssetBundles/Background";
    static constexpr const char* LOCAL_PATH_MONSTER = "/AssetBundles/Monster";
    static constexpr const char* EpisodePathFormat = "/AssetBundles/ZovuzaStory/ZovuzaStoryScript/Episode0{0}";
    static constexpr const char* ScriptPattern = "*.kesto";
    // The development scene's tool: the menu with its lists and buttons, the
    // tool (isDevTool) and the player.
    static constexpr const char* TemplatePath = "StoryTool/ZovuzaStoryTool";
    static void RegisterTemplate();

    // The singleton; made (inert, without a menu) when the scene has none.
    static ZovuzaStoryTool* inst() { return Instance(); }
    // A tool is live and set as a development tool. Asks without making one:
    // a failed atlas load in a story must not leave a tool object behind.
    static bool IsDevToolRunning() { return instance && instance->isDevTool; }

    pf::Ref<pf::SceneObject> objectContainerMenu;
    pf::Ref<pf::Camera> cameraMain;
    bool isDevTool = false;
    bool useLocalization = false;
    SupportLanguage Language = SupportLanguage::Korean;
    ScriptType viewScriptType = ScriptType::None;
    int EpisodeNumber = 0;
    int StageNumber = 0;
    std::string storyPath = "/AssetBundles/ZovuzaStory/ZovuzaStoryScript/Episode03";
    std::string SamplePath = "/AssetBundles/ZovuzaStory/ZovuzaStoryScript/Sample";
    std::string TexturePath = "/AssetBundles/ZovuzaStory/ZovuzaStoryTexture";
    std::string AtlasPath = "/AssetBundles/Atlas";
    std::vector<std::string> LOCAL_PATH_CHARACTER = {"/AssetBundles/Characters/Character",
                                                     "/AssetBundles/Characters/Character_2",
                                                     "/AssetBundles/Characters/Character_Pieces"};
    std::vector<std::string> listExampleFile, listStoryfile;
    // File names found, in the order the folder lists them.
    std::vector<std::string> listSampleFileInfo, listStoryFileInfo;
    pf::Ref<pf::canvas::Dropdown> dropdownSampleList, dropdownStoryList;
    pf::Ref<pf::canvas::Button> buttonLoadStory, buttonLoadSample, buttonEp03, buttonEp04, buttonEp05, buttonEp06;

    // Finds and binds the menu's controls; nothing without a menu.
    void SetControl();
    // Lists the "*.kesto" files of the story and sample folders below the
    // data folder into the lists and drop-downs; nothing without a menu.
    void SearchFolder();
    void PlayScript(const std::string& scriptFileName);
    void OnBtnLoadStory();
    void OnBtnLoadSample();
    void OnBtnEp_03() { OnEpisodeButton(3); }
    void OnBtnEp_04() { OnEpisodeButton(4); }
    void OnBtnEp_05() { OnEpisodeButton(5); }
    void OnBtnEp_06() { OnEpisodeButton(6); }
    // Loading from local files is not offered: always none.
    pf::Texture2D* LocalTextureLoad(const std::string& resourcename) const;
    pf::Texture2D* LocalAtlasLoad(const std::string& atlasname) const;
    pf::Texture2D* LocalAppearanceLoad(ResourceType type, const std::string& name) const;

protected:
    void OnCreateSingleton() override;

private:
    void OnEpisodeButton(int episode);
    // The picked file of the folder as a Script; none, logged, when it cannot
    // be read or parsed.
    static std::shared_ptr<const Kestrova::Script> LoadScriptFile(const std::string& folder,
                                                                  const std::string& fileName);
    static bool Allowed(const char* what);
};

class ZovuzaStoryPlayer : public SingletonComponent<ZovuzaStoryPlayer> {
public:
    // Lines of a master script that stay as they are: commands and comments.
    static constexpr const char* REGULAR = "^[@;]";
    static constexpr const char* LocalizationFolder = "assetbundles";
    static constexpr const char* LocalizationPattern = "L10n_*";

    static ZovuzaStoryPlayer* inst() { return Instance(); }

    std::string scriptFileName;
    std::string scriptFilePath;
    Kestrova::StateManager* stateManager = nullptr;
    Kestrova::ScriptPlayer* scriptPlayer = nullptr;
    int episode = 0;
    int step = 0;
    // What StartZovuzaStory plays; none: nothing plays.
    std::shared_ptr<const Kestrova::Script> script;

    // Starts ScriptPlay on this component.
    void PlayScript();
    pf::Routine ScriptPlay();
    pf::Task<void> StartZovuzaStory();
    pf::Task<void> InitKestoNovel();
    void CloseScrpt() { scriptFileName.clear(); }
    // The master script's command and comment lines in place, its other
    // lines replaced in order by the lines of origin (empty once origin runs
    // out); none, with an error, when the result lacks a non-empty line of
    // the master.
    static std::optional<std::string> ReformScriptLocalization(const std::string& origin, const std::string& form);
    static void AllFormDeququ(std::vector<std::string>& queue, std::vector<std::string>& writer);

    // The one "L10n_*" file of the persistent data's "assetbundles" folder,
    // none when there is not exactly one (or no folder).
    static std::optional<std::string> FindLocalizationFile();
};

class ZuStoryScriptUIManager : public pf::ScriptBehaviour {
public:
    enum class StoryType { NONE = 0, ZOVUZA = 1, TUTORIAL = 2, COLLECTION = 3 };

    static constexpr const char* ASSET_BUNDLES_FODLER_PATH = "ResData";
    static constexpr const char* STORY_SCRIPT_FOLDER_PATH = "StoryScript";
    static constexpr const char* SCROLL_VIEW_ITEM = "Tovu_ScrollItem";
    static constexpr const char* TYPE_SELECT_BUTTON = "Tovu_CustomButton";
    // Below the data folder: the templates of the development scenes.
    static constexpr const char* TOOL_TEMPLATE_FOLDER_PATH = "StoryTool/Templates";

    pf::Ref<pf::SceneObject> _storyTypeSelectObject;
    pf::Ref<pf::canvas::ScrollRect> _directoryScrollView;
    pf::Ref<pf::canvas::ScrollRect> _scriptScrollView;
    std::string _fullPath;
    std::string _currentDirectory;

    void Awake() override;

    void CreateStoryTypeSelectButtons();
    void SetDirectoryItem(const std::string& directory);
    // Reuses the content's buttons, making the missing ones; a button beyond
    // the list is hidden.
    void CreateScrollViewItemObject(const std::vector<std::string>& itemList, pf::canvas::ScrollRect* targetScrollView,
                                    const std::function<void(const std::string&)>& callback);
    void SetScriptItem(const std::string& targetPath);
    void OnClickStoryTypeSelectButton(const std::string& name);
    static StoryType CheckStoryType(const std::string& name);
    void OnClickDirectoryItem(const std::string& name);
    void OnClickScriptItem(const std::string& name);
    // Initialises the resource manager and registers the asset files below
    // "ResData" and TOOL_TEMPLATE_FOLDER_PATH of the data folder.
    void AssetBundleLoad();
    void SetLocalization(SupportLanguage language, SupportLanguage voiceLanguage);
    void SoundBankLoad();
};
