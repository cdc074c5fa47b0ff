/*
 * Carries a cast from the opening of the bar to its end effect. StartProgress stores the cast and
 * opens the panel, OnOpen hooks Progress onto the frame driver, and Progress fills the bar until
 * the elapsed time passes the duration. It then closes the panel, calls the end callback and
 * starts a routine on the driver that raises OnPlayEffectEnd. Hide ends a cast early and raises
 * OnStopEffect instead. Ticks count while isEnable is set, and _endDelay is the release that the
 * end routine polls.
 */
#include "battle/session/skills/PanelSkillCasting.h"

#include <algorithm>
#include <utility>

#include "battle/session/IngameProgress.h"
#include "battle/panels/BattleManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/FilledBar.h"
#include "battle/session/state/Ingame.h"
#include "data/tables/GameDB.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"

namespace {

// How often the held end effect looks for its release.
constexpr float kEndDelayPoll = 0.02f;

GameContext* Game() {
    Ingame* session = Ingame::inst();
    return session ? session->game.get() : nullptr;
}

} // namespace

void PanelSkillCasting::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    // The child names here must match the paths in FindParts; a child that is not found leaves its
    // reference empty, and the code that uses it then skips it.
    CreateFilledBar(root, "ProgressBar");
    pf::CreateChild(root, "Label", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "Icon", pf::TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    root.AddComponent<PanelSkillCasting>();
    root.SetActive(false);
}

void PanelSkillCasting::FindParts() {
    pf::Transform* root = gameObject()->transform();
    if (pf::Transform* at = root->Find("ProgressBar"))
        progressBar = pf::Ref<pf::ui::ProgressBar>(at->gameObject()->GetComponent<pf::ui::ProgressBar>());
    if (pf::Transform* at = root->Find("Label"))
        label = pf::Ref<pf::ui::Label>(at->gameObject()->GetComponent<pf::ui::Label>());
    if (pf::Transform* at = root->Find("Icon"))
        icon = pf::Ref<pf::ui::Sprite>(at->gameObject()->GetComponent<pf::ui::Sprite>());
}

void PanelSkillCasting::_OnCreate() {
    SetOption(Options::Closable | Options::BlockBackEvent);
    FindParts();
}

void PanelSkillCasting::StartProgress(int castSkillId, float castDuration, const std::string& iconName,
                                      const std::string& text, std::function<void()> onEnd, bool isActiveDelayCall) {
    if (castSkillId != 0 && OnPlayEffectStart.HasHandlers()) {
        skillId = castSkillId;
        const SkillDB* skills = GameDB::skill();
        const SkillData* row = skills ? skills->Find(castSkillId) : nullptr;
        // A skill with another log kind raises no start effect, but its id is still kept for the
        // end and stop events.
        if (row && (row->skillLogNotiType == SkillData::SkillLogNotiType::Cast_Effect ||
                    row->skillLogNotiType == SkillData::SkillLogNotiType::No_Damage_Cast_Effect))
            OnPlayEffectStart.Raise(castSkillId);
    }
    openPopup();
    if (label) label->SetText(text);
    if (icon) icon->SetSpriteName(iconName);
    gameObject()->SetActive(true);
    isEnable = true;
    progressValue = 0;
    duration = castDuration;
    endCallback = std::move(onEnd);
    _isActiveDelayEffect = isActiveDelayCall;
}

void PanelSkillCasting::OnOpen() {
    // A second opening without a close keeps the existing observer, since two of them would
    // advance the bar twice per tick.
    if (observer_) return;
    if (IngameProgress* driver = IngameProgress::Instance()) {
        pf::Ref<PanelSkillCasting> self(this);
        observer_ = driver->AddObserver([self](float tick) {
            if (self) self->Progress(tick);
        });
    }
}

void PanelSkillCasting::OnClose() {
    if (observer_) {
        // The token is dropped even when there is no driver to remove it from, so the next OnOpen
        // registers afresh.
        if (IngameProgress* driver = IngameProgress::Current()) driver->RemoveObserver(*observer_);
        observer_.reset();
    }
    StopAllRoutines();
    // The end routine runs on the driver, out of reach of this panel's StopAllRoutines, so it is
    // stopped through its own handle.
    if (endRoutine_.IsRunning())
        if (IngameProgress* driver = IngameProgress::Current()) driver->StopRoutine(endRoutine_);
    Ingame_Panel<PanelSkillCasting>::OnClose();
}

void PanelSkillCasting::Progress(float tick) {
    if (!isEnable) return;
    progressValue += tick;
    // The cast ends only once the time is past the duration. With a duration of 2, a progress of
    // 1.5 shows 0.75, exactly 2 shows a full bar that still runs, and the next positive tick ends
    // it. The inner test keeps a zero duration from dividing.
    if (progressValue <= duration) {
        SetProgressBar(duration > 0.f ? std::clamp(progressValue / duration, 0.f, 1.f) : 1.f);
        return;
    }
    progressValue = duration;
    // Cleared before close() and the callback, so a tick arriving during either cannot finish the
    // cast a second time.
    isEnable = false;
    SetProgressBar(1.f);
    close();
    // The callback is moved out of the member before it runs, so one that starts another cast can
    // store a new callback without losing it here.
    if (std::function<void()> onEnd = std::exchange(endCallback, nullptr)) onEnd();
    // A cast that asked for the delay begins its wait with _endDelay false, so SetEndDelay(true)
    // has to come after this point; otherwise the flag is set here and the routine leaves its loop
    // at once.
    if (_isActiveDelayEffect) {
        _isActiveDelayEffect = false;
        _endDelay = false;
    } else {
        _endDelay = true;
    }
    if (IngameProgress* driver = IngameProgress::Instance()) {
        pf::Ref<PanelSkillCasting> self(this);
        // The panel goes in as a parameter because parameters are copied into the coroutine's
        // frame, while a capture would die with the temporary lambda at the first wait.
        endRoutine_ = driver->StartRoutine(
            [](pf::Ref<PanelSkillCasting> panel) -> pf::Routine {
                while (panel && !panel->_endDelay) co_await pf::WaitForSeconds(kEndDelayPoll);
                if (!panel) co_return;
                panel->_endDelay = false;
                panel->OnPlayEffectEnd.Raise(panel->skillId);
            }(self),
            "PanelSkillCasting.End");
    }
}

void PanelSkillCasting::SetEndDelay(bool isActiveDelay) { _endDelay = isActiveDelay; }

void PanelSkillCasting::Hide() {
    if (hiding_) return;
    hiding_ = true;
    if (skillId != 0 && OnStopEffect.HasHandlers()) OnStopEffect.Raise(skillId);
    if (GameContext* game = Game()) {
        // Just these two states are ended; with another status, hiding the bar leaves the game
        // state alone.
        if (game->gameStatus == GameContext::IngameStatus::Battle) {
            if (BattleManager* fight = BattleManager::Live()) fight->ForceEndBattle();
        } else if (game->gameStatus == GameContext::IngameStatus::FieldCasting) {
            game->gameStatus = GameContext::IngameStatus::Idle;
        }
    }
    if (Ingame_Basic* hud = Ingame_Basic::inst(); hud && hud->GetActiveAction()) hud->SetActiveAction(false);
    isEnable = false;
    _isActiveDelayEffect = false;
    SetProgressBar(1.f);
    close();
    hiding_ = false;
}

// Stops the bar without closing the panel or raising an event; an end routine that has already
// started goes on.
void PanelSkillCasting::Reset() {
    isEnable = false;
    _isActiveDelayEffect = false;
    SetProgressBar(1.f);
}

void PanelSkillCasting::SetProgressBar(float value) {
    if (progressBar) progressBar->Set(value, true);
}

float PanelSkillCasting::BarValue() const { return progressBar ? progressBar->Value() : 0.f; }
