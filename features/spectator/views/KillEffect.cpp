/*
 * Plays a kill animation on an animator and shows the kill count beside it with two digit sprites.
 * Both Play forms find the parts, activate the object, set the digits and then start the state;
 * activation must come first because PlayState skips an animator that is not active in the
 * hierarchy. The counted form also asks the sound manager for an announcement. RootMotion stands
 * apart: it works on an animator reference of its own and shares no state with KillEffect.
 */
#include "features/spectator/views/KillEffect.h"

#include "battle/connection/client/ConnectionTutorial.h"
#include "core/sound/SoundEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"
#include "platform/ui/Sprite.h"

void KillEffect::BuildTemplate(pf::SceneObject& root) {
    auto* controller = pf::AnimatorController::Create("SpectateKillEffect");
    controller->Layer(0).AddState(RESET_STATE, pf::AnimationClip::Create(RESET_STATE, 0.f)).defaultState = true;
    controller->Layer(0).AddState(KILL_STATE, pf::AnimationClip::Create(KILL_STATE, KILL_SECONDS));
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(controller);
    pf::SceneObject* digits = pf::CreateChild(root, "KillCount", pf::TemplateRoot::UI);
    // The child names are the digits' places, ones and tens; FindParts looks them up by the paths
    // "KillCount/1" and "KillCount/10", so a rename has to be made in both methods.
    pf::CreateChild(*digits, "1", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(*digits, "10", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    root.AddComponent<KillEffect>();
    root.SetActive(false);
}

void KillEffect::FindParts() {
    if (partsFound_) return;
    partsFound_ = true;
    killAnimator = pf::Ref<pf::Animator>(gameObject()->GetComponent<pf::Animator>());
    if (pf::Transform* found = transform()->Find("KillCount/1"))
        iconKillCount1 = pf::Ref<pf::ui::Sprite>(found->gameObject()->GetComponent<pf::ui::Sprite>());
    if (pf::Transform* found = transform()->Find("KillCount/10"))
        iconKillCount10 = pf::Ref<pf::ui::Sprite>(found->gameObject()->GetComponent<pf::ui::Sprite>());
}

// A hidden effect has nothing to rewind: its animator starts over when shown.
void KillEffect::PlayState(const char* state) {
    pf::Animator* live = killAnimator.Get();
    if (live && live->gameObject()->ActiveInHierarchy()) live->Play(state);
}

// Rewinds the animation but leaves the object active and the digits' alpha as they were.
void KillEffect::Reset() {
    FindParts();
    PlayState(RESET_STATE);
}

void KillEffect::Play() {
    FindParts();
    gameObject()->SetActive(true);
    if (pf::ui::Sprite* ones = iconKillCount1.Get()) ones->SetAlpha(0.f);
    if (pf::ui::Sprite* tens = iconKillCount10.Get()) tens->SetAlpha(0.f);
    PlayState(KILL_STATE);
}

void KillEffect::Play(int killCount, bool isMonster) {
    FindParts();
    gameObject()->SetActive(true);
    pf::ui::Sprite* ones = iconKillCount1.Get();
    pf::ui::Sprite* tens = iconKillCount10.Get();
    // Digits are hidden through alpha, so their objects stay active and the next counted kill can
    // bring them back by setting alpha to 1.
    if (isMonster || dw::TutorialRunning()) {
        if (ones) ones->SetAlpha(0.f);
        if (tens) tens->SetAlpha(0.f);
    } else {
        if (ones) ones->SetAlpha(1.f);
        // A count of 12 shows "Number_1" in the tens (12 / 10) and "Number_2" in the ones (12 %
        // 10); a count of 7 hides the tens and shows "Number_7".
        if (killCount > 9) {
            if (tens) {
                tens->SetAlpha(1.f);
                tens->SetSpriteName(pf::Format("Number_{0}", killCount / 10));
            }
            if (ones) ones->SetSpriteName(pf::Format("Number_{0}", killCount % 10));
        } else {
            if (tens) tens->SetAlpha(0.f);
            if (ones) ones->SetSpriteName(pf::Format("Number_{0}", killCount));
        }
        // Announcements are numbered from zero, so the first kill asks for 0 and the ninth for 8.
        // The check on the enum keeps a count without a matching value silent, while its animation
        // still plays.
        if (PfEnumTable(ZuE_KILL_KEY{}).IsDefinedNumber(killCount - 1))
            ZuSoundManager::Instance().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_kill, killCount - 1);
    }
    PlayState(KILL_STATE);
}

void RootMotion::SetRootMotion(int value) {
    pf::Animator* live = animator.Get();
    if (!live) return;
    if (value == 1) live->SetApplyRootMotion(true);
    else if (value == 0) live->SetApplyRootMotion(false);
}
