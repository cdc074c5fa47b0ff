/*
 * Draws a character as a flat picture with pieces or as an animated rig, and keeps built rigs in a
 * cache keyed by skin code. SetSkin picks the path; each setter first clears what is shown, then
 * records renderType, which the grey look, the motions and the transformation use to choose their
 * branch. Rigs are hidden rather than destroyed between skins, and DeleteLive2D drops them all
 * together with every reference to them. Outside the battle picture, the renderer also listens to
 * the match's event hub and fades an overlay in and out as a transformation starts and ends.
 */
#include "battle/presentation/SkinRenderer.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "battle/presentation/IngameSkinRenderer.h"
#include "battle/presentation/Live2DPositionForTest.h"
#include "battle/presentation/effects/ShaderLinkers.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/ExpeditionUnitDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/MonsterDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Shader.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/rig/RigModel.h"
#include "platform/rig/SkeletalRig.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ButtonProperty.h"

namespace {

pf::ui::TextureWidget* SkinWidgetNamed(pf::Transform* root, const char* name) {
    pf::Transform* found = root->Find(name);
    return found ? found->GetComponent<pf::ui::TextureWidget>() : nullptr;
}

void SkinShow(pf::ui::TextureWidget* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

// The piece widgets "SubTex_0".."SubTex_7" below a picture, in index order;
// a missing one keeps its index as an empty slot.
std::vector<pf::Ref<pf::ui::TextureWidget>> SkinPieceWidgets(pf::ui::TextureWidget* picture, pf::Shader* shader) {
    // An absent picture gives an empty list, so the bounds checks in the setters skip every piece.
    std::vector<pf::Ref<pf::ui::TextureWidget>> pieces;
    if (!picture) return pieces;
    for (int k = 0; k < SkinRenderer::MAX_PIECE_COUNT; ++k) {
        pf::SceneObject* found = ZuObjectFinder::FindChild(picture->gameObject(), pf::Format("SubTex_{0}", k));
        pf::ui::TextureWidget* piece = found ? found->GetComponent<pf::ui::TextureWidget>() : nullptr;
        // Each piece without a material gets one of its own; a material set on the template is
        // kept.
        if (piece && !piece->GetMaterial() && shader) piece->SetMaterial(pf::Material::Create(shader));
        pieces.emplace_back(piece);
    }
    return pieces;
}

// The object a cached rig is shown and hidden by: the instance root above
// "AnimationCharacter".
pf::SceneObject* SkinInstanceOf(pf::Transform* rig) {
    if (!rig) return nullptr;
    // The cache stores the rig's body, while showing and hiding works on its parent. A body
    // without a parent stands for itself.
    pf::Transform* parent = rig->parent();
    return parent ? parent->gameObject() : rig->gameObject();
}

} // namespace

// ===== lifecycle =====

SkinRenderer::SkinRenderer(const SkinRenderer& other)
    : pf::ScriptBehaviour(other),
      textureSkin(other.textureSkin),
      textureOverlay(other.textureOverlay),
      overlayAnimator(other.overlayAnimator),
      live2DSkin(other.live2DSkin),
      sortingGroup(other.sortingGroup),
      enabledOverlayTexture(other.enabledOverlayTexture),
      enabledOverlayAnimation(other.enabledOverlayAnimation) {}

// The copy constructor copies references that still point into the original's tree; here they are
// turned to the clone's own objects. Every reference added to that constructor needs its line
// here. The pieces, the rig cache and the subscriptions are not copied, and OnCreate sets up what
// the clone needs.
void SkinRenderer::RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) {
    pf::ScriptBehaviour::RemapClonedReferences(remap);
    pf::RemapClonedRef(textureSkin, remap);
    pf::RemapClonedRef(textureOverlay, remap);
    pf::RemapClonedRef(overlayAnimator, remap);
    pf::RemapClonedRef(live2DSkin, remap);
    pf::RemapClonedRef(sortingGroup, remap);
}

// The child comes first, so the renderer finds its "Texture" when it looks for it. This figure has
// no "Live2D" holder, so a skin asked for as a rig falls back to its flat picture.
void SkinRenderer::BuildPicture(pf::SceneObject& picture) {
    pf::CreateChild(picture, "Texture", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    picture.AddComponent<SkinRenderer>();
}

// References set on the template win; the lookups only fill the gaps. The overlay, the shader and
// the main picture have to be settled before the piece lists are built from them.
void SkinRenderer::OnCreate() {
    skinCode = 0;
    _live2DController = {};
    _spineController = {};
    _spineMeshRenderer = {};
    if (!textureSkin) textureSkin = pf::Ref<pf::ui::TextureWidget>(SkinWidgetNamed(transform(), "Texture"));
    if (!textureSkin) textureSkin = pf::Ref<pf::ui::TextureWidget>(GetComponentInChildren<pf::ui::TextureWidget>(true));
    if (!textureOverlay) textureOverlay = pf::Ref<pf::ui::TextureWidget>(SkinWidgetNamed(transform(), "Overlay"));
    // The fallback search above takes any texture widget below, which may be the overlay itself.
    // One widget in both roles would be hidden and faded as the overlay while it is the main
    // picture, so the overlay is given up.
    if (textureOverlay.Get() == textureSkin.Get()) textureOverlay = {};
    if (!live2DSkin)
        if (pf::Transform* holder = transform()->Find("Live2D")) live2DSkin = pf::Ref<pf::SceneObject>(holder->gameObject());
    if (!sortingGroup) sortingGroup = pf::Ref<pf::SortingGroup>(GetComponent<pf::SortingGroup>());
    if (!textureSkin) ZuLogger::LogError("[SkinRenderer.OnCreate] no picture texture under " + gameObject()->Name());

    shader = pf::Ref<pf::Shader>(pf::Shader::Find(kGrayShader));
    if (textureOverlay) overlayTween = pf::Ref<pf::ui::TweenAlpha>(textureOverlay->GetComponent<pf::ui::TweenAlpha>());
    if (textureSkin && !textureSkin->GetMaterial() && shader) {
        textureSkin->SetMaterial(pf::Material::Create(shader.Get()));
        if (textureOverlay) textureOverlay->SetMaterial(pf::Material::Create(shader.Get()));
    }
    textureSkinPieces = SkinPieceWidgets(textureSkin.Get(), shader.Get());
    textureOverlayPieces = SkinPieceWidgets(textureOverlay.Get(), shader.Get());

    SubscribeBattle();
    if (overlayAnimator) overlayAnimator->SetEnabled(enabledOverlayAnimation);
}

void SkinRenderer::OnRemove() {
    Clear(textureSkin.Get(), textureSkinPieces, true);
    DeleteLive2D();
    // The handlers capture this renderer, so they have to leave the hub before it goes.
    UnsubscribeBattle();
}

// True for an IngameSkinRenderer itself as well as for a plain renderer that shares its object.
bool SkinRenderer::IsBattleRenderer() const { return GetComponent<IngameSkinRenderer>() != nullptr; }

void SkinRenderer::SubscribeBattle() {
    // The battle picture and a renderer without an overlay do not follow transformations; outside
    // a match there is no hub to listen to.
    if (IsBattleRenderer() || !enabledOverlayTexture) return;
    Ingame* session = Ingame::inst();
    if (!session || !session->eventManager) return;
    IngameEventManager& hub = *session->eventManager;
    // Held weakly: the renderer does not keep a finished match's hub alive, and can still find the
    // right one to unsubscribe from.
    battleHub_ = session->eventManager;
    transformToken_ = hub.OnStatusEffectTransform.Subscribe(this, [this](StatusEffectContext& ctx) { TransformSkin(ctx); });
    returnToken_ = hub.OnStatusEffectDeactivated.Subscribe(this, [this](int skillId) { ReturnFormSkin(skillId); });
}

void SkinRenderer::UnsubscribeBattle() {
    // The hub of the session the renderer subscribed to, which may no longer
    // be the current one.
    if (std::shared_ptr<IngameEventManager> hub = battleHub_.lock()) {
        hub->OnStatusEffectTransform.Unsubscribe(transformToken_);
        hub->OnStatusEffectDeactivated.Unsubscribe(returnToken_);
    }
    // With the hub forgotten, a second call finds nothing to do.
    battleHub_.reset();
}

// ===== choosing the drawing path =====

bool SkinRenderer::GetLive2DOption() {
    // The PvE scene shows rigs whatever the player's setting says.
    if (ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::PvE)) return true;
    return ZuUserConfig::Instance().GetLive2DOption();
}

void SkinRenderer::SetSkin(int code, bool isLive2D, bool transformMode, bool fullTexture) {
    // Recorded before either path runs, since GetLive2dTransform looks up the shown rig by this
    // code.
    skinCode = code;
    if (isLive2D && GetLive2DOption()) {
        SetLive2DSkin(code, fullTexture, transformMode);
        return;
    }
    // The flat path also serves a rig skin when the option is off. The overlay is prepared here
    // only, on top of the normal picture.
    SetTextureSkin(code, fullTexture, false);
    if (transformMode && enabledOverlayTexture) SetTextureOverlaySkin(code, fullTexture);
}

void SkinRenderer::SetSkinForSeasonReview(int code, bool isLive2D, bool transformMode, bool fullTexture) {
    SetSkin(code, isLive2D, transformMode, fullTexture);
    // Moves the flat picture only, and only after SetSkin, as the place depends on the widget's
    // width. A rig keeps the place its skin row gave it.
    if (textureSkin)
        textureSkin->transform()->SetLocalPosition(CharacterDB::GetLocalPosSeasonReview(code, textureSkin->Width()));
}

// ===== flat pictures =====

void SkinRenderer::SetTextureSkin(int code, bool fullTexture, bool isOverlay) {
    // Also hides every cached rig, so a rig and a flat picture never show together.
    Clear(textureSkin.Get(), textureSkinPieces, true);
    // Set even when the widget is missing, so motions and the rig lookup no longer address the rig
    // just hidden.
    renderType = SkinRenderType::TEXTURE;
    if (!textureSkin) return;
    SkinShow(textureSkin.Get(), true);
    textureSkin->SetMainTexture(CharacterDB::GetSkinTexture(code, isOverlay));
    const auto pieces = CharacterDB::GetSkinTexturePieces(code, isOverlay);
    if (!pieces || !fullTexture) return;
    for (const auto& [k, texture] : *pieces) {
        // Piece numbers come from the table and index the slots directly: 0 to 7 fit the eight
        // slots, while -1 or 8 is passed over.
        if (k < 0 || static_cast<std::size_t>(k) >= textureSkinPieces.size()) continue;
        pf::ui::TextureWidget* piece = textureSkinPieces[static_cast<std::size_t>(k)].Get();
        if (!piece) continue;
        SkinShow(piece, true);
        piece->SetMainTexture(texture);
    }
}

void SkinRenderer::SetTextureOverlaySkin(int code, bool fullTexture) {
    // False leaves the cached rigs as they are; only the overlay and its pieces are reset.
    Clear(textureOverlay.Get(), textureOverlayPieces, false);
    renderType = SkinRenderType::TEXTURE;
    if (!textureOverlay) return;
    textureOverlay->SetMainTexture(CharacterDB::GetSkinTexture(code, true));
    // Made transparent before it is shown, so the overlay does not flash up ahead of PlayOverlay's
    // fade.
    textureOverlay->SetAlpha(0.f);
    SkinShow(textureOverlay.Get(), true);
    const auto pieces = CharacterDB::GetSkinTexturePieces(code, true);
    if (!pieces || !fullTexture) return;
    // The battle picture's pieces show at once; elsewhere they wait for the
    // overlay's own fade.
    const float pieceAlpha = IsBattleRenderer() ? 1.f : 0.f;
    for (const auto& [k, texture] : *pieces) {
        if (k < 0 || static_cast<std::size_t>(k) >= textureOverlayPieces.size()) continue;
        pf::ui::TextureWidget* piece = textureOverlayPieces[static_cast<std::size_t>(k)].Get();
        if (!piece) continue;
        piece->SetAlpha(pieceAlpha);
        SkinShow(piece, true);
        piece->SetMainTexture(texture);
    }
}

void SkinRenderer::SetMonsterSkin(int monsterClass) {
    Clear(textureSkin.Get(), textureSkinPieces, true);
    // skinCode keeps its earlier value here, but the flat render type makes GetLive2dTransform
    // answer null all the same.
    renderType = SkinRenderType::TEXTURE;
    const MonsterDB* monsters = GameDB::monster();
    if (!textureSkin) return;
    // Without the table the widget is shown with no texture rather than with the previous picture.
    textureSkin->SetMainTexture(monsters ? monsters->GetFullTexture(monsterClass) : nullptr);
    SkinShow(textureSkin.Get(), true);
}

// The same path as SetMonsterSkin, with the picture taken from the expedition units' table.
void SkinRenderer::SetPvEMonsterSkin(int monsterClass) {
    Clear(textureSkin.Get(), textureSkinPieces, true);
    renderType = SkinRenderType::TEXTURE;
    const ExpeditionUnitDB* units = GameDB::expeditionUnit();
    if (!textureSkin) return;
    textureSkin->SetMainTexture(units ? units->GetMonsterTexture(monsterClass) : nullptr);
    SkinShow(textureSkin.Get(), true);
}

// ===== rig pictures =====

void SkinRenderer::SetLive2DSkin(int code, bool fullTexture, bool /*transformMode*/) {
    // Hides all cached rigs, the wanted one included; it is switched on again further down once it
    // is known to exist.
    Clear(textureSkin.Get(), textureSkinPieces, true);
    Clear(textureOverlay.Get(), textureOverlayPieces, false);

    if (!CachedRig(code)) {
        // The cache is trimmed before the build, because trimming destroys every rig and would
        // take the new one along.
        CheckLive2DCount();
        // The reason is already logged by BuildLive2D; the player sees the skin's flat picture
        // instead.
        if (!BuildLive2D(code)) {
            SetTextureSkin(code, fullTexture, false);
            return;
        }
    }

    // The entry is present and alive here: either CachedRig has just checked it or BuildLive2D has
    // just stored it.
    const CachedSkin& entry = currentSkinList.at(code);
    pf::Transform* rig = entry.transform.Get();
    // Has to come before PlaceLive2D, because SetSortingLayer skips a rig that is not active in
    // the hierarchy.
    if (pf::SceneObject* instance = SkinInstanceOf(rig)) instance->SetActive(true);
    animator = pf::Ref<pf::Animator>(rig->GetComponent<pf::Animator>());
    // Taken from the entry, since a rig found in the cache did not pass through BuildLive2D, which
    // sets the type for new ones.
    renderType = entry.type;
    if (entry.type == SkinRenderType::LIVE2D) {
        // Only the shown kind keeps its controller. A stale one would let the sorting step or the
        // grey look act on a hidden rig.
        _live2DController = pf::Ref<pf::rig::RigModel>(rig->GetComponent<pf::rig::RigModel>());
        _spineController = {};
        _spineMeshRenderer = {};
    } else {
        _live2DController = {};
        _spineController = pf::Ref<pf::rig::SkeletalRig>(rig->GetComponent<pf::rig::SkeletalRig>());
        _spineMeshRenderer = pf::Ref<pf::MeshRenderer>(rig->GetComponent<pf::MeshRenderer>());
    }

    PlaceLive2D(code, rig);
}

void SkinRenderer::PlaceLive2D(int code, pf::Transform* rig) {
    // Without a character table the rig is still sorted, only not placed.
    if (const CharacterDB* characters = GameDB::character()) {
        // The table logs the missing row itself; the rig then stays
        // unplaced and unsorted.
        const CharacterSkinData* row = characters->FindSkinData(code);
        if (!row) return;
        PlaceFromRow(*row, rig);
    }
    SetSortingLayer();
}

void SkinRenderer::PlaceFromRow(const CharacterSkinData& row, pf::Transform* rig) {
    // The position goes to the holder, which all cached rigs share, so it is set again at every
    // show; scale and rotation go to the rig's own body. A table scale of -0.8 becomes size 0.8
    // with a 180 degree turn.
    if (live2DSkin) live2DSkin->transform()->SetLocalPosition({row.p_live2DX(), row.p_live2DY(), 0.f});
    const float scale = std::fabs(row.p_live2DScale());
    rig->SetLocalScale({scale, scale, 0.f});
    // A negative scale is a mirrored rig: turned rather than flipped, so its
    // drawables keep their winding.
    rig->SetLocalRotation(row.p_live2DScale() < 0 ? pf::Quaternion::Euler(0.f, 180.f, 0.f) : pf::Quaternion::identity);
}

const SkinRenderer::CachedSkin* SkinRenderer::CachedRig(int code) {
    auto kept = currentSkinList.find(code);
    if (kept == currentSkinList.end()) return nullptr;
    // An entry whose rig is gone or about to go is dropped, so the caller builds a fresh one. The
    // returned pointer holds only until that entry leaves the map.
    if (pf::Transform* rig = kept->second.transform.Get(); rig && !rig->gameObject()->IsDying()) return &kept->second;
    currentSkinList.erase(kept);
    return nullptr;
}

bool SkinRenderer::BuildLive2D(int code) {
    const std::string text = std::to_string(code);
    // The code is padded to five digits: skin 42 asks for "L2D_00042".
    const std::string name = pf::Format("L2D_{0:00000}", code);
    if (!live2DSkin) {
        ZuLogger::LogError("[SkinRenderer.SetLive2DSkin] no rig holder under " + gameObject()->Name() + ", skin " +
                           text + " shows its texture");
        return false;
    }
    auto* resources = dw::RoleOf<dw::CoreResources>();
    const pf::Template* source = resources ? resources->LoadLive2DTemplate(name) : nullptr;
    if (!source) {
        ZuLogger::LogError("[SkinRenderer.SetLive2DSkin] no rig template " + name + " of skin " + text +
                           ", its texture is shown");
        return false;
    }
    pf::SceneObject* instance = nullptr;
    // A template that throws while being built costs only the rig: the caller gets false and shows
    // the texture.
    try {
        instance = pf::Instantiate(source, live2DSkin.Get());
    } catch (const std::exception& e) {
        ZuLogger::LogError("[SkinRenderer.SetLive2DSkin] rig template " + name + " of skin " + text +
                           " does not build: " + e.what());
        return false;
    }
    if (!instance) return false;
    instance->SetName(text);
    instance->SetLayerRecursively(live2DSkin->Layer());
    pf::Transform* placed = instance->transform();
    // The instance root is set to neutral, so that only the holder's position and the body's scale
    // and rotation decide where the rig stands.
    placed->SetLocalPosition({0.f, 0.f, 0.f});
    placed->SetLocalRotation(pf::Quaternion::identity);
    placed->SetLocalScale({1.f, 1.f, 1.f});

    // The rig has to sit on this child. A layered rig is tried first, then a skeletal one, and the
    // body rather than the instance root goes into the cache.
    pf::Transform* body = placed->Find("AnimationCharacter");
    if (pf::rig::RigModel* layered = body ? body->GetComponent<pf::rig::RigModel>() : nullptr) {
        _live2DController = pf::Ref<pf::rig::RigModel>(layered);
        if (pf::Transform* drawables = body->Find("Drawables")) drawables->gameObject()->AddComponent<ShaderLinker>();
        currentSkinList[code] = {pf::Ref<pf::Transform>(body), SkinRenderType::LIVE2D};
        renderType = SkinRenderType::LIVE2D;
        return true;
    }
    if (pf::rig::SkeletalRig* skeletal = body ? body->GetComponent<pf::rig::SkeletalRig>() : nullptr) {
        _spineController = pf::Ref<pf::rig::SkeletalRig>(skeletal);
        _spineMeshRenderer = pf::Ref<pf::MeshRenderer>(skeletal->GetComponent<pf::MeshRenderer>());
        currentSkinList[code] = {pf::Ref<pf::Transform>(body), SkinRenderType::SPINE};
        renderType = SkinRenderType::SPINE;
        return true;
    }
    ZuLogger::LogError("[SkinRenderer.SetLive2DSkin] rig template " + name + " of skin " + text +
                       " has no rig on AnimationCharacter, its texture is shown");
    // Nothing was cached for this instance, so it is removed at once instead of staying under the
    // holder as a child without an entry.
    pf::DestroyImmediate(instance);
    return false;
}

void SkinRenderer::SetSortingLayer() {
    pf::rig::RigModel* rig = _live2DController.Get();
    // A skeletal rig leaves _live2DController empty and so is not sorted here.
    if (!rig || !rig->gameObject()->ActiveInHierarchy() || !sortingGroup) return;
    rig->SetSortingLayerName(sortingGroup->SortingLayerName());
    rig->SetSortingOrder(sortingGroup->SortingOrder());
    rig->SetSortingMode(pf::rig::RigSortingMode::BackToFrontOrder);
}

void SkinRenderer::CheckLive2DCount() {
    // The whole cache goes at once, with no order of age; skins needed again are rebuilt when next
    // shown.
    if (currentSkinList.size() > MAX_LIVE2DSKIN_COUNT) DeleteLive2D();
}

void SkinRenderer::DeleteLive2D() {
    if (live2DSkin) {
        std::vector<pf::SceneObject*> children;
        pf::Transform* holder = live2DSkin->transform();
        // Collected first, so that destroying does not disturb the walk over the holder's
        // children. It takes every child of the holder, cached or not.
        for (int i = 0; i < holder->ChildCount(); ++i) children.push_back(holder->GetChild(i)->gameObject());
        for (pf::SceneObject* child : children) {
            if (child->IsDying()) continue;
            // The mask textures are released while the rigs still exist to be asked.
            for (pf::rig::RigModel* rig : child->GetComponentsInChildren<pf::rig::RigModel>(true))
                rig->ReleaseMaskTextures();
            pf::Destroy(child);
        }
    }
    currentSkinList.clear();
    _live2DController = {};
    _spineController = {};
    _spineMeshRenderer = {};
    animator = {};
    if (auto* resources = dw::RoleOf<dw::CoreResources>()) resources->ClearLive2DPreload();
    // Comes last, after the cache, the controllers and the preload have let go of their assets.
    pf::Resources::UnloadUnusedAssets();
}

// ===== clearing =====

void SkinRenderer::Clear(pf::ui::TextureWidget* mainTexture,
                         const std::vector<pf::Ref<pf::ui::TextureWidget>>& pieceTextures, bool isHalfClear) {
    // The main widget is only hidden and keeps its texture, while pieces lose theirs too, so a
    // skin with fewer pieces cannot show an old one.
    SkinShow(mainTexture, false);
    for (const auto& kept : pieceTextures) {
        pf::ui::TextureWidget* piece = kept.Get();
        if (!piece) continue;
        piece->SetMainTexture(nullptr);
        SkinShow(piece, false);
    }
    // With isHalfClear true the call does more, not less: all cached rigs are hidden as well. They
    // stay built, and SetLive2DSkin can switch them on again.
    if (!isHalfClear) return;
    for (auto& [code, entry] : currentSkinList)
        if (pf::SceneObject* instance = SkinInstanceOf(entry.transform.Get())) instance->SetActive(false);
}

void SkinRenderer::ClearSkin() { Clear(textureSkin.Get(), textureSkinPieces, true); }

// Unlike ClearSkin, this also destroys the rigs, so the next rig skin has to be built anew.
void SkinRenderer::DeleteTexture() {
    Clear(textureSkin.Get(), textureSkinPieces, true);
    DeleteLive2D();
}

// Answers null for a flat picture, even when a rig for the same code is still cached.
pf::Transform* SkinRenderer::GetLive2dTransform() const {
    if (renderType == SkinRenderType::TEXTURE) return nullptr;
    const auto kept = currentSkinList.find(skinCode);
    return kept == currentSkinList.end() ? nullptr : kept->second.transform.Get();
}

// ===== the grey look =====

void SkinRenderer::GrayScale(bool isActive, int frameSkipCount) {
    switch (renderType) {
    case SkinRenderType::TEXTURE:
        if (textureSkin) textureSkin->SetGray(isActive);
        for (const auto& piece : textureSkinPieces)
            if (piece) piece->SetGray(isActive);
        return;
    case SkinRenderType::LIVE2D:
        if (_live2DController) _live2DController->SetGrayScale(isActive);
        // A grey rig also stands still: its animator is off until the grey is lifted.
        DeadMotion(isActive);
        return;
    case SkinRenderType::SPINE:
        // The colour changes after the given number of frames, while the motion stops or resumes
        // at once.
        StartRoutine(SpineGrayRoutine(isActive, frameSkipCount), "GrayScale");
        DeadMotion(isActive);
        return;
    }
}

pf::Routine SkinRenderer::SpineGrayRoutine(bool isActive, int frameSkipCount) {
    for (int i = 0; i < frameSkipCount; ++i) co_await pf::WaitForEndOfFrame();
    // Read after the wait, so the grey goes to the skeletal rig shown by then, or to none if a
    // layered one took its place.
    pf::MeshRenderer* mesh = _spineMeshRenderer.Get();
    if (!mesh) co_return;
    for (pf::Material* material : mesh->GetMaterials()) {
        if (!material) continue;
        // A material without the grey property is told through its colour's alpha instead: 0 for
        // grey, 1 for normal.
        if (material->HasProperty(pf::rig::SkeletalRig::kGrayProperty))
            material->SetFloat(pf::rig::SkeletalRig::kGrayProperty, isActive ? 1.f : 0.f);
        else
            material->SetColor(pf::rig::SkeletalRig::kColorProperty,
                               isActive ? pf::Color{1, 1, 1, 0} : pf::Color{1, 1, 1, 1});
    }
}

void SkinRenderer::DeadMotion(bool enabled) {
    // The flag is inverted: true switches the animator off and freezes the pose.
    if (animator) animator->SetEnabled(!enabled);
}

bool SkinRenderer::IsGrayScale() const {
    switch (renderType) {
    case SkinRenderType::TEXTURE: return textureSkin && textureSkin->IsGray();
    case SkinRenderType::LIVE2D: return _live2DController && _live2DController->IsGray();
    // No grey state is read back from a skeletal rig's materials, so the answer is false.
    case SkinRenderType::SPINE: return false;
    }
    return false;
}

// ===== motions =====

void SkinRenderer::PlayMotion(const std::string& stateName, float blend) {
    // A flat picture has no motions, so it returns without a warning; a rig without an animator,
    // or an empty state name, is logged. SetTri keeps the same rules.
    if (renderType == SkinRenderType::TEXTURE) return;
    if (!animator) {
        ZuLogger::LogWarning(kAnimatorMissing);
        return;
    }
    if (stateName.empty()) {
        ZuLogger::LogWarning(kStateMissing);
        return;
    }
    animator->CrossFade(stateName, blend);
}

void SkinRenderer::SetTri(const std::string& statsname) {
    if (renderType == SkinRenderType::TEXTURE) return;
    if (!animator) {
        ZuLogger::LogWarning(kAnimatorMissing);
        return;
    }
    if (statsname.empty()) {
        ZuLogger::LogWarning(kStateMissing);
        return;
    }
    animator->SetTrigger(statsname);
}

void SkinRenderer::UpdateHealthStatus(float low_hp) {
    if (renderType == SkinRenderType::TEXTURE) return;
    if (!animator) {
        ZuLogger::LogWarning(kAnimatorMissing);
        return;
    }
    // Handed to the animator unchanged as a parameter, so the state machine decides what follows
    // from it.
    animator->SetFloat(kHealthStatus, low_hp);
}

void SkinRenderer::PlayMotion_Touch() {
    if (clickCallbackBlock || IsGrayScale()) return;
    PlayMotion(ANIMATION_STATE_TOUCH, 0.03f);
}

void SkinRenderer::OnClickPlay(ButtonProperty* property) {
    if (clickCallbackBlock || IsGrayScale() || !property) return;
    // The button's option text is the state name; an empty one is caught by PlayMotion's warning.
    PlayMotion(property->optionText, 0.03f);
}

// ===== the transformation overlay =====

void SkinRenderer::TransformSkin(StatusEffectContext& ctx) {
    ZuLogger::Debug(pf::Format("[IngameSkinRender.TransformSkin] SkillCode : {0}", ctx.skillId));
    if (!enabledOverlayTexture) return;
    // Remembered so that ReturnFormSkin reacts to the end of this skill and not to that of another
    // effect.
    transformSkillCode_ = ctx.skillId;
    switch (renderType) {
    case SkinRenderType::SPINE: return;
    case SkinRenderType::LIVE2D: PlayMotion(ANIMATION_STATE_NORMAL_SPECIAL, 0.f); return;
    case SkinRenderType::TEXTURE: break;
    }
    if (enabledOverlayAnimation && overlayAnimator) overlayAnimator->SetEnabled(true);
    Ingame* session = Ingame::inst();
    if (!session || !session->player) return;
    // Draws the player's normal flat picture again and lays the transformed one over it at alpha
    // 0, ready for the fade.
    SetSkin(session->player->SkinType(), false, true, true);
    // A fade-out still pending from ReturnFormSkin would clear the overlay when it finishes,
    // wiping the new transformation, so its callback is removed first.
    if (overlayTween) overlayTween->onFinished.clear();
    PlayOverlay(FADE_IN_TIME, 1.f);
}

void SkinRenderer::ReturnFormSkin(int skillCode) {
    // After a transformation by skill 12, the end of skill 7 is ignored and the end of 12 goes on.
    if (transformSkillCode_ != 0 && skillCode != transformSkillCode_) return;
    transformSkillCode_ = 0;
    switch (renderType) {
    case SkinRenderType::SPINE: return;
    case SkinRenderType::LIVE2D: PlayMotion(ANIMATION_STATE_SPECIAL_NORMAL, 0.03f); return;
    case SkinRenderType::TEXTURE: break;
    }
    // An overlay that is not showing has nothing to fade out.
    if (!textureOverlay || !textureOverlay->gameObject()->ActiveSelf()) return;
    if (enabledOverlayAnimation) {
        if (overlayAnimator) overlayAnimator->SetEnabled(false);
        // An animated overlay is hidden at once, without a fade.
        Clear(textureOverlay.Get(), textureOverlayPieces, true);
        return;
    }
    // The tween may finish after the renderer is gone, so the callback holds it weakly and checks.
    pf::Ref<SkinRenderer> self(this);
    // Has to run before the callback is attached: it replaces overlayTween with the tween that
    // does the fading.
    PlayOverlay(FADE_OUT_TIME, 0.f);
    if (overlayTween)
        overlayTween->SetOnFinished([self] {
            if (SkinRenderer* live = self.Get()) live->Clear(live->textureOverlay.Get(), live->textureOverlayPieces, true);
        });
}

void SkinRenderer::PlayOverlay(float fadeTime, float targetAlpha) {
    // With the overlay animation on, the fade time and target are not used; the twinkle state
    // takes over.
    if (enabledOverlayAnimation) {
        if (overlayAnimator) overlayAnimator->Play(kOverlayTwinkle);
        return;
    }
    if (!textureOverlay) return;
    overlayTween = pf::Ref<pf::ui::TweenAlpha>(pf::ui::TweenAlpha::Begin(textureOverlay->gameObject(), fadeTime, targetAlpha));
}

// ===== the developer's test scene =====

int SkinRenderer::TestSetSkin() {
    if (!live2DSkin) return 0;
    int last = 0;
    pf::Transform* holder = live2DSkin->transform();
    for (int i = 0; i < holder->ChildCount(); ++i) {
        pf::Transform* child = holder->GetChild(i);
        if (child->gameObject()->IsDying()) continue;
        const std::string& name = child->gameObject()->Name();
        // The code is what follows the last underscore: "L2D_00042" gives 42. Names without a
        // number there, or with one too large for int, are skipped.
        const auto mark = name.rfind('_');
        if (mark == std::string::npos || mark + 1 >= name.size()) continue;
        int code = 0;
        try {
            code = std::stoi(name.substr(mark + 1));
        } catch (const std::exception&) {
            continue;
        }
        pf::Transform* body = child->Find("AnimationCharacter");
        if (!body) continue;
        if (body->GetComponent<pf::rig::RigModel>()) {
            // Entered in the cache as if it had been built, so SetSkin below finds it and loads no
            // template.
            currentSkinList[code] = {pf::Ref<pf::Transform>(body), SkinRenderType::LIVE2D};
            Live2DPositionForTest::Place(*child);
        } else if (body->GetComponent<pf::rig::SkeletalRig>())
            currentSkinList[code] = {pf::Ref<pf::Transform>(body), SkinRenderType::SPINE};
        else
            continue;
        last = code;
    }
    // Several rigs may be registered, but the last usable child is the one shown. Code 0 counts as
    // none found.
    if (last != 0) SetSkin(last, true, false, true);
    return last;
}
