/*
 * Turns team events into banner texts, runs the lanes that show them, and reads the radial drag
 * that sends a quick call. A log enters a lane through ShowLog, waits in the queue, and is handed
 * by the ShowAlert routine to a hidden banner, which slides in and then fades out. Lane and banner
 * each keep their own isDone_: the lane's is false while a pass runs, the banner's while it is on
 * show. Whatever cuts a pass or a banner short must set that flag back to true, or no later log
 * gets through.
 */
#include "battle/panels/TeamAlert.h"

#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/ReviveCountdown.h"
#include "core/app/SlotCalls.h"
#include "data/model/DataBattleSession.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/lib/EnumTable.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/base/FadeControl.h"

using Duskwarden::Model::TeamAlertType;
using Duskwarden::Model::TeamPlayerLog;

namespace {

// An empty name when the item table is not there, so the text is still built.
std::string ItemColorName(int code) {
    const ItemDB* items = GameDB::item();
    return items ? items->Find(code).GetItemColorName() : std::string();
}

std::string SkillName(int id) {
    const SkillDB* skills = GameDB::skill();
    return skills ? skills->GetName(id) : std::string();
}

std::string AlertName(TeamAlertType type) { return PfEnumTable(type).ToString(type); }

pf::Vector3 At(pf::Vector2 point) { return {point.x, point.y, 0.f}; }

void ShowObject(pf::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// --- texts and timings ---

std::string TeamAlertTypeExtension::GetDesc(Type alertType, int option1, const std::string& option2) {
    // What option1 means depends on the kind: an item code for MadeItem and Installed_Trap, a
    // skill id for GetBuff and UsePotentialSkill, and part of the text key for SkillUse, where 3
    // gives "TEAM_HUD_3". Only ReviveStart uses option2, and returns it unchanged. Kinds without a
    // case, such as the kills, Assist and FallowMe, give an empty text.
    switch (alertType) {
    case Type::Enemy: return LocalizationDB::Dynamic("여기 적이 있어!");
    case Type::Monster: return LocalizationDB::Dynamic("여기 야생동물이 있어!");
    case Type::RunAway: return LocalizationDB::Dynamic("흩어져");
    case Type::Help: return LocalizationDB::Dynamic("도와줘");
    case Type::MadeItem: return LocalizationDB::StringFormat("{0}(을)를 만들었어!", ItemColorName(option1));
    case Type::Installed_Trap: {
        const std::string trapName = ItemColorName(option1);
        ZuLogger::DebugHighlight("[PanelSelectTeamAlert.GetDesc] trapName = " + trapName);
        return LocalizationDB::StringFormat("여기에 {0}(을)를 설치했어!", trapName);
    }
    case Type::GetBuff: return LocalizationDB::StringFormat("팀버프 {0}(을)를 차지했습니다.", SkillName(option1));
    case Type::UsePotentialSkill:
        return LocalizationDB::StringFormat("잠재력 {0}(을)를 사용했습니다.", SkillName(option1));
    case Type::DeadTeamPlayer: return LocalizationDB::Dynamic("으윽.. 더는 힘들것 같아..");
    case Type::ReviveStart: return option2;
    case Type::SkillUse: return LocalizationDB::Dynamic(pf::Format("TEAM_HUD_{0}", option1));
    default: return {};
    }
}

float TeamAlertTypeExtension::GetMoveDuration(Type alertType) {
    switch (alertType) {
    case Type::KIll_Monster:
    case Type::Kill_Player:
    case Type::Assist: return 2.f;
    default: return 1.f;
    }
}

bool TeamAlertTypeExtension::IsDelayAlert(Type alertType) {
    return alertType == Type::Enemy || alertType == Type::Monster || alertType == Type::RunAway ||
           alertType == Type::Help;
}

bool TeamAlertTypeExtension::IsBlockRepeatedAlert(Type alertType) { return alertType == Type::RequestItem; }

std::optional<float> TeamAlertTypeExtension::ReviveSeconds(std::string_view desc) {
    const std::optional<float> seconds = ReviveCountdown::ParseSeconds(desc);
    if (!seconds) ZuLogger::LogWarning("[TeamAlert.ReviveSeconds] not a revive time: " + std::string(desc));
    return seconds;
}

// --- a banner ---

pf::SceneObject* TeamAlertEntry::Build(pf::SceneObject& parent, const std::string& name) {
    // The child names are the ones FindParts looks up, so both must change together. The children
    // are made before TeamAlertEntry is added because FindParts searches only once and does not
    // look again for a part it missed.
    pf::SceneObject* banner = pf::CreateChild(parent, name);
    pf::CreateChild(*banner, "DescBg")->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(*banner, "Desc")->AddComponent<pf::ui::Label>();
    pf::CreateChild(*banner, "Arrow")->AddComponent<pf::ui::Sprite>();
    pf::CreateChild(*banner, "Kill")->AddComponent<pf::Animator>();
    pf::CreateChild(*banner, "Assist")->AddComponent<pf::Animator>();
    auto* fade = banner->AddComponent<FadeControl>();
    fade->isSoundOn = false;
    banner->AddComponent<TeamAlertEntry>();
    banner->SetActive(false);
    return banner;
}

// Fills only the parts the scene left unwired. Awake and Init both call it, so a banner given a
// log before its Awake still has its parts; found_ makes the second call free.
void TeamAlertEntry::FindParts() {
    if (found_) return;
    found_ = true;
    pf::Transform* root = transform();
    auto child = [root](const char* path) -> pf::SceneObject* {
        pf::Transform* at = root->Find(path);
        return at ? at->gameObject() : nullptr;
    };
    if (!desc) {
        if (pf::SceneObject* o = child("Desc")) desc = pf::Ref<pf::ui::Label>(o->GetComponent<pf::ui::Label>());
    }
    if (!arrow) arrow = pf::Ref<pf::SceneObject>(child("Arrow"));
    if (!descBg) descBg = pf::Ref<pf::SceneObject>(child("DescBg"));
    if (!kill) {
        if (pf::SceneObject* o = child("Kill")) kill = pf::Ref<pf::Animator>(o->GetComponent<pf::Animator>());
    }
    if (!assist) {
        if (pf::SceneObject* o = child("Assist")) assist = pf::Ref<pf::Animator>(o->GetComponent<pf::Animator>());
    }
}

void TeamAlertEntry::Awake() { FindParts(); }

void TeamAlertEntry::Init(const TeamPlayerLog& log) {
    FindParts();
    ZuLogger::DebugHighlight("[TeamAlertEntry.ALertTaam] Init - alert type = " + AlertName(log.alertType));
    isDone_ = false;
    alertLog = log;
    // The text is built from table names, never from a peer's words.
    if (desc) desc->SetText(log.desc);
    pf::SceneObject* killObject = kill ? kill->gameObject() : nullptr;
    pf::SceneObject* assistObject = assist ? assist->gameObject() : nullptr;
    // A banner is reused for any kind, so everything is hidden first and then only the parts of
    // this kind are shown. Otherwise a text following a kill would appear together with the kill
    // animation.
    ShowObject(assistObject, false);
    ShowObject(killObject, false);
    ShowObject(desc ? desc->gameObject() : nullptr, false);
    ShowObject(descBg.Get(), false);
    ShowObject(arrow.Get(), false);
    switch (log.alertType) {
    case TeamAlertType::KIll_Monster:
    case TeamAlertType::Kill_Player:
        ShowObject(killObject, true);
        if (kill) kill->Play(kKillState);
        break;
    case TeamAlertType::Assist:
        ShowObject(assistObject, true);
        if (assist) assist->Play(kAssistState);
        break;
    default:
        ShowObject(arrow.Get(), true);
        ShowObject(descBg.Get(), true);
        ShowObject(desc ? desc->gameObject() : nullptr, true);
        break;
    }
}

void TeamAlertEntry::Show(const TeamPlayerLog& log, pf::tween::Ease curve, float moveDuration, float fadeOutDuration,
                          pf::Vector2 from, pf::Vector2 to) {
    // A banner takes a new log only once the last one has ended or been cleared; a log given
    // earlier is reported and lost.
    if (!isDone_) {
        ZuLogger::LogError("[TeamAlertEntry.Init] isDone == false");
        return;
    }
    Init(log);
    transform()->SetLocalPosition(At(from));
    // Ends a slide left from an earlier showing, so that two moves do not pull at the same banner.
    pf::tween::DOKill(transform());
    // Init has already set isDone_ to false, and with no slide there is no fade to set it back.
    // The banner therefore counts as busy until a Clear, which the lane's next accepted log brings
    // about.
    if (ZuGameManager::Instance().p_modeStatus() == ZuE_GAME_MODE::PLAYEND) return;
    pf::Ref<TeamAlertEntry> self(this);
    // The slide may finish after the banner was destroyed or hidden, so both are checked before
    // the fade routine is started.
    pf::tween::DOLocalMove(transform(), At(to), moveDuration)->SetEase(curve)->OnComplete([self, fadeOutDuration] {
        if (self && self->gameObject()->ActiveInHierarchy())
            self->StartRoutine(self->FadeOutAfterFadeIn(fadeOutDuration), "FadeOutAfterFadeIn");
    });
}

pf::Routine TeamAlertEntry::FadeOutAfterFadeIn(float fadeOutDuration) {
    // A fade still running is waited for before the fade-out begins. Without a FadeControl the
    // banner hides at once and is free again.
    FadeControl* fade = GetComponent<FadeControl>();
    while (fade && fade->IsFading()) co_await pf::NextFrame{};
    if (!fade) {
        gameObject()->SetActive(false);
        isDone_ = true;
        co_return;
    }
    pf::Ref<TeamAlertEntry> self(this);
    fade->FadeOut([self] {
        if (self) self->isDone_ = true;
    }, fadeOutDuration);
}

// Ends the showing at whichever stage it is: the slide, the routine waiting to fade, or the fade
// itself. The fade's event list is emptied so that the callback of this showing cannot mark a
// later one as done. An inactive banner is left untouched.
void TeamAlertEntry::Clear() {
    if (!gameObject()->ActiveSelf()) return;
    pf::tween::DOKill(transform());
    StopAllRoutines();
    if (FadeControl* fade = GetComponent<FadeControl>()) fade->ClearEventList();
    gameObject()->SetActive(false);
    isDone_ = true;
}

// Compares kind and player name only; the text plays no part.
bool TeamAlertEntry::IsSameAlert(const TeamPlayerLog& log) const {
    return alertLog.IsSameAlert(log.alertType, log.nickName);
}

// --- a lane ---

void PanelTeamAlert::BuildContent(pf::SceneObject& root, int banners) {
    for (int i = 0; i < banners; ++i) TeamAlertEntry::Build(root, pf::Format("Alert ({0})", i));
}

void PanelTeamAlert::Awake() {
    if (alertEntries.empty()) {
        pf::Transform* root = transform();
        // Child order becomes the order in which ShowAlert fills the banners.
        for (int i = 0; i < root->ChildCount(); ++i) {
            if (auto* entry = root->GetChild(i)->gameObject()->GetComponent<TeamAlertEntry>())
                alertEntries.emplace_back(entry);
        }
    }
    for (const auto& entry : alertEntries) {
        if (entry) entry->gameObject()->SetActive(false);
    }
    queueAlert.clear();
}

void PanelTeamAlert::ShowLog(const TeamPlayerLog& log) {
    // Repeats are looked for before ClearDoingAlerts, which would hide the very banners the log is
    // compared with. Other kinds are never dropped here, so two identical kill logs are both
    // queued.
    if (TeamAlertTypeExtension::IsDelayAlert(log.alertType)) {
        for (const TeamPlayerLog& queued : queueAlert) {
            if (queued.IsSameAlert(log.alertType, log.nickName)) return;
        }
        for (const auto& entry : alertEntries) {
            if (entry && entry->gameObject()->ActiveSelf() && entry->IsSameAlert(log)) return;
        }
    }
    ClearDoingAlerts();
    queueAlert.push_back(log);
    // While a pass runs the log is only queued, and that pass or the one after it takes it. In a
    // hidden lane it waits for OnEnable.
    if (gameObject()->ActiveInHierarchy() && isDone_) StartShowAlert();
}

// Unlike OnDisable, this also throws away the waiting logs.
void PanelTeamAlert::Clear() {
    StopRoutine(coShowAlert_);
    coShowAlert_ = {};
    queueAlert.clear();
    for (const auto& entry : alertEntries) {
        if (entry) entry->Clear();
    }
    // A pass stopped half way never reaches its own last lines, so the flag is set here; left
    // false, it would keep ShowLog and OnEnable from starting another pass.
    isDone_ = true;
}

void PanelTeamAlert::ClearDoingAlerts() {
    for (const auto& entry : alertEntries) {
        if (entry && !entry->IsDone()) entry->Clear();
    }
}

void PanelTeamAlert::StartShowAlert() {
    // The old handle is dropped, not stopped, because the caller may be the ending ShowAlert
    // routine itself.
    coShowAlert_ = {};
    coShowAlert_ = StartRoutine(ShowAlert(), "ShowAlert");
}

bool PanelTeamAlert::IsExistUsableAlerts() const {
    for (const auto& entry : alertEntries) {
        if (entry && !entry->gameObject()->ActiveSelf()) return true;
    }
    return false;
}

// One pass over the banners, giving each free one the oldest waiting log. With showInterval 0.2,
// three free banners and four logs, the logs appear at about 0, 0.2 and 0.4 s; the fourth is left
// for a new pass, which first waits until some banner is hidden again.
pf::Routine PanelTeamAlert::ShowAlert() {
    if (!isDone_) {
        ZuLogger::LogError("[PanelTeamAlert.ShowAlert] this.isDone == false");
        co_return;
    }
    if (queueAlert.empty()) {
        ZuLogger::LogError("[PanelTeamAlert.ShowAlert] this.queueAlert.Count > 0 == false");
        co_return;
    }
    isDone_ = false;
    while (!IsExistUsableAlerts()) co_await pf::NextFrame{};
    for (std::size_t i = 0; i < alertEntries.size(); ++i) {
        TeamAlertEntry* entry = alertEntries[i].Get();
        if (!entry) {
            ZuLogger::LogError(pf::Format("[PanelTeamAlert.ShowLabel] label{0} is null", i));
            continue;
        }
        // Both conditions count: a banner must have finished its last showing and be hidden.
        if (!entry->IsDone() || entry->gameObject()->ActiveSelf()) continue;
        if (i > 0) co_await pf::WaitForSeconds(showInterval);
        // Checked after the wait, since the queue can change meanwhile. With one log and three
        // free banners the pass still waits at the other two, and a log arriving in that time is
        // shown on the next of them.
        if (queueAlert.empty()) continue;
        TeamPlayerLog log = std::move(queueAlert.front());
        queueAlert.pop_front();
        // Activated before Show, because the end of the slide starts the fade only on an active
        // banner.
        entry->gameObject()->SetActive(true);
        entry->Show(log, curve, TeamAlertTypeExtension::GetMoveDuration(log.alertType), fadeOutDuration, from, to);
    }
    // Must come before StartShowAlert below, as ShowAlert refuses to run while the flag is false.
    isDone_ = true;
    if (!queueAlert.empty()) {
        ZuLogger::Debug(pf::Format("[PanelTeamAlert.ShowLabel] exsit lablel ({0})", queueAlert.size()));
        co_await pf::NextFrame{};
        StartShowAlert();
    }
}

// --- the radial selector ---

void SelectTeamAlertEntry::Start() {
    if (desc) desc->SetText(AlertName(alertType));
}

void PanelSelectTeamAlert::OnClickAlertEnrty(const SelectTeamAlertEntry* entry) {
    if (!entry) {
        ZuLogger::LogError("[PanelrMacroAlert.OnClickAlertEntry] entry is null");
        return;
    }
    Ingame_Socket* socket = Ingame_Socket::instance();
    if (!socket) return;
    const int option1 = entry->alertType == TeamAlertType::FallowMe
                            ? dw::RunningBattle::CurrentFieldType()
                            : 0;
    socket->SendTeamAlert(entry->alertType, option1, "");
}

// The lines y = x and y = -x split the plane into four quadrants. A drag of (0.5, 0.2) is not
// above y = x and its sum is 0.7, so it is Help; (-0.5, 0.2) is above it with sum -0.3, so it is
// Enemy. (0.1, 0.04) has a squared length of 0.0116, under 0.0121, and gives None. On a diagonal,
// y = x counts as Help or RunAway, and y = -x as Enemy or RunAway.
TeamAlertType TeamAlertSelector::Pick(float x, float y) {
    if (x * x + y * y < kDeadZone * kDeadZone) return TeamAlertType::None;
    if (y > x) return x + y > 0.f ? TeamAlertType::Monster : TeamAlertType::Enemy;
    return x + y > 0.f ? TeamAlertType::Help : TeamAlertType::RunAway;
}

void TeamAlertSelector::OnClickDownToggle() {
    if (!teamMassgae) return;
    teamMassgae->SetActive(true);
    selection_ = TeamAlertType::None;
    // If the toggle is pressed again before the earlier routine has noticed the release, that
    // routine would go on running beside the new one and the call would be sent twice.
    StopRoutine("Select");
    StartRoutine(Select(), "Select");
}

// Hiding the selector is the release signal: the loop in Select ends when it next finds it
// inactive, and then sends.
void TeamAlertSelector::OnClickUpToggle() {
    if (teamMassgae) teamMassgae->SetActive(false);
}

void TeamAlertSelector::Highlight() {
    const bool cancel = selection_ == TeamAlertType::None;
    if (selectedCancel) selectedCancel->SetEnabled(cancel);
    for (const auto& entry : alertEntryList) {
        if (entry && entry->highlight) entry->highlight->SetEnabled(!cancel && entry->alertType == selection_);
    }
}

// Without a touch the last pick is kept, so the frame in which the finger lifts does not lose the
// direction. Dragging back into the dead zone sets None again, which cancels the call.
pf::Routine TeamAlertSelector::Select() {
    while (teamMassgae && teamMassgae->ActiveSelf()) {
        pf::Camera* camera = pf::Camera::Main();
        const float height = camera ? camera->PixelRect().height : 0.f;
        if (camera && toggle && height > 0.f && pf::Input::TouchCount() > 0) {
            // Measured on the screen, in the units of the widget kit's
            // orthographic UI camera (the screen two units tall): a camera
            // seeing the UI in perspective maps every screen point in its own
            // plane to its eye, which would keep the pick in the dead zone.
            const pf::Vector2 screen = pf::Input::GetTouch(0).position;
            const pf::Vector3 at = camera->WorldToScreenPoint(toggle->Position());
            // On a screen 1080 pixels high one pixel is 2/1080 units, so the dead zone of 0.11
            // reaches about 59 pixels from the toggle, and the same share of the height on other
            // screens.
            const float unit = 2.f / height;
            selection_ = Pick((screen.x - at.x) * unit, (screen.y - at.y) * unit);
            Highlight();
        }
        co_await pf::NextFrame{};
    }
    if (selection_ == TeamAlertType::None) co_return;
    // The first entry of the chosen kind sends the call, so a second entry with the same kind adds
    // nothing.
    for (const auto& entry : alertEntryList) {
        if (entry && entry->alertType == selection_) {
            if (alert) alert->OnClickAlertEnrty(entry.Get());
            co_return;
        }
    }
}

// --- A lane hidden and shown again ---

void PanelTeamAlert::OnDisable() {
    StopRoutine(coShowAlert_);
    coShowAlert_ = {};
    ClearDoingAlerts();
    isDone_ = true;
}

// Starts the pass that ShowLog could not start while the lane was hidden, and carries on with logs
// that an interrupted pass left in the queue.
void PanelTeamAlert::OnEnable() {
    if (!queueAlert.empty() && isDone_) StartShowAlert();
}
