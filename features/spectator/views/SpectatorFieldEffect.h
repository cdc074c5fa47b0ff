#pragma once
// The area-effect layer of the detail view's stage: the visual of every
// area effect that runs in the followed player's area. One record per status
// effect; an effect starts 200 ms of play time after it is seen in the
// followed area (or after the player enters it), hides at once when the
// player leaves, and at its end plays its closing animation for 1.5 s of
// play time before it disappears. Both spectator views feed it (the default
// view the actions with an actor, the detail view all of them while open),
// so a renewal of an effect is common and only moves its end.
//
// Decided:
// - Everything runs on the play time the hub delivers (OnUpdateServerTime),
//   never on frame time: a paused or jumping clock moves the effects with it.
// - With the in-battle effects option off the layer records nothing and
//   subscribes to nothing, so no visual is ever shown.
// - Records are kept for the whole match, ended ones included, so a later
//   effect of the same status revives its record and visual.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/ScriptBehaviour.h"

class FieldSkillEffectObject;

class SpectatorFieldEffect : public pf::ScriptBehaviour {
public:
    // Play time (ms) from a start in the followed area to the visual.
    static constexpr double START_DELAY_MS = 200;
    // Play time (ms) the closing animation is shown before the visual hides.
    static constexpr double CLOSE_MS = 1500;

    class SpectatorFieldEffectStatus {
    public:
        // The visual is built from "fieldStatus_{id}", hidden under `parent`.
        SpectatorFieldEffectStatus(pf::SceneObject& parent, std::int32_t fieldType, std::int32_t id,
                                   std::int32_t skillId, float maxTime, double leftTime);
        ~SpectatorFieldEffectStatus();
        SpectatorFieldEffectStatus(const SpectatorFieldEffectStatus&) = delete;
        SpectatorFieldEffectStatus& operator=(const SpectatorFieldEffectStatus&) = delete;

        // Play when the area is the record's, else hide a running visual.
        void Excute(std::int32_t fieldType);
        // Schedules the start of the visual 200 ms of play time later.
        void Play();
        // Runs a due pending step and detects the end.
        void Update(double playMs);
        // Closes a playing visual (its "end" animation).
        void Stop();
        // Hides the visual at once.
        void ForceStop();
        // Renews the record: a new area and end, not playing, not ended.
        void SetData(std::int32_t fieldType, double leftTime);
        // Seconds left: 0 once ended.
        double GetRemainTime() const;

        std::int32_t p_skillId() const { return _skillId; }
        std::int32_t p_id() const { return _id; }
        std::int32_t p_fieldType() const { return _fieldType; }
        bool p_isEnd() const { return _isEnd; }
        float p_maxTime() const { return _maxTime; }
        bool isPlaying() const { return _isPlaying; }
        // The play time (ms) at which the effect ends.
        double endTime() const { return _leftTime; }
        // The visual is shown (starting, running or closing).
        bool VisualShown() const;
        FieldSkillEffectObject* visual() const { return _obj.get(); }

    private:
        void Schedule(double at, std::function<void()> step);

        std::unique_ptr<FieldSkillEffectObject> _obj;
        bool _isPlaying = false;
        bool _isEnd = false;
        double _leftTime = 0;
        std::int32_t _fieldType = 0;
        std::int32_t _id = 0;
        std::int32_t _skillId = 0;
        float _maxTime = 0;
        double _totalTime = 0;
        double _timer = -1;
        std::function<void()> _timerValue;
    };

    SpectatorFieldEffect() = default;
    // A copy (a cloned stage) starts with no records.
    SpectatorFieldEffect(const SpectatorFieldEffect& other) : pf::ScriptBehaviour(other) {}
    ~SpectatorFieldEffect() override;

    // Starts or renews the status effects of an area skill for `seconds`.
    void AddEffect(std::int32_t fieldType, std::int32_t skillId, float seconds);
    // Plays the effects of that area and hides the others.
    void ChangeField(std::int32_t fieldType);
    // Advances every record to the play time (ms).
    void TimeUpdate(double playMs);
    // The records of that area that have not ended, in the order first seen.
    std::vector<SpectatorFieldEffectStatus*> GetActiveFieldEffectList(std::int32_t fieldType) const;

    const std::vector<std::unique_ptr<SpectatorFieldEffectStatus>>& effectList() const { return _effectList; }
    // The first record of that status effect, or none.
    SpectatorFieldEffectStatus* Find(std::int32_t statusId) const;
    double totalPlayTime() const { return _totalPlayTime; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ChangeToFollowedArea();

    std::vector<std::unique_ptr<SpectatorFieldEffectStatus>> _effectList;
    double _totalPlayTime = 0;
    bool subscribed_ = false;
};
