#pragma once
// The action-log lines of field skills and detection skills: what the skill
// did (the traps it found, the areas it revealed, the enemies it saw) or that
// it failed. A line is written at once when the skill has a general text;
// otherwise the text of its outcome is collected in a slot and the collected
// slots are written together, as one line, by FlushAll.
//
// Decided:
// - Nicknames of other players go into the lines through the UI kit's
//   mark-up escape, so a nickname cannot fake a coloured system line.
// - A reply or notice naming a skill the skill table does not know, or a
//   detection without the HUD's skill data, is logged and writes nothing.
// - A field-skill reply counts as listing enemies when its list has entries
//   or it carries an enemy count: the reply's record cannot tell a missing
//   list from an empty one.
// - Lines go to the running session's event hub; without a session they are
//   dropped.
#include <array>
#include <optional>
#include <string>

#include "data/model/BattleEnums.h"
#include "platform/lib/OrderedMap.h"

struct SkillData;
namespace Duskwarden::Model {
struct EnemyInformationNoti;
struct UseFieldSkillResult;
} // namespace Duskwarden::Model

// The outcome of a skill use as its text keys name it ("2001_Success").
PF_ENUM(SkillResultType, std::int32_t, (Success, 0), (Failed, 1), (Ended, 2));

class PassiveAndFieldSkillActionLogger {
public:
    using Sequence = Duskwarden::Model::FlushActionLogSequence;
    // "{0}" to "{7}" of a line's text.
    using Params = std::array<std::string, 8>;

    // The line of a field skill's reply, written at once or collected in the
    // UseField slot. isRobotInstalled does not change the line.
    void MakeFieldSkillLog(const Duskwarden::Model::UseFieldSkillResult& result, int activeSkillId,
                           bool isRobotInstalled);
    // The line of a detection notice, collected in the UseField slot; `data`
    // is the detection skill's row as the HUD holds it (none: nothing).
    void MakeDetectionLog(const Duskwarden::Model::EnemyInformationNoti& noti, const SkillData* data);
    // Collects one line in a slot; a slot keeps its first line until the
    // next flush.
    void addUseSkillLog(Sequence seq, const std::string& key, const Params& param);
    // Writes the collected lines as one line, in the order the slots were
    // first filled, and empties the slots.
    void FlushAll();

    const pf::OrderedMap<Sequence, std::string>& Collected() const { return actionLogs; }

private:
    pf::OrderedMap<Sequence, std::string> actionLogs;
};
