/*
 * Shows a corpse with its picture, its name line and a grid of item slots, and lets the player
 * take an item from it. The setup methods record which corpse is open in EnemySkin or MonsterType,
 * of which at most one is set from there on; zero means none. Tapping a slot selects it and offers
 * a button, and GetSelectedItem moves the code into its "taking" twin while the request is out. A
 * refusal arriving through Vibration moves it back. On closing, isGetItem decides whether the
 * corpse is reported as abandoned or only its picture is dropped.
 */
#include "battle/panels/Ingame_Corpse.h"

#include "battle/facade/Ingame_Socket.h"
#include "battle/presentation/effects/UpDownEffect.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/ScenarioPlayerContext.h"
#include "core/config/ModelEnums.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/MonsterDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::FieldItem;

namespace {

constexpr const char* TitleText = "시체를 찾았다";
// Used when the killer's name is empty; {0} is the dead one.
constexpr const char* NoKillerText = "삶을 포기한 {0}의 시체";
// {0} is the dead one and {1} the killer, though the killer comes first in the sentence. Both
// texts get the same arguments in the same order.
constexpr const char* KilledByText = "{1}(이)가 죽인 {0}의 시체";
// How far the buttons sit from their slot.
constexpr float GetButtonOffset = 100.0f;
constexpr float MemoryButtonOffset = 150.0f;

// A missing node or component gives an empty reference instead of failing, which is why users of
// these parts test them before use.
template <class T>
pf::Ref<T> CorpseAt(pf::Transform* root, const std::string& path) {
    pf::Transform* at = root ? root->Find(path) : nullptr;
    return pf::Ref<T>(at ? at->gameObject()->GetComponent<T>() : nullptr);
}

pf::Ref<pf::SceneObject> CorpseObjectAt(pf::Transform* root, const std::string& path) {
    pf::Transform* at = root ? root->Find(path) : nullptr;
    return pf::Ref<pf::SceneObject>(at ? at->gameObject() : nullptr);
}

void CorpseSetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (pf::SceneObject* live = object.Get()) live->SetActive(active);
}

// The path must match the names BuildTemplate gives: index 0 is "ItemParent/Inven_01".
std::string SlotPath(int index) { return pf::Format("ItemParent/Inven_{0:00}", index + 1); }

} // namespace

// --- CorpseInvenItem ---

void CorpseInvenItem::SetInven(const FieldItem* fieldItem) {
    // Null empties the slot. ItemInfo is not reset here and still holds the last item, so the
    // empty state has to be asked before the item is read.
    if (!fieldItem) {
        isEmpty = true;
        if (pf::ui::TextureWidget* icon = InvenItemIcon.Get()) {
            icon->SetMainTexture(nullptr);
            icon->SetEnabled(false);
        }
        CorpseSetActive(brokenMark, false);
        CorpseSetActive(LabelNone, true);
        if (InvenItemName) InvenItemName->SetText({});
        if (InvenItemPoint) InvenItemPoint->SetText({});
        return;
    }
    isEmpty = false;
    const ::ItemData* row = fieldItem->GetItemData();
    SetItemIcon(row);
    if (pf::ui::TextureWidget* icon = InvenItemIcon.Get()) icon->SetEnabled(true);
    // The record is copied, so the slot does not depend on the caller's list after this call.
    ItemInfo = *fieldItem;
    CorpseSetActive(brokenMark, fieldItem->weaponAlmostBroken);
    CorpseSetActive(LabelNone, false);
    // A bow held twice reads as its name followed by "x2"; without a table row the name part is
    // empty and the quantity still shows.
    if (InvenItemName)
        InvenItemName->SetText(pf::Format("{0} x{1}", row ? row->GetItemName() : std::string(), fieldItem->quantity));
    if (InvenItemPoint) InvenItemPoint->SetText(fieldItem->GetFieldCompletePoint());
}

// A null row clears the picture; whether the widget is enabled is left to SetInven.
void CorpseInvenItem::SetItemIcon(const ::ItemData* itemData) {
    if (pf::ui::TextureWidget* icon = InvenItemIcon.Get())
        icon->SetMainTexture(itemData ? itemData->GetIconTexture() : nullptr);
}

void CorpseInvenItem::SetLocalScale(float x, float y, float z) { transform()->SetLocalScale({x, y, z}); }

void CorpseInvenItem::SetAlpha(float alpha) {
    if (pf::ui::Widget* widget = InvenItemWidget.Get()) widget->SetAlpha(alpha);
}

// Raises only the background sprite; scale and alpha are set separately by SetFocus.
void CorpseInvenItem::SetDepthButton(bool isDepthHigh) {
    if (pf::ui::Sprite* bg = MainBG.Get())
        bg->SetDepth(isDepthHigh ? Ingame_Corpse::FocusDepth : Ingame_Corpse::RestDepth);
}

// Lets go of the icon texture only; the item, its texts and the empty state stay.
void CorpseInvenItem::UnloadAllAssests() {
    if (pf::ui::TextureWidget* icon = InvenItemIcon.Get()) icon->SetMainTexture(nullptr);
}

// True while the "none" label is hidden. SetInven switches that label together with isEmpty, so
// the two agree once a slot has been filled or emptied.
bool CorpseInvenItem::SelectInvenItem() const {
    const pf::SceneObject* none = LabelNone.Get();
    return !(none && none->ActiveSelf());
}

// --- Ingame_Corpse: the tree ---

void Ingame_Corpse::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    // Over the HUD, as a popup opened over the field.
    auto* panel = root.AddComponent<pf::ui::Panel>();
    // The panel starts fully transparent; Vibration shakes and writes its reason only at alpha 1.
    panel->SetAlpha(0.f);
    panel->SetDepth(20);
    pf::CreateChild(root, "Label_Title", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Tx_Corpse", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(root, "Label_Name", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* parent = pf::CreateChild(root, "ItemParent", TemplateRoot::UI);
    for (int i = 0; i < MAX_INVEN_FORM; ++i) {
        // Four rows of three, the last row's buttons opening upward.
        auto* widget = dw::templates::Hit<pf::ui::Sprite>(*parent, pf::Format("Inven_{0:00}", i + 1).c_str(),
                                                          (i % 3) * 120.0f - 120.0f, 200.0f - (i / 3) * 130.0f, 110,
                                                          120, RestDepth - 1, TemplateRoot::UI);
        pf::SceneObject* slot = widget->gameObject();
        slot->AddComponent<ZuUIButton>();
        // The option number is the slot's zero-based index, and OnClickHaveItem finds the tapped
        // slot by it.
        slot->AddComponent<ButtonProperty>()->optionNumber = i;
        auto* icon = pf::CreateChild(*slot, "Icon", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
        auto* name = pf::CreateChild(*slot, "Label_Name", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        auto* point = pf::CreateChild(*slot, "Label_Point", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        auto* bg = pf::CreateChild(*slot, "BG", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
        pf::SceneObject* broken = pf::CreateChild(*slot, "BrokenMark", TemplateRoot::UI);
        broken->AddComponent<pf::ui::Sprite>();
        pf::SceneObject* none = pf::CreateChild(*slot, "Label_None", TemplateRoot::UI);
        none->AddComponent<pf::ui::Label>();
        auto* item = slot->AddComponent<CorpseInvenItem>();
        item->InvenItemWidget = pf::Ref<pf::ui::Widget>(widget);
        item->InvenItemIcon = pf::Ref<pf::ui::TextureWidget>(icon);
        item->InvenItemName = pf::Ref<pf::ui::Label>(name);
        item->InvenItemPoint = pf::Ref<pf::ui::Label>(point);
        item->MainBG = pf::Ref<pf::ui::Sprite>(bg);
        item->brokenMark = pf::Ref<pf::SceneObject>(broken);
        item->LabelNone = pf::Ref<pf::SceneObject>(none);
    }
    // Shown by the chosen slot, over its neighbours.
    for (const char* button : {"btn_Get", "btn_Memory"}) {
        pf::SceneObject* made = dw::templates::Hit<pf::ui::Sprite>(root, button, 0.f, 0.f, 110, 60, FocusDepth + 3,
                                                                   TemplateRoot::UI)
                                    ->gameObject();
        made->AddComponent<ZuUIButton>();
        made->SetActive(false);
    }
    // Kept inactive until ShowMemoryButton starts its motion.
    pf::CreateChild(root, "Arrow", TemplateRoot::UI)->SetActive(false);
    root.AddComponent<Ingame_Corpse>();
    root.SetActive(false);
}

void Ingame_Corpse::_OnCreate() {
    SetOption(Options::Closable);
    FindParts();
}

void Ingame_Corpse::FindParts() {
    if (partsFound_) return;
    // Set before the work because ClearCorpseItem at the end calls FindParts again; with the flag
    // already set, that call returns at once. It also keeps the taps from being bound twice.
    partsFound_ = true;
    pf::Transform* root = transform();
    Title = CorpseAt<pf::ui::Label>(root, "Label_Title");
    CorpseFull = CorpseAt<pf::ui::TextureWidget>(root, "Tx_Corpse");
    CorpseName = CorpseAt<pf::ui::Label>(root, "Label_Name");
    buttonGet = CorpseObjectAt(root, "btn_Get");
    buttonMemory = CorpseObjectAt(root, "btn_Memory");
    buttonArrowEffect = CorpseObjectAt(root, "Arrow");
    for (int i = 0; i < MAX_INVEN_FORM; ++i) {
        InvenItem[static_cast<std::size_t>(i)] = CorpseAt<CorpseInvenItem>(root, SlotPath(i));
        pf::Transform* slot = root->Find(SlotPath(i));
        if (!slot) {
            // A missing slot is logged and skipped; the remaining slots still get their taps.
            ZuLogger::LogError(pf::Format("[Ingame_Corpse] no slot {0}", i + 1));
            continue;
        }
        if (auto* tap = slot->gameObject()->GetComponent<ZuUIButton>()) {
            pf::Ref<ButtonProperty> property(slot->gameObject()->GetComponent<ButtonProperty>());
            // The property is held by reference and checked at each tap, so a tap does nothing
            // once the property is gone.
            tap->EventClick([this, property] {
                if (const ButtonProperty* live = property.Get()) OnClickHaveItem(*live);
            });
        }
    }
    if (pf::SceneObject* get = buttonGet.Get())
        if (auto* tap = get->GetComponent<ZuUIButton>()) tap->EventClick([this] { GetSelectedItem(); });
    ClearCorpseItem();
}

// The one bounds check for slot access: -1, the value for no selection, gives null like any other
// index outside the grid.
CorpseInvenItem* Ingame_Corpse::Slot(int index) const {
    if (index < 0 || index >= MAX_INVEN_FORM) return nullptr;
    return InvenItem[static_cast<std::size_t>(index)].Get();
}

void Ingame_Corpse::Hide(const pf::Ref<pf::SceneObject>& object) { CorpseSetActive(object, false); }

// --- Opening and closing ---

void Ingame_Corpse::OnOpen() {
    if (Title) Title->SetText(LocalizationDB::Dynamic(TitleText));
    // Each opening starts as not taken, so closing without a take reports the corpse as abandoned.
    isGetItem = false;
}

void Ingame_Corpse::OnClosed() {
    Hide(buttonGet);
    Hide(buttonMemory);
    Hide(buttonArrowEffect);
    FocusOff();
    // Once a take was started the corpse is not abandoned; a refusal clears the flag again, so
    // closing after it does abandon.
    if (!isGetItem) {
        AbandonCorpse();
    } else if (pf::ui::TextureWidget* picture = CorpseFull.Get()) {
        picture->SetMainTexture(nullptr);
    }
}

// The code is cleared before the call goes out, so a second close finds zero and sends nothing
// more. Without the socket object the codes stay as they are.
void Ingame_Corpse::AbandonCorpse() {
    ZuLogger::Debug("[AbandonCorpse]");
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (!facade) return;
    if (EnemySkin != 0) {
        EnemySkin = 0;
        facade->AbandonDeadEnemy();
    } else if (MonsterType != 0) {
        MonsterType = 0;
        facade->AbandonDeadMonster();
    }
}

// --- Filling ---

void Ingame_Corpse::SetName(const std::string& name, const std::string& killer) {
    FindParts();
    if (!CorpseName) return;
    // With name A and killer B the line reads "B(이)가 죽인 A의 시체".
    CorpseName->SetText(LocalizationDB::StringFormat(killer.empty() ? NoKillerText : KilledByText, name, killer));
}

// Both names are plain text here and are escaped, so that symbols in them are not read as label
// markup.
void Ingame_Corpse::SetupCorpseName(const std::string& name, const std::string& killer) {
    SetName(pf::ui::Markup::EscapeSymbols(name), pf::ui::Markup::EscapeSymbols(killer));
}

// The dead monster's name comes from the table and is not escaped; the killer's name is passed in
// and is.
void Ingame_Corpse::SetupCorpseName(int monsterClass, const std::string& killer) {
    ZuLogger::Debug(pf::Format("[몬스터 시체]::{0} || [킬러]::{1}", monsterClass, killer));
    const MonsterDB* monsters = GameDB::monster();
    SetName(monsters ? monsters->GetName(monsterClass) : std::string(), pf::ui::Markup::EscapeSymbols(killer));
}

void Ingame_Corpse::SetupCorpseName(const std::string& name, int killerMonsterClass) {
    ZuLogger::Debug(pf::Format("[유저 시체]::{0} || [킬러]::{1}", name, killerMonsterClass));
    const MonsterDB* monsters = GameDB::monster();
    const Ingame* session = Ingame::inst();
    // The killer is looked up for the match's mode; without a session or game the mode is NONE.
    const auto mode = static_cast<Duskwarden::Model::PlayMode>(session && session->game ? session->game->mode : static_cast<int>(Duskwarden::Model::PlayMode::NONE));
    const MonsterData* killer = monsters ? monsters->Find(killerMonsterClass, mode) : nullptr;
    // A killer that is not found gives an empty name, and SetName then picks the text without a
    // killer.
    SetName(pf::ui::Markup::EscapeSymbols(name), killer ? killer->GetName() : std::string());
}

void Ingame_Corpse::SetupCorpseMonster(int monsterClass) {
    FindParts();
    // Exactly one kind of corpse is recorded, as AbandonCorpse and GetSelectedItem test the
    // player's code first and would otherwise take this one for a player.
    EnemySkin = 0;
    MonsterType = monsterClass;
    // Forgets a take still pending from the corpse before, so a late refusal cannot put the old
    // code over the new one.
    takingSkin_ = takingMonster_ = 0;
    const MonsterDB* monsters = GameDB::monster();
    SetCorpseTexture(monsters ? monsters->GetFullTexture(monsterClass) : nullptr);
}

// The mirror of SetupCorpseMonster: the skin code both picks the picture and marks the corpse as a
// player's.
void Ingame_Corpse::SetupCorpsePlayer(int skinType) {
    FindParts();
    EnemySkin = skinType;
    MonsterType = 0;
    takingSkin_ = takingMonster_ = 0;
    SetCorpseTexture(CharacterDB::GetSkinTexture(skinType, false));
}

void Ingame_Corpse::SetCorpseTexture(pf::Texture* texture) {
    FindParts();
    if (pf::ui::TextureWidget* picture = CorpseFull.Get()) picture->SetMainTexture(texture);
}

void Ingame_Corpse::SetupCorpseItems(const std::vector<FieldItem>* list) {
    FindParts();
    // Null means no list at all and leaves the slots as they are; an empty list empties every
    // slot.
    if (!list) return;
    if (Title) Title->SetText(LocalizationDB::Dynamic(TitleText));
    for (int i = 0; i < MAX_INVEN_FORM; ++i)
        if (CorpseInvenItem* slot = Slot(i))
            slot->SetInven(i < static_cast<int>(list->size()) ? &(*list)[static_cast<std::size_t>(i)] : nullptr);
}

// --- Picking an item ---

void Ingame_Corpse::OnClickHaveItem(const ButtonProperty& property) {
    const int index = property.optionNumber;
    CorpseInvenItem* tapped = Slot(index);
    // Empty slots ignore the tap and leave the current selection alone.
    if (!tapped || tapped->IsEmpty()) return;
    if (!tapped->SelectInvenItem()) {
        InitCorpseUI();
        return;
    }
    const Ingame* session = Ingame::inst();
    const auto* inventory = session && session->player ? session->player->inventory.get() : nullptr;
    // One pass dims every other slot and raises the tapped one, so at most one slot stands out.
    for (int i = 0; i < MAX_INVEN_FORM; ++i) {
        if (i != index) {
            setFocusOff(i);
            continue;
        }
        selectedItemIndex = i;
        setFocusOn(i);
        const pf::Vector3 position = tapped->GetTransform()->LocalPosition();
        // Without a session, player or inventory, the item counts as one that cannot be added and
        // the memory button is offered.
        if (inventory && inventory->IsAddableItem(tapped->GetItemInfo()))
            ShowGetButton(position, i);
        else
            ShowMemoryButton(position, i);
    }
}

// Hides the memory button and its arrow first, as only one of the two offers may show.
void Ingame_Corpse::ShowGetButton(pf::Vector3 itemPosition, int index) {
    Hide(buttonMemory);
    Hide(buttonArrowEffect);
    pf::SceneObject* get = buttonGet.Get();
    if (!get) return;
    get->SetActive(true);
    // Slots before REVERSE_START_INDEX get the button below them, later ones above: a slot at y
    // 200 puts it at 100, and a later one at -190 puts it at -90.
    const float y = index < REVERSE_START_INDEX ? itemPosition.y - GetButtonOffset : itemPosition.y + GetButtonOffset;
    get->transform()->SetLocalPosition({itemPosition.x, y, itemPosition.z});
}

void Ingame_Corpse::ShowMemoryButton(pf::Vector3 itemPosition, int index) {
    Hide(buttonGet);
    const bool below = index < REVERSE_START_INDEX;
    if (pf::SceneObject* memory = buttonMemory.Get()) {
        memory->SetActive(true);
        // The same rule with the larger offset: a slot at y 200 puts the button at 50.
        const float y = below ? itemPosition.y - MemoryButtonOffset : itemPosition.y + MemoryButtonOffset;
        memory->transform()->SetLocalPosition({itemPosition.x, y, itemPosition.z});
    }
    if (pf::SceneObject* arrow = buttonArrowEffect.Get()) {
        // The arrow uses its own fixed places, not the slot's position. A button below its slot
        // gets the arrow moving up, one above gets it moving down.
        const pf::Vector2 at = below ? arrowUpPostion : arrowDownPostion;
        UpDownEffect::PlayOn(*arrow, at.x, at.y, below ? UpDownEffect::Direction::UP : UpDownEffect::Direction::DOWN);
        arrow->SetActive(true);
    }
}

// Sends the selected item's code to the socket object, by the kind of corpse. InitCorpseUI then
// drops the selection, so a second press finds nothing to send.
void Ingame_Corpse::GetSelectedItem() {
    CorpseInvenItem* selected = Slot(selectedItemIndex);
    if (!selected || selected->IsEmpty()) {
        ZuLogger::LogWarning("[Ingame_Corpse.GetSelectedItem] no item is selected");
        return;
    }
    isGetItem = true;
    Hide(buttonGet);
    Hide(buttonMemory);
    // Copied before any call goes out, so refilling or clearing the slot cannot change the item
    // being taken.
    const FieldItem item = selected->GetItemInfo();
    Ingame_Socket* facade = Ingame_Socket::instance();
    if (EnemySkin != 0) {
        // The code moves to takingSkin_ before the request: AbandonCorpse no longer sees it, and a
        // refusal can still restore it.
        takingSkin_ = EnemySkin;
        EnemySkin = 0;
        if (facade) {
            facade->TakeEnemyItem(item.fieldItemCode);
            InitCorpseUI();
            return;
        }
    } else if (MonsterType != 0) {
        takingMonster_ = MonsterType;
        MonsterType = 0;
        if (facade) {
            facade->TakeMonsterItem(item.fieldItemCode);
            InitCorpseUI();
            return;
        }
    } else {
        // With neither code set there is no corpse to take from, as when a take is already under
        // way; only the selection is reset.
        InitCorpseUI();
        return;
    }
    // The scripted first battle has no server: the item goes to the
    // scripted player at once. A full bag refuses it as the server would,
    // and the corpse keeps its loot for another try.
    Ingame* session = Ingame::inst();
    auto* scripted = dynamic_cast<ScenarioPlayerContext*>(session ? session->player.get() : nullptr);
    if (scripted && !scripted->AddItem(item)) {
        // Vibration also gives the corpse its code back, which undoes the move made above.
        Vibration(LocalizationDB::Dynamic("인벤토리가 가득 찼어"));
        InitCorpseUI();
        return;
    }
    // The take is settled at this point, so nothing may be left for a later refusal to give back;
    // this happens before the closing call.
    takingSkin_ = takingMonster_ = 0;
    if (Ingame_MainCollider* collider = Ingame_MainCollider::inst()) collider->OnClickCloseCollider();
    ClearCorpseItem();
    InitCorpseUI();
}

// Empties the slots and forgets a pending take; EnemySkin and MonsterType are not touched.
void Ingame_Corpse::ClearCorpseItem() {
    FindParts();
    takingSkin_ = takingMonster_ = 0;
    for (int i = 0; i < MAX_INVEN_FORM; ++i)
        if (CorpseInvenItem* slot = Slot(i)) slot->SetInven(nullptr);
}

// Drops the selection and returns all slots to full size and full alpha. Depths and the buttons
// are not changed here.
void Ingame_Corpse::InitCorpseUI() {
    selectedItemIndex = -1;
    for (int i = 0; i < MAX_INVEN_FORM; ++i)
        if (CorpseInvenItem* slot = Slot(i)) {
            slot->SetLocalScale(1, 1, 1);
            slot->SetAlpha(1);
        }
}

// Unlike InitCorpseUI this dims the slots to 0.8 and lowers their backgrounds, but it keeps
// selectedItemIndex.
void Ingame_Corpse::FocusOff() {
    for (int i = 0; i < MAX_INVEN_FORM; ++i) setFocusOff(i);
}

void Ingame_Corpse::setFocusOn(int index) { SetFocus(index, true); }

void Ingame_Corpse::setFocusOff(int index) { SetFocus(index, false); }

void Ingame_Corpse::SetFocus(int index, bool on) {
    CorpseInvenItem* slot = Slot(index);
    if (!slot) return;
    // The chosen slot grows to 1.2 and its background is raised, so that its larger picture lies
    // over the neighbours.
    const float scale = on ? 1.2f : 1.0f;
    slot->SetLocalScale(scale, scale, 1);
    slot->SetDepthButton(on);
    slot->SetAlpha(on ? 1.0f : 0.8f);
}

void Ingame_Corpse::GiveBackRefusedTake() {
    // Nothing pending means the message was not about a take, and the recorded corpse must stay as
    // it is.
    if (takingSkin_ == 0 && takingMonster_ == 0) return;
    // At most one of the two pending codes is set, so copying both restores the right kind and
    // leaves the other at zero.
    EnemySkin = takingSkin_;
    MonsterType = takingMonster_;
    takingSkin_ = takingMonster_ = 0;
    isGetItem = false;
}

void Ingame_Corpse::Vibration(const std::string& text) {
    FindParts();
    // Comes before the alpha check: a refusal that arrives while the panel is fading or hidden
    // must still restore the corpse's code.
    GiveBackRefusedTake();
    if (getAlpha() != 1.f) return;
    if (Title) Title->SetText(pf::Format("[FF0000]{0}[-]", text));
    pf::tween::DOShakePosition(transform(), 0.5f, 5.f, 10, 90.f, false, true);
    isGetItem = false;
}
