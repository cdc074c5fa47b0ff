/*
 * Plays the whole-screen template of a cast skill together with its casting sounds. Initialize
 * loads the template hidden with the animator on its root, PlayStart shows it and starts a state,
 * PlayEnd starts the closing state, and Stop cuts the cast short. The two derived effects choose
 * their states from the field skill panel at PlayStart and remember the choice in a member, so
 * that PlayEnd closes the variant that was opened.
 */
#include "battle/presentation/skills/StandaloneCastSkillEffects.h"

#include <string>
#include <vector>

#include "battle/panels/FieldSkillPanel.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/lib/NumberParse.h"

namespace {

using Sound = ZuE_SKILL_EFFECT_TYPE;
using Duskwarden::Model::Skill;
using Duskwarden::Model::TopItemType;

// Stops the start and the end sound together, since a cast can be cut during either.
void StopStandaloneCastingSounds() {
    auto& sound = ZuSoundManager::Instance();
    sound.StopSkillEffect(Sound::CASTING_START, true);
    sound.StopSkillEffect(Sound::CASTING_END, true);
}

} // namespace

void StandaloneCastSkillEffectObejct::Initialize() {
    const SkillDB* skills = GameDB::skill();
    // The row serves only as proof that the skill exists; the template name comes from the id
    // alone.
    if (!skills || !skills->Find(skillId_)) {
        ZuLogger::SimpleTraceError("skillData is Null");
        return;
    }
    pf::Transform* at = parent_.Get();
    // A lost parent is passed on as null, which Load refuses, so that case ends in the same trace
    // as a missing template.
    Initialize(at ? at->gameObject() : nullptr, skillId_);
}

void StandaloneCastSkillEffectObejct::Initialize(pf::SceneObject* parent, int skillId) {
    const std::string name = pf::FormatOrRaw("skill_{0}", skillId);
    if (!standalone_.Load(parent, name, SkillEffectPart::From::Root))
        ZuLogger::SimpleTraceError("[StandaloneCastSkillEffectObejct] no effect template " + name);
}

// Tells only that the root is alive. The animator can still be missing, so the callers test it
// separately.
bool StandaloneCastSkillEffectObejct::HasEffect() const {
    if (standalone_.Loaded()) return true;
    ZuLogger::SimpleTraceError("standaloneEffect is Null");
    return false;
}

void StandaloneCastSkillEffectObejct::PlayStart() {
    if (!HasEffect()) return;
    standalone_.Show();
    // The sound does not depend on the animator: a template without one is still shown and heard.
    ZuSoundManager::Instance().PlaySkillEffect(Sound::CASTING_START, skillId_, 0);
    if (pf::Animator* moving = animator()) moving->Play("start");
}

void StandaloneCastSkillEffectObejct::PlayEnd() {
    if (!HasEffect()) return;
    ZuSoundManager::Instance().PlaySkillEffect(Sound::CASTING_END, skillId_, 0);
    // The end sound plays even if the template has hidden itself meanwhile; the "end" state is
    // started only while it is shown.
    if (pf::Animator* moving = animator(); moving && standalone_.Shown()) moving->Play("end");
}

void StandaloneCastSkillEffectObejct::Stop() {
    if (!HasEffect()) return;
    StopStandaloneCastingSounds();
    if (pf::Animator* moving = animator()) moving->Play("end");
}

// Stop is virtual, so the result depends on the class: here the "end" state plays, while the
// overrides below hide the template at once.
void StandaloneCastSkillEffectObejct::ForceStop() {
    if (HasEffect()) Stop();
}

pf::Transform* StandaloneCastSkillEffectObejct::standaloneEffect() const { return standalone_.root.Get(); }
pf::Animator* StandaloneCastSkillEffectObejct::animator() const { return standalone_.animator.Get(); }

namespace {

// Without a panel the option reads as 0, which PlayStart converts to an item kind like any other
// value.
int PanelOptionInt(int skillId) {
    const FieldSkillPanel* panel = FieldSkillPanel::inst();
    return panel ? panel->GetOptionInt(skillId) : 0;
}

bool PanelOptionBool(int skillId) {
    const FieldSkillPanel* panel = FieldSkillPanel::inst();
    return panel && panel->GetOptionBool(skillId);
}

} // namespace

void Consecration_StandaloneCastSkillEffectObject::PlayStart() {
    pf::Animator* moving = animator();
    if (!moving) {
        ZuLogger::SimpleTraceError("animator is Null");
        return;
    }
    // The kind is kept for PlayEnd, which picks the matching end state even if the panel's option
    // has changed by then.
    _bindTopItemType = static_cast<TopItemType>(PanelOptionInt(skillId_));
    ZuSoundManager::Instance().PlaySkillEffect(Sound::SPECIALTY_RENEW, skillId_, 0);
    standalone_.Show();
    // The states carry the ids of the two blessings the kinds give.
    if (_bindTopItemType == TopItemType::PROTECTOR) moving->Play("Skill_13533_start");
    else if (_bindTopItemType == TopItemType::WEAPON) moving->Play("Skill_13534_start");
}

void Consecration_StandaloneCastSkillEffectObject::PlayEnd() {
    pf::Animator* moving = animator();
    if (!moving) return;
    auto& sound = ZuSoundManager::Instance();
    // The special option wins over the item kind. With WEAPON bound, the option set gives sound
    // index 3 and "Skill_Special_end"; without it, index 2 and "Skill_13534_end". PlayStart uses
    // index 0.
    if (PanelOptionBool(skillId_)) {
        sound.PlaySkillEffect(Sound::SPECIALTY_RENEW, skillId_, 3);
        moving->Play("Skill_Special_end");
    } else if (_bindTopItemType == TopItemType::WEAPON) {
        sound.PlaySkillEffect(Sound::SPECIALTY_RENEW, skillId_, 2);
        moving->Play("Skill_13534_end");
    } else if (_bindTopItemType == TopItemType::PROTECTOR) {
        sound.PlaySkillEffect(Sound::SPECIALTY_RENEW, skillId_, 1);
        moving->Play("Skill_13533_end");
    }
}

void Consecration_StandaloneCastSkillEffectObject::Stop() {
    if (pf::Animator* moving = animator()) {
        // "Idle" is requested while the object is still active, before ForceHide switches the root
        // off. The sounds are stopped outside this block, so that happens without a template too.
        moving->Play("Idle");
        standalone_.ForceHide();
    }
    StopStandaloneCastingSounds();
}

// The id, the parameter count and the number are checked before anything is stored, sounded or
// shown, so a start refused by these checks leaves the previous item code in place.
void CallOfCadmus_StandaloneCastSkillEffectObject::PlayStart() {
    if (skillId_ == 0) {
        ZuLogger::LogError("[CallOfCadmus_StandaloneEffectObejct.PlayStart] skillId is Zero");
        return;
    }
    const FieldSkillPanel* panel = FieldSkillPanel::inst();
    const std::vector<std::string>* params = panel ? &panel->GetOptionParam() : nullptr;
    if (!params || params->size() != 1) {
        ZuLogger::LogError(
            "[CallOfCadmus_StandaloneEffectObject.PlayStart] optionParams is Null or Count Zero or Max Count Over");
        return;
    }
    std::int32_t code = 0;
    if (!pf::TryParseInt32(params->front(), code)) {
        ZuLogger::LogError("[CallOfCadmus_StandaloneEffectObject.PlayStart] optionParams value is Wrong");
        return;
    }
    // Stored before the animator is looked up: without an animator the new code and the start
    // sound still take effect, and only the picture is missing.
    evolutionItemCode_ = code;
    ZuSoundManager::Instance().PlaySkillEffect(Sound::CASTING_START, skillId_, 0);
    pf::Animator* moving = animator();
    if (!moving) {
        ZuLogger::LogError("[CallOfCadmus_StandaloneEffectObject.PlayStart] _animator is Null");
        return;
    }
    standalone_.Show();
    // The parameter "1203" becomes the code 1203 and the state "ItemCode_1203_start"; PlayEnd then
    // uses "ItemCode_1203_end".
    moving->Play(pf::FormatOrRaw(START_ANIMATION_FORMAT, evolutionItemCode_));
}

void CallOfCadmus_StandaloneCastSkillEffectObject::PlayEnd() {
    pf::Animator* moving = animator();
    if (!moving) return;
    ZuSoundManager::Instance().PlaySkillEffect(Sound::CASTING_END, skillId_, 0);
    moving->Play(pf::FormatOrRaw(END_ANIMATION_FORMAT, evolutionItemCode_));
}

void CallOfCadmus_StandaloneCastSkillEffectObject::Stop() {
    // Without an animator this returns before the sounds are stopped, unlike the consecration's
    // Stop.
    if (!animator()) return;
    StopStandaloneCastingSounds();
    standalone_.ForceHide();
}
