#pragma once
// One shown piece of a skill visual: the root of an instantiated effect
// template and the particles and animator of its descendant "Effect". The
// effect objects of field skills, status effects and cast skills all load,
// show, stop and hide their templates this way.
#include <string>

#include "platform/engine/Object.h"

namespace pf {
class Animator;
class ParticleSystem;
class SceneObject;
class Transform;
} // namespace pf

struct SkillEffectPart {
    // Where the particles and the animator are read: the descendant "Effect"
    // of most templates, or the root itself (whole-screen templates, which
    // bring an animator and no particles).
    enum class From { EffectChild, Root };

    pf::Ref<pf::Transform> root;
    pf::Ref<pf::ParticleSystem> particles;
    pf::Ref<pf::Animator> animator;

    // Instantiates the template under `parent` on the parent's layer,
    // hidden. False (the part stays empty) without a parent, without the
    // template or when it does not build; a template that throws is logged.
    bool Load(pf::SceneObject* parent, const std::string& templateName, From from = From::EffectChild);

    bool Loaded() const;
    // Shown once played until hidden (the root, and the animator's object
    // that the idle behaviour hides).
    bool Shown() const;
    void Show();
    // Shows the root, restarts the particles from their start and plays
    // the animator's "start".
    void Play();
    // Stops the particles (letting live ones fade) and plays the animator's
    // "end"; the root stays shown.
    void StopWithEnd();
    // Clears the particles at once and hides the root.
    void ForceHide();
};
