#pragma once
// A developer's bench for the battle background's look, placed in a test
// scene that no code loads: one full-screen background drawn with the search
// or the blur shader, blended between a day and a night texture, the
// two-stage search walk with the lantern, shakes, a rotation jolt and the
// blur. The scene's controls call the entries below.
//
// - One search at a time (Search, Search_Debuff): a press while one runs is
//   ignored until the second walk has shown its result. The walks and the
//   blends advance after each fixed physics step by the time step the game
//   clock reports there.
// - One day/night blend at a time, over 2 s. While the blur shader is on a
//   change of the time of day flips the stored time and the label only, with
//   a warning; the search shader coming back sets "_NightAmount" from it.
//
// Decided: a blend that the blur stops early still clears its running mark
// and logs its end, so the time of day can change again once the blur is
// off; a blend without a duration does the same after setting its target.
// The two cubic curves are built at creation; no step reads them.
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/tween/Tween.h"
#include "settings/input/Bezier.h"

class LanternFX_PlayControl;
namespace pf {
class Material;
class Shader;
class SpriteRenderer;
class Texture;
class Texture2D;
class Transform;
} // namespace pf

class LampEffect_Test : public pf::ScriptBehaviour {
public:
    pf::Ref<LanternFX_PlayControl> lanternFX;
    // Shows the lantern at that speed.
    void Play(float speed);
    // Hides it.
    void Stop();
};

class LampTest : public pf::ScriptBehaviour {
public:
    static constexpr float Start_Duration = 0.3f;
    static constexpr float bgRevision = 48.0f;
    static constexpr const char* SearchShaderName = "Ovik_Shader/Search";
    static constexpr const char* BlurShaderName = "Ovik_Shader/Blur";
    static constexpr float NightBlendSeconds = 2.0f;

    // The background's material with its two shaders; a property the
    // material lacks is logged and left alone.
    class BackgroundShader {
    public:
        pf::Ref<pf::Shader> shader1; // search
        pf::Ref<pf::Shader> shader2; // blur
        pf::Ref<pf::Material> material;
        bool isUsingShader2 = false;

        void SetFloat(std::string_view name, float value);
        void SetColor(std::string_view name, pf::Color value);
        void SetTexture(std::string_view name, pf::Texture* texture);
        float GetFloat(std::string_view name) const;
        void SetShader(bool useShader2);
        bool IsUsingShader2() const { return isUsingShader2; }

    private:
        std::string ShaderName() const;
    };

    // --- set in the scene ---
    pf::Ref<pf::Texture2D> textureDayTime;
    pf::Ref<pf::Texture2D> textureNightTime;
    pf::Ref<pf::SpriteRenderer> BackGround;
    pf::Ref<LampEffect_Test> lamp;
    bool isNight = false;

    // --- state ---
    pf::Ref<pf::Transform> transBackGround;
    std::unique_ptr<BackgroundShader> shader;
    bool isSearching = false;
    bool wasShownResult = false;
    bool isBlendingAlpha = false;
    bool isBlendingNight = false;
    float searchTimeScale = 0.9f;
    float searchStartTime = 0.0f;
    std::string GetLabel;
    Bezier bezierPosition;
    Bezier bezierRotation;

    void Start() override;

    // --- the scene's controls ---
    void OnDayAndNightTime();
    void Search();
    void Search_Debuff();
    void MoveLeftRight(bool strong);
    void MoveUpDown(bool strong);
    void RotateEffect(float angle);
    void SetBlurEffect(bool on);
    void ChangeShader(bool blur);
    void MotionBlur(float from, float to, float duration, float startTime);

private:
    void ResetWalk();
    void ApplyTimeOfDay(bool night, bool blending);
    void LayOut(pf::Texture2D* texture, bool scale);
    void StartSearch(float speed, float lanternSpeed);
    void Shake(pf::Vector3 strength, int vibrato);
    pf::Routine BlendNight(float toAmount, float duration);
    pf::Routine SearchRoutine(float speed, float lanternSpeed);
    pf::Routine Walk1(float speed);
    pf::Routine AlphaBlend(float speed);
    pf::Routine Walk2(float speed);
    pf::Routine Jolt(float angle);
    pf::Routine MotionBlurRoutine(float from, float to, float duration, float startTime);

    pf::tween::TweenPtr joltTween_;
};
