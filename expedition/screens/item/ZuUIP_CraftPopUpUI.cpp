/*
 * Runs the expedition's craft popup around one item row. Open stores the row, fills the item
 * information, the higher-rank list and the recipe tree from it, and sets the craft and return
 * buttons. Choosing another item in the list or the tree goes through OnItem back into Open, which
 * stacks the row shown before; OnReturn pops that stack. The craft press makes nothing here, it
 * posts an event to the preparation screen. Initialize has to run before Open, because it creates
 * the three parts and wires the buttons.
 */
#include "expedition/screens/item/ZuUIP_CraftPopUpUI.h"

#include <optional>
#include <string>
#include <utility>

#include "battle/panels/items/Item_Properties.h"
#include "core/config/InputEnums.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "data/records/MapType.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/input/ZuPvECommandController.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/scene/ZuUIP_ToastMsgUI.h"
#include "expedition/screens/item/ItemPopupParts.h"
#include "expedition/screens/item/ZuUIP_ItemDictionaryPopUpUI.h"
#include "expedition/screens/item/ZuUIP_ItemPopup_TopItem.h"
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
#include "ui/TemplateParts.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace Duskwarden::PvE {

namespace {

using Duskwarden::Model::MapType;

// How many stat rows BuildTemplate has built under "Properties".
constexpr int kCraftPropertyRows = 6;

// Null without a run, or when the run's command controller is of another type, so callers test the
// result before they change its state.
ZuPvECommandController* CraftCommandController() {
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return run ? dynamic_cast<ZuPvECommandController*>(run->p_commandController.get()) : nullptr;
}

// "Held" in the tree: in the bag or the storage, whoever wears it.
bool CraftHeld(const ItemData* item) {
    // A null item counts as not held, so the tree can pass in a material that a recipe lacks
    // without testing it first.
    const ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    return item && run && run->IsHaveItem(item->code, nullptr);
}

// A null widget is skipped, so a line the template lacks needs no test at the calls.
void CraftColor(pf::ui::Widget* widget, bool have) {
    if (widget)
        widget->SetColor(have ? ZuUIP_CraftPopUpUI::MakeTreeUI::HAVE : ZuUIP_CraftPopUpUI::MakeTreeUI::HAVE_NOT);
}

} // namespace

// ---- the item's information ----

ZuUIP_CraftPopUpUI::ItemInfoUI::ItemInfoUI(pf::SceneObject* root) : ZuScriptObject(root) {
    texture_Icon = ItemPopupParts::Part<pf::ui::TextureWidget>(root, "Texture_CurrentItemItem");
    label_Name = ItemPopupParts::Part<pf::ui::Label>(root, "Label_CurrentItemName");
    label_Mastery = ItemPopupParts::Part<pf::ui::Label>(root, "Label_CurrentItemMastery");
    label_AddAbility = ItemPopupParts::Part<pf::ui::Label>(root, "Label_CurrentItemAdd");
    label_Desc = ItemPopupParts::Part<pf::ui::Label>(root, "Label_CurrentItemDesc");
    label_Bullet = ItemPopupParts::Part<pf::ui::Label>(root, "Label_Bullet");
    // The template puts the description label and its close button under this object, so switching
    // it shows or hides them together.
    goItemInfo = ItemPopupParts::Object(root, "ItemDesc");
    uiItemProperties = ItemPopupParts::Part<Item_Properties>(root, "Properties");
    sprite_SkillIcon = ItemPopupParts::Part<pf::ui::Sprite>(root, "Button_Skill");
    _findTable = ItemPopupParts::Part<pf::ui::Table>(root, "Table");
    label_FindTitle = ItemPopupParts::Part<pf::ui::Label>(root, "Label_FindDescTitle");
    label_FindDetail = ItemPopupParts::Part<pf::ui::Label>(root, "Label_FindDescDetail");
    goLocation_01 = ItemPopupParts::Object(root, "Location_01");
    goLocation_02 = ItemPopupParts::Object(root, "Location_02");
    // Both location groups name their children alike, so each search starts at its own group; from
    // the root the two could not be told apart.
    label_Location_01 = ItemPopupParts::Part<pf::ui::Label>(goLocation_01.Get(), "Label_Location");
    label_LocationCount_01 = ItemPopupParts::Part<pf::ui::Label>(goLocation_01.Get(), "Label_Number");
    label_Location_02 = ItemPopupParts::Part<pf::ui::Label>(goLocation_02.Get(), "Label_Location");
    label_LocationCount_02 = ItemPopupParts::Part<pf::ui::Label>(goLocation_02.Get(), "Label_Number");
}

void ZuUIP_CraftPopUpUI::ItemInfoUI::OnItemDesc() { ZuUIComponent::SetActive(goItemInfo.Get(), true); }
void ZuUIP_CraftPopUpUI::ItemInfoUI::OnItemDescClose() { ZuUIComponent::SetActive(goItemInfo.Get(), false); }

// Shows the title and text that Set stored for the current item, placed at the skill icon. Without
// a tooltip box or an icon nothing is shown.
void ZuUIP_CraftPopUpUI::ItemInfoUI::OnSkill() const {
    ZuUIG_ToolTipBox* box = ZuUIP_SceneUI::p_tooltipBox();
    pf::ui::Sprite* icon = sprite_SkillIcon.Get();
    if (!box || !icon) return;
    box->ShowMessage(_skillTooltip.titleMsg, _skillTooltip.descMsg, icon->gameObject(), E_DIRECTION::TopLeft, 0.0f,
                     0.0f);
}

// Gathers the field names from the third placed entry on: with five entries those are indices 2, 3
// and 4. With two or fewer, or no placement at all, the list stays empty and the shared helper
// decides what text is left.
std::string ZuUIP_CraftPopUpUI::ItemInfoUI::FindDetailText(const ItemData& item) {
    // The first two places have their own rows with counts.
    std::vector<std::string> names;
    if (const FieldTypeDB* fields = GameDB::fieldType())
        if (std::shared_ptr<PlacedItemData> placed = fields->FindPlacedItemData(MapType::EXPEDITION, item.code))
            for (int i = 2; i < placed->Count(); ++i)
                if (const PlacedItemData::Entry* entry = placed->AtIndex(i)) names.push_back(entry->GetFieldName());
    // The helper adds the random-place name and the crafting line. The true asks for its "also
    // appears" wording from two names up, and the random place counts as one: a single field here
    // plus a random place is already two.
    return ItemPopupParts::FindDetailText(item, std::move(names), true);
}

// The same widgets serve one item after another, so what an earlier item left has to be
// overwritten or hidden: the description is closed, the tooltip emptied and a location group
// without an entry switched off.
void ZuUIP_CraftPopUpUI::ItemInfoUI::Set(const ItemData& item) {
    OnItemDescClose();
    ZuUIComponent::SetLabel(label_Name.Get(), item.GetItemColorName());
    ZuUIComponent::SetLabel(label_Mastery.Get(), item.GetItemTypeName());
    ZuUIComponent::SetActive(label_AddAbility.Get(), false);
    ZuUIComponent::SetLabel(label_Desc.Get(), item.itemDesc);
    ZuUIComponent::SetTexture(texture_Icon.Get(), item.GetIconTexture(), false);
    ZuUIComponent::SetLabel(label_Bullet.Get(), ZuUIP_ItemDetailPopUpUI::ItemInfoUI::LoadText(item));

    // This is the overload for a bare row: it resets the stat rows and shows the row's own stats,
    // without the attack and defence bonuses that a held item adds.
    ItemPopupParts::ShowProperties(uiItemProperties.Get(), item);

    const bool hasSkill = item.GetUseableSkill(true);
    ZuUIComponent::SetSprite(sprite_SkillIcon.Get(), hasSkill ? item.GetItemSkillIcon(true) : std::string(), false);
    // Emptied first, so that an item without a skill does not keep the tooltip of the item shown
    // before.
    _skillTooltip = {};
    if (hasSkill) _skillTooltip = {item.GetItemSkillName(true), ItemPopupParts::SkillDescText(item)};

    // The text carries both forms of the Korean object particle. Which one fits depends on how the
    // item's name ends, so the name is formatted in before ReplaceJosa runs.
    ZuUIComponent::SetLabel(
        label_FindTitle.Get(),
        Korean::ReplaceJosa(pf::Format(ItemPopupParts::Text("탐색: {0}(을)를 찾으려면..."), item.GetItemName())));
    std::shared_ptr<PlacedItemData> placed;
    if (const FieldTypeDB* fields = GameDB::fieldType())
        placed = fields->FindPlacedItemData(MapType::EXPEDITION, item.code);
    const struct {
        pf::SceneObject* group;
        pf::ui::Label* name;
        pf::ui::Label* count;
    } locations[2] = {{goLocation_01.Get(), label_Location_01.Get(), label_LocationCount_01.Get()},
                      {goLocation_02.Get(), label_Location_02.Get(), label_LocationCount_02.Get()}};
    // The index is checked against Count before AtIndex is asked. With one placed entry the first
    // group shows and the second is hidden; with none, both are hidden. Entries past the second go
    // into the detail text instead.
    for (int i = 0; i < 2; ++i) {
        const PlacedItemData::Entry* entry = placed && i < placed->Count() ? placed->AtIndex(i) : nullptr;
        ZuUIComponent::SetActive(locations[i].group, entry != nullptr);
        if (!entry) continue;
        ZuUIComponent::SetLabel(locations[i].name, entry->GetFieldName());
        ZuUIComponent::SetLabel(locations[i].count, pf::Format(ItemPopupParts::Text("{0}개"), entry->count));
    }
    ZuUIComponent::SetLabel(label_FindDetail.Get(), FindDetailText(item));
    // Comes last, once the location groups are switched and the texts are set, so the table is
    // laid out for the rows this item has.
    if (pf::ui::Table* table = _findTable.Get()) table->Reposition();
}

// ---- the higher-rank list ----

ZuUIP_CraftPopUpUI::HighRankUI::HighRankUI(pf::SceneObject* root, ZuUIP_CraftPopUpUI& owner)
    : ZuScriptObject(root), _owner(&owner) {
    label_HighRank = ItemPopupParts::Part<pf::ui::Label>(root, "Label_Title");
    ZuUIComponent::SetLabel(label_HighRank.Get(), ItemPopupParts::Text("PVE_READY_CRAFT_POPUP_UPPER_ITEM_LABEL_01"));
    scrollView = ItemPopupParts::Part<ZuUIScrollView>(root, "ScrollView_TopItem");
    if (ZuUIScrollView* view = scrollView.Get()) {
        view->p_findAlreadyItem(false);
        // The bag popup registers its own row under the entry's template
        // name, so the list takes its own prototype.
        view->SetTemplate(ZuUIP_ItemPopup_TopItem::CreatePrototype(*root));
    }
}

// Rebuilds the higher-rank list for the item and returns whether it has an entry, which Open uses
// to switch the "nothing to make" label. itemList is only emptied here; Reposition fills it after
// the popup has been shown.
bool ZuUIP_CraftPopUpUI::HighRankUI::Set(const ItemData& item) {
    itemList.clear();
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    std::optional<std::vector<std::pair<const ::ItemData*, bool>>> higher;
    if (run) higher = run->GetHighRankItemsWithCraftCondition(&item);
    ZuUIScrollView* view = scrollView.Get();
    // No run and no answer from the run are treated alike: the old entries are cleared and the
    // item counts as having nothing above it.
    if (!higher) {
        if (view) view->Clear(true);
        return false;
    }
    std::vector<ZuUIP_ItemPopup_TopItem::ItemInfo> entries;
    // Each entry's callback gets its own copy of this reference and tests it when the entry is
    // chosen, so it calls into the popup only while the reference still holds.
    pf::Ref<ZuUIP_CraftPopUpUI> owner = _owner;
    for (const auto& [row, craftable] : *higher)
        entries.push_back({row, craftable, [owner](const ::ItemData* chosen) {
                               if (owner) owner->OnItem(chosen);
                           }});
    if (view) {
        if (entries.empty())
            view->Clear(true);
        else
            view->SetData(entries, true);
    }
    // Counted from the entries and not from the view, so the answer is the same when the template
    // has no scroll view.
    return !entries.empty();
}

// The second half of Set, called by Open once the popup is active. It lays out the view and
// collects the live entries in itemList, the list that DirectHighRankItem indexes.
void ZuUIP_CraftPopUpUI::HighRankUI::Reposition() {
    ZuUIScrollView* view = scrollView.Get();
    if (!view) return;
    view->RePosition(false);
    // A hidden list makes its entries only once shown, so they are taken here.
    itemList.clear();
    // Without entries itemList stays empty, and DirectHighRankItem then refuses every index.
    if (view->EntryCount() == 0) return;
    if (auto live = view->GetItemList<ZuUIP_ItemPopup_TopItem>(true))
        for (ZuUIP_ItemPopup_TopItem* entry : *live) itemList.emplace_back(entry);
}

// ---- the recipe tree ----

ZuUIP_CraftPopUpUI::MakeTreeUI::MakeTreeUI(pf::SceneObject* root) : ZuUIP_ItemDetailPopUpUI::MakeTreeUI(root) {
    // The three line groups reuse the same child names, so each search starts at a group and not
    // at the tree's root. The groups come from the base constructor, which has already run; a
    // missing group gives empty references, since Part accepts a null object.
    const auto line = [](pf::SceneObject* group, const char* name) {
        return ItemPopupParts::Part<pf::ui::Widget>(group, name);
    };
    pf::SceneObject* top = goLineTop.Get();
    wLineTopT = line(top, "Line_Top");
    wLineTopL = line(top, "Line_Left");
    wLineTopR = line(top, "Line_Right");
    pf::SceneObject* left = goLineLeft.Get();
    wLineLeftT = line(left, "Line_Top");
    wLineLeftL = line(left, "Line_Left");
    wLineLeftLB = line(left, "Line_Left_02");
    wLineLeftR = line(left, "Line_Right");
    wLineLeftRB = line(left, "Line_Right_02");
    pf::SceneObject* right = goLineRight.Get();
    wLineRightT = line(right, "Line_Top");
    wLineRightL = line(right, "Line_Left");
    wLineRightLB = line(right, "Line_Left_02");
    wLineRightR = line(right, "Line_Right");
    wLineRightRB = line(right, "Line_Right_02");
}

// The base class's Set runs first, then the lines are coloured by what is held. For an item that
// is not high-rank in the expedition it stops there and leaves the line colours as they were.
void ZuUIP_CraftPopUpUI::MakeTreeUI::Set(const ItemData& item) {
    ZuUIP_ItemDetailPopUpUI::MakeTreeUI::Set(item);
    if (!item.IsHighRankItem(MapType::EXPEDITION)) return;
    const ItemData* materials[2] = {item.GetMaterialData1(MapType::EXPEDITION),
                                    item.GetMaterialData2(MapType::EXPEDITION)};
    const bool a = CraftHeld(materials[0]);
    const bool b = CraftHeld(materials[1]);
    // The stem needs both materials, each branch only its own. With just the first one held, the
    // left branch gets HAVE while the stem and the right branch get HAVE_NOT.
    CraftColor(wLineTopT.Get(), a && b);
    CraftColor(wLineTopL.Get(), a);
    CraftColor(wLineTopR.Get(), b);

    const struct {
        pf::ui::Widget *t, *l, *lb, *r, *rb;
    } sides[2] = {{wLineLeftT.Get(), wLineLeftL.Get(), wLineLeftLB.Get(), wLineLeftR.Get(), wLineLeftRB.Get()},
                  {wLineRightT.Get(), wLineRightL.Get(), wLineRightLB.Get(), wLineRightR.Get(), wLineRightRB.Get()}};
    // Applies the same rule one level down. The order of sides has to match that of materials:
    // index 0 is the left group and the first material, index 1 the right group and the second.
    for (int side = 0; side < 2; ++side) {
        const ItemData* material = materials[side];
        // A material that is absent or not high-rank has no materials of its own to look up, so
        // its group keeps its colours.
        if (!material || !material->IsHighRankItem(MapType::EXPEDITION)) continue;
        const bool c = CraftHeld(material->GetMaterialData1(MapType::EXPEDITION));
        const bool d = CraftHeld(material->GetMaterialData2(MapType::EXPEDITION));
        CraftColor(sides[side].t, c && d);
        CraftColor(sides[side].l, c);
        // Each lower branch consists of two widgets, which take the same colour so that the branch
        // reads as one line.
        CraftColor(sides[side].lb, c);
        CraftColor(sides[side].r, d);
        CraftColor(sides[side].rb, d);
    }
}

// ---- the popup ----

// The popup over the screen: its close button in the top right corner and
// the return and dictionary buttons along the top, the item on the left with
// its skill and description buttons, the higher-rank list on the right, the
// making tree below them and the craft button at the bottom. The backdrop
// behind it takes a finger beside the popup.
void ZuUIP_CraftPopUpUI::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Hit;
    using pf::TemplateRoot;
    // The child names in this template are what Initialize and the constructors of the parts
    // search for. A name changed here has to be changed there too, or the widget is not found and
    // its button is not wired.
    Hit<pf::ui::Sprite>(root, "Sprite_Bg", 0.0f, 0.0f, 1280, 720, 0, TemplateRoot::UI);
    Hit<pf::ui::Sprite>(root, "Button_Close", 560.0f, 300.0f, 60, 60, 6, TemplateRoot::UI);

    pf::SceneObject* craft = ItemPopupParts::Child(root, "Craft");
    ItemPopupParts::Label(*craft, "Label_Empty");
    // The label is a child of the button, because Initialize looks for it among the button's
    // children to write its text.
    ItemPopupParts::Label(
        *Hit<pf::ui::Sprite>(*craft, "Button_Craft", 0.0f, -280.0f, 200, 60, 6, TemplateRoot::UI)->gameObject(), "Label");
    Hit<pf::ui::Sprite>(*craft, "Btn_Return", -560.0f, 300.0f, 60, 60, 6, TemplateRoot::UI);
    Hit<pf::ui::Sprite>(*craft, "Btn_Dictionary", 460.0f, 300.0f, 60, 60, 6, TemplateRoot::UI);

    pf::SceneObject* info = ItemPopupParts::Child(*craft, "ItemInfo");
    info->transform()->SetLocalPosition(pf::Vector3(-380.0f, 60.0f, 0.0f));
    ItemPopupParts::Child(*info, "Texture_CurrentItemItem")->AddComponent<pf::ui::TextureWidget>();
    ItemPopupParts::Label(*info, "Label_CurrentItemName");
    ItemPopupParts::Label(*info, "Label_CurrentItemMastery");
    ItemPopupParts::Label(*info, "Label_CurrentItemAdd");
    ItemPopupParts::Label(*info, "Label_Bullet");
    Item_Properties::Build(*ItemPopupParts::Child(*info, "Properties"), kCraftPropertyRows);
    Hit<pf::ui::Sprite>(*info, "Button_Skill", 130.0f, 120.0f, 50, 50, 6, TemplateRoot::UI);
    Hit<pf::ui::Sprite>(*info, "Btn_ItemDesc", 130.0f, 60.0f, 50, 50, 6, TemplateRoot::UI);
    pf::SceneObject* desc = ItemPopupParts::Child(*info, "ItemDesc");
    ItemPopupParts::Label(*desc, "Label_CurrentItemDesc");
    Hit<pf::ui::Sprite>(*desc, "Btn_DescClose", 130.0f, 0.0f, 50, 50, 8, TemplateRoot::UI);
    // One column puts the title, the two locations and the detail text below one another.
    pf::SceneObject* table = ItemPopupParts::Child(*info, "Table");
    table->AddComponent<pf::ui::Table>()->columns = 1;
    ItemPopupParts::Label(*table, "Label_FindDescTitle");
    for (const char* name : {"Location_01", "Location_02"}) {
        pf::SceneObject* location = ItemPopupParts::Child(*table, name);
        ItemPopupParts::Label(*location, "Label_Location");
        ItemPopupParts::Label(*location, "Label_Number");
    }
    ItemPopupParts::Label(*table, "Label_FindDescDetail");

    pf::SceneObject* top = ItemPopupParts::Child(*craft, "TopItem");
    top->transform()->SetLocalPosition(pf::Vector3(300.0f, 60.0f, 0.0f));
    ItemPopupParts::Label(*top, "Label_Title");
    pf::SceneObject* view = ItemPopupParts::Child(*top, "ScrollView_TopItem");
    view->AddComponent<ZuUIScrollView>();
    ItemPopupParts::Child(*view, "Grid")->AddComponent<pf::ui::Grid>();

    pf::SceneObject* tree = ItemPopupParts::Child(*craft, "MakeTree");
    tree->transform()->SetLocalPosition(pf::Vector3(0.0f, -100.0f, 0.0f));
    ItemPopupParts::Label(*tree, "Label_NoMake");
    pf::SceneObject* lineTop = ItemPopupParts::Child(*tree, "LineTop");
    for (const char* line : {"Line_Top", "Line_Left", "Line_Right"})
        ItemPopupParts::Child(*lineTop, line)->AddComponent<pf::ui::Sprite>();
    // The lower groups have five lines each where the top one has three: both branches get a
    // second piece, coloured together with the first.
    for (const char* group : {"LineLeft", "LineRight"}) {
        pf::SceneObject* lines = ItemPopupParts::Child(*tree, group);
        for (const char* line : {"Line_Top", "Line_Left", "Line_Left_02", "Line_Right", "Line_Right_02"})
            ItemPopupParts::Child(*lines, line)->AddComponent<pf::ui::Sprite>();
    }
    MakeTreeUI::BuildSlots(*tree);

    // The dictionary is a sibling of "Craft" and not its child, so OpenDictionary can hide the
    // craft page while the dictionary shows. It starts hidden.
    pf::SceneObject* dictionary = ItemPopupParts::Child(root, "ItemDictionary");
    ZuUIP_ItemDictionaryPopUpUI::BuildTemplate(*dictionary);
    dictionary->SetActive(false);
    root.AddComponent<ZuUIP_CraftPopUpUI>();
}

void ZuUIP_CraftPopUpUI::Initialize() {
    if (uiItemInfo || uiHighRank || uiMakeTree) return; // once: the parts keep their buttons
    // The click handlers capture this reference instead of the bare pointer and test it at each
    // click, so a click does nothing once the reference is empty.
    pf::Ref<ZuUIP_CraftPopUpUI> self(this);
    _craftObj = ItemPopupParts::Object(gameObject(), "Craft");

    if (pf::SceneObject* info = FindChildObject(transform(), "ItemInfo")) {
        uiItemInfo = std::make_unique<ItemInfoUI>(info);
        ZuUIButton::EventClick(info, "Btn_ItemDesc", [self] {
            if (self && self->uiItemInfo) self->uiItemInfo->OnItemDesc();
        });
        ZuUIButton::EventClick(info, "Btn_DescClose", [self] {
            if (self && self->uiItemInfo) self->uiItemInfo->OnItemDescClose();
        });
        ZuUIButton::EventClick(info, "Button_Skill", [self] {
            if (self && self->uiItemInfo) self->uiItemInfo->OnSkill();
        });
    }
    if (pf::SceneObject* top = FindChildObject(transform(), "TopItem"))
        uiHighRank = std::make_unique<HighRankUI>(top, *this);
    if (pf::SceneObject* tree = FindChildObject(transform(), "MakeTree")) {
        uiMakeTree = std::make_unique<MakeTreeUI>(tree);
        // A handler captures the slot's index and not an item. The node's itemData is read at the
        // click, so handlers wired once serve each item that the tree shows later. Empty slots are
        // passed over.
        for (std::size_t i = 0; i < uiMakeTree->treeItems.size(); ++i)
            if (TreeItemUI* node = uiMakeTree->treeItems[i].get())
                ZuUIButton::EventClick(node->sceneObject(), [self, i] {
                    if (self && self->uiMakeTree && self->uiMakeTree->treeItems[i])
                        self->OnItem(self->uiMakeTree->treeItems[i]->itemData);
                });
    }

    // The assignment sits inside the condition: uiBtnCraft keeps the object that EventClick
    // returns, and the label is looked up only when there is one.
    if ((uiBtnCraft = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(gameObject(), "Button_Craft", [self] {
             if (self) self->OnCraft();
         }))))
        if (auto* label = uiBtnCraft->GetComponentInChildren<pf::ui::Label>(true))
            SetLabel(label, ItemPopupParts::Text("제작"));
    for (const char* close : {"Button_Close", "Sprite_Bg"})
        ZuUIButton::EventClick(gameObject(), close, [self] {
            if (self) self->Close();
        });
    ZuUIButton::EventClick(gameObject(), "Btn_Dictionary", [self] {
        if (self) self->OpenDictionary();
    });
    if (pf::SceneObject* back = ZuUIButton::EventClick(gameObject(), "Btn_Return", [self] {
            if (self) self->OnReturn();
        })) {
        // Both are kept so that SetReturnButton can switch the touch and the look without
        // searching again.
        _returnBtnCollider = pf::Ref<pf::BoxCollider>(back->GetComponent<pf::BoxCollider>());
        _returnBtnSprite = pf::Ref<pf::ui::Sprite>(back->GetComponent<pf::ui::Sprite>());
    }

    _highRankItemEmptyLabelObj = ItemPopupParts::Object(_craftObj.Get(), "Label_Empty");
    if (pf::SceneObject* empty = _highRankItemEmptyLabelObj.Get())
        SetLabel(empty->GetComponent<pf::ui::Label>(), ItemPopupParts::Text("[ffc938]만들 수 있는 아이템이 없습니다"));

    _dictionaryPopup = ItemPopupParts::Part<ZuUIP_ItemDictionaryPopUpUI>(gameObject(), "ItemDictionary");
    if (ZuUIP_ItemDictionaryPopUpUI* dictionary = _dictionaryPopup.Get()) {
        // The dictionary's object is inactive in the template, so it is initialized from here,
        // then hidden again so that the popup starts on its craft page.
        dictionary->Initialize();
        dictionary->SetActive(false);
    }
}

// The one way to show an item, used by OnItem and OnReturn as well. The order matters: the old row
// is stacked before it is replaced, and the parts are filled before the popup is activated.
void ZuUIP_CraftPopUpUI::Open(std::int32_t popupType, const ItemData* itemData,
                              std::shared_ptr<ZuPvECharacter> character) {
    // Opening A and then B from A's tree leaves [A] on the stack. After CraftClose _itemData is
    // null, so a fresh opening pushes nothing and starts without a way back.
    if (_itemData) stackItems.push_back(_itemData);
    _popupType = static_cast<ZuE_POPUP_TYPE>(popupType);
    _targetCharacter = std::move(character);
    _itemData = itemData;
    // A null item has by now replaced the stored row, type and character, but the widgets and the
    // command state are left as they were.
    if (!itemData) return;

    if (ZuPvECommandController* controller = CraftCommandController())
        controller->ChangeState(ZuE_PVE_COMMAND_STATE::Craft);
    // OpenDictionary hides this page, and closing the popup does not bring it back, so each
    // opening shows it again.
    SetActive(_craftObj.Get(), true);

    if (uiItemInfo) uiItemInfo->Set(*itemData);
    // Without the list part this is false, and the empty label is shown.
    const bool hasHigher = uiHighRank && uiHighRank->Set(*itemData);
    SetActive(_highRankItemEmptyLabelObj.Get(), !hasHigher);
    if (uiMakeTree) uiMakeTree->Set(*itemData);

    SetCraftButton();
    // Read after the push above: off for the first item opened, on for one reached from another
    // item.
    SetReturnButton(!stackItems.empty());

    // Has to come before Reposition, because the list makes its entries only while it is shown.
    SetActive(true);
    if (uiHighRank) uiHighRank->Reposition();
    if (ZuUIP_ItemDictionaryPopUpUI* dictionary = _dictionaryPopup.Get()) dictionary->SetActive(false);
}

// Outside a Search popup the button follows the run's craft information for the current item. In a
// Search popup it stays enabled but grey, and OnCraft answers the press with a toast.
void ZuUIP_CraftPopUpUI::SetCraftButton() {
    ZuUIButton* button = uiBtnCraft ? uiBtnCraft->GetComponent<ZuUIButton>() : nullptr;
    if (!button) return;
    if (_popupType == ZuE_POPUP_TYPE::Search) {
        // Pressable, so that the press can say why nothing is made here.
        button->Enable(true);
        button->GrayScale(true);
        return;
    }
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    std::optional<ZuPvEGameManager::CraftInfo> info;
    if (run && _itemData) info = run->GetCraftInfo(_itemData);
    // The optional is tested before it is read: without a run, an item or craft information the
    // button is disabled.
    button->Enable(info && info->IsCraftable());
}

// Reads the state from the button itself and not from a stored flag: its collider has to be on and
// the object active in the hierarchy. A missing button or collider counts as disabled. DirectCraft
// relies on this.
bool ZuUIP_CraftPopUpUI::IsCraftButtonEnabled() const {
    const pf::SceneObject* button = uiBtnCraft.Get();
    const pf::BoxCollider* collider = button ? button->GetComponent<pf::BoxCollider>() : nullptr;
    return collider && collider->Enabled() && button->ActiveInHierarchy();
}

// Changes only the collider and the alpha; the button's object stays active.
void ZuUIP_CraftPopUpUI::SetReturnButton(bool on) {
    if (pf::BoxCollider* collider = _returnBtnCollider.Get()) collider->SetEnabled(on);
    SetAlpha(_returnBtnSprite.Get(), on ? RETURN_ON_ALPHA : RETURN_OFF_ALPHA);
}

// Also resets the command controller that Open put in the Craft state. CraftClose alone empties
// and hides the popup and leaves that state to its caller.
void ZuUIP_CraftPopUpUI::Close() {
    CraftClose();
    if (ZuPvECommandController* controller = CraftCommandController()) controller->ResetState();
}

// Clears the row and the stack together, so that the next Open neither pushes the old item nor
// offers a return to it.
void ZuUIP_CraftPopUpUI::CraftClose() {
    _targetCharacter.reset();
    _itemData = nullptr;
    stackItems.clear();
    SetActive(false);
}

// Closes the whole popup at once, however many items are stacked and whichever page is showing; it
// does not step back as OnReturn does. False means that the popup was not active and nothing was
// done.
bool ZuUIP_CraftPopUpUI::OnBack() {
    if (!activeSelf()) return false;
    Close();
    return true;
}

// A Search popup only explains itself with a toast. Otherwise two sounds play and
// PREPARATION_CRAFT_ITEM is posted with the row and the target character; the popup does not close
// itself here.
void ZuUIP_CraftPopUpUI::OnCraft() {
    if (_popupType == ZuE_POPUP_TYPE::Search) {
        if (ZuUIP_ToastMsgUI* toast = ZuUIP_ToastMsgUI::Instance())
            toast->Show(ItemPopupParts::Text("PVE_ITEM_CRAFT_POPUP_NOT_BTN_TM_01"), TOAST_TIME, nullptr);
        return;
    }
    if (!_itemData) return;
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::ITEM_TAKEOFF);
    // The second sound depends on the grade: below RARE the low one, from RARE up the high one.
    ZuSoundManager::Instance().PlayFx(_itemData->itemGrade < Duskwarden::Model::ItemGrade::RARE
                                          ? ZuE_SOUND_FX_TYPE::SEARCH_ITEM_LOW
                                          : ZuE_SOUND_FX_TYPE::SEARCH_ITEM_HIGH);
    // The row is the table's own: the box refers to it without owning it.
    ZuPvEScene::RegistEvent(
        ZuE_EVENT_MESSAGE_ID::PREPARATION_CRAFT_ITEM, ZuE_OBJECT_ID::PREPARATION_UI, ZuE_OBJECT_ID::PREPARATION_UI,
        {pf::Box(std::shared_ptr<const ::ItemData>(std::shared_ptr<void>(), _itemData)), pf::Box(_targetCharacter)});
}

// Moves to another item with the popup's type and character unchanged; a null item, as from a tree
// node without one, is ignored.
void ZuUIP_CraftPopUpUI::OnItem(const ItemData* itemData) {
    if (!itemData) return;
    SetReturnButton(true);
    // Open takes the character by value, so passing the member that Open itself overwrites is
    // fine.
    Open(static_cast<std::int32_t>(_popupType), itemData, _targetCharacter);
}

// With A, B and C opened in turn, C shows and the stack is [A, B]. A press takes B off, leaves [A]
// and shows B with the return button still on; the next press shows A and turns it off.
void ZuUIP_CraftPopUpUI::OnReturn() {
    if (stackItems.empty()) return;
    _itemData = nullptr; // not pushed again
    // The pointer is copied out before pop_back removes the element that holds it.
    const ItemData* back = stackItems.back();
    stackItems.pop_back();
    SetReturnButton(!stackItems.empty());
    Open(static_cast<std::int32_t>(_popupType), back, _targetCharacter);
}

void ZuUIP_CraftPopUpUI::OpenDictionary() {
    ZuUIP_ItemDictionaryPopUpUI* dictionary = _dictionaryPopup.Get();
    // Tested before the craft page is hidden, so that a popup without a dictionary does not go
    // blank.
    if (!dictionary) return;
    SetActive(_craftObj.Get(), false);
    pf::Ref<ZuUIP_CraftPopUpUI> self(this);
    // The dictionary gets the way back as a callback, which shows the craft page again.
    dictionary->Open(ZuUIP_ItemDictionaryPopUpUI::ZuE_DICTIONARY_POPUP_TYPE::CraftDictionary, [self] {
        if (self) self->OnBackDictionary();
    });
}

// Restores the page that OpenDictionary hid and sets the Craft command state as Open does. The
// row, the stack and the filled parts were not touched by the visit, so nothing is filled again.
void ZuUIP_CraftPopUpUI::OnBackDictionary() {
    SetActive(_craftObj.Get(), true);
    if (ZuPvECommandController* controller = CraftCommandController())
        controller->ChangeState(ZuE_PVE_COMMAND_STATE::Craft);
}

// Acts as a press on the craft button would, and only while that button could take one.
void ZuUIP_CraftPopUpUI::DirectCraft() {
    if (IsCraftButtonEnabled()) OnCraft();
}

// Chooses a higher-rank entry by its place in itemList, counted from 0, as Reposition last
// collected it.
void ZuUIP_CraftPopUpUI::DirectHighRankItem(std::int32_t index) {
    // The size is cast to a signed number for the comparison, and a negative index is refused
    // before it is turned into size_t below.
    if (!uiHighRank || index < 0 || index >= static_cast<std::int32_t>(uiHighRank->itemList.size())) return;
    ZuUIP_ItemPopup_TopItem* entry = uiHighRank->itemList[static_cast<std::size_t>(index)].Get();
    // The list was collected earlier, so an entry may have gone or been hidden since; such an
    // entry is passed over.
    if (!entry || !entry->IsActiveAndEnabled() || !entry->gameObject()->ActiveInHierarchy()) return;
    const pf::BoxCollider* collider = entry->GetComponent<pf::BoxCollider>();
    // Only a collider that is switched off blocks the choice; an entry without one is let through.
    if (collider && !collider->Enabled()) return;
    // Choosing an entry can lead through its callback into Open, which rebuilds itemList, so
    // nothing here may use the list or the entry afterwards.
    entry->OnItem();
}

} // namespace Duskwarden::PvE
