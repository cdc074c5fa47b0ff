/*
 * Shows a team's item boxes as a row of entries, one for the player and the others for mates.
 * UpdateInventory receives a whole new list each time: it drops the dirty mark of the entries,
 * then looks for the first unmarked entry of the right kind for a box, and SetItem draws the box
 * there and marks the entry again. An entry remembers the item code it showed last, so the sparkle
 * plays on a change and not on a mere refresh. Both classes find their children on demand, because
 * boxes can arrive before Awake has run.
 */
#include "battle/panels/TeamInventory.h"

#include "battle/connection/records/ItemPopupStatus.h"
#include "battle/panels/Ingame_ItemPopup.h"
#include "battle/panels/PanelParts.h"
#include "battle/presentation/effects/FindItemEffect.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/TeamContexts.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundEnums.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/UiSound.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::TeamInvenBox;

namespace {

void SetText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (pf::ui::Label* live = label.Get()) live->SetText(text);
}

void SetShown(const pf::Ref<pf::SceneObject>& object, bool shown) {
    if (pf::SceneObject* live = object.Get()) live->SetActive(shown);
}

const ItemData* ItemRow(std::int32_t code) {
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    // The row counts only if TryFind succeeds; a missing table or an unknown code gives null,
    // which callers take as "no icon, no grade".
    return items && items->TryFind(code, row) ? row : nullptr;
}

} // namespace

// --- one box ---

pf::SceneObject* TeamInventoryEntry::Build(pf::SceneObject& parent, const std::string& name, bool isMyInven) {
    using pf::TemplateRoot;
    pf::SceneObject* root = pf::CreateChild(parent, name, TemplateRoot::UI);
    // The child names here must match the ones FindParts looks up, or that part stays unset and is
    // skipped when drawing.
    pf::CreateChild(*root, "Empty", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    dw::templates::Hit<pf::ui::Sprite>(*root, "BG", 0.f, 0.f, 100, 100, 10, TemplateRoot::UI);
    pf::CreateChild(*root, "IconItem", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    for (const char* label : {"Name", "Point", "Owner"})
        pf::CreateChild(*root, label, TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(*root, "IconBroken", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    // The sparkle over an item put in the box, with its bursts by grade.
    pf::SceneObject* sparkle = pf::CreateChild(*root, "FindItem", TemplateRoot::UI);
    for (const char* burst : {"rare", "epic", "legend"}) {
        pf::SceneObject* child = pf::CreateChild(*sparkle, burst, TemplateRoot::UI);
        child->AddComponent<pf::ParticleSystem>();
        child->SetActive(false);
    }
    sparkle->AddComponent<FindItemEffect>();
    // Added after the children, because FindParts searches once only and would not notice a child
    // made later.
    root->AddComponent<TeamInventoryEntry>()->isMyInven = isMyInven;
    return root;
}

void TeamInventoryEntry::Awake() { FindParts(); }

void TeamInventoryEntry::FindParts() {
    // SetItem may run before Awake and find the parts itself. Awake must then stop here, since the
    // rest of this method blanks the texts and drops the item that was just set.
    if (found_) return;
    found_ = true;
    pf::Transform* root = transform();
    EmptyLock = dw::parts::ObjectAt(root, "Empty");
    touchCollider = dw::parts::At<pf::BoxCollider>(root, "BG");
    iconItem = dw::parts::At<pf::ui::TextureWidget>(root, "IconItem");
    itemName = dw::parts::At<pf::ui::Label>(root, "Name");
    itemPoint = dw::parts::At<pf::ui::Label>(root, "Point");
    nickName = dw::parts::At<pf::ui::Label>(root, "Owner");
    markBroken = dw::parts::ObjectAt(root, "IconBroken");
    FindItem = dw::parts::ObjectAt(root, "FindItem");
    // A tap on the box's area; OnClickItem plays its own sound. The area
    // takes taps only once a filled box is shown: an entry that no box has
    // reached yet (a team smaller than the entries) holds nothing to open.
    if (pf::BoxCollider* area = touchCollider.Get()) {
        ZuUIButton::EventClick(area->gameObject(), [this] { OnClickItem(); }, ZuE_SOUND_FX_TYPE::NONE);
        area->SetEnabled(false);
    }
    SetText(itemName, {});
    SetText(itemPoint, {});
    SetItemIcon(nullptr);
    fieldItem.reset();
}

void TeamInventoryEntry::SetItem(const std::string& owner, const TeamInvenBox& box) {
    FindParts();
    // Takes this entry out of the search for the rest of the current update, so the next box goes
    // to another entry.
    isDirty_ = true;
    // The player's own entry ignores the owner passed in and shows the fixed text.
    SetText(nickName, isMyInven ? std::string(TeamInventory::kMyOwnerText) : owner);
    if (box.IsEmpty() || !box.fieldItem) {
        fieldItem.reset();
        // Forgetting the code makes the same item sparkle again when it returns: codes 1201, 0
        // (empty), 1201 sparkle twice, while 1201 followed by 1201 sparkles once.
        preItemCode = 0;
        SetText(itemName, {});
        SetText(itemPoint, {});
        SetBoxType(true, false);
        return;
    }
    fieldItem = *box.fieldItem;
    const ItemData* row = ItemRow(fieldItem->item);
    if (box.itemCode != preItemCode) {
        preItemCode = box.itemCode;
        // An item without a table row still counts as a change, but with grade NONE. Its name and
        // point text come from the field item, so only the icon is left blank.
        ShowFindEffect(row ? row->itemGrade : Duskwarden::Model::ItemGrade::NONE);
    }
    SetItemIcon(row);
    SetText(itemName, fieldItem->GetFieldCompleteName());
    SetText(itemPoint, fieldItem->GetFieldCompletePoint());
    SetBoxType(false, fieldItem->weaponAlmostBroken);
}

void TeamInventoryEntry::SetBoxType(bool isEmpty, bool isBroken) {
    FindParts();
    if (isEmpty) {
        SetItemIcon(nullptr);
        SetText(itemName, {});
        SetText(itemPoint, {});
    }
    SetShown(EmptyLock, isEmpty);
    // The tap area follows the filled state, so an empty box does not react and OnClickItem
    // normally finds an item.
    if (pf::BoxCollider* touch = touchCollider.Get()) touch->SetEnabled(!isEmpty);
    SetShown(markBroken, isBroken);
}

void TeamInventoryEntry::SetItemIcon(const ItemData* itemData) {
    if (pf::ui::TextureWidget* icon = iconItem.Get()) icon->SetMainTexture(itemData ? itemData->GetIconTexture() : nullptr);
}

void TeamInventoryEntry::ShowFindEffect(Duskwarden::Model::ItemGrade grade) {
    if (pf::SceneObject* effect = FindItem.Get())
        if (FindItemEffect* sparkle = effect->GetComponent<FindItemEffect>()) sparkle->PlayFindItemEffect(grade);
}

void TeamInventoryEntry::OnClickItem() {
    // Guards against a call that does not come through the tap area, which is off while the box is
    // empty.
    if (!fieldItem) {
        ZuLogger::LogError("[TeamInvetory] field item is null");
        return;
    }
    // Played before the checks below, so the tap is heard even when the popup may not open.
    dw::PlayUiSound(ZuE_SOUND_FX_TYPE::UI_BTN_WEAK);
    if (!Ingame_Basic::MayOpenItemPopup()) return;
    Ingame_ItemPopup* popup = Ingame_ItemPopup::inst();
    if (!popup) return;
    // The popup keeps its own copy; the box may be replaced under it.
    const FieldItem shown = *fieldItem;
    // Item and buttons are set before the popup opens, so it does not appear with the contents of
    // an earlier item.
    popup->SetItemBasic(&shown, true);
    popup->SetItemBtnStatus(PopupType::TeamInventory, &shown);
    popup->openPopup();
}

// --- the team box ---

void TeamInventory::BuildContent(pf::SceneObject& root, int mates) {
    // The boxes in a row below the top bar, the player's own first.
    constexpr float kStep = 110.f;
    TeamInventoryEntry::Build(root, "Mine", true);
    // The own entry stays at its starting place; with two mates the others stand at x = 110 and x
    // = 220, which leaves 10 units between tap areas 100 wide.
    for (int i = 0; i < mates; ++i)
        TeamInventoryEntry::Build(root, pf::Format("Mate ({0})", i), false)
            ->transform()
            ->SetLocalPosition({kStep * static_cast<float>(i + 1), 0.f, 0.f});
}

void TeamInventory::Awake() { TakeEntries(); }

void TeamInventory::TakeEntries() {
    // Entries wired beforehand, or taken by an earlier call, are kept.
    if (!entries.empty()) return;
    pf::Transform* root = transform();
    for (int i = 0; i < root->ChildCount(); ++i) {
        // Looks at direct children only. Their order is the order in which mate boxes fill the
        // mate entries.
        if (auto* entry = root->GetChild(i)->gameObject()->GetComponent<TeamInventoryEntry>()) entries.emplace_back(entry);
    }
}

void TeamInventory::UpdateInventory(const std::vector<TeamInvenBox>* items) {
    ZuLogger::DebugHighlight("----------[TeamInventory.UpdateInventory] items " +
                             (items ? std::to_string(items->size()) : std::string("null")));
    // A null list leaves the entries as they are, marks included; an empty list only drops the
    // marks.
    if (!items) {
        ZuLogger::LogError("TeamInventory] items is null");
        return;
    }
    TakeEntries();
    for (const auto& entry : entries) {
        // Clear resets the mark alone. Nothing is blanked, so the old contents stay until SetItem
        // draws over them.
        if (entry) entry->Clear();
    }
    Ingame* session = Ingame::inst();
    const PlayerContext* player = session ? session->player.get() : nullptr;
    // Outside a team game the cast gives null: mate boxes are then passed over, while the player's
    // own box is still shown.
    const auto* team = session ? dynamic_cast<const TeamGameContext*>(session->game.get()) : nullptr;
    auto firstFree = [this](bool mine) -> TeamInventoryEntry* {
        for (const auto& entry : entries) {
            if (entry && entry->isMyInven == mine && !entry->IsDirty()) return entry.Get();
        }
        return nullptr;
    };
    for (const TeamInvenBox& box : *items) {
        if (player && box.userNum == player->GetUserNum()) {
            TeamInventoryEntry* mine = firstFree(true);
            if (!mine) {
                ZuLogger::LogError("myInven is null");
                return;
            }
            mine->SetItem(player->GetMyNickname(), box);
        } else if (team) {
            TeamInventoryEntry* mate = firstFree(false);
            // Goes on rather than stopping, because the player's own box may come later in the
            // list.
            if (!mate) continue;
            const auto* teamPlayer = team->GetTeamPlayer(box.userNum);
            // The nickname is escaped so that symbols in it are shown as text and not read as
            // label markup.
            mate->SetItem(teamPlayer ? pf::ui::Markup::EscapeSymbols(teamPlayer->nickName) : std::string(), box);
        }
    }
}
