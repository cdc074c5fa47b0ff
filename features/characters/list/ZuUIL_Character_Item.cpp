/*
 * Shows one character record as a card that can be given new data repeatedly. SetData wipes the
 * card with _Clear, keeps its own copy of the data in _data and fills the card from it; the update
 * methods take the record from that copy and do nothing without one. FindChildren looks up the
 * child objects once, and the other methods rely on the references it stores. The click and the
 * revival timer call back later, so both test that the card still exists, and the revival also
 * tests that it still shows the same character class.
 */
#include "features/characters/list/ZuUIL_Character_Item.h"

#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/list/ZuUIL_Character.h"
#include "features/shop/ZuProductManager.h"
#include "lobby/shell/ZuUIL_DeadMark.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterGrade;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::CharacterStatus;
using Duskwarden::Model::NewProductType;

namespace {

// BuildTemplate creates a sprite for each of these names and FindChildren looks the same names up,
// so a name changed in one place only leaves that reference empty.
constexpr const char* kSprites[] = {"Sprite_Live", "Sprite_New", "Sprite_Update", "Sprite_Easy", "Sprite_Discount",
                                    "Sprite_FreeTrial", "Sprite_Selected", "Sprite_Bg_SkinGrade",
                                    "Sprite_Bg_SkinGrade_Line"};

void Show(const pf::Ref<pf::SceneObject>& object, bool show) { ZuUIComponent::SetActive(object.Get(), show); }

} // namespace

void ZuUIL_Character_Item::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    auto* back = root.AddComponent<pf::ui::Sprite>();
    back->SetDimensions(180, 260);
    back->SetDepth(20);
    // Same 180 by 260 as the background sprite, so the clickable area matches what is seen; change
    // both together.
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(180.f, 260.f, 0.f));
    Place(root, "Texture_Character", 0, 20)->AddComponent<pf::ui::TextureWidget>()->SetDepth(21);
    Caption(root, "Label_CharacterName", 0, -110, 23);
    for (const char* name : kSprites) Place(root, name, 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(22);
    Place(root, "Have", 0, 0);
    Place(root, "NotHave", 0, 0);
    pf::SceneObject* stars = Place(root, "Grid_Star", -50, -80);
    auto* grid = stars->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 24.f;
    // All stars start on one spot and share one name. The grid spreads them out in UpdateGrade,
    // and FindChildren collects them by index because the name cannot tell them apart.
    for (int i = 0; i < STAR_COUNT; ++i) Place(*stars, "Sprite_Star", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(23);
    pf::SceneObject* mark = Place(root, "Sprite_DeadMark", 0, 0);
    ZuUIL_DeadMark::BuildTemplate(*mark);
    mark->AddComponent<ZuUIL_DeadMark>();
    mark->SetActive(false);
    root.AddComponent<ZuUIL_Character_Item>();
}

void ZuUIL_Character_Item::FindChildren() {
    if (_found) return;
    // Set before the search and whatever its outcome, so a child missing from the template is not
    // searched for again on every refill.
    _found = true;
    pf::SceneObject* self = gameObject();
    const auto child = [self](const char* name) { return pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, name)); };
    _live2DObj = child("Sprite_Live");
    _newObj = child("Sprite_New");
    _updateObj = child("Sprite_Update");
    _easyObj = child("Sprite_Easy");
    _discountObj = child("Sprite_Discount");
    _haveObj = child("Have");
    _notHaveObj = child("NotHave");
    _freeTrialObj = child("Sprite_FreeTrial");
    _selectedObj = child("Sprite_Selected");
    ZuObjectFinder::FindComponent(self, "Grid_Star", _starGrid, false);
    _stars.clear();
    if (_starGrid)
        for (int i = 0; i < _starGrid->transform()->ChildCount(); ++i)
            _stars.emplace_back(_starGrid->transform()->GetChild(i)->gameObject());
    ZuObjectFinder::FindComponent(self, "Texture_Character", _texture, false);
    ZuObjectFinder::FindComponent(self, "Label_CharacterName", _nameLabel, false);
    ZuObjectFinder::FindComponent(self, "Sprite_DeadMark", _deadMark, true);
    ZuObjectFinder::FindComponent(self, "Sprite_Bg_SkinGrade", _skinGradeBg, false);
    ZuObjectFinder::FindComponent(self, "Sprite_Bg_SkinGrade_Line", _skinGradeLine, false);
}

void ZuUIL_Character_Item::_Init() {
    FindChildren();
    pf::Ref<ZuUIL_Character_Item> self(this);
    ZuUIButton::EventClick(gameObject(), [self] {
        if (self) self->OnClick_Btn();
    });
}

void ZuUIL_Character_Item::_Clear() {
    // Lets _Clear work whether or not _Init has run; once the children are known the call returns
    // at once.
    FindChildren();
    SetTextureGrayScale(false);
    if (_texture) _texture->SetMainTexture(nullptr);
    Show(_haveObj, false);
    if (_starGrid) ZuUIComponent::SetActive(_starGrid->gameObject(), false);
    if (_deadMark) _deadMark->Clear();
    // Hiding every badge here is a precondition of UpdateCharacterTag, which only switches one on.
    // Without it a reused card would keep the previous character's badge.
    for (const auto* object : {&_notHaveObj, &_selectedObj, &_live2DObj, &_newObj, &_updateObj, &_easyObj,
                               &_discountObj, &_freeTrialObj})
        Show(*object, false);
    if (_skinGradeBg) ZuUIComponent::SetActive(_skinGradeBg->gameObject(), false);
    if (_skinGradeLine) ZuUIComponent::SetActive(_skinGradeLine->gameObject(), false);
    ZuUIComponent::SetLabel(_nameLabel.Get(), "");
    _data.reset();
}

void ZuUIL_Character_Item::SetData(const std::any& data) {
    _Clear();
    // The pointer form of any_cast gives null for another type instead of throwing, so unexpected
    // data leaves a blank card that ignores clicks.
    const auto* given = std::any_cast<CharacterData>(&data);
    if (!given) return;
    // A copy of its own, so OnRevival can change the status later without touching the caller's
    // data.
    _data = *given;
    const Character& c = _data->character;
    // A trial counts as held: it shows both the Have object and the trial badge, but UpdateGrade
    // leaves its stars hidden.
    const bool held = c.characterPurchaseType != CharacterPurchaseType::NONE;

    if (_texture) _texture->SetMainTexture(CharacterDB::GetProfileSprite(c.activeCharacterSkinType));
    if (const CharacterClassData* row = c.CharData()) ZuUIComponent::SetLabel(_nameLabel.Get(), row->Name());
    SetLive2DTag(held);
    Show(_haveObj, held);
    Show(_freeTrialObj, c.characterPurchaseType == CharacterPurchaseType::TRIAL);
    Show(_notHaveObj, !held);
    // Must come before UpdateDeadMark, which hides the star grid of a dead character; in the other
    // order the stars would come back. For a character not held the grid stays hidden from _Clear.
    if (held) UpdateGrade();
    UpdateDeadMark();
    UpdateCharacterTag();
    Show(_discountObj, _data->promotion.has_value());
    const auto& user = ZuPlayerInfo::Get().p_user();
    // Compares the record's characterNum, not its class. While no user is loaded, no card is
    // marked as selected.
    Show(_selectedObj, user && user->activeCharacterNum == c.characterNum);
    UpdateSkinGradeSprite();
}

void ZuUIL_Character_Item::SetLive2DTag(bool isOwn) {
    // A character not held never gets the mark, whatever its active skin.
    if (!_data || !isOwn) {
        Show(_live2DObj, false);
        return;
    }
    const bool live2D = ZuProductManager::Instance().IsActiveLive2D(_data->character.activeCharacterSkinType);
    Show(_live2DObj, live2D);
    if (live2D)
        if (auto* sprite = _live2DObj->GetComponent<pf::ui::Sprite>()) sprite->SetGray(false);
}

void ZuUIL_Character_Item::UpdateGrade() {
    if (!_data || !_starGrid) return;
    const Character& c = _data->character;
    const int grade = static_cast<int>(c.characterGrade);
    // Grade 0 is accepted and shows no star; a grade below 0 or above STAR_COUNT hides the whole
    // grid, as there are not enough stars to show it.
    if (grade < 0 || grade > STAR_COUNT || c.characterPurchaseType == CharacterPurchaseType::TRIAL) {
        ZuUIComponent::SetActive(_starGrid->gameObject(), false);
        return;
    }
    ZuUIComponent::SetActive(_starGrid->gameObject(), true);
    // Star i is shown while i < grade, so grade 3 shows indices 0, 1 and 2 and hides the rest. The
    // grid is laid out afterwards, when the visible set is final.
    for (std::size_t i = 0; i < _stars.size(); ++i) Show(_stars[i], static_cast<int>(i) < grade);
    _starGrid->Reposition();
}

void ZuUIL_Character_Item::UpdateDeadMark() {
    if (!_data) return;
    const Character& c = _data->character;
    if (!c.IsDead()) {
        SetTextureGrayScale(false);
        return;
    }
    const pf::DateTime revival = c.GetFinishRevivalUTCTime();
    // Grey applies to every dead character, before it is known whether a countdown can be shown,
    // so a card without a dead mark object still looks dead.
    SetTextureGrayScale(true);
    if (_starGrid) ZuUIComponent::SetActive(_starGrid->gameObject(), false);
    if (!_deadMark) return;
    if (ZuUIL_DeadMark::RemainTime(revival).TotalSeconds() <= 0) {
        // Past its time the record may still be dead on the server (a clock
        // gap, a revival not yet done): the card stays grey, without a
        // countdown, until a newer record says it lives.
        _deadMark->Clear();
        return;
    }
    pf::Ref<ZuUIL_Character_Item> self(this);
    // Copied into the callback, so that OnRevival can compare the class the timer was started for
    // with the one on the card when it fires.
    const std::int32_t characterClass = c.characterClass;
    _deadMark->SetUtcTimer(revival, [self, characterClass] {
        if (self) self->OnRevival(characterClass);
    });
}

void ZuUIL_Character_Item::OnRevival(std::int32_t characterClass) {
    if (!_data || _data->character.characterClass != characterClass) return; // the card shows another now
    // _data is only the card's copy, so the status is set here for the card and the player info is
    // told separately on the next line.
    _data->character.characterStatus = CharacterStatus::NORMAL;
    ZuPlayerInfo::Get().RevivalCharacter(_data->character.GetCharacterClassType());
    if (_deadMark) _deadMark->Clear();
    SetTextureGrayScale(false);
}

void ZuUIL_Character_Item::UpdateCharacterTag() {
    if (!_data) return;
    // The same helper the list's sort uses, so badges and order are asked for the same league.
    const auto league = ZuUIL_Character::PlayerLeagueType();
    const Character& c = _data->character;
    // The badge shows the first of easy, updated, new; the order of the list
    // weighs them otherwise.
    if (ZuUIL_Character::IsTagged(c, NewProductType::EASY, league)) Show(_easyObj, true);
    else if (ZuUIL_Character::IsTagged(c, NewProductType::UPDATED, league)) Show(_updateObj, true);
    else if (ZuUIL_Character::IsTagged(c, NewProductType::NEW, league)) Show(_newObj, true);
}

void ZuUIL_Character_Item::UpdateSkinGradeSprite() {
    if (!_data) return;
    const CharacterDB* table = GameDB::character();
    const int skin = _data->character.activeCharacterSkinType;
    // Passed to all three table lookups, so the decision to show the frame and the two sprite
    // names rest on the same state.
    const bool live2D = ZuProductManager::Instance().IsActiveLive2D(skin);
    // True only when the table exists, which is why the sprite lookups below use table without
    // testing it again.
    const bool over = table && table->IsSkinGradeOverCommon(skin, live2D);
    if (_skinGradeBg) {
        ZuUIComponent::SetActive(_skinGradeBg->gameObject(), over);
        // The name is changed only while the sprite is shown; a hidden one keeps its old name,
        // which is replaced before it is next shown.
        if (over) _skinGradeBg->SetSpriteName(table->GetSkinGradeBgSprite(skin, live2D));
    }
    if (_skinGradeLine) {
        ZuUIComponent::SetActive(_skinGradeLine->gameObject(), over);
        if (over) _skinGradeLine->SetSpriteName(table->GetSkinGradeLineSprite(skin, live2D));
    }
}

void ZuUIL_Character_Item::SetTextureGrayScale(bool gray) {
    if (_texture) _texture->SetGray(gray);
}

bool ZuUIL_Character_Item::p_isTextureGray() const { return _texture && _texture->IsGray(); }

void ZuUIL_Character_Item::_OnClick_Btn() {
    if (!_data) return;
    // Taken before the scene change, so the selection at the end does not depend on the card still
    // holding its data by then.
    const std::int32_t characterClass = _data->character.characterClass;
    ZuUIManager& ui = ZuUIManager::Instance();
    ui.SetReservationScene();
    ui.ChangeScene(ZuE_UI_SCENE::L_Character_Detail, ZuE_UI_PART::L_Character_Detail_Normal);
    ZuUIL_CharacterDetail::SelectOnNormalPage(characterClass);
}
