/*
 * Builds the shop's object tree in code, then binds to it again by object name, so a name placed
 * in BuildTemplate has to match the one looked up later. _OnCreate fills the references; _OnBegin
 * depends on them when it wires the tabs from TabInfoList and hands the pages their scroll views.
 * After that, a tab press and a scene change both end in ShowScrollViewAnchor, which switches
 * between two anchors lying in the same place. The red dots are kept per page in _redDotDic and
 * reached through RedDot.
 */
#include "features/shop/screens/ZuUIL_Shop.h"

#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIManager.h"
#include "features/shop/screens/ShopScreenParts.h"
#include "features/shop/screens/ZuUIL_ShopPart.h"
#include "lobby/shell/ZuRedDotChecker.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/studio/ZuUIL_SimpleComboBox.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"
#include "ui/widgets/ZuUIWrapContent.h"

namespace {

using UiPart = ZuE_UI_PART;
using shop::screens::SetActive;

// The page objects in tab order, beside their tab entries.
constexpr const char* kPageObjects[] = {"Part_Recommend", "Part_Package", "Part_IAP",     "Part_Item",
                                        "Part_Skin",      "Part_VoicePack", "Part_Potential"};

// Together with UsesTable this splits the seven tab pages into two and five. The split has to
// agree with the views array in _OnBegin: a page listed differently there would fill one scroll
// view while the other is shown.
bool UsesWrapList(UiPart part) { return part == UiPart::L_Shop_Skin || part == UiPart::L_Shop_VoicePack; }

// A new page must be named here or in UsesWrapList, otherwise ShowScrollViewAnchor leaves the
// previous page's view on screen.
bool UsesTable(UiPart part) {
    return part == UiPart::L_Shop_Recommend || part == UiPart::L_Shop_Package || part == UiPart::L_Shop_IAP ||
           part == UiPart::L_Shop_Item || part == UiPart::L_Shop_Potential;
}


// A scroll view over its content container, as the list finds it (the
// view's first child).
pf::SceneObject* ScrollView(pf::SceneObject& anchor, bool wrap) {
    pf::SceneObject* view = dw::templates::Place(anchor, "ScrollView", 0, 0);
    auto* panel = view->AddComponent<pf::ui::Panel>();
    panel->SetDepth(5);
    panel->SetClipping(pf::ui::Clipping::SoftClip);
    panel->SetBaseClipRegion({0.f, 0.f, 1200.f, 560.f});
    pf::SceneObject* content = dw::templates::Place(*view, wrap ? "WrapContent" : "Table", 0, 0);
    if (wrap) {
        content->AddComponent<ZuUIWrapContent>()->itemSize = 240;
    } else {
        // A single column stacks the blocks downwards, in line with the vertical movement set
        // below.
        content->AddComponent<pf::ui::Table>()->columns = 1;
    }
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    return view;
}

} // namespace

// The order of the entries is the order in which BuildTemplate creates the buttons under the grid.
// The first string serves both as the button's object name and as the name given to ZuUITabButton.
// The map is built on the first call and lives on, so references into it stay valid.
const pf::OrderedMap<ZuE_UI_PART, std::pair<std::string, std::string>>& ZuUIL_Shop::TabInfoList() {
    static const pf::OrderedMap<ZuE_UI_PART, std::pair<std::string, std::string>> tabs{
        {UiPart::L_Shop_Recommend, {"BTN_Recommend", "추천"}},
        {UiPart::L_Shop_Package, {"BTN_Package", "SHOP_PACKAGE_TAB"}},
        {UiPart::L_Shop_IAP, {"BTN_IAP", "금화&보석"}},
        {UiPart::L_Shop_Item, {"BTN_Item", "아이템"}},
        {UiPart::L_Shop_Skin, {"BTN_Skin", "스킨"}},
        {UiPart::L_Shop_VoicePack, {"BTN_VoicePack", "GoodsType/Name/CHARACTER_VOICE"}},
        {UiPart::L_Shop_Potential, {"BTN_Potential", "잠재력"}},
    };
    return tabs;
}

// ---------------------------------------------------------------- template

void ZuUIL_Shop::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    // Base of the drawing order: with 10 here, the button is at 10, the selected mark and the
    // unselected caption at 11, the selected caption at 12 and the red dot on top at 13.
    constexpr int depth = 10;
    root.AddComponent<pf::ui::Panel>();

    pf::SceneObject* grid = Place(root, "Grid_Tab", -540, 300);
    auto* tabGrid = grid->AddComponent<pf::ui::Grid>();
    // Cells of 150 by 60 around buttons of 140 by 56 leave gaps of 10 and 4 between the tabs.
    tabGrid->cellWidth = 150;
    tabGrid->cellHeight = 60;
    for (const auto& [part, tab] : TabInfoList()) {
        pf::SceneObject* button = Hit<pf::ui::Sprite>(*grid, tab.first.c_str(), 0, 0, 140, 56, depth)->gameObject();
        // "Selected" is the tab group's mark of the chosen tab.
        pf::SceneObject* selected = Place(*button, "Selected", 0, 0);
        selected->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
        Caption(*selected, "Label_Selected", 0, 0, depth + 2);
        Caption(*button, "Label_UnSelected", 0, 0, depth + 1);
        pf::SceneObject* dot = Place(*button, "Sprite_RedDot", 60, 20);
        dot->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 3);
        dot->SetActive(false);
    }

    pf::SceneObject* tableAnchor = Place(root, "TableScrollViewAnchor", 0, -40);
    ScrollView(*tableAnchor, false);
    pf::SceneObject* wrapAnchor = Place(root, "WrapScrollViewAnchor", 0, -40);
    ScrollView(*wrapAnchor, true);
    // The title hangs on the anchor, not on the scroll view, so it stays put while the list
    // scrolls and disappears with the anchor.
    pf::SceneObject* title = Place(*wrapAnchor, "WrapScrollViewTitle", 0, 300);
    Caption(*title, "Label_Title", -400, 0, depth);
    pf::SceneObject* box = Place(*title, "DropDownBox", 400, 0);
    pf::SceneObject* boxButton = Hit<pf::ui::Sprite>(*box, "Button_DropDown", 0, 0, 240, 40, depth)->gameObject();
    Caption(*boxButton, "Label_DropDown", 0, 0, depth + 1);
    pf::SceneObject* top = Place(*box, "ListTop", 0, -20);
    pf::SceneObject* view = Place(*top, "UIL_DropDown_View", 0, 0);
    ZuUIL_DropDown_Panel::BuildTemplate(*view, 240, 40, top->transform());
    box->AddComponent<ZuUIL_SimpleComboBox>();
    // Both anchors sit at (0, -40), so only one may be active; the table is the one shown at the
    // start.
    wrapAnchor->SetActive(false);

    for (const char* name : kPageObjects) Place(root, name, 0, 0);
    root.AddComponent<ZuUIL_Shop>();
}

// ---------------------------------------------------------------- creation

void ZuUIL_Shop::_OnCreate() {
    pf::SceneObject* go = gameObject();
    // Each view is searched for under its own anchor because both are called "ScrollView"; a
    // search by that name from the root could not tell them apart.
    _tabelScrollViewAnchorObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "TableScrollViewAnchor"));
    if (_tabelScrollViewAnchorObj)
        ZuObjectFinder::FindComponent(_tabelScrollViewAnchorObj.Get(), "ScrollView", _tableScrollView, false);
    _wrapScrollViewAnchorObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "WrapScrollViewAnchor"));
    if (_wrapScrollViewAnchorObj) {
        ZuObjectFinder::FindComponent(_wrapScrollViewAnchorObj.Get(), "ScrollView", _wrapScrollView, false);
        _wrapScrollTitle =
            pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(_wrapScrollViewAnchorObj.Get(), "WrapScrollViewTitle"));
    }
    if (_wrapScrollTitle) {
        ZuObjectFinder::FindComponent(_wrapScrollTitle.Get(), "Label_Title", _wrapScrollTitleLabel, false);
        ZuObjectFinder::FindComponent(_wrapScrollTitle.Get(), "DropDownBox", _shopComboBox, false);
    }
    ZuObjectFinder::FindComponent(go, "Grid_Tab", _tabGrid, false);

    _partRecommend = pf::Ref(FindPart<ZuUIL_ShopPart_Recommend>(UiPart::L_Shop_Recommend, "Part_Recommend"));
    _partPackage = pf::Ref(FindPart<ZuUIL_ShopPart_Package>(UiPart::L_Shop_Package, "Part_Package"));
    _partIAP = pf::Ref(FindPart<ZuUIL_ShopPart_IAP>(UiPart::L_Shop_IAP, "Part_IAP"));
    _partItem = pf::Ref(FindPart<ZuUIL_ShopPart_Item>(UiPart::L_Shop_Item, "Part_Item"));
    _partSkin = pf::Ref(FindPart<ZuUIL_ShopPart_Skin>(UiPart::L_Shop_Skin, "Part_Skin"));
    _partVoicePack = pf::Ref(FindPart<ZuUIL_ShopPart_VoicePack>(UiPart::L_Shop_VoicePack, "Part_VoicePack"));
    _partPotential = pf::Ref(FindPart<ZuUIL_ShopPart_Potential>(UiPart::L_Shop_Potential, "Part_Potential"));
}

void ZuUIL_Shop::_OnBegin() {
    if (_shopComboBox) _shopComboBox->Init(true);

    pf::SceneObject* go = gameObject();
    // The click handler holds this Ref instead of a bare pointer and tests it, so a press with an
    // empty Ref does nothing.
    pf::Ref<ZuUIL_Shop> self(this);
    for (const auto& [part, tab] : TabInfoList()) {
        // Named copies for the lambda, since not every C++ standard lets it capture structured
        // bindings.
        const ZuE_UI_PART page = part;
        const std::string name = tab.first;
        pf::SceneObject* button = ZuUITabButton::EventClick(
            ZuE_TOOGLE_GROUP::L_Shop, go, name,
            [self, page, name] {
                if (self) self->OnClickTabButton(page, name);
            },
            ZuE_SOUND_FX_TYPE::UI_BTN);
        // A tab whose button is missing gets no captions and no dot entry; the remaining tabs are
        // still wired.
        if (!button) continue;
        ZuUIManager& ui = ZuUIManager::Instance();
        ui.SetUILabel(button, "Label_Selected", tab.second, true);
        ui.SetUILabel(button, "Label_UnSelected", tab.second, true);
        _redDotDic.Set(page, pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(button, "Sprite_RedDot")));
    }

    ZuUIScrollView* table = _tableScrollView.Get();
    ZuUIScrollView* wrap = _wrapScrollView.Get();
    // This array and the next are paired by index: 4 and 5, the skin and voice pack pages, get the
    // wrap list and the others the table. Adding a page means extending both and the loop's limit
    // of 7.
    ZuUIL_ShopPart* pages[] = {_partRecommend.Get(), _partPackage.Get(), _partIAP.Get(),      _partItem.Get(),
                               _partSkin.Get(),      _partVoicePack.Get(), _partPotential.Get()};
    ZuUIScrollView* views[] = {table, table, table, table, wrap, wrap, table};
    for (int i = 0; i < 7; ++i)
        if (pages[i]) pages[i]->Init(views[i]);

    if (_tabGrid) _tabGrid->Reposition();
}

// ---------------------------------------------------------------- tabs, scroll views, red dots

pf::SceneObject* ZuUIL_Shop::RedDot(ZuE_UI_PART part) const {
    // A part without an entry and an entry whose dot was not found both give null, so callers need
    // just one test.
    const pf::Ref<pf::SceneObject>* dot = _redDotDic.Find(part);
    return dot ? dot->Get() : nullptr;
}

void ZuUIL_Shop::HideIfShown(pf::SceneObject* dot) {
    if (dot && dot->ActiveSelf()) dot->SetActive(false);
}

// The title is visible only while the wrap anchor is active, which this call does not change.
// Without a combo box the callback is dropped and never runs.
void ZuUIL_Shop::ShowWrapContentCategory(const std::string& categoryName, const std::vector<DropDownData>& dataList,
                                         SelectCallback callback) {
    SetActive(_wrapScrollTitle.Get(), true);
    if (_wrapScrollTitleLabel) _wrapScrollTitleLabel->SetText(categoryName);
    if (_shopComboBox) _shopComboBox->SetData(dataList, std::move(callback), true, pf::ui::LabelAlignment::Left, 0);
}

void ZuUIL_Shop::OnClickTabButton(ZuE_UI_PART part, const std::string& tabName) {
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Shop, tabName);
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Shop, part);
    // Hidden after ChangeScene because _ChangeScene can switch the package dot on; the other way
    // round, a package tab just pressed could keep its dot.
    HideIfShown(RedDot(part));
    ShowScrollViewAnchor(part);
}

void ZuUIL_Shop::ShowScrollViewAnchor(ZuE_UI_PART part) {
    if (UsesTable(part)) {
        SetActive(_tabelScrollViewAnchorObj.Get(), true);
        SetActive(_wrapScrollViewAnchorObj.Get(), false);
    } else if (UsesWrapList(part)) {
        SetActive(_tabelScrollViewAnchorObj.Get(), false);
        SetActive(_wrapScrollViewAnchorObj.Get(), true);
    }
}

void ZuUIL_Shop::_ChangeScene(ZuE_UI_PART part) {
    if (const auto* tab = TabInfoList().Find(part)) {
        ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Shop, tab->first);
        ShowScrollViewAnchor(part);
    }
    // The tab and view above follow the part argument, the dot follows curPart. If the shop is the
    // current scene and that dot is on, it goes off and the package check is skipped. In every
    // other case, including a dot that is already off or missing, the package dot is considered.
    pf::SceneObject* current = RedDot(curPart);
    if (ZuUIManager::Instance().p_curUIScene() == ZuE_UI_SCENE::L_Shop && current && current->ActiveSelf()) {
        // A page shown again inside the shop has been looked at.
        current->SetActive(false);
    } else if (pf::SceneObject* package = RedDot(UiPart::L_Shop_Package);
               package && ZuRedDotChecker::IsNeed_Shop_Package()) {
        SetActive(package, true);
    }
}

// Only the current page's dot is cleared; a package dot lit while another page is open is left as
// it is.
void ZuUIL_Shop::_CloseScene() { HideIfShown(RedDot(curPart)); }
