/*
 * Runs one page of preset groups: it loads the list from the server, draws tabs and item slots,
 * and sends the player's edits back. Awake finds the containers, Start builds the tab records and
 * slot widgets, and _ChangePart requests the list and draws it. The page's list and the player's
 * copy are replaced together through ReplaceGroups, and the tabs hold copies that UpdateGroupTabs
 * renews. The selected group is matched by groupNum and a slot widget by its position, so both
 * numbers count from 0. Requests answer later, so the reply handlers hold a Ref to the page and
 * stop if it is gone.
 */
#include "lobby/research/ZuUIL_ExperimentPart_Preset.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ProductDB.h"
#include "lobby/research/ResearchWidgets.h"
#include "lobby/research/ZuUIL_Experiment_Preset_Item.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI_NaviBar.h"
#include "net/api/NavPresetApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "ui/TemplateParts.h"
#include "ui/ZuMessageBoxInfo.h"
#include "ui/ZuUIG_BoxBase.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUITabButton.h"

using Duskwarden::Model::NavPreset;
using Duskwarden::Model::NavPresetGroup;
using Confirm = ZuE_MESSAGE_BOX_CONFIRM_TYPE;
using Self = pf::Ref<ZuUIL_ExperimentPart_Preset>;

namespace {

constexpr ZuE_TOOGLE_GROUP kGroupTabs = ZuE_TOOGLE_GROUP::L_Experiment_Preset_Group;
constexpr const char* kNameRequest = "즐겨찾기 제목을 입력해주세요.";

// Pads the number to two digits, so TabName(1) gives "UIL_SmallTab_01". BuildTemplate, Start and
// UpdateGroupTabs all build names here, which keeps the created objects and the lookups in step.
// The longer prefix has 35 characters, so a two-digit name fits the buffer; snprintf would cut a
// longer one.
std::string Numbered(const char* prefix, int n) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%02d", prefix, n);
    return name;
}
std::string TabName(int n) { return Numbered("UIL_SmallTab_", n); }
std::string OptionName(int n) { return Numbered("UIL_Experiment_Preset_Group_Option_", n); }

void SetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Without a message box nothing is shown and the handler is dropped, so a question that can't be
// asked counts as not confirmed.
void ShowBox(const char* key, ZuE_MESSAGE_BOX_TYPE type, Callback_MESSAGE_BOX handler = {}) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, type, std::move(handler));
}

// A list reply is the player's whole list; one without a group is not one.
bool HasGroups(const NavPresetApi::listResult& reply) {
    if (!reply.navPresetGroups.empty()) return true;
    ZuLogger::LogWarning("[ZuUIL_ExperimentPart_Preset] the preset list came without groups; the page is kept");
    return false;
}

} // namespace

// ---- group tab ----

void ZuUIL_ExperimentPart_Preset::GroupTabInfo::SetGroupName(const std::string& name) {
    const std::string text = name.empty() ? LocalizationDB::Dynamic("즐겨찾기") : name;
    ZuUIManager::Instance().SetUILabel(obj.Get(), "Label_UnSelected", text, false);
    ZuUIManager::Instance().SetUILabel(obj.Get(), "Label_Selected", text, false);
}

// The click handler keeps a pointer to this tab record. The records live in a vector, so that
// vector must not grow, shrink or be reordered once callbacks are bound; Start adds all the
// records before UpdateGroupTabs binds any.
void ZuUIL_ExperimentPart_Preset::GroupTabInfo::SetCallback(std::function<void(const NavPresetGroup&)> cb) {
    if (!obj) return;
    ZuUITabButton::EventClick(kGroupTabs, obj.Get(), obj->Name(), [this, cb = std::move(cb)] {
        // The group is read at click time, so a click gets the copy stored by the latest
        // UpdateGroupTabs, and a tab whose group was reset does nothing.
        if (presetGroup && cb) cb(*presetGroup);
    });
}

// Every option bar has a "Btn_Edit" of its own, so the search starts at this tab's bar and not at
// the page.
void ZuUIL_ExperimentPart_Preset::GroupTabInfo::SetEditCallback(std::function<void()> cb) {
    if (optionObj) ZuUIButton::EventClick(optionObj.Get(), "Btn_Edit", std::move(cb));
}

void ZuUIL_ExperimentPart_Preset::GroupTabInfo::SetDeleteCallback(std::function<void()> cb) {
    if (optionObj) ZuUIButton::EventClick(optionObj.Get(), "Btn_Delete", std::move(cb));
}

// ---- page ----

void ZuUIL_ExperimentPart_Preset::Awake() {
    pf::SceneObject* root = gameObject();
    _groupTabTable = ZuObjectFinder::FindChild(root, "Table_Tab");
    if (_groupTabTable)
        _addGroupBtnObj = ZuUIButton::EventClick(_groupTabTable.Get(), "Btn_AddGroup", [this] {
            OnClick_Btn_PurchaseGroup();
        });
    _groupOptionGrid = ZuObjectFinder::FindChild(root, "Grid_Options");
    _itemGrid = ZuObjectFinder::FindChild(root, "Grid_Item");
    ZuUIManager::Instance().SetUILabel(root, "Label_Info", "즐겨찾기설명내용", true);
}

void ZuUIL_ExperimentPart_Preset::Start() {
    for (int n = 1; n <= MAX_GROUP_COUNT; ++n) {
        // A record is added even when its objects are not found, so the index of a record always
        // equals the tab number minus one.
        GroupTabInfo& tab = _groupTabInfoList.emplace_back();
        if (_groupTabTable) tab.obj = ZuObjectFinder::FindChild(_groupTabTable.Get(), TabName(n));
        if (_groupOptionGrid) tab.optionObj = ZuObjectFinder::FindChild(_groupOptionGrid.Get(), OptionName(n));
        // Tabs 2 to 5 stay hidden until UpdateGroupTabs finds a group for them.
        if (n >= 2) {
            SetActive(tab.obj, false);
            SetActive(tab.optionObj, false);
        }
    }
    for (int i = 0; _itemGrid && i < SLOT_COUNT; ++i) {
        auto* item = ZuUIManager::Instance().CreateUI<ZuUIL_Experiment_Preset_Item>(_itemGrid.Get(), kItemTemplate, true);
        // Stopping at the first failure keeps the list free of gaps: the widget at position 3 is
        // the one for slotNum 3. UpdateItemList and IndexOf depend on this, and they cope with a
        // shorter list.
        if (!item) break;
        item->Init(this);
        _itemList.emplace_back(item);
    }
    if (auto* grid = _itemGrid ? _itemGrid->GetComponent<pf::ui::Grid>() : nullptr) grid->Reposition();
}

void ZuUIL_ExperimentPart_Preset::_ChangePart() {
    // The callback runs only after a reply with at least one group, so front() is valid here. The
    // raw this is enough because RequestPresetGroups checks its Ref just before the call.
    RequestPresetGroups([this] {
        // The tabs come first because UpdateOptionList reads the group copies that UpdateGroupTabs
        // stores in them.
        UpdateGroupTabs();
        UpdateOptionList();
        UpdateItemList(&_presetGroupList.front().presets);
    });
}

void ZuUIL_ExperimentPart_Preset::_ClosePart() {
    _selectedGroupIndex = 0;
    _selectedSlotIndex = 0;
}

void ZuUIL_ExperimentPart_Preset::RequestPresetGroups(std::function<void()> received) {
    Self self(this);
    NavPresetApi::RequestList([self, received = std::move(received)](const NavPresetApi::listResult& reply) {
        if (!self || !HasGroups(reply)) return;
        self->ReplaceGroups(reply.navPresetGroups);
        if (received) received();
    });
}

// The list is taken by value, so a caller may pass _presetGroupList itself. The move ends the life
// of the old groups: pointers from SelectedGroup and iterators into the list must not be used
// after this call.
void ZuUIL_ExperimentPart_Preset::ReplaceGroups(std::vector<NavPresetGroup> groups) {
    _presetGroupList = std::move(groups);
    if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->p_presetGroups = _presetGroupList;
}

void ZuUIL_ExperimentPart_Preset::UpdateGroupTabs() {
    // Groups beyond the fifth have no tab and are not drawn, though they stay in the list.
    const int count = std::min<int>(static_cast<int>(_presetGroupList.size()), MAX_GROUP_COUNT);
    for (int i = 0; i < static_cast<int>(_groupTabInfoList.size()); ++i) {
        GroupTabInfo& tab = _groupTabInfoList[i];
        // A tab without a group drops its old copy as well, so that UpdateOptionList hides its
        // option bar and a click finds nothing to pass on.
        if (i >= count) {
            tab.presetGroup.reset();
            SetActive(tab.obj, false);
            continue;
        }
        tab.presetGroup = _presetGroupList[i];
        SetActive(tab.obj, true);
        tab.SetGroupName(tab.presetGroup->groupName);
        tab.SetCallback([this](const NavPresetGroup& group) { OnClick_Tab_Group(group); });
        tab.SetEditCallback([this] { OnClick_Btn_GroupOption_Edit(); });
        tab.SetDeleteCallback([this] { OnClick_Btn_GroupOption_Delete(); });
        // Each tab moves in front of the one before it, so the children end up in reverse. With
        // three groups the order becomes add button, tab 3, tab 2, tab 1. The add button has to be
        // moved after the loop to come first, and Reposition has to follow all the moves.
        if (tab.obj) tab.obj->transform()->SetAsFirstSibling();
    }
    if (_addGroupBtnObj) {
        _addGroupBtnObj->transform()->SetAsFirstSibling();
        _addGroupBtnObj->SetActive(static_cast<int>(_presetGroupList.size()) < MAX_GROUP_COUNT);
    }
    if (auto* table = _groupTabTable ? _groupTabTable->GetComponent<pf::ui::Table>() : nullptr) table->Reposition();
    // The selected groupNum is used as a tab position here: 2 lights "UIL_SmallTab_03". This holds
    // as long as the groups are listed in groupNum order from 0.
    ZuUITabButton::ActiveTabButtonUI(kGroupTabs, TabName(_selectedGroupIndex + 1));
}

void ZuUIL_ExperimentPart_Preset::UpdateOptionList() {
    for (GroupTabInfo& tab : _groupTabInfoList)
        SetActive(tab.optionObj, tab.presetGroup && tab.presetGroup->groupNum == _selectedGroupIndex);
}

void ZuUIL_ExperimentPart_Preset::OnClick_Tab_Group(const NavPresetGroup& group) {
    // The number is taken first, then the group is looked up again in the page's list. The
    // argument is the tab's copy, which can lag behind a slot change made in the list.
    _selectedGroupIndex = group.groupNum;
    UpdateOptionList();
    if (NavPresetGroup* shown = SelectedGroup()) UpdateItemList(&shown->presets);
}

void ZuUIL_ExperimentPart_Preset::UpdateItemList(const std::vector<NavPreset>* presets) {
    if (!presets) return;
    // All slots are cleared before the fill because a group may list fewer presets than there are
    // slots. With presets for slots 0 and 5 only, the other slots must not keep items of the group
    // shown before.
    for (auto& item : _itemList)
        if (item) item->SetData(nullptr);
    const ItemDB* items = GameDB::item();
    for (const NavPreset& preset : *presets) {
        // A slot number outside the created widgets is skipped; with eight widgets, 0 to 7 are
        // drawn.
        if (preset.slotNum < 0 || preset.slotNum >= static_cast<int>(_itemList.size())) continue;
        // Item 0 is an emptied slot: it stays empty, and the rest still show.
        if (preset.item == 0 || !items) continue;
        if (ZuUIL_Experiment_Preset_Item* slot = _itemList[preset.slotNum].Get()) slot->SetData(&items->Find(preset.item));
    }
}

// The result points into _presetGroupList and is good only until the next ReplaceGroups. Code that
// waits for a reply keeps an id or a copy instead.
NavPresetGroup* ZuUIL_ExperimentPart_Preset::SelectedGroup() {
    auto found = std::find_if(_presetGroupList.begin(), _presetGroupList.end(),
                              [&](const NavPresetGroup& group) { return group.groupNum == _selectedGroupIndex; });
    return found == _presetGroupList.end() ? nullptr : &*found;
}

// The position found is the slotNum. A null item gives -1 even if some entry's Ref is empty, since
// the null check comes before the comparison.
int ZuUIL_ExperimentPart_Preset::IndexOf(const ZuUIL_Experiment_Preset_Item* item) const {
    for (int i = 0; i < static_cast<int>(_itemList.size()); ++i)
        if (item && _itemList[i].Get() == item) return i;
    return -1;
}

// ---- slots ----

void ZuUIL_ExperimentPart_Preset::SelectItem(ZuUIL_Experiment_Preset_Item* item) {
    const int index = IndexOf(item);
    // A widget that isn't in the list leaves the earlier selection as it was.
    if (index < 0) return;
    _selectedSlotIndex = index;
}

void ZuUIL_ExperimentPart_Preset::SetData_SelectedItem(const ItemData& itemData, std::function<void()> callback) {
    NavPresetGroup* group = SelectedGroup();
    if (!group) return;
    // The slot is fixed when the request is made, so choosing another slot before the reply does
    // not move the item.
    const int slotNum = _selectedSlotIndex;
    auto& presets = group->presets;
    const auto inSlot = std::find_if(presets.begin(), presets.end(),
                                     [&](const NavPreset& preset) { return preset.slotNum == slotNum; });
    const bool anyEmptied =
        std::any_of(presets.begin(), presets.end(), [](const NavPreset& preset) { return preset.item == 0; });
    NavPreset sent{0, group->groupId, slotNum, itemData.code};
    if (inSlot != presets.end() && !anyEmptied) {
        inSlot->item = itemData.code;
        sent = *inSlot;
    }
    Self self(this);
    // Only the address of the row is kept until the reply, so the caller must pass a row that
    // lives that long, not a temporary.
    const ItemData* shown = &itemData;
    NavPresetApi::RequestChangePresetItem(
        sent, [self, slotNum, shown, callback = std::move(callback)](const NavPresetApi::listResult& reply) {
            if (!self) return;
            // A reply without groups keeps the current list, but the tabs, the slot and the
            // caller's callback are still handled.
            if (HasGroups(reply)) self->ReplaceGroups(reply.navPresetGroups);
            self->UpdateGroupTabs();
            if (slotNum < static_cast<int>(self->_itemList.size()) && self->_itemList[slotNum])
                self->_itemList[slotNum]->SetData(shown);
            if (callback) callback();
        });
}

void ZuUIL_ExperimentPart_Preset::DeleteItem(ZuUIL_Experiment_Preset_Item* item) {
    const int index = IndexOf(item);
    NavPresetGroup* group = SelectedGroup();
    if (index < 0 || !group) return;
    auto preset = std::find_if(group->presets.begin(), group->presets.end(),
                               [&](const NavPreset& p) { return p.slotNum == index; });
    if (preset == group->presets.end()) return;
    // The record stays in the list with item 0, and that same record is sent; UpdateItemList then
    // leaves its slot empty.
    preset->item = 0;
    Self self(this);
    // The copy is taken after the item was set to 0, so it already has the emptied slot. It must
    // be a copy because the reload replaces the list that group points into.
    NavPresetApi::RequestChangePresetItem(*preset, [self, before = *group](const NavPresetApi::listResult&) {
        if (!self) return;
        self->RequestPresetGroups([self, before] {
            if (!self) return;
            self->UpdateGroupTabs();
            self->UpdateOptionList();
            self->UpdateItemList(&before.presets);
        });
    });
}

// ---- group options ----

void ZuUIL_ExperimentPart_Preset::OnClick_Btn_GroupOption_Delete() {
    // The delete, rename and purchase buttons share this check: while MatchingRuns() is true they
    // do nothing, and no box opens.
    if (dw::research::MatchingRuns()) return;
    Self self(this);
    ShowBox("즐겨찾기에 등록된 아이템을 모두 비우시겠습니까?", ZuE_MESSAGE_BOX_TYPE::OK_CANCEL, [self](Confirm answer) {
        if (self && answer == Confirm::OK) self->RequestPresertGroupReset();
    });
}

void ZuUIL_ExperimentPart_Preset::RequestPresertGroupReset() {
    const NavPresetGroup* group = SelectedGroup();
    if (!group) return;
    Self self(this);
    // The reply looks the group up again by groupId, because the list may have been replaced while
    // the request was under way.
    NavPresetApi::RequestResetGroup(*group, [self, groupId = group->groupId](const NavPresetApi::ResetGroupResult&) {
        if (!self) return;
        auto& list = self->_presetGroupList;
        auto reset = std::find_if(list.begin(), list.end(), [&](const NavPresetGroup& g) { return g.groupId == groupId; });
        if (reset == list.end()) return;
        reset->presets.clear();
        // The slots are redrawn before ReplaceGroups, which invalidates the iterator. Passing the
        // list to ReplaceGroups also carries the emptied group into the player's copy.
        self->UpdateItemList(&reset->presets);
        self->ReplaceGroups(list);
        self->UpdateGroupTabs();
    });
}

// Sets up what the rename and purchase boxes have in common; the caller adds its own fields and
// shows the box. The member pointers are called through the Ref, so an answer that comes after the
// page is gone is ignored.
void ZuUIL_ExperimentPart_Preset::AskName(const std::shared_ptr<ZuMessageBoxInfo_Input>& request,
                                          void (ZuUIL_ExperimentPart_Preset::*fail)(Confirm),
                                          void (ZuUIL_ExperimentPart_Preset::*named)(const std::string&)) {
    request->message = LocalizationDB::Dynamic(kNameRequest);
    request->type = ZuE_MESSAGE_BOX_TYPE::OK;
    Self self(this);
    request->handler = [self, fail](Confirm answer) {
        if (self) (self.Get()->*fail)(answer);
    };
    request->onChangeCallback = [self, named](const std::string& name) {
        if (self) (self.Get()->*named)(name);
    };
}

void ZuUIL_ExperimentPart_Preset::OnClick_Btn_GroupOption_Edit() {
    if (dw::research::MatchingRuns()) return;
    auto request = std::make_shared<ZuMessageBoxInfo_Input>();
    request->textOK = "확인";
    AskName(request, &ZuUIL_ExperimentPart_Preset::FailEditGroupName, &ZuUIL_ExperimentPart_Preset::EditGroupName);
    if (auto* box = ZuUIManager::Instance().p_messageBox_input<ZuUIG_BoxBase>()) box->ShowMessage(request);
}

void ZuUIL_ExperimentPart_Preset::FailEditGroupName(Confirm answer) {
    // The refused name's error box answers ERROR_OK: the player types again.
    if (answer == Confirm::ERROR_OK) OnClick_Btn_GroupOption_Edit();
}

void ZuUIL_ExperimentPart_Preset::EditGroupName(const std::string& name) {
    NavPresetGroup* group = SelectedGroup();
    if (!group) return;
    // The name goes into the page's list at once, while the tab label and the player's copy follow
    // when the server has replied.
    group->groupName = name;
    Self self(this);
    NavPresetApi::RequestChangeGroupName(*group, [self](const NavPresetApi::ResetGroupResult&) {
        if (!self) return;
        self->ReplaceGroups(self->_presetGroupList);
        self->UpdateGroupTabs();
        ShowBox("즐겨찾기 이름이 변경되었습니다.", ZuE_MESSAGE_BOX_TYPE::OK);
    });
}

// ---- purchase ----

std::string ZuUIL_ExperimentPart_Preset::GroupProductId(int groupCount) {
    // The count is the number of groups owned before the purchase: with one group the id is
    // "NPE001", with four "NPE004".
    return "NPE00" + std::to_string(groupCount);
}

void ZuUIL_ExperimentPart_Preset::OnClick_Btn_PurchaseGroup() {
    if (dw::research::MatchingRuns()) return;
    const std::string productId = GroupProductId(static_cast<int>(_presetGroupList.size()));
    const ProductDB* products = GameDB::product();
    const Duskwarden::Model::Product* product = products ? products->Find(productId) : nullptr;
    if (!product) {
        ZuLogger::LogError(pf::Format("[OnClick_Btn_PurchaseGroup] product is null <product id : {0}>", productId));
        return;
    }
    auto request = std::make_shared<ZuMessageBoxInfo_Input_Purchase>();
    request->purchaseMethod = static_cast<int>(Duskwarden::Model::PurchaseMethod::GOLD);
    // The fraction is dropped, not rounded: a price of 1200.75 is shown as 1200.
    request->price = static_cast<int>(std::trunc(product->price));
    AskName(request, &ZuUIL_ExperimentPart_Preset::FailPurchaseGroup, &ZuUIL_ExperimentPart_Preset::PurchaseGroup);
    if (auto* box = ZuUIManager::Instance().p_messageBox_input_purchase<ZuUIG_BoxBase>()) box->ShowMessage(request);
}

void ZuUIL_ExperimentPart_Preset::FailPurchaseGroup(Confirm answer) {
    // Starting the purchase again looks the product up once more, so the id and price fit the
    // number of groups held by then.
    if (answer == Confirm::ERROR_OK) OnClick_Btn_PurchaseGroup();
}

void ZuUIL_ExperimentPart_Preset::PurchaseGroup(const std::string& name) {
    Self self(this);
    NavPresetApi::RequestAddGroup(name, [self](const NavPresetApi::AddGroupResult& reply) {
        if (!self) return;
        // The new group is added to a copy, and ReplaceGroups then updates page and player
        // together. The selection does not change; going from four groups to five also hides the
        // add button in UpdateGroupTabs.
        std::vector<NavPresetGroup> list = self->_presetGroupList;
        list.push_back(reply.navPresetGroup);
        self->ReplaceGroups(std::move(list));
        self->UpdateGroupTabs();
        ShowBox("상품 구매 성공", ZuE_MESSAGE_BOX_TYPE::OK);
        auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
        if (ZuUIL_LobbyGlobalUI_NaviBar* bar = overlay ? overlay->p_lobbyNaviBar() : nullptr) bar->GoodsListRefresh();
    });
}

// ---- template ----

void ZuUIL_ExperimentPart_Preset::BuildTemplate(pf::SceneObject& part) {
    using namespace dw::templates;
    // The object names here are the ones Awake, Start and the tab callbacks look up, so a name
    // must change in both places. Tabs are all placed at 0, 0 because the Table arranges them on
    // Reposition.
    pf::SceneObject* tabs = Place(part, "Table_Tab", -600, 380);
    tabs->AddComponent<pf::ui::Table>();
    for (int n = 1; n <= MAX_GROUP_COUNT; ++n) {
        pf::SceneObject* tab = Hit<pf::ui::Sprite>(*tabs, TabName(n).c_str(), 0, 0, 160, 60, 10)->gameObject();
        pf::SceneObject* selected = Place(*tab, "Selected", 0, 0);
        selected->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*selected, "Label_Selected", 0, 0, 12);
        Caption(*tab, "Label_UnSelected", 0, 0, 11);
    }
    Hit<pf::ui::Sprite>(*tabs, "Btn_AddGroup", 0, 0, 60, 60, 10);
    pf::SceneObject* options = Place(part, "Grid_Options", 500, 380);
    options->AddComponent<pf::ui::Grid>();
    for (int n = 1; n <= MAX_GROUP_COUNT; ++n) {
        pf::SceneObject* bar = Place(*options, OptionName(n).c_str(), 0, 0);
        Hit<pf::ui::Sprite>(*bar, "Btn_Edit", -60, 0, 100, 60, 10);
        Hit<pf::ui::Sprite>(*bar, "Btn_Delete", 60, 0, 100, 60, 10);
    }
    // The slot grid is left empty: Start creates the slot widgets in it.
    Place(part, "Grid_Item", -700, 200)->AddComponent<pf::ui::Grid>();
    Caption(part, "Label_Info", 0, -400, 5);
}
