/*
 * Stages the opponent of a fight as one reused figure. EncounterEnemy stores the opponent, fills
 * the panel and the battle word and slides the picture in; PlayAttack hands a strike to the skin
 * renderer and returns its handle; EndBattle slides the picture out, hides the figure and runs the
 * caller's callback. Entrance and exit move the same transform, so each kills the running move
 * before it starts its own. Strikes and the opponent's voice read the stored enemyInfo, so a
 * meeting has to come first.
 */
#include "battle/panels/BattleCharacter.h"

#include <utility>

#include "battle/panels/IIngameSkinRenderer.h"
#include "battle/panels/Ingame_EnemyInfo.h"
#include "battle/panels/ZuUIB_SupplyDrone.h"
#include "battle/presentation/IngameSkinRenderer.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/state/Ingame.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"

namespace {

// The same class as LoudMonsterA, so this animal has both a resting place and a greeting of its
// own; class 4 has only the place.
constexpr int RERIZAZID = 8;
constexpr int HUNTING_DOG = 4;
// The wild animals that greet with a sound of their own.
constexpr int LoudMonsterA = 8;
constexpr int LoudMonsterB = 9;

} // namespace

// --- Team-buff marks ---

void BattleCharacterEffect::Clear() {
    if (teamStimuliEffect) teamStimuliEffect->SetActive(false);
    if (teamUnStoppableEffect) teamUnStoppableEffect->SetActive(false);
}

// An id without skill data is logged and skipped, so the rest of the list still counts. One skill
// can light both marks.
void BattleCharacterEffect::ActiveTeamBuff(const std::vector<int>& teamBuffSkillIds) {
    const SkillDB* skills = GameDB::skill();
    for (int id : teamBuffSkillIds) {
        const SkillData* skill = skills ? skills->Find(id) : nullptr;
        if (!skill) {
            ZuLogger::LogError("[BattleCharacterEffect.ActiveTeamBuff] sikilldata is null");
            continue;
        }
        if (skill->IsTeamStimuli() && teamStimuliEffect) teamStimuliEffect->SetActive(true);
        if (skill->IsTeamUnstoppable() && teamUnStoppableEffect) teamUnStoppableEffect->SetActive(true);
    }
}

// --- The figure ---

void BattleCharacter::BuildTemplate(pf::SceneObject& root) {
    // The child names have to match the paths _OnCreate looks up; a renamed child leaves its
    // reference empty and the steps that use it are then skipped.
    pf::SceneObject* container = pf::CreateChild(root, "Container", pf::TemplateRoot::UI);
    pf::SceneObject* picture = pf::CreateChild(*container, "IngameSkinRenderer", pf::TemplateRoot::UI);
    IngameSkinRenderer::BuildFightPicture(*picture);
    pf::SceneObject* effect = pf::CreateChild(*container, "Effect", pf::TemplateRoot::UI);
    auto* marks = effect->AddComponent<BattleCharacterEffect>();
    marks->teamStimuliEffect = pf::Ref<pf::SceneObject>(pf::CreateChild(*effect, "TeamStimuli", pf::TemplateRoot::UI));
    marks->teamUnStoppableEffect =
        pf::Ref<pf::SceneObject>(pf::CreateChild(*effect, "TeamUnStoppable", pf::TemplateRoot::UI));
    marks->Clear();
    pf::SceneObject* word = pf::CreateChild(root, "BattleWord_AppearChar", pf::TemplateRoot::UI);
    pf::CreateChild(*word, "Label_BattleWord", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<BattleCharacter>();
}

// Rounds the ratio up to the next fifth: 30 of 100 is 0.3 and gives 0.4, while 20 of 100 stays at
// 0.2. The zero test comes before the division and also covers a survivor without enemyInfo, for
// whom SetupCharacterTexture passes 0 and 0.
float BattleCharacter::HealthBand(float health, float maxHealth) {
    if (maxHealth == 0) return 1.0f;
    const float ratio = health / maxHealth;
    if (ratio <= 0.2f) return 0.2f;
    if (ratio <= 0.4f) return 0.4f;
    if (ratio <= 0.6f) return 0.6f;
    if (ratio <= 0.8f) return 0.8f;
    return 1.0f;
}

// monsterClass counts only with isMonster set, so a survivor rests at the origin whatever that
// field holds.
pf::Vector3 BattleCharacter::RestingPlace(const BattleUserInfo& enemy) {
    if (!enemy.isMonster) return {};
    if (enemy.monsterClass == HUNTING_DOG) return HUNTING_DOG_POSITION;
    if (enemy.monsterClass == RERIZAZID) return RERIZAZID_POSITION;
    return {};
}

BattleCharacter::MeetVoice BattleCharacter::MeetingVoice(const BattleUserInfo& enemy, BattleMode battleMode) {
    // Tested first, so that even a loud animal stays silent at an ambush.
    if (battleMode == BattleMode::SurpriseAttack) return MeetVoice::None;
    if (enemy.isMonster && (enemy.monsterClass == LoudMonsterA || enemy.monsterClass == LoudMonsterB))
        return MeetVoice::Enemy;
    return MeetVoice::Mine;
}

void BattleCharacter::_OnCreate() {
    pf::SceneObject* self = gameObject();
    if (pf::SceneObject* picture = ZuObjectFinder::FindChild(self->transform(), "Container/IngameSkinRenderer"))
        skinRendererObject = pf::Ref<pf::SceneObject>(picture);
    FindRenderer();
    if (pf::SceneObject* marks = ZuObjectFinder::FindChild(self->transform(), "Container/Effect"))
        teamBuffEffect = pf::Ref<BattleCharacterEffect>(marks->GetComponent<BattleCharacterEffect>());
    if (pf::SceneObject* word = ZuObjectFinder::FindChild(self->transform(), "BattleWord_AppearChar"))
        watchWordLabelTransform = pf::Ref<pf::SceneObject>(word);
    if (pf::SceneObject* word = ZuObjectFinder::FindChild(self->transform(), "BattleWord_AppearChar/Label_BattleWord"))
        watchWordLabel = pf::Ref<pf::ui::Label>(word->GetComponent<pf::ui::Label>());
    // Comes after the lookups, because it hides the battle word through the reference found above.
    Reset();
    // Hidden until the first meeting; made active, so that it is registered.
    self->SetActive(false);
}

void BattleCharacter::FindRenderer() {
    // Returns at once while a renderer is held, so each user can call this just before it needs
    // one. The search goes over all components with a cast, since the renderer is known here only
    // by its interface.
    if (skinRenderer.Get() || !skinRendererObject) return;
    for (pf::Component* component : skinRendererObject->GetComponents<pf::Component>())
        if (auto* renderer = dynamic_cast<dw::IIngameSkinRenderer*>(component)) {
            skinRenderer = dw::LiveSlot<dw::IIngameSkinRenderer>(component, renderer);
            return;
        }
}

pf::Transform* BattleCharacter::Picture() const {
    return skinRendererObject ? skinRendererObject->transform() : nullptr;
}

void BattleCharacter::Reset() {
    StopAllRoutines();
    ShowEnemyInfoPanel(false);
    ShowBattleWord(false);
}

void BattleCharacter::ShowEnemyInfoPanel(bool isVisible) {
    Ingame_EnemyInfo* panel = Ingame_EnemyInfo::inst();
    if (!panel) {
        ZuLogger::LogError("Ingame_EnemyInfo is null");
        return;
    }
    if (isVisible)
        panel->AppearUI();
    else
        panel->DisappearUI();
}

void BattleCharacter::ShowBattleWord(bool isVisible) {
    if (watchWordLabelTransform) watchWordLabelTransform->SetActive(isVisible);
}

void BattleCharacter::SetupCharacterTexture(const BattleUserInfo& enemy) {
    FindRenderer();
    dw::IIngameSkinRenderer* renderer = skinRenderer.Get();
    if (!renderer) return;
    // An animal's picture is chosen by its class alone; the health look is set only for survivors.
    if (enemy.isMonster) {
        renderer->SetMonsterSkin(enemy.monsterClass);
        return;
    }
    const bool live2D = enemy.enemyInfo && enemy.enemyInfo->activeLive2D;
    renderer->SetSkin(enemy.skinType, live2D, enemy.transformMode, true);
    const float health = enemy.enemyInfo ? enemy.enemyInfo->health : 0.f;
    const float maxHealth = enemy.enemyInfo ? enemy.enemyInfo->maxHealth : 0.f;
    renderer->UpdateHealthStatus(HealthBand(health, maxHealth));
}

void BattleCharacter::EncounterEnemy(const BattleUserInfo& enemy, BattleMode battleMode) {
    // The last opponent's marks go out here, since ActiveTeamBuff only adds marks and does not run
    // until the entrance has ended.
    if (teamBuffEffect) teamBuffEffect->Clear();
    gameObject()->SetActive(true);
    // Stored before the voice and the entrance use it: EnemySound, PlayAttack and the completion
    // below read this copy, not the argument.
    enemyInfo = enemy;
    if (Ingame_EnemyInfo* panel = Ingame_EnemyInfo::inst()) {
        if (enemy.isMonster && enemy.monsterInfo)
            panel->SetupMonster(*enemy.monsterInfo);
        else if (enemy.enemyInfo)
            panel->SetupEnemy(*enemy.enemyInfo);
    }
    if (watchWordLabel) watchWordLabel->SetText(enemy.watchWord);
    const pf::Vector3 rest = RestingPlace(enemy);
    switch (MeetingVoice(enemy, battleMode)) {
    case MeetVoice::Mine: MySound(ZuE_CHARACTER_SITUATION::MEET); break;
    case MeetVoice::Enemy: EnemySound(ZuE_CHARACTER_SITUATION::MEET); break;
    case MeetVoice::None: break;
    }
    FindRenderer();
    if (dw::IIngameSkinRenderer* renderer = skinRenderer.Get()) renderer->ResetCharacterPosition(false);
    SetupCharacterTexture(enemy);
    ShowEnemyInfoPanel(true);

    pf::Transform* picture = Picture();
    if (!picture) return;
    // A running exit would hide the figure and end the new fight.
    pf::tween::DOKill(picture);
    // The move can end after this component is gone, so its completion holds a Ref and tests it
    // first.
    pf::Ref<BattleCharacter> self(this);
    // The first move goes 20 past the resting x and the second settles back: for a rest at -9 the
    // picture slides to -29, then returns to -9 over kSettleSeconds.
    pf::tween::DOLocalMoveX(picture, rest.x - 20, APPEAR_TIME, true)
        ->SetDelay(kAppearDelaySeconds)
        ->OnComplete([self, rest] {
            if (!self) return;
            const BattleUserInfo& shown = self->enemyInfo;
            // Marks and battle word wait for the end of the slide. Only a survivor can bring team
            // buffs.
            if (!shown.isMonster && shown.enemyInfo && shown.enemyInfo->IsHaveTeamBuff() && self->teamBuffEffect)
                self->teamBuffEffect->ActiveTeamBuff(shown.enemyInfo->teamBuffList);
            self->ShowBattleWord(true);
            if (pf::Transform* moved = self->Picture()) pf::tween::DOLocalMoveX(moved, rest.x, kSettleSeconds);
        });
}

pf::RoutineHandle BattleCharacter::PlayAttack(const Attributes& attributes) {
    StopAllRoutines();
    FindRenderer();
    dw::IIngameSkinRenderer* renderer = skinRenderer.Get();
    if (renderer) renderer->ResetCharacterPosition(true);
    IngameEventManager* hub = Ingame::inst() ? Ingame::inst()->eventManager.get() : nullptr;
    // The player's own strike plays as a hit on the opponent's picture, with the skill voice in
    // place of the attack voice when a skill was used. The opponent's strike plays no voice here.
    // In both cases the hub hears of it before the animation starts.
    if (attributes.isMyAttack) {
        if (attributes.useSkill) {
            const PlayerContext* player = Ingame::inst() ? Ingame::inst()->player.get() : nullptr;
            ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, player ? player->SkinType() : 0,
                                                 ZuE_CHARACTER_SITUATION::SKILL_COMBAT, {});
        } else {
            MySound(ZuE_CHARACTER_SITUATION::ATTACK);
        }
        if (hub) hub->AnimationUpdate("attack");
        return renderer ? renderer->Hit(enemyInfo, attributes) : pf::RoutineHandle();
    }
    if (hub) hub->AnimationUpdate("damage");
    return renderer ? renderer->EnemyAttack(enemyInfo, attributes, false) : pf::RoutineHandle();
}

void BattleCharacter::EndBattle(std::function<void()> callback) {
    ShowBattleWord(false);
    ShowEnemyInfoPanel(false);
    if (EffectManager* effects = EffectManager::inst()) effects->StopAttackEffect();
    // The figure is hidden before the callback runs, so a callback that opens a new meeting can
    // show it again without this exit hiding it afterwards. The callback is held apart from the
    // Ref and runs even when the figure is gone.
    auto done = [self = pf::Ref<BattleCharacter>(this), callback = std::move(callback)] {
        if (self) self->gameObject()->SetActive(false);
        if (callback) callback();
        ZuUIB_SupplyDrone::SetHideIfActive(false);
    };
    pf::Transform* picture = Picture();
    // With no picture to slide, the callback runs inside this call, so a caller must have its own
    // state ready before it calls EndBattle.
    if (!picture) {
        done();
        return;
    }
    // A second exit replaces the first, whose callback then never runs.
    pf::tween::DOKill(picture);
    pf::tween::DOLocalMove(picture, CHARACTER_POSITION_HIDE, APPEAR_TIME)->OnComplete(std::move(done));
}

void BattleCharacter::MySound(ZuE_CHARACTER_SITUATION situation) {
    Ingame* session = Ingame::inst();
    // Without a session and a player there is no skin to choose a voice by, so nothing plays.
    if (!session || !session->player) return;
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, session->player->SkinType(), situation,
                                         session->player->voiceName());
}

void BattleCharacter::EnemySound(ZuE_CHARACTER_SITUATION situation) {
    // Animals are voiced by class and survivors by skin; no voice name is passed for a survivor,
    // while MySound passes the player's.
    if (enemyInfo.isMonster) {
        ZuSoundManager::Instance().PlayMonsterSound(enemyInfo.monsterClass, situation, false);
        return;
    }
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, enemyInfo.skinType, situation, {});
}
