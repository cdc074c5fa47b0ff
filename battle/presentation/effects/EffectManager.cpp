/*
 * Drives the battle screen's effect layer: banners, hit flashes, the trap, the lantern and the
 * signs of the player's state. BuildLayout creates the children by name; _OnCreate finds them
 * again by the same names, then adds the lantern and the restriction banner from templates of
 * their own. The public calls show a child or start a named routine that fades it in and out over
 * fixed waits. Several effects share one object, above all HitObj, so a routine sets scale and
 * alpha anew instead of relying on what the last one left. Children are held through pf::Ref and
 * fetched with Get() at use, because they may be gone after a wait.
 */
#include "battle/presentation/effects/EffectManager.h"

#include <exception>
#include <string>
#include <utility>

#include "battle/connection/client/ConnectionTutorial.h"
#include "battle/panels/DamageEffect.h"
#include "battle/presentation/alerts/RestrictionAlertControl.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/ExpEffect.h"
#include "battle/presentation/effects/FindItemEffect.h"
#include "battle/presentation/effects/LanternFX_PlayControl.h"
#include "battle/session/panels/Ingame_GameStartMonologue.h"
#include "battle/session/panels/Ingame_Monologue.h"
#include "battle/session/panels/ParticleScaleManager.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/rig/RigModel.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "ui/ZuUIComponent.h"
#include "ui/popup/EffectControl.h"

using Duskwarden::Model::ItemGrade;

namespace {

// Null for an empty name as well as for an absent CoreResources role, so a caller can try one name
// after another and test only the result.
const pf::Template* FxLoadTemplate(const std::string& name) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources && !name.empty() ? resources->LoadTemplate(name) : nullptr;
}

pf::Color FxColorOf(pf::Color32 bytes) { return pf::Color::FromColor32(bytes); }

// Compares the object's own active flag and calls SetActive only on a change, so hiding something
// already hidden does nothing. A missing object is ignored.
void FxSetShown(const pf::Ref<pf::SceneObject>& object, bool shown) {
    if (pf::SceneObject* live = object.Get(); live && live->ActiveSelf() != shown) live->SetActive(shown);
}

void FxSetSpriteAlpha(const pf::Ref<pf::ui::Sprite>& sprite, float alpha) {
    if (pf::ui::Sprite* live = sprite.Get()) live->SetAlpha(alpha);
}

void FxRaiseAnimationEvent(const char* name) {
    if (Ingame* session = Ingame::inst(); session && session->eventManager)
        session->eventManager->AnimationUpdate(name);
}

// Idle is the default state, so an animator that becomes active rests there, and the effect state
// runs only when it is played by name.
pf::AnimatorController* FxOneStateController(const char* name, const char* state) {
    auto* controller = pf::AnimatorController::Create(name);
    controller->Layer(0).AddState("Idle", pf::AnimationClip::Create("Idle", 1.f, true)).defaultState = true;
    controller->Layer(0).AddState(state, pf::AnimationClip::Create(state, 1.f));
    return controller;
}

// A hidden child is switched off before the caller adds its components, so the effect is never
// visible while the layout is being built.
pf::SceneObject* FxLayoutChild(pf::SceneObject& parent, const char* name, bool shown) {
    pf::SceneObject* child = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    if (!shown) child->SetActive(false);
    return child;
}

// Layout particles play when asked, not when shown.
pf::ParticleSystem* FxQuietParticles(pf::SceneObject& object) {
    auto* system = object.AddComponent<pf::ParticleSystem>();
    system->Main().playOnAwake = false;
    return system;
}

pf::ui::Sprite* FxSpriteChild(pf::SceneObject& parent, const char* name, bool shown) {
    return FxLayoutChild(parent, name, shown)->AddComponent<pf::ui::Sprite>();
}

} // namespace

// --- The layout ---

void EffectManager::BuildLayout(pf::SceneObject& root) {
    // The names and the nesting from here on are the paths that FindChildren looks up, such as
    // Effect_Kill/KillCount/10. A name changed on one side only leaves that reference empty, and
    // its effect is then skipped without an error.
    pf::SceneObject* high = FxLayoutChild(root, HighDepthName, true);
    high->AddComponent<pf::ui::Panel>();

    pf::SceneObject* kill = FxLayoutChild(*high, "Effect_Kill", false);
    kill->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(FxOneStateController("Effect_Kill", KillState));
    pf::SceneObject* digits = FxLayoutChild(*kill, "KillCount", true);
    FxSpriteChild(*digits, "1", true);
    FxSpriteChild(*digits, "10", true);
    // Active from the start, unlike Effect_Kill: its animator waits in Idle until ShowAssist plays
    // the state.
    FxLayoutChild(*high, "Effect_Assist", true)
        ->AddComponent<pf::Animator>()
        ->SetRuntimeAnimatorController(FxOneStateController("Effect_Assist", AssistState));
    for (const char* name : {"Exhaust", "LevelUp", "StatAtkArrow", "StatDfnArrow"}) {
        pf::SceneObject* animated = FxLayoutChild(*high, name, false);
        animated->AddComponent<pf::ui::Sprite>();
        animated->AddComponent<pf::ui::SpriteAnimation>();
    }
    for (const char* name : {"Rest_HP", "Rest_ST", "StatTwinkle"}) FxSpriteChild(*high, name, false);
    FxLayoutChild(*high, "FindItem", true)->AddComponent<FindItemEffect>();

    FxLayoutChild(root, "Battle_Apear", false)->AddComponent<pf::ui::Label>();
    FxSpriteChild(root, "Battle_Apear_BG", false);
    FxSpriteChild(*FxLayoutChild(root, "Trap", true), "Attack_Trap", false);
    FxSpriteChild(root, "Battle_Hit", false);

    pf::SceneObject* coins = FxLayoutChild(root, "ExpCoin", true);
    auto* coinEffect = coins->AddComponent<ExpEffect>();
    coinEffect->animator = pf::Ref<pf::Animator>(coins->AddComponent<pf::Animator>());
    coinEffect->animator->SetRuntimeAnimatorController(FxOneStateController("ExpCoin", ExpEffect::PLAY));
    coinEffect->particle = pf::Ref<pf::ParticleSystem>(FxQuietParticles(*coins));

    pf::SceneObject* eat = FxLayoutChild(root, "Eat", true);
    for (const char* name : {"Eat_HP", "Eat_ST"}) FxQuietParticles(*FxLayoutChild(*eat, name, true));

    pf::SceneObject* weapons = FxLayoutChild(root, ParticleScaleName, true);
    weapons->AddComponent<ParticleScaleManager>();

    auto* panel = root.AddComponent<EffectManager>();
    // FindChildren searches for these two by name only when the references are empty.
    panel->HighDepthTransform = pf::Ref<pf::Transform>(high->transform());
    panel->particle_trans = pf::Ref<pf::Transform>(weapons->transform());
}

// --- Creation, closing and removal ---

void EffectManager::_OnCreate() {
    SetOption(Options::Static);
    // Has to come first: CreateLantern hangs the lantern under HighDepthTransform, and the coins
    // can be stopped only once GoCoin is found.
    FindChildren();
    CreateLantern();
    CreateRestrictionAlert();
    if (ExpEffect* coins = GoCoin.Get()) coins->Stop();
}

void EffectManager::FindChildren() {
    ThisTransform = pf::Ref<pf::Transform>(transform());
    if (!HighDepthTransform)
        HighDepthTransform = pf::Ref<pf::Transform>(ZuUIComponent::FindChild(transform(), HighDepthName));
    // After this fallback the high-depth root is set in every case, so the lookups below use it
    // unchecked. With the fallback, a path such as Effect_Kill is resolved from the layer itself.
    if (!HighDepthTransform) {
        ZuLogger::LogWarning("[EffectManager] no high-depth root: its banners are looked for under the layer");
        HighDepthTransform = ThisTransform;
    }
    pf::Transform* high = HighDepthTransform.Get();
    pf::Transform* own = transform();

    gameStartMono_ = pf::Ref<Ingame_GameStartMonologue>(
        ZuUIComponent::FindComponent<Ingame_GameStartMonologue>(high, true));

    KillObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(high, "Effect_Kill"));
    killAnimator = pf::Ref<pf::Animator>(KillObject ? KillObject->GetComponent<pf::Animator>() : nullptr);
    iconKillCount1 = pf::Ref<pf::ui::Sprite>(
        ZuObjectFinder::FindComponent<pf::ui::Sprite>(high, "Effect_Kill/KillCount/1"));
    iconKillCount10 = pf::Ref<pf::ui::Sprite>(
        ZuObjectFinder::FindComponent<pf::ui::Sprite>(high, "Effect_Kill/KillCount/10"));
    assistAnimator = pf::Ref<pf::Animator>(ZuObjectFinder::FindComponent<pf::Animator>(high, "Effect_Assist"));

    BattleAppearTextObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(own, "Battle_Apear"));
    if (pf::SceneObject* text = BattleAppearTextObj.Get()) {
        BattleAppearText = pf::Ref<pf::Transform>(text->transform());
        BattleAppearTextSprite = pf::Ref<pf::ui::Label>(text->GetComponent<pf::ui::Label>());
    }
    BattleAppearBGObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(own, "Battle_Apear_BG"));
    if (pf::SceneObject* band = BattleAppearBGObj.Get()) {
        BattleAppearBG = pf::Ref<pf::Transform>(band->transform());
        BattleAppearBGSprite = pf::Ref<pf::ui::Sprite>(band->GetComponent<pf::ui::Sprite>());
    }

    if (!particle_trans) particle_trans = pf::Ref<pf::Transform>(ZuUIComponent::FindChild(own, ParticleScaleName));
    if (pf::Transform* weapons = particle_trans.Get())
        particleScaleManager = pf::Ref<ParticleScaleManager>(weapons->GetComponent<ParticleScaleManager>());

    Attack_Trap = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(own, "Trap/Attack_Trap"));
    HitObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(own, "Battle_Hit"));
    if (pf::SceneObject* hit = HitObj.Get()) {
        HitTransform = pf::Ref<pf::Transform>(hit->transform());
        HitSprite = pf::Ref<pf::ui::Sprite>(hit->GetComponent<pf::ui::Sprite>());
    }
    Exhaust = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(high, "Exhaust"));
    Levelup = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(high, "LevelUp"));
    RestHp = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(high, "Rest_HP"));
    RestSt = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(high, "Rest_ST"));
    GoCoin = pf::Ref<ExpEffect>(ZuObjectFinder::FindComponent<ExpEffect>(own, "ExpCoin"));
    FindItem = pf::Ref<FindItemEffect>(ZuObjectFinder::FindComponent<FindItemEffect>(high, "FindItem"));
    Twinkle = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(high, "StatTwinkle"));
    AttackArrow = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(high, "StatAtkArrow"));
    sprAttackArrow = pf::Ref<pf::ui::SpriteAnimation>(AttackArrow ? AttackArrow->GetComponent<pf::ui::SpriteAnimation>()
                                                                  : nullptr);
    DefenseArrow = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(high, "StatDfnArrow"));
    sprDefenseArrow = pf::Ref<pf::ui::SpriteAnimation>(
        DefenseArrow ? DefenseArrow->GetComponent<pf::ui::SpriteAnimation>() : nullptr);
    eatHp = pf::Ref<pf::ParticleSystem>(ZuObjectFinder::FindComponent<pf::ParticleSystem>(own, "Eat/Eat_HP"));
    eatSt = pf::Ref<pf::ParticleSystem>(ZuObjectFinder::FindComponent<pf::ParticleSystem>(own, "Eat/Eat_ST"));
}

// Tries the lantern named by the player first and BasicLantern second. Without a session or a
// player the name stays empty, which leads straight to the basic one. Each failure is logged and
// leaves the lantern reference empty, which PlayLantern and StopLantern accept.
void EffectManager::CreateLantern() {
    std::string name;
    if (Ingame* session = Ingame::inst(); session && session->player) name = session->player->lanternName();
    const pf::Template* source = FxLoadTemplate(name);
    if (!source) source = FxLoadTemplate(BasicLantern);
    if (!source) {
        ZuLogger::LogWarning("[EffectManager] no lantern template: the search shows no lantern");
        return;
    }
    pf::SceneObject* made = nullptr;
    try {
        made = pf::Instantiate(source, HighDepthTransform ? HighDepthTransform.Get() : transform());
    } catch (const std::exception& e) {
        // A template that throws while it is built costs only the lantern; the rest of the layer
        // is still created.
        ZuLogger::LogError(std::string("[EffectManager] the lantern template does not build: ") + e.what());
        return;
    }
    auto* control = made ? made->GetComponent<LanternFX_PlayControl>() : nullptr;
    if (!control) {
        ZuLogger::LogError("[EffectManager] the lantern template has no LanternFX_PlayControl");
        // The instance already hangs in the scene, so it is destroyed here rather than left as an
        // object that nothing controls.
        if (made) pf::Destroy(made);
        return;
    }
    lantern = pf::Ref<LanternFX_PlayControl>(control);
    control->Stop();
}

void EffectManager::CreateRestrictionAlert() {
    const auto* source = pf::Resources::Load<pf::Template>(RestrictionAlertTemplate);
    // Without the template both references stay empty, and SetRestrictionAlert finds nothing to
    // switch.
    if (!source) return;
    pf::SceneObject* made = pf::BuildTemplate(source, gameObject());
    restrictionAlert = pf::Ref<RestrictionAlertControl>(made->GetComponentInChildren<RestrictionAlertControl>(true));
    sirenObject = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(made, "Siren"));
    // The siren is hidden until SetRestrictionAlert shows it together with the banner.
    FxSetShown(sirenObject, false);
}

void EffectManager::OnClose() {
    pf::Transform* high = HighDepthTransform.Get();
    // Hides the banners through their common panel instead of switching them off one by one, so
    // each child keeps its own active flag.
    if (pf::ui::Panel* panel = high ? high->GetComponent<pf::ui::Panel>() : nullptr) {
        panel->SetAlpha(0.f);
        panel->SetEnabled(false);
    }
}

void EffectManager::_OnRemove() {
    for (pf::ParticleSystem* system : gameObject()->GetComponentsInChildren<pf::ParticleSystem>(true)) system->Clear();
    // HighDepthTransform may have been set to a transform outside this object, so its particles
    // are cleared in a pass of their own. In the built layout it is a child, and the pass merely
    // repeats the clearing.
    if (pf::Transform* high = HighDepthTransform.Get())
        for (pf::ParticleSystem* system : high->gameObject()->GetComponentsInChildren<pf::ParticleSystem>(true))
            system->Clear();
    if (pf::SceneObject* trap = Attack_Trap.Get())
        for (pf::rig::RigModel* rig : trap->GetComponentsInChildren<pf::rig::RigModel>(true))
            rig->ReleaseMaskTextures();
}

// --- Banners ---

void EffectManager::OnStartKillEffect(int killCount, bool isMonster) {
    // Shown first, because the kill animator played at the end sits on this very object.
    FxSetShown(KillObject, true);
    // Monster kills and the tutorial get the banner alone: both digits are made transparent, and
    // the announcer is not called.
    if (isMonster || dw::TutorialRunning()) {
        FxSetSpriteAlpha(iconKillCount1, 0.f);
        FxSetSpriteAlpha(iconKillCount10, 0.f);
    } else {
        FxSetSpriteAlpha(iconKillCount1, 1.f);
        pf::ui::Sprite* ones = iconKillCount1.Get();
        // From ten kills on both digits are used: 23 gives Number_2 on the tens sprite and
        // Number_3 on the ones sprite. Below ten, 7 gives Number_7 on the ones sprite and a
        // transparent tens sprite.
        if (killCount > 9) {
            FxSetSpriteAlpha(iconKillCount10, 1.f);
            if (pf::ui::Sprite* tens = iconKillCount10.Get())
                tens->SetSpriteName(pf::Format("Number_{0}", killCount / 10));
            if (ones) ones->SetSpriteName(pf::Format("Number_{0}", killCount % 10));
        } else {
            FxSetSpriteAlpha(iconKillCount10, 0.f);
            if (ones) ones->SetSpriteName(pf::Format("Number_{0}", killCount));
        }
        // The keys are numbered one below the kill count: the first kill asks for 0, the fifth for
        // 4. A count without a ZuE_KILL_KEY entry is not announced.
        if (PfEnumTable(ZuE_KILL_KEY{}).IsDefinedNumber(killCount - 1))
            ZuSoundManager::Instance().PlayIngameAnnounce(ZuE_ANNOUNCE_VOICE_TYPE::alarm_kill, killCount - 1);
    }
    if (pf::Animator* live = killAnimator.Get()) live->Play(KillState);
}

void EffectManager::ActiveFalseKillEffect() { FxSetShown(KillObject, false); }

void EffectManager::ShowAssist() {
    pf::Animator* live = assistAnimator.Get();
    if (!live) return;
    live->gameObject()->SetActive(true);
    live->Play(AssistState);
}

void EffectManager::OnStartBattleAppear(bool isSurprise) {
    const char* key = isSurprise ? AmbushKey : FoundKey;
    // Both variants share this label and the band below, so colours, text and band sprite are set
    // on each call and never carried over from the last banner.
    if (pf::ui::Label* label = BattleAppearTextSprite.Get()) {
        label->SetGradientBottom(FxColorOf(isSurprise ? surprise_Text_color : find_Text_color));
        label->SetEffectColor(FxColorOf(isSurprise ? surprise_outline_color : find_outline_color));
        label->SetText(pf::Format("[b]{0}[/b]", LocalizationDB::Dynamic(key)));
    }
    if (pf::ui::Sprite* band = BattleAppearBGSprite.Get()) band->SetSpriteName(isSurprise ? AmbushBand : FoundBand);
    // Both routines are stopped whichever one starts next, since both move the same text and band.
    // A found banner still in its waits would otherwise slide away the ambush banner that replaced
    // it.
    StopRoutine("IeBattleApear");
    StopRoutine("IeBattleSurprize");
    if (isSurprise)
        StartRoutine(IeBattleSurprize(), "IeBattleSurprize");
    else
        StartRoutine(IeBattleApear(), "IeBattleApear");
}

// The text crosses from left to right and the band from right to left. The text goes from -1120 to
// 0 in 0.15 s, drifts to 20 over 0.7 s and leaves for 1120 in 0.15 s; the band goes from 1120
// through 0 and 20 to -1120. Both objects stay active at the end, out at those positions.
pf::Routine EffectManager::IeBattleApear() {
    pf::Transform* text = BattleAppearText.Get();
    pf::Transform* band = BattleAppearBG.Get();
    if (!text || !band) co_return;
    text->SetLocalPosition({-1120.f, 0.f, 0.f});
    band->SetLocalPosition({1120.f, 0.f, 0.f});
    // The ambush variant ends with the band at zero height, so the scale has to be restored before
    // the slide.
    text->SetLocalScale({1.f, 1.f, 1.f});
    band->SetLocalScale({1.f, 1.f, 1.f});
    text->gameObject()->SetActive(true);
    band->gameObject()->SetActive(true);
    if (pf::ui::Label* label = BattleAppearTextSprite.Get()) label->SetAlpha(1.f);
    FxSetSpriteAlpha(BattleAppearBGSprite, 1.f);
    // Tweens left from an earlier banner would go on writing to the transforms and fight the new
    // slide.
    pf::tween::DOKill(text);
    pf::tween::DOKill(band);
    pf::tween::DOLocalMoveX(text, 0.f, 0.15f);
    pf::tween::DOLocalMoveX(band, 0.f, 0.15f);
    co_await pf::WaitForSeconds(0.15f);

    // The objects may have been destroyed during the wait. The raw pointers taken at the start may
    // be used only after both references prove to be alive, so this test is repeated after each
    // wait.
    if (!BattleAppearText || !BattleAppearBG) co_return;
    // InExpo starts very slowly and speeds up at the end, so the banner stays almost still to be
    // read and then gathers pace into the exit.
    pf::tween::DOLocalMoveX(text, 20.f, 0.7f)->SetEase(pf::tween::Ease::InExpo);
    pf::tween::DOLocalMoveX(band, 20.f, 0.7f)->SetEase(pf::tween::Ease::InExpo);
    co_await pf::WaitForSeconds(0.7f);

    if (!BattleAppearText || !BattleAppearBG) co_return;
    pf::tween::DOLocalMoveX(text, 1120.f, 0.15f);
    pf::tween::DOLocalMoveX(band, -1120.f, 0.15f);
}

// The ambush banner stays at the centre: the text pops up from zero scale in 0.05 s and is then
// shaken, while the band opens from zero height and later closes again. The positions are reset
// first because the found variant leaves both objects out at the sides.
pf::Routine EffectManager::IeBattleSurprize() {
    pf::Transform* text = BattleAppearText.Get();
    pf::Transform* band = BattleAppearBG.Get();
    if (!text || !band) co_return;
    pf::SceneObject* textObj = text->gameObject();
    pf::SceneObject* bandObj = band->gameObject();
    text->SetLocalPosition({0.f, 0.f, 0.f});
    band->SetLocalPosition({0.f, 0.f, 0.f});
    text->SetLocalScale({0.f, 0.f, 1.f});
    band->SetLocalScale({1.f, 0.f, 1.f});
    textObj->SetActive(true);
    bandObj->SetActive(true);
    if (pf::ui::Label* label = BattleAppearTextSprite.Get()) label->SetAlpha(1.f);
    FxSetSpriteAlpha(BattleAppearBGSprite, 1.f);
    pf::tween::DOScale(text, 1.f, 0.05f);
    EffectControl::Play_Alpha_From_To(textObj, 0.05f, 0.f, 1.f);
    co_await pf::WaitForSeconds(0.05f);

    if (!BattleAppearText || !BattleAppearBG) co_return;
    pf::tween::DOPunchPosition(text, {30.f, 30.f, 0.f}, 0.3f, 16, 1.f, false);
    EffectControl::Play_Scale_From_To(bandObj, 0.1f, 1.f, 0.f, 1.f, 1.f, EffectControl::Style::Once);
    // Longer than the 0.3 s shake and the 0.1 s opening of the band, so both are over before the
    // closing tweens take hold of the same objects.
    co_await pf::WaitForSeconds(0.5f);

    if (!BattleAppearText || !BattleAppearBG) co_return;
    EffectControl::Play_Scale_From_To(bandObj, 0.5f, 1.f, 1.f, 1.f, 0.f, EffectControl::Style::Once);
    EffectControl::Play_Alpha_From_To(bandObj, 0.5f, 1.f, 0.f);
    EffectControl::Play_Alpha_From_To(textObj, 0.5f, 1.f, 0.f);
}

// --- Attacks and hits ---

void EffectManager::OnStartAttackEffect(WeaponType weaponType, bool useSilencer) {
    if (ParticleScaleManager* live = particleScaleManager.Get()) live->Play(weaponType, useSilencer);
}

void EffectManager::StopAttackEffect() {
    if (ParticleScaleManager* live = particleScaleManager.Get()) live->Stop();
}

void EffectManager::OnStartHitEffect(bool isAttacked) {
    pf::SceneObject* hit = HitObj.Get();
    if (!hit) return;
    // The object has to be on before the routine starts: HitFlash only scales and fades it, and
    // hides it at the end.
    hit->SetActive(true);
    pf::ui::Sprite* sprite = HitSprite.Get();
    // One sprite serves both directions. A hit taken shows AttackedSprite, which grows slowly; a
    // hit dealt shows LandedSprite, which shrinks quickly from double size.
    if (isAttacked) {
        if (sprite) {
            sprite->SetAlpha(0.4f);
            sprite->SetSpriteName(AttackedSprite);
        }
        StartRoutine(IeHitEffect(), "IeHitEffect");
    } else {
        if (sprite) {
            sprite->SetAlpha(0.f);
            sprite->SetSpriteName(LandedSprite);
        }
        StartRoutine(IeAttackEffect(), "IeAttackEffect");
    }
}

// The growth takes 1.1 s but the flash only 0.5 s, so the object is hidden while its scale is
// still moving. That leftover tween is one reason why HitFlash kills running tweens before it
// starts its own.
pf::Routine EffectManager::IeHitEffect() { return HitFlash(1.f, 1.1f, 1.1f); }

// The shrinking takes 0.2 s, as long as the fade-in, so the mark reaches its normal size just as
// it becomes opaque.
pf::Routine EffectManager::IeAttackEffect() { return HitFlash(2.f, 1.f, 0.2f); }

// Alpha rises for 0.2 s and falls for 0.3 s, then the object is hidden: 0.5 s in all, whatever
// scaleSeconds is.
pf::Routine EffectManager::HitFlash(float fromScale, float toScale, float scaleSeconds) {
    if (pf::Transform* node = HitTransform.Get()) {
        node->SetLocalScale({fromScale, fromScale, 0.f});
        pf::tween::DOKill(node);
        pf::tween::DOScale(node, toScale, scaleSeconds);
    }
    EffectControl::Play_Alpha_From_To(HitObj.Get(), 0.2f, 0.f, 1.f);
    co_await pf::WaitForSeconds(0.2f);
    EffectControl::Play_Alpha_From_To(HitObj.Get(), 0.3f, 1.f, 0.f);
    co_await pf::WaitForSeconds(0.3f);
    FxSetShown(HitObj, false);
}

void EffectManager::OnStartHitEffect_Loop(float time) {
    if (!HitObj) return;
    StartRoutine(IeHitEffect_Loop(time), "IeHitEffect_Loop");
}

// The long form of the hit flash: 0.2 s of fading in, a shake for the given time, then 3 s of
// fading out. A time of 2 makes 5.2 s before the object is hidden.
pf::Routine EffectManager::IeHitEffect_Loop(float time) {
    if (pf::Transform* node = HitTransform.Get()) {
        node->SetLocalScale({1.f, 1.f, 0.f});
        pf::tween::DOKill(node);
        pf::tween::DOScale(node, 1.1f, 1.1f);
    }
    EffectControl::Play_Alpha_From_To(HitObj.Get(), 0.2f, 0.f, 1.f);
    co_await pf::WaitForSeconds(0.2f);
    if (pf::Transform* node = HitTransform.Get())
        pf::tween::DOPunchPosition(node, {10.f, 10.f, 0.f}, time, 10, 0.f, true);
    co_await pf::WaitForSeconds(time);
    EffectControl::Play_Alpha_From_To(HitObj.Get(), 3.f, 1.f, 0.f);
    co_await pf::WaitForSeconds(3.f);
    FxSetShown(HitObj, false);
}

// --- The search ---

void EffectManager::OnStartTrapEffect(int damage, std::function<void()> callback) {
    StartRoutine(ShowTrapEffect(damage, std::move(callback)), "ShowTrapEffect");
}

// ShowTrapEffect switches the trap object on at its start and off after its callback, so the
// active flag doubles as the playing flag. StopEffect clears it too.
bool EffectManager::IsPlayingTrap() const {
    const pf::SceneObject* trap = Attack_Trap.Get();
    return trap && trap->ActiveSelf();
}

// Counted from the start, the background turns at 0.5 s, the flash and the damage number come at
// 0.65 s, the sound at 0.85 s, the fade-out at 1.05 s, and the callback with the hiding at 1.55 s.
// The callback is taken by value, so it lives in the coroutine across the waits.
pf::Routine EffectManager::ShowTrapEffect(int damage, std::function<void()> callback) {
    FxSetShown(Attack_Trap, true);
    EffectControl::Play_Alpha_From_To(Attack_Trap.Get(), 0.2f, 0.f, 1.f);
    co_await pf::WaitForSeconds(0.5f);

    if (BackGroundMapEffect* background = BackGroundMapEffect::Instance()) background->RotateEffect(4.f);
    co_await pf::WaitForSeconds(0.15f);

    FxSetShown(HitObj, true);
    if (pf::Transform* node = HitTransform.Get()) {
        node->SetLocalScale({1.f, 1.f, 0.f});
        pf::tween::DOKill(node);
        pf::tween::DOScale(node, 1.1f, 1.1f);
    }
    EffectControl::Play_Alpha_From_To(HitObj.Get(), 0.15f, 0.f, 1.f);
    if (DamageEffect* numbers = DamageEffect::inst()) numbers->SetHitDamage(damage, false, true);
    FxRaiseAnimationEvent("damage");
    co_await pf::WaitForSeconds(0.2f);

    PlaySound(ZuE_SOUND_FX_TYPE::SEARCH_TRAP);
    co_await pf::WaitForSeconds(0.2f);

    EffectControl::Play_Alpha_From_To(HitObj.Get(), 0.3f, 1.f, 0.f);
    EffectControl::Play_Alpha_From_To(Attack_Trap.Get(), 0.5f, 1.f, 0.f);
    co_await pf::WaitForSeconds(0.5f);

    // The parameter is emptied before the call, so the callback runs at most once. It runs before
    // the trap is hidden, so IsPlayingTrap can still be true inside it.
    if (callback) std::exchange(callback, nullptr)();
    FxSetShown(Attack_Trap, false);
    FxSetShown(HitObj, false);
}

void EffectManager::OnStartExhaust() {
    FxRaiseAnimationEvent("exhaustion");
    PlaySound(ZuE_SOUND_FX_TYPE::SEARCH_EXHAUSTED);
    FxSetShown(Exhaust, true);
}

void EffectManager::OnStartGetExpEffect() {
    ExpEffect* coins = GoCoin.Get();
    if (!coins) return;
    coins->Play();
    // Play sets no end time here; this routine stops the coins after ExpCoinSeconds.
    StartRoutine(StopExpAfter(ExpCoinSeconds), "StopExpAfter");
}

pf::Routine EffectManager::StopExpAfter(float seconds) {
    co_await pf::WaitForSeconds(seconds);
    if (ExpEffect* coins = GoCoin.Get()) coins->Stop();
}

void EffectManager::OnStartFindItem(ItemGrade grade) {
    if (FindItemEffect* live = FindItem.Get()) live->PlayFindItemEffect(grade);
}

void EffectManager::PlayLantern(float lanternTimeScale) {
    if (LanternFX_PlayControl* live = lantern.Get()) live->Play(lanternTimeScale);
}

void EffectManager::StopLantern() {
    if (LanternFX_PlayControl* live = lantern.Get()) live->Stop();
}

// --- The player's state ---

void EffectManager::PlaySound(ZuE_SOUND_FX_TYPE type) {
    // _muteSound covers only the sounds that pass through here. The kill announcement goes
    // straight to the sound manager and ignores it.
    if (!_muteSound) ZuSoundManager::Instance().PlayFx(type);
}

void EffectManager::OnStartLevelUp() {
    PlaySound(ZuE_SOUND_FX_TYPE::EFFECT_LEVELUP);
    // The show lasts 1.8 s. On a second level-up within that time, the old routine would hide the
    // object in the middle of the new show.
    StopRoutine("ShowLevelUp");
    StartRoutine(ShowLevelUp(), "ShowLevelUp");
}

pf::Routine EffectManager::ShowLevelUp() {
    pf::SceneObject* object = Levelup.Get();
    if (!object) co_return;
    // The last show ended with the object faded out, so a fade component, if there is one, is
    // rewound and the sprite is made opaque again.
    if (auto* fade = object->GetComponent<pf::ui::TweenAlpha>()) fade->ResetToBeginning();
    object->SetActive(true);
    if (auto* sprite = object->GetComponent<pf::ui::Sprite>()) sprite->SetAlpha(1.f);
    if (auto* frames = object->GetComponent<pf::ui::SpriteAnimation>()) {
        frames->SetLoop(false);
        frames->endActive = true;
    }
    co_await pf::WaitForSeconds(0.8f);
    EffectControl::Play_Alpha_From_To(Levelup.Get(), 1.f, 1.f, 0.f);
    co_await pf::WaitForSeconds(1.f);
    FxSetShown(Levelup, false);
}

void EffectManager::OnStartSetRestHp(bool isShow) {
    PlaySound(ZuE_SOUND_FX_TYPE::EFFECT_HP);
    FxSetShown(RestHp, isShow);
}

void EffectManager::OnStartSetRestSt(bool isShow) {
    PlaySound(ZuE_SOUND_FX_TYPE::EFFECT_STAMINA);
    FxSetShown(RestSt, isShow);
}

// Hides both signs without the sounds that OnStartSetRestHp and OnStartSetRestSt play on each
// call.
void EffectManager::StopRestEffect() {
    FxSetShown(RestHp, false);
    FxSetShown(RestSt, false);
}

// Must be called with the old values before the stance changes, because OnStartStanceEffect
// compares the new ones against them.
void EffectManager::SetPointBeforeChangeStance(float attack, float defense) {
    PrePoint_Atk = attack;
    PrePoint_Dfn = defense;
}

void EffectManager::OnStartStanceEffect(float attack, float defense) {
    PlaySound(ZuE_SOUND_FX_TYPE::COMMAND_STANCE);
    FxSetShown(Twinkle, true);
    // Attack and defense are judged separately. With a stored attack of 10, a new 12 shows the up
    // arrow and an 8 the down arrow; an equal value leaves the arrow untouched.
    if (attack > PrePoint_Atk)
        SetAttackArrow(true);
    else if (attack < PrePoint_Atk)
        SetAttackArrow(false);
    if (defense > PrePoint_Dfn)
        SetDefenseArrow(true);
    else if (defense < PrePoint_Dfn)
        SetDefenseArrow(false);
}

void EffectManager::SetAttackArrow(bool isUp) {
    // The prefix is set before the object is shown, so the arrow does not appear with the frames
    // of the previous direction.
    if (pf::ui::SpriteAnimation* frames = sprAttackArrow.Get())
        frames->SetNamePrefix(isUp ? ArrowUpPrefix : ArrowDownPrefix);
    FxSetShown(AttackArrow, true);
}

void EffectManager::SetDefenseArrow(bool isUp) {
    if (pf::ui::SpriteAnimation* frames = sprDefenseArrow.Get())
        frames->SetNamePrefix(isUp ? ArrowUpPrefix : ArrowDownPrefix);
    FxSetShown(DefenseArrow, true);
}

namespace {
void FxRestartEating(const pf::Ref<pf::ParticleSystem>& system) {
    pf::ParticleSystem* live = system.Get();
    if (!live) return;
    // A system still playing is stopped first, so eating twice in quick succession starts the
    // effect over.
    if (live->IsPlaying()) live->Stop();
    live->Play();
}
} // namespace

void EffectManager::PlayEatHP() { FxRestartEating(eatHp); }

void EffectManager::PlayEatSt() { FxRestartEating(eatSt); }

// --- The restricted-area banner and the stop of everything ---

void EffectManager::SetRestrictionAlert(bool isOn, bool isReservedForeverRestriction) {
    // isReservedForeverRestriction matters only when the banner is turned on. Banner and siren are
    // switched together but tested separately, so one still works if the other is missing.
    if (RestrictionAlertControl* banner = restrictionAlert.Get()) {
        if (isOn)
            banner->begin(isReservedForeverRestriction);
        else
            banner->end();
    }
    FxSetShown(sirenObject, isOn);
}

void EffectManager::RefreshRestrictionAlert() {
    // Takes both flags from the player's present state, so the banner can be brought back in line
    // at any moment. Without a session or a player it is left as it is.
    const Ingame* session = Ingame::inst();
    const PlayerContext* player = session ? session->player.get() : nullptr;
    if (!player) return;
    SetRestrictionAlert(player->IsInWarningField(), player->IsReservedForeverRestriction());
}

// Covers the level-up, the coins, the trap, the rest signs and the lantern; the kill and battle
// banners, the hit flash and the stance arrows are not touched. It may be called with nothing
// showing, since objects already hidden are skipped.
void EffectManager::StopEffect() {
    FxSetShown(Levelup, false);
    if (ExpEffect* coins = GoCoin.Get()) coins->Stop();
    FxSetShown(Attack_Trap, false);
    FxSetShown(RestHp, false);
    FxSetShown(RestSt, false);
    StopLantern();
}
