#pragma once
// The opponent's picture in a fight, on the fighters' figure's child
// "Container/IngameSkinRenderer": the skin picture of a survivor (a flat
// picture, a layered or a skeletal rig) or a wild animal's full picture,
// with a second copy of the flat picture below the main one, the sub
// picture "SubTexture" with its own pieces "SubTex_0".."SubTex_7".
// The sub picture is the one that stays: in the opponent's attack the main
// picture fades in over it, zooms and fades out, while the sub picture
// dips and comes back. The player's strike tints both pictures (a rig
// plays its hit motion) and punches the picture, flashes the effect
// layer's hit and the weapon's attack effect, and ends kStrikeSeconds
// later with its sound. The opponent's attack runs five timed steps (the
// hit number, the hit flash, the strong background shake and the sounds)
// and lasts kEnemyAttackSeconds. Neither starts while the picture is
// inactive; both are routines of this component and end with it.
// The first show during a match with known enemies loads the rigs of every
// enemy that shows one into the rig cache, so that meeting them builds
// nothing.
//
// Decided:
// - The sub picture is cleared with the main set only (a clear of the
//   overlay leaves it), and a new skin's flat picture clears the sub
//   picture's pieces first, so no piece of another skin, nor a wiped piece,
//   shows on it after an attack.
// - A wild animal's picture is shown on both pictures at full alpha, as a
//   skin's flat picture is: the slide-in of the fight view does not show
//   it, and a hidden picture would stay hidden until the first strike.
// - The rig preload waits for the first show that finds the match's enemy
//   book filled; the figure is briefly active when it is built, before the
//   match has its enemies.
// - The animation controller and its clips are kept for a rig only; a flat
//   picture has none, even when the state machine of an earlier rig is
//   still at hand.
// - The strike's tint is the widget kit's colour tween, which the landing's
//   position reset (a kill of the pictures' tweens) does not stop: the tint
//   ends at white and the picture at full alpha, as the sequence intends.
#include <functional>
#include <string>
#include <vector>

#include "battle/panels/IIngameSkinRenderer.h"
#include "battle/presentation/SkinRenderer.h"
#include "core/sound/SoundEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"
#include "platform/lib/Color.h"
#include "platform/lib/EnumTable.h"

namespace pf {
class AnimationClip;
class AnimatorController;
} // namespace pf

class IngameSkinRenderer : public SkinRenderer, public dw::IIngameSkinRenderer {
public:
    static constexpr float kStrikeSeconds = 0.73f;
    static constexpr float kEnemyAttackSeconds = 1.0f;
    PF_ENUM_IN_CLASS(Mode, int, (REAL, 0), (TEST, 1));
    static constexpr pf::Vector3 CHARACTER_POSITION{0.f, 0.f, 0.f};
    static constexpr pf::Vector3 CHARACTER_POSITION_HIDE{-1400.f, 0.f, 0.f};
    static constexpr pf::Vector3 DEFAULT_CHARACTER_SCALE{1.f, 1.f, 1.f};
    static constexpr pf::Vector3 POSITION_PUNCH{-80.f, 0.f, 0.f};
    static constexpr pf::Color CHARACTER_COLOR_1{1.f, 0.3764f, 0.f, 0.5882f};
    static constexpr pf::Color CHARACTER_COLOR_2{1.f, 0.3764f, 0.f, 1.f};
    static constexpr const char* LIVE2D_SPECIAL_LAYER = "Special";
    static constexpr const char* kSubPicture = "SubTexture";

    // The opponent's picture on the fighters' figure, on `picture`: the sub
    // picture below the main one, the transformation's overlay above both,
    // the rig holder and the renderer.
    static void BuildFightPicture(pf::SceneObject& picture);

    IngameSkinRenderer() = default;
    // A copy takes the layout, the switches, the mode and the step lengths.
    IngameSkinRenderer(const IngameSkinRenderer& other);
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

    Mode mode = Mode::REAL;
    pf::Ref<pf::ui::TextureWidget> textureSubSkin;
    std::vector<pf::Ref<pf::ui::TextureWidget>> textureSubSkinPieces;
    pf::Ref<pf::AnimatorController> runtimeAnimatorController;
    std::vector<pf::Ref<pf::AnimationClip>> animationClips;
    float firstStepSeconds = 0.15f;
    float secondStepSeconds = 0.05f;
    float thirdStepSeconds = 0.05f;
    float fourthStepSeconds = 0.3f;
    float fifthStepSeconds = 0.2f;
    bool initialized = false;

    SkinRenderType RenderType() const { return renderType; }

    void ResetDefaultSeconds();
    void StopAllTweens();
    void PlayEnemyHitMotion();
    void EnemySound(const BattleUserInfo& enemy, ZuE_CHARACTER_SITUATION situation);
    void MySound(ZuE_CHARACTER_SITUATION situation);
    // The spectator's motions: a rig's "Attack" and "Damage" play and are
    // passed on as "Live2D_Attack" and "Live2D_Damage"; the watched player's
    // own picture (`target`) answers nothing to "Damage". Any other name, or
    // a still picture, is passed on as it is.
    void SpectatorMode_Play(bool target, std::string name, const std::function<void(const std::string&)>& callback);

    // --- drawing ---
    void SetSkin(int skinCode, bool isLive2D, bool transformMode, bool fullTexture) override;
    void SetMonsterSkin(int monsterClass) override;
    void SetTextureSkin(int skinCode, bool fullTexture, bool isOverlay) override;
    void SetLive2DSkin(int skinCode, bool fullTexture, bool transformMode) override;
    void Clear(pf::ui::TextureWidget* mainTexture, const std::vector<pf::Ref<pf::ui::TextureWidget>>& pieceTextures,
               bool isHalfClear) override;
    // Developer aids of the test scene: the rigs placed under the holder by
    // hand, shown as SkinRenderer::TestSetSkin shows them, in TEST mode.
    int TestSetSkin() override;
    int TestLive2DSkin();

    void UpdateHealthStatus(float level) override { SkinRenderer::UpdateHealthStatus(level); }
    void ResetCharacterPosition(bool isShow) override;
    pf::RoutineHandle Hit(const BattleUserInfo& enemy,
                          const BattleManager::AttackResultAttributes& attributes) override;
    pf::RoutineHandle EnemyAttack(const BattleUserInfo& enemy, const BattleManager::AttackResultAttributes& attributes,
                                  bool test) override;

    // --- lifecycle ---
    void OnCreate() override;
    void OnRemove() override;
    void OnEnable() override { OnShow(); }
    void OnShow();

private:
    pf::Routine HitRoutine(BattleUserInfo enemy, BattleManager::AttackResultAttributes attributes);
    pf::Routine EnemyAttackRoutine(BattleUserInfo enemy, BattleManager::AttackResultAttributes attributes, bool test);
    void PreloadEnemyRigs();
    bool ShowsRig() const;
    pf::Transform* RigRoot() const;
    void KeepController();
};
