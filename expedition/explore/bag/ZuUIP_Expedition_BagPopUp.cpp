/*
 * Shows the items of the bag and, for one chosen item, what it can be made into, what it is made
 * from and where it is found. An open event leads to SetData, which fills the list and empties the
 * detail side; an update event carries an item to SetData_ItemDetailInfo, which gathers all data
 * first and then lets DrawDetail paint it. Clicks on the make tree send that same update event, so
 * every change of item takes one path. BuildTemplate creates the objects that FindWidgets later
 * looks up, so their names must match. Item pointers refer to table rows and are not owned.
 */
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp.h"

#include <memory>
#include <string>

#include "core/text/LocalizationDB.h"
#include "data/model/ItemBaseStat.h"
#include "data/records/MapType.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/bag/ZuUIP_Expedition_BagPopUp_TopItem.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace Duskwarden::PvE {

namespace {

// The item of an EXPEDITION_UPDATE_BAG_POPUP: a table row boxed as an object
// (the table owns it, so senders box a pointer that does not own it);
// anything else is no item.
const ::ItemData* BagPopUpItemOf(const Duskwarden::Event::ZuEventMessage& message) {
    if (message.param.empty()) return nullptr;
    // The shared pointer is a temporary; the raw pointer taken from it stays usable because the
    // row's lifetime does not hang on the box.
    return message.param[0].TryObject<const ::ItemData>().get();
}

pf::Box BagPopUpItemBox(const ::ItemData* item) {
    // Uses the aliasing constructor with an empty owner: the pointer yields the item's address but
    // has no reference count behind it, so destroying the box never deletes the table row.
    return pf::Box(std::shared_ptr<const ::ItemData>(std::shared_ptr<void>(), item));
}

std::string BagPopUpItemName(const ::ItemData& item) {
    // The arguments are given as name, colour but printed the other way round: a name Rope with
    // the colour ffc938 becomes [ffc938]Rope, the label's colour markup.
    return pf::Format("[{1}]{0}", item.GetItemName(), item.GetGradeColor(false));
}

pf::SceneObject* BagPopUpChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

pf::ui::Label* BagPopUpLabel(pf::SceneObject& parent, const char* name) {
    return BagPopUpChild(parent, name)->AddComponent<pf::ui::Label>();
}

pf::SceneObject* BagPopUpButton(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* button = BagPopUpChild(parent, name);
    button->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(60.0f, 60.0f, 0.0f));
    return button;
}

// A scroll view whose rows are laid out by a grid.
void BagPopUpListView(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* view = BagPopUpChild(parent, name);
    view->AddComponent<ZuUIScrollView>();
    BagPopUpChild(*view, "Grid")->AddComponent<pf::ui::Grid>();
}

pf::SceneObject* BagPopUpFind(const pf::SceneObject* at, std::string_view name) {
    // A missing parent gives null instead of a failure, as in BagPopUpFindPart, so lookups can be
    // chained through a layout that lacks a block.
    return at ? ZuUIComponent::FindChildObject(at->transform(), name) : nullptr;
}

template <class T>
T* BagPopUpFindPart(const pf::SceneObject* at, std::string_view name) {
    return at ? ZuUIComponent::FindComponent<T>(at->transform(), name, true) : nullptr;
}

} // namespace

// ---- a make tree item ----

ZuUIP_MakeTree_ItemSet::ZuUIP_MakeTree_ItemSet(pf::SceneObject* at, Type kind) : type(kind), object(at) {
    texture_Icon = pf::Ref<pf::ui::TextureWidget>(BagPopUpFindPart<pf::ui::TextureWidget>(at, "Texture_MakeTreeIcon"));
    label_Name = pf::Ref<pf::ui::Label>(BagPopUpFindPart<pf::ui::Label>(at, "Label_MakeTreeName"));
    label_Point = pf::Ref<pf::ui::Label>(BagPopUpFindPart<pf::ui::Label>(at, "Label_MakeTreePoint"));
    // Only the top set has a count and only the material sets have the More mark, matching what
    // BuildTemplate creates. The other reference stays empty in each kind.
    if (kind == Type::Top)
        label_Count = pf::Ref<pf::ui::Label>(BagPopUpFindPart<pf::ui::Label>(at, "Label_MakeCount"));
    else
        more = pf::Ref<pf::SceneObject>(BagPopUpFind(at, "More"));
}

void ZuUIP_MakeTree_ItemSet::Show(const ::ItemData& shown) {
    // Remembered for the two click handlers; it must be a row that stays in place until the next
    // Show or Clear.
    item = &shown;
    ZuUIComponent::SetTexture(texture_Icon.Get(), shown.GetIconTexture(), false);
    ZuUIComponent::SetLabel(label_Name.Get(), BagPopUpItemName(shown));
    ZuUIComponent::SetLabel(label_Point.Get(), shown.GetCompletePoint());
    // The bundle size goes into the counter text, so a quantity of 3 reads 3개. The sets for
    // materials have no count label.
    ZuUIComponent::SetLabel(label_Count.Get(), pf::Format(LocalizationDB::Dynamic("{0}개"), shown.initialBundleQty));
    // More marks an item that can itself be made. It is the same test SetData_ItemDetailInfo uses,
    // so a click on a marked material opens a tree with materials of its own.
    ZuUIComponent::SetActive(more.Get(), shown.IsHighRankItem(Duskwarden::Model::MapType::EXPEDITION));
    ZuUIComponent::SetActive(object.Get(), true);
}

void ZuUIP_MakeTree_ItemSet::Clear() {
    // Forgetting the item also disarms both click handlers, which return early without one.
    item = nullptr;
    ZuUIComponent::SetTexture(texture_Icon.Get(), nullptr, false);
    ZuUIComponent::SetLabel(label_Name.Get(), std::string());
    ZuUIComponent::SetLabel(label_Point.Get(), std::string());
    ZuUIComponent::SetLabel(label_Count.Get(), std::string());
    ZuUIComponent::SetActive(more.Get(), false);
    // The top set always shows; a material without item does not.
    if (type == Type::Middle) ZuUIComponent::SetActive(object.Get(), false);
}

void ZuUIP_MakeTree_ItemSet::OnClick() const {
    if (!item) return;
    // The popup is both sender and receiver: the set holds no pointer to it and asks for the new
    // item through the scene's bus.
    ZuPvEScene::RegistEvent(ZuE_EVENT_MESSAGE_ID::EXPEDITION_UPDATE_BAG_POPUP, ZuE_OBJECT_ID::EXPEDITION_BAG_POPUP,
                            ZuE_OBJECT_ID::EXPEDITION_BAG_POPUP, {BagPopUpItemBox(item)});
}

// Builds a stand-alone field item from the table row, since the detail popup expects one and a
// make tree item need not be in the bag.
Duskwarden::Model::FieldItem ZuUIP_MakeTree_ItemSet::InfoItemOf(const ::ItemData& shown) {
    using Duskwarden::Model::ItemBaseAbility;
    Duskwarden::Model::FieldItem fieldItem;
    fieldItem.item = shown.code;
    fieldItem.quantity = shown.initialBundleQty;
    const ItemBaseStat* ap = shown.GetItemOption(ItemBaseAbility::ITEM_AP);
    const ItemBaseStat* dp = shown.GetItemOption(ItemBaseAbility::ITEM_DP);
    // An item without the attack or defence option is shown with 0 for it.
    fieldItem.offence = ap ? ap->value : 0.0f;
    fieldItem.defence = dp ? dp->value : 0.0f;
    // A projectile weapon is presented fully loaded; for other items the quantity keeps its
    // default.
    if (shown.IsPVEProjectileWeapon()) fieldItem.loadingQuantity = shown.loadingCapacity;
    return fieldItem;
}

void ZuUIP_MakeTree_ItemSet::OnClick_Info() const {
    if (item) ZuUIP_SceneUI::OpenTeamUIItemDetailPopup(InfoItemOf(*item));
}

// ---- the popup ----

void ZuUIP_Expedition_BagPopUp::BuildTemplate(pf::SceneObject& root) {
    // The names given here are the contract with Initialize and FindWidgets. Several of them, such
    // as Label_Empty, Label_Title and Button_Info, occur more than once and are told apart only by
    // the block they sit in.
    BagPopUpLabel(root, "Label_MainTitle");
    // The close button in the top right corner, where the desktop key hint
    // of the bag looks for it.
    BagPopUpButton(*BagPopUpChild(root, "Anchor_TR"), "Button_Close")
        ->transform()
        ->SetLocalPosition(pf::Vector3(440.0f, 260.0f, 0.0f));

    pf::SceneObject* list = BagPopUpChild(root, "ItemList");
    BagPopUpListView(*list, "ScrollView_ItemList");
    BagPopUpLabel(*BagPopUpChild(*list, "Empty"), "Label_Empty");

    pf::SceneObject* detail = BagPopUpChild(root, "Detail");
    pf::SceneObject* infoObject = BagPopUpChild(*detail, "Info");
    pf::SceneObject* top = BagPopUpChild(*infoObject, "TopItem");
    BagPopUpLabel(*top, "Label_Title");
    BagPopUpLabel(*top, "Label_Empty");
    BagPopUpListView(*top, "ScrollView_TopItem");

    pf::SceneObject* tree = BagPopUpChild(*infoObject, "MakeTree");
    BagPopUpLabel(*tree, "Label_Title");
    BagPopUpLabel(*tree, "Label_NoMake");
    for (const char* line : {"Line_Top", "Line_Left", "Line_Right"})
        BagPopUpChild(*tree, line)->AddComponent<pf::ui::Sprite>();
    // The three sets stand side by side: x is -120 for the top item, then 0 and 120 for the
    // materials.
    float x = -120.0f;
    for (const char* set : {"Top_ItemSet", "Middle_ItemSet_1", "Middle_ItemSet_2"}) {
        pf::SceneObject* itemSet = BagPopUpButton(*tree, set);
        itemSet->transform()->SetLocalPosition(pf::Vector3(x, -60.0f, 0.0f));
        pf::SceneObject* infoButton = BagPopUpButton(*itemSet, "Button_Info");
        infoButton->transform()->SetLocalPosition(pf::Vector3(0.0f, -70.0f, 0.0f));
        BagPopUpChild(*itemSet, "Texture_MakeTreeIcon")->AddComponent<pf::ui::TextureWidget>();
        BagPopUpLabel(*itemSet, "Label_MakeTreeName");
        BagPopUpLabel(*itemSet, "Label_MakeTreePoint");
        // True only in the first round, at -120, so the top set gets the count label and the other
        // two get the More sprite. Moving the starting x to -100 or beyond would change which
        // parts are built.
        if (x < -100.0f)
            BagPopUpLabel(*itemSet, "Label_MakeCount");
        else
            BagPopUpChild(*itemSet, "More")->AddComponent<pf::ui::Sprite>();
        x += 120.0f;
    }

    pf::SceneObject* find = BagPopUpChild(*infoObject, "FindDesc");
    pf::SceneObject* table = BagPopUpChild(*find, "Table");
    table->AddComponent<pf::ui::Table>()->columns = 1;
    BagPopUpLabel(*table, "Label_FindDescTitle");
    for (const char* location : {"Location_01", "Location_02"}) {
        pf::SceneObject* at = BagPopUpChild(*table, location);
        BagPopUpLabel(*at, "Label_Location");
        BagPopUpLabel(*at, "Label_Number");
    }
    BagPopUpLabel(*table, "Label_FindDescDetail");

    BagPopUpLabel(*BagPopUpChild(*detail, "Empty"), "Label_Empty");
    // Added when the whole tree of objects stands, because the component finds its widgets among
    // them by name.
    root.AddComponent<ZuUIP_Expedition_BagPopUp>();
}

void ZuUIP_Expedition_BagPopUp::Initialize() {
    SetLabel(FindComponent<pf::ui::Label>(transform(), "Label_MainTitle", true),
             LocalizationDB::Dynamic("PVE_EXPEDITION_ITEM_POPUP_TITLE"));
    pf::Ref<ZuUIP_Expedition_BagPopUp> self(this);
    if (pf::SceneObject* close = FindChildObject(transform(), "Button_Close"))
        ZuUIButton::EventClick(close, [self] {
            if (self) self->OnClick_Btn_Close();
        });
    FindWidgets();
    // Registers on the bus at most once. Without an event manager the flag stays false, so a later
    // Initialize can still do it.
    if (registered || !ZuPvEScene::p_sEventMgr()) return;
    ZuPvEScene::AddReceiver(this);
    registered = true;
}

void ZuUIP_Expedition_BagPopUp::FindWidgets() {
    // Each search starts from the nearest enclosing block rather than the root, since names like
    // Label_Empty repeat across the popup.
    pf::SceneObject* list = FindChildObject(transform(), "ItemList");
    listView = pf::Ref<ZuUIScrollView>(BagPopUpFindPart<ZuUIScrollView>(list, "ScrollView_ItemList"));
    if (ZuUIScrollView* view = listView.Get()) {
        view->p_findAlreadyItem(false);
        view->SetTemplate(ZuUIP_Expedition_BagPopUp_Item::TEMPLATE);
    }
    listEmpty = pf::Ref<pf::SceneObject>(BagPopUpFind(list, "Empty"));
    SetLabel(BagPopUpFindPart<pf::ui::Label>(listEmpty.Get(), "Label_Empty"),
             LocalizationDB::Dynamic("PVE_EXPEDITION_ITEM_EMPTY_01"));

    pf::SceneObject* detail = FindChildObject(transform(), "Detail");
    info = pf::Ref<pf::SceneObject>(BagPopUpFind(detail, "Info"));
    detailEmpty.Reset();
    // Looks at the direct children of Detail only, so an object called Empty somewhere inside Info
    // cannot be mistaken for the notice that replaces the whole detail side.
    if (detail)
        for (int i = 0; i < detail->transform()->ChildCount(); ++i)
            if (pf::SceneObject* child = detail->transform()->GetChild(i)->gameObject(); child->Name() == "Empty")
                detailEmpty = pf::Ref<pf::SceneObject>(child);
    SetLabel(BagPopUpFindPart<pf::ui::Label>(detailEmpty.Get(), "Label_Empty"),
             LocalizationDB::Dynamic("PVE_EXPEDITION_ITEM_POPUP_EMPTY_DESC_01"));

    pf::SceneObject* top = BagPopUpFind(info.Get(), "TopItem");
    SetLabel(BagPopUpFindPart<pf::ui::Label>(top, "Label_Title"),
             LocalizationDB::Dynamic("PVE_READY_CRAFT_POPUP_UPPER_ITEM_LABEL_01"));
    // Here the label's own object is switched on and off, while the bag list and the detail side
    // switch a parent called Empty.
    topEmpty = pf::Ref<pf::SceneObject>(BagPopUpFind(top, "Label_Empty"));
    SetLabel(BagPopUpFindPart<pf::ui::Label>(top, "Label_Empty"),
             LocalizationDB::Dynamic("[ffc938]만들 수 있는 아이템이 없습니다"));
    topView = pf::Ref<ZuUIScrollView>(BagPopUpFindPart<ZuUIScrollView>(top, "ScrollView_TopItem"));
    if (ZuUIScrollView* view = topView.Get()) {
        view->p_findAlreadyItem(false);
        view->SetTemplate(ZuUIP_Expedition_BagPopUp_TopItem::TEMPLATE);
    }

    pf::SceneObject* tree = BagPopUpFind(info.Get(), "MakeTree");
    SetLabel(BagPopUpFindPart<pf::ui::Label>(tree, "Label_Title"), LocalizationDB::Dynamic("PVE_ITEM_CRAFT_TITLE_LABEL_01"));
    noMake = pf::Ref<pf::SceneObject>(BagPopUpFind(tree, "Label_NoMake"));
    SetLabel(BagPopUpFindPart<pf::ui::Label>(tree, "Label_NoMake"),
             LocalizationDB::Dynamic("[ffc938]만들 수 없는 아이템 입니다"));
    const char* lineNames[] = {"Line_Top", "Line_Left", "Line_Right"};
    const char* setNames[] = {"Top_ItemSet", "Middle_ItemSet_1", "Middle_ItemSet_2"};
    pf::Ref<ZuUIP_Expedition_BagPopUp> self(this);
    for (std::size_t i = 0; i < 3; ++i) {
        lines[i] = pf::Ref<pf::ui::Sprite>(BagPopUpFindPart<pf::ui::Sprite>(tree, lineNames[i]));
        pf::SceneObject* set = BagPopUpFind(tree, setNames[i]);
        // Index 0 is the item being made, 1 and 2 its left and right material. DrawDetail relies
        // on this order, as it does on the order of the lines.
        itemSets[i] = ZuUIP_MakeTree_ItemSet(set, i == 0 ? ZuUIP_MakeTree_ItemSet::Type::Top
                                                         : ZuUIP_MakeTree_ItemSet::Type::Middle);
        // A set missing from the layout keeps its place in the array with empty references, and
        // only its buttons are skipped.
        if (!set) continue;
        // Captures the index and not the set's address, so the click reaches whatever set is
        // stored there at that time, even after FindWidgets has run again.
        ZuUIButton::EventClick(set, [self, i] {
            if (self) self->itemSets[i].OnClick();
        });
        if (pf::SceneObject* infoButton = BagPopUpFind(set, "Button_Info"))
            ZuUIButton::EventClick(infoButton, [self, i] {
                if (self) self->itemSets[i].OnClick_Info();
            });
    }

    pf::SceneObject* find = BagPopUpFind(info.Get(), "FindDesc");
    findTable = pf::Ref<pf::ui::Table>(BagPopUpFindPart<pf::ui::Table>(find, "Table"));
    findTitle = pf::Ref<pf::ui::Label>(BagPopUpFindPart<pf::ui::Label>(find, "Label_FindDescTitle"));
    findDetail = pf::Ref<pf::ui::Label>(BagPopUpFindPart<pf::ui::Label>(find, "Label_FindDescDetail"));
    const char* locationNames[] = {"Location_01", "Location_02"};
    for (std::size_t i = 0; i < 2; ++i) {
        pf::SceneObject* at = BagPopUpFind(find, locationNames[i]);
        locations[i] = {pf::Ref<pf::SceneObject>(at), pf::Ref<pf::ui::Label>(BagPopUpFindPart<pf::ui::Label>(at, "Label_Location")),
                        pf::Ref<pf::ui::Label>(BagPopUpFindPart<pf::ui::Label>(at, "Label_Number"))};
    }
}

void ZuUIP_Expedition_BagPopUp::OnDestroy() {
    // Leaves the bus only if it was joined and the event manager still exists, as the scene may
    // have dropped it first during teardown.
    if (registered && ZuPvEScene::p_sEventMgr()) ZuPvEScene::RemoveReceiver(this);
    registered = false;
}

void ZuUIP_Expedition_BagPopUp::OnEvent(Duskwarden::Event::ZuEventMessage eventMessage) {
    switch (static_cast<ZuE_EVENT_MESSAGE_ID>(eventMessage.eventId)) {
    case ZuE_EVENT_MESSAGE_ID::EXPEDITION_OPEN_BAG_POPUP: SetData(); break;
    // An update event without a usable item passes null on, which shows the empty detail side.
    case ZuE_EVENT_MESSAGE_ID::EXPEDITION_UPDATE_BAG_POPUP: SetData_ItemDetailInfo(BagPopUpItemOf(eventMessage)); break;
    case ZuE_EVENT_MESSAGE_ID::BAG_CLOSE_COMMAND: OnClick_Btn_Close(); break;
    default: break;
    }
}

void ZuUIP_Expedition_BagPopUp::SetData() {
    open = true;
    // Opening also serves as a refresh: the rows are collected from the run again each time, and
    // any item shown before is dropped.
    if (gameObject()) gameObject()->SetActive(true);
    rows = ZuUIP_Expedition_BagPopUp_Item::CollectRows(ZuPvEScene::p_sGameManager());
    DrawList();
    SetData_ItemDetailInfo(nullptr);
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    // Puts the run's command controller into the bag state; OnClick_Btn_Close undoes this with
    // ResetState. The cast gives null for another kind of controller, and the popup then works
    // without changing the command state.
    if (auto* commands = run ? dynamic_cast<ZuPvECommandController*>(run->p_commandController.get()) : nullptr)
        commands->ChangeState(static_cast<ZuE_PVE_COMMAND_STATE>(kCommandStateBag));
}

void ZuUIP_Expedition_BagPopUp::DrawList() {
    ZuUIScrollView* view = listView.Get();
    // An empty bag clears the view explicitly, so rows from an earlier opening do not linger
    // behind the notice.
    if (rows.empty()) {
        if (view) view->Clear(false);
        SetActive(listEmpty.Get(), true);
        return;
    }
    if (view) view->SetData(rows, true);
    SetActive(listEmpty.Get(), false);
}

void ZuUIP_Expedition_BagPopUp::SetData_ItemDetailInfo(const ::ItemData* item) {
    // Everything derived from the previous item is reset before the new one is examined, so
    // nothing carries over when the new item lacks materials, uses or places.
    detailItem = item;
    upperItems.clear();
    makeTree = MakeTree{};
    findDesc = ZuExpeditionFindDesc{};
    if (item) {
        using Duskwarden::Model::MapType;
        ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();

        if (run)
            if (auto upper = run->GetHighRankItemsWithCraftCondition(item)) upperItems = std::move(*upper);

        makeTree.top = item;
        // Without a run nothing counts as held, so the lines that are shown take the HAVE_NOT
        // colour.
        const auto held = [run](const ::ItemData* at) { return run && at && run->IsHaveItemFromAll(at->code); };
        if (item->IsHighRankItem(MapType::EXPEDITION)) {
            makeTree.left = item->GetMaterialData1(MapType::EXPEDITION);
            makeTree.right = item->GetMaterialData2(MapType::EXPEDITION);
            // A line has three states: no value hides it, true and false pick its colour. The top
            // line needs both materials. With only a left material that is held, lineLeft is true
            // and the other two stay hidden.
            if (makeTree.left && makeTree.right) makeTree.lineTop = held(item);
            if (makeTree.left) makeTree.lineLeft = held(makeTree.left);
            if (makeTree.right) makeTree.lineRight = held(makeTree.right);
        } else {
            makeTree.noMake = true;
        }

        // Declared outside the condition so that the row stays alive while Build reads it through
        // the raw pointer. It is null if the table is missing or has no entry for the item.
        std::shared_ptr<PlacedItemData> placed;
        if (const FieldTypeDB* fields = GameDB::fieldType())
            placed = fields->FindPlacedItemData(MapType::EXPEDITION, item->code);
        findDesc = ZuExpeditionFindDesc::Build(*item, placed.get());
    }
    DrawDetail();
}

void ZuUIP_Expedition_BagPopUp::DrawDetail() {
    SetActive(info.Get(), detailItem != nullptr);
    SetActive(detailEmpty.Get(), detailItem == nullptr);
    // With no item the detail block has just been hidden, so its old contents can stay; they are
    // overwritten before it is shown with another item.
    if (!detailItem) return;

    if (ZuUIScrollView* view = topView.Get()) {
        if (upperItems.empty())
            view->Clear(false);
        else
            view->SetData(upperItems, true);
    }
    SetActive(topEmpty.Get(), upperItems.empty());

    itemSets[0].Show(*detailItem);
    SetActive(noMake.Get(), makeTree.noMake);
    // In the same order as lines: top, left, right.
    const std::optional<bool> held[] = {makeTree.lineTop, makeTree.lineLeft, makeTree.lineRight};
    for (std::size_t i = 0; i < 3; ++i) {
        pf::ui::Sprite* line = lines[i].Get();
        SetActive(line, held[i].has_value());
        // The outer test asks whether there is a value, the dereference whether the item is held.
        if (line && held[i]) line->SetColor(*held[i] ? HAVE() : HAVE_NOT());
    }
    const ::ItemData* materials[] = {makeTree.left, makeTree.right};
    for (std::size_t i = 0; i < 2; ++i) {
        // Materials start at set 1, since set 0 is the item itself. Clear also hides a material's
        // set, so an item that cannot be made shows the top set alone.
        if (materials[i])
            itemSets[i + 1].Show(*materials[i]);
        else
            itemSets[i + 1].Clear();
    }

    SetLabel(findTitle.Get(), findDesc.title);
    SetLabel(findDetail.Get(), findDesc.detail);
    // Runs over the fixed rows, not over the places found: with one place the first row is filled
    // and the second hidden and blanked, and places beyond the last row are not shown.
    for (std::size_t i = 0; i < locations.size(); ++i) {
        const bool shown = i < findDesc.locations.size();
        SetActive(locations[i].object.Get(), shown);
        SetLabel(locations[i].name.Get(), shown ? findDesc.locations[i].name : std::string());
        SetLabel(locations[i].number.Get(), shown ? findDesc.locations[i].number : std::string());
    }
    // Comes last, since the layout depends on which rows are active and on the texts just set.
    if (pf::ui::Table* table = findTable.Get()) table->Reposition();
}

void ZuUIP_Expedition_BagPopUp::OnClick_Btn_Close() {
    // The one way to close, shared by the button, the close command and OnBack, so the command
    // state is reset in each case.
    open = false;
    if (gameObject()) gameObject()->SetActive(false);
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (auto* commands = run ? dynamic_cast<ZuPvECommandController*>(run->p_commandController.get()) : nullptr)
        commands->ResetState();
}

bool ZuUIP_Expedition_BagPopUp::OnBack() {
    // Tests the whole hierarchy, so a popup hidden through one of its parents does not swallow the
    // back action.
    if (!gameObject() || !gameObject()->ActiveInHierarchy()) return false;
    OnClick_Btn_Close();
    return true;
}

} // namespace Duskwarden::PvE
