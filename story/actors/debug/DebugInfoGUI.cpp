/*
 * Draws a debug window for the script player and drives that player from keys and buttons. One
 * static state record holds the keys, the window's place and the last texts, while the component
 * itself holds only its subscriptions. Toggle makes the component's object when needed and flips
 * the show flag. Each command the player starts passes through HandleActionExecuted, which writes
 * the texts that Title and DrawWindow read on later draws. The player and the audio manager are
 * looked up at each use and may be absent.
 */
#include "story/actors/debug/DebugInfoGUI.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Gui.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "story/actors/audio/AudioManager.h"
#include "story/engine/Engine.h"
#include "story/engine/RunningService.h"
#include "story/engine/common/AsyncExtensions.h"
#include "story/engine/commands/Command.h"
#include "story/engine/script/Script.h"
#include "story/engine/script/ScriptPlayer.h"

namespace Kestrova {

namespace {

// Kept outside the component so that key bindings, window position and last texts outlast the
// object when Toggle has to make a new one.
struct DebugInfoState {
    pf::KeyCode previousKey = pf::KeyCode::LeftArrow;
    pf::KeyCode nextKey = pf::KeyCode::RightArrow;
    pf::KeyCode playKey = pf::KeyCode::UpArrow;
    pf::KeyCode stopKey = pf::KeyCode::DownArrow;
    bool initialized = false;
    bool show = false;
    pf::Rect windowRect{20, 20, 250, 125};
    // Empty until Awake has run; Title then shows no version number.
    std::optional<EngineVersion> version;
    std::string lastActionInfo;
    std::string lastAutoVoiceName;
    pf::Ref<pf::SceneObject> object;
};

DebugInfoState& State() {
    static DebugInfoState state;
    return state;
}

} // namespace

// Update reads the keys from the state every frame, so a changed binding takes effect on its next
// run.
pf::KeyCode DebugInfoGUI::PreviousKey() { return State().previousKey; }
void DebugInfoGUI::SetPreviousKey(pf::KeyCode key) { State().previousKey = key; }
pf::KeyCode DebugInfoGUI::NextKey() { return State().nextKey; }
void DebugInfoGUI::SetNextKey(pf::KeyCode key) { State().nextKey = key; }
pf::KeyCode DebugInfoGUI::PlayKey() { return State().playKey; }
void DebugInfoGUI::SetPlayKey(pf::KeyCode key) { State().playKey = key; }
pf::KeyCode DebugInfoGUI::StopKey() { return State().stopKey; }
void DebugInfoGUI::SetStopKey(pf::KeyCode key) { State().stopKey = key; }
bool DebugInfoGUI::IsShown() { return State().show; }
bool DebugInfoGUI::IsInitialized() { return State().initialized; }
pf::Rect DebugInfoGUI::WindowRect() { return State().windowRect; }
// Both texts are returned as references into the static state: their content changes as commands
// start, and ResetForTests empties them. Copy them to keep a value.
const std::string& DebugInfoGUI::LastActionInfo() { return State().lastActionInfo; }
const std::string& DebugInfoGUI::LastAutoVoiceName() { return State().lastAutoVoiceName; }

void DebugInfoGUI::ResetForTests() {
    // The object is destroyed first, because replacing the state drops the only reference kept to
    // it here.
    if (pf::SceneObject* object = State().object.Get()) pf::DestroyImmediate(object);
    State() = DebugInfoState{};
}

void DebugInfoGUI::Toggle() {
    // Its keys step and stop the story: a development tool only.
    if (!pf::Application::IsDevelopmentBuild()) {
        ZuLogger::LogWarning("The debug window is available in development builds only.");
        return;
    }
    DebugInfoState& state = State();
    // A window whose object went with an engine reset is made again.
    if (!state.initialized || !state.object) {
        pf::SceneObject* object = pf::SceneObject::Create(ObjectName);
        pf::DontDestroyOnLoad(object);
        object->AddComponent<DebugInfoGUI>();
        state.object = object;
        state.initialized = true;
    }
    state.show = !state.show;
}

void DebugInfoGUI::Awake() { State().version = EngineVersion::LoadFromResources(); }

// Covers both orders of events: a player that is already running is listened to now, and one from
// a later engine when OnInitialized fires.
void DebugInfoGUI::OnEnable() {
    ListenToRunningPlayer();
    if (!initializedSubscribed_) {
        initializedToken_ = Engine::OnInitialized().Add([this] {
            // A new engine brings its own player. With the flag still set from the previous one,
            // ListenToRunningPlayer would return early and the new player would go unheard.
            listening_ = false;
            ListenToRunningPlayer();
        });
        initializedSubscribed_ = true;
    }
}

void DebugInfoGUI::OnDisable() {
    // The handler on a player stays with that player (it cannot be reached
    // once its engine is gone) and does nothing while the window is disabled.
    if (initializedSubscribed_) Engine::OnInitialized().Remove(initializedToken_);
    initializedSubscribed_ = false;
    listening_ = false;
}

// Listeners left on a player share this flag. It outlives the component, so they can still read it
// afterwards and do nothing.
void DebugInfoGUI::OnDestroy() { *alive_ = false; }

void DebugInfoGUI::ListenToRunningPlayer() {
    if (listening_) return;
    ScriptPlayer* player = RunningService<ScriptPlayer>();
    // The flag stays false when no player runs, so a later call tries again.
    if (!player) return;
    listening_ = true;
    const std::shared_ptr<bool> alive = alive_;
    player->OnCommandExecutionStart.Add([this, alive](Command* command) {
        // The flag is tested first because IsActiveAndEnabled already reads the component, which
        // may be destroyed.
        if (*alive && IsActiveAndEnabled()) HandleActionExecuted(command);
    });
}

void DebugInfoGUI::HandleActionExecuted(Command* command) {
    if (!command) return;
    ScriptPlayer* player = RunningService<ScriptPlayer>();
    // The script being played gives the name; the command's own script name is used only when
    // there is no player or no played script.
    const std::string scriptName = player && player->PlayedScript ? player->PlayedScript->Name() : command->ScriptName;
    DebugInfoState& state = State();
    // Script Intro, line index 4 and inline index 0 give "Intro #4.0".
    state.lastActionInfo = pf::Format("{0} #{1}.{2}", scriptName, command->LineIndex, command->InlineIndex);
    AudioManager* audio = RunningService<AudioManager>();
    // Only a PrintText command replaces the voice name, so it stays on display while other
    // commands run. It is built from LineNumber, not LineIndex: Intro with line number 5 and
    // inline index 0 gives "Intro/5.0".
    if (audio && audio->AutoVoicingEnabled() && std::string_view(command->ClassName()) == "PrintText")
        state.lastAutoVoiceName = pf::Format("{0}/{1}.{2}", scriptName, command->LineNumber(), command->InlineIndex);
}

void DebugInfoGUI::Update() {
    ScriptPlayer* player = RunningService<ScriptPlayer>();
    if (!player) return;
    const DebugInfoState& state = State();
    // The four tests are independent, so keys pressed in the same frame all act, in this order.
    if (pf::Input::GetKeyDown(state.previousKey)) AsyncExtensions::WrapAsync(player->SelectPreviousAsync());
    if (pf::Input::GetKeyDown(state.nextKey)) AsyncExtensions::WrapAsync(player->SelectNextAsync());
    if (pf::Input::GetKeyDown(state.playKey)) player->Play();
    if (pf::Input::GetKeyDown(state.stopKey)) player->Stop();
}

// Shows the version only until the first command has been recorded.
std::string DebugInfoGUI::Title() const {
    const DebugInfoState& state = State();
    if (!state.lastActionInfo.empty()) return state.lastActionInfo;
    return "Kestrova ver. " + (state.version ? state.version->Version() : std::string());
}

void DebugInfoGUI::OnGUI() {
    DebugInfoState& state = State();
    if (!state.show) return;
    // The returned rectangle is stored and passed in again on the next call; without that a
    // dragged window would not keep its new place.
    state.windowRect = pf::GUI::Window(WindowId, state.windowRect, [this](int id) { DrawWindow(id); }, Title());
}

void DebugInfoGUI::DrawWindow(int /*windowId*/) {
    DebugInfoState& state = State();
    ScriptPlayer* player = RunningService<ScriptPlayer>();
    // With no played command the window has just its title and the drag area.
    if (player && player->PlayedCommand()) {
        if (!state.lastAutoVoiceName.empty()) {
            pf::GUILayout::BeginHorizontal();
            pf::GUILayout::Label("Auto Voice: ");
            // The returned text is dropped, so typing in the field does not change the stored
            // name.
            pf::GUILayout::TextField(state.lastAutoVoiceName);
            pf::GUILayout::EndHorizontal();
        }
        pf::GUILayout::FlexibleSpace();
        pf::GUILayout::BeginHorizontal();
        if (pf::GUILayout::Button("<< previous")) AsyncExtensions::WrapAsync(player->SelectPreviousAsync());
        if (pf::GUILayout::Button("next >>")) AsyncExtensions::WrapAsync(player->SelectNextAsync());
        // Play and Stop share one place in the row, chosen by the player's state at this draw.
        if (!player->IsPlaying()) {
            if (pf::GUILayout::Button("Play")) player->Play();
        } else if (pf::GUILayout::Button("Stop")) {
            player->Stop();
        }
        // Clears only the show flag: the object, its keys and its listener carry on, and the next
        // Toggle shows the window again.
        if (pf::GUILayout::Button("Close window")) state.show = false;
        pf::GUILayout::EndHorizontal();
    }
    // The drag area is the top 20 units. Its width of 10000 is far beyond the window's default
    // 250, so it spans the whole title bar.
    pf::GUI::DragWindow(pf::Rect{0, 0, 10000, 20});
}

} // namespace Kestrova
