#pragma once
// What the skill rows read of the expedition, which lives above this module:
// its item-skill table (ZuPvEItemSkillDB), which decides which item skills
// exist in the expedition at all. Without a player no item skill exists, as
// before that table loads.
namespace dw {

class DataExpeditionItemSkills {
public:
    virtual ~DataExpeditionItemSkills() = default;
    // ZuPvEItemSkillDB.Instance.Exist(skillId).
    virtual bool Exists(int skillId) const = 0;
};

} // namespace dw
