/*
 * Fills the type registry with the engine's components: some families through their own Register
 * functions, the colliders, the 2D body and the audio types directly here.
 */
#include "platform/engine/EngineTypes.h"

#include "platform/engine/Animation.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AudioListener.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/engine/VideoPlayer.h"

namespace pf {

void RegisterEngineTypes() {
    RegisterCameraTypes();
    RegisterRendererTypes();
    RegisterAnimatorTypes();
    RegisterAnimationTypes();
    RegisterParticleSystemTypes();
    RegisterVideoPlayerTypes();

    // The template arguments are the type and its base, and each base registered here comes before
    // the types that name it. The string is the name the type is found by, so changing one breaks
    // lookups that still use the old name.
    TypeRegistry::Register<Collider2D, Behaviour>("pf.Collider2D");
    TypeRegistry::Register<BoxCollider2D, Collider2D>("pf.BoxCollider2D");
    TypeRegistry::Register<CircleCollider2D, Collider2D>("pf.CircleCollider2D");
    TypeRegistry::Register<CapsuleCollider2D, Collider2D>("pf.CapsuleCollider2D");
    TypeRegistry::Register<PolygonCollider2D, Collider2D>("pf.PolygonCollider2D");
    // DisallowMultiple applies to this one record; the colliders here are registered without it.
    TypeRegistry::Register<Rigidbody2D, Component>("pf.Rigidbody2D").DisallowMultiple();
    TypeRegistry::Register<Collider, Behaviour>("pf.Collider");
    TypeRegistry::Register<BoxCollider, Collider>("pf.BoxCollider");
    TypeRegistry::Register<AudioSource, Behaviour>("pf.AudioSource");
    TypeRegistry::Register<AudioListener, Behaviour>("pf.AudioListener").DisallowMultiple();
}

} // namespace pf
