// The item popup: building and finding its widgets, showing an item, the
// craft list, the found-item frames, the buttons of each origin, opening,
// closing and the refusal shake. The actions and the request status are in
// Ingame_ItemPopupActions.cpp.
#include "battle/panels/Ingame_ItemPopup.h"

#include <algorithm>
#include <cmath>

#include "battle/panels/items/FindedItemFrame.h"
#include "battle/panels/items/ItemMastery.h"
#include "battle/panels/items/ItemPopup_Option.h"
#include "battle/panels/items/Item_Properties.h"
#include "battle/panels/items/Item_VeteranAlertPopup.h"
#include "battle/panels/items/ItempopupSkillTooptip.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/BackKeyControl.h"
#include "core/config/GlobalConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PlayTween.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/OvikUIRecyclePool.h"

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemOption;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::ItemUseType;
using Duskwarden::Model::ItemUseTypeExtension;

namespace {

// In team play this code drives two rules: SetSkill hides the skill button and tooltip for it, and
// SetItemBtnStatus lets just one character class use it.
constexpr int kHackingDevice = 53009; // the network PC
constexpr int kFishingRod = 53011;
constexpr auto kHackerClass = Duskwarden::Model::ZuE_CharacterClass::JP;
// Compared with a panel's Name(). If the two texts drift apart, CharInfoOpen answers false and the
// popup opens and closes as if the character panel were not there.
constexpr const char* kCharInfoPanel = "Ingame_CharInfo";

// These titles double as lookup keys: SetTitle hands them to LocalizationDB::StringFormat. Editing
// the wording here changes the key, not just the text on screen.
constexpr const char* kFoundTitle = "아이템을 발견했다";
constexpr const char* kHeldTitle = "가지고 있는 아이템을...";
constexpr const char* kBreakingTitle = "무기가 부서질지도 모르겠어...";
// A raw string, because the key itself contains double quotes.
constexpr const char* kUnsuitedTitle = R"(팝업타이틀_"이건 써먹을 수 없어.")";

// The normal effect colour of the title. Vibration swaps in the warning colour, and
// SetItemBtnStatus puts this one back the next time the buttons are set up.
const pf::Color kTitleEffect{0.42f, 0.21f, 0.15f, 1.f};
const pf::Color kWarningTitleEffect{0.28f, 0.08f, 0.02f, 1.f};

// The path is relative to root, with slashes between child names. The result is null both when the
// child is missing and when it lacks the component, so callers test before use.
template <class T>
T* At(pf::SceneObject& root, const std::string& path) {
    pf::Transform* at = root.transform()->Find(path);
    return at ? at->gameObject()->GetComponent<T>() : nullptr;
}

pf::SceneObject* ObjectAt(pf::SceneObject& root, const std::string& path) {
    pf::Transform* at = root.transform()->Find(path);
    return at ? at->gameObject() : nullptr;
}

// The popup's buttons: the item's actions in one row along its bottom edge,
// the close button in its top right corner.
constexpr float kItemPopupRowY = -250.f;
// With the step of 230, the four buttons sit at x = -345, -115, 115 and 345, so the row is centred
// on 0. At a width of 210 that leaves gaps of 20. Changing the step or the number of buttons means
// moving this start as well.
constexpr float kItemPopupRowLeftX = -345.f;
constexpr float kItemPopupRowStep = 230.f;

// The option number travels in the ButtonProperty, which the click handlers pass on; that is how
// one handler serves several buttons. The action buttons count from 0, while FocusControl expects
// frame numbers from 1.
pf::SceneObject* MakeButton(pf::SceneObject& parent, const std::string& name, int option, float x, float y, int w,
                            int h) {
    pf::SceneObject* button =
        dw::templates::Hit<pf::ui::Sprite>(parent, name.c_str(), x, y, w, h, 10, pf::TemplateRoot::UI)->gameObject();
    button->AddComponent<ButtonProperty>()->optionNumber = option;
    return button;
}

// Without a session or its game state the answer is false, so the popup falls back to the solo
// layout with three buttons.
bool ItemPopupIsTeamMode() {
    const Ingame* session = Ingame::inst();
    return session && session->game &&
           Duskwarden::Model::PlayModeExtension::IsTeamMode(static_cast<Duskwarden::Model::PlayMode>(session->game->mode));
}

// The pointer is borrowed from the session, which keeps ownership. It is null when there is no
// session or no player yet, and callers must allow for that.
const PlayerContext* ItemPopupPlayer() {
    const Ingame* session = Ingame::inst();
    return session ? session->player.get() : nullptr;
}

// The character panel, when the scene holds one.
Ingame_Panel_Interface* CharInfoPanel() {
    // The search reports through its second callback, so this stays null when no panel has the
    // wanted name.
    Ingame_Panel_Interface* found = nullptr;
    IngamePanelManager::Instance().findPanel(
        [](Ingame_Panel_Interface* panel) { return panel->Name() == kCharInfoPanel; },
        [&found](Ingame_Panel_Interface* panel) { found = panel; });
    return found;
}

// Decides between the two ways of opening and closing: OnOpen shades the panel below when this is
// true, and OnClickClosePopup then skips the ordinary close().
bool CharInfoOpen() {
    const Ingame_Panel_Interface* charInfo = CharInfoPanel();
    return charInfo && charInfo->IsOpened();
}

// The child names are a contract with FindWidgets, which looks up the same paths. The index counts
// from 0 and the name from 1, so index 0 becomes "Slot_01".
void BuildCraftSlot(pf::SceneObject& container, int index) {
    pf::SceneObject* slot = pf::CreateChild(container, pf::Format("Slot_{0:00}", index + 1), pf::TemplateRoot::UI);
    pf::CreateChild(*slot, "Icon", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(*slot, "Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(*slot, "Point", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* background = pf::CreateChild(*slot, "Background", pf::TemplateRoot::UI);
    background->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(*background, "Focus", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
}

} // namespace

// --- the tree ---

void Ingame_ItemPopup::BuildTemplate(pf::SceneObject& root) {
    // Over the HUD, as a popup opened over the field.
    auto* panel = root.AddComponent<pf::ui::Panel>();
    // Starts invisible. Vibration compares the alpha with exactly 1, so a popup that has not fully
    // appeared does not shake.
    panel->SetAlpha(0.f);
    panel->SetDepth(20);
    pf::CreateChild(root, "Label_Title", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();

    pf::SceneObject* basic = pf::CreateChild(root, "ItemFrameBasic", pf::TemplateRoot::UI);
    pf::CreateChild(*basic, "Tx_ItemIcon", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(*basic, "Label_Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(*basic, "Label_Type", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    Item_Properties::Build(*pf::CreateChild(*basic, "Properties", pf::TemplateRoot::UI), kPropertyRows);
    pf::CreateChild(*basic, "emptyMark", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    MakeButton(*basic, "Btn_SkillInfo", 0, 250.f, 120.f, 70, 70);
    pf::SceneObject* tooltip = pf::CreateChild(*basic, "Label_SkillDesc", pf::TemplateRoot::UI);
    tooltip->AddComponent<pf::ui::Panel>();
    ItempopupSkillTooptip::Build(*tooltip);
    ItemPopup_Option::Build(*basic, "Tag_01");
    ItemPopup_Option::Build(*basic, "Tag_02");
    for (int i = 0; i < kButtonCount; ++i) {
        pf::SceneObject* button = MakeButton(*basic, pf::Format("Btn_{0:00}", i + 1), i,
                                             kItemPopupRowLeftX + kItemPopupRowStep * static_cast<float>(i),
                                             kItemPopupRowY, 210, 80);
        pf::CreateChild(*button, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>()->SetDepth(11);
    }
    // The crafting list's heading, shown with the list.
    pf::CreateChild(*basic, "Label_MakeItemList", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* list = pf::CreateChild(*basic, "MakeItemList", pf::TemplateRoot::UI);
    list->AddComponent<pf::ui::Panel>();
    list->AddComponent<pf::ui::ScrollView>()->movement = pf::ui::ScrollView::Movement::Horizontal;
    pf::SceneObject* container = pf::CreateChild(*list, "Container", pf::TemplateRoot::UI);
    for (int i = 0; i < kCraftSlotCount; ++i) BuildCraftSlot(*container, i);

    pf::SceneObject* found = pf::CreateChild(root, "FindItemFrames", pf::TemplateRoot::UI);
    // Counts from 1, unlike the loops around it, because FindWidgets looks for "FindItem_01"
    // onwards.
    for (int i = 1; i <= kFrameCount; ++i) FindedItemFrame::Build(*found, i);

    MakeButton(root, "Btn_Close", 0, 560.f, 290.f, 90, 90);
    Item_VeteranAlertPopup::Build(*pf::CreateChild(root, "VeteranAlertPopup", pf::TemplateRoot::UI));
    pf::CreateChild(root, "Spr_Shade", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    root.AddComponent<Ingame_ItemPopup>();
    root.SetActive(false);
}

// Runs its body once. The public setters call it first, so they can be used before _OnCreate has
// run; without it they would find null widgets. The flag is set before the work, so a nested call
// returns at once.
void Ingame_ItemPopup::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    FindWidgets();
    if (pf::SceneObject* dim = shade.Get()) dim->SetActive(false);
    if (Item_VeteranAlertPopup* alert = veteranAlert.Get()) alert->Init();
    if (ItempopupSkillTooptip* tooltip = skillTooltip.Get()) tooltip->Init();
}

// Resolves the tree made by BuildTemplate by path. A renamed or missing child gives no error here:
// its reference stays null and the methods that use it skip it, so names must be changed in both
// places.
void Ingame_ItemPopup::FindWidgets() {
    pf::SceneObject& root = *gameObject();
    lbTitle = At<pf::ui::Label>(root, "Label_Title");
    basicFrame = ObjectAt(root, "ItemFrameBasic");
    icon = At<pf::ui::TextureWidget>(root, "ItemFrameBasic/Tx_ItemIcon");
    lbName = At<pf::ui::Label>(root, "ItemFrameBasic/Label_Name");
    lbType = At<pf::ui::Label>(root, "ItemFrameBasic/Label_Type");
    properties = At<Item_Properties>(root, "ItemFrameBasic/Properties");
    emptyMark = ObjectAt(root, "ItemFrameBasic/emptyMark");
    skillButton = ObjectAt(root, "ItemFrameBasic/Btn_SkillInfo");
    skillTooltip = At<ItempopupSkillTooptip>(root, "ItemFrameBasic/Label_SkillDesc");
    tagSlots.badges[0] = At<ItemPopup_Option>(root, "ItemFrameBasic/Tag_01");
    tagSlots.badges[1] = At<ItemPopup_Option>(root, "ItemFrameBasic/Tag_02");
    for (int i = 0; i < kButtonCount; ++i) {
        const std::string path = pf::Format("ItemFrameBasic/Btn_{0:00}", i + 1);
        buttons[static_cast<std::size_t>(i)] = ObjectAt(root, path);
        buttonLabels[static_cast<std::size_t>(i)] = At<pf::ui::Label>(root, path + "/Label");
    }
    closeButton = ObjectAt(root, "Btn_Close");
    veteranAlert = At<Item_VeteranAlertPopup>(root, "VeteranAlertPopup");
    shade = ObjectAt(root, "Spr_Shade");
    // The list node is fetched twice: here as the object to show or hide, and below as the
    // ScrollView component whose position is reset.
    craftList = ObjectAt(root, "ItemFrameBasic/MakeItemList");
    craftListTitle = ObjectAt(root, "ItemFrameBasic/Label_MakeItemList");
    craftScroll = At<pf::ui::ScrollView>(root, "ItemFrameBasic/MakeItemList");
    for (int i = 0; i < kFrameCount; ++i)
        frames[static_cast<std::size_t>(i)] = At<FindedItemFrame>(root, pf::Format("FindItemFrames/FindItem_{0:00}", i + 1));
    for (int i = 0; i < kCraftSlotCount; ++i) {
        const std::string path = pf::Format("ItemFrameBasic/MakeItemList/Container/Slot_{0:00}", i + 1);
        CraftSlot& slot = craftSlots[static_cast<std::size_t>(i)];
        slot.root = ObjectAt(root, path);
        slot.icon = At<pf::ui::TextureWidget>(root, path + "/Icon");
        slot.name = At<pf::ui::Label>(root, path + "/Name");
        slot.point = At<pf::ui::Label>(root, path + "/Point");
        slot.background = At<pf::ui::Sprite>(root, path + "/Background");
        slot.focus = ObjectAt(root, path + "/Background/Focus");
    }
}

void Ingame_ItemPopup::_OnCreate() {
    SetOption(Options::Closable);
    // Closes at once: the framework's 0.1 s fade-out would leave a dead popup on screen.
    FADE_OUT_DURATION = 0.f;
    Prepare();
    BackKeyControl::RegisterTarget(dw::BackKeyTarget::ItemPopup, this, this);

    // The click handlers capture references and test them before use, rather than holding a raw
    // this.
    pf::Ref<Ingame_ItemPopup> self(this);
    for (int i = 0; i < kButtonCount; ++i)
        if (pf::SceneObject* button = buttons[static_cast<std::size_t>(i)].Get()) {
            pf::Ref<ButtonProperty> property(button->GetComponent<ButtonProperty>());
            ZuUIButton::EventClick(button, [self, property] {
                if (self && property) self->OnClickExcute(*property);
            });
        }
    for (const auto& frame : frames) {
        if (!frame) continue;
        pf::SceneObject& root = *frame->gameObject();
        // Each frame has two tap areas: "Spr_Parent" just moves the focus, "Btn_Get" goes on to
        // GetFocusItem. Both read the frame number from their own ButtonProperty.
        for (const char* name : {"Spr_Parent", "Btn_Get"}) {
            pf::SceneObject* button = ObjectAt(root, name);
            if (!button) continue;
            // Wrapped in a string_view so that the characters are compared; == on two const char*
            // would compare addresses.
            const bool take = std::string_view(name) == "Btn_Get";
            pf::Ref<ButtonProperty> property(button->GetComponent<ButtonProperty>());
            ZuUIButton::EventClick(button, [self, property, take] {
                if (!self || !property) return;
                if (take)
                    self->OnClickGetFocusItem(*property);
                else
                    self->OnClickFocusItem(*property);
            });
        }
    }
    if (pf::SceneObject* close = closeButton.Get())
        ZuUIButton::EventClick(close, [self] {
            if (self) self->OnClickClosePopup();
        });

    // The skill tooltip fades in from its button and out on a tap outside.
    if (ItempopupSkillTooptip* tooltip = skillTooltip.Get()) {
        pf::SceneObject* target = tooltip->gameObject();
        // One tween serves both directions. It is set to 0 and disabled, so the tooltip starts
        // hidden and waits for a PlayTween to start it.
        auto* fade = target->AddComponent<pf::ui::TweenAlpha>();
        fade->from = 0.f;
        fade->to = 1.f;
        fade->duration = 0.2f;
        fade->SetValue(0.f);
        fade->SetEnabled(false);
        if (pf::SceneObject* button = skillButton.Get()) {
            auto* show = button->AddComponent<pf::ui::PlayTween>();
            show->tweenTarget = target;
        }
        if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) {
            // Plays the same tween backwards, from 1 to 0, when the area outside the tooltip is
            // tapped. With no main collider in the scene the tooltip simply has no outside tap to
            // close it.
            auto* hide = collider->gameObject()->AddComponent<pf::ui::PlayTween>();
            hide->tweenTarget = target;
            hide->playDirection = pf::ui::TweenDirection::Reverse;
        }
    }
}

// Jumps to hidden without playing the fade. The tween is disabled first so that a fade still
// running cannot raise the alpha again afterwards.
void Ingame_ItemPopup::HideSkillTooltip() {
    if (ItempopupSkillTooptip* tooltip = skillTooltip.Get())
        if (auto* fade = tooltip->gameObject()->GetComponent<pf::ui::TweenAlpha>()) {
            fade->SetEnabled(false);
            fade->ResetToBeginning();
            fade->SetValue(0.f);
        }
}

// --- showing one item ---

void Ingame_ItemPopup::OpenInventoryItem(const FieldItem& item) {
    // Must come before SetItemBtnStatus, which reads itemData to choose between the held and the
    // unsuited title. In the other order the title would be judged by the item shown before.
    SetItemBasic(&item, true);
    SetItemBtnStatus(PopupType::Inventory, &item);
    openPopup();
}

void Ingame_ItemPopup::OpenFoundItems(PopupType type, const std::vector<FieldItem>& items) {
    // No item is needed, as the found-item rows are the same for whatever was found. SetItems then
    // chooses the view: one item opens in the detailed frame, several in the list of frames.
    SetItemBtnStatus(type, nullptr);
    SetItems(items, false);
    openPopup();
}

void Ingame_ItemPopup::SetItemBasic(const FieldItem* item, bool asHandItem) {
    Prepare();
    // Cleared ahead of the checks, so a null item or one without a table row leaves no stale
    // properties behind. On those early returns itemData and the other widgets keep their previous
    // content.
    if (Item_Properties* rows = properties.Get()) rows->ResetProperty();
    if (!item) {
        ZuLogger::LogError("[ItemPopUp.SetItemBasic] item is null");
        return;
    }
    const ItemData* row = item->GetItemData();
    if (!row) {
        ZuLogger::LogError("[ItemPopUp.SetItemBasic] itemData is null");
        return;
    }
    itemData = row;
    if (pf::SceneObject* basic = basicFrame.Get()) basic->SetActive(true);
    // The detailed frame and the found-item frames exclude each other; SetItems does the reverse
    // when it shows several items.
    for (const auto& frame : frames)
        if (frame) frame->gameObject()->SetActive(false);
    // A copy is stored because item may point into handItems, as it does when SetItems calls this.
    // The held item then survives changes to that list.
    if (asHandItem) handOneItem = item->DeepCopy();

    if (pf::ui::Label* name = lbName.Get()) name->SetText(item->GetFieldCompleteName());
    if (pf::ui::Label* type = lbType.Get()) type->SetText(row->GetItemTypeName());

    if (Item_Properties* rows = properties.Get()) {
        using Duskwarden::Model::ItemBaseAbility;
        rows->UpdateProperty(&row->properties);
        // Rounded down to whole points, so 12.7 shows as 12. The attack value is passed on even
        // when it is 0, while defence is left out then: 0.6 becomes 0 and adds no row.
        const auto offence = static_cast<int>(std::floor(item->offenceAdd));
        const bool growing = item->GetItemSubType() == Duskwarden::Model::ItemSubType::EVOLUTION;
        rows->AddProperty(offence, growing ? ItemBaseAbility::ITEM_AP_GROWING_BY_CHR_LV : ItemBaseAbility::ITEM_AP);
        const auto defence = static_cast<int>(std::floor(item->defenceAdd));
        if (defence != 0) rows->AddProperty(defence, ItemBaseAbility::ITEM_DP);
    }

    SetItemIcon(row);

    LowVeteran = !IsVeteranGrade(*row);
    tagSlots.RefreshOption();
    tagSlots.TagNavigatorMaterial(*item);
    tagSlots.TagEquipable(*item, *row);
    tagSlots.TagConsumable(*row);
    if (row->itemType() != ItemType::AMMO) tagSlots.TagHeld(*item);
}

// Not a pure query: it also stores the opposite of its answer in LowVeteran. The call made while
// choosing the inventory title therefore refreshes that flag too, for the row in itemData.
bool Ingame_ItemPopup::IsVeteranGrade(const ItemData& row) {
    LowVeteran = false;
    const bool passed = item_mastery::IsVeteranGrade(row);
    if (!passed) LowVeteran = true;
    return passed;
}

void Ingame_ItemPopup::SetItemIcon(const ItemData* data) {
    // Fallback for a tree without the icon at its usual path: use a child directly under the root,
    // or create one with the default scale and position. After this block icon is set, so the code
    // below need not test it.
    if (!icon) {
        pf::SceneObject& root = *gameObject();
        if (pf::SceneObject* child = ObjectAt(root, "Tx_ItemIcon")) {
            icon = child->GetComponent<pf::ui::TextureWidget>();
            if (!icon) icon = child->AddComponent<pf::ui::TextureWidget>();
        } else {
            pf::SceneObject* made = pf::CreateChild(root, "Tx_ItemIcon", pf::TemplateRoot::UI);
            made->transform()->SetLocalScale(GlobalConfig::InitScale);
            made->transform()->SetLocalPosition(GlobalConfig::ItemLocalPos);
            icon = made->AddComponent<pf::ui::TextureWidget>();
        }
    }
    pf::ui::TextureWidget* texture = icon.Get();
    // Null means "no item": the icon is hidden and its texture released. The craft list and
    // preApply stay as they are.
    if (!data) {
        texture->gameObject()->SetActive(false);
        texture->SetMainTexture(nullptr);
        return;
    }
    texture->SetMainTexture(data->GetIconTexture());
    // SetPreviewItemData may already have filled the craft list for this item. In that case
    // preApply skips one recalculation and is cleared right after, so the next item is computed
    // normally.
    if (!preApply) ShowCraftList(ComputeCraftList(previewItemData ? *previewItemData : *data));
    preApply = false;
    texture->gameObject()->SetActive(true);
}

// Fills the craft list ahead of the item itself, and just for a single item, since several are
// shown as frames without a craft list. With any other count, or an item without a table row,
// nothing changes.
void Ingame_ItemPopup::SetPreviewItemData(const std::vector<FieldItem>& items) {
    Prepare();
    if (items.size() != 1) return;
    previewItemData = items.front().GetItemData();
    if (!previewItemData) return;
    // The argument is a reference to the table row, not to the member, so it stays valid although
    // ComputeCraftList sets previewItemData back to null.
    ShowCraftList(ComputeCraftList(*previewItemData));
    preApply = true;
}

// The list and its heading appear together and vanish together at a count of 0. The scroll goes
// back to its start, so a new item does not open at the previous one's position.
void Ingame_ItemPopup::ShowCraftList(int filled) {
    if (pf::SceneObject* list = craftList.Get()) list->SetActive(filled > 0);
    if (pf::SceneObject* title = craftListTitle.Get()) title->SetActive(filled > 0);
    if (pf::ui::ScrollView* scroll = craftScroll.Get()) scroll->ResetPosition();
}

// --- what can be crafted from the item ---

int Ingame_ItemPopup::ComputeCraftList(const ItemData& data) {
    resultList = data.synthesizableItems;
    if (pf::SceneObject* mark = emptyMark.Get()) mark->SetActive(resultList.empty());

    // Results the player can make now come first, each list in table order.
    const Ingame_Basic* hud = Ingame_Basic::inst();
    std::vector<const ItemData*> ordered;
    for (const ItemData* result : resultList)
        if (result && hud &&
            (hud->HaveItemMaterialInInventory(*result, true) || hud->HaveItemMaterialInHand(*result, data)))
            ordered.push_back(result);
    // Taken before the second pass appends the rest, so it marks the border between the two
    // groups. With results A, B, C, D and just C makeable, the order becomes C, A, B, D and this
    // is 1: slot 0 is highlighted, the others dimmed.
    const std::size_t makeable = ordered.size();
    for (const ItemData* result : resultList)
        if (result && std::find(ordered.begin(), ordered.end(), result) == ordered.end()) ordered.push_back(result);

    // All slots are emptied first, since the new item may fill fewer of them than the last one
    // did.
    for (CraftSlot& slot : craftSlots) {
        if (slot.icon) slot.icon->SetMainTexture(nullptr);
        if (slot.root) slot.root->SetActive(false);
    }
    for (std::size_t i = 0; i < craftSlots.size() && i < ordered.size(); ++i)
        FillCraftSlot(craftSlots[i], *ordered[i], i < makeable);
    // Results beyond the last slot are not shown, and the count is capped to match: with one
    // result more than there are slots, it equals the number of slots.
    makeItemListmaxIndex = static_cast<int>(std::min(ordered.size(), craftSlots.size()));

    SetSkill(data);
    previewItemData = nullptr;
    return makeItemListmaxIndex;
}

// One flag drives the whole look: full colour, focus and a "new" mark for what can be made now;
// grey, half colour and no mark for the rest.
void Ingame_ItemPopup::FillCraftSlot(CraftSlot& slot, const ItemData& result, bool makeable) {
    if (slot.root) slot.root->SetActive(true);
    if (slot.focus) slot.focus->SetActive(makeable);
    const pf::Color main = makeable ? GlobalConfig::color_Full : GlobalConfig::color_Half;
    if (pf::ui::TextureWidget* image = slot.icon.Get()) {
        image->SetGray(!makeable);
        image->SetColor(main);
        image->SetMainTexture(result.GetIconTexture());
    }
    if (pf::ui::Sprite* background = slot.background.Get()) background->SetColor(main);
    if (pf::ui::Label* name = slot.name.Get()) {
        name->SetColor(main);
        // The arguments are used in reverse: the grade colour goes into the brackets as a colour
        // tag, followed by the item name.
        name->SetText(pf::Format("[{1}]{0}", result.GetItemName(), result.GetGradeColor(false)));
    }
    if (pf::ui::Label* point = slot.point.Get()) {
        point->SetColor(makeable ? GlobalConfig::color_Full : GlobalConfig::color_Quater);
        point->SetText(result.GetCompletePoint());
    }
    if (makeable) {
        // A mark already on the slot is kept, so filling the same slot again does not take a
        // second one from the pool.
        if (!slot.newMark && slot.root)
            if (OvikUIRecyclePool* pool = OvikUIRecyclePool::instance()) {
                slot.newMark = pool->GetUI<OvikUIRecycle_NewIcon>(slot.root->transform());
                if (slot.newMark) slot.newMark->SetLocalPos(-7.5f, 18.5f);
            }
    } else if (OvikUIRecycle_NewIcon* mark = slot.newMark.Get()) {
        // Return() gives the mark to the pool, so the reference must be dropped as well; otherwise
        // the slot would go on using a mark that may serve elsewhere.
        mark->Return();
        slot.newMark.Reset();
    }
}

void Ingame_ItemPopup::SetSkill(const ItemData& data) {
    pf::SceneObject* button = skillButton.Get();
    ItempopupSkillTooptip* tooltip = skillTooltip.Get();
    // Button and tooltip share this one condition: no skill name, or the network PC in team play.
    // Once hidden they keep their old texts, which are replaced the next time a skill is shown.
    const bool hidden = data.GetItemSkillName(false).empty() || (ItemPopupIsTeamMode() && data.code == kHackingDevice);
    if (button) button->SetActive(!hidden);
    if (tooltip) tooltip->gameObject()->SetActive(!hidden);
    if (hidden) return;
    if (button)
        if (auto* sprite = button->GetComponent<pf::ui::Sprite>()) sprite->SetSpriteName(data.GetItemSkillIcon(false));
    if (tooltip)
        tooltip->UpdateLabel(data.GetItemSkillName(false), data.GetItemSpecialtyCooltime(false),
                             data.GetItemSkillDescAdd(false), data.GetItemSpecialtyDesc(false));
}

// --- found items ---

void Ingame_ItemPopup::SetItems(const std::vector<FieldItem>& items, bool frameView) {
    Prepare();
    // Stored even when the list is empty. The early return further down then leaves the frames on
    // screen untouched.
    handItems = items;
    // frameView keeps the frames even for one item. ClearHandItem relies on that, so the view does
    // not jump to the detailed frame while the player is taking items one by one.
    if (!frameView && handItems.size() == 1) {
        SetItemBasic(&handItems.front(), true);
        return;
    }
    if (handItems.empty()) return;
    if (pf::SceneObject* basic = basicFrame.Get()) basic->SetActive(false);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        FindedItemFrame* frame = frames[i].Get();
        if (!frame) continue;
        frame->gameObject()->SetActive(true);
        // Frames past the end of the list stay active but get null. With two items, frames 0 and 1
        // are filled and the others are told they have none.
        frame->SetItemInfo(i < handItems.size() ? &handItems[i] : nullptr);
    }
}

// Stores the items without touching the widgets; SetItems is the one that also shows them.
void Ingame_ItemPopup::SetHandItemsInfo(const std::vector<FieldItem>& items) { handItems = items; }

void Ingame_ItemPopup::SetHandItemInfo(const FieldItem& item) { handOneItem = item.DeepCopy(); }

// An empty code means the single held item. Otherwise the found list is searched, and the held
// item is matched just when that list is empty. The pointer refers to a member, so it must not be
// kept across calls that replace or clear the items.
const FieldItem* Ingame_ItemPopup::GetHandItem(const std::string& fieldItemCode) const {
    if (fieldItemCode.empty() && handOneItem) return &*handOneItem;
    for (const FieldItem& item : handItems)
        if (item.fieldItemCode == fieldItemCode) return &item;
    if (handItems.empty() && handOneItem && handOneItem->fieldItemCode == fieldItemCode) return &*handOneItem;
    return nullptr;
}

void Ingame_ItemPopup::ClearAllHandItem() {
    // An item opened from the inventory lives in handOneItem alone, with no found list. This
    // return leaves it in place; ClearOneHandItem is the call that drops it.
    if (handItems.empty()) return;
    handItems.clear();
    handOneItem.reset();
}

void Ingame_ItemPopup::ClearOneHandItem() {
    Prepare();
    handOneItem.reset();
    SetItemIcon(nullptr);
}

void Ingame_ItemPopup::ClearHandItem(const std::string& fieldItemCode) {
    if (fieldItemCode.empty()) {
        ZuLogger::Log("[ItemPopUp.ClearHandItem] code is empty.");
        return;
    }
    std::erase_if(handItems, [&](const FieldItem& item) { return item.fieldItemCode == fieldItemCode; });
    if (!handItems.empty()) {
        // Passed as a copy because SetItems assigns its argument to handItems, the very list it
        // would otherwise be reading from.
        const std::vector<FieldItem> remaining = handItems;
        SetItems(remaining, true);
    }
}

// --- focus over the found items ---

void Ingame_ItemPopup::FocusControl(int n) {
    Prepare();
    ZuLogger::Log(pf::Format("FocustControl = _Select = {0}", n));
    // n counts from 1, the frames from 0: n = 2 focuses frames[1] and takes the focus off the
    // rest. A number with no frame, such as 0, clears the focus everywhere.
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (FindedItemFrame* frame = frames[i].Get()) frame->SetFocus(static_cast<int>(i) == n - 1);
}

// Returns an index from 0, or -1 without a focus. FocusControl counts from 1, so add one before
// passing the result back to it.
int Ingame_ItemPopup::GetFocusIndex() const {
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (const FindedItemFrame* frame = frames[i].Get(); frame && frame->IsFocused()) return static_cast<int>(i);
    return -1;
}

int Ingame_ItemPopup::GetFindItemCount() const {
    // An active detailed frame stands for a single item, whatever the frames hold.
    if (const pf::SceneObject* basic = basicFrame.Get(); basic && basic->ActiveSelf()) return 1;
    // Counts up to the first frame that is missing or has no item, which works because SetItems
    // fills them from the front without gaps. If frames 0 to 2 hold items and frame 3 does not,
    // the result is 3.
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (const FindedItemFrame* frame = frames[i].Get(); !frame || !frame->IsActiveItem()) return static_cast<int>(i);
    return kFrameCount;
}

void Ingame_ItemPopup::OnClickFocusItem(const ButtonProperty& property) { FocusControl(property.optionNumber); }

void Ingame_ItemPopup::OnClickGetFocusItem(const ButtonProperty& property) { GetFocusItem(property.optionNumber); }

// --- the buttons of each origin ---

void Ingame_ItemPopup::SetBtnActive(int index, bool enabled, bool shown) {
    // Overrides the caller: outside team play the last button is neither shown nor enabled,
    // whatever was asked for.
    if (!ItemPopupIsTeamMode() && index == kButtonCount - 1) {
        shown = false;
        enabled = false;
    }
    pf::SceneObject* button = buttons.at(static_cast<std::size_t>(index)).Get();
    if (!button) return;
    button->SetActive(shown);
    // Switching off the collider stops the taps, and the grey sprite shows it. IsButtonEnabled
    // reads this collider, so the two must change together.
    if (auto* collider = button->GetComponent<pf::BoxCollider>()) collider->SetEnabled(enabled);
    if (auto* sprite = button->GetComponent<pf::ui::Sprite>()) sprite->SetGray(!enabled);
}

void Ingame_ItemPopup::SetBtnStatus(int index, ItemUseType kind) {
    // The fourth button is for team play only: outside it the button stays
    // hidden and keeps no action.
    if (!ItemPopupIsTeamMode() && index == kButtonCount - 1) {
        if (pf::SceneObject* button = buttons.at(static_cast<std::size_t>(index)).Get()) button->SetActive(false);
        return;
    }
    // Recorded before the widget is looked up, so the action is known even when the button is
    // missing from the tree.
    ItemBtnType.at(static_cast<std::size_t>(index)) = kind;
    pf::SceneObject* button = buttons.at(static_cast<std::size_t>(index)).Get();
    if (!button) return;
    button->SetActive(kind != ItemUseType::None);
    if (kind == ItemUseType::None) return;
    if (pf::ui::Label* caption = buttonLabels.at(static_cast<std::size_t>(index)).Get())
        caption->SetText(ItemUseTypeExtension::GetButtonName(kind));
}

bool Ingame_ItemPopup::IsButtonShown(int index) const {
    const pf::SceneObject* button = buttons.at(static_cast<std::size_t>(index)).Get();
    return button && button->ActiveSelf();
}

// A button counts as enabled when it is shown and its collider is on, so a greyed button answers
// true to IsButtonShown and false here.
bool Ingame_ItemPopup::IsButtonEnabled(int index) const {
    const pf::SceneObject* button = buttons.at(static_cast<std::size_t>(index)).Get();
    const auto* collider = button ? button->GetComponent<pf::BoxCollider>() : nullptr;
    return IsButtonShown(index) && collider && collider->Enabled();
}

pf::SceneObject* Ingame_ItemPopup::GetItemButton(int index) const {
    // Out-of-range indexes give null here, unlike in the methods using at(), which throw.
    if (index < 0 || index >= kButtonCount) return nullptr;
    return buttons[static_cast<std::size_t>(index)].Get();
}

pf::SceneObject* Ingame_ItemPopup::GetCloseButton() const { return closeButton.Get(); }

void Ingame_ItemPopup::SetTitle(const std::string& key) {
    if (pf::ui::Label* title = lbTitle.Get()) title->SetText(LocalizationDB::StringFormat(key));
}

bool Ingame_ItemPopup::InventoryUseEnabled(const ItemData& row) const {
    const ItemType type = row.itemType();
    // Other item types can be used from the inventory as far as this check goes. Materials and
    // special items have to pass the tests below.
    if (type != ItemType::MATERIAL && type != ItemType::SPECIAL) return true;
    using Duskwarden::Model::ZuE_Item;
    using Duskwarden::Model::SpecialItemExtension;
    const auto& table = PfEnumTable(ZuE_Item{});
    // The cast alone would accept any number, so a code without a named value is turned into NONE
    // before the extension methods see it.
    const ZuE_Item code = table.IsDefined(static_cast<ZuE_Item>(row.code)) ? static_cast<ZuE_Item>(row.code)
                                                                            : ZuE_Item::NONE;
    if (!SpecialItemExtension::IsSpecialItem(code)) return false;
    if (!SpecialItemExtension::IsUsableWaterSide(code)) return true;
    const PlayerContext* player = ItemPopupPlayer();
    const FieldTypeData* area = player ? player->CurrentfieldData() : nullptr;
    // Waterside items need a current area that allows fishing. Without a player or an area the
    // answer is no.
    return area && area->EnableFishing();
}

void Ingame_ItemPopup::SetItemBtnStatus(PopupType type, const FieldItem* item) {
    Prepare();
    popupType = type;
    SetItemPopUpStatus(ItemPopupStatus::OPENED);
    // Undoes the warning colour that Vibration may have left on the title.
    if (pf::ui::Label* title = lbTitle.Get()) title->SetEffectColor(kTitleEffect);

    // Each button's kind, whether it reacts and whether it is shown.
    struct Button {
        ItemUseType kind;
        bool enabled;
        bool shown;
    };
    constexpr Button kHidden{ItemUseType::None, false, false};
    std::array<Button, kButtonCount> row{};
    switch (type) {
    case PopupType::FindItem:
    case PopupType::FindMultipleItem:
        SetTitle(kFoundTitle);
        // Mix and Upload are shown greyed, as an item still has to be taken first. The Upload
        // entry has an effect in team play alone, because both button setters hide the last button
        // elsewhere.
        row = {Button{ItemUseType::Get, true, true}, Button{ItemUseType::Mix, false, true},
               Button{ItemUseType::Abandon, true, true}, Button{ItemUseType::Upload, false, true}};
        break;
    case PopupType::Inventory: {
        // The warning about a weapon close to breaking comes first, so a weapon that is also above
        // the player's grade shows this title and not the unsuited one.
        if (item && item->weaponAlmostBroken)
            SetTitle(kBreakingTitle);
        else
            SetTitle(itemData && !IsVeteranGrade(*itemData) ? kUnsuitedTitle : kHeldTitle);
        const ItemData* data = item ? item->GetItemData() : nullptr;
        // The first button's action follows the item: Equip for gear, Install for a trap, Use for
        // the rest. Without item data it stays Use but is disabled.
        ItemUseType use = ItemUseType::Use;
        if (data && data->IsEquipable())
            use = ItemUseType::Equip;
        else if (data && data->itemType() == ItemType::TRAP)
            use = ItemUseType::Install;
        bool usable = data && InventoryUseEnabled(*data);
        // In team play only the hacker may run the network PC.
        if (data && data->code == kHackingDevice && ItemPopupIsTeamMode()) {
            const PlayerContext* player = ItemPopupPlayer();
            // Narrows the earlier result rather than replacing it, so an item already found
            // unusable stays so. With no player the button is disabled as well.
            usable = usable && player &&
                     player->fieldCharacter->characterClass == static_cast<std::int32_t>(kHackerClass);
        }
        row = {Button{use, usable, true}, Button{ItemUseType::Mix, true, true}, Button{ItemUseType::Drop, true, true},
               Button{ItemUseType::Upload, true, true}};
        break;
    }
    case PopupType::TeamInventory:
        SetTitle(item && item->weaponAlmostBroken ? kBreakingTitle : kHeldTitle);
        row = {Button{ItemUseType::Download, true, true}, kHidden, kHidden, kHidden};
        break;
    case PopupType::CharacterEquipment:
        SetTitle(kHeldTitle);
        row = {Button{ItemUseType::UnEquip, true, true}, Button{ItemUseType::Mix, true, true},
               Button{ItemUseType::Abandon, false, true}, Button{ItemUseType::Upload, false, true}};
        break;
    // Other kinds have no row here: the title and buttons stay as they were, although popupType
    // and the status have already changed.
    default: return;
    }
    // The order matters: SetBtnStatus shows the button whenever it has an action, then
    // SetBtnActive has the last word on whether it is shown and reacts to taps.
    for (int i = 0; i < kButtonCount; ++i) {
        const Button& button = row[static_cast<std::size_t>(i)];
        SetBtnStatus(i, button.kind);
        SetBtnActive(i, button.enabled, button.shown);
    }
}

// --- opening, closing and refusals ---

void Ingame_ItemPopup::OnOpen() {
    if (CharInfoOpen()) {
        // Over the character panel: shown at once and shaded, so the panel
        // below stays visible but out of reach.
        SetOption(Options::FadeOff | Options::Closable);
        if (pf::SceneObject* dim = shade.Get()) dim->SetActive(true);
    } else {
        SetOption(Options::Closable);
    }
    SetItemPopUpStatus(ItemPopupStatus::OPENED);
    if (pf::ui::ScrollView* scroll = craftScroll.Get()) {
        // The list is first pulled back inside its bounds and then set to its start, so opening
        // does not begin with a leftover scroll offset.
        scroll->RestrictWithinBounds(true);
        scroll->ResetPosition();
    }
}

// The base class runs first. After that the slots must forget their marks, or FillCraftSlot would
// take a returned mark for one still in place and not fetch a new one.
void Ingame_ItemPopup::OnClose() {
    Ingame_PanelBase::OnClose();
    // The base handed the "new" marks back to their pool.
    for (CraftSlot& slot : craftSlots) slot.newMark.Reset();
    HideSkillTooltip();
    AutoAbandon();
    if (pf::ui::ScrollView* scroll = craftScroll.Get()) scroll->ResetPosition();
}

void Ingame_ItemPopup::OnClickClosePopup() {
    // Without the character panel below, the ordinary close() is enough. The rest of the method is
    // for the popup lying on top of that panel.
    if (!CharInfoOpen()) {
        close();
        return;
    }
    // The character panel and its tap-outside catcher stay: this popup goes
    // without its close hook.
    HideSkillTooltip();
    FadeOut();
    // Called directly to finish the fade-out in the same step instead of waiting for it. The shade
    // switched on by OnOpen is then removed here, so the character panel can be reached again.
    onfinishedFadeOut();
    if (pf::SceneObject* dim = shade.Get()) dim->SetActive(false);
}

// Shows a refusal by replacing the title with the given text in a warning colour and shaking the
// whole popup. The text stays until the title is next set.
void Ingame_ItemPopup::Vibration(const std::string& text) {
    Prepare();
    // During a fade or while the popup is hidden the refusal is dropped completely, text included.
    if (getAlpha() != 1.f) return;
    if (pf::ui::Label* title = lbTitle.Get()) {
        title->SetText(pf::Format("[DD5817FF]{0}[-]", text));
        title->SetEffectColor(kWarningTitleEffect);
    }
    pf::tween::DOShakePosition(gameObject()->transform(), 0.5f, 5.f, 10, 90.f, false, true);
}

bool Ingame_ItemPopup::IsBackKeyActive(dw::BackKeyTarget kind) const {
    return kind == dw::BackKeyTarget::ItemPopup && IsOpened();
}

// Takes the same route as the close button, so the case with the character panel below is handled
// here too. Other targets are ignored.
void Ingame_ItemPopup::OnBackKey(dw::BackKeyTarget kind) {
    if (kind == dw::BackKeyTarget::ItemPopup) OnClickClosePopup();
}
