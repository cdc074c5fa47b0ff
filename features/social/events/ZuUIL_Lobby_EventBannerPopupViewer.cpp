/*
 * Runs the queue of lobby popups. _SetData copies and sorts the entries, creates the popup objects
 * they need and shows the first; each Close raises the index and either shows the next entry or
 * closes the viewer. An entry's banner type and product name decide its kind, and the kind decides
 * the template and the object in _popupDic. Entries of one kind share an object, which is refilled
 * for each of them and kept after the queue ends.
 */
#include "features/social/events/ZuUIL_Lobby_EventBannerPopupViewer.h"

#include <algorithm>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"

namespace {

using Duskwarden::Model::ProductName;
using Duskwarden::Model::ZuProductConfig;
using BannerQueueKind = ZuUIL_Lobby_EventBannerPopupViewer::ZuE_TYPE;

// An entry without a product name matches no pack kind; NONE is ruled out before the product
// configuration is asked.
bool IsBannerQueuePack(ProductName name, PackDetailType kind) {
    return name != ProductName::NONE && ZuProductConfig::IsMatchingPackageDetailType(name, kind);
}

} // namespace

void ZuUIL_Lobby_EventBannerPopupViewer::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    // The dim behind the popup closes it like the close button.
    Hit<pf::ui::Sprite>(root, "Sprite_Black", 0, 0, 1920, 1080, 0);
    // Parent of the popup objects. The close button's depth of 10 keeps it above their parts,
    // which go up to 7, and the dim lies below them at 0.
    Place(root, "Center", 0, 0);
    Hit<pf::ui::Sprite>(root, "Button_Close", 420, 260, 60, 60, 10);
    root.AddComponent<ZuUIL_Lobby_EventBannerPopupViewer>();
}

ZuUIL_Lobby_EventBannerPopupViewer::ZuE_TYPE ZuUIL_Lobby_EventBannerPopupViewer::GetPopupType(
    const ZuBannerConfig::Definition& config) {
    switch (config.p_bannerType()) {
    // The first-purchase event is known by its banner type alone; the first-purchase packs are
    // Product banners and are told apart further down by their detail type.
    case ZuE_BANNER_TYPE::FIRST_IAP: return BannerQueueKind::FirstInApp;
    case ZuE_BANNER_TYPE::GEM_ACCUMULATE_EVENT: return BannerQueueKind::GemAccumulateEvent;
    case ZuE_BANNER_TYPE::Product: break;
    default: return BannerQueueKind::None;
    }
    const ProductName name = config.p_productName();
    // The first match wins, so the order of these checks matters should a product ever match more
    // than one detail type.
    if (IsBannerQueuePack(name, PackDetailType::ACTUATION)) return BannerQueueKind::SkinPack;
    if (IsBannerQueuePack(name, PackDetailType::LEAGUE_UP)) return BannerQueueKind::PromotionPack;
    if (IsBannerQueuePack(name, PackDetailType::DAILY)) return BannerQueueKind::DailyPack;
    if (IsBannerQueuePack(name, PackDetailType::FIRST_IAP)) return BannerQueueKind::FirstInAppPack;
    return BannerQueueKind::None;
}

// Null for None, so callers have to rule that kind out before using the name, as _SetData does.
const char* ZuUIL_Lobby_EventBannerPopupViewer::GetPopupTemplate(ZuE_TYPE type) {
    switch (type) {
    case BannerQueueKind::PromotionPack: return ZuUIL_Lobby_EventBannerPopup_PromotionPack::TEMPLATE_NAME;
    case BannerQueueKind::FirstInApp: return ZuUIL_Lobby_EventBannerPopup_FirstInApp::TEMPLATE_NAME;
    case BannerQueueKind::FirstInAppPack: return ZuUIL_Lobby_EventBannerPopup_FirstInAppPack::TEMPLATE_NAME;
    case BannerQueueKind::SkinPack: return ZuUIL_Lobby_EventBannerPopup_SkinPack::TEMPLATE_NAME;
    case BannerQueueKind::DailyPack: return ZuUIL_Lobby_EventBannerPopup_DailyPack::TEMPLATE_NAME;
    case BannerQueueKind::GemAccumulateEvent: return ZuUIL_Lobby_EventBannerPopup_GemAccumulateEvent::TEMPLATE_NAME;
    default: return nullptr;
    }
}

void ZuUIL_Lobby_EventBannerPopupViewer::_OnCreate() {
    _centerObjTr = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(gameObject(), "Center"));
}

void ZuUIL_Lobby_EventBannerPopupViewer::_SetData(const std::any& data) {
    const auto* list = std::any_cast<std::vector<PopupInfo>>(&data);
    // Data of another type leaves the running queue and its index as they were.
    if (!list) return;
    _infos = *list;
    _curInfoIdx = 0;
    // The stable sort keeps entries with equal order as the lobby listed them: orders 20, 10, 10
    // become the first 10, the second 10, then 20.
    std::stable_sort(_infos.begin(), _infos.end(), [](const PopupInfo& a, const PopupInfo& b) {
        return a.bannerConfig.p_sortOrder() < b.bannerConfig.p_sortOrder();
    });
    pf::SceneObject* center = _centerObjTr ? _centerObjTr.Get() : gameObject();
    for (const PopupInfo& info : _infos) {
        const ZuE_TYPE type = GetPopupType(info.bannerConfig);
        // An object left from an earlier entry or queue is reused; it is created only when the map
        // has none for the kind.
        if (type == BannerQueueKind::None || PopupObject(type)) continue;
        auto* popup = CreateUI<ZuUIL_Lobby_EventBannerPopup_Base>(center, GetPopupTemplate(type), false);
        if (!popup) {
            ZuLogger::LogError(std::string("[ZuUIL_Lobby_EventBannerPopupViewer._SetData] no popup from ") +
                               GetPopupTemplate(type));
            continue;
        }
        _popupDic[type] = pf::Ref<ZuUIL_Lobby_EventBannerPopup_Base>(popup);
    }
    ShowCurrent();
}

// Hides the other kinds before filling the current one. Hiding is what lets the first-purchase
// popup record its day, and two entries of the same kind in a row only refill the object.
void ZuUIL_Lobby_EventBannerPopupViewer::ShowCurrent() {
    if (_curInfoIdx < 0 || _curInfoIdx >= static_cast<int>(_infos.size())) return;
    const PopupInfo& info = _infos[static_cast<std::size_t>(_curInfoIdx)];
    const ZuE_TYPE shown = GetPopupType(info.bannerConfig);
    for (auto& [type, popup] : _popupDic)
        if (popup && type != shown && popup->gameObject()->ActiveSelf()) popup->gameObject()->SetActive(false);
    if (ZuUIL_Lobby_EventBannerPopup_Base* popup = PopupObject(shown)) {
        // Activated before SetData, so the entry is written to an object that is already showing.
        if (!popup->gameObject()->ActiveSelf()) popup->gameObject()->SetActive(true);
        popup->SetData(info);
    }
}

void ZuUIL_Lobby_EventBannerPopupViewer::Close() {
    // With three entries the index goes 0, 1, 2 and then 3, which is past the end and closes the
    // viewer. Outside the lobby the viewer closes whatever is left.
    ++_curInfoIdx;
    const bool onLobby = ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_Lobby;
    if (onLobby && _curInfoIdx < static_cast<int>(_infos.size())) {
        ShowCurrent();
        return;
    }
    ZuUIPopup::Close();
}

void ZuUIL_Lobby_EventBannerPopupViewer::_Close() {
    // List and index are reset together, and _popupDic is kept so that the next queue can reuse
    // its objects.
    _infos.clear();
    _curInfoIdx = 0;
}

ZuUIL_Lobby_EventBannerPopup_Base* ZuUIL_Lobby_EventBannerPopupViewer::PopupObject(ZuE_TYPE type) const {
    const auto found = _popupDic.find(type);
    return found == _popupDic.end() ? nullptr : found->second.Get();
}

ZuUIL_Lobby_EventBannerPopup_Base* ZuUIL_Lobby_EventBannerPopupViewer::CurrentPopup() const {
    // After the last entry the index equals the list size until _Close or a new list resets it, so
    // the range is checked before the access.
    if (_curInfoIdx < 0 || _curInfoIdx >= static_cast<int>(_infos.size())) return nullptr;
    return PopupObject(GetPopupType(_infos[static_cast<std::size_t>(_curInfoIdx)].bannerConfig));
}
