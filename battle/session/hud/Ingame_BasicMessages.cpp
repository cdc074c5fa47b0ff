// The main HUD's message line and top-bar timers: debuff and warning texts,
// the restricted-area countdown with its announcement and siren, the
// countdown tutorials fake, the start-item warnings, the survivor count, the
// slayer tag and the area name.
#include <memory>
#include <string>
#include <utility>

#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/ZuBattleUIService.h"
#include "battle/panels/ZuUIB_WarningMessage.h"
#include "battle/presentation/EventEffect.h"
#include "battle/session/hud/HudWidgets.h"
#include "battle/session/panels/Ingame_GameStartMonologue.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/hud/ZuWarningMessageInfo.h"
#include "battle/session/skills/StatusEffectContext.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "core/app/ZuGameManager.h"
#include "core/text/LocalizationDB.h"
#include "data/model/BattleNotifications.h"
#include "data/model/EnemyRecords.h"
#include "data/records/PlayModeExtension.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"
#include "platform/lib/TimeSpan.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "ui/popup/EffectControl.h"

using Duskwarden::Model::FieldStatusNoti;
using Duskwarden::Model::PlayMode;
using dw::hud::ComponentAt;
using dw::hud::ObjectAt;

namespace {

// Used for fading the message line both in and out, because SetDebuffLabel plays either direction
// with the same value.
constexpr float kMessageFade = 0.5f;
// The countdown's bands: Safe from 16 s, Warning from 15 s to 11 s, Danger below.
constexpr int kWarningFrom = 15;
constexpr int kDangerFrom = 10;
// The start-item warnings: the first ends this long before the start.
constexpr double kFirstWarningLead = 5.0;

// When no battle UI service exists the message is dropped without a retry. SetWaitingTime still
// runs its waits in that case, so its later steps keep their timing.
void HudOpenWarningMessage(const ZuWarningMessageInfo& info) {
    if (ZuBattleUIService* service = ZuBattleUIService::inst()) service->OpenUI<ZuUIB_WarningMessage>(info);
}

// Finds the named child or creates it under the UI template root, so BuildMessageWidgets can run
// on a hierarchy that already holds some of these objects without making duplicates of them.
pf::SceneObject* ChildAt(pf::SceneObject& parent, const std::string& name) {
    if (pf::Transform* found = parent.transform()->Find(name)) return found->gameObject();
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// The session keeps its mode as a plain int, and the cast to PlayMode is done here for the shared
// team-mode test.
bool IsTeamMode(int mode) { return Duskwarden::Model::PlayModeExtension::IsTeamMode(static_cast<PlayMode>(mode)); }

} // namespace

// Names and nesting must match the paths in FindMessageWidgets, for example
// "InfoCommand/LeftTime/Label_Time". A rename here alone would leave the lookup without its
// widget.
void Ingame_Basic::BuildMessageWidgets(pf::SceneObject& root) {
    pf::SceneObject* line = ChildAt(root, "DebuffMsg");
    // The line starts invisible, so nothing shows until SetDebuffLabel fades it in with a text.
    line->AddComponent<pf::ui::Widget>()->SetAlpha(0.f);
    ChildAt(*line, "Label")->AddComponent<pf::ui::Label>();
    pf::SceneObject* leftTime = ChildAt(*ChildAt(root, "InfoCommand"), "LeftTime");
    ChildAt(*leftTime, "Label_Time")->AddComponent<pf::ui::Label>();
    ChildAt(*leftTime, "Label_Place")->AddComponent<pf::ui::Label>();
}

// Caches the widgets that the other methods write to. Those methods test each pointer before use,
// so a layout lacking one of these objects loses that output and the rest of the HUD goes on
// working.
void Ingame_Basic::FindMessageWidgets() {
    pf::SceneObject* root = gameObject();
    debuffMsg = ComponentAt<pf::ui::Widget>(root, "DebuffMsg");
    debuffMsgLabel = ComponentAt<pf::ui::Label>(root, "DebuffMsg/Label");
    objLeftTime = ObjectAt(root, "InfoCommand/LeftTime");
    TimeLeft = ComponentAt<pf::ui::Label>(root, "InfoCommand/LeftTime/Label_Time");
    lbCurrentPlace = ComponentAt<pf::ui::Label>(root, "InfoCommand/LeftTime/Label_Place");
}

// --- the message line ---

void Ingame_Basic::InitDebuffEffect(IngameEventManager& hub) {
    // The subscriptions come before the session and player checks below. Effects that begin later
    // are therefore still handled when there is no player yet and nothing can be replayed.
    Listen(hub.OnStatusEffectActivated, [this](StatusEffectContext& context) { CheckDebugEffect(&context); });
    Listen(hub.OnStatusEffectDeactivated, [this](int status) { RemoveDebufMsg(status); });
    Listen(hub.OnFieldStatusActivated, [this](const FieldStatusNoti& notice) { CheckFieldDebugEffect(notice); });
    Listen(hub.OnFieldStatusDeactivated, [this](const FieldStatusNoti& notice) { RemoveFieldDebufMsg(notice); });
    Listen(hub.OnFieldEffectForceDeactivated, [this] { RemoveForceFieldDebufMsg(); });
    Listen(hub.OnResetStatus, [this](const auto&, const auto&) { RemoveMsgAll(); });

    // What already runs when the HUD comes up shows at once.
    const Ingame* session = Ingame::inst();
    const PlayerContext* player = session ? session->player.get() : nullptr;
    if (!player) return;
    for (const auto& context : player->effectContextList)
        if (context && context->duration > 0) CheckDebugEffect(context.get());
    // Area effects are replayed after the personal ones because CheckFieldDebugEffect has no
    // guard: its text replaces whatever the first loop put on the line.
    for (const auto& set : player->fieldStatusSet)
        if (set.duration > 0) CheckFieldDebugEffect(FieldStatusNoti(set));
}

// Maps a skill id to the kind of text shown for it. Several ids may share one text, as 11503 and
// 11508 both give Slow. An id not listed, including the 0 that callers pass for a missing status
// set, gives None, which SetDebuffMsg turns into a blank line.
Ingame_Basic::DebuffType Ingame_Basic::GetDebuffType(int id) {
    switch (id) {
    case 11503:
    case 11508: return DebuffType::Slow;
    case 11502: return DebuffType::Bleeding;
    case 13503: return DebuffType::FieldBurn;
    case 13003: return DebuffType::Groggy;
    case 12306: return DebuffType::Memory;
    case 11507: return DebuffType::DeadlyPoison;
    default: return DebuffType::None;
    }
}

void Ingame_Basic::CheckDebugEffect(StatusEffectContext* context) {
    if (!context || !context->data) return;
    // An area debuff text is not replaced by a personal one.
    if (debuffStatus == DebuffStatus::FieldDebuff) return;
    // The status is set before the text because SetDebuffMsg may still change it. Skill 11502 ends
    // as Debuff with the bleeding text, while an unlisted skill ends as None with the line faded
    // out.
    debuffStatus = DebuffStatus::Debuff;
    const DebuffType type = GetDebuffType(context->data->skillId);
    if (type == DebuffType::None) debuffStatus = DebuffStatus::None;
    SetDebuffMsg(type);
}

// Unlike CheckDebugEffect this tests no earlier status, so an area notice overrides a personal
// text. Once a listed area effect has set FieldDebuff, personal effects are turned away at the top
// of CheckDebugEffect.
void Ingame_Basic::CheckFieldDebugEffect(const FieldStatusNoti& notice) {
    debuffStatus = DebuffStatus::FieldDebuff;
    const DebuffType type = GetDebuffType(notice.fieldStatusSet ? notice.fieldStatusSet->skillId : 0);
    if (type == DebuffType::None) debuffStatus = DebuffStatus::None;
    SetDebuffMsg(type);
}

void Ingame_Basic::SetDebuffMsg(DebuffType type) {
    // Remembers which text is up. The removal methods compare against it, so the end of one effect
    // does not wipe the text of another: with Bleeding shown, the end of skill 11503 (Slow)
    // changes nothing.
    lastEffect = type;
    switch (type) {
    case DebuffType::Slow: SetDebuffLabel("둔화에 걸려 탐색 속도가 느려졌습니다."); break;
    case DebuffType::Bleeding: SetDebuffLabel("출혈에 걸려 행동 당 피해를 입습니다."); break;
    case DebuffType::FieldBurn:
        SetDebuffLabel("방화로 인해 행동 당 피해를 받습니다");
        // Burning counts as an area effect even when it arrives through CheckDebugEffect, which
        // has just set Debuff. Skill 13503 therefore holds the line against personal texts by
        // either route.
        debuffStatus = DebuffStatus::FieldDebuff;
        break;
    case DebuffType::Groggy: SetDebuffLabel("그로기에 빠져 이동할 수 없습니다."); break;
    case DebuffType::Memory: SetDebuffLabel("구덩이에 빠져 이동할 수 없습니다."); break;
    case DebuffType::DeadlyPoison: SetDebuffLabel("맹독에 걸려 행동 당 피해를 입습니다."); break;
    case DebuffType::None:
        SetDebuffLabel("");
        debuffStatus = DebuffStatus::None;
        break;
    }
}

// The removals leave debuffStatus as it is: only a new text changes it.
void Ingame_Basic::RemoveDebufMsg(int statusEffectStatus) {
    if (lastEffect == GetDebuffType(statusEffectStatus)) RemoveMsgAll();
}

// Area and personal removals share one comparison by skill id, since both kinds of text are
// recorded in lastEffect.
void Ingame_Basic::RemoveFieldDebufMsg(const FieldStatusNoti& notice) {
    RemoveDebufMsg(notice.fieldStatusSet ? notice.fieldStatusSet->skillId : 0);
}

void Ingame_Basic::RemoveForceFieldDebufMsg() {
    if (lastEffect == DebuffType::FieldBurn) RemoveMsgAll();
}

void Ingame_Basic::RemoveMsgAll() {
    SetDebuffLabel("");
    lastEffect = DebuffType::None;
}

void Ingame_Basic::SetWarnningMsg(const std::string& msg) {
    isWarnningMsg = true;
    SetDebuffLabel(msg);
}

void Ingame_Basic::RemoveWarnningMsg() {
    // A debuff text that replaced the warning stays.
    if (!isWarnningMsg || lastEffect != DebuffType::None) return;
    SetDebuffLabel("");
    isWarnningMsg = false;
}

// The single place where the line is written. An empty text means fade out.
void Ingame_Basic::SetDebuffLabel(const std::string& text) {
    if (!debuffMsg) return;
    // On an empty text the label keeps its old words, so they stay readable while the line fades
    // instead of vanishing at once.
    if (!text.empty() && debuffMsgLabel) debuffMsgLabel->SetText(LocalizationDB::Dynamic(text));
    EffectControl::Play_Alpha(debuffMsg->gameObject(), kMessageFade, text.empty() ? 0.f : 1.f);
}

// --- the countdown ---

void Ingame_Basic::ShowTime(int timeForSec) {
    if (Ingame_MiniMap* map = Ingame_MiniMap::inst()) map->SetSafetyEffect(timeForSec);
    // Zero and negative values all show as "0:00". The band is left as it was; only a later value
    // above 15 returns it to Safe.
    if (timeForSec < 1) {
        realLeftTime = 0;
        if (TimeLeft) TimeLeft->SetText("0:00");
        return;
    }
    realLeftTime = timeForSec;
    // Seconds are padded to two digits and minutes are not: 65 gives "1:05" and 9 gives "0:09".
    if (TimeLeft) TimeLeft->SetText(pf::Format("{0}:{1:00}", timeForSec / 60, timeForSec % 60));
    if (timeForSec > kWarningFrom) {
        minimapState = MINIMAP_STATE::Safe;
        return;
    }
    // The countdown has just come down to 15 s or less.
    if (minimapState == MINIMAP_STATE::Safe) {
        if (const Ingame* session = Ingame::inst(); session && session->game) {
            const int step = session->game->restrictionFieldStep;
            const FieldTypeDB* fields = GameDB::fieldType();
            // Without the field table the value falls back to 0, and the check below then skips
            // the log entry.
            const int next = fields ? fields->GetNextReducedTime(static_cast<PlayMode>(session->game->mode), step) : 0;
            if (next > 0)
                session->eventManager->MakeActionLog(
                    AllLogType::LOG, LocalizationDB::StringFormat("금지구역이 지정될 예정입니다.", step, next));
        }
    }
    if (timeForSec > kDangerFrom) {
        minimapState = MINIMAP_STATE::Warning;
        return;
    }
    // The siren needs the step from Warning to Danger. Counting 11, 10, 9 sounds it once, at 10. A
    // countdown first seen at 8 while still Safe writes the log entry but goes to Danger silently.
    if (minimapState == MINIMAP_STATE::Warning)
        if (EventEffect* banners = EventEffect::inst()) banners->AddNewEventEffect(EventEffectType::BAN_MAP_SIREN);
    minimapState = MINIMAP_STATE::Danger;
}

// Writes the text as given and bypasses ShowTime, so realLeftTime, the band and the minimap effect
// stay untouched.
void Ingame_Basic::SetTimer(const std::string& time) {
    if (TimeLeft) TimeLeft->SetText(time);
}

void Ingame_Basic::ShowFakeTime(int leftTime) {
    fakeLeftTime = leftTime;
    StartRoutine(StartFakeTimer(), "StartFakeTimer");
}

void Ingame_Basic::StopFakeTimer() { StopRoutine("StartFakeTimer"); }

// Each run shows one second and then starts the next run under the same name, which is the name
// StopFakeTimer uses. From 3 it shows 0:03, 0:02 and 0:01, then hides the timer. The values pass
// through ShowTime, so a faked countdown also sets realLeftTime and can trigger the log entry and
// the siren.
pf::Routine Ingame_Basic::StartFakeTimer() {
    if (objLeftTime && !objLeftTime->ActiveSelf()) objLeftTime->SetActive(true);
    if (fakeLeftTime < 0) co_return;
    ShowTime(fakeLeftTime);
    co_await pf::WaitForSeconds(1.0f);
    --fakeLeftTime;
    if (fakeLeftTime <= 0) {
        if (objLeftTime) objLeftTime->SetActive(false);
        co_return;
    }
    // A top bar that is hidden or fading stops the faked countdown.
    const bool topBarShown = InfoCommand && InfoCommand->Alpha() == 1.f;
    if (ZuGameManager::Instance().p_modeStatus() != ZuE_GAME_MODE::PLAYEND && topBarShown)
        StartRoutine(StartFakeTimer(), "StartFakeTimer");
}

// --- the start-item warnings ---

void Ingame_Basic::WaitForDelayedStart(pf::DateTime endTime) {
    StartRoutine(SetWaitingTime(endTime));
    SetActiveStartItemChangeButton(true);
}

// Runs the start-item messages in sequence, with the monologue after the last wait. With 30 s to
// go, the first message gets 25 s and the second about 5 s.
pf::Routine Ingame_Basic::SetWaitingTime(pf::DateTime endTime) {
    float seconds = static_cast<float>((endTime - pf::DateTime::Now()).TotalSeconds() - kFirstWarningLead);
    HudOpenWarningMessage(ZuWarningMessageInfo{LocalizationDB::Dynamic("INGAME_START_ITEM_LABEL_01"), seconds, 1.f});
    co_await pf::WaitForSeconds(seconds);
    // Measured again from the clock instead of assuming the 5 s lead, so any overrun of the first
    // wait does not push the second past endTime.
    seconds = static_cast<float>((endTime - pf::DateTime::Now()).TotalSeconds());
    HudOpenWarningMessage(ZuWarningMessageInfo{LocalizationDB::Dynamic("INGAME_START_ITEM_LABEL_02"), seconds, 1.f});
    co_await pf::WaitForSeconds(seconds);
    HudOpenWarningMessage(ZuWarningMessageInfo{LocalizationDB::Dynamic("INGAME_START_ITEM_LABEL_03"), seconds, 1.f});
    if (Ingame_GameStartMonologue* monologue = Ingame_GameStartMonologue::Instance()) monologue->Show();
}

// --- survivors, slayer and area ---

void Ingame_Basic::SetAliveCount(int count) {
    if (aliveCount) aliveCount->SetText(LocalizationDB::StringFormat("{0}명", count));
}

void Ingame_Basic::SetGrayScaleAliveBtn(bool) {
    if (aliveCount) aliveCount->SetText("");
}

// Shows the tag from the player's own record, looked up by nickname. Outside team modes, or when
// no record is found, the tag keeps its current state.
void Ingame_Basic::SetSlayer() {
    const Ingame* session = Ingame::inst();
    if (!session || !session->game || !session->player || !IsTeamMode(session->game->mode)) return;
    if (const auto* mine = session->game->GetEnemyInfomation(session->player->GetMyNickname()))
        if (tagSlayer) tagSlayer->SetActive(mine->isSlayer);
}

void Ingame_Basic::SetCurMapPlace(int map_place) {
    if (!lbCurrentPlace) return;
    const FieldTypeDB* fields = GameDB::fieldType();
    const auto* field = fields ? fields->Find(map_place) : nullptr;
    // An unknown place clears the label, so the name of the previous area does not linger.
    lbCurrentPlace->SetText(field ? field->Name() : std::string());
}
