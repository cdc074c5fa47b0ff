#pragma once
// The terms that raise the damage of one skill's hit on one target: skill
// damage rates and added skill damage, which ZuFormula::GetSkillDamage turns
// into damage. The skill damage list is carried along; nothing adds to it or
// reads its sum in the battle.
#include <memory>
#include <utility>
#include <vector>

namespace Duskwarden::PvE {

class ZuPvECharacter;

class ZuPvEDamageFormulaInfo {
public:
    ZuPvEDamageFormulaInfo() = default;
    explicit ZuPvEDamageFormulaInfo(std::shared_ptr<ZuPvECharacter> target) : _target(std::move(target)) {}

    void Add_SkillDamage(float value) { _listSkillDamage.push_back(value); }
    void Add_SkillDamageRate(float value) { _listSkillDamageRate.push_back(value); }
    void Add_AddSkillDamage(float value) { _listAddSkillDamage.push_back(value); }

    // The sums, terms added in list order; 0 for an empty list.
    float Get_SkillDamage() const { return Sum(_listSkillDamage); }
    float Get_SkillDamageRate() const { return Sum(_listSkillDamageRate); }
    float Get_AddSkillDamage() const { return Sum(_listAddSkillDamage); }
    const std::shared_ptr<ZuPvECharacter>& GetTarget() const { return _target; }

    const std::vector<float>& p_listSkillDamage() const { return _listSkillDamage; }
    const std::vector<float>& p_listSkillDamageRate() const { return _listSkillDamageRate; }
    const std::vector<float>& p_listAddSkillDamage() const { return _listAddSkillDamage; }

private:
    static float Sum(const std::vector<float>& terms) {
        float sum = 0;
        for (const float term : terms) sum += term;
        return sum;
    }

    std::vector<float> _listSkillDamage;
    std::vector<float> _listSkillDamageRate;
    std::vector<float> _listAddSkillDamage;
    std::shared_ptr<ZuPvECharacter> _target;
};

} // namespace Duskwarden::PvE
