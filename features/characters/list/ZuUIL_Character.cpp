/*
 * Turns the player's character records into the cards of one scroll view, one weapon class at a
 * time. A tab click only asks the UI manager for another scene part; that part's _ChangePart then
 * calls UpdateData on the screen, which sorts the records, pairs each with its sale and hands the
 * cards to the view. SortCharacterList leaves the sales in _promotionInfoDic, where UpdateData
 * picks them up, so the sort has to come first. A static tab table ties weapon class, part id and
 * object names together for the template, the clicks and the highlight.
 */
#include "features/characters/list/ZuUIL_Character.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/ItemTypeExtension.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "features/characters/list/ZuUIL_Character_Item.h"
#include "features/shop/ZuProductManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::NewProductLeagueType;
using Duskwarden::Model::NewProductType;
using Duskwarden::Model::PurchaseMethod;
using Duskwarden::Model::WeaponTypeExtension;
using Duskwarden::Model::ZuE_WEAPON_TYPE;

namespace {

// A trial does not count as owned here, so a trial character can still show a sale even though it
// ranks above those not held.
bool Owned(const Character& c) {
    return c.characterPurchaseType == CharacterPurchaseType::FREE ||
           c.characterPurchaseType == CharacterPurchaseType::PURCHASED;
}

// FREE and PURCHASED rank 2, TRIAL 1, NONE 0.
int OwnershipRank(const Character& c) { return std::min(2, static_cast<int>(c.characterPurchaseType)); }

// Only the main familiarities decide, and the value paired with each weapon is not looked at. A
// character with two main weapons passes for both and so appears on both tabs.
bool HasWeapon(const Character& c, ZuE_WEAPON_TYPE weaponType) {
    const CharacterDB* table = GameDB::character();
    const CharacterClassData* row = table ? table->Find(c.characterClass) : nullptr;
    if (!row) return false;
    for (const auto& [weapon, value] : row->FindMainFamiliarities())
        if (weapon == weaponType) return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------- the parts

void ZuUIL_CharacterPart::_ChangePart() {
    // The weapon class comes from the concrete part's template argument, so the gun part asks for
    // GUN. If the owning scene is not this screen, the cast gives null and nothing happens.
    if (auto* screen = dynamic_cast<ZuUIL_Character*>(p_scene())) screen->UpdateData(p_weaponType());
}

// ---------------------------------------------------------------- the screen

const std::vector<ZuUIL_Character::Tab>& ZuUIL_Character::Tabs() {
    // Built on the first call and kept for the life of the program, so TabOf can hand out
    // references into it. The all tab must stay first, because both TabOf lookups fall back to
    // front(); the order also sets the buttons from top to bottom.
    static const std::vector<Tab> tabs = {
        {ZuE_WEAPON_TYPE::NONE, ZuE_UI_PART::L_Character_All, ALL_TAB, "Part_ALL"},
        {ZuE_WEAPON_TYPE::PUNCH, ZuE_UI_PART::L_Character_Punch, "UIL_Character_Tab_PUNCH", "Part_PUNCH"},
        {ZuE_WEAPON_TYPE::BLUNT, ZuE_UI_PART::L_Character_Blunt, "UIL_Character_Tab_BLUNT", "Part_BLUNT"},
        {ZuE_WEAPON_TYPE::BLADE, ZuE_UI_PART::L_Character_Blade, "UIL_Character_Tab_BLADE", "Part_BLADE"},
        {ZuE_WEAPON_TYPE::STAB, ZuE_UI_PART::L_Character_Stab, "UIL_Character_Tab_STAB", "Part_STAB"},
        {ZuE_WEAPON_TYPE::THROW, ZuE_UI_PART::L_Character_Throw, "UIL_Character_Tab_THROW", "Part_THROW"},
        {ZuE_WEAPON_TYPE::GUN, ZuE_UI_PART::L_Character_Gun, "UIL_Character_Tab_GUN", "Part_GUN"},
        {ZuE_WEAPON_TYPE::BOW, ZuE_UI_PART::L_Character_Bow, "UIL_Character_Tab_BOW", "Part_BOW"},
    };
    return tabs;
}

const ZuUIL_Character::Tab& ZuUIL_Character::TabOf(ZuE_UI_PART part) {
    for (const Tab& tab : Tabs())
        if (tab.part == part) return tab;
    return Tabs().front();
}

const ZuUIL_Character::Tab& ZuUIL_Character::TabOf(ZuE_WEAPON_TYPE weaponType) {
    for (const Tab& tab : Tabs())
        if (tab.weaponType == weaponType) return tab;
    return Tabs().front();
}

void ZuUIL_Character::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::ui::Panel>();
    pf::SceneObject* tabs = Place(root, "Tabs", -560, 0);
    // The first button sits at 280 and each next one 72 lower, so the eighth lands at 280 - 7 * 72
    // = -224. A further tab would go to -296.
    float y = 280.f;
    for (const Tab& tab : Tabs()) {
        pf::SceneObject* button = Hit<pf::ui::Sprite>(*tabs, tab.tabObject, 0, y, 140, 64, 10)->gameObject();
        Place(*button, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Place(*button, "Sprite_Icon", -40, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(12);
        Caption(*button, "Label_Selected", 20, 0, 12);
        Caption(*button, "Label_UnSelected", 20, 0, 12);
        y -= 72.f;
        pf::SceneObject* part = Place(root, tab.partObject, 0, 0);
        part->SetActive(false);
    }
    pf::SceneObject* view = Place(root, "ScrollView", 80, 0);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 1000.f, 600.f});
    auto* grid = Place(*view, "Grid", -400, 200)->AddComponent<pf::ui::Grid>();
    // Five cells of 200 fill the clip region's width of 1000 exactly, and two rows of 280 fit in
    // its height of 600. Change the cell size, maxPerLine and the region together.
    grid->cellWidth = 200.f;
    grid->cellHeight = 280.f;
    grid->maxPerLine = 5;
    grid->arrangement = pf::ui::Grid::Arrangement::Horizontal;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    root.AddComponent<ZuUIL_Character>();
}

void ZuUIL_Character::_OnCreate() {
    // The class named in each FindPart must match the weapon class beside it, because the part
    // later asks for its own template argument, not for this key. Each entry needs a different
    // type, which a loop over Tabs() could not supply.
    const std::pair<ZuE_WEAPON_TYPE, ZuUIL_CharacterPart*> parts[] = {
        {ZuE_WEAPON_TYPE::NONE, FindPart<ZuUIL_CharacterPart_All>(ZuE_UI_PART::L_Character_All, "Part_ALL")},
        {ZuE_WEAPON_TYPE::PUNCH, FindPart<ZuUIL_CharacterPart_Punch>(ZuE_UI_PART::L_Character_Punch, "Part_PUNCH")},
        {ZuE_WEAPON_TYPE::BLUNT, FindPart<ZuUIL_CharacterPart_Blunt>(ZuE_UI_PART::L_Character_Blunt, "Part_BLUNT")},
        {ZuE_WEAPON_TYPE::BLADE, FindPart<ZuUIL_CharacterPart_Blade>(ZuE_UI_PART::L_Character_Blade, "Part_BLADE")},
        {ZuE_WEAPON_TYPE::STAB, FindPart<ZuUIL_CharacterPart_Stab>(ZuE_UI_PART::L_Character_Stab, "Part_STAB")},
        {ZuE_WEAPON_TYPE::THROW, FindPart<ZuUIL_CharacterPart_Throw>(ZuE_UI_PART::L_Character_Throw, "Part_THROW")},
        {ZuE_WEAPON_TYPE::GUN, FindPart<ZuUIL_CharacterPart_Gun>(ZuE_UI_PART::L_Character_Gun, "Part_GUN")},
        {ZuE_WEAPON_TYPE::BOW, FindPart<ZuUIL_CharacterPart_Bow>(ZuE_UI_PART::L_Character_Bow, "Part_BOW")},
    };
    // A part that was not found gets no entry, so p_part answers null for it just as for an
    // unknown weapon class.
    for (const auto& [weapon, part] : parts)
        if (part) _parts[static_cast<int>(weapon)] = pf::Ref<ZuUIL_CharacterPart>(part);
    ZuObjectFinder::FindComponent(gameObject(), "ScrollView", _scrollView, false);
}

void ZuUIL_Character::_OnBegin() {
    ZuUIManager& ui = ZuUIManager::Instance();
    for (const Tab& tab : Tabs()) {
        // Copied so that the click handler captures this button's own weapon class by value.
        const ZuE_WEAPON_TYPE weapon = tab.weaponType;
        pf::SceneObject* button = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Character, gameObject(), tab.tabObject,
                                                            [this, weapon] { OnClick_Tab(weapon); });
        // A tab without its button is skipped, and the remaining tabs are still set up.
        if (!button) continue;
        const bool all = weapon == ZuE_WEAPON_TYPE::NONE;
        // The all tab has no weapon to ask for a name or an icon, so both come from fixed
        // constants. The caption goes into both labels, one for each state of the tab.
        const std::string caption = all ? LocalizationDB::Dynamic(ALL_KEY) : WeaponTypeExtension::GetName(weapon);
        ZuUIComponent::SetSprite(ZuObjectFinder::FindComponent<pf::ui::Sprite>(button, "Sprite_Icon", false),
                                 all ? std::string(ALL_ICON) : WeaponTypeExtension::GetIconName(weapon), false);
        ui.SetUILabel(button, "Label_Selected", caption, false);
        ui.SetUILabel(button, "Label_UnSelected", caption, false);
    }
    if (_scrollView) _scrollView->SetTemplate(ZuUIL_Character_Item::TEMPLATE_NAME);
}

void ZuUIL_Character::_ChangeScene(ZuE_UI_PART partType) {
    // Works from the part id and not from the click, so the highlight also follows a scene change
    // that did not start at a tab.
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Character, TabOf(partType).tabObject);
}

void ZuUIL_Character::OnClick_Tab(ZuE_WEAPON_TYPE weaponType) {
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_Character, TabOf(weaponType).part);
}

ZuUIL_CharacterPart* ZuUIL_Character::p_part(ZuE_WEAPON_TYPE weaponType) const {
    const auto found = _parts.find(static_cast<int>(weaponType));
    return found == _parts.end() ? nullptr : found->second.Get();
}

bool ZuUIL_Character::IsTagged(const Character& character, NewProductType kind, NewProductLeagueType leagueType) {
    return ZuProductManager::Instance().IsCheckCharacterTag(character, kind, leagueType);
}

NewProductLeagueType ZuUIL_Character::PlayerLeagueType() {
    return ZuPlayerInfo::Get().IsHerbivoreLeague() ? NewProductLeagueType::HERBIVOROUS
                                                   : NewProductLeagueType::CARNIVOROUS;
}

void ZuUIL_Character::SortCharacterList(ZuE_WEAPON_TYPE weaponType, std::vector<Character>& characters) {
    // Done before the early return, so a caller never keeps records from an earlier use of its
    // vector.
    characters.clear();
    auto& own = ZuPlayerInfo::Get().p_characters;
    if (!own) return;
    // Sales are collected afresh for each sort, so a promotion that has ended since the last one
    // drops out.
    _promotionInfoDic.clear();

    std::vector<Character>* list = nullptr;
    // Declared outside the branch because list may point at it until the end of the method. On the
    // all tab list points at the player's own records instead, and every write through it below
    // changes those.
    std::vector<Character> filtered;
    if (weaponType == ZuE_WEAPON_TYPE::NONE) {
        list = &*own;
    } else {
        for (const Character& c : *own)
            if (HasWeapon(c, weaponType)) filtered.push_back(c);
        list = &filtered;
    }

    const ProductDB* products = GameDB::product();
    for (const Character& c : *list) {
        // Without a product table no sale is found, but the list is still sorted and shown.
        if (Owned(c) || !products) continue;
        for (const PurchaseMethod method : {PurchaseMethod::GEM, PurchaseMethod::GOLD}) {
            const Duskwarden::Model::Product* product = products->FindCharacter(c.characterClass, method);
            // A missing product and a product without a promotion both move on to the next
            // purchase method; the first promotion found ends the search.
            if (!product) continue;
            std::optional<Duskwarden::Model::Promotion> promotion =
                ZuProductManager::Instance().GetPromotion(product->productId);
            if (!promotion) continue;
            // Keeps the first entry if two records share a class. The key is the class, so both
            // would show the same sale.
            _promotionInfoDic.try_emplace(c.characterClass, std::move(*promotion));
            break;
        }
    }

    // Each key asked once per character, not once per comparison.
    const NewProductLeagueType league = PlayerLeagueType();
    struct Keyed {
        // Tuples compare from the left, and a later field counts only when all earlier ones tie. A
        // character not held but tagged new, starting (0, true), therefore still comes after a
        // trial without tags, starting (1, false).
        std::tuple<int, bool, bool, bool, bool, int, int, int> key; // larger first, class smaller first
        Character character;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list->size());
    // Braced initialisers are evaluated left to right, so the key is read completely before the
    // record is moved out. The class is negated because larger keys go first: classes 3 and 7
    // become -3 and -7, which puts 3 ahead.
    for (Character& c : *list)
        keyed.push_back({{OwnershipRank(c), IsTagged(c, NewProductType::NEW, league),
                          IsTagged(c, NewProductType::EASY, league), IsTagged(c, NewProductType::UPDATED, league),
                          _promotionInfoDic.count(c.characterClass) > 0, static_cast<int>(c.characterGrade),
                          c.rankPlayCount, -c.characterClass},
                         std::move(c)});
    // Stable, so records that tie in the whole key keep their previous order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    // The records were moved out of the list above, so every slot has to be refilled before
    // anything reads it again; on the all tab these are the player's own records.
    for (std::size_t i = 0; i < keyed.size(); ++i) (*list)[i] = std::move(keyed[i].character);
    // A copy, which lets UpdateData move records out of characters without emptying the player's
    // list.
    characters = *list;
}

void ZuUIL_Character::UpdateData(ZuE_WEAPON_TYPE weaponType) {
    std::vector<Character> characters;
    SortCharacterList(weaponType, characters);
    std::vector<ZuUIL_Character_Item::CharacterData> cards;
    cards.reserve(characters.size());
    for (Character& c : characters) {
        const auto sale = _promotionInfoDic.find(c.characterClass);
        // The record is moved into the card and the promotion copied, so the next sort can clear
        // the dictionary without affecting cards already built.
        cards.push_back({std::move(c), sale == _promotionInfoDic.end() ? std::nullopt : std::optional(sale->second)});
    }
    if (_scrollView) _scrollView->SetData(cards, false, false);
}
