#pragma once
// The mastery grade widget: the grade of a weapon kind's mastery row, as its
// name in the child label "Label_Rank". The HUD shows the equipped kind's
// grade here (user number 0: the local player).
#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

struct CharacterMasteryRankData;
enum class VeteranGrade : std::int32_t;
namespace Duskwarden::Model {
enum class ZuE_WEAPON_TYPE : std::int32_t;
} // namespace Duskwarden::Model
namespace pf::ui {
class Label;
} // namespace pf::ui

class MasteryUI : public pf::ScriptBehaviour {
public:
    void UpdateRank(const CharacterMasteryRankData& rank, Duskwarden::Model::ZuE_WEAPON_TYPE weaponType,
                    std::int64_t userNumber);

    int p_grade() const { return grade_; }
    int p_weaponType() const { return weaponType_; }
    std::int64_t p_userNumber() const { return userNumber_; }

private:
    pf::Ref<pf::ui::Label> label_;
    int grade_ = 0;
    int weaponType_ = 0;
    std::int64_t userNumber_ = 0;
};
