/*
 * Ranks six weapon types by the player's familiarity at each opening and offers the strongest,
 * plus the runner-up when it is strong enough. SetRecommendUI fills an offered choice from the
 * item table and localized text. A tap goes through Select to Send, which hands the type's number
 * to the server socket; closing without a tap reaches Send from OnClosed with NONE. Both paths
 * share isOpen: OnOpen sets it and Send clears it, so one opening cannot answer twice.
 */
#include "battle/session/panels/Ingame_StartEquip.h"

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/PlayerContext.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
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

// The child names are the paths that _OnCreate and SetRecommendUI look up, so a rename here must
// be made there too.
void Ingame_StartEquip::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    pf::SceneObject* select = pf::CreateChild(root, "SelectUI", pf::TemplateRoot::UI);
    for (const char* name : {"Select_1", "Select_2", "Select_Non"}) {
        pf::SceneObject* choice = pf::CreateChild(*select, name, pf::TemplateRoot::UI);
        choice->AddComponent<pf::ui::Sprite>();
        choice->AddComponent<pf::BoxCollider>();
        choice->AddComponent<ZuUIButton>();
        // The string_view makes this compare text; == on two char pointers would compare
        // addresses. The refusal ends here, with a button but no icon, badge or labels.
        if (std::string_view(name) == "Select_Non") continue;
        pf::CreateChild(*choice, "Tx_Item", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
        pf::SceneObject* badge = pf::CreateChild(*choice, "Spr_Recommend", pf::TemplateRoot::UI);
        badge->AddComponent<pf::ui::Sprite>();
        pf::CreateChild(*badge, "Label_Recommend", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
        pf::CreateChild(*choice, "Label_ItemText", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    }
    // The three choices stand 210 apart, the same distance as kNoneShift, so the refusal keeps its
    // spacing when OnOpen moves it beside a single recommendation.
    select->transform()->Find("Select_1")->SetLocalPosition({-170.f, 0.f, 0.f});
    select->transform()->Find("Select_2")->SetLocalPosition({40.f, 0.f, 0.f});
    select->transform()->Find("Select_Non")->SetLocalPosition({250.f, 0.f, 0.f});
    root.AddComponent<Ingame_StartEquip>();
    root.SetActive(false);
}

int Ingame_StartEquip::RecommendedItem(WeaponType type) {
    switch (type) {
    case ZuE_WEAPON_TYPE::BLADE: return 8326;
    case ZuE_WEAPON_TYPE::BOW: return 8323;
    case ZuE_WEAPON_TYPE::BLUNT: return 8325;
    case ZuE_WEAPON_TYPE::GUN: return 8324;
    case ZuE_WEAPON_TYPE::STAB: return 8327;
    case ZuE_WEAPON_TYPE::PUNCH: return 8321;
    case ZuE_WEAPON_TYPE::THROW: return 8322;
    // NONE ends up here; SetRecommendUI takes the 0 as an error and leaves the choice as it was.
    default: return 0;
    }
}

void Ingame_StartEquip::_OnCreate() {
    SetOption(Options::Closable);
    pf::Transform* root = gameObject()->transform();
    // Returns null when the path is missing, and callers check the stored reference before use. An
    // object without a button is still returned, only without a tap handler.
    const auto bind = [root](const char* path, auto onClick) -> pf::SceneObject* {
        pf::Transform* at = root->Find(path);
        if (!at) return nullptr;
        if (auto* tap = at->gameObject()->GetComponent<ZuUIButton>()) tap->EventClick(onClick);
        return at->gameObject();
    };
    select1 = bind("SelectUI/Select_1", [this] { OnClickFirst(); });
    select2 = bind("SelectUI/Select_2", [this] { OnClickSecond(); });
    selectNon = bind("SelectUI/Select_Non", [this] { OnClickNon(); });
    // Taken before OnOpen moves anything, so the shift is measured from the template's place at
    // each opening.
    if (select1) firstHome = select1->transform()->LocalPosition();
    if (selectNon) nonHome = selectNon->transform()->LocalPosition();
}

void Ingame_StartEquip::OnOpen() {
    isOpen = true;
    const Ingame* session = Ingame::inst();
    float best = 0, second = 0;
    // THROW is never recommended: the start equipment holds no thrown weapon.
    for (WeaponType type : {ZuE_WEAPON_TYPE::BLADE, ZuE_WEAPON_TYPE::BOW, ZuE_WEAPON_TYPE::BLUNT, ZuE_WEAPON_TYPE::GUN,
                            ZuE_WEAPON_TYPE::STAB, ZuE_WEAPON_TYPE::PUNCH}) {
        // Without a session or player the familiarity counts as 0. A new best pushes the old best
        // down to second: BLADE 90, BOW 120, BLUNT 85 first gives BLADE, then BOW with BLADE
        // second, and 85 changes nothing. On a tie the type earlier in the list stays ahead.
        const float f = session && session->player ? session->player->GetFamiliarity(type) : 0.f;
        if (f > best) {
            secondWeapon = firstWeapon;
            firstWeapon = type;
            second = best;
            best = f;
        } else if (f > second) {
            secondWeapon = type;
            second = f;
        }
    }
    // A runner-up at exactly 81 is kept; at 80 it becomes NONE, which hides the second choice
    // below.
    if (second < kSecondFamiliarity) secondWeapon = WeaponType::NONE;
    // Undoes the shift of an earlier opening that had only one recommendation.
    if (select1) select1->transform()->SetLocalPosition(firstHome);
    if (selectNon) selectNon->transform()->SetLocalPosition(nonHome);
    SetRecommendUI(select1.Get(), firstWeapon, best, "{0} 숙련도 [dd5817]{1} 최선의 선택![-]");
    if (secondWeapon != WeaponType::NONE) {
        if (select2) select2->SetActive(true);
        SetRecommendUI(select2.Get(), secondWeapon, second, "{0} 숙련도 [cc9e00]{1} 나쁘지 않아요.[-]");
        return;
    }
    if (select2) select2->SetActive(false);
    if (!select1) return;
    pf::Transform* first = select1->transform();
    // With the template's places the single choice moves from -170 to -65 and the refusal goes to
    // -65 + 210 = 145.
    pf::Vector3 at = firstHome;
    at.x += kSingleShift;
    first->SetLocalPosition(at);
    if (selectNon) selectNon->transform()->SetLocalPosition({at.x + kNoneShift, at.y, at.z});
}

void Ingame_StartEquip::SetRecommendUI(pf::SceneObject* choice, WeaponType weaponType, float familiarity,
                                       const char* formatKey) {
    // Looked up before the null check on choice, so a type without an item is logged even when the
    // scene lacks that choice.
    const int itemCode = RecommendedItem(weaponType);
    if (itemCode == 0) {
        ZuLogger::LogError("[Ingame_StartEquip] WeaponType Error ");
        return;
    }
    if (!choice) return;
    const std::string typeName = Duskwarden::Model::WeaponTypeExtension::GetName(weaponType);
    pf::Transform* root = choice->transform();
    if (pf::Transform* at = root->Find("Spr_Recommend/Label_Recommend"))
        if (auto* label = at->gameObject()->GetComponent<pf::ui::Label>())
            label->SetText(LocalizationDB::StringFormat(formatKey, typeName, familiarity));
    // The row stays null when there is no item table; the text then shows an empty name and 0
    // offence, and the icon is emptied.
    const ItemDB* items = GameDB::item();
    const ItemData* row = nullptr;
    if (items) items->TryFind(itemCode, row);
    if (pf::Transform* at = root->Find("Label_ItemText"))
        if (auto* label = at->gameObject()->GetComponent<pf::ui::Label>())
            label->SetText(pf::Format("{0}\n{1} {2}", row ? row->GetItemName() : std::string(), typeName,
                                      row ? row->baseOffence : 0.f));
    if (auto* icon = choice->GetComponentInChildren<pf::ui::TextureWidget>(true))
        icon->SetMainTexture(row ? row->GetIconTexture() : nullptr);
}

void Ingame_StartEquip::OnClickFirst() { Select(firstWeapon); }
void Ingame_StartEquip::OnClickSecond() { Select(secondWeapon); }
void Ingame_StartEquip::OnClickNon() { Select(WeaponType::NONE); }

void Ingame_StartEquip::Send(WeaponType weaponType) {
    // Cleared before the socket is looked up, so the answer counts as given even when there is no
    // socket to send it.
    isOpen = false;
    if (Ingame_Socket* socket = Ingame_Socket::instance()) socket->TakeStartEquip(static_cast<int>(weaponType));
}

void Ingame_StartEquip::Select(WeaponType weaponType) {
    // A further tap after the answer stops here, so it neither sends nor closes again.
    if (!isOpen) return;
    // Sending must come before close(): with isOpen still set, OnClosed would send the refusal.
    Send(weaponType);
    close();
}

// Closed without a choice (a tap outside, the back key): the refusal, once.
void Ingame_StartEquip::OnClosed() {
    if (isOpen) Send(WeaponType::NONE);
}
