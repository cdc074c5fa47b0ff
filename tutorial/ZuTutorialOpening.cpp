/*
 * Plays the opening cut-scene and builds the object tree it runs on. StartOpening stores the play
 * data, opens a new run and shows the chosen scene; from there the scenes drive themselves through
 * events placed in their animation clips, which move scene 1 on to scene 2 and finally lead to
 * EndStoryScene. A confirmed skip reaches the same end. _running and _run tie each end request and
 * each skip answer to the run it belongs to. The second half builds the template, whose child
 * names must match those Awake looks up and the paths the clips animate.
 */
#include "tutorial/ZuTutorialOpening.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/presentation/effects/TextureAnimators.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPluginLogManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Ascii.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/ZuUIG_BoxBase.h"
#include "ui/base/ZuUIButton.h"
#include "tutorial/prologue/Tutorial_Voice_Manager.h"
#include "tutorial/prologue/ZuOpeningSceneEvent.h"
#include "tutorial/prologue/ZuTutorialOpening_Scene02.h"

namespace {

using Log = ZuPluginLogManager::ZuE_EVENT_LOG_TYPE;

// These names are shared by the lookups in Awake, the objects BuildTemplate makes and the animator
// controllers, so both sides change together.
constexpr const char* kScene1 = "Tutorial_Scene01";
constexpr const char* kScene2 = "Tutorial_Scene02";
constexpr const char* kScene3 = "Tutorial_Scene03";
constexpr const char* kSkipButton = "SkipButton";

// The scene-1 state of the text language: Korean and Japanese have their
// own, every other language plays the English one.
std::string LanguageState(SupportLanguage text) {
    const SupportLanguage used =
        text == SupportLanguage::Korean || text == SupportLanguage::Japanese ? text : SupportLanguage::English;
    // The animator states are named in lower case (see kLanguages), so the enum's name is lowered
    // to match: Korean gives "korean", and any language without its own state gives "english".
    std::string name = PfEnumTable(used).ToString(used);
    for (char& c : name) c = pf::ascii::ToLower(c);
    return name;
}

// Used for the start of scene 1 and the hand-over to scene 2, while the skip and the end go
// through Track. Both write nothing unless the play data asks for event logging.
void TrackNewUser(const ZuTutorialOpening::PlayData& data, Log event) {
    if (data.wantRecordEventLog) ZuPluginLogManager::Instance().TrackEvent_NewUser(event);
}

void Track(const ZuTutorialOpening::PlayData& data, Log event) {
    if (data.wantRecordEventLog) ZuPluginLogManager::Instance().TrackEvent(event);
}

} // namespace

// Relies on the names BuildTemplate gives. Scene 2 is held through its voice component, the other
// two as plain objects.
void ZuTutorialOpening::Awake() {
    gameObject()->SetActive(false);
    pf::SceneObject* root = gameObject();
    _scene_1 = ZuObjectFinder::FindChild(root, kScene1);
    ZuObjectFinder::FindComponent<Tutorial_Voice_Manager>(root, kScene2, _scene_2, false);
    _scene_3 = ZuObjectFinder::FindChild(root, kScene3);
    ZuUIButton::EventClick(root, kSkipButton, [this] { OnClickSkipButton(); }, ZuE_SOUND_FX_TYPE::UI_BTN);
    // The skip box is shown on the global UI; the lobby has it already, and
    // asking for it there would rebuild the lobby's own global screens.
    if (ZuGameManager::Instance().p_currentGameScene() != ZuE_GAMESCENE_TYPE::LobbyScene)
        ZuUIManager::Instance().CreateGlobalUI();
}

// Turns the voice component back into its object, so scene 2 can be shown and hidden like the
// others; null when the component is gone.
pf::SceneObject* ZuTutorialOpening::Scene2Object() const {
    Tutorial_Voice_Manager* voice = _scene_2.Get();
    return voice ? voice->gameObject() : nullptr;
}

void ZuTutorialOpening::ShowScene(pf::SceneObject* scene, bool show) {
    if (scene) scene->SetActive(show);
}

// Neither _running nor the play data changes here: hiding the root does not end a run and calls
// nobody back.
void ZuTutorialOpening::SetActive(bool isActive) {
    gameObject()->SetActive(isActive);
    ShowScene(_scene_1.Get(), false);
    ShowScene(Scene2Object(), false);
    ShowScene(_scene_3.Get(), false);
}

// Starting while another run is still going replaces its play data, so the earlier run's callback
// is not called.
void ZuTutorialOpening::StartOpening(PlayData data) {
    _data = std::move(data);
    _running = true;
    // Makes a skip box left open from an earlier run stale: one asked in run 1 finds _run at 2 and
    // does nothing.
    ++_run;
    // Has to come before the switch, because it hides all three scenes and would hide the chosen
    // one again.
    SetActive(true);
    ZuSoundManager& sound = ZuSoundManager::Instance();
    switch (_data.openSceneNum) {
    case 1: {
        const std::string state = LanguageState(LocalizationDB::language);
        if (pf::SceneObject* scene = _scene_1.Get()) {
            scene->SetActive(true);
            // The default state Idle carries no event, so without this call the scene would not
            // hand over to scene 2 and would wait for a skip.
            if (auto* animator = scene->GetComponent<pf::Animator>()) animator->Play(state);
        }
        TrackNewUser(_data, Log::OpStart);
        sound.PlayStorySound(kOpeningStory, std::string("Opening_Bgm_01"), ZuE_StorySoundType::BGM, false);
        break;
    }
    case 2:
        ShowScene(Scene2Object(), true);
        // This play type stops partway through the conversation. The others go on until the last
        // animation's EndOpening event.
        if (_data.playType == ZuE_PLAY_TYPE::Codex_TimeLine_Issue_200811) {
            if (Tutorial_Voice_Manager* voice = _scene_2.Get()) voice->SetEndStep_32([this] { EndStoryScene(); });
        }
        break;
    case 3:
        sound.PlayStorySound(kOpeningStory, std::string("Opening_Bgm_02"), ZuE_StorySoundType::BGM, false);
        ShowScene(_scene_3.Get(), true);
        break;
    // The run still counts as running here, so a confirmed skip ends it and calls the caller back.
    default: break;
    }
}

// Scene 1's language clips send the 2 at their end. The run number stays the same, so a skip box
// opened during scene 1 is still valid in scene 2.
void ZuTutorialOpening::NextScene(int targetScene) {
    ZuLogger::SimpleTrace("Next Scene");
    if (targetScene != 2) return;
    TrackNewUser(_data, Log::PrologueTalkStart);
    ZuSoundManager::Instance().StopStorySound(ZuE_StorySoundType::BGM);
    ShowScene(_scene_1.Get(), false);
    ShowScene(Scene2Object(), true);
}

// Only asks the question; the cut-scene plays on behind the box, so the run may be over by the
// time the answer comes.
void ZuTutorialOpening::OnClickSkipButton() {
    auto* box = ZuUIManager::Instance().p_messageBox<ZuUIG_BoxBase>();
    if (!box) {
        ZuLogger::LogWarning("[ZuTutorialOpening] no global message box to ask whether to skip; the cut-scene goes on");
        return;
    }
    auto request = std::make_shared<ZuMessageBoxInfo>();
    request->message = LocalizationDB::Dynamic(kSkipQuestionKey);
    request->type = ZuE_MESSAGE_BOX_TYPE::YES_NO;
    // Above the opening's own root panel, which BuildTemplate puts at depth 3000.
    request->customDepth = kSkipBoxDepth;
    request->customSortingLayer = kSkipBoxLayer;
    // The box may outlive the opening, so the handler keeps a reference it can test instead of a
    // bare this.
    const pf::Ref<ZuTutorialOpening> self(this);
    const std::uint64_t askedIn = _run;
    request->handler = [self, askedIn](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
        if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
        ZuTutorialOpening* opening = self.Get();
        if (!opening) return;
        // Both tests are needed. _running alone would let an answer from run 1 end run 2; the run
        // number alone would accept an answer after run 1 ended with no new run started.
        if (askedIn != opening->_run || !opening->_running) {
            ZuLogger::Log("[ZuTutorialOpening] a skip confirmed after its run ended is ignored");
            return;
        }
        // A confirmed skip logs this event and then the one in EndStoryScene; a run ended by its
        // animation logs just the latter.
        Track(opening->_data, Log::TutorialPrologue);
        opening->EndStoryScene();
    };
    box->ShowMessage(std::move(request));
}

// The common end of a run, whether it comes from a skip, an animation event or the voice-over's
// step 32.
void ZuTutorialOpening::EndStoryScene() {
    if (!_running) {
        ZuLogger::Log("[ZuTutorialOpening] the run has already ended; this end request is ignored");
        return;
    }
    // Cleared before the callback runs. If the callback starts a new run, clearing it afterwards
    // would mark that new run as ended.
    _running = false;
    Track(_data, Log::TutorialFingerPrint);
    ZuSoundManager::Instance().StopStorySound();
    ZuLogger::SimpleTrace("End Opening");
    // A copy: the callback may start the next run, which replaces _data.
    const std::function<void()> callback = _data.bindCallback;
    // Nothing here hides the root, so without a callback the opening stays shown after its end.
    if (callback) callback();
}

// --- the template ---

namespace {

// How long the content's animations last, in seconds.
constexpr float kTitleSeconds = 3.0f;   // scene 1, before it hands over to the conversation
constexpr float kSceneSeconds = 1.0f;   // each animation scene of the conversation
// The event sits in the entry clip, which lasts kSceneSeconds, so this must not exceed that length
// (0.5 of 1.0).
constexpr float kAnnounceAt = 0.5f;     // the conversation's first line, after scene 2 shows
constexpr float kScene3Seconds = 3.0f;
constexpr float kTalkDelay = 0.5f;

// Each name serves as a state name, a clip suffix and a logo suffix, and must equal what
// LanguageState returns.
constexpr const char* kLanguages[] = {"korean", "japanese", "english"};

// The conversation's animation scenes: the state the voice-over plays and
// the scene its end starts (0: the last, which ends the cut-scene). Scene
// 121 plays the state of 120.
struct AnimationScene {
    int state;
    int next;
};
// For example {5, 6} makes the state "scene_5", whose clip calls scene 6 after one second; {120,
// 0} makes "scene_120", whose clip calls EndOpening instead.
constexpr AnimationScene kConversationAnimations[] = {
    {5, 6},   {7, 8},   {25, 26}, {32, 33}, {34, 35},   {36, 37},  {38, 39},
    {40, 41}, {78, 79}, {81, 82}, {113, 114}, {118, 119}, {120, 0},
};

// The event's name is the function to call on the scene object, which is why each scene carries
// the component that has it.
pf::AnimationEvent NextSceneEvent(float at, int next) {
    if (next == 0) return pf::AnimationEvent::At(at, "EndOpening");
    return pf::AnimationEvent::At(at, Tutorial_Voice_Manager::SceneName(next));
}

// Scene 1: an idle state, then one state per language; each shows its own
// title logo and hands over to the conversation at its end.
pf::AnimatorController* Scene1Controller() {
    // Built once and shared by every later build of the template; an empty reference makes it be
    // built again.
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* controller = pf::AnimatorController::Create(kScene1);
    auto& layer = controller->Layer(0);
    layer.AddState("Idle", pf::AnimationClip::Create("Tutorial_Scene01_Idle", 1.0f, true)).defaultState = true;
    for (const char* language : kLanguages) {
        auto* clip = pf::AnimationClip::Create(std::string("Tutorial_Scene01_") + language, kTitleSeconds);
        // Both loops walk the same array, so comparing the pointers is enough to find the clip's
        // own logo. Names from another source would need a text comparison. The japanese clip
        // holds Logo_japanese at 1 and the other two at 0, so a logo left on by another state is
        // turned off.
        for (const char* logo : kLanguages)
            clip->SetCurve(std::string("Logo_") + logo, "GameObject", "m_IsActive",
                           pf::AnimationCurve::Constant(0.0f, kTitleSeconds, logo == language ? 1.0f : 0.0f));
        // Placed at the very end of the clip; 2 is the one target NextScene acts on.
        clip->AddEvent(pf::AnimationEvent::At(kTitleSeconds, "NextStep").WithInt(2));
        layer.AddState(language, clip);
    }
    cached = pf::Ref<pf::AnimatorController>(controller);
    return controller;
}

// Scene 2: the entry state starts the first line; each animation scene
// starts the next scene at its end, and the last one ends the cut-scene.
pf::AnimatorController* Scene2Controller() {
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* controller = pf::AnimatorController::Create(kScene2);
    auto& layer = controller->Layer(0);
    auto* entry = pf::AnimationClip::Create("Tutorial_Scene02_start", kSceneSeconds);
    entry->AddEvent(pf::AnimationEvent::At(kAnnounceAt, Tutorial_Voice_Manager::SceneName(1)));
    layer.AddState("scene_start", entry).defaultState = true;
    for (const AnimationScene& scene : kConversationAnimations) {
        const std::string state = "scene_" + std::to_string(scene.state);
        auto* clip = pf::AnimationClip::Create("Tutorial_Scene02_" + state, kSceneSeconds);
        clip->AddEvent(pf::AnimationEvent::At(0.0f, "fxalloff"));
        // fxalloff fires at the clip's start and this at its end, so the next scene begins once
        // the whole animation has played.
        clip->AddEvent(NextSceneEvent(kSceneSeconds, scene.next));
        layer.AddState(state, clip);
    }
    cached = pf::Ref<pf::AnimatorController>(controller);
    return controller;
}

// Its single state is the default one, so showing the scene is enough to play it; StartOpening
// makes no Play call for scene 3.
pf::AnimatorController* Scene3Controller() {
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* controller = pf::AnimatorController::Create(kScene3);
    auto* clip = pf::AnimationClip::Create("Tutorial_Scene03_play", kScene3Seconds);
    clip->AddEvent(pf::AnimationEvent::At(kScene3Seconds, "EndOpening"));
    controller->Layer(0).AddState("play", clip).defaultState = true;
    cached = pf::Ref<pf::AnimatorController>(controller);
    return controller;
}

pf::SceneObject* Child(pf::SceneObject& parent, const std::string& name, float x = 0.0f, float y = 0.0f) {
    pf::SceneObject* child = pf::CreateChild(parent, name);
    child->transform()->SetLocalPosition(pf::Vector3(x, y, 0.0f));
    return child;
}

pf::ui::Label* LabelChild(pf::SceneObject& parent, const std::string& name, float x, float y, int depth) {
    auto* label = Child(parent, name, x, y)->AddComponent<pf::ui::Label>();
    label->SetDepth(depth);
    return label;
}

// The scene objects start hidden; the opening shows the one a run plays.
pf::SceneObject* SceneObject(pf::SceneObject& root, const char* name, pf::AnimatorController* controller) {
    pf::SceneObject* scene = Child(root, name);
    // Hidden before the animator is added, so the default state does not play on a shown scene
    // while the rest is still being built.
    scene->SetActive(false);
    scene->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(controller);
    return scene;
}

void BuildScene1(pf::SceneObject& root) {
    pf::SceneObject* scene = SceneObject(root, kScene1, Scene1Controller());
    // Scene 1 carries this component too, for its title labels. Awake therefore has to look for
    // scene 2's one by object name and not by type alone.
    auto* titles = scene->AddComponent<Tutorial_Voice_Manager>();
    // The titles run downwards 50 apart: Title01 at y 150, Title02 at 100, and so on.
    for (std::size_t i = 0; i < titles->scenelabel.size(); ++i)
        titles->scenelabel[i] =
            LabelChild(*scene, "Title0" + std::to_string(i + 1), 0.0f, 150.0f - 50.0f * static_cast<float>(i), 10);
    for (const char* language : kLanguages) {
        // The language clips switch these objects by path, so the name must stay "Logo_" plus an
        // entry of kLanguages.
        pf::SceneObject* logo = Child(*scene, std::string("Logo_") + language, 0.0f, 250.0f);
        logo->AddComponent<pf::ui::TextureWidget>()->SetDimensions(512, 128);
        logo->SetActive(false);
    }
    // Sits on the same object as the animator, where the clip's events are delivered.
    scene->AddComponent<ZuOpeningSceneEvent>();
}

void BuildScene2(pf::SceneObject& root) {
    pf::SceneObject* scene = SceneObject(root, kScene2, Scene2Controller());
    auto* voice = scene->AddComponent<Tutorial_Voice_Manager>();
    voice->talk_delay = kTalkDelay;
    auto* fade = Child(*scene, "FadeBG")->AddComponent<pf::ui::Sprite>();
    fade->SetDimensions(1280, 720);
    fade->SetDepth(0);
    // The slots count from 1, so index 0 of cha_tex and talk_fx is not filled here. The columns
    // stand at x -450, -150, 150 and 450.
    for (int i = 1; i <= 4; ++i) {
        const float x = -450.0f + 300.0f * static_cast<float>(i - 1);
        pf::SceneObject* portrait = Child(*scene, "cha_tex_" + std::to_string(i), x, 40.0f);
        portrait->AddComponent<pf::ui::TextureWidget>()->SetDimensions(280, 420);
        // Shown at full alpha until an animation drives it.
        portrait->AddComponent<TextureColorAnimation>()->value = 1.0f;
        voice->cha_tex[i] = portrait;
        pf::SceneObject* fx = Child(*scene, "talk_fx_" + std::to_string(i), x, 40.0f);
        // Ten units larger than the portrait on every side (300 x 440 around 280 x 420) and at the
        // same position, so it shows as a rim.
        fx->AddComponent<pf::ui::Sprite>()->SetDimensions(300, 440);
        fx->SetActive(false);
        voice->talk_fx[i] = fx;
    }
    voice->_cha_name = LabelChild(*scene, "Label_Name", -500.0f, -230.0f, 20);
    voice->talk = LabelChild(*scene, "Label_Talk", 0.0f, -280.0f, 20);
    pf::SceneObject* warning = Child(*scene, "Warning");
    // Names come from the component's own list, so labels and component stay in step. The rows
    // stand at y 150, 90, 30 and so on.
    for (std::size_t i = 0; i < ZuTutorialOpening_Scene02::Labels().size(); ++i)
        LabelChild(*warning, ZuTutorialOpening_Scene02::Labels()[i].first, 0.0f,
                   150.0f - 60.0f * static_cast<float>(i), 10);
    warning->AddComponent<ZuTutorialOpening_Scene02>();
    scene->AddComponent<ZuOpeningSceneEvent>();
}

void BuildScene3(pf::SceneObject& root) {
    pf::SceneObject* scene = SceneObject(root, kScene3, Scene3Controller());
    Child(*scene, "Picture")->AddComponent<pf::ui::TextureWidget>()->SetDimensions(1280, 720);
    scene->AddComponent<ZuOpeningSceneEvent>();
}

} // namespace

void ZuTutorialOpening::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetDepth(3000);
    BuildScene1(root);
    BuildScene2(root);
    BuildScene3(root);
    // A child of the root and not of a scene, so it stays usable when scene 1 gives way to scene
    // 2.
    pf::SceneObject* skip = Child(root, kSkipButton, 560.0f, 320.0f);
    auto* sprite = skip->AddComponent<pf::ui::Sprite>();
    sprite->SetDimensions(140, 60);
    sprite->SetDepth(50);
    // Same size as the sprite, so the whole button takes the click.
    skip->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(140.0f, 60.0f, 0.0f));
    LabelChild(*skip, "Label", 0.0f, 0.0f, 51)->SetText("SKIP");
    // Added last: its Awake finds the scenes and the skip button by name, so they must exist by
    // the time it runs.
    root.AddComponent<ZuTutorialOpening>();
}
