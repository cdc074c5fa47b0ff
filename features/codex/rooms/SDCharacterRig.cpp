/*
 * Builds one animator controller from clips made in code and puts it, with SDCharacterAnimation,
 * on the root of an avatar template. RegisterForAvatars gathers codes from the product table,
 * Register turns them into template names, and Build is handed over as the template's builder,
 * taking the shared controller from Controller. Clip events carry the avatar logic onward, so
 * state names and event names have to agree with what that logic asks for and handles.
 */
#include "features/codex/rooms/SDCharacterRig.h"

#include <string>

#include "features/codex/rooms/SDCharacter.h"
#include "features/codex/rooms/SDCharacterAnimation.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "startup/ZuResourceManager.h"

const std::vector<const char*>& SDCharacterRig::Emotions() {
    static const std::vector<const char*> names{"Default", "Smile", "Angry", "Sad", "Surprise", "Shy"};
    return names;
}

pf::AnimatorController* SDCharacterRig::Controller() {
    // The handle is filled last, so a later call returns the finished controller, and one is built
    // again only if the handle has become empty.
    static pf::Ref<pf::AnimatorController> made;
    if (made) return made.Get();
    pf::AnimatorController* controller = pf::AnimatorController::Create("SDCharacter");
    auto& base = controller->Layer(0);
    base.AddState(SDCharacterAnimation::MOTION_IDLE, pf::AnimationClip::Create("idle", 1.f, true)).defaultState = true;
    base.AddState(SDCharacterAnimation::MOTION_WALK, pf::AnimationClip::Create("walk", 1.f, true));
    base.AddState(SDCharacterAnimation::MOTION_PICK, pf::AnimationClip::Create("choice", 1.f, true));
    pf::AnimationClip* special = pf::AnimationClip::Create("special", SPECIAL_SECONDS);
    // The event sits at the clip's full length, 1.5 s, so StateWalk is called once the motion has
    // played out.
    special->AddEvent(pf::AnimationEvent::At(SPECIAL_SECONDS, "StateWalk"));
    base.AddState(SDCharacterAnimation::MOTION_SPECIAL, special);
    for (const char* falling : {"falling", "sleep_falling"})
        base.AddState(falling, pf::AnimationClip::Create(falling, 1.f, true));
    for (const char* landing : {"landing", "sleep_landing"}) {
        pf::AnimationClip* clip = pf::AnimationClip::Create(landing, LANDING_SECONDS);
        clip->AddEvent(pf::AnimationEvent::At(LANDING_SECONDS, "Interact"));
        base.AddState(landing, clip);
    }
    auto& emotions = controller->AddLayer("Emotion");
    // The state carries the prefix but the clip doesn't: "Smile" gives the state "emotion_Smile"
    // playing the clip "Smile".
    for (const char* emotion : Emotions())
        emotions.AddState(std::string("emotion_") + emotion, pf::AnimationClip::Create(emotion, 1.f, true));
    controller->AddLayer("EmotionLock");
    made = pf::Ref<pf::AnimatorController>(controller);
    return controller;
}

void SDCharacterRig::Build(pf::SceneObject& root) {
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(Controller());
    root.AddComponent<SDCharacterAnimation>();
}

void SDCharacterRig::Register(const std::vector<std::int32_t>& skinCodes) {
    for (std::int32_t code : skinCodes) {
        const std::string name = SDCharacter::TemplateName(code);
        if (!ZuResourceManager::RegisteredTemplate(name)) pf::RegisterTemplate(name, &SDCharacterRig::Build);
    }
}

void SDCharacterRig::RegisterForAvatars() {
    const ProductDB* products = GameDB::product();
    // Without the product table nothing is registered, so the tables have to be loaded before this
    // call.
    if (!products) return;
    std::vector<std::int32_t> codes;
    for (const AvatarType& row : products->avatarList()) codes.push_back(row.p_code());
    Register(codes);
}
