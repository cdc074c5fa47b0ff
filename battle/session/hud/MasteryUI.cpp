#include "battle/session/hud/MasteryUI.h"

#include "core/app/ZuObjectFinder.h"
#include "data/records/VeteranGrade.h"
#include "data/tables/BattleDB.h"
#include "platform/ui/Label.h"

void MasteryUI::UpdateRank(const CharacterMasteryRankData& rank, Duskwarden::Model::ZuE_WEAPON_TYPE weaponType,
                           std::int64_t userNumber) {
    grade_ = static_cast<int>(rank.grade);
    weaponType_ = static_cast<int>(weaponType);
    userNumber_ = userNumber;
    if (!label_) label_ = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(gameObject(), "Label_Rank", false));
    if (label_) label_->SetText(VeteranGradeExtension::GetName(rank.grade));
}
