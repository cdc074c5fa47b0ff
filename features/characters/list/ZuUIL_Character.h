#pragma once
// The character list screen (L_Character, template "UIL_Character"): every
// character record of the player, owned, on trial or not yet owned, as cards
// of one scroll view, filtered by weapon class through eight tabs (all,
// fist, blunt, blade, stab, throw, gun, bow), one screen part each.
//
// Order: held before trial before not held; then characters tagged new,
// easy, updated (each first); then those on sale; then higher grade, more
// ranked plays, lower class number. The all tab sorts the player's own list
// (ZuPlayerInfo::p_characters) in place, so other screens walking it see
// the order; a weapon tab sorts a filtered copy.
//
// - Only characters the player does not own (NONE or TRIAL) look for a
//   sale: the gem product's promotion, else the gold product's.
// - A record whose class has no row in the character table has no weapon
//   class: it shows on the all tab only.
// - Every switch to a part refills the whole list, so coming back shows
//   fresh tags, sales and order.
#include <cstdint>
#include <map>
#include <vector>

#include "core/config/ModelEnums.h"
#include "data/records/Character.h"
#include "data/records/ProductRecords.h"
#include "platform/engine/Object.h"
#include "ui/ZuUIPart.h"
#include "ui/ZuUIScene.h"


namespace pf {
class SceneObject;
}
class ZuUIScrollView;
class ZuUIL_Character;

// One tab's part: it fills the list with its weapon class when shown.
class ZuUIL_CharacterPart : public ZuUIPart {
public:
    virtual Duskwarden::Model::ZuE_WEAPON_TYPE p_weaponType() const = 0;
    void _ChangePart() override;
    void _ClosePart() override {}
    bool _OnBack() override { return false; }
};

template <Duskwarden::Model::ZuE_WEAPON_TYPE W>
class ZuUIL_CharacterPart_Of : public ZuUIL_CharacterPart {
public:
    Duskwarden::Model::ZuE_WEAPON_TYPE p_weaponType() const override { return W; }
};
class ZuUIL_CharacterPart_All final : public ZuUIL_CharacterPart_Of<Duskwarden::Model::ZuE_WEAPON_TYPE::NONE> {};
class ZuUIL_CharacterPart_Punch final : public ZuUIL_CharacterPart_Of<Duskwarden::Model::ZuE_WEAPON_TYPE::PUNCH> {};
class ZuUIL_CharacterPart_Blunt final : public ZuUIL_CharacterPart_Of<Duskwarden::Model::ZuE_WEAPON_TYPE::BLUNT> {};
class ZuUIL_CharacterPart_Blade final : public ZuUIL_CharacterPart_Of<Duskwarden::Model::ZuE_WEAPON_TYPE::BLADE> {};
class ZuUIL_CharacterPart_Stab final : public ZuUIL_CharacterPart_Of<Duskwarden::Model::ZuE_WEAPON_TYPE::STAB> {};
class ZuUIL_CharacterPart_Throw final : public ZuUIL_CharacterPart_Of<Duskwarden::Model::ZuE_WEAPON_TYPE::THROW> {};
class ZuUIL_CharacterPart_Gun final : public ZuUIL_CharacterPart_Of<Duskwarden::Model::ZuE_WEAPON_TYPE::GUN> {};
class ZuUIL_CharacterPart_Bow final : public ZuUIL_CharacterPart_Of<Duskwarden::Model::ZuE_WEAPON_TYPE::BOW> {};

class ZuUIL_Character : public ZuUIScene {
public:
    static constexpr const char* TEMPLATE_NAME = "UIL_Character";
    static constexpr const char* ALL_TAB = "UIL_Character_Tab_ALL";
    static constexpr const char* ALL_KEY = "전체";
    static constexpr const char* ALL_ICON = "Icon_All";

    // One tab: its weapon class, part id, tab and part objects.
    struct Tab {
        Duskwarden::Model::ZuE_WEAPON_TYPE weaponType;
        ZuE_UI_PART part;
        const char* tabObject;
        const char* partObject;
    };
    static const std::vector<Tab>& Tabs();
    // The tab of a part id or of a weapon class; the all tab for any other.
    static const Tab& TabOf(ZuE_UI_PART part);
    static const Tab& TabOf(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType);

    // Fills the list with the sorted cards of one weapon class (NONE: all).
    void UpdateData(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType);
    // The filtered, sorted list of one weapon class into `characters`, and
    // the sales of the characters not owned. Without a loaded character
    // list it stays empty.
    void SortCharacterList(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType, std::vector<Duskwarden::Model::Character>& characters);
    void OnClick_Tab(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType);
    // Whether the product state tags the character with that kind for the
    // player's league kind (the cards' badges and the order).
    static bool IsTagged(const Duskwarden::Model::Character& character, Duskwarden::Model::NewProductType kind,
                         Duskwarden::Model::NewProductLeagueType leagueType);
    // The league kind the tags are asked for: the player's.
    static Duskwarden::Model::NewProductLeagueType PlayerLeagueType();

    const std::map<int, Duskwarden::Model::Promotion>& p_promotionInfoDic() const { return _promotionInfoDic; }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }
    ZuUIL_CharacterPart* p_part(Duskwarden::Model::ZuE_WEAPON_TYPE weaponType) const;

    // The screen's children: the eight parts, "ScrollView" with its grid and
    // the eight tab buttons.
    static void BuildTemplate(pf::SceneObject& root);

protected:
    void _OnCreate() override;
    void _OnBegin() override;
    void _ChangeScene(ZuE_UI_PART partType) override;
    void _CloseScene() override {}
    bool _OnBack() override { return false; }

private:
    pf::Ref<ZuUIScrollView> _scrollView;
    std::map<int, pf::Ref<ZuUIL_CharacterPart>> _parts; // by weapon class
    std::map<int, Duskwarden::Model::Promotion> _promotionInfoDic;
};
