/*
 * Drives a paged strip of lobby banners from one list of entries. SetData sorts the list, makes
 * the banner objects still lacking, fits the page dots to the entries, opens page 0 and starts the
 * watching routines. GetBannerType turns an entry into a page kind, which picks the template and
 * the key in _bannerDic, so entries of one kind share an object that is refilled. Timer, swipes
 * and new data all change the page through SetBannerData. CheckTap keeps the flag that
 * OnClickBanner obeys, and WatchEndTime passes a shortened list back to SetData.
 */
#include "features/social/events/ZuUIL_Lobby_EventBannerViewer.h"

#include <algorithm>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ProductData.h"
#include "features/social/events/ZuLobbyEventBannerJumps.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/TouchGesture.h"

namespace {

using Duskwarden::Model::AttendanceEventRecord;
using Duskwarden::Model::ProductName;
using Duskwarden::Model::ZuProductConfig;
using StripPageKind = ZuUIL_Lobby_EventBannerViewer::ZuE_TYPE;

// NONE is turned away before the product table is asked, so an entry without a product matches no
// pack kind.
bool IsStripPack(ProductName name, PackDetailType kind) {
    return name != ProductName::NONE && ZuProductConfig::IsMatchingPackageDetailType(name, kind);
}

// Accepts null, and calls SetActive only on a real change, so repeated page updates do not switch
// an object that is already in the wanted state.
void ShowStripObject(pf::SceneObject* object, bool show) {
    if (object && object->ActiveSelf() != show) object->SetActive(show);
}

// DateTime::MinValue stands for "no start time"; the sort in SetData places such entries last.
bool StripHasBegin(const pf::DateTime& begin) { return begin.Ticks() != pf::DateTime::MinValue.Ticks(); }

} // namespace

// Awake finds these children by name, so a name changed here must change there too.
void ZuUIL_Lobby_EventBannerViewer::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Hit;
    using dw::templates::Place;
    Place(root, "Items", 0, 0);
    Hit<pf::ui::Sprite>(root, "Btn_EventBanner", 0, 0, 240, 120, 20);
    pf::SceneObject* grid = Place(root, "Grid_Page", 0, -70);
    auto* layout = grid->AddComponent<pf::ui::Grid>();
    layout->cellWidth = 16;
    layout->cellHeight = 16;
    // One dot is enough: SetData clones it, marker included, for the further pages.
    pf::SceneObject* dot = Place(*grid, "Page", 0, 0);
    dot->AddComponent<pf::ui::Sprite>()->SetDepth(21);
    Place(*dot, "Sprite_Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(22);
    root.AddComponent<TouchGesture>();
    root.AddComponent<ZuUIL_Lobby_EventBannerViewer>();
}

// The product name matters for Product banners alone. The pack tests run in order and the first
// match wins, so a pack that matched both ACTUATION and DAILY would be a SkinPack page.
ZuUIL_Lobby_EventBannerViewer::ZuE_TYPE ZuUIL_Lobby_EventBannerViewer::GetBannerType(ZuE_BANNER_TYPE bannerType,
                                                                                     ProductName productName) {
    switch (bannerType) {
    case ZuE_BANNER_TYPE::Product:
        if (IsStripPack(productName, PackDetailType::ACTUATION)) return StripPageKind::SkinPack;
        if (IsStripPack(productName, PackDetailType::LEAGUE_UP) || IsStripPack(productName, PackDetailType::DAILY))
            return StripPageKind::PromotionPack;
        if (IsStripPack(productName, PackDetailType::FIRST_IAP)) return StripPageKind::FirstInAppPack;
        // A product that matches no pack kind gets None: it keeps its place in the list and its
        // dot, but no banner object is made for it.
        return productName == ProductName::NEW_CHARACTER_PACK ? StripPageKind::Normal : StripPageKind::None;
    case ZuE_BANNER_TYPE::FIRST_IAP: return StripPageKind::Normal;
    case ZuE_BANNER_TYPE::GEM_ACCUMULATE_EVENT: return StripPageKind::GemAccumulateEvent;
    case ZuE_BANNER_TYPE::CONFIRMED_PICK_UP: return StripPageKind::ConfiremdPickUp;
    case ZuE_BANNER_TYPE::VOTE: return StripPageKind::Vote;
    }
    return StripPageKind::None;
}

// Null for None. SetData skips None before it asks for a template, so the name it passes on and
// logs is a real string there.
const char* ZuUIL_Lobby_EventBannerViewer::GetBannerTemplate(ZuE_TYPE type) {
    switch (type) {
    case StripPageKind::Normal: return ZuUIL_Lobby_EventBanner_Normal::TEMPLATE_NAME;
    case StripPageKind::PromotionPack: return ZuUIL_Lobby_EventBanner_PromotionPack::TEMPLATE_NAME;
    case StripPageKind::SkinPack: return ZuUIL_Lobby_EventBanner_SkinPack::TEMPLATE_NAME;
    case StripPageKind::ConfiremdPickUp: return ZuUIL_Lobby_EventBanner_ConfirmedPickUp::TEMPLATE_NAME;
    case StripPageKind::FirstInAppPack: return ZuUIL_Lobby_EventBanner_FirstInAppPack::TEMPLATE_NAME;
    case StripPageKind::GemAccumulateEvent: return ZuUIL_Lobby_EventBanner_GemAccumulateEvent::TEMPLATE_NAME;
    case StripPageKind::Vote: return ZuUIL_Lobby_EventBanner_Vote::TEMPLATE_NAME;
    default: return nullptr;
    }
}

void ZuUIL_Lobby_EventBannerViewer::Awake() {
    pf::ScriptBehaviour::Awake();
    // A second run would add the first dot to the lists again and shift every dot after it by one
    // page.
    if (_created) return;
    _created = true;
    pf::SceneObject* go = gameObject();
    _bannerTouchGesture = pf::Ref<TouchGesture>(go->GetComponent<TouchGesture>());
    // The swipe routine in SetData needs a gesture, so one is added when the object came without
    // it.
    if (!_bannerTouchGesture) _bannerTouchGesture = pf::Ref<TouchGesture>(go->AddComponent<TouchGesture>());
    pf::Ref<ZuUIL_Lobby_EventBannerViewer> self(this);
    _btnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(
        go, "Btn_EventBanner", [self] { if (self) self->OnClickBanner(); }, ZuE_SOUND_FX_TYPE::UI_BTN));
    _itemsObjTr = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Items"));
    pf::SceneObject* grid = ZuObjectFinder::FindChild(go, "Grid_Page");
    _pageGrid = pf::Ref<pf::ui::Grid>(grid ? grid->GetComponent<pf::ui::Grid>() : nullptr);
    // The two dot lists grow together and share their index. A dot without a marker still adds an
    // entry to the second list, which keeps the pairs aligned.
    if (grid && grid->transform()->ChildCount() > 0) {
        pf::SceneObject* first = grid->transform()->GetChild(0)->gameObject();
        _pageObjList.emplace_back(first);
        _pageSelectedObjList.emplace_back(ZuObjectFinder::FindChild(first, "Sprite_Selected"));
    }
}

void ZuUIL_Lobby_EventBannerViewer::OnDisable() {
    Clear();
    pf::ScriptBehaviour::OnDisable();
}

// Leaves the list, the page index and the banner objects as they are; just the pending call and
// the routines end.
void ZuUIL_Lobby_EventBannerViewer::Clear() {
    CancelInvoke(AUTO_SHOW_METHOD);
    StopAllRoutines();
}

void ZuUIL_Lobby_EventBannerViewer::SetData(std::vector<BannerInfo> bannerInfos) {
    // Must come first: the old end watch holds an index into the list about to be replaced, and
    // each update would otherwise add another set of routines to those running.
    Clear();
    if (bannerInfos.empty()) {
        _infoList.clear();
        ShowStripObject(gameObject(), false);
        return;
    }
    ShowStripObject(gameObject(), true);
    _infoList = std::move(bannerInfos);
    std::stable_sort(_infoList.begin(), _infoList.end(), [](const BannerInfo& a, const BannerInfo& b) {
        const pf::DateTime beginA = a.GetBeginTime();
        const pf::DateTime beginB = b.GetBeginTime();
        // Starts of 10, none and 20 come out as 20, 10, none. When neither entry has a start the
        // comparison is false both ways, which stable_sort treats as equal.
        if (StripHasBegin(beginA) != StripHasBegin(beginB)) return StripHasBegin(beginA);
        if (!StripHasBegin(beginA)) return false;
        if (beginA.Ticks() != beginB.Ticks()) return beginA.Ticks() > beginB.Ticks();
        return a.bannerConfig.p_sortOrder() < b.bannerConfig.p_sortOrder();
    });

    pf::SceneObject* items = _itemsObjTr ? _itemsObjTr.Get() : gameObject();
    for (const BannerInfo& info : _infoList) {
        const ZuE_TYPE type = GetBannerType(info.bannerType, info.productName);
        // Two promotion packs need one object: the second finds the kind already present and is
        // skipped.
        if (type == StripPageKind::None || BannerObject(type)) continue;
        auto* banner = ZuUIManager::Instance().CreateUI<ZuUIL_Lobby_EventBanner_Base>(items, GetBannerTemplate(type), false);
        if (!banner) {
            ZuLogger::LogError(std::string("[ZuUIL_Lobby_EventBannerViewer.SetData] no banner from ") +
                               GetBannerTemplate(type));
            // The kind stays out of _bannerDic, so its pages show no object and the next SetData
            // tries to make it again.
            continue;
        }
        _bannerDic[type] = pf::Ref<ZuUIL_Lobby_EventBanner_Base>(banner);
    }

    // The grid's first dot is the pattern of the others.
    pf::SceneObject* grid = _pageGrid ? _pageGrid->gameObject() : nullptr;
    // Dots are added but not removed: with 3 dots and 5 entries two clones are made, and a later
    // list of 2 hides the last three.
    while (grid && !_pageObjList.empty() && _pageObjList.front() && _pageObjList.size() < _infoList.size()) {
        pf::SceneObject* dot = pf::Instantiate(_pageObjList.front().Get(), grid);
        if (!dot) break;
        _pageObjList.emplace_back(dot);
        _pageSelectedObjList.emplace_back(ZuObjectFinder::FindChild(dot, "Sprite_Selected"));
    }
    for (std::size_t k = 0; k < _pageObjList.size(); ++k) ShowStripObject(_pageObjList[k].Get(), k < _infoList.size());
    if (_pageGrid) _pageGrid->Reposition();

    SetBannerData(0);

    pf::Ref<ZuUIL_Lobby_EventBannerViewer> self(this);
    // Without a gesture the strip still advances by timer and takes taps; just the swipes are
    // missing.
    if (_bannerTouchGesture)
        StartRoutine(_bannerTouchGesture->CheckHorizontalSwipes([self] { if (self) self->ShowNextBanner(); },
                                                                [self] { if (self) self->ShowPrevBanner(); }));
    StartRoutine(CheckTap());
    StartRoutine(WatchEndTime());
}

void ZuUIL_Lobby_EventBannerViewer::SetBannerData(int idx) {
    const int count = static_cast<int>(_infoList.size());
    if (count == 0) return;
    // Wraps in both directions. In C++ -1 % 3 is -1, so the count is added before the second
    // remainder: of 3 pages, index -1 gives 2 and index 3 gives 0.
    _curBannerIdx = ((idx % count) + count) % count;
    const BannerInfo& info = _infoList[static_cast<std::size_t>(_curBannerIdx)];
    const ZuE_TYPE shown = GetBannerType(info.bannerType, info.productName);
    // The object of the shown kind is left alone here, so going between two pages of one kind
    // refills it without switching it off.
    for (auto& [type, banner] : _bannerDic)
        if (banner && type != shown) ShowStripObject(banner->gameObject(), false);
    if (ZuUIL_Lobby_EventBanner_Base* banner = BannerObject(shown)) {
        ShowStripObject(banner->gameObject(), true);
        banner->SetData(info);
    }
    for (std::size_t k = 0; k < _pageSelectedObjList.size(); ++k)
        ShowStripObject(_pageSelectedObjList[k].Get(), static_cast<int>(k) == _curBannerIdx);
    // Cancelling first keeps a single advance pending: a swipe after 4 s gives the new page its
    // full time. The call ends up here again through ShowNextBanner, which keeps the strip
    // turning.
    CancelInvoke(AUTO_SHOW_METHOD);
    Invoke(AUTO_SHOW_METHOD, AUTO_SHOW_BANNER_COOLTIME);
}

void ZuUIL_Lobby_EventBannerViewer::ShowNextBanner() { SetBannerData(_curBannerIdx + 1); }

void ZuUIL_Lobby_EventBannerViewer::ShowPrevBanner() { SetBannerData(_curBannerIdx - 1); }

ZuUIL_Lobby_EventBanner_Base* ZuUIL_Lobby_EventBannerViewer::BannerObject(ZuE_TYPE type) const {
    const auto found = _bannerDic.find(type);
    return found == _bannerDic.end() ? nullptr : found->second.Get();
}

std::vector<bool> ZuUIL_Lobby_EventBannerViewer::PageMarks() const {
    std::vector<bool> marks;
    for (std::size_t k = 0; k < _pageObjList.size(); ++k) {
        // Hidden dots are left over from a longer list, so they are skipped and the result has one
        // mark for each visible dot.
        if (!_pageObjList[k] || !_pageObjList[k]->ActiveSelf()) continue;
        const pf::SceneObject* marker = k < _pageSelectedObjList.size() ? _pageSelectedObjList[k].Get() : nullptr;
        marks.push_back(marker && marker->ActiveSelf());
    }
    return marks;
}

pf::Routine ZuUIL_Lobby_EventBannerViewer::CheckTap() {
    for (;;) {
        if (pf::Input::GetPrimaryPointerDown()) {
            _isCanOnClick = true;
            _pressPosition = pf::Input::PrimaryPointerPosition();
        } else if (pf::Input::GetPrimaryPointer() && _isCanOnClick) {
            const pf::Vector2 now = pf::Input::PrimaryPointerPosition();
            const float dx = now.x - _pressPosition.x;
            const float dy = now.y - _pressPosition.y;
            // Compares squares, which spares a square root. With a limit of 10, a move of (6, 8)
            // gives 100 and still counts as a tap, while (8, 8) gives 128 and does not. Moving
            // back does not restore the flag; the next press does.
            if (dx * dx + dy * dy > TouchGesture::CHECK_SWIPE_DIST * TouchGesture::CHECK_SWIPE_DIST)
                _isCanOnClick = false;
        }
        co_await pf::NextFrame{};
    }
}

pf::Routine ZuUIL_Lobby_EventBannerViewer::WatchEndTime() {
    if (_infoList.empty()) co_return;
    // The earliest end; of equal ends the first in the list.
    std::size_t earliest = 0;
    pf::DateTime end = _infoList[0].GetExpiredTime();
    for (std::size_t k = 1; k < _infoList.size(); ++k) {
        const pf::DateTime other = _infoList[k].GetExpiredTime();
        if (other.Ticks() < end.Ticks()) {
            earliest = k;
            end = other;
        }
    }
    // The wait captures the tick value itself, so its test does not touch the list.
    const std::int64_t endTicks = end.Ticks();
    co_await pf::WaitUntil([endTicks] { return pf::DateTime::Now().Ticks() >= endTicks; });
    // The index still fits, because SetData is the one place that changes _infoList and it stops
    // this routine before doing so.
    const BannerInfo& ended = _infoList[earliest];
    ZuLogger::Debug("[ZuUIL_Lobby_EventBannerViewer] banner ended : " +
                    (ended.bannerType == ZuE_BANNER_TYPE::Product
                         ? PfEnumTable(ended.productName).ToString(ended.productName)
                         : PfEnumTable(ended.bannerType).ToString(ended.bannerType)));
    std::vector<BannerInfo> rest = _infoList;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(earliest));
    // Has to stay the last step: SetData stops all routines, this one included, and starts a new
    // watch for the rest. If the next entry has ended too, that watch drops it in turn.
    SetData(std::move(rest));
}

void ZuUIL_Lobby_EventBannerViewer::OnClickBanner() {
    // The flag stays false until CheckTap sees a first press. With an empty list there is no entry
    // at the current index to read.
    if (!_isCanOnClick || _infoList.empty()) return;
    const BannerInfo& info = _infoList[static_cast<std::size_t>(_curBannerIdx)];
    ZuUIManager& ui = ZuUIManager::Instance();
    switch (info.bannerType) {
    case ZuE_BANNER_TYPE::Product: ui.ChangeScene(ZuE_UI_SCENE::L_Shop, ZuE_UI_PART::L_Shop_Package); break;
    case ZuE_BANNER_TYPE::FIRST_IAP: OpenEventPopupPage(AttendanceEventRecord::EventID::FIRST_INAPP); break;
    case ZuE_BANNER_TYPE::GEM_ACCUMULATE_EVENT: OpenEventPopupPage(AttendanceEventRecord::EventID::SEASON_VOTE); break;
    case ZuE_BANNER_TYPE::CONFIRMED_PICK_UP:
        ui.ChangeScene(ZuE_UI_SCENE::L_Technology, ZuE_UI_PART::L_Technology_ConfirmedPickUp);
        break;
    case ZuE_BANNER_TYPE::VOTE:
        if (!ZuUIL_Lobby::IsWaiting(true)) ui.ChangeScene(ZuE_UI_SCENE::L_Vote, ZuE_UI_PART::None);
        break;
    }
}
