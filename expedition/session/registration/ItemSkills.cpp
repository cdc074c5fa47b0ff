#include <memory>

#include "core/app/Roles.h"
#include "data/tables/DataExpeditionItemSkills.h"
#include "expedition/session/registration/ExpeditionSessionRegistrationParts.h"
#include "expedition/session/tables/ZuPvEItemSkillDB.h"

namespace {

// The item-skill table as the skill rows ask it; the table is made on first
// use, so it is asked anew each time.
class ExpeditionItemSkillTable final : public dw::DataExpeditionItemSkills {
public:
    bool Exists(int skillId) const override { return ZuPvEItemSkillDB::Instance().Exist(skillId); }
};

} // namespace

void RegisterExpeditionItemSkills() {
    dw::SetRole<dw::DataExpeditionItemSkills>(std::make_unique<ExpeditionItemSkillTable>());
}
