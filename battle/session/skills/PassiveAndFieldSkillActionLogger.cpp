/*
 * Turns field skill replies and detection notices into action-log lines. Both entry points fill a
 * Params array whose index is the placeholder number of the text. MakeFieldSkillLog writes
 * directly when the skill has a text under its display id and otherwise goes through
 * addUseSkillLog, which MakeDetectionLog uses for its lines. Collected lines wait in actionLogs
 * until FlushAll joins them and hands them to the session's event manager.
 */
#include "battle/session/skills/PassiveAndFieldSkillActionLogger.h"

#include <span>

#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/log/ZuLogger.h"
#include "core/sound/SoundModelTypes.h"
#include "core/text/LocalizationDB.h"
#include "data/model/ActionResults.h"
#include "data/model/BattleNotifications.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "platform/lib/Format.h"
#include "platform/ui/Markup.h"

using namespace Duskwarden::Model;

namespace {

// The skill whose line names the areas it covered.
constexpr int SkillAreaList = 2509;

// Null means either that there is no skill table or that the id has no row; callers treat both
// alike.
const SkillData* SkillRow(int skillId) {
    const SkillDB* skills = GameDB::skill();
    return skills ? skills->Find(skillId) : nullptr;
}

// Without a session or player this gives the name of field type 0.
std::string CurrentAreaName() {
    Ingame* session = Ingame::inst();
    const int field = session && session->player ? session->player->currentFieldType : 0;
    return LocalizationDB::FieldName(static_cast<FieldType>(field));
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += separator;
        joined += parts[i];
    }
    return joined;
}

// The eight slots are spelled out, so this must change together with the size of Params. Slots
// left unfilled are empty strings, and their placeholders come out blank.
std::string Formatted(const std::string& format, const PassiveAndFieldSkillActionLogger::Params& params) {
    const std::array<pf::FormatArg, 8> args{
        pf::FormatArg(params[0]), pf::FormatArg(params[1]), pf::FormatArg(params[2]), pf::FormatArg(params[3]),
        pf::FormatArg(params[4]), pf::FormatArg(params[5]), pf::FormatArg(params[6]), pf::FormatArg(params[7])};
    return pf::FormatListOrRaw(pf::Culture::EnUS(), format, args);
}

void WriteLine(const std::string& text) {
    if (Ingame* session = Ingame::inst()) session->eventManager->MakeActionLog(AllLogType::LOG, text);
}

// The outcome's enum name is part of the text key, as in "2001_Failed", so renaming an enum value
// changes which text is looked up.
std::string Key(int id, SkillResultType outcome) {
    return pf::Format("{0}_{1}", id, PfEnumTable(outcome).ToString(outcome));
}

} // namespace

void PassiveAndFieldSkillActionLogger::MakeFieldSkillLog(const UseFieldSkillResult& result, int activeSkillId,
                                                         bool /*isRobotInstalled*/) {
    const SkillData* skill = SkillRow(activeSkillId);
    if (!skill) {
        ZuLogger::LogWarning(pf::Format("[PassiveAndFieldSkillActionLogger] unknown skill {0}", activeSkillId));
        return;
    }
    Params params;
    params[0] = skill->GetName(false);
    // Texts are keyed by this display id, while the table row was found by the active skill id.
    const int displayId = skill->UISkillId();

    const bool listsEnemies = !result.enemyInformations.empty() || result.enemyCount.has_value();
    // A count without entries forces a failure: enemyCount 3 with an empty list gives Failed even
    // if openMap is set, while the same count with entries leaves the outcome to openMap,
    // trapExists and fieldSkillResult.
    const bool listedNone = result.enemyCount.has_value() && result.enemyInformations.empty();
    const bool succeeded = (result.openMap || result.trapExists || result.fieldSkillResult) && !listedNone;
    const std::string resultKey = Key(displayId, succeeded ? SkillResultType::Success : SkillResultType::Failed);

    std::optional<std::string> area;
    // The first matching branch wins: traps fill {2}, revealed areas {3} and enemies {6}. A reply
    // with none of these names the player's current area in {3}.
    if (!result.trapList.empty()) {
        std::vector<std::string> traps;
        const ItemDB* items = GameDB::item();
        for (std::int32_t code : result.trapList) {
            const ItemData* row = nullptr;
            // An unknown code adds an empty name instead of being skipped, so the list keeps one
            // entry per trap.
            traps.push_back(items && items->TryFind(code, row) && row ? row->GetItemColorName() : std::string());
        }
        params[2] = Join(traps, ", ");
    } else if (!result.superEyeResult.empty()) {
        std::vector<std::string> areas;
        const FieldTypeDB* fields = GameDB::fieldType();
        for (const auto& [monster, field] : result.superEyeResult) {
            const FieldTypeData* row = fields ? fields->Find(field) : nullptr;
            areas.push_back(row ? row->Name() : std::string());
        }
        area = Join(areas, ",");
    } else if (listsEnemies) {
        params[6] = std::to_string(result.enemyCount.value_or(0));
    } else {
        area = CurrentAreaName();
    }
    if (!area) ZuLogger::LogWarning("BattleActionLogger.UseSkillLog :: fieldData is null");
    // The trap and enemy branches leave the area unset, which makes {3} empty.
    params[3] = area.value_or(std::string());

    const std::string format = LocalizationDB::IgnoreDynamic(pf::Format("actionlog/skill_field/{0}", displayId));
    // This skill is written at once even when its format is empty. The joined areas are the sole
    // argument, so they land in {0}, where other skills have their name.
    if (result.skillStatus && result.skillStatus->skillId == SkillAreaList) {
        params[7].clear();
        std::vector<std::string> areas;
        for (std::int32_t field : result.fieldType)
            areas.push_back("[EE82EE]" + LocalizationDB::FieldName(static_cast<FieldType>(field)) + "[-]");
        WriteLine(pf::FormatOrRaw(format, Join(areas, ", ")));
        return;
    }
    if (format.empty()) {
        addUseSkillLog(Sequence::UseField, resultKey, params);
        return;
    }
    WriteLine(Formatted(format, params));
}

void PassiveAndFieldSkillActionLogger::MakeDetectionLog(const EnemyInformationNoti& noti, const SkillData* data) {
    if (!data) {
        ZuLogger::LogWarning("[PassiveAndFieldSkillActionLogger] no detection skill data");
        return;
    }
    Params params;
    params[0] = data->GetName(false);
    SkillResultType outcome = SkillResultType::Failed;
    // A single enemy takes precedence: its nickname goes into {1} with the outcome Ended. A list
    // of 3 puts "3" into {6} with Success, and a notice with neither stays Failed.
    if (noti.enemyInformation) {
        params[1] = pf::ui::Markup::EscapeSymbols(noti.enemyInformation->userNickname);
        outcome = SkillResultType::Ended;
    } else if (!noti.enemyInformations.empty()) {
        params[6] = std::to_string(noti.enemyInformations.size());
        outcome = SkillResultType::Success;
    }
    params[3] = CurrentAreaName();
    // The key uses the row's own id here, not UISkillId() as in MakeFieldSkillLog.
    addUseSkillLog(Sequence::UseField, Key(data->id, outcome), params);
}

void PassiveAndFieldSkillActionLogger::addUseSkillLog(Sequence seq, const std::string& key, const Params& param) {
    // A detection that follows a collected field skill before the flush is therefore dropped, as
    // both use the UseField slot.
    if (actionLogs.ContainsKey(seq)) return;
    const char* group = seq == Sequence::UsePassive ? "skill_passive" : "skill_field";
    std::string format = LocalizationDB::IgnoreDynamic(pf::Format("actionlog/{0}/{1}", group, key));
    // An outcome without its own text falls back to the shared field skill text, for the passive
    // group too.
    if (format.empty()) format = LocalizationDB::Dynamic("actionlog/skill_field");
    actionLogs.Set(seq, pf::Format("[C9C9C9]{0}[-]", Formatted(format, param)));
}

void PassiveAndFieldSkillActionLogger::FlushAll() {
    // A flush with nothing collected must not add a blank line to the log.
    if (actionLogs.empty()) return;
    std::string text;
    bool first = true;
    for (const auto& [slot, line] : actionLogs) {
        if (!line.empty()) text += (first ? "" : "\n") + line;
        first = false;
    }
    WriteLine(text);
    // Emptying the slots is what lets them take new lines again.
    actionLogs.clear();
}
