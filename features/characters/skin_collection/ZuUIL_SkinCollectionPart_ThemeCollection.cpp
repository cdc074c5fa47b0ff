/*
 * Loads the player's themed collections through ZuSkinCollectionManager, splits the reply into
 * lists and hands the list of the chosen filter to a scroll view. _ChangePart starts the flow: an
 * empty all list leads to RequestUserCollection, whose reply arrives in OnUserCollection. From
 * there the sort, progress, combo box and red dot are refreshed in turn, and filter choices run
 * through SelectComboBoxItem to ChangeType. The lists hold separate copies of the records, so a
 * claim has to be written into more than one of them. _requestSerial ties a reply to the request
 * that is still current.
 */
#include "features/characters/skin_collection/ZuUIL_SkinCollectionPart_ThemeCollection.h"

#include <algorithm>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/config/InputEnums.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "features/characters/ZuSkinCollectionManager.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollection.h"
#include "features/characters/skin_collection/ZuUIL_SkinCollection_ThemeItem.h"
#include "net/api/EndpointApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/ZuUIL_SimpleComboBox.h"
#include "ui/widgets/ZuUIScrollView.h"

using Duskwarden::Model::UserCollection;
using Part = ZuUIL_SkinCollectionPart_ThemeCollection;

// The child names must match the strings that Init and SetProgressUI search for; the slider, list
// and box are null-checked later, so a renamed one would simply stay unused.
void Part::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    Hit<pf::ui::Sprite>(root, "Button_Tip", -520, 280, 40, 40, 10);
    Hit<pf::ui::Sprite>(root, "Button_AllCollection", -420, -280, 200, 60, 10);
    Caption(root, "Label_Title", -420, 280, 11);
    Caption(root, "Label_Progress", -420, 220, 11);
    Caption(root, "Label_AllCollection", -420, -280, 11);
    Caption(root, "Label_Count", -420, 160, 11);
    Caption(root, "Label_Percentage", -420, 120, 11);
    Place(root, "Slider", -420, 80)->AddComponent<pf::ui::Slider>();

    pf::SceneObject* box = Place(root, "DropDownBox", 400, 280);
    pf::SceneObject* boxButton = Hit<pf::ui::Sprite>(*box, "Button_DropDown", 0, 0, 240, 40, 10)->gameObject();
    Caption(*boxButton, "Label_DropDown", 0, 0, 11);
    pf::SceneObject* top = Place(*box, "ListTop", 0, -20);
    ZuUIL_DropDown_Panel::BuildTemplate(*Place(*top, "UIL_DropDown_View", 0, 0), 240, 40, top->transform());
    box->AddComponent<ZuUIL_SimpleComboBox>();

    pf::SceneObject* view = Place(root, "ScrollView", 120, -20);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // The window is 520 high and a row 180, so 520 / 180 gives nearly three visible rows; the
    // width of 900 equals one cell, which goes with the single column of the grid.
    clip->SetBaseClipRegion({0.f, 0.f, 900.f, 520.f});
    auto* grid = Place(*view, "Grid", 0, 200)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 900.f;
    grid->cellHeight = 180.f;
    grid->maxPerLine = 1;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
}

// The flag keeps later calls from hooking the buttons again and from appending the three filters a
// second time, which would leave six entries in the box.
void Part::Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    pf::Ref<Part> me(this);
    // The handlers hold a Ref and test it at the click, because the part may be gone by then. The
    // button's object is kept as the anchor of the tooltip.
    _goTip = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Button_Tip", [me] {
        if (!me) return;
        if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
            tooltip->ShowMessageFromGameText(TIP_KEY, me->_goTip.Get(), E_DIRECTION::BottomRight, 0.f, 0.f);
    }));
    ZuUIButton::EventClick(go, "Button_AllCollection", [me] {
        if (!me) return;
        if (auto* screen = dynamic_cast<ZuUIL_SkinCollection*>(me->p_scene())) screen->ShowShare();
    });
    ZuObjectFinder::FindComponent(go, "Slider", _pro, false);
    ZuObjectFinder::FindComponent(go, "ScrollView", _scr, false);
    if (_scr) _scr->SetTemplate(ROW_TEMPLATE);
    ZuObjectFinder::FindComponent(go, "DropDownBox", _comboBox, false);
    const std::pair<ZuE_SkinFilteringType, const char*> filters[] = {
        {ZuE_SkinFilteringType::ALL, "COLLECTION_THEME_FILTER_01"},
        {ZuE_SkinFilteringType::Progress, "COLLECTION_THEME_FILTER_02"},
        {ZuE_SkinFilteringType::Complete, "COLLECTION_THEME_FILTER_03"}};
    for (const auto& [type, key] : filters)
        _listFilterData.push_back({dw::EnumObject::Make(type), LocalizationDB::Dynamic(key)});
    if (_comboBox) _comboBox->Init(true);
}

// ---------------------------------------------------------------- showing and the request

void Part::_ChangePart() {
    Init();
    if (auto* screen = dynamic_cast<ZuUIL_SkinCollection*>(p_scene())) screen->HideShare();
    // An empty list counts as not loaded, so a reply without records leads to a new request on the
    // next show. With records kept, the box is touched only when another filter is active.
    if (_listAllCollection.empty()) RequestUserCollection();
    else if (_selectTab != ZuE_SkinFilteringType::ALL) SetComboBoxAll();
    if (_scr) _scr->MoveToItemPos(0);
}

// With a combo box present the filter reaches ChangeType through the callback and
// SelectComboBoxItem; the direct call at the end serves a part that has no box.
void Part::SetComboBoxAll() {
    pf::Ref<Part> me(this);
    if (_comboBox)
        _comboBox->SetData(
            _listFilterData,
            [me](const dw::EnumRef& type) {
                if (me) me->SelectComboBoxItem(type);
            },
            true, pf::ui::LabelAlignment::Left, 0);
    else ChangeType(ZuE_SkinFilteringType::ALL);
}

void Part::RequestUserCollection() {
    Init();
    if (_scr) _scr->Clear(false);
    ZuSkinCollectionManager* manager = ZuSkinCollectionManager::Current();
    // Tested before ShowLoading, so this early return leaves no loading overlay behind.
    if (!manager) {
        ZuLogger::LogError("[ZuUIL_SkinCollectionPart_ThemeCollection.RequestUserCollection] no signed-in player");
        return;
    }
    dw::endpoint::ShowLoading();
    pf::Ref<Part> me(this);
    // Example: the first request takes 1, Clear raises the counter to 2 and reopening asks with 3.
    // A late reply to request 1 no longer matches and is dropped, even though the part still
    // exists.
    const std::uint64_t serial = ++_requestSerial;
    manager->RequestSkinCollection([me, serial](const ZuSkinCollectionManager::UserCollectionResult& reply) {
        if (me && me->_requestSerial == serial) me->OnUserCollection(reply.userCollectionList);
    });
}

void Part::OnUserCollection(const std::vector<UserCollection>& records) {
    Init();
    _listAllCollection.clear();
    _listCompleteCollection.clear();
    _listProgressCollection.clear();
    _listReward.clear();
    // Example: of three records, one with a waiting reward, one claimed and one neither, the all
    // list gets 3, the complete list 2, the progress list 1 and _listReward one code.
    for (const UserCollection& record : records) {
        _listAllCollection.push_back(record);
        if (record.IsAnyReward()) {
            _listReward.push_back(record.collection);
            _listCompleteCollection.push_back(record);
        } else if (record.rewarded) {
            _listCompleteCollection.push_back(record);
        } else {
            _listProgressCollection.push_back(record);
        }
    }
    SetLabel("Label_Title", "COLLECTION_LEFT_TITLE");
    SetLabel("Label_Progress", "COLLECTION_LEFT_01");
    SetLabel("Label_AllCollection", "COLLECTION_LEFT_WALLPAPER_BTN_01");
    // Sorting comes before SetComboBoxAll, because choosing the filter hands the list to the view
    // in the order it has at that moment.
    SortSkinList();
    SetProgressUI();
    SetComboBoxAll();
    SetRedDotUI();
}

void Part::SetLabel(const char* child, const std::string& key) {
    ZuUIManager::Instance().SetUILabel(gameObject(), child, key, true);
}

// ---------------------------------------------------------------- lists, progress, red dot

bool Part::Compare(const UserCollection& x, const UserCollection& y) {
    const int a = x.GetCompare();
    const int b = y.GetCompare();
    if (a != b) return a < b;
    return x.collection < y.collection;
}

void Part::SortSkinList() {
    std::stable_sort(_listAllCollection.begin(), _listAllCollection.end(), Compare);
    std::stable_sort(_listCompleteCollection.begin(), _listCompleteCollection.end(), Compare);
}

// Example: 3 complete of 8 give a ratio of 0.375, so the slider stands at 0.375 and the labels
// read "3/8" and "37.5%".
void Part::SetProgressUI() {
    const float all = float(_listAllCollection.size());
    const float complete = float(_listCompleteCollection.size());
    const float ratio = all > 0.f ? complete / all : 0.f;
    if (_pro) _pro->SetValue(ratio);
    pf::ui::Label* count = ZuObjectFinder::FindComponent<pf::ui::Label>(gameObject(), "Label_Count", false);
    if (count) count->SetText(pf::FormatOrRaw("{0}/{1}", _listCompleteCollection.size(), _listAllCollection.size()));
    pf::ui::Label* percent = ZuObjectFinder::FindComponent<pf::ui::Label>(gameObject(), "Label_Percentage", false);
    if (percent) percent->SetText(pf::FormatOrRaw("{0:0.##}%", ratio * 100.f));
}

// The dot belongs to the screen, not to this part; without a screen or a dot the call does
// nothing.
void Part::SetRedDotUI() {
    auto* screen = dynamic_cast<ZuUIL_SkinCollection*>(p_scene());
    if (pf::SceneObject* dot = screen ? screen->p_themeRedDot() : nullptr) dot->SetActive(!_listReward.empty());
}

// A null reference and a value of another enum both end as nullopt, take the same error path and
// leave the current filter in place.
void Part::SelectComboBoxItem(const dw::EnumRef& type) {
    const std::optional<ZuE_SkinFilteringType> value = type ? type->As<ZuE_SkinFilteringType>() : std::nullopt;
    if (!value) {
        ZuLogger::LogError("[ZuUIL_SkinCollectionPart_ThemeCollection.SelectComboBoxItem] type not same.");
        return;
    }
    ChangeType(*value);
}

const std::vector<UserCollection>& Part::p_shownList() const {
    switch (_selectTab) {
    case ZuE_SkinFilteringType::Complete: return _listCompleteCollection;
    case ZuE_SkinFilteringType::Progress: return _listProgressCollection;
    default: return _listAllCollection;
    }
}

// _selectTab must be set first, since p_shownList reads it. Calling this with the current tab
// pushes changed records to the view again.
void Part::ChangeType(ZuE_SkinFilteringType type) {
    _selectTab = type;
    if (_scr) _scr->SetData(p_shownList(), true);
}

void Part::CompleteCollectionSkin(std::int32_t code) {
    const auto reward = [code](std::vector<UserCollection>& list) {
        const auto found = std::find_if(list.begin(), list.end(),
                                        [code](const UserCollection& entry) { return entry.collection == code; });
        if (found != list.end()) found->rewarded = true;
    };
    // Both lists carry their own copy of the record. The progress list needs no write, since a
    // collection with a waiting reward was filed under complete when the reply came in.
    reward(_listAllCollection);
    reward(_listCompleteCollection);
    _listReward.erase(std::remove(_listReward.begin(), _listReward.end(), code), _listReward.end());
    // The claim changes the record's rank, so the sort follows the write, and ChangeType comes
    // after the sort to show the new order. The filter itself stays as the player set it.
    SortSkinList();
    SetProgressUI();
    SetRedDotUI();
    ChangeType(_selectTab);
    if (ZuSkinCollectionManager* manager = ZuSkinCollectionManager::Current()) manager->RemoveSkinCollectionList(code);
}

void Part::Clear() {
    _listAllCollection.clear();
    _listCompleteCollection.clear();
    _listProgressCollection.clear();
    _listReward.clear();
    // Turns away a reply still under way, which would otherwise refill the lists just emptied. The
    // empty all list makes the next _ChangePart ask again.
    ++_requestSerial;
    if (_scr) _scr->Clear(false);
}
