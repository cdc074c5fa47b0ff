#include "battle/presentation/SkinRenderer.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "core/Hooks.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "data/records/RecordTables.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/GameDB.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SortingGroup.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/rig/RigModel.h"
#include "platform/ui/TextureWidget.h"

namespace {

pf::ui::TextureWidget* WidgetAt(pf::Transform* root, const char* name) {
    pf::Transform* found = root->Find(name);
    return found ? found->GetComponent<pf::ui::TextureWidget>() : nullptr;
}

pf::Texture* SkinTexture(int skinCode, bool isOverlay) {
    const auto& lookup = dw::RecordTables::Get().skinTexture;
    return lookup ? lookup(skinCode, isOverlay) : nullptr;
}

// The object a kept rig is shown and hidden by: the instance root above the
// rig's own object.
pf::SceneObject* InstanceOf(pf::rig::RigModel* rig) {
    pf::Transform* parent = rig->transform()->parent();
    return parent ? parent->gameObject() : rig->gameObject();
}

} // namespace

void SkinRenderer::Awake() {
    if (!texture) texture = pf::Ref<pf::ui::TextureWidget>(WidgetAt(transform(), "Texture"));
    if (!texture) texture = pf::Ref<pf::ui::TextureWidget>(GetComponentInChildren<pf::ui::TextureWidget>(true));
    if (!overlay) overlay = pf::Ref<pf::ui::TextureWidget>(WidgetAt(transform(), "Overlay"));
    if (overlay.Get() == texture.Get()) overlay = {};
    if (!live2DSkin) {
        if (pf::Transform* holder = transform()->Find("Live2D")) live2DSkin = pf::Ref<pf::SceneObject>(holder->gameObject());
    }
    if (!sortingGroup) sortingGroup = pf::Ref<pf::SortingGroup>(GetComponent<pf::SortingGroup>());
    if (!texture) ZuLogger::LogError("[SkinRenderer.Awake] no picture texture under " + gameObject()->Name());
}

void SkinRenderer::SetSkin(int skinCode, bool isLive2D, bool transformMode, bool /*fullTexture*/) {
    _skinCode = skinCode;
    _wantsRig = isLive2D && ZuUserConfig::Instance().GetLive2DOption();
    if (!_wantsRig || !ShowRig(skinCode)) ShowTexture(skinCode, transformMode);
    ApplyGray();
}

void SkinRenderer::GrayScale(bool isActive, int /*frameSkipCount*/) {
    _isGray = isActive;
    ApplyGray();
}

void SkinRenderer::ApplyGray() {
    if (texture) texture->SetGray(_isGray);
    if (overlay) overlay->SetGray(_isGray);
    for (auto& [code, kept] : _rigs)
        if (pf::rig::RigModel* rig = kept.Get()) rig->SetGrayScale(_isGray);
}

void SkinRenderer::ShowTexture(int skinCode, bool transformMode) {
    HideRigs();
    _showsOverlay = transformMode && allowOverlay && overlay;
    if (texture) {
        pf::Texture* picture = SkinTexture(skinCode, false);
        if (!picture) ZuLogger::LogError("[SkinRenderer.SetSkin] no texture of skin " + std::to_string(skinCode));
        texture->SetMainTexture(picture);
        texture->gameObject()->SetActive(picture != nullptr);
    }
    if (overlay) {
        pf::Texture* cover = _showsOverlay ? SkinTexture(skinCode, true) : nullptr;
        if (_showsOverlay && !cover)
            ZuLogger::LogError("[SkinRenderer.SetSkin] no overlay of skin " + std::to_string(skinCode));
        overlay->SetMainTexture(cover);
        overlay->gameObject()->SetActive(cover != nullptr);
    }
}

bool SkinRenderer::ShowRig(int skinCode) {
    if (!live2DSkin) {
        ZuLogger::LogError("[SkinRenderer.SetSkin] no rig holder under " + gameObject()->Name() +
                           ", skin " + std::to_string(skinCode) + " shows its texture");
        return false;
    }
    pf::rig::RigModel* rig = KeptRig(skinCode);
    if (!rig) {
        if (_rigs.size() > MAX_LIVE2DSKIN_COUNT) DeleteRigs();
        rig = BuildRig(skinCode);
        if (!rig) return false;
        _rigs[skinCode] = pf::Ref<pf::rig::RigModel>(rig);
    }

    HideWidgets();
    HideRigs();
    _showsOverlay = false;
    _shownRig = pf::Ref<pf::rig::RigModel>(rig);
    InstanceOf(rig)->SetActive(true);

    const CharacterDB* characters = GameDB::character();
    if (const CharacterSkinData* row = characters ? characters->FindSkinData(skinCode) : nullptr) {
        live2DSkin->transform()->SetLocalPosition({row->p_live2DX(), row->p_live2DY(), 0.f});
        const float scale = std::fabs(row->p_live2DScale());
        rig->transform()->SetLocalScale({scale, scale, 0.f});
        // A negative scale is a mirrored rig: turned rather than flipped, so
        // its drawables keep their winding.
        rig->transform()->SetLocalRotation(row->p_live2DScale() < 0 ? pf::Quaternion::Euler(0.f, 180.f, 0.f)
                                                                    : pf::Quaternion::identity);
    }

    if (sortingGroup && rig->gameObject()->ActiveInHierarchy()) {
        rig->SetSortingLayerName(sortingGroup->SortingLayerName());
        rig->SetSortingOrder(sortingGroup->SortingOrder());
        rig->SetSortingMode(pf::rig::RigSortingMode::BackToFrontOrder);
    }
    return true;
}

pf::rig::RigModel* SkinRenderer::KeptRig(int skinCode) {
    auto kept = _rigs.find(skinCode);
    if (kept == _rigs.end()) return nullptr;
    if (pf::rig::RigModel* rig = kept->second.Get(); rig && !rig->gameObject()->IsDying()) return rig;
    // Destroyed from outside: built again.
    _rigs.erase(kept);
    return nullptr;
}

pf::rig::RigModel* SkinRenderer::BuildRig(int skinCode) {
    const std::string code = std::to_string(skinCode);
    const std::string name = pf::Format("L2D_{0:00000}", skinCode);
    const auto& load = dw::CoreHooks::Get().loadTemplateAsset;
    const pf::Template* source = load ? load(name) : nullptr;
    if (!source) {
        ZuLogger::LogError("[SkinRenderer.SetSkin] no rig template " + name + " of skin " + code +
                           ", its texture is shown");
        return nullptr;
    }
    pf::SceneObject* instance = nullptr;
    try {
        instance = pf::Instantiate(source, live2DSkin.Get());
    } catch (const std::exception& e) {
        ZuLogger::LogError("[SkinRenderer.SetSkin] rig template " + name + " of skin " + code +
                           " does not build: " + e.what());
        return nullptr;
    }
    if (!instance) return nullptr;
    instance->SetName(code);
    instance->SetLayerRecursively(live2DSkin->Layer());
    pf::Transform* placed = instance->transform();
    placed->SetLocalPosition({0.f, 0.f, 0.f});
    placed->SetLocalRotation(pf::Quaternion::identity);
    placed->SetLocalScale({1.f, 1.f, 1.f});

    pf::Transform* body = placed->Find("AnimationCharacter");
    pf::rig::RigModel* rig = body ? body->GetComponent<pf::rig::RigModel>() : nullptr;
    if (!rig) {
        ZuLogger::LogError("[SkinRenderer.SetSkin] rig template " + name + " of skin " + code +
                           " has no rig on AnimationCharacter, its texture is shown");
        pf::DestroyImmediate(instance);
        return nullptr;
    }
    return rig;
}

void SkinRenderer::HideWidgets() {
    if (texture) texture->gameObject()->SetActive(false);
    if (overlay) {
        overlay->SetMainTexture(nullptr);
        overlay->gameObject()->SetActive(false);
    }
}

void SkinRenderer::HideRigs() {
    _shownRig = {};
    for (auto& [code, kept] : _rigs)
        if (pf::rig::RigModel* rig = kept.Get()) InstanceOf(rig)->SetActive(false);
}

void SkinRenderer::DeleteRigs() {
    _shownRig = {};
    if (live2DSkin) {
        std::vector<pf::SceneObject*> children;
        pf::Transform* holder = live2DSkin->transform();
        for (int i = 0; i < holder->ChildCount(); ++i) children.push_back(holder->GetChild(i)->gameObject());
        for (pf::SceneObject* child : children) {
            for (pf::rig::RigModel* rig : child->GetComponentsInChildren<pf::rig::RigModel>(true))
                rig->ReleaseMaskTextures();
            pf::Destroy(child);
        }
    }
    _rigs.clear();
}

void SkinRenderer::OnDestroy() { DeleteRigs(); }
