/*
 * Receives calls from rig animations: one component traces skeleton events and replays motions for
 * testing, the other keeps a tint on a rig for as long as its coroutine runs.
 */
#include "battle/presentation/SkeletalSkinEffects.h"

#include "core/log/ZuLogger.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/rig/RigModel.h"

void ZuSpineModule::attack() { ZuLogger::SimpleTrace("attack"); }
void ZuSpineModule::damage() { ZuLogger::SimpleTrace("damage"); }
void ZuSpineModule::failed() { ZuLogger::SimpleTrace("failed"); }
void ZuSpineModule::idle() { ZuLogger::SimpleTrace("idle"); }
void ZuSpineModule::low_hp() { ZuLogger::SimpleTrace("low_hp"); }
void ZuSpineModule::rest() { ZuLogger::SimpleTrace("rest"); }
void ZuSpineModule::success() { ZuLogger::SimpleTrace("success"); }
void ZuSpineModule::surprise() { ZuLogger::SimpleTrace("surprise"); }
void ZuSpineModule::touch() { ZuLogger::SimpleTrace("touch"); }
void ZuSpineModule::victory() { ZuLogger::SimpleTrace("victory"); }
void ZuSpineModule::victory_idle() { ZuLogger::SimpleTrace("victory_idle"); }
void ZuSpineModule::enemy_damage() { ZuLogger::SimpleTrace("enemy_damage"); }

void ZuSpineModule::Replay(const char* state) {
    // Stops every routine of this component, so an earlier replay still waiting never plays.
    StopAllRoutines();
    StartRoutine(DelayCall(state, kTestDelay), "DelayCall");
}

// The name is taken by value because the coroutine outlives the call that started it.
pf::Routine ZuSpineModule::DelayCall(std::string animation, float waitTime) {
    if (animation.empty()) {
        ZuLogger::SimpleTraceError("animation is Null or Empty");
        co_return;
    }
    co_await pf::WaitForSeconds(waitTime);
    if (pf::Animator* animator = _animator.Get()) animator->Play(animation);
}

void Voze_Bleeding_Effect::Start() { Bind(); }

void Voze_Bleeding_Effect::Bind() {
    crender_ = pf::Ref<pf::rig::RigModel>(gameObject()->GetComponent<pf::rig::RigModel>());
    // A drawable that is not found, or a missing rig, leaves a null slot that the tint loop skips.
    for (std::size_t i = 0; i < kIgnored.size(); ++i)
        ignore_[i] = crender_ ? crender_->FindDrawable(kIgnored[i]) : nullptr;
}

pf::Routine Voze_Bleeding_Effect::l2d_colorchange(int time) {
    // Binds again before tinting, so it does not depend on Start having run. Any value but 1 ends
    // here and leaves a tint already running as it is.
    Bind();
    if (time != 1) co_return;
    for (;;) {
        // The drawables belong to the rig: with the rig gone, so are they.
        pf::rig::RigModel* rig = crender_.Get();
        if (!rig) co_return;
        rig->SetRenderColor(live2d_color);
        for (pf::rig::RigDrawable* drawable : ignore_)
            if (drawable) drawable->SetColor(blood_color);
        co_await pf::WaitForEndOfFrame{};
        ZuLogger::Log("[Voze_Bleeding_Effect] bleeding tint");
    }
}

// Ends the endless loop by its routine name, which has to stay the same as the method's.
void Voze_Bleeding_Effect::stopcolor() { StopRoutine("l2d_colorchange"); }
