/*
 * Keeps one record per status effect and moves the records on by the play time from the hub.
 * AddEffect creates or renews records, ChangeField starts those of the given area and hides the
 * rest, and TimeUpdate lets each record run its pending step and notice its end. A record has a
 * single timer slot, used for the delayed start and later for the hide after closing. OnEnable
 * connects the layer to the hub and OnDisable undoes that, but the records stay.
 */
#include "features/spectator/views/SpectatorFieldEffect.h"

#include <utility>

#include "battle/presentation/skills/FieldSkillEffectObject.h"
#include "battle/presentation/skills/SkillEffectObject.h"
#include "core/config/ZuUserConfig.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/model/SpectatorContext.h"
#include "features/spectator/model/SpectatorPlayerInformation.h"
#include "features/spectator/views/SpectatorDetailPanel.h"
#include "features/spectator/views/Spectator_PlayerUI.h"

using Status = SpectatorFieldEffect::SpectatorFieldEffectStatus;

namespace {
bool SpectatorFieldEffectOptionOn() { return ZuUserConfig::Instance().GetIngameEffectOption(); }

const SpectatorPlayerInformation* SpectatorFieldEffectFollowed() {
    Spectator* spectator = Spectator::inst();
    return spectator ? spectator->context().current() : nullptr;
}
} // namespace

// ---- one record ----

Status::SpectatorFieldEffectStatus(pf::SceneObject& parent, std::int32_t fieldType, std::int32_t id,
                                   std::int32_t skillId, float maxTime, double leftTime)
    : _obj(SkillEffectObject::Make<FieldSkillEffectObject>(parent, id)), _leftTime(leftTime), _fieldType(fieldType),
      _id(id), _skillId(skillId), _maxTime(maxTime) {}

Status::~SpectatorFieldEffectStatus() = default;

// An ended record of another area is left alone, so leaving the area does not cut off its closing
// animation.
void Status::Excute(std::int32_t fieldType) {
    if (fieldType == _fieldType) {
        Play();
        return;
    }
    if (!_isEnd) ForceStop();
}

void Status::Play() {
    if (_isEnd || _isPlaying || !_obj || !_obj->transform()) return;
    // _isPlaying turns true only when the step runs, not here. Example: a record last updated at
    // 5000 ms gets a step due at 5200. Capturing this works because records sit behind unique_ptr
    // and cannot be copied, so their address stays the same when the list grows.
    Schedule(_totalTime + SpectatorFieldEffect::START_DELAY_MS, [this] {
        _isPlaying = true;
        _obj->Play();
    });
}

void Status::Schedule(double at, std::function<void()> step) {
    _timer = at;
    _timerValue = std::move(step);
}

void Status::Update(double playMs) {
    _totalTime = playMs;
    if (_timer > 0 && _timer <= playMs) {
        // Taken off first: the step may schedule the next one.
        std::function<void()> step = std::exchange(_timerValue, nullptr);
        _timer = -1;
        if (step) step();
    }
    // The end is handled once per run, since _isEnd then blocks this part. Example: with an end at
    // 12000 and the visual showing, an update at 12010 schedules the hide for 13510.
    if (_isEnd || playMs < _leftTime) return;
    _isEnd = true;
    if (!_obj || !_obj->GetActiveEffect()) {
        ForceStop();
        return;
    }
    if (_isPlaying) Stop();
    if (SpectatorDetailPanel* detail = SpectatorDetailPanel::inst())
        if (Spectator_PlayerUI* playerUI = detail->playerUI.Get()) playerUI->RemoveFieldSkill(_id);
    Schedule(playMs + SpectatorFieldEffect::CLOSE_MS, [this] { ForceStop(); });
}

void Status::Stop() {
    _isPlaying = false;
    if (_obj) _obj->Stop();
}

void Status::ForceStop() {
    _isPlaying = false;
    if (_obj) _obj->ForceStop();
}

// Play refuses a record that is playing or ended, so both flags are cleared to let the next Excute
// start it.
void Status::SetData(std::int32_t fieldType, double leftTime) {
    _leftTime = leftTime;
    _isPlaying = false;
    _isEnd = false;
    _fieldType = fieldType;
}

double Status::GetRemainTime() const { return _isEnd ? 0.0 : (_leftTime - _totalTime) / 1000.0; }

bool Status::VisualShown() const { return _obj && _obj->GetActiveEffect(); }

// ---- the layer ----

SpectatorFieldEffect::~SpectatorFieldEffect() = default;

void SpectatorFieldEffect::AddEffect(std::int32_t fieldType, std::int32_t skillId, float seconds) {
    if (!SpectatorFieldEffectOptionOn()) return;
    const SkillDB* skills = GameDB::skill();
    const SkillData* row = skills ? skills->Find(skillId) : nullptr;
    if (row) {
        for (const std::int32_t statusId : row->statusEffects) {
            // The end is an absolute play time: 10 seconds added at 60000 ms end at 70000. A skill
            // with two status effects touches two records, and one already recorded is renewed,
            // not doubled.
            const double end = _totalPlayTime + static_cast<double>(seconds) * 1000.0;
            if (Status* record = Find(statusId)) {
                record->SetData(fieldType, end);
                continue;
            }
            _effectList.push_back(
                std::make_unique<Status>(*gameObject(), fieldType, statusId, skillId, seconds, end));
        }
    }
    Spectator* spectator = Spectator::inst();
    if (spectator && spectator->sceneType == SpectatorSceneType::DetailView) ChangeToFollowedArea();
}

void SpectatorFieldEffect::ChangeField(std::int32_t fieldType) {
    for (const auto& record : _effectList) record->Excute(fieldType);
}

void SpectatorFieldEffect::TimeUpdate(double playMs) {
    _totalPlayTime = playMs;
    // No record may be added from within an update: push_back could move the list and invalidate
    // this loop.
    for (const auto& record : _effectList) record->Update(playMs);
}

std::vector<Status*> SpectatorFieldEffect::GetActiveFieldEffectList(std::int32_t fieldType) const {
    std::vector<Status*> found;
    for (const auto& record : _effectList)
        if (record->p_fieldType() == fieldType && !record->p_isEnd()) found.push_back(record.get());
    return found;
}

Status* SpectatorFieldEffect::Find(std::int32_t statusId) const {
    for (const auto& record : _effectList)
        if (record->p_id() == statusId) return record.get();
    return nullptr;
}

void SpectatorFieldEffect::ChangeToFollowedArea() {
    if (const SpectatorPlayerInformation* followed = SpectatorFieldEffectFollowed())
        ChangeField(followed->currentFieldType);
}

void SpectatorFieldEffect::OnEnable() {
    if (!SpectatorFieldEffectOptionOn()) return;
    Spectator* spectator = Spectator::inst();
    if (!spectator) return;
    SpectateEventManager& hub = spectator->eventManager();
    hub.OnUpdateServerTime.Add(this, &SpectatorFieldEffect::TimeUpdate);
    hub.OnFieldUpdate.Add(this, &SpectatorFieldEffect::ChangeField);
    subscribed_ = true;
    ChangeToFollowedArea();
}

void SpectatorFieldEffect::OnDisable() {
    // The flag, not the option, decides the removal, so turning the option off while the layer is
    // enabled still takes both handlers away.
    if (subscribed_) {
        subscribed_ = false;
        if (Spectator* spectator = Spectator::inst()) {
            SpectateEventManager& hub = spectator->eventManager();
            hub.OnUpdateServerTime.Remove(this, &SpectatorFieldEffect::TimeUpdate);
            hub.OnFieldUpdate.Remove(this, &SpectatorFieldEffect::ChangeField);
        }
    }
    // ForceStop also clears _isPlaying, so a later OnEnable can start the records that have not
    // ended.
    for (const auto& record : _effectList) record->ForceStop();
}
