/*
 * Runs the conversation from a short list of voiced runs, expanded once into a table with a row
 * per scene. StartScene launches Scene as a routine; a voiced scene waits and starts its
 * successor, while an animation scene plays its state and ends, to be followed through the method
 * names registered at the end. Update cuts in by stopping the routines and starting the scene
 * after scene_number, so a scene that accepts taps sets scene_number before its first wait.
 * dontstop is the shared switch: true means taps are ignored.
 */
#include "tutorial/prologue/Tutorial_Voice_Manager.h"

#include <cmath>
#include <utility>

#include "battle/presentation/effects/TextureAnimators.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPluginLogManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiCamera.h"
#include "ui/ZuUIG_MessageBox.h"

namespace {

constexpr const char* kTalkStory = "Tutorial";

enum class SceneKind { Voiced, Animation };

// The defaults describe an animation scene without effect, so a scene that no run covers needs no
// entry.
struct SceneRow {
    SceneKind kind = SceneKind::Animation;
    int voice = 0;       // voice code, voiced scenes
    int speaker = 0;     // 0 the announcer, 1 to 4 the characters
    bool tapsOn = false; // a voiced scene that turns taps on
    bool pip = false;    // an animation scene with the effect PIP_1
};

// Each character of speakers is one scene and its digit the speaker, so the string's length is the
// run's length and voices advance with the scenes. {8, 6, "2222", 8} covers scenes 8 to 11 with
// voices 6 to 9, all by speaker 2, with taps turned on at scene 8.
struct VoicedRun {
    int firstScene;
    int firstVoice;
    const char* speakers;
    int tapsOnAt; // 0: none
};

// The voiced runs of the conversation; every other scene is an animation
// scene unless it is one of the handled ones (1, 4, 5, 32, 33, 34, 79).
constexpr VoicedRun kRuns[] = {
    {1, 1, "0", 1},
    {2, 2, "00", 0},
    {4, 4, "0", 0},
    {6, 5, "1", 6},
    {8, 6, "2222", 8},
    {12, 10, "1", 0},
    {13, 11, "222121211212", 23},
    {26, 23, "111111", 26},
    {35, 29, "3", 35},
    {37, 30, "4", 37},
    {39, 31, "1", 39},
    {41, 32, "2443344141333322141441441224331322233", 41},
    {80, 69, "1", 0},
    {82, 70, "2122212121222122122121212221221", 82},
    {114, 101, "2212", 114},
    {119, 105, "11", 119},
};

// Indexed directly by scene number; row 0 exists only to make that work. It is built on the first
// call and lives on, so a routine may keep a reference to a row across its waits.
const std::array<SceneRow, Tutorial_Voice_Manager::kLastScene + 1>& Table() {
    static const auto table = [] {
        std::array<SceneRow, Tutorial_Voice_Manager::kLastScene + 1> rows{};
        for (const VoicedRun& run : kRuns)
            for (int i = 0; run.speakers[i] != '\0'; ++i) {
                SceneRow& row = rows[run.firstScene + i];
                row.kind = SceneKind::Voiced;
                row.voice = run.firstVoice + i;
                row.speaker = run.speakers[i] - '0';
                row.tapsOn = run.firstScene + i == run.tapsOnAt;
            }
        for (const int pip : {7, 25, 32}) rows[pip].pip = true;
        return rows;
    }();
    return table;
}

// Pads to three digits, since the code names both the sound and the text key: 7 becomes "007", 101
// stays "101".
std::string VoiceCode(int voice) {
    std::string code = std::to_string(voice);
    while (code.size() < 3) code.insert(code.begin(), '0');
    return code;
}

void SetLabel(pf::ui::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// A press that lands on a control (the opening's skip button, say) or on
// the global message box belongs to that control, not to the conversation.
bool PressBelongsToAControl() {
    // The parent search matters because the ray may hit a child of a button rather than the button
    // itself.
    pf::SceneObject* hit = pf::ui::UiCamera::Raycast(pf::Input::PrimaryPointerPosition());
    if (!hit) return false;
    if (hit->GetComponentInParent<pf::ui::Button>()) return true;
    const ZuUIG_MessageBox* box = ZuUIManager::Instance().p_s_messageBox();
    return box && hit->transform()->IsChildOf(box->transform());
}

// The object and every descendant reached through active objects only.
void ScaleActiveSubtree(pf::Transform* t, pf::Vector3 scale) {
    // The scale replaces each object's local scale instead of multiplying it, and parents pass
    // theirs on: with 0.75, a direct child ends up at 0.75 x 0.75 = 0.5625 relative to the root's
    // parent. An inactive child ends the descent on its branch.
    t->SetLocalScale(scale);
    for (int i = 0; i < t->ChildCount(); ++i) {
        pf::Transform* child = t->GetChild(i);
        if (child->gameObject()->ActiveSelf()) ScaleActiveSubtree(child, scale);
    }
}

void TrackNewUser(ZuPluginLogManager::ZuE_EVENT_LOG_TYPE event) {
    ZuPluginLogManager::Instance().TrackEvent_NewUser(event);
}

} // namespace

void Tutorial_Voice_Manager::Awake() {
    if (pf::Transform* fade = transform()->Find("FadeBG"))
        _fadeBgSprite = fade->gameObject()->GetComponent<pf::ui::Sprite>();
    if (_fadeBgSprite) _fadeBgSprite->SetColor(pf::Color{0, 0, 0, 1});
    if (!ZuUIManager::Instance().p_isPadScreen()) return;
    const pf::Vector3 padScale{0.75f, 0.75f, 1.f};
    for (pf::SceneObject* fx : talk_fx) {
        if (fx) ScaleActiveSubtree(fx->transform(), padScale);
    }
}

void Tutorial_Voice_Manager::Start() {
    anim = GetComponent<pf::Animator>();
    // The order is that of the speaker digits in kRuns, because voicetext uses the digit as an
    // index into _name.
    static constexpr const char* kNameKeys[] = {"prologue_cha_announce", "prologue_cha_dovadovu", "prologue_cha_meiji",
                                                "prologue_cha_maxime", "prologue_cha_ersha"};
    for (std::size_t i = 0; i < _name.size(); ++i) _name[i] = LocalizationDB::Dynamic(kNameKeys[i]);
    // Only this scene object has the seven labels filled; slot 0 takes "prologue_op_001" and slot
    // 6 "prologue_op_007".
    if (gameObject()->Name() == "Tutorial_Scene01")
        for (std::size_t i = 0; i < scenelabel.size(); ++i)
            SetLabel(scenelabel[i], LocalizationDB::Dynamic("prologue_op_00" + std::to_string(i + 1)));
    dontstop = true;
}

void Tutorial_Voice_Manager::Update() {
    if (dontstop || !pf::Input::GetPrimaryPointerDown() || PressBelongsToAControl()) return;
    // Must come before the next scene starts: otherwise the cut scene's wait would run out later
    // and start a scene of its own beside the new one.
    StopAllRoutines();
    // Animation scenes write no text, so without this the cut line would stay on screen through
    // them.
    empty();
    ZuSoundManager& sound = ZuSoundManager::Instance();
    sound.StopStorySound(ZuE_StorySoundType::TALK);
    sound.StopStorySound(ZuE_StorySoundType::EFFECT);
    StartScene(scene_number + 1);
}

// Puts the chain back to its starting state, with taps off until a scene turns them on. A callback
// given to SetEndStep_32 is kept.
void Tutorial_Voice_Manager::OnDisable() {
    dontstop = true;
    scene_number = 1;
    empty();
    StopAllRoutines();
    if (_fadeBgSprite) _fadeBgSprite->SetColor(pf::Color{0, 0, 0, 1});
}

// The result is used as a waiting time, so a NaN, an infinity or a negative length is replaced
// before it can reach a wait.
float Tutorial_Voice_Manager::PlayTalk(const std::string& story, const std::string& code) {
    const float seconds = ZuSoundManager::Instance().GetStorySoundDuration(story, code, ZuE_StorySoundType::TALK, true,
                                                                           false);
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    ZuLogger::LogWarning("[Tutorial_Voice_Manager] no length for the voice " + story + "/" + code +
                         "; it counts as 5 s");
    return kMissingVoiceSeconds;
}

// Leaves the length in voicetime, which Scene reads for its wait; it therefore has to run before
// that wait is set up.
void Tutorial_Voice_Manager::voiceplay(const std::string& voice_number) {
    voicetime = PlayTalk(kTalkStory, voice_number);
}

void Tutorial_Voice_Manager::openingVoicePlay(const std::string& voiceNum) {
    voicetime = PlayTalk("Opening", voiceNum);
}

// The announcer (0) changes the name and text only: the early return leaves portraits and effects
// as the last character left them. For 1 to 4 the speaker's effect is on and portrait white, the
// other three off and half grey.
void Tutorial_Voice_Manager::voicetext(int name, const std::string& number) {
    SetLabel(_cha_name, name >= 0 && name < static_cast<int>(_name.size()) ? _name[name] : std::string());
    SetLabel(talk, LocalizationDB::Dynamic("prologue_talk_" + number));
    if (name < 1 || name > 4) return;
    for (int i = 1; i <= 4; ++i) {
        if (talk_fx[i]) talk_fx[i]->SetActive(i == name);
        if (!cha_tex[i]) continue;
        if (auto* tint = cha_tex[i]->GetComponent<TextureColorAnimation>())
            tint->color = i == name ? pf::Color{1, 1, 1, 1} : pf::Color{0.5f, 0.5f, 0.5f, 1};
    }
}

void Tutorial_Voice_Manager::PlayEffect(ZuE_StoryEffectType type) {
    ZuSoundManager::Instance().PlayStorySound(kTalkStory, type, ZuE_StorySoundType::EFFECT, true);
}

void Tutorial_Voice_Manager::PlayBgm(const std::string& soundCode) {
    ZuSoundManager::Instance().PlayStorySound(kTalkStory, soundCode, ZuE_StorySoundType::BGM, false);
}

void Tutorial_Voice_Manager::StopBgm() { ZuSoundManager::Instance().StopStorySound(ZuE_StorySoundType::BGM); }

void Tutorial_Voice_Manager::fxalloff() {
    for (int i = 1; i <= 4; ++i)
        if (talk_fx[i]) talk_fx[i]->SetActive(false);
}

void Tutorial_Voice_Manager::empty() {
    SetLabel(_cha_name, {});
    SetLabel(talk, {});
}

// Takes effect when scene 32 starts, so it has to be set before the chain gets there.
void Tutorial_Voice_Manager::SetEndStep_32(std::function<void()> endCb) {
    _isEndStep_32 = true;
    _endCb = std::move(endCb);
}

// Shared by StartScene and the registration below, which keeps routine names and event names the
// same. Scene 1 alone has a name outside the pattern.
std::string Tutorial_Voice_Manager::SceneName(int number) {
    return number == 1 ? "scene01_announce" : "scene_" + std::to_string(number);
}

void Tutorial_Voice_Manager::StartScene(int number) {
    // A tap during the last scene would ask for 122; the check ends the chain there and keeps the
    // table index in range.
    if (number < 1 || number > kLastScene) return;
    StartRoutine(Scene(number), SceneName(number));
}

// Scenes 5, 33 and 79 are handled first and return, then the animation rows; what remains is
// voiced. Scene 4 is voiced too but ends in its own way.
pf::Routine Tutorial_Voice_Manager::Scene(int number) {
    const SceneRow& row = Table()[number];
    ZuSoundManager& sound = ZuSoundManager::Instance();
    using Log = ZuPluginLogManager::ZuE_EVENT_LOG_TYPE;

    if (number == 5) { // the shake
        // Taps stay off during the shake, so a press cannot stop the routine while the object is
        // displaced.
        dontstop = true;
        scene_number = 5;
        originPos = transform()->LocalPosition();
        float timer = 0;
        while (timer <= 1.0f) {
            const auto [x, y] = pf::EngineRandom::InsideUnitCircle();
            // Offsets start from the saved position, not the current one, so they do not add up;
            // each axis moves at most 5 units.
            transform()->SetLocalPosition(originPos + pf::Vector3{x * 5.f, y * 5.f, 0.f});
            timer += pf::Time::DeltaTime();
            co_await pf::NextFrame{};
        }
        transform()->SetLocalPosition(originPos);
        co_await pf::WaitForSeconds(0.6f);
        PlayEffect(ZuE_StoryEffectType::PIP_1);
        if (anim) anim->Play("scene_5");
        co_return;
    }
    if (number == 33) { // only a tap goes on
        dontstop = false;
        scene_number = 33;
        co_await pf::NextFrame{};
        co_return;
    }
    if (number == 79) { // the silent line
        dontstop = false;
        scene_number = 79;
        SetLabel(_cha_name, _name[1]);
        SetLabel(talk, "......");
        // No voice is played here, so voicetime still holds the length measured last; if that was
        // 2 s, the dots stay for 3 s.
        co_await pf::WaitForSeconds(voicetime + 1.0f);
        StartScene(80);
        co_return;
    }
    if (row.kind == SceneKind::Animation) {
        dontstop = true;
        // With an end step set, the callback takes the place of scene 32's effect and animation,
        // and scene_number keeps its previous value.
        if (number == 32 && _isEndStep_32) {
            if (_endCb) _endCb();
            co_return;
        }
        scene_number = number;
        if (number == 34) TrackNewUser(Log::PrologueTalkEnd);
        if (row.pip) PlayEffect(ZuE_StoryEffectType::PIP_1);
        // The last scene, 121, plays the state "scene_120"; the other animation scenes play the
        // state of their own number.
        if (anim) anim->Play(number == kLastScene ? "scene_120" : "scene_" + std::to_string(number));
        co_await pf::NextFrame{};
        co_return;
    }

    if (number == 1) {
        sound.PlayBgm(11); // the laboratory's ambience
        TrackNewUser(Log::PrologueTalkSet1);
    }
    if (number == 12) TrackNewUser(Log::PrologueTalkSet2);
    // A row only ever turns taps on. In the chain they then stay on until a scene turns them off:
    // on at scene 8, they last through 24, and animation scene 25 ends them.
    if (row.tapsOn) dontstop = false;
    scene_number = number;
    const std::string code = VoiceCode(row.voice);
    voiceplay(code);
    voicetext(row.speaker, code);
    if (number == 4) {
        // The shake's sound starts a quarter second before the line ends: a 3 s line waits 2.75 s.
        co_await pf::WaitForSeconds(voicetime - 0.25f);
        dontstop = true;
        PlayEffect(ZuE_StoryEffectType::SHAKE);
        StartScene(5);
        co_return;
    }
    co_await pf::WaitForSeconds(voicetime + talk_delay);
    StartScene(scene_number + 1);
}

void RegisterTutorialVoiceManager() {
    auto type = pf::TypeRegistry::Register<Tutorial_Voice_Manager, pf::ScriptBehaviour>("Tutorial_Voice_Manager");
    // The lambda captures n by value, so each registered name keeps starting its own scene after
    // the loop has moved on.
    for (int n = 1; n <= Tutorial_Voice_Manager::kLastScene; ++n)
        type.MethodWith(Tutorial_Voice_Manager::SceneName(n), pf::MessageArgKind::None,
                        [n](Tutorial_Voice_Manager& self, const pf::MessageArg&) { self.StartScene(n); });
    type.Method("voiceplay", &Tutorial_Voice_Manager::voiceplay)
        .Method("openingVoicePlay", &Tutorial_Voice_Manager::openingVoicePlay)
        .Method("PlayBgm", &Tutorial_Voice_Manager::PlayBgm)
        .Method("StopBgm", &Tutorial_Voice_Manager::StopBgm)
        .Method("fxalloff", &Tutorial_Voice_Manager::fxalloff)
        .Method("empty", &Tutorial_Voice_Manager::empty);
}
