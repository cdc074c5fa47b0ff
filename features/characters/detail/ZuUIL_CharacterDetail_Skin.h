#pragma once
// The skin list of the character detail main page (child "Skin"): one card
// (ZuUIL_CharacterDetail_Item, template "UIL_CharacterDetail_Item") per skin
// of the selected character, in ascending skin code, each saying whether the
// skin is in use, owned, not owned, limited or for sale (with its gem price
// and discount). The main page writes which skin is shown, which the entered
// character uses and which is being bought; a card's touch goes back to the
// page's SelectCharacterSkin.
//
// Decided:
// - A redraw around a chosen skin (UpdateSkins) selects that card once it is
//   built, and the selection asks for the same redraw while an experience
//   skin of the list has run out: the redraw asked for from inside a redraw
//   is dropped, so the card is selected once and the list drawn once.
// - The list is the page's own copy of the character's skins (the
// detail reply's), sorted in place; skins without a catalogue row or not
// released yet are left out silently.
#include <cstdint>
#include <vector>

#include "data/records/Character.h"
#include "data/records/CharacterCollection.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

class ZuUIScrollView;

class ZuUIL_CharacterDetail_Skin : public pf::ScriptBehaviour {
public:
    using CharacterSkin = Duskwarden::Model::CharacterSkin;
    static constexpr const char* ITEM_TEMPLATE = "UIL_CharacterDetail_Item";
    static constexpr const char* TITLE_KEY = "스킨";
    static constexpr const char* IN_USE_KEY = "사용중";
    static constexpr const char* OWNED_KEY = "보유중";
    static constexpr const char* NOT_OWNED_KEY = "미보유";
    static constexpr const char* LIMITED_KEY = "한정 스킨";

    // Builds the cards of the character's skins. No character logs and
    // changes nothing.
    void SetData(const Duskwarden::Model::Character* character, std::vector<CharacterSkin> characterSkins);
    // Rebuilds the cards of the page's selected character so that the card
    // of skinType selects itself once built.
    void UpdateSkins(std::int32_t skinType);
    // The experience period of the skin still runs.
    static bool CheckExperianceSkin(const CharacterSkin& skin);
    // Every experience skin of the list still runs (true without any).
    bool CheckAllExperianceSkin() const;

    const std::vector<CharacterSkin>& p_characterSkins() const { return _characterSkins; }
    // The list's record of the skin; none when the list holds none.
    const CharacterSkin* FindSkin(std::int32_t skinType) const;
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

    std::int32_t p_selectedSkinType = 0;
    std::int32_t p_entrySkinType = 0;
    std::int32_t p_purchaseSkinType = 0;

    void Awake() override;
    void Start() override;

private:
    pf::Ref<ZuUIScrollView> _scrollView;
    std::vector<CharacterSkin> _characterSkins;
    std::int32_t _needClickedSkinType = 0;
    bool _redrawing = false;
};
