#pragma once
// The kinds of status effect that behave apart from the plain one; the
// factory picks them by skill id (StatusEffectContext.cpp).
#include "battle/session/skills/StatusEffectContext.h"

// Asks the server when the time runs out and ends on its answer; a blood
// drop that still holds a stack stays shown at 0.
class StatusEffectContext_RequestData : public StatusEffectContext {
public:
    using StatusEffectContext::StatusEffectContext;

protected:
    void Progress(float tick) override;
    void OnProgress() override;
    using StatusEffectContext::OnProgress;
};

// A transformation: raises OnStatusEffectTransform once it is on, and ends
// at once when its time runs out, only telling the server.
class StatusEffectContext_Transform : public StatusEffectContext_RequestData {
public:
    using StatusEffectContext_RequestData::StatusEffectContext_RequestData;
    void Activate(const Duskwarden::Model::StatusEffect& effect) override;
    void ReActivate() override;
    bool IsActiveTransform() const override { return isActivating; }

protected:
    void OnActivated() override;
    void Deactivate() override;
    void Progress(float tick) override;
};

// Each run out costs a stack: the server's answer starts the next stack's
// run, or ends the effect when no stack is left.
class StatusEffectContext_AutoDecreaseStack : public StatusEffectContext {
public:
    using StatusEffectContext::StatusEffectContext;

protected:
    void Progress(float tick) override;
    void OnProgress(const Duskwarden::Model::SkillStatus* status) override;
    using StatusEffectContext::OnProgress;
    void Renew(const Duskwarden::Model::SkillStatus& status);
};

// As the decreasing kind, but an answer never ends the effect.
class StatusEffectContext_AutoIncreaseStack : public StatusEffectContext_AutoDecreaseStack {
public:
    using StatusEffectContext_AutoDecreaseStack::StatusEffectContext_AutoDecreaseStack;

protected:
    void OnProgress(const Duskwarden::Model::SkillStatus* status) override;
    using StatusEffectContext::OnProgress;
};

// Plays the effect's sound when it starts.
class StatusEffectContext_PlaySound : public StatusEffectContext {
public:
    using StatusEffectContext::StatusEffectContext;
    void Activate(const Duskwarden::Model::StatusEffect& effect) override;
};

// A sound that loops while the effect lasts: its end, removal included,
// fades the sound out and raises OnStatusEffectDeactivated.
class StatusEffectContext_PlaySound_Loop : public StatusEffectContext_PlaySound {
public:
    using StatusEffectContext_PlaySound::StatusEffectContext_PlaySound;
    void Remove() override { Deactivate(); }

protected:
    void Deactivate() override;
};

class StatusEffectContext_RenewType : public StatusEffectContext {
public:
    using StatusEffectContext::StatusEffectContext;
    RenewType GetRenewType() const override { return RenewType::KeepIcon; }
};

// Counts as any effect but its icon is fully transparent.
class StatusEffectContext_InvisibleStatusIcon : public StatusEffectContext {
public:
    using StatusEffectContext::StatusEffectContext;
    bool isShowStatusIcon() const override { return false; }
};

// Shows a plus or minus mark; arriving without a stack ends it at once.
class StatusEffectContext_PlusMinusStatusIcon : public StatusEffectContext {
public:
    using StatusEffectContext::StatusEffectContext;
    bool isShowPlusMinus() const override { return true; }

protected:
    void OnActivated() override;
};

// Changes what the character's skills may do: its start and end have every
// skill context of the player re-read its status.
class StatusEffectContext_UpdateSkill : public StatusEffectContext {
public:
    using StatusEffectContext::StatusEffectContext;
    void Activate(const Duskwarden::Model::StatusEffect& effect) override;

protected:
    void Deactivate() override;
};
