/*
 * Lists story and sample scripts from the data folder, reads the picked one and plays it through
 * the story engine. A pick goes from a button handler to the tool's PlayScript, which puts the
 * file's name, path and parsed script on the player singleton. The player then runs a routine that
 * merges optional text, brings the engine up, resets its state and plays, reading its language
 * settings back from the tool. A separate folder browser fills scroll views with buttons and
 * registers asset folders; its Awake has to run first, since that builds the root path the
 * listings start from.
 */
#include "story/commands/mode/ZovuzaStoryTool.h"

#include <exception>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/config/OvikFileHandler.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Layout.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/Text.h"
#include "platform/engine/Application.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Files.h"
#include "platform/lib/Format.h"
#include "story/engine/Engine.h"
#include "story/engine/RunningService.h"
#include "story/engine/RuntimeInitializer.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"
#include "story/engine/state/StateManager.h"
#include "story/engine/variables/CustomVariableManager.h"
#include "story/commands/mode/KestoCustomUIButton.h"
#include "story/commands/mode/StoryModeRoles.h"
#include "core/ui/ZuUIManager.h"

namespace {

// Cuts after the last slash of either kind, so "a/b\c.kesto" gives "c.kesto" and a name without
// slashes comes back whole. A path ending in a slash gives an empty string, which
// CreateStoryTypeSelectButtons skips.
std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The files of a folder matching the pattern, by name; none for a missing folder.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view pattern) {
    std::vector<std::string> names;
    if (!pf::Files::DirectoryExists(folder)) return names;
    for (const std::string& path : pf::Files::GetFiles(folder, pattern)) names.push_back(FileNameOf(path));
    return names;
}

// Reads exactly two digits at a position: in "E03S02" it finds 3 at position 1 and 2 at position
// 4. The length test comes first so that neither index passes the end, and value is written only
// on success, so the caller's default survives a failure.
bool TwoDigits(const std::string& text, std::size_t at, int& value) {
    if (at + 1 >= text.size()) return false;
    const char a = text[at], b = text[at + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return false;
    value = (a - '0') * 10 + (b - '0');
    return true;
}

// The tools act in development builds only; elsewhere the one asking says so.
bool StoryToolDevelopmentOnly(const std::string& where) {
    if (pf::Application::IsDevelopmentBuild()) return true;
    ZuLogger::LogWarning("[" + where + "] The story tool works in development builds only.");
    return false;
}

// --- the menu's layout ---
// One row a container, stacked from the screen's top-left; each row's
// controls side by side at a finger's size. A dropdown's list hangs below it
// on a canvas of its own, one order above the menu's, so the rows it lies
// over do not take the taps meant for its items.
constexpr int kStoryToolMenuOrder = 32766;
constexpr int kStoryToolListOrder = kStoryToolMenuOrder + 1;
constexpr float kStoryToolRowHeight = 64.f;
constexpr float kStoryToolGap = 16.f;
constexpr float kStoryToolButtonWidth = 240.f;
constexpr float kStoryToolDropdownWidth = 420.f;

// Precondition: the object was created with pf::TemplateRoot::UI, because the callers use the
// result of this cast without a null test.
pf::RectTransform* StoryToolRect(pf::SceneObject& object) { return dynamic_cast<pf::RectTransform*>(object.transform()); }

// The rect fills its parent.
void StoryToolFill(pf::SceneObject& object) {
    // Anchors on opposite corners of the parent with a zero size delta give exactly the parent's
    // size, and the rect follows when the parent is resized.
    pf::RectTransform* rect = StoryToolRect(object);
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    rect->SetAnchoredPosition({0.f, 0.f});
}

pf::canvas::Text* FillingLabel(pf::SceneObject& parent, const char* text) {
    pf::SceneObject* label = pf::CreateChild(parent, "Label", pf::TemplateRoot::UI);
    StoryToolFill(*label);
    auto* shown = label->AddComponent<pf::canvas::Text>();
    shown->SetAlignment(pf::canvas::TextAnchor::MiddleCenter);
    shown->SetText(text);
    return shown;
}

// The size is given as a preference because the row's layout group places its children. MenuRow
// turns force-expand off, so a control keeps this width instead of taking a share of the row's
// spare space.
pf::SceneObject* MenuControl(pf::SceneObject& row, const char* name, float width) {
    pf::SceneObject* object = pf::CreateChild(row, name, pf::TemplateRoot::UI);
    auto* size = object->AddComponent<pf::canvas::LayoutElement>();
    size->SetPreferredWidth(width);
    size->SetPreferredHeight(kStoryToolRowHeight);
    object->AddComponent<pf::canvas::Image>();
    return object;
}

pf::SceneObject* MenuRow(pf::SceneObject& menu, const char* name) {
    pf::SceneObject* row = pf::CreateChild(menu, name, pf::TemplateRoot::UI);
    auto* layout = row->AddComponent<pf::canvas::HorizontalLayoutGroup>();
    layout->SetSpacing(kStoryToolGap);
    layout->SetChildAlignment(pf::canvas::TextAnchor::MiddleLeft);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return row;
}

void MenuButton(pf::SceneObject& row, const char* name, const char* label) {
    pf::SceneObject* object = MenuControl(row, name, kStoryToolButtonWidth);
    object->AddComponent<pf::canvas::Button>();
    FillingLabel(*object, label);
}

// The list's model: items one under another, as wide as the dropdown, the
// list as tall as they are.
pf::RectTransform* DropdownListTemplate(pf::SceneObject& dropdown) {
    pf::SceneObject* list = pf::CreateChild(dropdown, "Template", pf::TemplateRoot::UI);
    pf::RectTransform* rect = StoryToolRect(*list);
    // Both anchors lie on the dropdown's bottom edge and the pivot is the list's own top, so the
    // list starts at that edge and grows downward. The x anchors 0 and 1 give it the dropdown's
    // width.
    rect->SetAnchorMin({0.f, 0.f});
    rect->SetAnchorMax({1.f, 0.f});
    rect->SetPivot({0.5f, 1.f});
    rect->SetSizeDelta({0.f, 0.f});
    rect->SetAnchoredPosition({0.f, 0.f});
    auto* canvas = list->AddComponent<pf::canvas::Canvas>();
    // A nested canvas follows its parent's order unless overriding is on; without this the order
    // set next would have no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kStoryToolListOrder);
    auto* layout = list->AddComponent<pf::canvas::VerticalLayoutGroup>();
    // Items keep the heights they bring, and the fitter below sizes the list to their sum.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    list->AddComponent<pf::canvas::ContentSizeFitter>()->SetVerticalFit(
        pf::canvas::ContentSizeFitter::FitMode::PreferredSize);
    list->SetActive(false);
    return rect;
}

void MenuDropdown(pf::SceneObject& row, const char* name) {
    pf::SceneObject* object = MenuControl(row, name, kStoryToolDropdownWidth);
    auto* dropdown = object->AddComponent<pf::canvas::Dropdown>();
    dropdown->SetCaptionText(FillingLabel(*object, ""));
    dropdown->SetTemplate(DropdownListTemplate(*object));
}

void BuildStoryTool(pf::SceneObject& root) {
    // The tool opens over a playing story, whose panels would otherwise take the taps meant for its menu.
    root.AddComponent<pf::canvas::Canvas>()->SetSortingOrder(kStoryToolMenuOrder);
    pf::SceneObject* menu = pf::CreateChild(root, "Menu", pf::TemplateRoot::UI);
    StoryToolFill(*menu);
    auto* rows = menu->AddComponent<pf::canvas::VerticalLayoutGroup>();
    // With a gap of 16 the margin is 32 on all four sides.
    const int margin = static_cast<int>(kStoryToolGap * 2);
    rows->SetPadding({margin, margin, margin, margin});
    rows->SetSpacing(kStoryToolGap);
    rows->SetChildForceExpandWidth(false);
    rows->SetChildForceExpandHeight(false);
    // The object names from here on are a contract with SetControl, which looks each control up by
    // a path such as "Container_StoryList/Button_Ep03". A name changed in one place only leaves
    // that reference null and the control unbound, and nothing is logged.
    pf::SceneObject* samples = MenuRow(*menu, "Container_SampleList");
    MenuDropdown(*samples, "Dropdown_SampleList");
    pf::SceneObject* stories = MenuRow(*menu, "Container_StoryList");
    MenuDropdown(*stories, "Dropdown_StoryList");
    MenuButton(*stories, "Button_Ep03", "Episode 03");
    MenuButton(*stories, "Button_Ep04", "Episode 04");
    MenuButton(*stories, "Button_Ep05", "Episode 05");
    MenuButton(*stories, "Button_Ep06", "Episode 06");
    pf::SceneObject* buttons = MenuRow(*menu, "Container_Button");
    MenuButton(*buttons, "Load_Story", "Load story");
    MenuButton(*buttons, "Load_Sample", "Load sample");
    pf::CreateChild(root, "ZovuzaStoryPlayer")->AddComponent<ZovuzaStoryPlayer>();
    auto* tool = root.AddComponent<ZovuzaStoryTool>();
    // OnCreateSingleton returns at once while this field is empty, so the menu must be set before
    // that hook runs.
    tool->objectContainerMenu = menu;
    tool->isDevTool = true;
}

template <class T>
T* FindBelow(pf::SceneObject* root, const char* path) {
    // The path is relative to root, with slashes between child names. A null root, a path that
    // leads nowhere and an object without the component all give null, so callers test only the
    // result.
    pf::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

} // namespace

// --- the tool ---

void ZovuzaStoryTool::RegisterTemplate() { pf::RegisterTemplate(TemplatePath, BuildStoryTool, pf::TemplateRoot::UI); }

bool ZovuzaStoryTool::Allowed(const char* what) {
    return StoryToolDevelopmentOnly(std::string("ZovuzaStoryTool.") + what);
}

void ZovuzaStoryTool::OnCreateSingleton() {
    // An inert tool (the converter's) has no menu and does nothing here.
    if (!objectContainerMenu) return;
    if (!Allowed("Awake")) return;
    // SetControl goes first because SearchFolder fills the dropdowns it finds; in the other order
    // the lists would be read but the dropdowns would stay empty.
    SetControl();
    SearchFolder();
}

void ZovuzaStoryTool::SetControl() {
    pf::SceneObject* menu = objectContainerMenu.Get();
    if (!menu) return;
    dropdownSampleList = FindBelow<pf::canvas::Dropdown>(menu, "Container_SampleList/Dropdown_SampleList");
    dropdownStoryList = FindBelow<pf::canvas::Dropdown>(menu, "Container_StoryList/Dropdown_StoryList");
    // The table holds the addresses of the members, so the loop below writes straight into the
    // fields. A new button needs an entry here, a bind call below and an object of the same name
    // in BuildStoryTool.
    const std::pair<pf::Ref<pf::canvas::Button>*, const char*> buttons[] = {
        {&buttonLoadStory, "Container_Button/Load_Story"},   {&buttonLoadSample, "Container_Button/Load_Sample"},
        {&buttonEp03, "Container_StoryList/Button_Ep03"},     {&buttonEp04, "Container_StoryList/Button_Ep04"},
        {&buttonEp05, "Container_StoryList/Button_Ep05"},     {&buttonEp06, "Container_StoryList/Button_Ep06"}};
    for (const auto& [button, path] : buttons) *button = FindBelow<pf::canvas::Button>(menu, path);
    const pf::Ref<pf::Object> self = this;
    // The click handler tests self before it uses this, so a click that outlives the tool does
    // nothing. Handlers are added, not replaced, so one call of SetControl per menu gives one run
    // per tap.
    auto bind = [self, this](pf::canvas::Button* button, void (ZovuzaStoryTool::*handler)()) {
        if (button) button->onClick().Add([self, this, handler] {
                if (self) (this->*handler)();
            });
    };
    bind(buttonLoadStory.Get(), &ZovuzaStoryTool::OnBtnLoadStory);
    bind(buttonLoadSample.Get(), &ZovuzaStoryTool::OnBtnLoadSample);
    bind(buttonEp03.Get(), &ZovuzaStoryTool::OnBtnEp_03);
    bind(buttonEp04.Get(), &ZovuzaStoryTool::OnBtnEp_04);
    bind(buttonEp05.Get(), &ZovuzaStoryTool::OnBtnEp_05);
    bind(buttonEp06.Get(), &ZovuzaStoryTool::OnBtnEp_06);
}

void ZovuzaStoryTool::SearchFolder() {
    if (!objectContainerMenu || !Allowed("SearchFolder")) return;
    const std::string storyFolder = pf::Application::DataPath() + storyPath;
    const std::string sampleFolder = pf::Application::DataPath() + SamplePath;
    // Old options and names are dropped before the folders are read, so a picked index cannot
    // refer to files of the episode shown before.
    if (auto* dropdown = dropdownStoryList.Get()) dropdown->ClearOptions();
    if (auto* dropdown = dropdownSampleList.Get()) dropdown->ClearOptions();
    listStoryFileInfo.clear();
    listSampleFileInfo.clear();
    try {
        listSampleFileInfo = ListFiles(sampleFolder, ScriptPattern);
        listStoryFileInfo = ListFiles(storyFolder, ScriptPattern);
    } catch (const std::exception& error) {
        ZuLogger::LogError(std::string("[ZovuzaStoryTool.SearchFolder] ") + error.what());
        return;
    }
    // Options are added only after both folders were read, so an error in either leaves both
    // dropdowns empty. They go in with the order of the name lists, which is why OnBtnLoadStory
    // and OnBtnLoadSample can use a dropdown's value as an index into them.
    if (auto* dropdown = dropdownStoryList.Get()) dropdown->AddOptions(listStoryFileInfo);
    if (auto* dropdown = dropdownSampleList.Get()) dropdown->AddOptions(listSampleFileInfo);
}

void ZovuzaStoryTool::OnEpisodeButton(int episode) {
    // The format already holds a leading 0, so 3 gives a path ending in "Episode03". It fits
    // one-digit episodes only: 10 would end in "Episode010". Only storyPath changes; SearchFolder
    // then reads the sample folder again as well.
    storyPath = pf::Format(EpisodePathFormat, episode);
    SearchFolder();
    ZuLogger::Debug(pf::Format("==========[ZovuzaStoryTool.OnBtnEp_0{0}]", episode));
}

void ZovuzaStoryTool::OnBtnLoadStory() {
    if (!dropdownStoryList && listStoryFileInfo.empty()) return;
    // Without a dropdown the first file found is taken. With a dropdown over an empty list the
    // guard above lets the call through, and the range test below logs that there is no file.
    const int index = dropdownStoryList ? dropdownStoryList->value() : 0;
    ZuLogger::Debug(pf::Format("==========[ZovuzaStoryTool.OnBtnLoadStory] : {0}", index));
    viewScriptType = ScriptType::Story;
    if (index < 0 || index >= static_cast<int>(listStoryFileInfo.size())) {
        ZuLogger::LogError(pf::Format("[ZovuzaStoryTool.OnBtnLoadStory] No story file at {0}.", index));
        return;
    }
    PlayScript(listStoryFileInfo[static_cast<std::size_t>(index)]);
}

void ZovuzaStoryTool::OnBtnLoadSample() {
    if (!dropdownSampleList && listSampleFileInfo.empty()) return;
    const int index = dropdownSampleList ? dropdownSampleList->value() : 0;
    ZuLogger::Debug(pf::Format("==========[ZovuzaStoryTool.OnBtnLoadSample] :{0}", index));
    // A sample plays without localisation: with this flag off, ScriptPlay looks for no text file
    // to merge.
    useLocalization = false;
    viewScriptType = ScriptType::Sample;
    if (index < 0 || index >= static_cast<int>(listSampleFileInfo.size())) {
        ZuLogger::LogError(pf::Format("[ZovuzaStoryTool.OnBtnLoadSample] No sample file at {0}.", index));
        return;
    }
    PlayScript(listSampleFileInfo[static_cast<std::size_t>(index)]);
}

void ZovuzaStoryTool::PlayScript(const std::string& fileName) {
    if (!Allowed("PlayScript")) return;
    // Both numbers are cleared on each play, so a sample or a story file without numbers in its
    // name does not keep those of the previous pick.
    EpisodeNumber = 0;
    StageNumber = 0;
    ZovuzaStoryPlayer* player = ZovuzaStoryPlayer::inst();
    player->scriptFileName = fileName;
    if (viewScriptType == ScriptType::Story) {
        // "E{0:00}S{1:00}" and the extension; another name keeps both at 0.
        int episode = 0, stage = 0;
        // Numbers are read only while localisation is on. "E03S02.kesto" has "03" at position 1
        // and "02" at position 4, giving episode 3 and stage 2. Reading into locals first makes it
        // both or neither: "E03Sxx.kesto" leaves both members 0.
        if (useLocalization && !fileName.empty() && TwoDigits(fileName, 1, episode) && TwoDigits(fileName, 4, stage)) {
            EpisodeNumber = episode;
            StageNumber = stage;
        }
        player->scriptFilePath = "Assets" + storyPath + "/" + fileName;
    } else if (viewScriptType == ScriptType::Sample) {
        player->scriptFilePath = "Assets" + SamplePath + "/" + fileName;
    }
    // A failed load returns null and so replaces the script of the previous pick; otherwise the
    // player would play the old story under the new name. A tool without isDevTool leaves the
    // player's script as it was.
    if (isDevTool && viewScriptType != ScriptType::None)
        player->script = LoadScriptFile(viewScriptType == ScriptType::Story ? storyPath : SamplePath, fileName);
    // Called even after a failed load. The player still merges text and brings the engine up, and
    // StartZovuzaStory stops when it finds no script.
    player->PlayScript();
}

std::shared_ptr<const Kestrova::Script> ZovuzaStoryTool::LoadScriptFile(const std::string& folder,
                                                                       const std::string& fileName) {
    const std::string path = pf::Application::DataPath() + folder + "/" + fileName;
    try {
        // The size is checked before the read, so an oversized file is never taken into memory. A
        // file of exactly MaxTextBytes passes. The throw lands in the catch below, so this case is
        // logged the same way as a read or parse error.
        if (pf::Files::Size(path) > Kestrova::Script::MaxTextBytes)
            throw std::runtime_error(pf::Format("{0} is over {1} bytes", path, Kestrova::Script::MaxTextBytes));
        const std::string text = pf::Files::ReadAllText(path);
        // The script is named after the file without its last extension: "E03S02.kesto" becomes
        // "E03S02". Without a dot, rfind gives npos and substr keeps the whole name.
        const std::size_t dot = fileName.rfind('.');
        return std::make_shared<const Kestrova::Script>(fileName.substr(0, dot), text);
    } catch (const std::exception& error) {
        ZuLogger::LogError(std::string("[ZovuzaStoryTool.PlayScript] ") + error.what());
        return nullptr;
    }
}

pf::Texture2D* ZovuzaStoryTool::LocalTextureLoad(const std::string&) const { return nullptr; }
pf::Texture2D* ZovuzaStoryTool::LocalAtlasLoad(const std::string&) const { return nullptr; }
pf::Texture2D* ZovuzaStoryTool::LocalAppearanceLoad(ResourceType, const std::string&) const { return nullptr; }

// --- the player ---

void ZovuzaStoryPlayer::PlayScript() {
    // Tested here as well as in the tool, because this method is public and can be called without
    // going through the tool.
    if (!StoryToolDevelopmentOnly("ZovuzaStoryPlayer.PlayScript")) return;
    StartRoutine(ScriptPlay());
}

std::optional<std::string> ZovuzaStoryPlayer::FindLocalizationFile() {
    const std::string folder = pf::Application::PersistentDataPath() + "/" + LocalizationFolder;
    if (!pf::Files::DirectoryExists(folder)) return std::nullopt;
    const std::vector<std::string> files = pf::Files::GetFiles(folder, LocalizationPattern);
    // Two or more matches give none, just like no match, since nothing here says which file would
    // be the right one.
    if (files.size() != 1) return std::nullopt;
    return files.front();
}

pf::Routine ZovuzaStoryPlayer::ScriptPlay() {
    ZuLogger::Debug("[ZovuzaStoryPlayer.PlayScript] KestoScript Play Start");
    ZovuzaStoryTool* tool = ZovuzaStoryTool::inst();
    LocalizationDB::SetLanguage(tool->Language);
    // Localisation is optional at each step: no single matching file, a read error or an empty
    // text skips the merge, and the script still plays. After a merge the routine yields until
    // isMerging clears, so the engine steps below do not start on half-merged text.
    if (tool->useLocalization) {
        if (const std::optional<std::string> file = FindLocalizationFile()) {
            std::string text;
            try {
                text = OvikFileHandler::ReadFile(*file);
            } catch (const std::exception& error) {
                ZuLogger::LogError(std::string("[ZovuzaStoryPlayer.ScriptPlay] ") + error.what());
            }
            // Merged only when there is text: a merge flag left set would
            // hold every later reader of the text database.
            if (!text.empty()) LocalizationDB::Merge(text);
            while (LocalizationDB::isMerging) co_yield nullptr;
        }
    }
    Kestrova::AsyncExtensions::WrapAsync(InitKestoNovel());
    // Both services are looked up again on each play and may be null; StartZovuzaStory tests them
    // before use.
    stateManager = Kestrova::RunningService<Kestrova::StateManager>();
    scriptPlayer = Kestrova::RunningService<Kestrova::ScriptPlayer>();
    ZuLogger::Debug(std::string("[ZovuzaStoryPlayer.PlayScript] KestoScript Engine Init : ") +
                    (scriptPlayer ? "ScriptPlayer" : "null"));
    Kestrova::AsyncExtensions::WrapAsync(StartZovuzaStory());
}

pf::Task<void> ZovuzaStoryPlayer::InitKestoNovel() {
    ZuLogger::Debug("[ZovuzaStoryPlayer.InitKestoNovel] Init!!!");
    // Later plays find the engine already up and skip the start, so picking a second script does
    // not initialise it again.
    if (Kestrova::Engine::IsInitialized()) co_return;
    co_await Kestrova::RuntimeInitializer::InitializeAsync();
}

pf::Task<void> ZovuzaStoryPlayer::StartZovuzaStory() {
    // Local variables are reset before the test below, so values left by the previous story are
    // cleared even when there is nothing to play.
    if (auto* variables = Kestrova::RunningService<Kestrova::CustomVariableManager>()) variables->ResetLocalVariables();
    if (!script || !stateManager || !scriptPlayer) co_return;
    Kestrova::ScriptPlayer* player = scriptPlayer;
    // A shared copy keeps the Script alive until the play is done with it, even if another pick
    // replaces the script member meanwhile.
    const std::shared_ptr<const Kestrova::Script> played = script;
    std::vector<std::function<pf::Task<void>()>> thenPlay;
    // The play is handed to the state reset as a follow-up task instead of being started beside
    // it. The lambda captures copies, not this, so it does not depend on members that change
    // later.
    thenPlay.emplace_back([player, played] { return player->PreloadAndPlayAsync(played); });
    co_await stateManager->ResetStateAsync(std::move(thenPlay));
}

void ZovuzaStoryPlayer::AllFormDeququ(std::vector<std::string>& queue, std::vector<std::string>& writer) {
    // Lines are moved out in order, which leaves empty shells in the queue. The clear below is
    // needed, or the next flush would append those shells again.
    for (std::string& line : queue) writer.push_back(std::move(line));
    queue.clear();
}

namespace {
// Splits at line feeds and drops one trailing carriage return, so both line-ending styles give the
// same lines. A final line feed adds no empty line: "a\nb\n" gives two lines and an empty text
// gives none, while blank lines in between are kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}
} // namespace

std::optional<std::string> ZovuzaStoryPlayer::ReformScriptLocalization(const std::string& origin,
                                                                       const std::string& form) {
    // With form "@bg", "Hi", ";x", "Bye" and origin "A", "B" the result is "@bg", "A", ";x", "B".
    // If origin holds only "A", the last line becomes empty; lines of origin beyond the master's
    // text lines are dropped.
    const std::vector<std::string> master = Lines(form);
    const std::vector<std::string> localized = Lines(origin);
    std::vector<std::string> queue, result;
    std::size_t next = 0;
    for (const std::string& line : master) {
        // A blank master line is not a command, so it counts as text and takes a line of origin
        // too. Origin therefore needs a line of its own at that place, or the lines after it shift
        // by one.
        if (!line.empty() && (line.front() == '@' || line.front() == ';')) {
            queue.push_back(line);
            continue;
        }
        // Waiting commands and comments are written out before the text line that follows them,
        // which keeps the master's order.
        AllFormDeququ(queue, result);
        result.push_back(next < localized.size() ? localized[next++] : std::string());
    }
    // Commands after the last text line are still queued here. Without this flush they would be
    // lost and the result would come out shorter than the master.
    AllFormDeququ(queue, result);
    for (std::size_t i = 0; i < master.size(); ++i) {
        if (i >= result.size() && !master[i].empty()) {
            ZuLogger::LogError("[ZovuzaStoryManager.ReformScriptLocalization] formScript and reformScript is Not "
                               "Matched Line. Start Engine Destroy and Return Lobby Scene");
            return std::nullopt;
        }
    }
    std::string text;
    // The line feed goes before each line but the first, so the text ends without one, whatever
    // the master had.
    for (std::size_t i = 0; i < result.size(); ++i) text += (i ? "\n" : "") + result[i];
    return text;
}

// --- the folder browser ---

void ZuStoryScriptUIManager::Awake() {
    // Objects are looked up by name in the scene; one that is not found leaves its reference as it
    // was set before.
    if (pf::SceneObject* found = pf::SceneObject::Find("StoryTypeSelect")) _storyTypeSelectObject = found;
    if (pf::SceneObject* found = pf::SceneObject::Find("DirectoryScrollView"))
        _directoryScrollView = found->GetComponent<pf::canvas::ScrollRect>();
    if (pf::SceneObject* found = pf::SceneObject::Find("ScriptScrollView"))
        _scriptScrollView = found->GetComponent<pf::canvas::ScrollRect>();
    _fullPath = pf::Application::DataPath() + "/" + ASSET_BUNDLES_FODLER_PATH + "/" + STORY_SCRIPT_FOLDER_PATH;
    // A browser of the development project's folders has nothing to browse in a running game.
    if (pf::Application::IsPlaying()) pf::Application::Quit();
}

// Needs _fullPath from Awake and makes one button per subfolder. Existing buttons are not looked
// at, so each call adds a new set below _storyTypeSelectObject.
void ZuStoryScriptUIManager::CreateStoryTypeSelectButtons() {
    ZuLogger::SimpleTrace("Create Story Script Type Select Toggle");
    ZuLogger::SimpleTrace(_fullPath);
    if (!pf::Files::DirectoryExists(_fullPath)) return;
    for (const std::string& folder : pf::Files::GetDirectories(_fullPath)) {
        const std::string name = FileNameOf(folder);
        if (name.empty()) continue;
        ZuLogger::SimpleTrace(name);
        auto* button = ZuUIManager::Instance().CreateUI<ZovuzaPass::Story::KestoCustomUIButton>(
            _storyTypeSelectObject.Get(), TYPE_SELECT_BUTTON);
        if (!button) continue;
        button->gameObject()->SetName(name);
        button->SetText(name);
        const pf::Ref<pf::Object> self = this;
        // The name is captured by value because the loop variable is gone by the time of a click.
        button->onClick().Add([self, this, name] {
            if (self) OnClickStoryTypeSelectButton(name);
        });
    }
}

// Matches case-sensitive parts of the name, and the first match wins: "ZovuzaTutorial" is ZOVUZA,
// while "zovuza" is NONE.
ZuStoryScriptUIManager::StoryType ZuStoryScriptUIManager::CheckStoryType(const std::string& name) {
    if (name.find("Zovuza") != std::string::npos) return StoryType::ZOVUZA;
    if (name.find("Tutorial") != std::string::npos) return StoryType::TUTORIAL;
    if (name.find("Collection") != std::string::npos) return StoryType::COLLECTION;
    return StoryType::NONE;
}

void ZuStoryScriptUIManager::OnClickStoryTypeSelectButton(const std::string& name) {
    ZuLogger::SimpleTrace("OnClick || " + name);
    switch (CheckStoryType(name)) {
    case StoryType::ZOVUZA:
        SetDirectoryItem(name);
        break;
    case StoryType::TUTORIAL:
    case StoryType::COLLECTION:
        break;
    case StoryType::NONE:
        ZuLogger::SimpleTraceError("name is Not StoryType");
        break;
    }
}

void ZuStoryScriptUIManager::SetDirectoryItem(const std::string& directory) {
    if (directory.empty()) {
        ZuLogger::SimpleTraceError("directory is Null or Empty");
        return;
    }
    std::vector<std::string> names;
    for (const std::string& folder : pf::Files::GetDirectories(_fullPath + "/" + directory))
        names.push_back(FileNameOf(folder));
    // Remembered before the buttons exist, because OnClickDirectoryItem joins it with the tapped
    // name to get the full folder path. An empty directory returns earlier and keeps the previous
    // one.
    _currentDirectory = directory;
    CreateScrollViewItemObject(names, _directoryScrollView.Get(),
                               [this](const std::string& name) { OnClickDirectoryItem(name); });
}

void ZuStoryScriptUIManager::OnClickDirectoryItem(const std::string& name) {
    const std::string target = _fullPath + "/" + _currentDirectory + "/" + name;
    ZuLogger::SimpleTraceError(target);
    SetScriptItem(target);
}

void ZuStoryScriptUIManager::SetScriptItem(const std::string& targetPath) {
    if (targetPath.empty()) {
        ZuLogger::SimpleTraceError("targetPath is Null or Empty");
        return;
    }
    std::vector<std::string> names;
    for (const std::string& file : pf::Files::GetFiles(targetPath)) {
        const std::string name = FileNameOf(file);
        // A name with ".meta" anywhere in it is left out, so "E03S02.kesto.meta" is not offered
        // next to "E03S02.kesto".
        if (name.find(".meta") == std::string::npos) names.push_back(name);
    }
    CreateScrollViewItemObject(names, _scriptScrollView.Get(),
                               [this](const std::string& name) { OnClickScriptItem(name); });
}

void ZuStoryScriptUIManager::OnClickScriptItem(const std::string& /*name*/) { ZuLogger::SimpleTraceError("OnClick"); }

void ZuStoryScriptUIManager::CreateScrollViewItemObject(const std::vector<std::string>& itemList,
                                                        pf::canvas::ScrollRect* targetScrollView,
                                                        const std::function<void(const std::string&)>& callback) {
    // Without a scroll view or its content there is no parent for the items, so the call does
    // nothing.
    pf::RectTransform* content = targetScrollView ? targetScrollView->content() : nullptr;
    if (!content) return;
    pf::SceneObject* contentObject = content->gameObject();
    using ZovuzaPass::Story::KestoCustomUIButton;
    auto buttons = [contentObject] {
        std::vector<KestoCustomUIButton*> found;
        for (int i = 0; i < contentObject->ChildCount(); ++i) {
            pf::SceneObject* child = contentObject->transform()->GetChild(i)->gameObject();
            // An object being destroyed can still be among the children; counting it would leave
            // the list one button short once it is gone.
            if (child->IsDying()) continue;
            if (auto* button = child->GetComponent<KestoCustomUIButton>()) found.push_back(button);
        }
        return found;
    };
    // Starts at the number of usable buttons, so 2 buttons and 3 items create just one more. The
    // count is taken once, before anything is created.
    for (std::size_t i = buttons().size(); i < itemList.size(); ++i) {
        ZuLogger::SimpleTrace("Create || " + itemList[i]);
        ZuUIManager::Instance().CreateUI<KestoCustomUIButton>(contentObject, SCROLL_VIEW_ITEM);
    }
    // Collected again to include the new buttons. The loop runs over what is really there, so a
    // button that could not be made costs its item a place but no access past the end.
    const std::vector<KestoCustomUIButton*> all = buttons();
    for (std::size_t i = 0; i < all.size(); ++i) {
        KestoCustomUIButton* button = all[i];
        if (i >= itemList.size()) {
            button->gameObject()->SetActive(false);
            continue;
        }
        button->gameObject()->SetActive(true);
        // A copy for the handler, since itemList belongs to the caller and may be gone when the
        // button is tapped.
        const std::string item = itemList[i];
        button->SetText(item);
        // A reused button still carries the handler of its former item; without the clear one tap
        // would run both.
        button->onClick().Clear();
        button->onClick().Add([callback, item] { callback(item); });
    }
}

void ZuStoryScriptUIManager::AssetBundleLoad() {
    // Files of the data folder become resources the whole client loads from.
    if (!StoryToolDevelopmentOnly("ZuStoryScriptUIManager.AssetBundleLoad")) return;
    auto* resources = dw::RoleOf<dw::StoryToolResources>();
    if (!resources) {
        ZuLogger::LogError("[ZuStoryScriptUIManager.AssetBundleLoad] No resource manager to register the assets with.");
        return;
    }
    resources->InitResources();
    for (const char* folder : {ASSET_BUNDLES_FODLER_PATH, TOOL_TEMPLATE_FOLDER_PATH}) {
        const std::string path = pf::Application::DataPath() + "/" + folder;
        // A folder that cannot be listed ends its own listing, not the other's.
        try {
            const std::size_t listed = resources->RegisterFolderAssets(path);
            ZuLogger::Debug("[ZuStoryScriptUIManager.AssetBundleLoad] " + std::to_string(listed) + " asset files in " +
                            path);
        } catch (const std::exception& error) {
            ZuLogger::LogError(std::string("[ZuStoryScriptUIManager.AssetBundleLoad] ") + error.what());
        }
    }
}

void ZuStoryScriptUIManager::SetLocalization(SupportLanguage language, SupportLanguage voiceLanguage) {
    // GameTextLoad takes no language argument, so the text language is set before it is called.
    LocalizationDB::SetLanguage(language);
    LocalizationDB::GameTextLoad();
    LocalizationDB::SetVoiceLanguage(voiceLanguage);
}

void ZuStoryScriptUIManager::SoundBankLoad() { ZuSoundManager::Instance().Init(); }
