/*
 * Fills one selectable character entry from a type-erased record and passes an allowed click on to
 * the pick part. _Init has to come before SetData, which writes through the children found there
 * and in InitShared. SetData keeps its own copy of the record, and the click check and the getters
 * read that copy instead of the caller's data.
 */
#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Character_Item.h"

#include "core/text/LocalizationDB.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "lobby/waiting/WaitingViews.h"
#include "lobby/waiting/ZuUIL_GameWaitingPart_TeamRoom.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"

using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::CharacterStatus;

namespace {
constexpr int GradeStars = 5;
}

void ZuUIL_GameWaiting_TeamRoom_Character_Item::_Init() {
    InitShared("ZuUIL_GameWaiting_TeamRoom_Character_Item");
    pf::SceneObject* go = gameObject();
    dw::waiting::FindIn(go, "Grid_Grade", _gradeGrid);
    if (pf::SceneObject* dead = dw::waiting::FindObject(go, "Sprite_DeadMark", _deadMark)) {
        // The caption is looked up from the dead mark down, so another child with the same plain
        // name elsewhere in the item is not taken.
        pf::Ref<pf::ui::Label> label;
        if (dw::waiting::FindIn(dead, "Label", label)) label.Get()->SetText(LocalizationDB::Dynamic("사망"));
    }
}

void ZuUIL_GameWaiting_TeamRoom_Character_Item::SetData(const std::any& data) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so a wrong record leaves the entry as it was.
    const auto* record = std::any_cast<Character>(&data);
    if (!record) return;
    _character = *record;
    const Character& c = *_character;
    const CharacterDB* characters = GameDB::character();
    SetName(characters ? characters->GetCharacterName(c.characterClass) : "");

    const bool owned = c.characterPurchaseType != CharacterPurchaseType::NONE;
    const bool dead = c.characterStatus == CharacterStatus::DEAD;
    SetPicture(c.activeCharacterSkinType, !owned || dead);
    // A character not owned keeps the dead mark as it was: it cannot be picked either way.
    if (owned) dw::waiting::Show(_deadMark, dead);

    if (pf::ui::Grid* grid = _gradeGrid.Get()) {
        pf::Transform* stars = grid->gameObject()->transform();
        // Counts the template's children, not GradeStars: with five stars, grade 3 lights indexes
        // 0 to 2 and hides 3 and 4. The grid is laid out afterwards, once the set is final.
        for (int i = 0; i < stars->ChildCount(); ++i)
            stars->GetChild(i)->gameObject()->SetActive(i < static_cast<int>(c.characterGrade));
        grid->Reposition();
    }
    const ZuUIL_GameWaitingPart_TeamRoom* part = Part();
    // Focus is worked out again on every fill from the part's current pick; outside a part the
    // entry is unfocused.
    OnFocus(part && c.characterClass == part->p_selectedCharacterClass);
    SetSkinGradeFrame(c.activeCharacterSkinType, ActiveLive2DOf(c.activeCharacterSkinType));
}

void ZuUIL_GameWaiting_TeamRoom_Character_Item::_OnClick_Btn() {
    // Grey entries keep their click binding, so the refusal has to happen here. An entry not
    // filled yet is refused too.
    if (!_character || _character->characterPurchaseType == CharacterPurchaseType::NONE ||
        _character->characterStatus == CharacterStatus::DEAD)
        return;
    if (ZuUIL_GameWaitingPart_TeamRoom* part = Part()) part->SelectCharacter(this);
}

bool ZuUIL_GameWaiting_TeamRoom_Character_Item::p_isDeadMarkShown() const {
    return _deadMark && _deadMark.Get()->ActiveSelf();
}

void ZuUIL_GameWaiting_TeamRoom_Character_Item::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    BuildSharedTemplate(root);
    auto* grid = Place(root, "Grid_Grade", -40, -60)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 20.f;
    // Names run from Sprite_Star_1 to Sprite_Star_5, but SetData reaches the stars by child order.
    for (int i = 0; i < GradeStars; ++i)
        pf::CreateChild(*grid->gameObject(), "Sprite_Star_" + std::to_string(i + 1))->AddComponent<pf::ui::Sprite>();
    pf::SceneObject* dead = Place(root, "Sprite_DeadMark", 0, 0);
    dead->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    Caption(*dead, "Label", 0, 0, 9);
    dead->SetActive(false);
    root.AddComponent<ZuUIL_GameWaiting_TeamRoom_Character_Item>();
}
