/*
 * Fills a row of an icon and a rank name from one of two sources: a weapon's familiarity, ranked
 * by the battle table, or an expedition mastery, named by a role object. Both SetData overloads
 * look up the widgets first. Only the expedition one stores its argument, so p_info says nothing
 * about a weapon row.
 */
#include "features/characters/detail/ZuUIL_CharacterDetail_Mastery_Item.h"

#include "core/app/Roles.h"
#include "data/model/ItemTypeExtension.h"
#include "data/records/VeteranGrade.h"
#include "data/tables/BattleDB.h"
#include "data/tables/GameDB.h"
#include "features/characters/CharactersRoles.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIComponent.h"

void ZuUIL_CharacterDetail_Mastery_Item::BuildTemplate(pf::SceneObject& root) {
    pf::CreateChild(root, "Sprite_Icon", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(root, "Label_Grade", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    root.AddComponent<ZuUIL_CharacterDetail_Mastery_Item>();
}

// The flag is set before the searches, so they run once even when a child is missing; that widget
// then stays null for good.
void ZuUIL_CharacterDetail_Mastery_Item::Find() {
    if (_found) return;
    _found = true;
    _iconSprite = pf::Ref<pf::ui::Sprite>(ZuUIComponent::FindComponent<pf::ui::Sprite>(transform(), "Sprite_Icon", true));
    _gradeLabel = pf::Ref<pf::ui::Label>(ZuUIComponent::FindComponent<pf::ui::Label>(transform(), "Label_Grade", true));
}

void ZuUIL_CharacterDetail_Mastery_Item::SetData(const GradeInfo& info) {
    Find();
    ZuUIComponent::SetSprite(_iconSprite.Get(), Duskwarden::Model::WeaponTypeExtension::GetIconName(info.weaponType), false);
    // Stands only for the Random weapon, which skips the table; the branch below replaces it for
    // other kinds.
    VeteranGrade grade = VeteranGrade::D_PLUS;
    if (info.weaponType != Duskwarden::Model::ZuE_WEAPON_TYPE::Random) {
        // Without a battle table the static empty rank is used, so the label is still rewritten.
        const BattleDB* battle = GameDB::battle();
        grade = battle ? battle->GetMasteryRankDataByWeaponType(info.weaponType, info.baseValue).grade
                       : BattleDB::EmptyMasteryRank().grade;
    }
    ZuUIComponent::SetLabel(_gradeLabel.Get(), VeteranGradeExtension::GetName(grade));
}

void ZuUIL_CharacterDetail_Mastery_Item::SetData(const PvEGradeInfo& info) {
    Find();
    _info = info;
    const auto* names = dw::RoleOf<dw::CharacterPvEMasteryNames>();
    ZuUIComponent::SetSprite(_iconSprite.Get(), names ? names->IconName(info.masteryType) : std::string(), false);
    ZuUIComponent::SetLabel(_gradeLabel.Get(), names ? names->RankName(info.masteryRankType) : std::string());
}
