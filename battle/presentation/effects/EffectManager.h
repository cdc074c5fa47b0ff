#pragma once
// The battle's effect layer: the short overlays of the local player's
// battle (kill and assist banners, the encounter banner, the hit flashes,
// the weapon particles, the trap, exhaustion, level-up, resting, the
// experience coins, the found-item sparkle, eating, the stance arrows), the
// lantern that swings during the search walk and the siren of the
// restricted-area banner. Other parts decide when an effect is due and call
// one operation; the layer shows it with fixed timings and sounds.
// - Every effect is a fixed child of the layout, found once at creation and
//   reused: there is no pool and no queue. Asked again while it runs, the
//   encounter banner and level-up restart; flashes, the trap and the coins
//   run a second time beside the first.
// - Banners mostly live below the high-depth root, a second widget panel
//   drawn above the HUD (the layout's "HighDepth" child when the scene did
//   not assign one).
// - The lantern is the player's lantern product (its template is the
//   lantern name of the player's character) or, without one or when that
//   template is missing, "Basic_Lantern"; it is made hidden under the
//   high-depth root when the layer is created.
// - The restricted-area banner and its siren come from the template
//   "UI/RestrictionAlert" when it is registered; the siren shows exactly
//   while the player's area is warned.
// - `_muteSound` silences only the sounds this layer plays itself; the kill
//   announcer, the coins, the weapon particles and the sparkle sound on.
#include <functional>

#include "battle/session/panels/Ingame_Panel.h"
#include "core/config/ModelEnums.h"
#include "core/sound/SoundEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/lib/Color.h"

namespace pf {
class Animator;
class ParticleSystem;
class SceneObject;
class Transform;
} // namespace pf

namespace pf::ui {
class Label;
class Sprite;
class SpriteAnimation;
} // namespace pf::ui

class ExpEffect;
class FindItemEffect;
class Ingame_GameStartMonologue;
class Ingame_Monologue;
class LanternFX_PlayControl;
class ParticleScaleManager;
class RestrictionAlertControl;

class EffectManager : public Ingame_Panel<EffectManager> {
public:
    using WeaponType = Duskwarden::Model::ZuE_WEAPON_TYPE;

    static constexpr const char* BasicLantern = "Basic_Lantern";
    static constexpr const char* HighDepthName = "HighDepth";
    static constexpr const char* ParticleScaleName = "ParticleScale";
    static constexpr const char* KillState = "Kill";
    static constexpr const char* AssistState = "Assist";
    static constexpr const char* AmbushKey = "적 기습!";
    static constexpr const char* FoundKey = "적 발견!";
    static constexpr const char* AmbushBand = "Fx_Battle_Surprise_BG";
    static constexpr const char* FoundBand = "Fx_Battle_Find_BG";
    static constexpr const char* AttackedSprite = "Fx_Battle_Attacked";
    static constexpr const char* LandedSprite = "Fx_Battle_Hit";
    static constexpr const char* ArrowUpPrefix = "Fx_Status_Posture_Up_";
    static constexpr const char* ArrowDownPrefix = "Fx_Status_Posture_Down_";
    static constexpr float ExpCoinSeconds = 1.5f;

    static constexpr pf::Color32 surprise_Text_color{255, 197, 204, 255};
    static constexpr pf::Color32 surprise_outline_color{91, 28, 30, 255};
    static constexpr pf::Color32 find_Text_color{201, 229, 255, 255};
    static constexpr pf::Color32 find_outline_color{0, 71, 93, 255};

    // The objects of the layout under `root` (which stays the panel's own
    // node), with the panel on it. Build it on an inactive root: the panel
    // finds its children when it wakes.
    static void BuildLayout(pf::SceneObject& root);

    // --- Assigned by the scene ---
    pf::Ref<pf::Transform> HighDepthTransform;
    pf::Ref<Ingame_Monologue> mono;
    pf::Ref<RestrictionAlertControl> restrictionAlert;
    pf::Ref<pf::SceneObject> sirenObject;
    pf::Ref<pf::Transform> particle_trans;

    // --- Found at creation ---
    pf::Ref<pf::Transform> ThisTransform;
    pf::Ref<pf::SceneObject> KillObject;
    pf::Ref<pf::Animator> killAnimator;
    pf::Ref<pf::ui::Sprite> iconKillCount1, iconKillCount10;
    pf::Ref<pf::Animator> assistAnimator;
    pf::Ref<pf::Transform> BattleAppearText;
    pf::Ref<pf::SceneObject> BattleAppearTextObj;
    pf::Ref<pf::ui::Label> BattleAppearTextSprite;
    pf::Ref<pf::Transform> BattleAppearBG;
    pf::Ref<pf::SceneObject> BattleAppearBGObj;
    pf::Ref<pf::ui::Sprite> BattleAppearBGSprite;
    pf::Ref<ParticleScaleManager> particleScaleManager;
    pf::Ref<pf::SceneObject> Attack_Trap;
    pf::Ref<pf::Transform> HitTransform;
    pf::Ref<pf::SceneObject> HitObj;
    pf::Ref<pf::ui::Sprite> HitSprite;
    pf::Ref<pf::SceneObject> Exhaust;
    pf::Ref<pf::SceneObject> Levelup;
    pf::Ref<pf::SceneObject> RestHp, RestSt;
    pf::Ref<ExpEffect> GoCoin;
    pf::Ref<FindItemEffect> FindItem;
    pf::Ref<pf::SceneObject> Twinkle;
    pf::Ref<pf::SceneObject> AttackArrow, DefenseArrow;
    pf::Ref<pf::ui::SpriteAnimation> sprAttackArrow, sprDefenseArrow;
    pf::Ref<pf::ParticleSystem> eatHp, eatSt;
    pf::Ref<LanternFX_PlayControl> lantern;

    float PrePoint_Atk = 0.f;
    float PrePoint_Dfn = 0.f;

    // The game-start monologue below the high-depth root, which the HUD's
    // waiting-time routine shows.
    Ingame_GameStartMonologue* gameStartMono() const { return gameStartMono_.Get(); }

    // --- Banners ---
    void OnStartKillEffect(int killCount, bool isMonster);
    void ActiveFalseKillEffect();
    void ShowAssist();
    void OnStartBattleAppear(bool isSurprise);

    // --- Attacks and hits ---
    void OnStartAttackEffect(WeaponType weaponType, bool useSilencer);
    void StopAttackEffect();
    void OnStartHitEffect(bool isAttacked);
    void OnStartHitEffect_Loop(float time);

    // --- The search ---
    // The trap sequence (about 1.55 s); the callback runs once at its end,
    // even when StopEffect hid the trap meanwhile.
    void OnStartTrapEffect(int damage, std::function<void()> callback);
    bool IsPlayingTrap() const;
    void OnStartExhaust();
    void OnStartGetExpEffect();
    void OnStartFindItem(Duskwarden::Model::ItemGrade grade);
    void PlayLantern(float lanternTimeScale);
    void StopLantern();

    // --- The player's state ---
    void PlaySound(ZuE_SOUND_FX_TYPE type);
    void SetMuteSound(bool on) { _muteSound = on; }
    bool IsMuteSound() const { return _muteSound; }
    void OnStartLevelUp();
    void OnStartSetRestHp(bool isShow);
    void OnStartSetRestSt(bool isShow);
    void StopRestEffect();
    void SetPointBeforeChangeStance(float attack, float defense);
    void OnStartStanceEffect(float attack, float defense);
    void SetAttackArrow(bool isUp);
    void SetDefenseArrow(bool isUp);
    void PlayEatHP();
    void PlayEatSt();

    // --- The restricted-area banner ---
    static constexpr const char* RestrictionAlertTemplate = "UI/RestrictionAlert";
    void SetRestrictionAlert(bool isOn, bool isReservedForeverRestriction);
    // The banner of the area the session's player stands in now; nothing
    // without a player.
    void RefreshRestrictionAlert();

    // The victory and defeat screens and the search interrupt: level-up,
    // coins, trap, rest and lantern go away (running routines go on).
    void StopEffect();

protected:
    void _OnCreate() override;
    void _OnRemove() override;
    void OnClose() override;

private:
    void FindChildren();
    void CreateLantern();
    void CreateRestrictionAlert();

    pf::Routine IeBattleApear();
    pf::Routine IeBattleSurprize();
    pf::Routine IeHitEffect();
    pf::Routine IeAttackEffect();
    pf::Routine HitFlash(float fromScale, float toScale, float scaleSeconds);
    pf::Routine IeHitEffect_Loop(float time);
    pf::Routine ShowTrapEffect(int damage, std::function<void()> callback);
    pf::Routine ShowLevelUp();
    pf::Routine StopExpAfter(float seconds);

    pf::Ref<Ingame_GameStartMonologue> gameStartMono_;
    bool _muteSound = false;
};
