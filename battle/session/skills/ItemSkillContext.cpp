#include "battle/session/skills/ItemSkillContext.h"

#include "battle/session/IngameProgress.h"
#include "battle/session/state/IngameEventManager.h"
#include "data/model/FieldCharacter.h"
#include "data/tables/SkillDB.h"

ItemSkillContext::ItemSkillContext(const SkillData* row, IngameEventManager& hub)
    : data(row), skillId(row ? row->skillId : 0), eventManager_(hub) {
    if (IngameProgress* progress = IngameProgress::Instance())
        progressObserver_ = progress->AddObserver([this](float tick) { Progress(tick); });
}

ItemSkillContext::~ItemSkillContext() {
    if (progressObserver_)
        if (IngameProgress* progress = IngameProgress::Current()) progress->RemoveObserver(*progressObserver_);
}

void ItemSkillContext::Take(const Duskwarden::Model::SkillStatus& status) {
    skillId = status.skillId;
    cooltime = status.remainCoolTime();
    initialCooltime = status.initialCoolTime;
    duration = status.remainDuration();
    initialDuration = status.initialDuration;
    stackCount = status.stackCount;
    maxStackCount = status.maxStack;
}

void ItemSkillContext::Progress(float tick) {
    if (cooltime > 0) cooltime = cooltime - tick > 0 ? cooltime - tick : 0;
    if (duration > 0) duration = duration - tick > 0 ? duration - tick : 0;
}

void ItemSkillContext::Activate(const Duskwarden::Model::SkillStatus& status) {
    Take(status);
    eventManager_.ItemSkillActivated(*this);
}

void ItemSkillContext::Update(const Duskwarden::Model::SkillStatus& status) {
    Take(status);
    eventManager_.ItemSkillUpdated(*this);
}

void ItemSkillContext::Deactivate() {
    if (progressObserver_) {
        if (IngameProgress* progress = IngameProgress::Current()) progress->RemoveObserver(*progressObserver_);
        progressObserver_.reset();
    }
    eventManager_.ItemSkillDeactivated(*this);
}

std::unique_ptr<ItemSkillContext> ItemSkillContextFactory::Create(const SkillData* row,
                                                                  IngameEventManager& eventManager) {
    return std::make_unique<ItemSkillContext>(row, eventManager);
}
