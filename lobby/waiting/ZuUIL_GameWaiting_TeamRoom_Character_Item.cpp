#include "lobby/waiting/ZuUIL_GameWaiting_TeamRoom_Character_Item.h"

#include "core/Hooks.h"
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
#include "platform/ui/Widget.h"
#include "startup/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

using Duskwarden::Model::Character;
using Duskwarden::Model::CharacterPurchaseType;
using Duskwarden::Model::CharacterStatus;

namespace {
constexpr int GradeStars = 5;
}

void ZuUIL_GameWaiting_TeamRoom_Character_Item::_Init() {
    pf::SceneObject* go = gameObject();
    ZuUIButton::EventClick(go, [this] { OnClick_Btn(); });
    _picture.Init(go, "ZuUIL_GameWaiting_TeamRoom_Character_Item");
    dw::waiting::FindIn(go, "Label_Name", _nameLabel);
    dw::waiting::FindIn(go, "Grid_Grade", _gradeGrid);
    dw::waiting::FindObject(go, "Sprite_Focus", _focusObj);
    if (pf::SceneObject* dead = dw::waiting::FindObject(go, "Sprite_DeadMark", _deadMark)) {
        pf::Ref<pf::ui::Label> label;
        if (dw::waiting::FindIn(dead, "Label", label)) label.Get()->SetText(LocalizationDB::Dynamic("사망"));
    }
}

void ZuUIL_GameWaiting_TeamRoom_Character_Item::SetData(const std::any& data) {
    const auto* record = std::any_cast<Character>(&data);
    if (!record) return;
    _character = *record;
    const Character& c = *_character;
    const CharacterDB* characters = GameDB::character();
    if (_nameLabel) _nameLabel.Get()->SetText(characters ? characters->GetCharacterName(c.characterClass) : "");

    const bool owned = c.characterPurchaseType != CharacterPurchaseType::NONE;
    const bool dead = c.characterStatus == CharacterStatus::DEAD;
    _picture.SetPicture(c.activeCharacterSkinType, !owned || dead);
    // A character not owned keeps the dead mark as it was: it cannot be picked either way.
    if (owned) dw::waiting::Show(_deadMark, dead);

    if (pf::ui::Grid* grid = _gradeGrid.Get()) {
        pf::Transform* stars = grid->gameObject()->transform();
        for (int i = 0; i < stars->ChildCount(); ++i)
            stars->GetChild(i)->gameObject()->SetActive(i < static_cast<int>(c.characterGrade));
        grid->Reposition();
    }
    const auto* part = GetComponentInParent<ZuUIL_GameWaitingPart_TeamRoom>(true);
    OnFocus(part && c.characterClass == part->p_selectedCharacterClass);
    const auto& live2D = dw::CoreHooks::Get().isActiveLive2D;
    _picture.SetSkinGradeFrame(c.activeCharacterSkinType, live2D && live2D(c.activeCharacterSkinType));
}

void ZuUIL_GameWaiting_TeamRoom_Character_Item::_OnClick_Btn() {
    if (!_character || _character->characterPurchaseType == CharacterPurchaseType::NONE ||
        _character->characterStatus == CharacterStatus::DEAD)
        return;
    if (auto* part = GetComponentInParent<ZuUIL_GameWaitingPart_TeamRoom>(true)) part->SelectCharacter(this);
}

void ZuUIL_GameWaiting_TeamRoom_Character_Item::OnFocus(bool focus) { dw::waiting::Show(_focusObj, focus); }

bool ZuUIL_GameWaiting_TeamRoom_Character_Item::p_isFocused() const { return _focusObj && _focusObj.Get()->ActiveSelf(); }

bool ZuUIL_GameWaiting_TeamRoom_Character_Item::p_isDeadMarkShown() const {
    return _deadMark && _deadMark.Get()->ActiveSelf();
}

void ZuUIL_GameWaiting_TeamRoom_Character_Item::OnDestroy() {
    _picture.Release();
    ZuUIScrollViewItem::OnDestroy();
}

void ZuUIL_GameWaiting_TeamRoom_Character_Item::BuildTemplate(pf::SceneObject& root) {
    using namespace dw::templates;
    root.AddComponent<pf::ui::Widget>()->SetDimensions(160, 220);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(160.f, 220.f, 0.f));
    ZuUIL_GameWaiting_TeamRoom_ListPicture::BuildTemplate(root);
    Caption(root, "Label_Name", 0, -90, 6);
    auto* grid = Place(root, "Grid_Grade", -40, -60)->AddComponent<pf::ui::Grid>();
    grid->cellWidth = 20.f;
    for (int i = 0; i < GradeStars; ++i)
        pf::CreateChild(*grid->gameObject(), "Sprite_Star_" + std::to_string(i + 1))->AddComponent<pf::ui::Sprite>();
    Place(root, "Sprite_Focus", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(7);
    pf::SceneObject* dead = Place(root, "Sprite_DeadMark", 0, 0);
    dead->AddComponent<pf::ui::Sprite>()->SetDepth(8);
    Caption(*dead, "Label", 0, 0, 9);
    dead->SetActive(false);
    root.AddComponent<ZuUIL_GameWaiting_TeamRoom_Character_Item>();
}
