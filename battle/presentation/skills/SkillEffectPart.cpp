/*
 * Builds a template instance under a parent and keeps three handles to it: the root, the particles
 * and the animator. Load fills them, and the other methods read them afresh on each call, so a
 * null handle just skips its step. Visibility rests on two active flags, the root's and that of
 * the animator's object, which Shown tests together and Show switches on together.
 */
#include "battle/presentation/skills/SkillEffectPart.h"

#include <exception>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"

bool SkillEffectPart::Load(pf::SceneObject* parent, const std::string& templateName, From from) {
    // The handles are emptied before the first early return, so a failed load leaves the part
    // empty instead of pointing at an earlier instance.
    root = nullptr;
    particles = nullptr;
    animator = nullptr;
    if (!parent) return false;
    auto* resources = dw::RoleOf<dw::CoreResources>();
    const pf::Template* source = resources ? resources->LoadTemplate(templateName) : nullptr;
    if (!source) return false;
    pf::SceneObject* made = nullptr;
    try {
        made = pf::Instantiate(source, parent);
    } catch (const std::exception& e) {
        ZuLogger::LogError("[SkillEffectPart] the template " + templateName + " does not build: " + e.what());
        return false;
    }
    if (!made) return false;
    made->SetLayerRecursively(parent->Layer());
    made->SetActive(false);
    root = pf::Ref<pf::Transform>(made->transform());
    if (from == From::Root) {
        animator = pf::Ref<pf::Animator>(made->GetComponent<pf::Animator>());
        return true;
    }
    // A template without "Effect" still counts as loaded, because Loaded asks for the root alone;
    // it can then be shown and hidden but has nothing to play.
    if (pf::SceneObject* effect = ZuObjectFinder::FindChild(made, "Effect")) {
        particles = pf::Ref<pf::ParticleSystem>(effect->GetComponent<pf::ParticleSystem>());
        animator = pf::Ref<pf::Animator>(effect->GetComponent<pf::Animator>());
    }
    return true;
}

bool SkillEffectPart::Loaded() const { return root.Get() != nullptr; }

// Decided: the idle behaviour hides the animator's object, which is the
// child "Effect" in most templates; such a part counts as hidden, and
// showing it again shows that child too, or it could never play again.
bool SkillEffectPart::Shown() const {
    // Example: root active but "Effect" switched off by its idle behaviour gives false; without an
    // animator the root's flag decides alone.
    const pf::Transform* at = root.Get();
    if (!at || !at->gameObject()->ActiveSelf()) return false;
    const pf::Animator* moving = animator.Get();
    return !moving || moving->gameObject()->ActiveSelf();
}

void SkillEffectPart::Show() {
    pf::Transform* at = root.Get();
    if (!at) return;
    if (!at->gameObject()->ActiveSelf()) at->gameObject()->SetActive(true);
    if (pf::Animator* moving = animator.Get(); moving && !moving->gameObject()->ActiveSelf())
        moving->gameObject()->SetActive(true);
}

void SkillEffectPart::Play() {
    if (!Loaded()) return;
    // Showing comes first, so that the particles and the animator start on active objects.
    Show();
    if (pf::ParticleSystem* live = particles.Get()) {
        // Particles still running from an earlier Play are stopped first, so a repeated call
        // starts them over.
        if (live->IsPlaying()) live->Stop();
        live->Play();
    }
    if (pf::Animator* live = animator.Get()) live->Play("start");
}

// No active flag changes here, so Shown stays true until the animator's object is hidden or
// ForceHide runs.
void SkillEffectPart::StopWithEnd() {
    if (pf::ParticleSystem* live = particles.Get()) live->Stop();
    if (pf::Animator* live = animator.Get()) live->Play("end");
}

void SkillEffectPart::ForceHide() {
    if (pf::ParticleSystem* live = particles.Get()) live->Clear();
    // Only the root's flag is cleared; the animator's object keeps its own, which is why Show
    // checks both.
    if (pf::Transform* at = root.Get()) at->gameObject()->SetActive(false);
}
