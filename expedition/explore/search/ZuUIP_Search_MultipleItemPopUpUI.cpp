/*
 * Offers the finds of one search step in a fixed set of rows and moves the chosen ones into the
 * run's bag. A touch goes from the row to the popup, which takes the find at once if the bag has
 * room. Otherwise it hides itself and hands the find to the item-change popup together with a
 * callback, and that callback brings the result back. Both ways end in OnSelectComplete, which
 * keeps the popup open while an untaken find remains and otherwise calls Hide. Hide gives the
 * search and the input context back, so each Show needs one Hide.
 */
#include "expedition/explore/search/ZuUIP_Search_MultipleItemPopUpUI.h"

#include <cmath>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/ItemData.h"
#include "expedition/explore/scene/ZuUIP_SceneUI.h"
#include "expedition/explore/search/FindsInputContext.h"
#include "expedition/explore/search/ZuUIP_Search_ItemChangePopup.h"
#include "expedition/session/run/ZuPvEGameManager.h"
#include "expedition/session/scene/ZuPvEEventIds.h"
#include "expedition/session/scene/ZuPvEScene.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Box.h"
#include "platform/lib/Format.h"
#include "platform/engine/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"

namespace Duskwarden::PvE {

namespace {

using FoundItem = Duskwarden::Model::FieldItem;
using FoundAbility = Duskwarden::Model::ItemBaseAbility;

void FoundPost(ZuE_EVENT_MESSAGE_ID id, ZuE_OBJECT_ID from, ZuE_OBJECT_ID to, std::vector<pf::Box> param = {}) {
    ZuPvEScene::RegistEvent(id, from, to, std::move(param));
}

void FoundSound(ZuE_SOUND_FX_TYPE fx) { ZuSoundManager::Instance().PlayFx(fx); }

// Grades from 4 up are the rare finds with their own sound.
constexpr std::int32_t kFoundHighGrade = 4;

} // namespace

// --- row ---

void ZuUIP_Search_MultipleItemPopUpUI::ItemInfoUI::Bind(pf::SceneObject* row,
                                                        ZuUIP_Search_MultipleItemPopUpUI* owner) {
    _owner = owner;
    p_row = pf::Ref<pf::SceneObject>(row);
    if (!row) return;
    label_Name = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(row->transform(), "Label_Name", true));
    label_stat = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(row->transform(), "Label_Stat", true));
    goGet = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(row, "Get"));
    texture_Icon =
        pf::Ref<pf::ui::TextureWidget>(FindComponent<pf::ui::TextureWidget>(row->transform(), "Texture_Item", true));
    sprite_BtnSkill = pf::Ref<pf::ui::Sprite>(FindComponent<pf::ui::Sprite>(row->transform(), "Button_Skill", true));
    if (pf::ui::Sprite* skill = sprite_BtnSkill.Get()) {
        // The popup, not the row, is held: a copy of the popup has rows of its own.
        pf::Ref<ZuUIP_Search_MultipleItemPopUpUI> popup(owner);
        // The index comes from the row's address, so Bind may only be called on an element of the
        // owner's own uiItemInfos.
        const std::size_t index = static_cast<std::size_t>(this - owner->uiItemInfos.data());
        ZuUIButton::EventClick(skill->gameObject(), [popup, index] {
            if (popup) popup->uiItemInfos[index].OnSkill();
        });
    }
}

void ZuUIP_Search_MultipleItemPopUpUI::ItemInfoUI::OnSkill() {
    if (!p_FieldItem) {
        ZuLogger::LogError("FieldItem is null.");
        return;
    }
    const ItemData* row = p_FieldItem->GetItemData();
    if (!row) return;
    // The tooltip joins the two descriptions with one space, and an empty second one adds nothing.
    std::string text = row->GetItemSpecialtyDesc(true);
    if (const std::string extra = row->GetItemSkillDescAdd(true); !extra.empty()) text += " " + extra;
    pf::ui::Sprite* skill = sprite_BtnSkill.Get();
    ZuUIP_SceneUI::ShowTooltip(row->GetItemSkillName(true), text, skill ? skill->gameObject() : nullptr,
                               E_DIRECTION::TopRight, 0.0f, 0.0f);
}

void ZuUIP_Search_MultipleItemPopUpUI::ItemInfoUI::Set(const FoundItem* item) {
    if (!item) {
        ZuLogger::LogError("FieldItem is null.");
        return;
    }
    // The row works on its own copy from here on, so the caller's list may go away. Both flags are
    // reset because rows are used again for later finds.
    p_FieldItem = *item;
    p_Selected = false;
    p_touchEnabled = true;
    SetLabel(label_Name.Get(), item->GetFieldCompleteName());
    SetLabel(label_stat.Get(), item->GetFieldCompletePoint());
    const ItemData* itemRow = item->GetItemData();
    SetTexture(texture_Icon.Get(), itemRow ? itemRow->GetIconTexture() : nullptr, false);
    if (pf::ui::Sprite* skill = sprite_BtnSkill.Get()) {
        const bool usable = itemRow && itemRow->GetUseableSkill(true);
        // The icon is set only for a usable skill; otherwise the button is hidden and its old icon
        // does not show.
        if (usable) SetSprite(skill, itemRow->GetItemSkillIcon(true), false);
        SetActive(skill, usable);
    }

    // The table's properties come first and the values of this particular item are appended to the
    // row's own list, so the table stays unchanged. Clearing first keeps the last find's values
    // out when the item has no table row.
    p_properties.clear();
    if (const ItemData* row = item->GetItemData()) p_properties = row->properties;
    if (item->GetItemSubType() == Duskwarden::Model::ItemSubType::EVOLUTION) {
        // An evolution item lists its attack under the growing ability and gets no skill bonus.
        p_properties.emplace_back(FoundAbility::ITEM_AP_GROWING_BY_CHR_LV, std::floor(item->offenceAdd));
    } else {
        float skillBonus = 0;
        if (item->HasPvEItemSkillData())
            skillBonus = static_cast<float>(p_FieldItem->p_pveItemSkillData().offenceAdd);
        // The sum is rounded down, not its parts: an attack of 10.6 with a skill bonus of 3 is
        // listed as 13. The entry is added even when it is 0.
        p_properties.emplace_back(FoundAbility::ITEM_AP, std::floor(item->offenceAdd + skillBonus));
    }
    // Defence is listed only if something is left after rounding down: 0.8 becomes 0 and adds no
    // entry, 2.7 is listed as 2.
    if (const float defence = std::floor(item->defenceAdd); defence != 0)
        p_properties.emplace_back(FoundAbility::ITEM_DP, defence);

    SetActive(p_row.Get(), true);
    SetActive(goGet.Get(), p_Selected);
}

void ZuUIP_Search_MultipleItemPopUpUI::ItemInfoUI::Clear() {
    p_FieldItem.reset();
    p_Selected = false;
    p_touchEnabled = false;
    p_properties.clear();
    SetActive(goGet.Get(), false);
    SetActive(p_row.Get(), false);
}

void ZuUIP_Search_MultipleItemPopUpUI::ItemInfoUI::OnSelect() {
    if (!p_FieldItem) {
        ZuLogger::LogError("FieldItem is null.");
        return;
    }
    // A taken row stays on screen with its find still set, so this flag is what prevents taking it
    // twice.
    if (p_Selected) {
        ZuLogger::LogWarning("Already has get FieldItem.");
        return;
    }
    if (_owner) _owner->OnSelect(this);
}

void ZuUIP_Search_MultipleItemPopUpUI::ItemInfoUI::MarkTaken() {
    // p_FieldItem is kept on purpose: OnSelectComplete still reads the item through a reference
    // after this call.
    p_Selected = true;
    p_touchEnabled = false;
    SetActive(goGet.Get(), true);
}

bool ZuUIP_Search_MultipleItemPopUpUI::ItemInfoUI::IsShown() const {
    const pf::SceneObject* row = p_row.Get();
    return row && row->ActiveSelf();
}

// --- popup ---

void ZuUIP_Search_MultipleItemPopUpUI::Initialize() {
    pf::SceneObject* go = gameObject();
    for (std::size_t i = 0; i < ROW_COUNT; ++i) {
        // Row objects are numbered from 1 with two digits, so index 0 binds ItemInfo_01.
        const std::string name = pf::Format("ItemInfo_{0:00}", static_cast<int>(i + 1));
        pf::SceneObject* row = ZuObjectFinder::FindChild(go, name);
        uiItemInfos[i].Bind(row, this);
        // The popup, not the row, is held: a copy of the popup has rows of its own.
        pf::Ref<ZuUIP_Search_MultipleItemPopUpUI> owner(this);
        if (row)
            ZuUIButton::EventClick(row, [owner, i] {
                if (owner) owner->uiItemInfos[i].OnSelect();
            });
    }
    label_Title = pf::Ref<pf::ui::Label>(FindComponent<pf::ui::Label>(transform(), "Label_Title", true));
    SetLabel(label_Title.Get(), LocalizationDB::LoadText("PVE_EXPEDITION_MULTI_GET_POPUP_LABEL_01"));
    pf::Ref<ZuUIP_Search_MultipleItemPopUpUI> self(this);
    ZuUIButton::EventClick(go, "Button_DropSmall", [self] {
        if (self) self->OnDrop();
    });
    for (const char* hide : {"Button_Close", "Sprite_Bg"})
        ZuUIButton::EventClick(go, hide, [self] {
            if (self) self->Hide();
        });
}

bool ZuUIP_Search_MultipleItemPopUpUI::OnBack() {
    // A hidden popup leaves the back press to others. This includes the time in which a swap is
    // open and the popup waits for its callback.
    if (!activeSelf()) return false;
    Hide();
    return true;
}

void ZuUIP_Search_MultipleItemPopUpUI::Show(const std::vector<FoundItem>& items) {
    if (items.empty()) return;
    std::size_t filled = 0;
    // Only the first three entries are offered; an empty one leaves its
    // place to the next offered entry.
    for (std::size_t i = 0; i < items.size() && i < ROW_COUNT; ++i) {
        // Rows fill without gaps. With A, an empty entry, B and C, the first two rows show A and B
        // and the third is cleared; C lies past the limit and is not moved up.
        if (items[i].IsEmpty()) continue;
        uiItemInfos[filled++].Set(&items[i]);
    }
    for (std::size_t i = filled; i < ROW_COUNT; ++i) uiItemInfos[i].Clear();
    SetActive(true);
    // Entered once for each Show and left in Hide. Hiding and showing the popup around a swap uses
    // SetActive alone, so the context is not entered a second time.
    FindsChangeInputContext(ZuE_PVE_COMMAND_STATE::Item_Multiple);
}

void ZuUIP_Search_MultipleItemPopUpUI::Hide() {
    FoundPost(ZuE_EVENT_MESSAGE_ID::SEARCH_CHANGE_STATE_READY2ACTION, ZuE_OBJECT_ID::SCENE_UI, ZuE_OBJECT_ID::SCENE);
    FoundPost(ZuE_EVENT_MESSAGE_ID::SEARCH_WAIT_FOR_MOVE_ENEMIES, ZuE_OBJECT_ID::SCENE_UI, ZuE_OBJECT_ID::SCENE);
    // Finds not taken are only forgotten by the rows; DropFieldItem is not called for them.
    for (ItemInfoUI& row : uiItemInfos) row.Clear();
    FoundSound(ZuE_SOUND_FX_TYPE::ITEM_DUMP);
    SetActive(false);
    FindsReturnInputContext();
}

// The index counts from 0. Values out of range and rows not shown are ignored, and a row already
// taken ends in the warning of its own OnSelect.
void ZuUIP_Search_MultipleItemPopUpUI::DirectSelectItem(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(ROW_COUNT)) return;
    ItemInfoUI& row = uiItemInfos[static_cast<std::size_t>(index)];
    if (row.IsShown()) row.OnSelect();
}

void ZuUIP_Search_MultipleItemPopUpUI::OnSelect(ItemInfoUI* row) {
    if (!row) {
        ZuLogger::LogError("ItemInfoUI is null");
        return;
    }
    if (!row->p_FieldItem) {
        ZuLogger::LogError("ItemInfoUI.p_FieldItem is null");
        return;
    }
    ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
    if (!run) return;
    if (run->p_Bag.IsAddableItem(*row->p_FieldItem)) {
        OnSelectComplete(row);
        return;
    }
    pf::Ref<ZuUIP_Search_MultipleItemPopUpUI> self(this);
    // The callback carries no row, because it runs after the player has decided in the other
    // popup. OnSelectCallback finds the row again from the item it receives.
    ZuUIP_Search_ItemChangePopup::Completion completion = [self](const FoundItem* made) {
        if (self) self->OnSelectCallback(made);
    };
    FoundPost(ZuE_EVENT_MESSAGE_ID::SEARCH_CHANGE_ITEM_POPUP_OPEN, ZuE_OBJECT_ID::SCENE_UI, ZuE_OBJECT_ID::SCENE,
              {pf::Box(*row->p_FieldItem), pf::Box(std::move(completion))});
    FoundSound(ZuE_SOUND_FX_TYPE::ITEM_FULL);
    // Hidden, not closed: the search stays where it is until the swap ends.
    SetActive(false);
}

// Takes the row's find if there is one, then decides whether the popup stays. None is a valid
// argument and means that nothing was taken, as after a cancelled swap.
void ZuUIP_Search_MultipleItemPopUpUI::OnSelectComplete(ItemInfoUI* row) {
    if (row && row->p_FieldItem) {
        ZuPvEGameManager* run = ZuPvEScene::p_sGameManager();
        if (run) {
            const FoundItem& item = *row->p_FieldItem;
            // There is room by now: either IsAddableItem said so, or the item-change popup removed
            // the given-up stack before it ran the callback.
            run->p_Bag.AddItem(item, true, true);
            run->DropFieldItem(item.item);
            const ItemData* data = item.GetItemData();
            // A find without a table row counts as low. Grade 3 plays the low sound and grade 4
            // the high one, and ITEM_GET follows in both cases.
            const bool high = data && static_cast<std::int32_t>(data->itemGrade) >= kFoundHighGrade;
            FoundSound(high ? ZuE_SOUND_FX_TYPE::SEARCH_ITEM_HIGH : ZuE_SOUND_FX_TYPE::SEARCH_ITEM_LOW);
            row->MarkTaken();
            FoundSound(ZuE_SOUND_FX_TYPE::ITEM_GET);
            FoundPost(ZuE_EVENT_MESSAGE_ID::SEARCH_BAG_UPDATE, ZuE_OBJECT_ID::SCENE, ZuE_OBJECT_ID::SEARCH_BAG_UI);
            // The reference into the row is still valid, since only the Hide further down clears
            // the row.
            run->AddFieldItemLog(&item);
        }
    }
    // With two finds and one taken, the other keeps the popup open, and after a swap this also
    // shows it again. Once each filled row is taken, the popup closes by itself.
    for (const ItemInfoUI& each : uiItemInfos)
        if (each.p_FieldItem && !each.p_Selected) {
            SetActive(true);
            return;
        }
    Hide();
}

void ZuUIP_Search_MultipleItemPopUpUI::OnSelectCallback(const FoundItem* item) {
    if (!item) {
        // The swap was given up, so the find is still untaken in its row and this call brings the
        // popup back for another choice.
        OnSelectComplete(nullptr);
        return;
    }
    // The very item: the row whose stack the change popup was given.
    for (ItemInfoUI& row : uiItemInfos)
        if (row.p_FieldItem && !row.p_Selected && row.p_FieldItem->fieldItemCode == item->fieldItemCode &&
            row.p_FieldItem->item == item->item) {
            OnSelectComplete(&row);
            return;
        }
}

} // namespace Duskwarden::PvE
