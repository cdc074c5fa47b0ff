/*
 * Drives one background material through shader properties that coroutines change step by step.
 * The controls check or set the state flags and then start a named routine, and the routines write
 * through BackgroundShader, which checks each property against the material first. The time of day
 * is held in isNight and shown in two ways: as "_NightAmount" between two textures under the
 * search shader, and as the one chosen texture under the blur shader. Start creates the shader
 * holder that nearly every other method uses without a check, so it has to run before them.
 */
#include "settings/debug/LampTest.h"

#include <utility>

#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"

namespace {

const char* LampBool(bool value) { return value ? "True" : "False"; }

float LampStep() { return pf::Time::DeltaTime(); }

// The background's local resting place. SetBlurEffect puts it back here, which removes an offset
// that a shake has left at that moment.
const pf::Vector3 kLampRest{0.0f, 0.0f, 600.0f};

} // namespace

// --- the lantern ---

void LampEffect_Test::Play(float speed) {
    if (lanternFX) lanternFX->Play(speed);
}

void LampEffect_Test::Stop() {
    if (lanternFX) lanternFX->Stop();
}

// --- the shader holder ---

std::string LampTest::BackgroundShader::ShaderName() const {
    // Gives an empty name when there is no material or no shader on it, so the setters can still
    // write their log line in that case.
    pf::Shader* used = material ? material->GetShader() : nullptr;
    return used ? used->Name() : std::string();
}

void LampTest::BackgroundShader::SetFloat(std::string_view name, float value) {
    if (material && material->HasProperty(name)) material->SetFloat(name, value);
    else
        ZuLogger::Log(pf::Format("[BackShader] SetFloat : does not exist property = {0} / shader name = {1}", name,
                                 ShaderName()));
}

void LampTest::BackgroundShader::SetColor(std::string_view name, pf::Color value) {
    if (material && material->HasProperty(name)) material->SetColor(name, value);
    else
        ZuLogger::Log(pf::Format("[BackShader] SetColor : does not exist property = {0} / shader name = {1}", name,
                                 ShaderName()));
}

void LampTest::BackgroundShader::SetTexture(std::string_view name, pf::Texture* texture) {
    // A null texture is refused before the property check, so the material keeps the texture it
    // has.
    if (!texture) {
        ZuLogger::Log(pf::Format("[BackShader] SetTexture: texture is null / property = {0} / shader name = {1}", name,
                                 ShaderName()));
        return;
    }
    if (material && material->HasProperty(name)) material->SetTexture(name, texture);
    else
        ZuLogger::Log(pf::Format("[BackShader] SetTexture: does not exist property = {0} / shader name = {1}", name,
                                 ShaderName()));
}

// A missing property reads as 0, so a caller such as BlendNight then starts from the day end of
// its range.
float LampTest::BackgroundShader::GetFloat(std::string_view name) const {
    if (material && material->HasProperty(name)) return material->GetFloat(name);
    ZuLogger::Log(
        pf::Format("[BackShader] GetFloat : does not exist property = {0} / shader name = {1}", name, ShaderName()));
    return 0.0f;
}

void LampTest::BackgroundShader::SetShader(bool useShader2) {
    pf::Shader* chosen = useShader2 ? shader2.Get() : shader1.Get();
    if (material && chosen) material->SetShader(chosen);
    isUsingShader2 = useShader2;
    ZuLogger::Log(pf::Format("[BackShader] SwapShader : to {0}", chosen ? chosen->Name() : std::string()));
}

// --- creation ---

void LampTest::Start() {
    shader = std::make_unique<BackgroundShader>();
    shader->shader1 = pf::Ref<pf::Shader>(pf::Shader::Find(SearchShaderName));
    shader->shader2 = pf::Ref<pf::Shader>(pf::Shader::Find(BlurShaderName));
    if (BackGround) {
        shader->material = pf::Ref<pf::Material>(BackGround->GetMaterial());
        transBackGround = pf::Ref<pf::Transform>(BackGround->transform());
    }
    // The search shader has to be chosen before ApplyTimeOfDay below, which returns without
    // writing "_NightAmount" while the blur shader is marked as in use.
    shader->SetShader(false);
    shader->SetFloat("_UVCorrection", 0.2f);
    bezierPosition = Bezier({0, 0, 0}, {0, 40, 0}, {-70, -30, 0}, {30, -20, 0});
    bezierRotation = Bezier({0, 0, 0}, {0, 0, 30}, {0, 0, -60}, {0, 0, 15});
    ApplyTimeOfDay(isNight, false);
    if (lamp) lamp->Stop();
    ResetWalk();
    // Day is the main texture and night the second one, matching "_NightAmount" 0 for day and 1
    // for night.
    shader->SetTexture("_MainTex", textureDayTime.Get());
    shader->SetTexture("_SubTex", textureNightTime.Get());
    LayOut(textureDayTime.Get(), true);
}

// Puts the four walk properties at the values Walk1 starts from: "_Duration1" at 0.3, the others
// at 0. Without this a new search would begin with the last one's "_BlendTime" of 1.
void LampTest::ResetWalk() {
    shader->SetFloat("_Duration1", Start_Duration);
    shader->SetFloat("_BlendTime", 0.0f);
    shader->SetFloat("_Duration2", 0.0f);
    shader->SetFloat("_MovingTime", 0.0f);
}

// Shows the whole texture as a sprite with its pivot in the centre. With scale set, it also
// stretches the background to the screen, with bgRevision added to the height: on a 1920 x 1080
// screen a sprite measuring 19.2 x 10.8 gets the scale 100 across and 1128 / 10.8, about 104.4,
// down.
void LampTest::LayOut(pf::Texture2D* texture, bool scale) {
    if (!BackGround || !texture) return;
    pf::Sprite* sprite = pf::Sprite::Create(
        texture, pf::Rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
        pf::Vector2{0.5f, 0.5f});
    BackGround->SetSprite(sprite);
    if (!scale || !sprite || !transBackGround) return;
    const pf::Vector3 size = sprite->Bounds().Size();
    // Both sizes are divisors below, so an empty sprite leaves the scale as it was.
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    transBackGround->SetLocalScale(pf::Vector3{static_cast<float>(pf::Screen::Width()) / size.x,
                                               (static_cast<float>(pf::Screen::Height()) + bgRevision) / size.y,
                                               1.0f});
}

// --- time of day ---

void LampTest::OnDayAndNightTime() {
    // Checked before the flip: otherwise isNight would change while ApplyTimeOfDay refused the new
    // blend, and the stored time would no longer match the one being blended in.
    if (isBlendingNight) return;
    isNight = !isNight;
    ApplyTimeOfDay(isNight, true);
}

void LampTest::ApplyTimeOfDay(bool night, bool blending) {
    const char* tag = night ? "[OnNightTime]" : "[OnDayTime]";
    // The label is set before the early returns, so it follows the stored time even when the
    // material is not touched.
    GetLabel = night ? "밤" : "낮";
    if (shader->IsUsingShader2()) {
        ZuLogger::LogWarning(std::string(tag) + " using blur shader");
        return;
    }
    ZuLogger::Log(pf::Format("{0} isShowBlending = {1}", tag, LampBool(blending)));
    const float target = night ? 1.0f : 0.0f;
    if (!blending) {
        shader->SetFloat("_NightAmount", target);
        return;
    }
    if (isBlendingNight) {
        ZuLogger::LogWarning(std::string(tag) + " already is blending  = true");
        return;
    }
    StartRoutine(BlendNight(target, NightBlendSeconds), "BlendNight");
}

pf::Routine LampTest::BlendNight(float toAmount, float duration) {
    isBlendingNight = true;
    ZuLogger::Log(pf::Format("[BG] BlendNight [START] toAmount {0}", toAmount));
    if (duration <= 0.0f) {
        shader->SetFloat("_NightAmount", toAmount);
    } else {
        // Starts from the value the material holds now, not from an assumed 0 or 1, so the picture
        // does not jump. From 0 to 1 over 2 s, a clock of 0.5 writes 0.25.
        const float from = shader->GetFloat("_NightAmount");
        float clock = 0.0f;
        while (clock <= duration) {
            co_await pf::WaitForFixedUpdate{};
            if (shader->IsUsingShader2()) {
                ZuLogger::LogWarning("[BlendNight] break : isUsingBlurShader = true");
                // Leaves the loop rather than the routine, so the lines after it still clear
                // isBlendingNight; a return here would block later changes of the time of day.
                break;
            }
            clock += LampStep();
            shader->SetFloat("_NightAmount", pf::Mathf::Lerp(from, toAmount, clock / duration));
        }
    }
    isBlendingNight = false;
    ZuLogger::Log("[BG] BlendNight [End]");
}

// --- the search ---

void LampTest::Search() { StartSearch(1.0f, 1.0f); }
// The first factor stretches the walks and the second is the lantern's speed: this search takes
// 1.3 times as long per walk, with the lantern at 0.8.
void LampTest::Search_Debuff() { StartSearch(1.3f, 0.8f); }

void LampTest::StartSearch(float speed, float lanternSpeed) {
    // Has to come before the resets below, which would otherwise throw a running search back to
    // its first values.
    if (isSearching) return;
    searchTimeScale = speed;
    ResetWalk();
    wasShownResult = false;
    isBlendingAlpha = false;
    StartRoutine(SearchRoutine(speed, lanternSpeed), "Search");
}

pf::Routine LampTest::SearchRoutine(float speed, float lanternSpeed) {
    isSearching = true;
    // Walk times are scaled by 0.9 on top of the given speed: 0.9 for Search and 1.17 for
    // Search_Debuff. A larger value means a slower search.
    searchTimeScale = speed * 0.9f;
    ZuLogger::Log("[START] search");
    searchStartTime = pf::Time::TimeSinceStart();
    if (lamp) lamp->Play(lanternSpeed);
    wasShownResult = false;
    co_await Walk1(searchTimeScale);
    if (!wasShownResult) co_await Walk2(searchTimeScale);
}

pf::Routine LampTest::Walk1(float speed) {
    const float duration = 0.7f * speed;
    // The speed enters twice, here and through duration: 0.9 x 0.63 x 0.643 is about 0.36 s for
    // Search, and 1.17 x 0.819 x 0.643 about 0.62 s for Search_Debuff.
    const float blendFrom = speed * (duration * 0.643f);
    float clock = 0.0f;
    bool blendStarted = false;
    while (clock <= duration) {
        co_await pf::WaitForFixedUpdate{};
        clock += LampStep();
        shader->SetFloat("_Duration1", pf::Mathf::Lerp(0.3f, 0.8f, clock / duration));
        shader->SetFloat("_MovingTime", pf::Mathf::Lerp(0.0f, 0.5f, clock / duration));
        // The blend runs as a routine of its own because it outlasts this walk: started at about
        // 0.36 s and lasting 0.63 s, it ends near 0.99 s, during Walk2. blendStarted keeps it to
        // one start per search.
        if (!blendStarted && clock > blendFrom) {
            blendStarted = true;
            StartRoutine(AlphaBlend(speed), "BlendAlpha");
        }
    }
    shader->SetFloat("_Duration1", 0.8f);
}

pf::Routine LampTest::AlphaBlend(float speed) {
    isBlendingAlpha = true;
    const float duration = 0.7f * speed;
    float clock = 0.0f;
    while (clock <= duration) {
        co_await pf::WaitForFixedUpdate{};
        clock += LampStep();
        const float t = clock / duration;
        // Squaring makes the blend start slowly and finish fast: halfway through the time it is
        // only at 0.25. The write after the loop sets the end value to exactly 1.
        shader->SetFloat("_BlendTime", t * t);
    }
    shader->SetFloat("_BlendTime", 1.0f);
    isBlendingAlpha = false;
    ZuLogger::Log(pf::Format("[End] search[BlendAlpha] = {0}", pf::Time::TimeSinceStart() - searchStartTime));
}

// Second stage, which shows the result once 80% of its time has passed. For Search the walk is
// 0.81 s, so that is just after 0.648 s, while "_MovingTime" runs on the shorter 0.63 s and has
// finished by then.
pf::Routine LampTest::Walk2(float speed) {
    const float walk = 0.9f * speed;
    const float moving = 0.7f * speed;
    float clock = 0.0f;
    while (clock <= walk) {
        co_await pf::WaitForFixedUpdate{};
        clock += LampStep();
        const float t = clock / walk;
        shader->SetFloat("_Duration1", pf::Mathf::Lerp(0.8f, 1.2f, t));
        shader->SetFloat("_Duration2", pf::Mathf::Lerp(0.0f, 0.3f, t));
        shader->SetFloat("_MovingTime", pf::Mathf::Lerp(0.5f, 1.0f, clock / moving));
        // This branch is what ends a search: it stops the lantern and clears isSearching, which
        // lets the next one start. A long step cannot skip it, since a clock beyond walk gives t
        // above 1, which also passes the test.
        if (t > 0.8f && !wasShownResult) {
            if (lamp) lamp->Stop();
            wasShownResult = true;
            ZuLogger::Log(pf::Format("[End] search[Walk2] = {0} / wasShownResult = {1}",
                                     pf::Time::TimeSinceStart() - searchStartTime, LampBool(wasShownResult)));
            shader->SetFloat("_Duration1", Start_Duration);
            isSearching = false;
            co_return;
        }
    }
}

// --- shakes, the jolt, the blur ---

void LampTest::Shake(pf::Vector3 strength, int vibrato) {
    if (transBackGround) pf::tween::DOShakePosition(transBackGround.Get(), 0.5f, strength, vibrato, 0.0f, false, true);
}

// Shakes x and y with equal strength and z more strongly, whereas MoveUpDown leaves x at 0. The
// strong form uses four times the x and y strength and 50 vibrations instead of 12.
void LampTest::MoveLeftRight(bool strong) {
    Shake(strong ? pf::Vector3{100, 100, 600} : pf::Vector3{25, 25, 300}, strong ? 50 : 12);
}

void LampTest::MoveUpDown(bool strong) {
    Shake(strong ? pf::Vector3{0, 100, 600} : pf::Vector3{0, 25, 300}, strong ? 50 : 12);
}

void LampTest::RotateEffect(float angle) {
    // The routine is stopped before its tween is killed, so it cannot start another turn
    // afterwards. The name has to match the one given to StartRoutine below.
    StopRoutine("Jolt");
    if (joltTween_) joltTween_->Kill();
    joltTween_.reset();
    StartRoutine(Jolt(angle), "Jolt");
}

pf::Routine LampTest::Jolt(float angle) {
    if (!transBackGround) co_return;
    // Each turn starts when the wait after the one before ends, taking over
    // from it where it still runs.
    struct Turn {
        float to, seconds, waitAfter;
    };
    // With an angle of 10: towards -10 from 0 s, towards 10 from 0.1 s, cut off after about half
    // its time, towards -5 from 0.15 s, and back to 0 from 0.2 s. The last turn has no wait, so
    // the routine ends while that tween still runs; joltTween_ keeps hold of it for RotateEffect
    // to kill.
    const Turn turns[] = {{-angle, 0.1f, 0.1f}, {angle, 0.1f, 0.05f}, {-angle / 2.0f, 0.05f, 0.05f}, {0.0f, 0.05f, 0.0f}};
    for (const Turn& turn : turns) {
        if (joltTween_) joltTween_->Kill();
        joltTween_ = pf::tween::DORotate(transBackGround.Get(), pf::Vector3{0, 0, turn.to}, turn.seconds);
        if (turn.waitAfter > 0.0f) co_await pf::WaitForSeconds(turn.waitAfter);
    }
}

void LampTest::SetBlurEffect(bool on) {
    ZuLogger::Log(std::string("SET: Blur = ") + LampBool(on));
    if (transBackGround && transBackGround->LocalPosition() != kLampRest) transBackGround->SetLocalPosition(kLampRest);
    if (!on) {
        // The blur values are cleared while the blur shader is still on the material, because the
        // setters check properties against the current one; after ChangeShader they would meet the
        // search shader.
        if (shader->IsUsingShader2()) {
            shader->SetFloat("_Weight", 0.0f);
            shader->SetFloat("_BlackAmount", 0.0f);
        }
        ChangeShader(false);
        return;
    }
    ChangeShader(true);
    if (shader->IsUsingShader2()) {
        shader->SetColor("_Color", pf::Color{0, 0, 0, 0});
        shader->SetFloat("_Duration", 0.3f);
        shader->SetFloat("_Weight", 1.3f);
        shader->SetFloat("_BlackAmount", 0.33f);
    }
}

// Swaps the shader first and writes the textures afterwards, so they reach the shader now in use.
// LayOut is called without scaling, which keeps the scale set in Start.
void LampTest::ChangeShader(bool blur) {
    if (blur) {
        shader->SetShader(true);
        // Under the blur shader the time of day is shown by the choice of texture alone; the
        // search shader gets the day texture back below and shows night through "_NightAmount".
        pf::Texture2D* texture = isNight ? textureNightTime.Get() : textureDayTime.Get();
        shader->SetTexture("_MainTex", texture);
        ZuLogger::Log(std::string("[ChangeShader] Blur ON / _MainTex : ") + (isNight ? "Night" : "Day"));
        LayOut(texture, false);
        return;
    }
    shader->SetShader(false);
    shader->SetFloat("_NightAmount", isNight ? 1.0f : 0.0f);
    ZuLogger::Log(std::string("[ChangeShader] Blur OFF / _MainTex : ") + (isNight ? "Night" : "Day"));
    shader->SetTexture("_MainTex", textureDayTime.Get());
    LayOut(textureDayTime.Get(), false);
}

void LampTest::MotionBlur(float from, float to, float duration, float startTime) {
    StartRoutine(MotionBlurRoutine(from, to, duration, startTime), "MotionBlur");
}

pf::Routine LampTest::MotionBlurRoutine(float from, float to, float duration, float startTime) {
    float clock = startTime;
    while (clock <= duration) {
        co_await pf::WaitForFixedUpdate{};
        clock += LampStep();
        shader->SetFloat("_Weight", pf::Mathf::Lerp(from, to, clock / duration));
    }
    co_await pf::NextFrame{};
}
