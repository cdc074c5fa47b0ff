/*
 * Draws one of three pictures behind the lobby and saves a newly picked theme background to the
 * server. Awake binds the children and loads the two fixed textures; InitBackground then takes the
 * room's texture from the inventory's record. InitBackground, SetBackround and a successful save
 * end in Redraw, which picks the texture by _currentType. A new theme goes from
 * SetRoomBackgroundType to SaveThemeBackground, which changes the record first and settles it when
 * the reply comes. The blur is a separate sprite, adjusted on screen changes and by the
 * SetLobbyBlur calls.
 */
#include "lobby/shell/ZuUIL_LobbyBackground.h"

#include <optional>

#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsResource.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "lobby/LobbyCodex.h"
#include "lobby/LobbyHooks.h"
#include "net/api/InvenApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TextureWidget.h"
#include "startup/ZuResourceManager.h"
#include "ui/ZuUIG_Loading.h"

namespace {

using Duskwarden::Model::LabGoods;
using Duskwarden::Resource::GoodsResource;

constexpr float kSaveLoadingCloseTime = 10.0f;

// Null while the player has no inventory manager, so each caller checks before using it.
ZuInvenManager* Inven() { return ZuPlayerInfo::Get().p_invenManager.get(); }

// The texture of the background goods of that sub type; none without one.
pf::Texture* BackgroundTexture(const std::string& subType) {
    const auto resource = GoodsResource::Get(Duskwarden::Model::GoodsType::BACKGROUND, subType);
    // Null and the NONE entry both count as no resource, so callers need to test for null alone.
    if (!resource || resource == GoodsResource::NONE()) return nullptr;
    return resource->GetTexture("");
}

void ShowLoading(bool show) {
    if (auto* loading = ZuUIManager::Instance().p_loading()) loading->Show(show, kSaveLoadingCloseTime);
}

} // namespace

// The child names must stay equal to the ones Awake searches for; a renamed child leaves its
// reference empty, and the methods that use it then skip their work.
ZuUIL_LobbyBackground* BuildLobbyBackground(pf::SceneObject& parent) {
    pf::SceneObject* object = pf::CreateChild(parent, "LobbyBackground");
    pf::CreateChild(*object, "LobbyTexture")->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(*object, "LobbyBlur")->AddComponent<pf::SpriteRenderer>();
    pf::CreateChild(*object, "Furnitures");
    return object->AddComponent<ZuUIL_LobbyBackground>();
}

void ZuUIL_LobbyBackground::Awake() {
    ZuResourceManager& resources = ZuResourceManager::Instance();
    _default_tex = pf::Ref<pf::Texture>(resources.LoadTexture2D(DEFAULT_TEXTURE, true));
    _zovuza_tex = pf::Ref<pf::Texture>(resources.LoadTexture2D(ZOVUZA_TEXTURE, true));
    if (pf::SceneObject* holder = ZuObjectFinder::FindChild(gameObject(), "Furnitures"))
        _furnitureHolder = pf::Ref<pf::SceneObject>(holder);
    ZuObjectFinder::FindComponent(gameObject(), "LobbyBlur", _blur, false);
    ZuObjectFinder::FindComponent(gameObject(), "LobbyTexture", _texLobbyBg, false);
    // Taken before SetScale can enlarge the object, so that SetScale(true) has the original size
    // to go back to.
    _originScale = transform()->LocalScale();
}

// Without an inventory or a theme room this returns early and keeps whatever was shown. A missing
// product table only leaves the row null: the texture is looked up by the sub type itself, so the
// picture can still appear.
void ZuUIL_LobbyBackground::InitBackground() {
    ZuInvenManager* inven = Inven();
    const LabGoods* room = inven ? inven->GetThemeLab() : nullptr;
    if (!room) return;
    const ProductDB* table = GameDB::product();
    _roomBackgroundType = table ? table->FindBackground(room->bgSubType) : nullptr;
    _room_tex = pf::Ref<pf::Texture>(BackgroundTexture(room->bgSubType));
    Redraw();
}

pf::Texture* ZuUIL_LobbyBackground::p_shownTexture() const {
    return _texLobbyBg ? _texLobbyBg->MainTexture() : nullptr;
}

void ZuUIL_LobbyBackground::Redraw() {
    if (!_texLobbyBg) return;
    // Clearing first means a type whose texture is missing shows an empty picture, not the one of
    // the previous type.
    _texLobbyBg->SetMainTexture(nullptr);
    auto furniture = [this](bool show) {
        if (_furnitureHolder) _furnitureHolder->SetActive(show);
    };
    // Furniture belongs to the room theme, so it is shown with MAIN and hidden with the two fixed
    // pictures.
    switch (_currentType) {
    case BGType::MAIN:
        _texLobbyBg->SetMainTexture(_room_tex.Get());
        furniture(true);
        break;
    case BGType::CHARACTER_SELECT:
        _texLobbyBg->SetMainTexture(_default_tex.Get());
        furniture(false);
        break;
    case BGType::ZOVUZA_PASS:
        _texLobbyBg->SetMainTexture(_zovuza_tex.Get());
        furniture(false);
        break;
    }
}

void ZuUIL_LobbyBackground::ChangeScene(ZuE_UI_SCENE type, ZuE_UI_PART /*part*/) {
    if (!_blur) return;
    // The blur has to be active before SetLobbyBlur, which returns at once for an inactive one.
    // Hiding it for the research room therefore comes last, after the strength has been written.
    _blur->gameObject()->SetActive(true);
    SetLobbyBlur();
    if (type == ZuE_UI_SCENE::L_ResearchRoom) _blur->gameObject()->SetActive(false);
}

// Writes the user setting times BLUR_SCALE into the material, so a setting of 2 gives a _Size of
// 3. The sorting order is left as it is.
void ZuUIL_LobbyBackground::SetLobbyBlur() {
    if (!_blur || !_blur->gameObject()->ActiveSelf()) return;
    if (pf::Material* material = _blur->GetMaterial())
        material->SetFloat("_Size", ZuUserConfig::Instance().GetLobbyBlur() * BLUR_SCALE);
}

// The order is applied even when the sprite has no material. A size of 4 is written as 4, without
// BLUR_SCALE; a size of 0 falls back to the scaled setting.
void ZuUIL_LobbyBackground::SetLobbyBlur(int order, float size) {
    if (!_blur || !_blur->gameObject()->ActiveSelf()) return;
    _blur->SetSortingOrder(order);
    if (pf::Material* material = _blur->GetMaterial())
        material->SetFloat("_Size", size != 0.0f ? size : ZuUserConfig::Instance().GetLobbyBlur() * BLUR_SCALE);
}

// Rows are compared by type, so picking the current theme again does nothing, and a row without a
// texture is ignored before any state changes. The row is kept by address and must outlive this
// object or its replacement here. The drawn picture is not touched yet: Redraw runs when the save
// succeeds.
void ZuUIL_LobbyBackground::SetRoomBackgroundType(const BackgroundType& backgroundType) {
    if (_roomBackgroundType && _roomBackgroundType->p_type() == backgroundType.p_type()) return;
    pf::Texture* texture = BackgroundTexture(backgroundType.p_type());
    if (!texture) return;
    const Shown previous{_roomBackgroundType, _room_tex};
    _room_tex = pf::Ref<pf::Texture>(texture);
    _roomBackgroundType = &backgroundType;
    SaveThemeBackground(backgroundType.p_type(), previous);
}

void ZuUIL_LobbyBackground::SaveThemeBackground(const std::string& bgSubType, const Shown& shownBefore) {
    ZuInvenManager* inven = Inven();
    const LabGoods* stored = inven ? inven->GetThemeLab() : nullptr;
    // A record that already has this sub type needs no request.
    if (!stored || stored->bgSubType == bgSubType) return;
    // Work on a copy: the request, the restore and the final update all need the complete room,
    // not just the changed sub type.
    LabGoods room = *stored;
    const std::string previous = room.bgSubType;
    room.bgSubType = bgSubType;
    // The record changes before the reply. Going from A to B, it holds B while the request runs,
    // goes back to A on an error or an empty result, and is written as B again on success.
    inven->UpdateLab(room);
    ShowLoading(true);
    pf::Ref<ZuUIL_LobbyBackground> self(this);
    RequestDelegate::request<InvenApi::InvenResult>(
        InvenApi::SaveLab(room), [self, room, previous, shownBefore](std::optional<RequestDelegateError> error,
                                                                     std::optional<InvenApi::InvenResult> result) {
            // Comes before the result is looked at, so success and failure both take the loading
            // screen away.
            ShowLoading(false);
            // Fetched again because the reply arrives later and the manager may no longer be
            // there.
            ZuInvenManager* inven = Inven();
            if (error || !result) {
                if (error) ZuLogger::LogError(error->message);
                // The server kept the old background: so does the record, so
                // that picking the new one again sends it again.
                if (inven) {
                    LabGoods restored = room;
                    restored.bgSubType = previous;
                    inven->UpdateLab(restored);
                }
                // The record is restored even if this object is gone; the row and texture exist
                // only with it.
                if (self) {
                    self->_roomBackgroundType = shownBefore.row;
                    self->_room_tex = shownBefore.texture;
                }
                return;
            }
            if (inven) inven->UpdateLab(room);
            // Told before the check on self, since the codex does not depend on this object being
            // alive.
            if (auto* codex = dw::RoleOf<dw::LobbyCodex>()) codex->InitThemeFurniture();
            if (!self) return;
            self->Redraw();
            // Listeners run after the redraw, so they see the new picture in place. A listener
            // must not add another one from here, because growing the vector would invalidate the
            // loop; empty functions are skipped.
            for (const auto& changed : self->onBackgroundChanged)
                if (changed) changed();
        });
}

// The type is remembered, so a theme saved while CHARACTER_SELECT is set keeps the default picture
// on screen, and the new room appears on the switch back to MAIN.
void ZuUIL_LobbyBackground::SetBackround(BGType type) {
    _currentType = type;
    Redraw();
}

void ZuUIL_LobbyBackground::SetScale(bool isToOrigin) {
    if (isToOrigin)
        transform()->SetLocalScale(_originScale);
    else
        ZuUIManager::Instance().ObjectSizeUpToMatchScreen(gameObject());
}

void ZuUIL_LobbyBackground::OnClickBackGround() {
    // The hook may be unset, in which case a tap on the background does nothing.
    if (const auto& hide = dw::LobbyHooks::Get().researchRoomSetActiveNavi) hide();
}
