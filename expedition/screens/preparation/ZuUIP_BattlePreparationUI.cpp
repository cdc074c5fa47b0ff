/*
 * Runs the preparation screen shown before a search: bag and storage panels, the team, the start
 * timer and the popups opened from them. Show fills the panels and starts the timer, at once or
 * after the tutorial page; the button, the command and the countdown all end in OnGameStart.
 * Requests from the other screens arrive through OnEvent, which unpacks them for the methods that
 * change the run's two inventories or a unit. Those methods read the inventories afresh from the
 * game manager, change them first and redraw the panels afterwards, so the panels hold no truth of
 * their own.
 */
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ItemBaseStat.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/map/ZuUIP_Expedition_AreaDetailPopUpUI.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/explore/scene/ZuUIP_TutorialGuideUI.h"
#include "expedition/explore/search/FindsInputContext.h"
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemPopups.h"
#include "expedition/screens/item/ZuUIP_ItemUsePopUpUI.h"
#include "expedition/screens/preparation/ZuUIP_BattlePreparationUI_Inventory.h"
#include "expedition/screens/preparation/ZuUIP_PreparationTeamUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "expedition/session/units/ZuPvECharacter.h"
#include "expedition/session/units/ZuPvETeam.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

using PrepItem = Duskwarden::Model::FieldItem;
using PrepAbility = Duskwarden::Model::ItemBaseAbility;
using PrepId = ZuE_EVENT_MESSAGE_ID;
using PrepObj = ZuE_OBJECT_ID;

void PrepToast(std::string_view key) {
    ZuUIP_ToastMsgUI::Instance()->Show(LocalizationDB::Dynamic(key), ZuUIP_BattlePreparationUI::kToastSeconds, nullptr);
}

// The first entry with the ability wins; null means the item has no such stat, which callers must
// check.
const ItemBaseStat* PrepStat(const ItemData& row, PrepAbility ability) {
    for (const ItemBaseStat& stat : row.properties)
        if (stat.baseAbility == ability) return &stat;
    return nullptr;
}

// The inventory's own stack of a request's item: requests carry copies.
PrepItem* PrepHeldStack(Duskwarden::Model::Inventory& inven, const PrepItem& item) {
    // Both codes must match, and the first such stack is taken. The pointer leads into the
    // inventory itself, so it must not be used after that inventory has changed.
    for (PrepItem* each : inven.GetAllItems())
        if (each && each->item == item.item && each->fieldItemCode == item.fieldItemCode) return each;
    return nullptr;
}

// The storage sort's groups: item type codes in the order laid out, with
// the stat each group is ordered by after the grade (NONE: no stat key).
struct PrepSortGroup {
    std::int32_t itemType;
    PrepAbility stat;
};
// The position in this table is the sort rank: type 8 has rank 0 and comes first, type 12 has rank
// 11 and comes last. A type that is not listed keeps rank 12 and follows them all. Keep the array
// size equal to the number of rows, since missing rows would become zeroed groups.
constexpr std::array<PrepSortGroup, 12> kPrepSortGroups = {{
    {8, PrepAbility::ITEM_AP},        // weapon
    {3, PrepAbility::ITEM_DP},        // head
    {2, PrepAbility::ITEM_DP},        // chest
    {1, PrepAbility::ITEM_DP},        // arm
    {4, PrepAbility::ITEM_DP},        // leg
    {5, PrepAbility::ITEM_DP},        // trinket
    {6, PrepAbility::ITEM_HPRCVRY},   // health food
    {7, PrepAbility::ITEM_SPRCVRY},   // stamina food
    {10, PrepAbility::NONE},          // ammunition: loadable type, ascending
    {13, PrepAbility::NONE},          // material
    {9, PrepAbility::NONE},           // enhancement
    {12, PrepAbility::TRUE_DMG_TRAP}, // trap
}};
// Used by the sort, where this group has its own order, and by Use to recognise ammunition.
constexpr std::int32_t kPrepAmmoType = 10;

// The default group lies one past the table, so an item without a table row or a listed type sorts
// behind the known groups.
struct PrepSortKey {
    std::size_t group = kPrepSortGroups.size();
    std::int32_t grade = 0;
    bool hasStat = false;
    float stat = 0.f;
    std::int32_t code = 0;
    std::int32_t loadable = 0;
};

// Gathers everything the comparison needs once per item, so sorting does no table lookups while it
// compares.
PrepSortKey PrepKeyOf(const PrepItem& item) {
    PrepSortKey key;
    const ItemData* row = item.GetItemData();
    if (!row) return key;
    key.grade = static_cast<std::int32_t>(row->itemGrade);
    key.code = row->code;
    key.loadable = static_cast<std::int32_t>(row->loadableType);
    for (std::size_t g = 0; g < kPrepSortGroups.size(); ++g)
        if (kPrepSortGroups[g].itemType == row->itemTypeCode) {
            key.group = g;
            if (kPrepSortGroups[g].stat != PrepAbility::NONE)
                if (const ItemBaseStat* stat = PrepStat(*row, kPrepSortGroups[g].stat)) {
                    key.hasStat = true;
                    key.stat = stat->value;
                }
            break;
        }
    return key;
}

// Whether a comes before b (a strict weak order; ties keep storage order
// through the stable sort).
bool PrepBefore(const PrepSortKey& a, const PrepSortKey& b) {
    // The group outranks everything else: the weakest weapon still stands before the best head
    // piece.
    if (a.group != b.group) return a.group < b.group;
    // Ammunition is ordered by its loadable type alone; equal types count as ties whatever their
    // grade or code. The range check keeps unlisted items, whose group is 12, from reading past
    // the table.
    if (a.group < kPrepSortGroups.size() && kPrepSortGroups[a.group].itemType == kPrepAmmoType)
        return a.loadable < b.loadable;
    // Higher grades come first, before the stat is looked at: a grade 4 weapon with 10 attack
    // stands before a grade 3 weapon with 50.
    if (a.grade != b.grade) return a.grade > b.grade;
    if (a.group < kPrepSortGroups.size() && kPrepSortGroups[a.group].stat != PrepAbility::NONE) {
        // An item that has the stat goes before one without it, so a missing stat is never
        // compared as if it were a real 0.
        if (a.hasStat != b.hasStat) return a.hasStat;
        if (a.hasStat && a.stat != b.stat) return a.stat > b.stat;
    }
    // The last key, higher codes first. Two stacks of the same item are equal here and keep their
    // storage order.
    return a.code > b.code;
}

} // namespace

ZuUIP_BattlePreparationUI::ZuUIP_BattlePreparationUI() = default;

// A copy finds its own parts again in Initialize.
ZuUIP_BattlePreparationUI::ZuUIP_BattlePreparationUI(const ZuUIP_BattlePreparationUI& other)
    : ZuUIComponentManager(other) {}

ZuUIP_BattlePreparationUI::~ZuUIP_BattlePreparationUI() = default;

// Finds the screen's parts once. Show calls it too, so the panels exist before they are filled
// even if the screen was not initialised earlier.
void ZuUIP_BattlePreparationUI::Initialize() {
    if (_initialized) return;
    _initialized = true;
    // --- team item craft ---
    MakeTeamItemCraft();
    pf::Transform* self = transform();
    // A layout without one of the sub-screens goes on without it.
    if (auto* team = FindComponent<ZuUIP_PreparationTeamUI>(self, "UIP_TeamUI", true))
        _uiTeam = pf::Ref<ZuUIP_PreparationTeamUI>(AddUI(team, true, true));
    if (auto* area = FindComponent<ZuUIP_Expedition_AreaDetailPopUpUI>(self, "Popup_AreaDetail", true))
        _uiAreaItemPopup = pf::Ref<ZuUIP_Expedition_AreaDetailPopUpUI>(AddUI(area, false, true));
    if (!_uiItemUsePopup)
        if (auto* itemUse = FindComponent<ZuUIP_ItemUsePopUpUI>(self, "UIP_ItemUsePopUp", true))
            _uiItemUsePopup = pf::Ref<ZuUIComponent>(AddUI(itemUse, false, true));
    // The capacities must be read before the two panels are built, because their constructors take
    // them. Without a run the members keep the values they had.
    if (const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager()) {
        _bagCapacity = run->INVENTORY_BAG_CAPACITY;
        _warehouseCapacity = run->INVENTORY_WAREHOUSE_CAPACITY;
    }
    // One slot template is loaded and shared by the bag and the storage panel.
    auto* resources = dw::RoleOf<dw::CoreResources>();
    _templateItem = resources ? resources->LoadTemplate(SLOT_TEMPLATE) : nullptr;
    if (pf::SceneObject* bagObj = FindChildObject(self, "Bag")) {
        _uiBag = std::make_unique<BagUI>(bagObj, _bagCapacity);
        _uiBag->SetTemplate(_templateItem);
        SetLabel(bagObj->transform(), "Label_Bag", LocalizationDB::Dynamic("PVE_READY_BAG_TITLE_01"));
    }
    if (pf::SceneObject* whObj = FindChildObject(self, "Warehouse")) {
        _uiWarehouse = std::make_unique<WarehouseUI>(whObj, _warehouseCapacity);
        _uiWarehouse->SetTemplate(_templateItem);
        SetLabel(whObj->transform(), "Label_Title", LocalizationDB::Dynamic("PVE_READY_STORAGE_TITLE_01"));
    }
    // The button callbacks hold this reference and test it before use, because a click handler may
    // outlive the screen.
    pf::Ref<ZuUIP_BattlePreparationUI> me(this);
    // The button's object, none when the layout has no such button.
    const auto bind = [self](std::string_view name, ZuUIButton::ClickCallback onClick) -> pf::SceneObject* {
        pf::SceneObject* button = FindChildObject(self, name);
        return button ? ZuUIButton::EventClick(button, std::move(onClick)) : nullptr;
    };
    bind("Button_MapItem", [me] {
        if (me) me->OpenAreaDetail();
    });
    bind("Button_Dictionary", [] { ZuUIP_SceneUI::Open_ItemDicUI(); });
    bind("Button_Start", [me] {
        if (me) me->OnGameStart();
    });
    if (pf::SceneObject* sort = bind("Button_Rearrange", [me] {
            if (me) me->OnSort();
        })) {
        // The collider and the sprite are kept so that SetEnable_Sort can block and dim the button
        // later.
        _sortCollider = pf::Ref<pf::BoxCollider>(sort->GetComponent<pf::BoxCollider>());
        _sortSprite = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(sort->transform(), "Sprite_Rearrange", true));
    }
    SetLabel(self, "Label_Start", LocalizationDB::Dynamic("PVE_READY_START_SKIP_BTN_01"));
    _labelTime = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(self, "Label_Time", true));
    SetLabel(_labelTime.Get(), LocalizationDB::Dynamic("PVE_READY_START_TIME_LABEL_01"));
    _timer = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(self, "Label_Timer", true));
    _infinity = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(self, "Sprite_Icon", true));
    SetActive(static_cast<pf::Component*>(_infinity.Get()), false);
    // Texts for the time before the first refresh; a capacity of 20 gives "0 / 20".
    _bagCountText = pf::Format("0 / {0}", _bagCapacity);
    _warehouseCountText = pf::Format("0 / {0}", _warehouseCapacity);
    // The flag records that the receiver was really added, so OnDestroy removes it only in that
    // case.
    if (!_registered && ZuPvEScene::p_sEventMgr()) {
        ZuPvEScene::AddReceiver(this);
        _registered = true;
    }
}

void ZuUIP_BattlePreparationUI::OnDestroy() {
    if (_registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    _registered = false;
}

// Asked for anew on each use instead of being stored, since the inventory belongs to the run. Null
// when there is no run.
Duskwarden::Model::Inventory* ZuUIP_BattlePreparationUI::bag() const {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run ? &run->p_Bag : nullptr;
}

Duskwarden::Model::Inventory* ZuUIP_BattlePreparationUI::warehouse() const {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run ? &run->p_Warehouse : nullptr;
}

void ZuUIP_BattlePreparationUI::Show(std::int32_t fieldType, const ExpeditionAreaData& areaData,
                                     float preparationTime) {
    Show(fieldType, &areaData, preparationTime);
}

void ZuUIP_BattlePreparationUI::Show(std::int32_t fieldType, const ExpeditionAreaData* areaData,
                                     float preparationTime) {
    p_fieldType = fieldType;
    if (!areaData) {
        ZuLogger::LogError("ExpeditionAreaData is null.");
        return;
    }
    Initialize();
    p_areaData = *areaData;
    p_preparationTime = preparationTime;
    // Allows OnGameStart to ask for a search again; it stays set from the previous preparation
    // until here.
    _started = false;
    // Numbers this call so that a guide callback left over from an earlier Show can be told apart.
    const int show = ++_showCount;
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager()) run->SetIsPreparation(true);
    // The team, bag and storage are filled before SetUI_Timer makes the screen visible.
    ShowTeam();
    RefreshBag();
    RefreshWarehouse();
    pf::Ref<ZuUIP_BattlePreparationUI> me(this);
    // While the guide page is up, neither the timer nor the screen itself is started, because
    // SetUI_Timer does both. The player therefore loses no preparation time to reading.
    _waitingForGuide = ZuUIP_TutorialGuideUI::Show(GUIDE_KEY, [me, show, preparationTime] {
        // Only the Show that offered the page waits for it.
        if (!me || !me->_waitingForGuide || me->_showCount != show) return;
        // Cleared first, so a second call of the same callback cannot restart the countdown.
        me->_waitingForGuide = false;
        me->SetUI_Timer(preparationTime);
    });
    if (!_waitingForGuide) SetUI_Timer(preparationTime);
    const Inventory* storage = warehouse();
    SetEnable_Sort(storage && storage->FieldItems.size() >= 2);
    FindsChangeInputContext(ZuE_PVE_COMMAND_STATE::Preparation);
}

// Stopping the routines matters most here: a countdown left running would ask for the search from
// a hidden screen. Clearing the guide flag likewise keeps a late guide callback from showing the
// screen again.
void ZuUIP_BattlePreparationUI::Hide() {
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager()) run->SetIsPreparation(false);
    p_fieldType = 0;
    p_areaData.reset();
    _waitingForGuide = false;
    StopAllRoutines();
    SetActive(false);
    SetActive(static_cast<pf::Component*>(_uiAreaItemPopup.Get()), false);
    SetActive(static_cast<pf::Component*>(_uiItemUsePopup.Get()), false);
    SetActive(static_cast<pf::Component*>(_teamItemCraft.Get()), false);
}

void ZuUIP_BattlePreparationUI::OnEnable() {
    ZuUIComponentManager::OnEnable();
    // The anchors are switched on at each enable, those on inactive children included, so the
    // layout is computed again for the current screen.
    for (pf::ui::Anchor* anchor : gameObject()->GetComponentsInChildren<pf::ui::Anchor>(true))
        anchor->SetEnabled(true);
    StartRoutine(RePositionBag(), "RePositionBag");
}

pf::Routine ZuUIP_BattlePreparationUI::RePositionBag() {
    // The bag is arranged at the end of the frame, after the widgets enabled in it have had their
    // turn.
    co_await pf::WaitForEndOfFrame{};
    if (_uiBag) _uiBag->RePosition();
}

// Shows the screen and starts the timer. An infinite time shows the infinity sign instead and
// starts no countdown, so only the button or the command can begin the search.
void ZuUIP_BattlePreparationUI::SetUI_Timer(float time) {
    SetActive(true);
    // An earlier countdown is stopped by name; otherwise two would write the same label and the
    // older one could start the search too soon.
    StopRoutine("Countdown");
    SetActive(static_cast<pf::Component*>(_labelTime.Get()), true);
    if (std::isinf(time)) {
        _infinityShown = true;
        _timerText.clear();
        SetLabel(_timer.Get(), _timerText);
        SetActive(static_cast<pf::Component*>(_timer.Get()), false);
        SetActive(static_cast<pf::Component*>(_infinity.Get()), true);
        return;
    }
    _infinityShown = false;
    SetActive(static_cast<pf::Component*>(_timer.Get()), true);
    SetActive(static_cast<pf::Component*>(_infinity.Get()), false);
    // The unscaled game clock: the device's wall clock may be set at will.
    StartRoutine(Countdown(pf::Time::UnscaledTimeAsDouble() + static_cast<double>(time)), "Countdown");
}

// Counts towards a fixed end moment instead of subtracting frame times, so slow frames add no
// drift. With 30 seconds from moment 100 the end is 130: at 117.25 the label reads "12.75", and
// the first frame after 130 starts the search.
pf::Routine ZuUIP_BattlePreparationUI::Countdown(double endMoment) {
    for (;;) {
        const double now = pf::Time::UnscaledTimeAsDouble();
        if (now > endMoment) {
            OnGameStart();
            co_return;
        }
        _timerText = pf::Format("{0:00.00}", endMoment - now);
        SetLabel(_timer.Get(), _timerText);
        co_await pf::WaitForEndOfFrame{};
    }
}

void ZuUIP_BattlePreparationUI::OnGameStart() {
    // The countdown is stopped on each call, also when the search has already been asked for.
    StopAllRoutines();
    // The start button, the command and the countdown may meet in one frame:
    // the search is asked for once.
    if (_started) return;
    _started = true;
    ++_startCount;
    // The screen does not hide itself here; it only posts the request to the scene.
    ZuPvEScene::RegistEvent(PrepId::SEARCH_ENTER_SEARCHING, PrepObj::SCENE_UI, PrepObj::SCENE, {});
}

// Sorts pairs of key and pointer, then copies the items out in that order. The given list stays
// unchanged, and the pointers are valid because it is not touched meanwhile.
std::vector<Duskwarden::Model::FieldItem>
ZuUIP_BattlePreparationUI::SortedWarehouse(const std::vector<FieldItem>& items) {
    std::vector<std::pair<PrepSortKey, const FieldItem*>> keyed;
    keyed.reserve(items.size());
    for (const FieldItem& item : items) keyed.emplace_back(PrepKeyOf(item), &item);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return PrepBefore(a.first, b.first); });
    std::vector<FieldItem> sorted;
    sorted.reserve(keyed.size());
    for (const auto& [key, item] : keyed) sorted.push_back(*item);
    return sorted;
}

void ZuUIP_BattlePreparationUI::OnSort() {
    Inventory* storage = warehouse();
    if (!storage || !_sortOffered) return;
    std::vector<FieldItem> sorted = SortedWarehouse(storage->FieldItems);
    // Guards the stored items: a result of another length is refused instead of replacing the
    // storage.
    if (sorted.size() != storage->FieldItems.size()) {
        ZuLogger::LogError("정렬 전/후 개수가 다르다.");
        return;
    }
    storage->FieldItems = std::move(sorted);
    RefreshWarehouse();
    // Sorted already: offered again once the storage changes.
    SetEnable_Sort(false);
}

// Fills one panel and its count text. A missing inventory is shown as an empty one; the empty list
// is static so that the reference to it stays valid.
void ZuUIP_BattlePreparationUI::SetUI_Inventory(const Inventory* inventory, bool storage) {
    static const std::vector<FieldItem> kNone;
    const std::vector<FieldItem>& items = inventory ? inventory->FieldItems : kNone;
    InventoryUI* panel = storage ? static_cast<InventoryUI*>(_uiWarehouse.get()) : _uiBag.get();
    if (panel) panel->Set(items);
    (storage ? _warehouseCountText : _bagCountText) =
        InventoryUI::CountText(items.size(), storage ? _warehouseCapacity : _bagCapacity);
    // Fewer than two items leave nothing to sort. Each storage refresh passes here, which is how
    // the button returns after a change.
    if (storage) SetEnable_Sort(items.size() >= 2);
}

void ZuUIP_BattlePreparationUI::UpdateUI_Inventory() {
    SetUI_Inventory(bag(), false);
    SetUI_Inventory(warehouse(), true);
    SetEnable_Sort(true);
}

// Keeps the flag, the look and the collider in step. OnSort tests the flag as well, so a call that
// does not come through the collider is also refused.
void ZuUIP_BattlePreparationUI::SetEnable_Sort(bool enabled) {
    _sortOffered = enabled;
    SetAlpha(_sortSprite.Get(), enabled ? 1.0f : 0.2f);
    SetEnable(_sortCollider.Get(), enabled);
}

void ZuUIP_BattlePreparationUI::RefreshBag() { SetUI_Inventory(bag(), false); }

void ZuUIP_BattlePreparationUI::RefreshWarehouse() { SetUI_Inventory(warehouse(), true); }

void ZuUIP_BattlePreparationUI::OpenAreaDetail() {
    if (ZuUIP_Expedition_AreaDetailPopUpUI* popup = _uiAreaItemPopup.Get())
        popup->Show(p_fieldType, p_areaData ? &*p_areaData : nullptr);
}

void ZuUIP_BattlePreparationUI::CloseAreaDetail() {
    ZuUIP_Expedition_AreaDetailPopUpUI* popup = _uiAreaItemPopup.Get();
    if (popup && popup->activeSelf()) popup->Close();
}

// Accepts the kind as the popup's enum or as a plain number, and the item as a table row or a
// field item. The third parameter, the unit, is optional; if the kind or the item is missing or of
// another type, nothing opens.
void ZuUIP_BattlePreparationUI::OpenCraft(const Duskwarden::Event::ZuEventMessage& eventMessage) {
    const auto& param = eventMessage.param;
    if (param.size() < 2) return;
    std::optional<std::int32_t> kind;
    if (const auto* type = param[0].TryValue<ZuUIP_CraftPopUpUI::ZuE_POPUP_TYPE>())
        kind = static_cast<std::int32_t>(*type);
    else if (const auto* number = param[0].TryValue<std::int32_t>())
        kind = *number;
    // The table's own row: the popup keeps the row beyond this message.
    std::optional<std::int32_t> code;
    if (const auto row = param[1].TryObject<const ItemData>()) code = row->code;
    else if (const FieldItem* item = param[1].TryValue<FieldItem>()) code = item->item;
    const ItemDB* table = GameDB::item();
    const ItemData* row = nullptr;
    // Both forms are reduced to the item's code and looked up again, so the popup receives a row
    // that lives as long as the table.
    if (!kind || !code || !table || !table->TryFindFast(*code, row) || !row) return;
    ZuUIP_SceneUI::OpenCraftPopup(*kind, row,
                                  param.size() > 2 ? param[2].TryObject<ZuPvECharacter>() : nullptr);
}

// The team part is refreshed by an event carrying the team, not by a direct call.
void ZuUIP_BattlePreparationUI::ShowTeam() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!run || !run->myTeam) return;
    ZuPvEScene::RegistEvent(PrepId::UPDATE_TEAM_INFO_UI, PrepObj::PREPARATION_UI, PrepObj::PREPARATION_TEAM_UI,
                            {pf::Box(run->myTeam)});
}

// Moves one stack between bag and storage. Room is checked before anything is removed, so a full
// target leaves the stack where it was and only shows a toast.
void ZuUIP_BattlePreparationUI::Move(const FieldItem* item, bool toWarehouse) {
    Inventory* from = toWarehouse ? bag() : warehouse();
    Inventory* to = toWarehouse ? warehouse() : bag();
    if (!item || !from || !to) return;
    if (!to->IsAddableItem(*item)) {
        PrepToast(toWarehouse ? "PVE_READY_EXCEPTION_ITEM_TM_01" : "PVE_READY_EXCEPTION_ITEM_TM_02");
        return;
    }
    std::optional<FieldItem> moved = from->RemoveItem(PrepHeldStack(*from, *item));
    // If nothing was removed, nothing is added, so a request for a stack that has gone cannot
    // create a second one.
    if (!moved) return;
    to->AddItem(std::move(*moved), false, false);
    RefreshBag();
    RefreshWarehouse();
}

// Works on the storage only; an item in the bag is not dropped by this.
void ZuUIP_BattlePreparationUI::Drop(const FieldItem* item) {
    Inventory* storage = warehouse();
    if (!item || !storage) return;
    storage->RemoveItem(PrepHeldStack(*storage, *item));
    RefreshWarehouse();
}

void ZuUIP_BattlePreparationUI::Unequip(const FieldItem* item, std::shared_ptr<ZuPvECharacter> unit) {
    Inventory* storage = warehouse();
    if (!item || !unit || !storage) return;
    // The storage must have room before the unit gives the item up, otherwise the item would have
    // no place to go.
    if (!storage->IsAddableItem(*item)) {
        PrepToast("PVE_READY_EXCEPTION_ITEM_TM_01");
        return;
    }
    const ItemData* row = item->GetItemData();
    if (!row) return;
    const FieldItem* worn = unit->GetEquipItem(row->itemType());
    // The slot may have changed since the request was made: unless the unit still wears this item,
    // nothing is taken off.
    if (!worn || worn->item != item->item) return;
    // Copied before the removal, because worn points at the unit's own item and may not be read
    // afterwards.
    FieldItem taken = *worn;
    unit->RemoveEquipItem(row->itemTypeCode);
    storage->AddItem(std::move(taken), false, false);
    RefreshWarehouse();
    // The first event asks for the unit's information again, the second refreshes the team part,
    // as both show the equipment.
    ZuPvEScene::RegistEvent(PrepId::OPEN_INFO_POPUP, PrepObj::BATTLE_TEAM_INFO_UI, PrepObj::BATTLE_BATTLE_UI,
                            {pf::Box(unit)});
    if (ZuPvEGameManager* run = ZuPvEScene::p_sGameManager())
        ZuPvEScene::RegistEvent(PrepId::UPDATE_TEAM_INFO_UI, PrepObj::TEAM_UI_INFO_POPUP,
                                PrepObj::PREPARATION_TEAM_UI, {pf::Box(run->myTeam)});
}

// Looks up the storage's own stack and equips that, since the request holds only a copy. The
// closing refresh runs even when nothing could be equipped.
void ZuUIP_BattlePreparationUI::Equip(const UseItemInfo* info) {
    if (!info) return;
    _useItemInfo = std::make_shared<UseItemInfo>(*info);
    Inventory* storage = warehouse();
    if (info->p_Target && info->p_FieldItem && storage)
        if (FieldItem* held = PrepHeldStack(*storage, *info->p_FieldItem))
            info->p_Target->EquipItem(held, storage);
    CommonEnding();
}

// Each kind checks first that the unit can profit, then takes the item from the storage, and
// applies the effect only if that succeeded. An early return therefore costs no item and needs no
// redraw. Kinds without a branch only reach the refresh.
void ZuUIP_BattlePreparationUI::Use(const UseItemInfo* info) {
    if (!info) return;
    _useItemInfo = std::make_shared<UseItemInfo>(*info);
    Inventory* storage = warehouse();
    if (!info->p_Target || !info->p_FieldItem || !storage) return;
    ZuPvECharacter& unit = *info->p_Target;
    const FieldItem& item = *info->p_FieldItem;
    const ItemData* row = item.GetItemData();
    if (!row) return;
    using Top = Duskwarden::Model::TopItemType;
    const Top top = row->GetTopCategory();
    if (top == Top::HEALTH_FOOD) {
        // Fullness is tested first, so the toast appears before the item's stat is even looked up.
        if (unit.p_CurHP() >= unit.p_MaxHP) {
            PrepToast("PVE_BATTLE_HP_FULL_TM");
            return;
        }
        const ItemBaseStat* stat = PrepStat(*row, PrepAbility::ITEM_HPRCVRY);
        if (!stat) return;
        // A fallen unit cannot be healed: the food would be lost for nothing.
        if (unit.p_CurHP() < 1.f) return;
        if (storage->UseItem(item.item, 1)) unit.RecoveryHP(stat->value, false);
    } else if (top == Top::STAMINA_FOOD) {
        if (unit.p_CurStamina() >= unit.p_MaxStamina) {
            PrepToast("PVE_BATTLE_SP_FULL_TM");
            return;
        }
        const ItemBaseStat* stat = PrepStat(*row, PrepAbility::ITEM_SPRCVRY);
        if (!stat) return;
        if (storage->UseItem(item.item, 1)) unit.RecoveryStamina(stat->value);
    } else if (row->itemTypeCode == kPrepAmmoType) {
        const FieldItem* weapon = unit.GetEquipItem(Duskwarden::Model::ItemType::WEAPON);
        const ItemData* weaponRow = weapon ? weapon->GetItemData() : nullptr;
        // Ammunition needs a worn projectile weapon that loads the same type; arrows are not spent
        // on a gun that takes bullets.
        if (!weaponRow || !weaponRow->IsPVEProjectileWeapon() || weaponRow->loadableType != row->loadableType) return;
        using Loads = Duskwarden::Model::LoadableType;
        using Kind = Duskwarden::Model::ZuE_WEAPON_TYPE;
        std::int32_t count = unit.GetLoadableAMMOCount();
        // No room left in the weapon. Only the gun with bullets and the bow with arrows have a
        // toast; other pairs end silently.
        if (count < 1) {
            if (weaponRow->weaponType == Kind::GUN && row->loadableType == Loads::BULLET)
                PrepToast("PVE_BATTLE_BULLET_FULL_TM");
            else if (weaponRow->weaponType == Kind::BOW && row->loadableType == Loads::ARROW)
                PrepToast("PVE_BATTLE_ARROW_FULL_TM");
            return;
        }
        // Takes no more than fits and no more than the stack holds: room for 12 with a stack of 5
        // gives 5, room for 3 with a stack of 20 gives 3.
        count = std::min(count, item.quantity);
        if (count >= 1 && storage->UseItem(item.item, count)) unit.RecoveryAMMO(count);
    }
    RefreshBag();
    CommonEnding();
}

// The shared end of Equip and Use. The request is forgotten last, after the storage and the team
// have been refreshed.
void ZuUIP_BattlePreparationUI::CommonEnding() {
    RefreshWarehouse();
    ShowTeam();
    _useItemInfo.reset();
}

void ZuUIP_BattlePreparationUI::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    const auto& param = eventMessage.param;
    // These three readers give null when the parameter is missing or of another type, and the
    // methods they feed return on null, so an incomplete message changes nothing. The item and
    // request pointers lead into this message and must be copied to be kept.
    const auto itemAt = [&param](std::size_t i) -> const FieldItem* {
        return i < param.size() ? param[i].TryValue<FieldItem>() : nullptr;
    };
    const auto unitAt = [&param](std::size_t i) -> std::shared_ptr<ZuPvECharacter> {
        return i < param.size() ? param[i].TryObject<ZuPvECharacter>() : nullptr;
    };
    const auto useAt = [&param](std::size_t i) -> const UseItemInfo* {
        return i < param.size() ? param[i].TryValue<UseItemInfo>() : nullptr;
    };
    switch (static_cast<PrepId>(eventMessage.eventId)) {
    case PrepId::PREPARATION_BAG2WAREHOUSE:
        Move(itemAt(0), true);
        break;
    case PrepId::PREPARATION_WAREHOUSE2BAG:
        Move(itemAt(0), false);
        break;
    case PrepId::PREPARATION_DROP_ITEM:
        Drop(itemAt(0));
        break;
    case PrepId::PREPARATION_UNEQUIP:
        Unequip(itemAt(0), unitAt(1));
        break;
    case PrepId::PREPARATION_EQUIP:
        Equip(useAt(0));
        break;
    case PrepId::PREPARATION_USE:
        Use(useAt(0));
        break;
    // Answers the sender under the same event id with whether the screen is active.
    case PrepId::PREPARATION_IS_ACTIVE:
        ZuPvEScene::RegistEvent(static_cast<std::int32_t>(PrepId::PREPARATION_IS_ACTIVE), kObjId,
                                eventMessage.senderId, {pf::Box(gameObject() && gameObject()->ActiveSelf())});
        break;
    case PrepId::BATTLE_PREPARATION_OPEN_ITEM_USE_UI:
    case PrepId::PREPARATION_SELECT_USE_ITEM: {
        const FieldItem* item = itemAt(0);
        if (!item) break;
        // Copied because the message ends with this call. Only the first of the two events names a
        // wearer; a selected inventory item clears the unit, so none stays from the item before.
        p_popupItem = *item;
        p_popupUnit = eventMessage.eventId == static_cast<std::int32_t>(PrepId::BATTLE_PREPARATION_OPEN_ITEM_USE_UI)
                          ? unitAt(1)
                          : nullptr;
        if (auto* popup = dynamic_cast<ZuUIP_ItemUsePopUpUI*>(_uiItemUsePopup.Get())) popup->Open(*item, p_popupUnit);
        break;
    }
    // --- team item craft ---
    case PrepId::PREPARATION_CRAFT_ITEM: CraftRequest(param); break;
    case PrepId::PREPARATION_SELECT_CRAFT_ITEM: SelectCraftRequest(param); break;
    case PrepId::PREPARATION_OPEN_CRAFT:
        OpenCraft(eventMessage);
        break;
    case PrepId::PREPARATION_AREA_DETAIL_OPEN_COMMAND:
        OpenAreaDetail();
        break;
    case PrepId::AREA_DETAIL_CLOSE_COMMAND:
        CloseAreaDetail();
        break;
    // Takes the same path as the button, so the command also asks for the search only once.
    case PrepId::PREPARATION_START_COMMAND:
        OnGameStart();
        break;
    default:
        break;
    }
}

} // namespace Duskwarden::PvE
