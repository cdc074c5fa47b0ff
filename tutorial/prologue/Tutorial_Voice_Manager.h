#pragma once
// The prologue's voiced conversation: a chain of 121 numbered scenes. A
// voiced scene plays one line of the story "Tutorial", shows the speaker and
// the text, lights the speaker's portrait, waits the line's length plus
// talk_delay and starts the next scene; an animation scene plays the state
// "scene_N" and leaves the chain to that animation's events. While taps are
// on, a press cuts the line and goes to the next scene at once.
//
// Scenes start by name ("scene01_announce", "scene_2" ... "scene_121"), so
// animation events reach them through the method table.
//
// Decided:
// - A press on a control (a button such as the opening's skip button) or on
//   the global message box is that control's, and never cuts a line.
// - A voice length that is not a finite number of seconds at least 0
//   (the sound service has no story player) is logged and counts as the 5 s
//   a missing voice counts as, so the chain never stalls or races on it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/sound/SoundEnums.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"

namespace pf {
class Animator;
class Collider2D;
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

class Tutorial_Voice_Manager : public pf::ScriptBehaviour {
public:
    static constexpr int kLastScene = 121;
    static constexpr float kMissingVoiceSeconds = 5.0f;

    pf::ui::Label* _cha_name = nullptr;
    pf::ui::Label* talk = nullptr;
    float talk_delay = 0;
    float voicetime = 0;
    std::array<std::string, 5> _name;
    pf::Collider2D* _collider = nullptr; // the scene's touch area; the taps are read from the pointer
    pf::Vector3 originPos;
    pf::Animator* anim = nullptr;
    std::int32_t scene_number = 1;
    std::array<pf::ui::Label*, 7> scenelabel{};
    std::array<pf::SceneObject*, 5> cha_tex{}; // 1 to 4 used
    std::array<pf::SceneObject*, 5> talk_fx{}; // 1 to 4 used
    bool dontstop = true;
    pf::ui::Sprite* _fadeBgSprite = nullptr;
    bool _isEndStep_32 = false;
    std::function<void()> _endCb;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void voiceplay(const std::string& voice_number);
    void openingVoicePlay(const std::string& voiceNum);
    void voicetext(int name, const std::string& number);
    void PlayEffect(ZuE_StoryEffectType type);
    void PlayBgm(const std::string& soundCode);
    void StopBgm();
    void fxalloff();
    void empty();
    void SetEndStep_32(std::function<void()> endCb);

    // Starts scene `number` (1 to 121) as the routine of its name; nothing
    // past the last scene.
    void StartScene(int number);
    static std::string SceneName(int number);

private:
    pf::Routine Scene(int number);
    float PlayTalk(const std::string& story, const std::string& code);
};

void RegisterTutorialVoiceManager();
