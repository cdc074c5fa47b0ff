/*
 * Caches a rig's components in Awake and then serves operations called by name, the parts switch
 * and the per-frame update. Awake must run before OnEnable, because it builds the preference key
 * that OnEnable reads. Changes to the parts go through PartsOnOff, which touches visibility alone;
 * the On and Off wrappers add the write to the store. A flash has two independent ends, the
 * routine and the countdown in Update, and both go through SetRenderColor. The particle operations
 * work on the cached system, on one looked up by path at each call, or on all systems found below
 * the rig.
 */
#include "features/characters/detail/rig/Live2D_Effect.h"

#include <algorithm>
#include <utility>

#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/Wait.h"
#include "platform/rig/EyeBlink.h"
#include "platform/rig/RigModel.h"

namespace {

const pf::Color kWhite{1.f, 1.f, 1.f, 1.f};

} // namespace

void Live2D_Effect::RegisterType() {
    // These strings are what callers look up, so changing one breaks the call while renaming the
    // C++ method does not. startchange is registered under COLOR_ROUTINE, the constant colorchange
    // also passes to StartRoutine, which keeps the two names equal.
    pf::TypeRegistry::Register<Live2D_Effect, pf::ScriptBehaviour>(TYPE_NAME)
        .Method("Parts_Switch", &Live2D_Effect::Parts_Switch)
        .Method("Parts_Switch_On", &Live2D_Effect::Parts_Switch_On)
        .Method("Parts_Switch_Off", &Live2D_Effect::Parts_Switch_Off)
        .Method("blinktime", &Live2D_Effect::blinktime)
        .Method("colorchange", &Live2D_Effect::colorchange)
        .Method(COLOR_ROUTINE, &Live2D_Effect::startchange)
        .Method("fxstart", &Live2D_Effect::fxstart)
        .Method("fxstop", &Live2D_Effect::fxstop)
        .Method("fxclear", &Live2D_Effect::fxclear)
        .Method("fxstart_target", &Live2D_Effect::fxstart_target)
        .Method("fxstop_target", &Live2D_Effect::fxstop_target)
        .Method("fxclear_target", &Live2D_Effect::fxclear_target)
        .Method("fx_allclear", &Live2D_Effect::fx_allclear);
}

void Live2D_Effect::Awake() {
    anim = pf::Ref<pf::Animator>(GetComponent<pf::Animator>());
    blink = pf::Ref<pf::rig::EyeBlink>(GetComponent<pf::rig::EyeBlink>());
    fx = pf::Ref<pf::ParticleSystem>(GetComponentInChildren<pf::ParticleSystem>(true));
    parts_switch = true;
    const pf::Transform* parent = transform()->parent();
    // A parent named "Hero" gives the key "Hero_Switch". A rig without a parent gets the bare
    // "_Switch", which all such rigs share.
    cha_num = (parent ? parent->gameObject()->Name() : std::string()) + SWITCH_SUFFIX;
}

void Live2D_Effect::OnEnable() {
    if (blink) blink->OpenEyes();
    parts_check = !parts_name.empty();
    if (IsShownInMatch()) {
        // Calls PartsOnOff directly, since Parts_Switch_On would overwrite the player's stored
        // choice with "On".
        PartsOnOff(true);
        return;
    }
    // With no stored choice, or a stored text other than the two known ones, the parts and
    // parts_switch stay as they are.
    if (!pf::PlayerPrefs::HasKey(cha_num)) return;
    const std::string stored = pf::PlayerPrefs::GetString(cha_num);
    if (stored == SWITCH_ON) {
        // Writes back the value just read, so the store keeps its content. parts_switch is set
        // separately because the call does not touch it.
        Parts_Switch_On();
        parts_switch = true;
    } else if (stored == SWITCH_OFF) {
        Parts_Switch_Off();
        parts_switch = false;
    }
}

bool Live2D_Effect::IsShownInMatch() const {
    if (!ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame)) return false;
    const pf::Transform* above = transform();
    // Three steps lead to the great-grandparent. In a shallower hierarchy the climb stops at null
    // and the answer is false.
    for (int level = 0; level < 3 && above; ++level) above = above->parent();
    return above && above->gameObject()->Name() == INGAME_RENDERER_NAME;
}

void Live2D_Effect::Update() {
    // Zero or less means idle, so white is set once, on the frame that crosses zero: 0.01 left
    // minus a frame of 0.016 gives -0.006, and the next frame returns here.
    if (_resetTime <= 0.f) return;
    _resetTime -= pf::Time::DeltaTime();
    if (_resetTime <= 0.f) SetRenderColor(kWhite);
}

void Live2D_Effect::Parts_Switch() {
    if (parts_switch) {
        parts_switch = false;
        Parts_Switch_Off();
    } else {
        parts_switch = true;
        Parts_Switch_On();
    }
}

void Live2D_Effect::Parts_Switch_On() {
    PartsOnOff(true);
    pf::PlayerPrefs::SetString(cha_num, SWITCH_ON);
}

void Live2D_Effect::Parts_Switch_Off() {
    PartsOnOff(false);
    pf::PlayerPrefs::SetString(cha_num, SWITCH_OFF);
}

void Live2D_Effect::PartsOnOff(bool on) {
    pf::rig::RigModel* rig = GetComponent<pf::rig::RigModel>();
    // The name "Hat" gives the path "Drawables/Hat". The child object wins; the drawable is tried
    // only when no child has that path and the rig has a model.
    for (const std::string& name : parts_name) {
        const std::string path = std::string(DRAWABLES_FOLDER) + name;
        // A part is a child object in a scene-built rig, a drawable in a
        // loaded model; either may be missing.
        if (pf::Transform* child = transform()->Find(path)) {
            child->gameObject()->SetActive(on);
        } else if (pf::rig::RigDrawable* drawable = rig ? rig->FindDrawable(path) : nullptr) {
            drawable->SetVisible(on);
        }
    }
}

std::string Live2D_Effect::StoredChoice() const {
    return pf::PlayerPrefs::HasKey(cha_num) ? pf::PlayerPrefs::GetString(cha_num) : std::string();
}

void Live2D_Effect::blinktime() {
    // The default bounds are 0.3 and 0.05, in that order, so they are sorted first and the draw
    // falls between 0.05 and 0.3.
    animspeed = random_.RangeInclusive(std::min(blinktime_min, blinktime_max), std::max(blinktime_min, blinktime_max));
    if (anim) anim->SetFloat(BLINK_DELAY_PARAMETER, animspeed);
}

void Live2D_Effect::colorchange() {
    // Must come before SetRenderColor, which does nothing while crender is empty.
    crender = pf::Ref<pf::rig::RigModel>(GetComponent<pf::rig::RigModel>());
    SetRenderColor(colorchange_color);
    StartRoutine(startchange(), COLOR_ROUTINE);
}

pf::Routine Live2D_Effect::startchange() {
    // With the defaults the routine sets white after 0.2 seconds and Update repeats it at about
    // 0.5. A colorchange_time above RESET_TIME does not lengthen the flash, as the backstop then
    // ends it first.
    _resetTime = RESET_TIME;
    co_await pf::WaitForSeconds(colorchange_time);
    SetRenderColor(kWhite);
}

void Live2D_Effect::SetRenderColor(pf::Color color) {
    if (crender) crender->SetRenderColor(color);
}

void Live2D_Effect::fxstart() {
    if (fx) fx->Play();
}

void Live2D_Effect::fxstop() {
    if (fx) fx->Stop();
}

void Live2D_Effect::fxclear() {
    if (!fx) return;
    fx->Stop(true, pf::ParticleSystemStopBehavior::StopEmittingAndClear);
    fx->Clear();
}

pf::ParticleSystem* Live2D_Effect::TargetSystem(std::string_view path) {
    pf::Transform* child = transform()->Find(path);
    pf::ParticleSystem* system = child ? child->gameObject()->GetComponent<pf::ParticleSystem>() : nullptr;
    // Stored on a miss too, so target_fx is empty after a failed lookup instead of still pointing
    // at the previous target.
    target_fx = pf::Ref<pf::ParticleSystem>(system);
    if (!system)
        ZuLogger::LogWarning("[Live2D_Effect] no particle system at \"" + std::string(path) + "\" of " +
                             gameObject()->Name());
    return system;
}

void Live2D_Effect::fxstart_target(std::string name) {
    if (pf::ParticleSystem* system = TargetSystem(name)) system->Play();
}

void Live2D_Effect::fxstop_target(std::string name) {
    if (pf::ParticleSystem* system = TargetSystem(name)) system->Stop();
}

void Live2D_Effect::fxclear_target(std::string name) {
    if (pf::ParticleSystem* system = TargetSystem(name)) {
        system->Stop(true, pf::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Clear();
    }
}

void Live2D_Effect::fx_allclear() {
    // Rebuilt on each call, so fx_all matches the systems found this time and gathers no
    // duplicates.
    fx_all.clear();
    for (pf::ParticleSystem* system : GetComponentsInChildren<pf::ParticleSystem>(true)) {
        fx_all.emplace_back(system);
        system->Stop(true, pf::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->Clear();
    }
}
