/*
 * Draws the opponent in a battle, either as flat pictures or as a Live2D rig, and animates the
 * strikes between both sides. SetSkin and SetMonsterSkin choose what is drawn and leave the render
 * type and clip list that the strike code reads afterwards. Hit and EnemyAttack each start a timed
 * routine that mixes motions or tweens with damage numbers, effects and sounds, then puts the
 * opponent back through ResetCharacterPosition. The flat form uses a main picture with a second
 * copy behind it; the rig is moved through its parent. The first show with enemies in the book can
 * build their rigs ahead.
 */
#include "battle/presentation/IngameSkinRenderer.h"

#include <cstddef>
#include <utility>

#include "battle/panels/DamageEffect.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/presentation/effects/EffectManager.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "data/model/EnemyRecords.h"
#include "data/model/Inventory.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/MonsterDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"

namespace {

constexpr pf::Color kIngameSkinWhite{1.f, 1.f, 1.f, 1.f};
constexpr pf::Vector3 kIngameSkinSubDip{0.f, -15.f, 0.f};

// Switches the whole scene object, so hiding a picture also hides the pieces that are its
// children. A null widget is ignored, which lets callers pass a reference that has gone empty.
void IngameSkinShow(pf::ui::TextureWidget* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

// The kit's colour tween from `from` to white over `seconds`, played once;
// it shows the picture first. Being the kit's, the position reset's kill
// of the pictures' tweens leaves it to end at white.
void IngameSkinTintBack(pf::ui::TextureWidget* widget, pf::Color from, float seconds) {
    if (!widget) return;
    IngameSkinShow(widget, true);
    // The picture takes the start colour right away, so it does not stay in its old colour until
    // the tween's first update.
    widget->SetColor(from);
    if (pf::ui::TweenColor* tint = pf::ui::TweenColor::Begin(widget->gameObject(), seconds, kIngameSkinWhite)) {
        tint->from = from;
        tint->style = pf::ui::TweenStyle::Once;
    }
}

// An alpha tween on the picture from `from` to `to` over 0.5 s.
void IngameSkinFade(pf::ui::TextureWidget* widget, float from, float to) {
    if (!widget) return;
    widget->SetAlpha(from);
    // The tween may outlive the picture, so both lambdas go through a reference and do nothing
    // useful once it is empty. The picture is also set as the tween's target; without that, the
    // kills by widget in StopAllTweens and at the end of EnemyAttackRoutine would not find this
    // fade.
    pf::Ref<pf::ui::TextureWidget> ref(widget);
    pf::tween::To([ref] { return ref.Get() ? ref.Get()->Alpha() : 0.f; },
                  [ref](float a) {
                      if (pf::ui::TextureWidget* live = ref.Get()) live->SetAlpha(a);
                  },
                  to, 0.5f)
        ->SetTarget(widget);
}

// Drops the textures as well as hiding the pieces, so a following skin that uses fewer pieces
// cannot show leftovers of the previous one.
void IngameSkinWipe(const std::vector<pf::Ref<pf::ui::TextureWidget>>& pieces) {
    for (const auto& kept : pieces)
        if (pf::ui::TextureWidget* piece = kept.Get()) {
            piece->SetMainTexture(nullptr);
            IngameSkinShow(piece, false);
        }
}

// Returns null for an index outside the list and for a slot whose piece was not found. The sign is
// tested before the cast, since a negative index would otherwise turn into a huge unsigned one.
pf::ui::TextureWidget* IngameSkinPiece(const std::vector<pf::Ref<pf::ui::TextureWidget>>& pieces, int k) {
    if (k < 0 || static_cast<std::size_t>(k) >= pieces.size()) return nullptr;
    return pieces[static_cast<std::size_t>(k)].Get();
}

} // namespace

// ===== lifecycle =====

namespace {

// A picture of the renderer with its eight pieces above it.
void FightPictureLayer(pf::SceneObject& parent, const char* name, int depth, bool shown) {
    pf::SceneObject* picture = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    for (int k = 0; k < SkinRenderer::MAX_PIECE_COUNT; ++k)
        pf::CreateChild(*picture, pf::Format("SubTex_{0}", k), pf::TemplateRoot::UI)
            ->AddComponent<pf::ui::TextureWidget>()
            ->SetDepth(depth + 1);
    picture->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth);
    picture->SetActive(shown);
}

} // namespace

// The layers take depths two apart because each one's pieces sit one above it: 0 and 1 for the
// copy at the back, 2 and 3 for the main picture, 4 and 5 for the overlay, which starts hidden.
// OnCreate looks up the back copy and its SubTex_ children by name, so the names must agree there.
void IngameSkinRenderer::BuildFightPicture(pf::SceneObject& picture) {
    FightPictureLayer(picture, kSubPicture, 0, true);
    FightPictureLayer(picture, "Texture", 2, true);
    FightPictureLayer(picture, "Overlay", 4, false);
    pf::CreateChild(picture, "Live2D", pf::TemplateRoot::UI);
    picture.AddComponent<IngameSkinRenderer>()->enabledOverlayTexture = true;
}

// The copied textureSubSkin still points at the source's picture until RemapClonedReferences
// redirects it. The list of sub pieces and the initialized flag are not taken over here, as
// OnCreate rebuilds the one and resets the other.
IngameSkinRenderer::IngameSkinRenderer(const IngameSkinRenderer& other)
    : SkinRenderer(other),
      dw::IIngameSkinRenderer(other),
      mode(other.mode),
      textureSubSkin(other.textureSubSkin),
      firstStepSeconds(other.firstStepSeconds),
      secondStepSeconds(other.secondStepSeconds),
      thirdStepSeconds(other.thirdStepSeconds),
      fourthStepSeconds(other.fourthStepSeconds),
      fifthStepSeconds(other.fifthStepSeconds) {}

void IngameSkinRenderer::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    SkinRenderer::RemapClonedReferences(remap);
    pf::RemapClonedRef(textureSubSkin, remap);
}

void IngameSkinRenderer::OnCreate() {
    SkinRenderer::OnCreate();
    // A material is created only where none is set, so one assigned beforehand is kept, and each
    // picture or piece without one gets its own instance.
    if (textureSkin && !textureSkin->GetMaterial() && shader) textureSkin->SetMaterial(pf::Material::Create(shader.Get()));
    // The search by name runs only if no reference is there yet; a clone normally arrives with a
    // remapped one.
    if (!textureSubSkin)
        if (pf::Transform* found = transform()->Find(kSubPicture))
            textureSubSkin = pf::Ref<pf::ui::TextureWidget>(found->GetComponent<pf::ui::TextureWidget>());
    textureSubSkinPieces.clear();
    for (int k = 0; k < MAX_PIECE_COUNT; ++k) {
        pf::SceneObject* found =
            textureSubSkin ? ZuObjectFinder::FindChild(textureSubSkin->gameObject(), pf::Format("SubTex_{0}", k)) : nullptr;
        pf::ui::TextureWidget* piece = found ? found->GetComponent<pf::ui::TextureWidget>() : nullptr;
        if (piece && !piece->GetMaterial() && shader) piece->SetMaterial(pf::Material::Create(shader.Get()));
        // A missing piece is stored as an empty reference instead of being skipped, so that slot k
        // always belongs to SubTex_k. The texture tables address the pieces by that index.
        textureSubSkinPieces.emplace_back(piece);
    }
    initialized = false;
    dw::templates::SetTouchable(*gameObject(), false);
}

void IngameSkinRenderer::OnRemove() {
    SkinRenderer::OnRemove();
    Clear(textureSkin.Get(), textureSkinPieces, true);
    Clear(textureOverlay.Get(), textureOverlayPieces, false);
}

void IngameSkinRenderer::OnShow() {
    if (initialized) return;
    const Ingame* session = Ingame::inst();
    // Returning before the flag is set means a show that comes too early, with no session or an
    // empty enemy book, is tried again at the next show.
    if (!session || !session->game || session->game->allEnemyInfomation().enemyInfos().empty()) return;
    // Set before the option is read, so with Live2D switched off the preload is skipped for good,
    // even if the option is turned on later, until OnCreate resets the flag.
    initialized = true;
    if (!ZuUserConfig::Instance().GetLive2DOption()) return;
    PreloadEnemyRigs();
}

// Builds each rig once by setting it as the current skin, then clears the pictures. The session
// and its game must exist, which OnShow has checked. Without a player the own nickname is empty,
// so no real opponent is filtered out by it.
void IngameSkinRenderer::PreloadEnemyRigs() {
    const Ingame* session = Ingame::inst();
    const std::string mine = session && session->player ? session->player->GetMyNickname() : std::string();
    // The book's records are copied first: a rig's build may run code that
    // writes the book.
    std::vector<int> skins;
    for (const auto& [nickname, enemy] : session->game->allEnemyInfomation().enemyInfos())
        if (enemy.userNickname != mine && enemy.activeLive2D)
            skins.push_back(enemy.activeCharacterSkinType);
    for (int code : skins) SetLive2DSkin(code, true, false);
    // The loop leaves the renderer set to the last enemy's skin; these two calls empty the
    // pictures again before a real skin is chosen.
    Clear(textureSkin.Get(), textureSkinPieces, true);
    Clear(textureOverlay.Get(), textureOverlayPieces, false);
}

// ===== drawing =====

void IngameSkinRenderer::SetSkin(int code, bool isLive2D, bool transformMode, bool /*fullTexture*/) {
    // The base always gets true for the full texture, whatever the caller passed. The render type
    // is read only after this call, because the base may settle on another form than the one asked
    // for.
    SkinRenderer::SetSkin(code, isLive2D, transformMode, true);
    if (transformMode && renderType != SkinRenderType::LIVE2D) PlayOverlay(0.f, 1.f);
    else Clear(textureOverlay.Get(), textureOverlayPieces, false);
    KeepController();
}

// Refreshes the controller and the clip list that PlayEnemyHitMotion searches. Both are emptied
// first, so after a change to a flat picture no clips of the earlier rig remain. It has to run
// after the skin is set, since the animator belongs to that skin.
void IngameSkinRenderer::KeepController() {
    runtimeAnimatorController = {};
    animationClips.clear();
    if (renderType == SkinRenderType::TEXTURE || !animator) return;
    pf::AnimatorController* controller = animator->RuntimeAnimatorController();
    if (!controller) return;
    runtimeAnimatorController = pf::Ref<pf::AnimatorController>(controller);
    for (pf::AnimationClip* clip : controller->AnimationClips()) animationClips.emplace_back(clip);
}

void IngameSkinRenderer::SetLive2DSkin(int code, bool fullTexture, bool transformMode) {
    SkinRenderer::SetLive2DSkin(code, fullTexture, transformMode);
    // Asking for a rig does not guarantee one, so the result is checked before a motion is played.
    // A negative layer index means the controller lacks the special layer, and then neither motion
    // is started.
    if (renderType != SkinRenderType::LIVE2D || !animator || !animator->RuntimeAnimatorController()) return;
    if (animator->GetLayerIndex(LIVE2D_SPECIAL_LAYER) < 0) return;
    PlayMotion(ANIMATION_STATE_NORMAL, 0.03f);
    if (transformMode) PlayMotion(ANIMATION_STATE_SPECIAL, 0.03f);
}

void IngameSkinRenderer::SetTextureSkin(int code, bool /*fullTexture*/, bool /*isOverlay*/) {
    // The base's Clear is named explicitly: this class's own would also hide the back copy, which
    // is about to be shown again. Its pieces are therefore wiped separately on the next line.
    SkinRenderer::Clear(textureSkin.Get(), textureSkinPieces, true);
    IngameSkinWipe(textureSubSkinPieces);
    if (textureSkin) {
        IngameSkinShow(textureSkin.Get(), true);
        // An enemy attack fades the main picture out to 0 and the position reset does not restore
        // alpha, so a new skin has to make it opaque again.
        textureSkin->SetAlpha(1.f);
    }
    IngameSkinShow(textureSubSkin.Get(), true);
    renderType = SkinRenderType::TEXTURE;
    // Each texture goes to the piece with the same index in both the main and the back set,
    // keeping the two copies alike. Indexes without a piece are skipped.
    if (const auto pieces = CharacterDB::GetSkinTexturePieces(code, false))
        for (const auto& [k, texture] : *pieces)
            for (const auto* set : {&textureSkinPieces, &textureSubSkinPieces})
                if (pf::ui::TextureWidget* piece = IngameSkinPiece(*set, k)) {
                    IngameSkinShow(piece, true);
                    piece->SetMainTexture(texture);
                }
    pf::Texture* picture = CharacterDB::GetSkinTexture(code, false);
    for (pf::ui::TextureWidget* widget : {textureSkin.Get(), textureSubSkin.Get()})
        if (widget) widget->SetMainTexture(picture);
}

// Monsters are flat pictures without pieces. A missing picture is logged and the widgets then
// carry no texture. The closing KeepController empties the clip list, so no motion of an earlier
// rig is matched.
void IngameSkinRenderer::SetMonsterSkin(int monsterClass) {
    Clear(textureSkin.Get(), textureSkinPieces, true);
    Clear(textureOverlay.Get(), textureOverlayPieces, false);
    renderType = SkinRenderType::TEXTURE;
    const MonsterDB* monsters = GameDB::monster();
    pf::Texture* picture = monsters ? monsters->GetFullTexture(monsterClass) : nullptr;
    if (!picture) ZuLogger::LogWarning(pf::Format("[IngameSkinRenderer] no picture of the wild animal {0}", monsterClass));
    for (pf::ui::TextureWidget* widget : {textureSkin.Get(), textureSubSkin.Get()})
        if (widget) {
            widget->SetMainTexture(picture);
            IngameSkinShow(widget, true);
        }
    if (textureSkin) textureSkin->SetAlpha(1.f);
    GrayScale(false, 1);
    KeepController();
}

void IngameSkinRenderer::Clear(pf::ui::TextureWidget* mainTexture,
                               const std::vector<pf::Ref<pf::ui::TextureWidget>>& pieceTextures, bool isHalfClear) {
    SkinRenderer::Clear(mainTexture, pieceTextures, isHalfClear);
    // Clearing the main picture takes its back copy along, while clearing the overlay leaves that
    // copy alone. If the copy is already switched off there is nothing more to do.
    if (mainTexture != textureSkin.Get() || !textureSubSkin || !textureSubSkin->gameObject()->ActiveSelf()) return;
    IngameSkinShow(textureSubSkin.Get(), false);
    IngameSkinWipe(textureSubSkinPieces);
}

int IngameSkinRenderer::TestSetSkin() {
    // In TEST mode HitRoutine does not ask the session's player for a silencer.
    mode = Mode::TEST;
    return SkinRenderer::TestSetSkin();
}

int IngameSkinRenderer::TestLive2DSkin() {
    mode = Mode::TEST;
    renderType = SkinRenderType::LIVE2D;
    return SkinRenderer::TestSetSkin();
}

// The first three steps add up to 0.25 s, when the 0.5 s fade-out of the main picture begins; the
// last two add another 0.5 s. Fade and steps thus both end at 0.75 s, a match that is lost if one
// length is changed alone.
void IngameSkinRenderer::ResetDefaultSeconds() {
    firstStepSeconds = 0.15f;
    secondStepSeconds = 0.05f;
    thirdStepSeconds = 0.05f;
    fourthStepSeconds = 0.3f;
    fifthStepSeconds = 0.2f;
}

// ===== position =====

bool IngameSkinRenderer::ShowsRig() const { return renderType != SkinRenderType::TEXTURE && GetLive2dTransform(); }

// The rig's parent is what gets scaled and moved, so the rig's own transform is left untouched.
// Null when there is no rig, and callers test for that.
pf::Transform* IngameSkinRenderer::RigRoot() const {
    pf::Transform* rig = GetLive2dTransform();
    return rig ? rig->parent() : nullptr;
}

// Fades are registered on the widget and moves and scales on its transform, so each picture needs
// both kills. The component's own transform carries the punch of HitRoutine.
void IngameSkinRenderer::StopAllTweens() {
    pf::tween::DOKill(transform());
    for (pf::ui::TextureWidget* widget : {textureSkin.Get(), textureSubSkin.Get()})
        if (widget) {
            pf::tween::Kill(widget);
            pf::tween::DOKill(widget->transform());
        }
    if (pf::Transform* root = RigRoot()) pf::tween::DOKill(root);
}

void IngameSkinRenderer::ResetCharacterPosition(bool isShow) {
    // Tweens are stopped first; one still running would overwrite the values set below on its next
    // update.
    StopAllTweens();
    transform()->SetLocalPosition(isShow ? CHARACTER_POSITION : CHARACTER_POSITION_HIDE);
    for (pf::ui::TextureWidget* widget : {textureSkin.Get(), textureSubSkin.Get()})
        if (widget) {
            widget->transform()->SetLocalPosition({});
            widget->transform()->SetLocalScale(DEFAULT_CHARACTER_SCALE);
        }
    if (ShowsRig())
        if (pf::Transform* root = RigRoot()) {
            root->SetLocalPosition({});
            root->SetLocalScale(DEFAULT_CHARACTER_SCALE);
        }
}

// ===== motions and sounds =====

void IngameSkinRenderer::PlayEnemyHitMotion() {
    bool hasEnemyHit = false;
    for (const auto& clip : animationClips)
        if (clip && clip->Name() == ANIMATION_STATE_ENEMY_HIT) hasEnemyHit = true;
    if (hasEnemyHit) {
        ZuLogger::LogWarning("stateName (ANIMATION_STATE_ENEMY_HIT)");
        PlayMotion(ANIMATION_STATE_ENEMY_HIT, 0.f);
    } else {
        ZuLogger::LogWarning("stateName (ANIMATION_STATE_ENEMY_HIT) is Null or Empty");
        PlayMotion(ANIMATION_STATE_HIT, 0.f);
    }
}

void IngameSkinRenderer::EnemySound(const BattleUserInfo& enemy, ZuE_CHARACTER_SITUATION situation) {
    ZuSoundManager& sound = ZuSoundManager::Instance();
    if (enemy.isMonster) sound.PlayMonsterSound(enemy.monsterClass, situation, false);
    else sound.PlayVoice(ZuE_VOICE_TYPE::CHARACTER, enemy.skinType, situation, {}, false);
}

void IngameSkinRenderer::MySound(ZuE_CHARACTER_SITUATION situation) {
    const Ingame* session = Ingame::inst();
    if (!session || !session->player) return;
    ZuSoundManager::Instance().PlayVoice(ZuE_VOICE_TYPE::CHARACTER, session->player->SkinType(), situation,
                                         session->player->voiceName(), false);
}

// With a rig shown, the motion is played here and the callback gets the Live2D name, such as
// "Live2D_Attack" for "Attack". Without one, or for other names, the name passes unchanged.
void IngameSkinRenderer::SpectatorMode_Play(bool target, std::string name,
                                            const std::function<void(const std::string&)>& callback) {
    if (ShowsRig()) {
        if (name == "Attack") {
            PlayMotion(ANIMATION_STATE_ENEMY_ATTACK, 0.03f);
            name = "Live2D_Attack";
        } else if (name == "Damage") {
            PlayEnemyHitMotion();
            // The callback is not called in this case, so a caller must not wait for it after a
            // "Damage" on a rig with target set.
            if (target) return;
            name = "Live2D_Damage";
        }
    }
    if (callback) callback(name);
}

// ===== the two strikes =====

pf::RoutineHandle IngameSkinRenderer::Hit(const BattleUserInfo& enemy,
                                          const BattleManager::AttackResultAttributes& attributes) {
    // An inactive object gets an empty handle and no routine, so none of the strike's effects,
    // numbers or sounds occur.
    if (!gameObject()->ActiveInHierarchy()) return {};
    return StartRoutine(HitRoutine(enemy, attributes), "Hit");
}

pf::RoutineHandle IngameSkinRenderer::EnemyAttack(const BattleUserInfo& enemy,
                                                  const BattleManager::AttackResultAttributes& attributes, bool test) {
    if (!gameObject()->ActiveInHierarchy()) return {};
    return StartRoutine(EnemyAttackRoutine(enemy, attributes, test), "EnemyAttack");
}

// The player's strike on the opponent. Both parameters are taken by value because the routine runs
// on after Hit has returned, when the caller's objects may be gone.
pf::Routine IngameSkinRenderer::HitRoutine(BattleUserInfo enemy, BattleManager::AttackResultAttributes attributes) {
    if (ShowsRig()) {
        PlayEnemyHitMotion();
    } else {
        IngameSkinTintBack(textureSkin.Get(), CHARACTER_COLOR_1, 1.0f);
        IngameSkinTintBack(textureSubSkin.Get(), CHARACTER_COLOR_2, 1.0f);
        pf::tween::DOPunchPosition(transform(), POSITION_PUNCH, 0.63f, 23, 5.f);
    }
    if (EffectManager* effects = EffectManager::inst()) {
        effects->OnStartHitEffect(false);
        bool silencer = false;
        if (mode == Mode::REAL) {
            const Ingame* session = Ingame::inst();
            silencer = session && session->player && session->player->equipments &&
                       session->player->equipments->IsAvailableSilencer();
        }
        effects->OnStartAttackEffect(attributes.weaponType, silencer);
    }
    if (attributes.showDamage)
        if (DamageEffect* numbers = DamageEffect::inst())
            numbers->SetAttackDamage(attributes.damage, attributes.isCritical, attributes.isHitSuccess);
    co_await pf::WaitForSeconds(kStrikeSeconds);
    ZuSoundManager& sound = ZuSoundManager::Instance();
    // A miss is tested first, so a strike marked both missed and critical sounds like a miss. The
    // opponent's voice is heard only for a plain hit.
    if (attributes.isMissed) sound.PlayFx(ZuE_SOUND_FX_TYPE::HIT_MISS);
    else if (attributes.isCritical) sound.PlayFx(ZuE_SOUND_FX_TYPE::HIT_CRITICAL);
    else EnemySound(enemy, ZuE_CHARACTER_SITUATION::HIT);
    // Ends whatever is left of the punch and puts the opponent at its shown position, so the next
    // strike starts from a known place.
    ResetCharacterPosition(true);
}

pf::Routine IngameSkinRenderer::EnemyAttackRoutine(BattleUserInfo enemy, BattleManager::AttackResultAttributes attributes,
                                                   bool test) {
    // The routine ends with this component, so its members hold between the
    // steps; the pictures and the rig are looked up again at every step, as
    // a cache release may have destroyed the rig meanwhile.
    const bool rig = ShowsRig();
    // Each step subtracts its length, and what is left is waited at the end, so the routine lasts
    // about kEnemyAttackSeconds however the steps are set. With the default lengths 0.75 s are
    // used up by then. If the steps take longer than the total, the final wait is dropped.
    double remaining = kEnemyAttackSeconds;

    // Step 0: the attack voice and the picture coming at the player.
    ZuLogger::Debug("[SkinRenderer] EnemyAttack");
    if (rig) {
        if (!test) EnemySound(enemy, ZuE_CHARACTER_SITUATION::ATTACK);
        PlayMotion(ANIMATION_STATE_ENEMY_ATTACK, 0.03f);
        if (pf::Transform* root = RigRoot()) pf::tween::DOScale(root, 0.9f, 0.1f);
    } else {
        IngameSkinShow(textureSubSkin.Get(), true);
        if (!test) EnemySound(enemy, ZuE_CHARACTER_SITUATION::ATTACK);
        IngameSkinFade(textureSkin.Get(), 0.f, 0.65f);
        if (pf::ui::TextureWidget* sub = textureSubSkin.Get()) {
            // The dip and shrink take 0.1 s and the default first step 0.15 s, so they are done
            // before step 1 tweens the same transform. A first step under 0.1 s would make the two
            // overlap.
            pf::tween::DOLocalMove(sub->transform(), kIngameSkinSubDip, 0.1f);
            pf::tween::DOScale(sub->transform(), 0.95f, 0.1f);
        }
    }
    remaining -= firstStepSeconds;
    co_await pf::WaitForSeconds(firstStepSeconds);

    // Step 1: the zoom.
    if (rig) {
        if (pf::Transform* root = RigRoot()) {
            pf::tween::DOScale(root, 1.15f, 0.1f);
            pf::tween::DOLocalMove(root, {}, 0.1f);
        }
    } else {
        // The main picture grows to 1.6 while the copy behind it only returns to normal size. Step
        // 4 does not shrink it; it fades out large, and the reset at the end restores its scale.
        if (pf::ui::TextureWidget* main = textureSkin.Get()) pf::tween::DOScale(main->transform(), 1.6f, 0.2f);
        if (pf::ui::TextureWidget* sub = textureSubSkin.Get()) {
            pf::tween::DOLocalMove(sub->transform(), {}, 0.1f);
            pf::tween::DOScale(sub->transform(), 1.f, 0.1f);
        }
        if (pf::ui::TextureWidget* main = textureSkin.Get()) pf::tween::DOLocalMove(main->transform(), {}, 0.1f);
    }
    remaining -= secondStepSeconds;
    co_await pf::WaitForSeconds(secondStepSeconds);

    // Step 2: the hit number and the effect layer's hit flash.
    if (attributes.showDamage)
        if (DamageEffect* numbers = DamageEffect::inst())
            numbers->SetHitDamage(attributes.damage, attributes.isCritical, attributes.isHitSuccess);
    if (EffectManager* effects = EffectManager::inst()) effects->OnStartHitEffect(true);
    remaining -= thirdStepSeconds;
    co_await pf::WaitForSeconds(thirdStepSeconds);

    // Step 3: the strong shake and the landing's sound.
    if (!rig) IngameSkinFade(textureSkin.Get(), 0.65f, 0.f);
    if (BackGroundMapEffect* background = BackGroundMapEffect::Instance()) background->MoveLeftRight(true);
    if (!test) {
        ZuSoundManager& sound = ZuSoundManager::Instance();
        if (attributes.isMissed) sound.PlayFx(ZuE_SOUND_FX_TYPE::HIT_MISS);
        else if (attributes.isCritical) sound.PlayFx(ZuE_SOUND_FX_TYPE::HIT_CRITICAL);
        else MySound(ZuE_CHARACTER_SITUATION::HIT);
    }
    remaining -= fourthStepSeconds;
    co_await pf::WaitForSeconds(fourthStepSeconds);

    // Step 4: back to size.
    if (rig) {
        // With the default lengths this 0.2 s tween fills the last step exactly, so the rig is
        // back at size when the reset comes.
        if (pf::Transform* root = RigRoot()) pf::tween::DOScale(root, 1.f, 0.2f);
    } else if (pf::ui::TextureWidget* sub = textureSubSkin.Get()) {
        pf::tween::DOScale(sub->transform(), 1.f, 0.1f);
    }
    remaining -= fifthStepSeconds;
    co_await pf::WaitForSeconds(fifthStepSeconds);

    // Step 5: the death voice, the picture back in place.
    if (attributes.isDead) MySound(ZuE_CHARACTER_SITUATION::DIE);
    // The fade-out ends on this very step with the default lengths; it is
    // completed first, so the reset's kill cannot leave a trace of picture.
    if (pf::ui::TextureWidget* main = textureSkin.Get()) pf::tween::Kill(main, true);
    ResetCharacterPosition(true);
    // The opponent is already back in place during this wait; it only delays the end of the
    // routine for whoever waits on its handle.
    if (remaining > 0) co_await pf::WaitForSeconds(static_cast<float>(remaining));
}
