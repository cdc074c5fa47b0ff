#pragma once
// The screen component that shows one character skin, or one monster: as a
// flat picture (the main texture and up to eight piece textures), as a
// layered rig (pf::rig::RigModel) or as a skeletal rig (pf::rig::SkeletalRig).
// Both rig kinds are instances of the template "L2D_" plus the skin code in
// five digits, whose child "AnimationCharacter" carries the rig and its
// animator; the instance is built under the holder live2DSkin, named after
// the skin code and kept in currentSkinList until the cache is released.
//
// Layout the component finds when it is created (fields set on the template
// before then win): the main picture "Texture" (else the first texture
// widget below), the overlay picture "Overlay", the holder "Live2D", the
// sorting group on this object, and under each picture the eight piece
// widgets "SubTex_0".."SubTex_7" (a missing piece stays an empty slot).
//
// Decided:
// - A rig asked for without a holder, without its template, or whose
//   "AnimationCharacter" carries neither rig kind is drawn as the flat
//   picture, with a log line naming the skin; the half-built instance is
//   destroyed so it never enters the cache.
// - The monster setters show the main picture again after their clear, so a
//   screen that calls one sees the monster without a tween of its own.
// - The end of a status effect returns the picture from its transformation
//   only when it is the effect that transformed it (or when no
//   transformation was seen); the end of another effect while transformed
//   leaves the overlay on.
// - A transformation's fade-in runs without finish action, so the clear
//   that the previous return left on the overlay's tween does not wipe the
//   new overlay as soon as it has faded in.
// - With enabledOverlayAnimation the return clears the overlay at once: the
//   twinkle's animator is switched off then, and no tween would run to
//   clear it.
// - The cache release destroys the instances at the end of the frame, but
//   they leave the cache (and every lookup) at once, so a rig built in the
//   same call never meets a dying one.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/session/state/IngameEvent.h"
#include "core/ui/ZuUIInterfaces.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/engine/Vector.h"
#include "platform/lib/EnumTable.h"

class ButtonProperty;
class CharacterSkinData;
class IngameEventManager;
class StatusEffectContext;
namespace pf {
class Animator;
class MeshRenderer;
class SceneObject;
class Shader;
class SortingGroup;
class Transform;
} // namespace pf
namespace pf::rig {
class RigModel;
class SkeletalRig;
} // namespace pf::rig
namespace pf::ui {
class TextureWidget;
class TweenAlpha;
} // namespace pf::ui

PF_ENUM(SkinRenderType, std::int32_t, (TEXTURE, 0), (LIVE2D, 1), (SPINE, 2));

class SkinRenderer : public pf::ScriptBehaviour, public dw::ISkinRenderer {
public:
    static constexpr std::size_t MAX_LIVE2DSKIN_COUNT = 10;
    static constexpr int MAX_PIECE_COUNT = 8;
    static constexpr float FADE_IN_TIME = 1.5f;
    static constexpr float FADE_OUT_TIME = 0.7f;

    static constexpr const char* ANIMATION_STATE_TOUCH = "touch";
    static constexpr const char* ANIMATION_STATE_REST = "E_rest";
    static constexpr const char* ANIMATION_STATE_VICTORY = "victory";
    static constexpr const char* ANIMATION_STATE_FAILED = "E_failed";
    static constexpr const char* ANIMATION_STATE_SUCCESS = "E_success";
    static constexpr const char* ANIMATION_STATE_SURPRISE = "E_surprise";
    static constexpr const char* ANIMATION_STATE_ENEMY_ATTACK = "attack";
    static constexpr const char* ANIMATION_STATE_MY_ATTACK = "attack";
    static constexpr const char* ANIMATION_STATE_HIT = "damage";
    static constexpr const char* ANIMATION_STATE_ENEMY_HIT = "enemy_damage";
    static constexpr const char* ANIMATION_STATE_IDLE = "Idle";
    static constexpr const char* ANIMATION_STATE_DEAD = "dead";
    static constexpr const char* ANIMATION_STATE_EXHAUSTION = "exhaustion";
    static constexpr const char* ANIMATION_TRIGGER_REST = "rest";
    static constexpr const char* ANIMATION_TRIGGER_IDLE = "idle";
    static constexpr const char* ANIMATION_STATE_NORMAL = "Normal";
    static constexpr const char* ANIMATION_STATE_NORMAL_SPECIAL = "Normal_Special";
    static constexpr const char* ANIMATION_STATE_SPECIAL_NORMAL = "Special_Normal";
    static constexpr const char* ANIMATION_STATE_SPECIAL = "Special";

    static constexpr const char* kGrayShader = "Unlit/Transparent Colored (Gray)";
    static constexpr const char* kHealthStatus = "healthStatus";
    static constexpr const char* kOverlayTwinkle = "OverlaySkinTwinkle";
    static constexpr const char* kAnimatorMissing = "Live2D Skin Animator is NULL!!";
    static constexpr const char* kStateMissing = "stateName is Null or Empty";

    // One kept rig: its "AnimationCharacter" transform and its kind.
    struct CachedSkin {
        pf::Ref<pf::Transform> transform;
        SkinRenderType type = SkinRenderType::TEXTURE;
    };

    SkinRenderer() = default;
    // A copy takes the layout and the switches; its cache, its rig and its
    // battle subscriptions start empty.
    SkinRenderer(const SkinRenderer& other);
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

    // The player's picture of the character panel, on `picture`: its
    // "Texture" and the renderer.
    static void BuildPicture(pf::SceneObject& picture);

    // --- drawing ---
    void SetSkin(int skinCode, bool isLive2D, bool transformMode, bool fullTexture) override;
    // Rigs are always allowed in the expedition scene; elsewhere the
    // player's "Live2D" preference decides.
    static bool GetLive2DOption();
    virtual void SetMonsterSkin(int monsterClass);
    virtual void SetPvEMonsterSkin(int monsterClass);
    virtual void SetTextureSkin(int skinCode, bool fullTexture, bool isOverlay);
    virtual void SetTextureOverlaySkin(int skinCode, bool fullTexture);
    virtual int TestSetSkin();
    virtual void SetLive2DSkin(int skinCode, bool fullTexture, bool transformMode);
    void SetSkinForSeasonReview(int skinCode, bool isLive2D, bool transformMode, bool fullTexture);

    // --- clearing and the cache ---
    void ClearSkin();
    virtual void Clear(pf::ui::TextureWidget* mainTexture, const std::vector<pf::Ref<pf::ui::TextureWidget>>& pieceTextures,
                       bool isHalfClear);
    void DeleteTexture();
    void DeleteLive2D();
    void CheckLive2DCount();
    void SetSortingLayer();

    // --- the grey look ---
    void GrayScale(bool isActive, int frameSkipCount);
    bool IsGrayScale() const;
    void DeadMotion(bool enabled);

    // --- motions ---
    void PlayMotion(const std::string& stateName, float blend) override;
    void SetTri(const std::string& statsname);
    void UpdateHealthStatus(float low_hp);
    void PlayMotion_Touch();
    void OnClickPlay(ButtonProperty* property);

    // --- the transformation overlay ---
    void TransformSkin(StatusEffectContext& ctx);
    void ReturnFormSkin(int skillCode);
    void PlayOverlay(float fadeTime, float targetAlpha);

    pf::Transform* GetLive2dTransform() const;
    SkinRenderType GetSkinRenderType() const { return renderType; }
    bool IsSkeletalRig() const override { return renderType == SkinRenderType::SPINE; }
    int p_skinCode() const { return skinCode; }
    std::size_t p_cachedSkinCount() const { return currentSkinList.size(); }

    // --- lifecycle ---
    void Awake() override { OnCreate(); }
    void OnDestroy() override { OnRemove(); }
    virtual void OnCreate();
    virtual void OnRemove();

    // --- layout ---
    pf::Ref<pf::ui::TextureWidget> textureSkin;
    std::vector<pf::Ref<pf::ui::TextureWidget>> textureSkinPieces;
    pf::Ref<pf::ui::TextureWidget> textureOverlay;
    std::vector<pf::Ref<pf::ui::TextureWidget>> textureOverlayPieces;
    pf::Ref<pf::Animator> overlayAnimator;
    pf::Ref<pf::SceneObject> live2DSkin;
    pf::Ref<pf::SortingGroup> sortingGroup;
    // This renderer follows battle transformations with an overlay picture
    // (set on the template before the component is created).
    bool enabledOverlayTexture = false;
    // The overlay twinkles through overlayAnimator instead of fading.
    bool enabledOverlayAnimation = false;

    // --- the rig shown ---
    pf::Ref<pf::rig::RigModel> _live2DController;
    pf::Ref<pf::rig::SkeletalRig> _spineController;
    pf::Ref<pf::MeshRenderer> _spineMeshRenderer;
    pf::Ref<pf::Animator> animator;
    SkinRenderType renderType = SkinRenderType::TEXTURE;
    pf::Ref<pf::Shader> shader;
    std::map<int, CachedSkin> currentSkinList;
    int skinCode = 0;
    pf::Ref<pf::ui::TweenAlpha> overlayTween;

    // (clickCallbackBlock, the class-wide touch block, is dw::ISkinRenderer's.)

private:
    bool IsBattleRenderer() const;
    // The cached rig of the skin, dropped from the cache when it was
    // destroyed from outside; none when there is none.
    const CachedSkin* CachedRig(int code);
    // Builds the skin's rig into the cache; false when it cannot be shown.
    bool BuildLive2D(int code);
    void PlaceLive2D(int code, pf::Transform* rig);
    void PlaceFromRow(const CharacterSkinData& row, pf::Transform* rig);
    pf::Routine SpineGrayRoutine(bool isActive, int frameSkipCount);
    void SubscribeBattle();
    void UnsubscribeBattle();

    std::weak_ptr<IngameEventManager> battleHub_;
    dw::battle::SubscriptionToken transformToken_ = 0;
    dw::battle::SubscriptionToken returnToken_ = 0;
    // The status effect that transformed the picture; 0 when none is on.
    int transformSkillCode_ = 0;
};
