#include "battle/session/skills/StatusEffectContext.h"

#include "battle/session/IngameProgress.h"
#include "battle/session/state/IngameEventManager.h"
#include "data/model/FieldCharacter.h"
#include "data/tables/SkillDB.h"

StatusEffectContext::StatusEffectContext(const SkillData* row, IngameEventManager& hub)
    : data(row), skillId(row ? row->skillId : 0), eventManager_(hub) {
    if (IngameProgress* progress = IngameProgress::Instance())
        progressObserver_ = progress->AddObserver([this](float tick) {
            if (duration > 0) duration = duration - tick > 0 ? duration - tick : 0;
        });
}

StatusEffectContext::~StatusEffectContext() { Remove(); }

void StatusEffectContext::Take(const Duskwarden::Model::StatusEffect& effect) {
    skillId = effect.skillId;
    stackCount = effect.stack;
    maxStackCount = effect.maxStack;
    duration = effect.duration;
    initialDuration = effect.duration;
}

void StatusEffectContext::UpdateStatus(const Duskwarden::Model::StatusEffect& effect) { Take(effect); }

void StatusEffectContext::Activate(const Duskwarden::Model::StatusEffect& effect) {
    Take(effect);
    eventManager_.StatusEffectActivated(*this);
    OnActivate();
}

void StatusEffectContext::Update(const Duskwarden::Model::StatusEffect& effect) {
    Take(effect);
    eventManager_.StatusEffectUpdated(*this);
}

void StatusEffectContext::Remove() {
    if (!progressObserver_) return;
    if (IngameProgress* progress = IngameProgress::Current()) progress->RemoveObserver(*progressObserver_);
    progressObserver_.reset();
}

std::unique_ptr<StatusEffectContext> StatusEffectContextFactory::Create(const SkillData& row,
                                                                        IngameEventManager& eventManager) {
    return std::make_unique<StatusEffectContext>(&row, eventManager);
}
