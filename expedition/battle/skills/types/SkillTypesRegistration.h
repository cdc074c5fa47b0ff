#pragma once
// Puts the skill type actions into the skill base's slot
// ZuPvESkillBase::SkillTypeCreate(); called by RegisterExpeditionBattle().
void RegisterExpeditionSkillTypes();
