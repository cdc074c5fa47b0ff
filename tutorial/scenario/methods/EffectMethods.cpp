/*
 * Plays the scenario's fades, fog, shake, door and sounds. The timed methods turn the job's "ms"
 * into an end time on the game clock, start their effect and finish when that time is reached,
 * even if the screen was not found. FadeOut and Shake have an Update of their own, one to fix the
 * final picture and one to compute each frame's position. Door and the sound methods do their work
 * in Start. The screens look up their sprites on first use and do nothing for a missing one.
 */
#include "tutorial/scenario/methods/EffectMethods.h"

#include <cmath>

#include "battle/presentation/DoorAnimationManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/SoundModelTypes.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/records/ZuEnum.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "ui/popup/EffectControl.h"

namespace Scenario {

namespace {

double EffectNow() { return pf::Time::TimeAsDouble(); }

// Jobs give milliseconds, the effects take seconds: 1500 becomes 1.5.
float EffectSeconds(JobContext& context) { return context.GetValue<float>("ms") * 0.001f; }

template <class T>
T* ScreenOf(ScenarioManager* manager, const char* child) {
    if (!manager) return nullptr;
    pf::Transform* found = manager->transform()->Find(child);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

template <class T>
T* FindSprite(pf::ScriptBehaviour& owner, const char* child) {
    pf::Transform* found = owner.transform()->Find(child);
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

// The screen the method object found when it was made, else the one of the
// interpreter running the job; none is logged.
template <class T>
T* HeldScreen(pf::Ref<T>& held, JobContext& context, const char* child, const char* tag) {
    if (!held) held = pf::Ref<T>(ScreenOf<T>(&context.p_manager(), child));
    if (!held) ZuLogger::LogError(std::string("[ScenarioMethod.") + tag + "] the interpreter has no screen " + child);
    return held.Get();
}

void MoveTo(pf::ui::Sprite* sprite, pf::Vector3 to, float duration) {
    if (!sprite) return;
    pf::Transform* at = sprite->transform();
    // An earlier move still running on this lid would keep writing its position against the new
    // one. It is stopped even for a jump with duration 0.
    pf::tween::Kill(at);
    if (duration <= 0.f)
        at->SetLocalPosition(to);
    else
        pf::tween::DOLocalMove(at, to, duration);
}

} // namespace

// --- FadeUI ---

void FadeUI::Start() { Bind(); }

void FadeUI::Bind() {
    // Each action calls this too, so a job can use the screen before its Start has run. The search
    // is made once; a part not found then stays null.
    if (bound_) return;
    bound_ = true;
    fadeSprite = pf::Ref<pf::ui::Sprite>(FindSprite<pf::ui::Sprite>(*this, "Spr_Fade"));
    eyeUpper = pf::Ref<pf::ui::Sprite>(FindSprite<pf::ui::Sprite>(*this, "Spr_EyeUpper"));
    eyeLower = pf::Ref<pf::ui::Sprite>(FindSprite<pf::ui::Sprite>(*this, "Spr_EyeLower"));
}

void FadeUI::Fade(float a, float duration) {
    Bind();
    pf::ui::Sprite* sprite = fadeSprite.Get();
    if (!sprite) return;
    EffectControl::Play_Alpha(sprite->gameObject(), duration, a);
    // With no duration the alpha is also written directly, so the sprite has it by the time the
    // call returns.
    if (duration <= 0.f) sprite->SetAlpha(a);
}

void FadeUI::MoveLids(float upper, float lower, float duration) {
    Bind();
    MoveTo(eyeUpper.Get(), {0.f, upper, 0.f}, duration);
    MoveTo(eyeLower.Get(), {0.f, lower, 0.f}, duration);
}

// Closes the eye, whatever the name suggests: the upper lid goes down to -200 and the lower one up
// to 200. FadeOut uses it to cover the screen.
void FadeUI::EyeFadeIn(float duration) { MoveLids(-200.f, 200.f, duration); }

// Opens the eye by moving the lids apart, 350 up and 350 down; FadeIn uses it.
void FadeUI::EyeFadeOut(float duration) { MoveLids(350.f, -350.f, duration); }

// --- FogUI ---

void FogUI::Start() { Bind(); }

void FogUI::Bind() {
    if (bound_) return;
    bound_ = true;
    fogPanel = pf::Ref<pf::ui::Panel>(gameObject()->GetComponent<pf::ui::Panel>());
    fogSprite = pf::Ref<pf::ui::Sprite>(FindSprite<pf::ui::Sprite>(*this, "Spr_Fog"));
}

void FogUI::FogAlpha(float a, float duration) {
    Bind();
    pf::ui::Panel* panel = fogPanel.Get();
    if (!panel) return;
    EffectControl::Play_Alpha(panel->gameObject(), duration, a);
    if (duration <= 0.f) panel->SetAlpha(a);
}

// Colours the sprite, while FogAlpha fades the panel. The two values are kept apart, so a colour
// change does not undo the panel's alpha.
void FogUI::FogColor(float r, float g, float b, float a, float duration) {
    Bind();
    pf::ui::Sprite* sprite = fogSprite.Get();
    if (!sprite) return;
    EffectControl::Play_Color(sprite->gameObject(), duration, pf::Color{r, g, b, a});
    if (duration <= 0.f) sprite->SetColor(pf::Color{r, g, b, a});
}

pf::ui::Sprite* FogUI::GetFog() {
    Bind();
    return fogSprite.Get();
}

namespace ScenarioMethods {

// The end itself counts, so a job with 0 ms is over at its first check.
bool TimedEffectMethod::Update(JobContext&) { return endTime <= EffectNow(); }

// --- fades ---

FadeIn::FadeIn() : fadeUI(ScreenOf<FadeUI>(ScenarioManager::Instance(), "Fade")) {}

void FadeIn::Start(JobContext& context) {
    const float seconds = EffectSeconds(context);
    endTime = EffectNow() + seconds;
    FadeUI* screen = HeldScreen(fadeUI, context, "Fade", "FadeIn");
    if (!screen) return;
    // A missing "type" compares unequal to "eye" and gives the plain fade.
    if (context.GetValue("type") == "eye") {
        screen->EyeFadeOut(seconds);
        // With the lids opening, the plain cover has to vanish at once or it would hide them. The
        // other branch does the reverse, so both covers are gone at the end of either kind.
        screen->Fade(0.f, 0.f);
    } else {
        screen->Fade(0.f, seconds);
        screen->EyeFadeOut(0.f);
    }
}

FadeOut::FadeOut() : fadeUI(ScreenOf<FadeUI>(ScenarioManager::Instance(), "Fade")) {}

void FadeOut::Start(JobContext& context) {
    const float seconds = EffectSeconds(context);
    endTime = EffectNow() + seconds;
    FadeUI* screen = HeldScreen(fadeUI, context, "Fade", "FadeOut");
    if (!screen) return;
    if (context.GetValue("type") == "eye")
        screen->EyeFadeIn(seconds);
    else
        screen->Fade(1.f, seconds);
}

bool FadeOut::Update(JobContext&) {
    // While it runs, only the chosen cover moves; at the end both are put fully in place. A plain
    // FadeIn after an "eye" FadeOut then finds the sprite at alpha 1 to fade from, and an "eye"
    // FadeIn after a plain one finds the lids shut.
    if (endTime > EffectNow()) return false;
    if (FadeUI* screen = fadeUI.Get()) {
        screen->Fade(1.f, 0.f);
        screen->EyeFadeIn(0.f);
    }
    return true;
}

// --- fog ---

FogAlpha::FogAlpha() : fogUI(ScreenOf<FogUI>(ScenarioManager::Instance(), "Fog")) {}

void FogAlpha::Start(JobContext& context) {
    const float seconds = EffectSeconds(context);
    endTime = EffectNow() + seconds;
    if (FogUI* screen = HeldScreen(fogUI, context, "Fog", "FogAlpha"))
        screen->FogAlpha(context.GetValue<float>("a"), seconds);
}

FogColor::FogColor() : fogUI(ScreenOf<FogUI>(ScenarioManager::Instance(), "Fog")) {}

void FogColor::Start(JobContext& context) {
    const float seconds = EffectSeconds(context);
    endTime = EffectNow() + seconds;
    FogUI* screen = HeldScreen(fogUI, context, "Fog", "FogColor");
    if (!screen) return;
    // Jobs give channels from 0 to 255, the engine's colour takes 0 to 1: 51 becomes 0.2.
    const auto channel = [&](const char* key) {
        return static_cast<float>(context.GetValue<std::int32_t>(key)) / 255.f;
    };
    screen->FogColor(channel("r"), channel("g"), channel("b"), 1.f, seconds);
}

// --- shake ---

void Shake::Start(JobContext& context) {
    duration = EffectSeconds(context);
    startTime = static_cast<float>(EffectNow());
    endTime = startTime + duration;
    fq = context.GetValue<float>("fq");
    speed = context.GetValue<float>("speed");
    level = context.GetValue<std::int32_t>("level");
}

bool Shake::Update(JobContext& context) {
    const float now = static_cast<float>(EffectNow());
    if (endTime <= now) return true;
    const float t = now - startTime;
    // A sine wave, fq in radians per second, whose swing halves each time t * speed grows by 1.
    // With level 2 and speed 1 the limit is 20 at the start, 10 after one second and 5 after two;
    // speed 0 keeps it constant.
    const float offset = std::sin(t * fq) * std::pow(0.5f, t * speed) * 10.f * static_cast<float>(level);
    // Sets the position outright and does not add to it, so the shake swings around local zero and
    // rounding cannot build up. Everything below the interpreter's object moves along.
    context.p_manager().transform()->SetLocalPosition({0.f, offset, 0.f});
    return false;
}

// --- door ---

Door::Door() {
    // The door is a sibling of the interpreter, so it is searched from the parent. Without a
    // manager, parent or door the Ref stays empty and Start logs it.
    ScenarioManager* manager = ScenarioManager::Instance();
    pf::Transform* parent = manager ? manager->transform()->parent() : nullptr;
    pf::Transform* found = parent ? parent->Find("Ingame_Door") : nullptr;
    if (found) doorAnimation = pf::Ref<DoorAnimationManager>(found->gameObject()->GetComponent<DoorAnimationManager>());
}

void Door::Start(JobContext& context) {
    const std::string text = context.GetValue("text").value_or(std::string());
    // The label goes through the shared door instance, the animation through the sibling found
    // above, so either can work without the other. An empty text leaves the label as it is.
    if (!text.empty()) {
        if (DoorAnimationManager* shared = DoorAnimationManager::inst())
            shared->ChangeLabel(LocalizationDB::LoadText(text));
        else
            ZuLogger::LogError("[ScenarioMethod.Door] no door shows the text " + text);
    }
    DoorAnimationManager* door = doorAnimation.Get();
    if (!door) {
        ZuLogger::LogError("[ScenarioMethod.Door] the interpreter has no door beside it");
        return;
    }
    // Here "ms" is passed on as a whole number, undivided, unlike in the timed effects.
    door->PlayAnimation(context.GetValue("type").value_or(std::string()),
                        static_cast<int>(context.GetValue<float>("ms")));
}

// --- sound ---

void Bgm::Start(JobContext& context) {
    const std::string src = context.GetValue("src").value_or(std::string());
    const std::size_t cut = src.find('_');
    // A name without an underscore is a lobby track; one with an underscore must start with "Map".
    if (cut == std::string::npos) {
        ZuSoundManager::Instance().PlayBgm(ZuEnum::Convert<ZuE_LobbyBgmType>(src));
        return;
    }
    if (src.substr(0, cut) != "Map") {
        ZuLogger::LogError("[ScenarioMethod.Bgm] Src 파라미터에 문제가 있습니다.");
        return;
    }
    // Takes the part between the first two underscores: "Map_Forest_02" gives "Forest". With no
    // second underscore the length becomes huge and substr stops at the end of the string, so
    // "Map_Forest" gives the same.
    const std::string area = src.substr(cut + 1, src.find('_', cut + 1) - (cut + 1));
    ZuSoundManager::Instance().PlayBgm(static_cast<int>(ZuEnum::Convert<Duskwarden::Model::FieldType>(area)));
}

void BgmOff::Start(JobContext&) { ZuSoundManager::Instance().StopBgm(); }

void Se::Start(JobContext& context) {
    ZuSoundManager::Instance().PlayFx(
        ZuEnum::Convert<ZuE_SOUND_FX_TYPE>(context.GetValue("src").value_or(std::string())));
}

} // namespace ScenarioMethods
} // namespace Scenario
