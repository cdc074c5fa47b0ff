/*
 * Lets the player swap the start weapon by tapping one of six slots. OnOpen hides the old reminder
 * and calls SortWeapons, which pairs the offered weapons with the slots, both highest first, then
 * greys and highlights by the character's skill. A tap finds the weapon through the slot's item
 * code and either reports that it is already owned or asks the server socket, whose callback
 * closes the screen. OnClose then puts up a tooltip naming the weapon received, the recommended
 * type, or both.
 */
#include "battle/session/panels/PanelStartWeapon.h"

#include <algorithm>

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/FieldCharacter.h"
#include "data/model/ItemTypeExtension.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::ZuE_WEAPON_TYPE;

namespace {

// The reminder's place, time and arrow (PanelTooltip's BOTTOM_LEFT 5).
constexpr float kTooltipX = -286.7f;
constexpr float kTooltipY = -107.9f;
constexpr float kTooltipSeconds = 60.f;
constexpr int kStartWeaponTooltipArrowBottomLeft = 5;

// Name colours that SetGrayScale switches between: white for a normal slot, dark grey for a poorly
// handled type.
const pf::Color kEnabledName{1.f, 1.f, 1.f, 1.f};
const pf::Color kDisabledName = pf::Color::FromColor32({69, 69, 69, 255});

// Reversed on purpose: 7 against 3 gives -1, so sorting on a result below 0 puts the larger number
// first.
int Compare(int mine, int theirs) {
    if (mine == theirs) return 0;
    return mine > theirs ? -1 : 1;
}

Ingame* Session() { return Ingame::inst(); }

} // namespace

// --- StartWeaponView ---

void StartWeaponView::BuildTemplate(pf::SceneObject& root, int position) {
    root.AddComponent<pf::ui::Sprite>();
    root.AddComponent<pf::BoxCollider>();
    root.AddComponent<ZuUIButton>();
    pf::CreateChild(root, "Tx_Icon", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    pf::CreateChild(root, "Label_Name", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Highlight", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    root.AddComponent<StartWeaponView>()->position = position;
}

// The child names must match BuildTemplate. A child that is not found leaves its reference empty,
// and the setters then skip that part.
void StartWeaponView::Awake() {
    pf::Transform* root = gameObject()->transform();
    if (pf::Transform* at = root->Find("Tx_Icon")) icon_ = at->gameObject()->GetComponent<pf::ui::TextureWidget>();
    if (pf::Transform* at = root->Find("Label_Name")) name_ = at->gameObject()->GetComponent<pf::ui::Label>();
    if (pf::Transform* at = root->Find("Highlight")) highlight_ = at->gameObject();
}

int StartWeaponView::CompareTo(const StartWeaponView& other) const { return Compare(position, other.position); }

// Sets isDirty, which marks the slot as filled: SortWeapons clears such slots before it fills them
// again.
void StartWeaponView::SetItem(int code, const std::string& name, pf::Texture* texture) {
    itemCode = code;
    if (name_) name_->SetText(name);
    if (icon_) icon_->SetMainTexture(texture);
    isDirty = true;
}

// Only the icon and the flag are reset; itemCode and the name text keep their old values. That is
// why SortWeapons tests isDirty together with itemCode when it highlights.
void StartWeaponView::Clear() {
    if (icon_) icon_->SetMainTexture(nullptr);
    isDirty = false;
}

// Clear does not undo the grey, so SortWeapons sets it, on or off, for each slot it fills.
void StartWeaponView::SetGrayScale(bool on) {
    grayScale_ = on;
    if (icon_) icon_->SetGray(on);
    if (name_) name_->SetColor(on ? kDisabledName : kEnabledName);
}

void StartWeaponView::SetActiveHighlight(bool on) {
    if (highlight_) highlight_->SetActive(on);
}

// Reads the object's own active flag, so there is no second copy of the state to keep in step.
bool StartWeaponView::IsHighlighted() const { return highlight_ && highlight_->ActiveSelf(); }
pf::ui::Label* StartWeaponView::p_name() const { return name_.Get(); }

// --- PanelStartWeapon ---

int PanelStartWeapon::StartWeapon::CompareTo(const StartWeapon& other) const {
    return Compare(sortingOrder, other.sortingOrder);
}

// The second number sets the display order and does not follow the item codes: BOW (17000) has
// order 7 and comes before GUN (18000) with order 6.
std::vector<PanelStartWeapon::StartWeapon> PanelStartWeapon::Table() {
    return {
        {11000, 1, ZuE_WEAPON_TYPE::PUNCH}, {12000, 2, ZuE_WEAPON_TYPE::BLUNT}, {13000, 3, ZuE_WEAPON_TYPE::BLADE},
        {14000, 4, ZuE_WEAPON_TYPE::STAB},  {16000, 5, ZuE_WEAPON_TYPE::THROW}, {18000, 6, ZuE_WEAPON_TYPE::GUN},
        {17000, 7, ZuE_WEAPON_TYPE::BOW},
    };
}

// For BLADE this gives BOW, GUN, THROW, STAB, BLUNT, PUNCH. A type that is not in the table, such
// as NONE, removes nothing and leaves all seven.
std::vector<PanelStartWeapon::StartWeapon> PanelStartWeapon::OfferedWeapons(WeaponType current) {
    std::vector<StartWeapon> offered;
    for (const StartWeapon& weapon : Table())
        if (weapon.weaponType != current) offered.push_back(weapon);
    std::sort(offered.begin(), offered.end(),
              [](const StartWeapon& a, const StartWeapon& b) { return a.CompareTo(b) < 0; });
    return offered;
}

void PanelStartWeapon::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    for (int i = 0; i < kSlotCount; ++i)
        StartWeaponView::BuildTemplate(*pf::CreateChild(root, pf::Format("Weapon_0{0}", i + 1), pf::TemplateRoot::UI),
                                       kSlotCount - i);
    root.AddComponent<PanelStartWeapon>();
    root.SetActive(false);
}

void PanelStartWeapon::_OnCreate() {
    SetOption(Options::Closable);
    // This copy serves the tap lookup and the highlights; it also holds the current type, which
    // OfferedWeapons leaves out.
    weapons = Table();
    // Emptied first, so that running the setup again would not list a slot twice.
    weaponItemViews.clear();
    for (StartWeaponView* view : gameObject()->GetComponentsInChildren<StartWeaponView>(true)) {
        weaponItemViews.emplace_back(view);
        if (auto* tap = view->gameObject()->GetComponent<ZuUIButton>()) {
            // The handler keeps a reference and resolves it at tap time, so OnClickStartWeapon has
            // to accept null.
            pf::Ref<StartWeaponView> slot(view);
            tap->EventClick([this, slot] { OnClickStartWeapon(slot.Get()); });
        }
    }
}

void PanelStartWeapon::OnOpen() {
    // The reminder from the last closing is given 60 seconds, so it may still be up when the panel
    // opens again.
    if (IngameUIManager* manager = IngameUIManager::Instance()) manager->HideTooltip();
    const Ingame* session = Session();
    // Without a session or player the type is NONE, so no weapon is held back from the offer.
    SortWeapons(session && session->player ? session->player->GetEquipFamiliarity() : WeaponType::NONE);
}

void PanelStartWeapon::SortWeapons(WeaponType current) {
    const std::vector<StartWeapon> offered = OfferedWeapons(current);
    // Empty references go first, because the sort and the loops below dereference each slot.
    std::erase_if(weaponItemViews, [](const pf::Ref<StartWeaponView>& view) { return !view; });
    std::sort(weaponItemViews.begin(), weaponItemViews.end(),
              [](const pf::Ref<StartWeaponView>& a, const pf::Ref<StartWeaponView>& b) { return a->CompareTo(*b) < 0; });
    for (const pf::Ref<StartWeaponView>& view : weaponItemViews) {
        // Highlights are only switched on further down, so those of the previous opening must be
        // switched off here.
        view->SetActiveHighlight(false);
        if (view->isDirty) view->Clear();
    }
    const Ingame* session = Session();
    const Duskwarden::Model::FieldCharacter* character =
        session && session->player ? session->player->fieldCharacter.get() : nullptr;
    const ItemDB* items = GameDB::item();
    // Normally six weapons meet six slots. With NONE as the current type seven are offered, and
    // the lowest order, PUNCH, gets no slot.
    const std::size_t shown = std::min(offered.size(), weaponItemViews.size());
    for (std::size_t k = 0; k < shown; ++k) {
        StartWeaponView& view = *weaponItemViews[k];
        const StartWeapon& weapon = offered[k];
        view.SetItem(weapon.itemCode, items ? items->GetItemName(weapon.itemCode) : std::string(),
                     items ? items->GetIconTexture(weapon.itemCode) : nullptr);
        // A familiarity of exactly 49 is still grey. Without a character no slot is greyed.
        view.SetGrayScale(character && character->GetFamiliarity(weapon.weaponType) <= kPoorFamiliarity);
    }
    if (!character) return;
    // The weapon the player holds is checked as well, but no filled slot carries its code, so
    // nothing lights up for it.
    for (const StartWeapon& weapon : weapons) {
        if (static_cast<int>(character->GetVeteranGradeByWeaponType(weapon.weaponType)) < kVeteranGrade) continue;
        for (const pf::Ref<StartWeaponView>& view : weaponItemViews)
            if (view->isDirty && view->itemCode == weapon.itemCode) view->SetActiveHighlight(true);
    }
}

void PanelStartWeapon::OnClickStartWeapon(StartWeaponView* view) {
    if (!view) {
        ZuLogger::LogError("[PanelStartWeapon.OnClickStartWeapon] view is null");
        return;
    }
    // A slot that was never filled has item code 0, which matches no weapon and ends in the log
    // below.
    const auto chosen = std::find_if(weapons.begin(), weapons.end(),
                                     [view](const StartWeapon& weapon) { return weapon.itemCode == view->itemCode; });
    if (chosen == weapons.end()) {
        ZuLogger::LogError("[PanelStartWeapon.OnClickStartWeapon] selectedWeapon is null");
        return;
    }
    Ingame* session = Session();
    // A weapon already carried or worn is not requested again: the player gets a log line and the
    // screen closes without a server call.
    if (session && session->player &&
        (session->player->inventory->HaveItem(chosen->itemCode) || session->player->equipments->IsEquip(chosen->itemCode))) {
        session->eventManager->MakeActionLog(AllLogType::LOG, LocalizationDB::Dynamic("이미 시작 아이템을 지급 받았어"));
        if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->Close();
        return;
    }
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) {
        ZuLogger::LogWarning("[PanelStartWeapon.OnClickStartWeapon] no battle server to ask");
        return;
    }
    // The sound and the closing sit in the callback, so a tap alone leaves the panel open. The
    // callback captures nothing and looks the collider up when it runs, so it does not depend on
    // this panel still existing.
    socket->ChangeStartWeapon(chosen->weaponType, [] {
        ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::ITEM_EQUIP);
        if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->Close();
    });
}

// Without a player there is nothing to recommend, so no reminder is shown.
void PanelStartWeapon::OnClose() {
    const Ingame* session = Session();
    if (!session || !session->player) return;
    ShowToolTip(session->player->equipments->GetEquipItem(Duskwarden::Model::ItemType::WEAPON),
                session->player->fieldCharacter->GetTopFamiliarityType());
}

// No weapon, or an empty item, gives the recommendation alone. A weapon of the top type gives only
// the received line; another type, or an item without a data row, gives both on separate lines.
std::string PanelStartWeapon::ToolTipText(const Duskwarden::Model::FieldItem* equipWeapon, WeaponType topFamiliarity) {
    const std::string recommend =
        LocalizationDB::StringFormat("시작아이템 추천", Duskwarden::Model::WeaponTypeExtension::GetName(topFamiliarity));
    if (!equipWeapon || equipWeapon->IsEmpty()) return recommend;
    const ItemDB* items = GameDB::item();
    const ItemData* row = equipWeapon->GetItemData();
    std::string text = LocalizationDB::StringFormat("시작아이템 지급", items ? items->GetItemName(equipWeapon->item) : "");
    if (!row || row->weaponType != topFamiliarity) text += "\n" + recommend;
    return text;
}

void PanelStartWeapon::ShowToolTip(const Duskwarden::Model::FieldItem* equipWeapon, WeaponType topFamiliarity) {
    // The reminder's button (reopening this panel) needs the tooltip's
    // button event, which is not wired yet.
    if (IngameUIManager* manager = IngameUIManager::Instance())
        manager->ShowTooltip(ToolTipText(equipWeapon, topFamiliarity), kTooltipX, kTooltipY, kTooltipSeconds,
                             kStartWeaponTooltipArrowBottomLeft, {});
}
