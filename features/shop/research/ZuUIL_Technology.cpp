/*
 * Runs a lobby screen of seven tabs over shared panels and popups. BuildTemplate lays out the
 * objects; _OnCreate finds them by the same names, makes the pages and the draw panel that have
 * their own templates, and binds the clicks. A click asks the UI manager for a scene change, and a
 * page's _ChangePart comes back through RequestShow, which fetches products and draw notices if
 * needed and ends in UpdateData. There ActiveTab must run first, because the filling depends on
 * which tabs it leaves showing. Replies can outlive the screen, so the callbacks test a pf::Ref
 * before using it.
 */
#include "features/shop/research/ZuUIL_Technology.h"

#include <exception>
#include <functional>
#include <memory>

#include "core/app/OvikAsync.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuTextureLoader.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ProductRecords.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/shop/ZuProductManager.h"
#include "features/shop/research/ZuUIL_TechnologyGacha.h"
#include "features/shop/research/ZuUIL_TechnologyPart_VornPoint.h"
#include "features/shop/research/ZuUIL_Technology_GachaInfo.h"
#include "features/shop/research/ZuUIL_Technology_MileageAndCredit.h"
#include "net/api/NoticeApi.h"
#include "net/api/ProductApi.h"
#include "net/api/UserApi.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIL_Tab.h"
#include "ui/widgets/ZuUIRotateControl.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

using Part = ZuE_UI_PART;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::ZuE_ROULETTE_TYPE;

// Shared by _OnBegin and UpdateData, so both hand the spinner the same delay.
constexpr float kSpinnerDelay = 1.5f;

// Read at two places that must agree: BuildTemplate places no page object for these parts, and
// _OnCreate makes their pages through AddTemplatePart. A part added here also needs a case in the
// switch there, or its page is made and hidden but no reference to it is kept.
bool MadeFromTemplate(Part part) {
    return part == Part::L_Technology_ConfirmedPickUp || part == Part::L_Technology_VornPoint ||
           part == Part::L_Technology_Event;
}

// A request that cannot even be sent (no server address yet) is logged; the
// room goes on as after a failed reply.
bool SendSafely(const char* what, const std::function<void()>& send) {
    // True means only that send() returned without throwing; the reply may still fail later. On
    // false no reply can be counted on, so a caller that owes a report has to make it itself.
    try {
        send();
        return true;
    } catch (const std::exception& e) {
        ZuLogger::LogError(std::string("[ZuUIL_Technology] could not ask for ") + what + ": " + e.what());
        return false;
    }
}

// A task's report, made at most once: a late reply after the time-out (or the
// reverse) is ignored.
struct OnceReport {
    explicit OnceReport(Callbcak_Bool done_) : done(std::move(done_)) {}
    void Report(bool ok) {
        if (fired) return;
        // Set before done runs, so a second Report made from inside done returns at once.
        fired = true;
        if (done) done(ok);
    }
    Callbcak_Bool done;
    bool fired = false;
};

// The report is taken by value: the coroutine's own share keeps it alive across the wait, when the
// lambdas that held the others may be gone.
pf::Routine NoticeTimeout(std::shared_ptr<OnceReport> report) {
    co_await pf::WaitForSeconds(OvikAsync::kLoadingCloseTime);
    // Report would ignore a second call anyway; this check keeps the error out of the log when the
    // answer came in time.
    if (report->fired) co_return;
    ZuLogger::LogError("[ZuUIL_Technology] no answer to the draw notices");
    report->Report(false);
}

void SetShown(pf::SceneObject* object, bool show) {
    // A missing object is accepted, and one already in the wanted state is left alone, so repeated
    // calls cause no needless switching.
    if (object && object->ActiveSelf() != show) object->SetActive(show);
}

} // namespace

// ---------------------------------------------------------------- the empty parts

void ZuUIL_TechnologyPart_Shared::_ChangePart() {
    // The cast also covers a missing scene or one of another class: the page then asks for
    // nothing.
    if (auto* room = dynamic_cast<ZuUIL_Technology*>(p_scene())) room->RequestShow(PartId());
}

// ---------------------------------------------------------------- tabs

const std::array<ZuUIL_Technology::TabInfo, 7>& ZuUIL_Technology::TabTable() {
    // Built once and kept for the whole run, so the pointers FindTab returns stay valid.
    // BuildTemplate adds the buttons to the grid in this order. Some names are written out again
    // in _OnCreate (the point draw's tab and the season, Zovuza, mileage and credit pages); a
    // rename must be made in both places.
    static const std::array<TabInfo, 7> tabs{{
        {Part::L_Technology_ConfirmedPickUp, "UIL_Technology_Tab_ConfirmedPickUp", "TECH_TAB_DECIDED_PICKUP",
         "Part_ConfirmedPickUp"},
        {Part::L_Technology_Season, "UIL_Technology_Tab_Season", "미스터리PC", "Part_Season"},
        {Part::L_Technology_Zovuza, "UIL_Technology_Tab_Zovuza", "이스메라의 보급", "Part_Zovuza"},
        {Part::L_Technology_Event, "UIL_Technology_Tab_Event", "CHRISTMAS_PICKUP_MAIN", "Part_Event"},
        {Part::L_Technology_VornPoint, "UIL_Technology_Tab_VPRoulette", "보른즈 룰렛", "Part_VornPoint"},
        {Part::L_Technology_Mileage, "UIL_Technology_Tab_Mileage", "마일리지샵", "Part_Mileage"},
        {Part::L_Technology_Credit, "UIL_Technology_Tab_Credit", "크레딧샵", "Part_Credit"},
    }};
    return tabs;
}

const ZuUIL_Technology::TabInfo* ZuUIL_Technology::FindTab(ZuE_UI_PART part) {
    for (const TabInfo& tab : TabTable())
        if (tab.part == part) return &tab;
    // Null for a part without a tab, such as None: ActiveTab then falls back to the season tab,
    // while TabObject passes the null on.
    return nullptr;
}

bool ZuUIL_Technology::IsTabOpen(ZuE_UI_PART part) {
    // Without player data or the product table the conditional tabs count as closed, and
    // CheckActiveTab hides them.
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const ProductDB* table = GameDB::product();
    switch (part) {
    case Part::L_Technology_ConfirmedPickUp: return player && player->IsActiveConfirmedPickUpEvent();
    case Part::L_Technology_Season: return table && table->CheckSchedule(ZuE_ROULETTE_TYPE::SEASON_ROULETTE);
    case Part::L_Technology_Zovuza: return table && table->CheckSchedule(ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE);
    case Part::L_Technology_Event: return player && player->IsActiveEventGacha();
    default: return true;
    }
}

// ---------------------------------------------------------------- template

void ZuUIL_Technology::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // Base for the stacking: button at 10, its selected mark and plain caption at 11, the selected
    // caption at 12, the point draw's badges at 13 and the spinner at 30.
    constexpr int depth = 10;
    root.AddComponent<pf::ui::Panel>();
    root.AddComponent<ZuTextureLoader>();

    // The spinner turns its own sprite: the icon it holds back on short waits.
    pf::SceneObject* spinner = Place(root, "Sprite_LoadingCircle", 0, 0);
    spinner->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 20);
    spinner->AddComponent<ZuUIRotateControl>();

    pf::SceneObject* grid = Place(root, "Grid_Tab", -540, 300);
    auto* tabGrid = grid->AddComponent<pf::ui::Grid>();
    // Cells of 150 by 60 around buttons of 140 by 56 leave gaps of 10 and 4. The buttons are all
    // placed at 0, 0 and get their real positions from the grid, which CheckActiveTab repositions.
    tabGrid->cellWidth = 150;
    tabGrid->cellHeight = 60;
    for (const TabInfo& tab : TabTable()) {
        pf::SceneObject* button = Hit<pf::ui::Sprite>(*grid, tab.tabObject, 0, 0, 140, 56, depth)->gameObject();
        pf::SceneObject* selected = Place(*button, "Selected", 0, 0);
        selected->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
        Caption(*selected, "Label_Selected", 0, 0, depth + 2);
        Caption(*button, "Label_UnSelected", 0, 0, depth + 1);
        // The point draw's tab alone carries badges and a ZuUIL_Tab; _OnCreate looks that
        // component up by the tab's name, and _ChangeScene switches the red dot through it.
        if (tab.part == Part::L_Technology_VornPoint) {
            Place(*button, "Sprite_Deco", -60, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 3);
            Place(*button, "Sprite_RedDot", 60, 20)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 3);
            button->AddComponent<ZuUIL_Tab>();
        }
        // Empty objects for the season, Zovuza, mileage and credit pages. The other three are left
        // out because AddTemplatePart makes them under the same names, and a second object would
        // make lookups by name ambiguous.
        if (!MadeFromTemplate(tab.part)) Place(root, tab.partObject, 0, 0);
    }

    ZuUIL_Technology_MileageAndCredit::BuildTemplate(*Place(root, MILEAGE_AND_CREDIT, 0, -40));
    ZuUIL_Technology_GachaInfo::BuildTemplate(*Place(root, "Info", 0, 0));
    ZuUIL_Technology_GachaPreview::BuildTemplate(*Place(root, "Preview", 0, 0));

    dw::templates::Button(root, GACHA_BUTTON, 0, -300, depth);
    // Added last, when the children this template provides are already in place.
    root.AddComponent<ZuUIL_Technology>();
}

// ---------------------------------------------------------------- creation

void ZuUIL_Technology::_OnCreate() {
    pf::SceneObject* go = gameObject();
    _textureLoader = pf::Ref(go->GetComponent<ZuTextureLoader>());
    ZuObjectFinder::FindComponent(go, "Sprite_LoadingCircle", _rotateControl, false);
    ZuObjectFinder::FindComponent(go, "Grid_Tab", _tabGrid, false);
    ZuObjectFinder::FindComponent(go, "UIL_Technology_Tab_VPRoulette", _vornPointTab, false);
    ZuObjectFinder::FindComponent(go, MILEAGE_AND_CREDIT, _mileageAndCredit, true);
    ZuObjectFinder::FindComponent(go, "Info", _gachaInfo, true);
    ZuObjectFinder::FindComponent(go, "Preview", _gachaPreview, true);
    if (_gachaInfo) _gachaInfo->Init();
    if (_gachaPreview) _gachaPreview->Init();

    // The season and Zovuza panel comes from its own template; without it the
    // two draw tabs show no panel.
    pf::SceneObject* panelObject = ZuUIManager::Instance().CreateUI(go, SEASON_AND_ZOVUZA);
    auto* panel = panelObject ? panelObject->GetComponent<ZuUIL_TechnologyDrawPanel>() : nullptr;
    if (panel) {
        _seasonAndZovuza = pf::Ref(panel);
        // In this file the panel is only ever switched off; for the season and Zovuza tabs
        // UpdateData calls the panel's own UpdateData and does nothing else to it.
        panelObject->SetActive(false);
    } else {
        // An instance without the expected component is removed rather than left in the room. The
        // reference stays empty, which each use of the panel checks for.
        if (panelObject) pf::Destroy(panelObject);
        ZuLogger::LogError(std::string("[ZuUIL_Technology] no draw panel template: ") + SEASON_AND_ZOVUZA);
    }

    // The click handlers hold this reference instead of a bare this, so a click that comes after
    // the room is gone does nothing.
    pf::Ref<ZuUIL_Technology> self(this);
    ZuUIManager& ui = ZuUIManager::Instance();
    for (const TabInfo& tab : TabTable()) {
        const Part part = tab.part;
        pf::SceneObject* button = ZuUITabButton::EventClick(
            ZuE_TOOGLE_GROUP::L_Technology, go, tab.tabObject,
            [self, part] {
                if (self) self->OnClick_Tab(part);
            },
            ZuE_SOUND_FX_TYPE::UI_BTN);
        // A missing button costs only its captions; the tab's page is still made below.
        if (button) {
            ui.SetUILabel(button, "Label_Selected", tab.textKey, true);
            ui.SetUILabel(button, "Label_UnSelected", tab.textKey, true);
        }
        if (MadeFromTemplate(part)) AddTemplatePart(tab);
    }
    _partSeason = pf::Ref(FindPart<ZuUIL_TechnologyPart_Season>(Part::L_Technology_Season, "Part_Season"));
    _partZovuza = pf::Ref(FindPart<ZuUIL_TechnologyPart_Zovuza>(Part::L_Technology_Zovuza, "Part_Zovuza"));
    _partMileage = pf::Ref(FindPart<ZuUIL_TechnologyPart_Mileage>(Part::L_Technology_Mileage, "Part_Mileage"));
    _partCredit = pf::Ref(FindPart<ZuUIL_TechnologyPart_Credit>(Part::L_Technology_Credit, "Part_Credit"));

    pf::SceneObject* gacha = ZuUIButton::EventClick(go, GACHA_BUTTON, [self] {
        if (self) self->OnClickGacha();
    });
    if (gacha) ui.SetUILabel(gacha, "Label", "GACHA_OPEN_BTN", true);
}

void ZuUIL_Technology::AddTemplatePart(const TabInfo& tab) {
    // The part's class is the template's; the room only needs its hooks.
    ZuUIPart* part = AddPart<ZuUIPart>(tab.part, tab.partObject);
    if (!part) {
        // A template without a part leaves its instance behind: drop it.
        if (pf::Transform* stray = transform()->Find(tab.partObject)) pf::DestroyImmediate(stray->gameObject());
        ZuLogger::LogError(std::string("[ZuUIL_Technology] no tab page of template ") + tab.partObject);
        return;
    }
    // Hidden at creation, so that three new pages do not lie over each other before a tab is
    // chosen.
    part->gameObject()->SetActive(false);
    // The references are kept as the base class, since the templates decide the real one. Code
    // that needs more, such as the event case of UpdateData, casts and goes without when the cast
    // fails.
    switch (tab.part) {
    case Part::L_Technology_ConfirmedPickUp: _partConfirmedPickUp = pf::Ref(part); break;
    case Part::L_Technology_VornPoint: _partVornPoint = pf::Ref(part); break;
    case Part::L_Technology_Event: _partEvent = pf::Ref(part); break;
    default: break;
    }
}

void ZuUIL_Technology::_OnBegin() {
    if (_rotateControl) _rotateControl->Show(false, kSpinnerDelay);
}

// ---------------------------------------------------------------- screen flow

void ZuUIL_Technology::_ChangeScene(ZuE_UI_PART part) {
    // The tab is marked before the request goes out, so it does not wait for the server. If the
    // request cannot be sent, the red dot keeps its last state.
    ActiveTab(part);
    pf::Ref<ZuUIL_Technology> self(this);
    SendSafely("the free draw time", [self] {
        UserApi::RequestFreeVpRouletteTime([self](const UserApi::FreeVpRouletteTimeResult& result) {
            if (!self || !self->_vornPointTab) return;
            // A remaining time of 0 lights the dot; 1 or more puts it out.
            self->_vornPointTab->ShowRedDot(result.remainTime < 1);
        });
    });
}

bool ZuUIL_Technology::_OnBack() {
    // One popup is closed per call, the information first: with both open, the first back step
    // closes it and the second closes the preview. False means neither was open.
    if (_gachaInfo && _gachaInfo->gameObject()->ActiveSelf()) {
        _gachaInfo->Close();
        return true;
    }
    if (_gachaPreview && _gachaPreview->gameObject()->ActiveSelf()) {
        _gachaPreview->Close();
        return true;
    }
    return false;
}

// Changes no tab itself: the click goes through the UI manager as a change to this same scene with
// another part.
void ZuUIL_Technology::OnClick_Tab(ZuE_UI_PART part) { ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Technology, part); }

void ZuUIL_Technology::RequestShow(ZuE_UI_PART part) {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // An empty notice list counts as not yet read. If the server really has no notices, each later
    // show therefore asks again.
    if (player && player->p_invenManager && !player->p_gachaNotices.empty()) {
        UpdateData(part);
        return;
    }
    pf::Ref<ZuUIL_Technology> self(this);
    OvikAsync::Parallel({
                            [](Callbcak_Bool done) {
                                // The part fills from the kept products when the refresh fails.
                                if (!SendSafely("the products", [done] {
                                        // The result is not looked at and true is reported even
                                        // for a null one, so only the notices can make the group
                                        // fail.
                                        ZuProductManager::Instance().UpdateAllProduct(
                                            [done](const ProductApi::ProductAllResult*) { done(true); });
                                    }))
                                    done(true);
                            },
                            [self](Callbcak_Bool done) {
                                // Shared by the reply, the failure callback and the time-out;
                                // whichever comes first settles the task, and the others find it
                                // fired.
                                auto report = std::make_shared<OnceReport>(std::move(done));
                                if (!SendSafely("the draw notices", [report] {
                                        NoticeApi::RequestNotice(
                                            Duskwarden::Model::NoticeType::GACHA,
                                            [report](const NoticeApi::NoticeResult& result) {
                                                // Report alone would not be enough here: this return
                                                // also keeps a reply that comes after the time-out
                                                // from replacing the notices.
                                                if (report->fired) return;
                                                if (ZuPlayerInfo* info = ZuPlayerInfo::Instance())
                                                    info->p_gachaNotices = result.notices;
                                                report->Report(true);
                                            },
                                            [report] { report->Report(false); });
                                    })) {
                                    // Nothing was sent, so the task is settled now, and the return
                                    // skips a time-out that would have nothing to wait for.
                                    report->Report(false);
                                    return;
                                }
                                // The request runner answers some server codes with its own box
                                // and no reply at all: the group ends when the overlay closes.
                                if (self) self->StartRoutine(NoticeTimeout(report), "NoticeTimeout");
                            },
                        })
        ->OnFail([] { ZuLogger::LogError("[ZuUIL_Technology] the draw notices could not be read"); })
        .Execute([self, part](bool) {
            // The room may have been closed while the requests ran. The group's own result is
            // ignored, so the part is filled after a failure too.
            if (!self) return;
            self->UpdateData(part);
            // The point draw's part was shown before the notices came: its
            // picture would otherwise wait for the next visit.
            if (part == Part::L_Technology_VornPoint)
                if (auto* points = dynamic_cast<ZuUIL_TechnologyPart_VornPoint*>(self->_partVornPoint.Get()))
                    points->ShowPromotion();
        });
}

void ZuUIL_Technology::UpdateData(ZuE_UI_PART part) {
    // Must come before the switch: it hides tabs whose draw is over, and IsTabShown below reads
    // the outcome. For an event that has just ended, IsTabOpen is false, the tab goes off, and the
    // event case returns without touching the page or the shared panels.
    ActiveTab(part);
    if (_rotateControl) _rotateControl->Show(false, kSpinnerDelay);
    switch (part) {
    case Part::L_Technology_ConfirmedPickUp:
    case Part::L_Technology_VornPoint:
        if (!IsTabShown(part)) return;
        ShowSeasonAndZovuza(false);
        ShowMileageAndCredit(false);
        return;
    case Part::L_Technology_Zovuza:
        if (!IsTabShown(part)) return;
        // Season and Zovuza share this one panel and differ only in the roulette type passed, so
        // neither case hides it; they hide just the shop.
        if (_seasonAndZovuza) _seasonAndZovuza->UpdateData(ZuE_ROULETTE_TYPE::ZOVUZA_ROULETTE);
        ShowMileageAndCredit(false);
        return;
    case Part::L_Technology_Mileage:
    // No IsTabShown check as in the other cases, because the shops have no schedule. Both use one
    // panel, and the purchase method picks its content: MILEAGE for the mileage tab, CREDIT for
    // the other.
    case Part::L_Technology_Credit:
        ShowSeasonAndZovuza(false);
        if (_mileageAndCredit)
            _mileageAndCredit->UpdateData(part == Part::L_Technology_Mileage ? PurchaseMethod::MILEAGE
                                                                             : PurchaseMethod::CREDIT);
        return;
    case Part::L_Technology_Event:
        if (!IsTabShown(part)) return;
        // A template whose part is of another class is simply not filled; the shared panels are
        // still put away.
        if (auto* event = dynamic_cast<ZuUIL_TechnologyEventPart*>(_partEvent.Get())) event->UpdateData();
        ShowSeasonAndZovuza(false);
        ShowMileageAndCredit(false);
        return;
    // Takes the season and any part without a case of its own, such as None. It tests the season
    // tab rather than the given part, matching the fallback in ActiveTab.
    default:
        if (!IsTabShown(Part::L_Technology_Season)) return;
        if (_seasonAndZovuza) _seasonAndZovuza->UpdateData(ZuE_ROULETTE_TYPE::SEASON_ROULETTE);
        ShowMileageAndCredit(false);
        return;
    }
}

void ZuUIL_Technology::ActiveTab(ZuE_UI_PART part) {
    const TabInfo* tab = FindTab(part);
    // The season entry is in the table, so tab cannot be null from here on.
    if (!tab) tab = FindTab(Part::L_Technology_Season);
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Technology, tab->tabObject);
    // The popups show the draw they were opened for, so they do not stay up across a change of
    // tab.
    if (_gachaInfo) _gachaInfo->Close();
    if (_gachaPreview) _gachaPreview->Close();
    CheckActiveTab();
}

void ZuUIL_Technology::CheckActiveTab() {
    for (Part part : {Part::L_Technology_ConfirmedPickUp, Part::L_Technology_Season, Part::L_Technology_Zovuza,
                      Part::L_Technology_Event}) {
        // Only ever passes false. A tab whose draw is running is left as it is, even if it was
        // hidden earlier.
        if (!IsTabOpen(part)) SetShown(TabObject(part), false);
    }
    // Runs after the hiding, so the remaining tabs can close the gaps.
    if (_tabGrid) _tabGrid->Reposition();
}

pf::SceneObject* ZuUIL_Technology::TabObject(ZuE_UI_PART part) const {
    const TabInfo* tab = FindTab(part);
    // Looked up by name at each call, so there is no kept reference to go stale. Null when the
    // part has no tab or the object is missing.
    return tab ? ZuObjectFinder::FindChild(gameObject(), tab->tabObject) : nullptr;
}

bool ZuUIL_Technology::IsTabShown(ZuE_UI_PART part) const {
    pf::SceneObject* tab = TabObject(part);
    // Reads the object's state, not the schedule: a draw that starts after its tab was hidden
    // still gives false here, although IsTabOpen gives true.
    return tab && tab->ActiveSelf();
}

void ZuUIL_Technology::ShowSeasonAndZovuza(bool show) {
    if (_seasonAndZovuza) SetShown(_seasonAndZovuza->gameObject(), show);
}

void ZuUIL_Technology::ShowMileageAndCredit(bool show) {
    if (_mileageAndCredit) SetShown(_mileageAndCredit->gameObject(), show);
}

void ZuUIL_Technology::OpenGachaInfo(Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType) {
    if (_gachaInfo) _gachaInfo->SetData(rouletteType);
}

void ZuUIL_Technology::OpenGachaPreview(Duskwarden::Model::ZuE_ROULETTE_TYPE rouletteType) {
    if (_gachaPreview) _gachaPreview->SetDat(rouletteType);
}

// ---------------------------------------------------------------- the least-form draw button

const Duskwarden::Model::Product* ZuUIL_Technology::GachaProduct() const {
    const ProductDB* table = GameDB::product();
    if (!table) return nullptr;
    // A chosen id is looked up among the draw products only, and the answer is returned as it is:
    // the first product of the table does not stand in for it. The pointer belongs to the table,
    // so callers should not keep it.
    if (!_gachaProductId.empty()) return table->FindIdByType(Duskwarden::Model::GoodsType::ROULETTE, _gachaProductId);
    const auto draws = table->FindAllByType(Duskwarden::Model::GoodsType::ROULETTE);
    return draws.empty() ? nullptr : draws.front();
}

void ZuUIL_Technology::OnClickGacha() {
    const Duskwarden::Model::Product* product = GachaProduct();
    // Without a product the player stays in the room. The logged id is empty when none was chosen.
    if (!product) {
        ZuLogger::LogError("[ZuUIL_Technology] no draw product to open the draw with: " + _gachaProductId);
        return;
    }
    // Copied before the change: the table may be replaced while the draw shows.
    const Duskwarden::Model::Product chosen = *product;
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.ChangeScene(ZuE_UI_SCENE::L_TechnologyGacha, ZuE_UI_PART::None);
    // The draw screen is asked for after the scene change, so that it can be the one the change
    // brings up. If there is none, the product is not handed over.
    if (auto* draw = ui.p_technologyGachaUI()) draw->SetGachaProduct(chosen);
}
