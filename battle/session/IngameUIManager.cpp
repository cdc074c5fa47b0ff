/*
 * Builds the battle scene's overlay and passes calls from the rest of the game on to its panels.
 * The two Build methods lay out the children; _OnCreate then finds them by component type or by
 * name and keeps references, which are tested before use. Panels the overlay does not own are
 * looked up anew at each call, through their instance or by name in the panel registry. Update
 * keeps the facade's clock routine going, and _OnRemove resets the tutorial's state.
 */
#include "battle/session/IngameUIManager.h"

#include <utility>

#include "battle/facade/Ingame_Socket.h"
#include "battle/session/IngameReconnectUIControl.h"
#include "battle/panels/PanelReviveGage.h"
#include "battle/facade/BattleTutorial.h"
#include "core/app/Roles.h"
#include "battle/session/panels/IngameLoading.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/panels/Ingame_Panel_Interface.h"
#include "battle/session/panels/PanelTooltip.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/ui/ZuUIManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "ui/ZuUIG_Door.h"

#include "battle/session/skills/PanelHacking.h"
#include "battle/session/skills/PanelSkillCasting.h"
#include "battle/session/state/Ingame.h"
#include "core/config/ModelEnums.h"
#include "data/records/PlayModeExtension.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"

namespace {

constexpr const char* kCharInfoPanel = "Ingame_CharInfo";
constexpr const char* kItemPopupPanel = "Ingame_ItemPopup";

// Searches the panel registry by name; the second callback hands the match out through `found`,
// which stays null when no panel has that name, so callers test the result.
Ingame_Panel_Interface* FindPanel(const char* name) {
    Ingame_Panel_Interface* found = nullptr;
    IngamePanelManager::Instance().findPanel([name](Ingame_Panel_Interface* panel) { return panel->Name() == name; },
                                             [&found](Ingame_Panel_Interface* panel) { found = panel; });
    return found;
}

} // namespace

void IngameUIManager::BuildConnectionIndicators(pf::SceneObject& root) {
    // _OnCreate looks up the control by its component type, but "ProgressTime" and
    // "IngameWifiQualityCheck" by these exact names, so a renamed child must be renamed there too.
    pf::SceneObject* reconnect = pf::CreateChild(root, "IngameReconnectUIControl", pf::TemplateRoot::UI);
    pf::CreateChild(*reconnect, "ProgressTime", pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    reconnect->AddComponent<IngameReconnectUIControl>();
    // Hidden by switching the whole object off; ShowReconnectUI sets the time and switches it on
    // again.
    reconnect->SetActive(false);
    pf::CreateChild(root, "IngameWifiQualityCheck", pf::TemplateRoot::UI)->SetActive(false);
}

void IngameUIManager::BuildTemplate(pf::SceneObject& root) {
    BuildConnectionIndicators(root);
    PanelSkillCasting::BuildTemplate(*pf::CreateChild(root, "PanelSkillCasting", pf::TemplateRoot::UI));
    PanelHacking::BuildTemplate(*pf::CreateChild(root, "PanelHacking", pf::TemplateRoot::UI));
    // The manager is added after its children, because its _OnCreate searches for them.
    root.AddComponent<IngameUIManager>();
}

void IngameUIManager::_OnCreate() {
    // The argument true takes in inactive children. The reconnect control is built inactive, so a
    // search without it would miss the control and leave the count-down without a target.
    panelSkillCasting_ = pf::Ref<PanelSkillCasting>(gameObject()->GetComponentInChildren<PanelSkillCasting>(true));
    panelHacking_ = pf::Ref<PanelHacking>(gameObject()->GetComponentInChildren<PanelHacking>(true));
    ingameReconnectUIControl_ =
        pf::Ref<IngameReconnectUIControl>(gameObject()->GetComponentInChildren<IngameReconnectUIControl>(true));
    // A label that is already set is kept; only an empty reference is filled from the child's
    // name.
    if (auto* control = ingameReconnectUIControl_.Get(); control && !control->progressTimeLabel)
        if (pf::Transform* at = control->gameObject()->transform()->Find("ProgressTime"))
            control->progressTimeLabel = pf::Ref<pf::ui::Label>(at->gameObject()->GetComponent<pf::ui::Label>());
    // The sign is a plain object without a component of its own, so it can only be found by name.
    if (pf::Transform* at = gameObject()->transform()->Find("IngameWifiQualityCheck"))
        ingameWifiQualityCheck_ = pf::Ref<pf::SceneObject>(at->gameObject());

    const ZuGameManager& game = ZuGameManager::Instance();
    if (!game.IsLoadedScene(ZuE_GAMESCENE_TYPE::Observer) && !game.IsLoadedScene(ZuE_GAMESCENE_TYPE::PrologueTutorial))
        if (auto* door = ZuUIManager::Instance().p_door<ZuUIG_Door>()) door->Close();
}

void IngameUIManager::_OnRemove() {
    if (auto* tutorial = dw::RoleOf<dw::BattleTutorial>()) tutorial->ResetBattleTutorial();
}

void IngameUIManager::Update() {
    Ingame_Socket* facade = Ingame_Socket::Instance();
    // One clock routine at a time: while the facade's clock has not ticked,
    // a second one would only find less than a second to take.
    if (facade && !facade->p_isTimerStart() && !clockRoutine_.IsRunning())
        clockRoutine_ = StartRoutine(facade->TimeProcess(), "TimeProcess");
}

void IngameUIManager::ShowReconnectUI(float startTime) {
    IngameReconnectUIControl* control = ingameReconnectUIControl_.Get();
    if (!control) {
        ZuLogger::LogError("[IngameUIManager] Failed to get ingameReconnectUIControl");
        return;
    }
    // The time is set before the object is switched on, so the first counted frame starts from
    // startTime. A call while the count-down is already showing restarts it: with 20 passed, a
    // frame of 0.5 seconds leaves 19.5 and the label reads "19".
    control->progressTime = startTime;
    control->gameObject()->SetActive(true);
}

void IngameUIManager::HideReconnectUI() {
    IngameReconnectUIControl* control = ingameReconnectUIControl_.Get();
    if (!control) {
        ZuLogger::LogError("[IngameUIManager] Failed to get ingameReconnectUIControl");
        return;
    }
    control->gameObject()->SetActive(false);
}

void IngameUIManager::ShowWifiQualityUI() {
    if (!ingameWifiQualityCheck_) {
        ZuLogger::LogError("[IngameUIManager] Failed to get ingameWifiQualityCheck");
        return;
    }
    ingameWifiQualityCheck_->SetActive(true);
}

void IngameUIManager::HideWifiQualityUI() {
    if (!ingameWifiQualityCheck_) {
        ZuLogger::LogError("[IngameUIManager] Failed to get ingameWifiQualityCheck");
        return;
    }
    ingameWifiQualityCheck_->SetActive(false);
}

void IngameUIManager::ShwoReviveGage(float duration, const std::string& text, std::function<void()> onFull) {
    // Without a gauge the call ends here and onFull is dropped, so a caller must not rely on it to
    // go on.
    if (PanelReviveGage* gauge = PanelReviveGage::inst()) gauge->StartProgress(duration, nullptr, text, std::move(onFull));
}

void IngameUIManager::ShowTooltip(const std::string& desc, float position_x, float position_y, float duration,
                                  int arrowDirection, std::function<void()> buttonEvent) {
    // arrowDirection is cast as it stands, with no range check, so the caller has to pass a value
    // of that enum. Without a tooltip, buttonEvent is dropped.
    if (PanelTooltip* tooltip = PanelTooltip::inst())
        tooltip->ShowTooltip(position_x, position_y, desc, duration,
                             static_cast<PanelTooltip::ArrowDirection>(arrowDirection), std::move(buttonEvent));
}

void IngameUIManager::HideTooltip() {
    if (PanelTooltip* tooltip = PanelTooltip::inst()) tooltip->Hide();
}

void IngameUIManager::OpenLoading() {
    if (IngameLoading* loading = IngameLoading::inst()) loading->open();
}

void IngameUIManager::CloseLoading() {
    if (IngameLoading* loading = IngameLoading::inst()) loading->close();
}

void IngameUIManager::OpenCharInfo() {
    if (Ingame_Panel_Interface* charInfo = FindPanel(kCharInfoPanel)) charInfo->openPopup();
}

void IngameUIManager::CloseCharInfo() {
    Ingame_Panel_Interface* charInfo = FindPanel(kCharInfoPanel);
    // This early return is what keeps an item popup open when it was opened without the character
    // panel.
    if (!charInfo || !charInfo->IsOpened()) return;
    charInfo->close();
    Ingame_Panel_Interface* itemPopup = FindPanel(kItemPopupPanel);
    if (itemPopup && itemPopup->IsOpened()) itemPopup->close();
}

void IngameUIManager::CloseIngamePanel(Ingame_Panel_Interface& panel) {
    Ingame_MainCollider* collider = Ingame_MainCollider::Instance();
    // On this path `panel` is not used at all: the collider decides what closes, so a caller
    // cannot count on this particular panel being closed afterwards.
    if (collider && collider->gameObject()->ActiveSelf()) {
        collider->OnClickCloseCollider();
        return;
    }
    ZuLogger::LogWarning("[IngameUIManager.CloseIngamePanel] ingame_MainColiider is deactive");
    panel.close();
}

void IngameUIManager::ShowCastingUI(int skillId, float castingTime, const std::string& icon, const std::string& text,
                                    std::function<void()> onEnd, bool isActiveDelayCall) {
    // onEnd is moved into the bar, which is then its only holder here; without the bar it never
    // runs.
    if (panelSkillCasting_)
        panelSkillCasting_->StartProgress(skillId, castingTime, icon, text, std::move(onEnd), isActiveDelayCall);
}

void IngameUIManager::HideCastingUI() {
    if (panelSkillCasting_) panelSkillCasting_->Hide();
}

// Gathers the match's values once, at the start, and hands them to the bar; a change from day to
// night during the hacking is not passed on by this method. Night affects the warning time and the
// message, while the casting time depends on the mode alone.
void IngameUIManager::ShowHackingUI(std::function<void()> onEnd) {
    using Duskwarden::Model::PlayMode;
    using Duskwarden::Model::PlayModeExtension;
    if (!panelHacking_) return;
    Ingame* session = Ingame::inst();
    // The session, its game part and its player part may each be absent, so each is tested before
    // it is read. With none of them the bar starts with mode NONE, by day and in area 0.
    const auto mode = static_cast<PlayMode>(session && session->game ? session->game->mode
                                                                     : static_cast<int>(PlayMode::NONE));
    const bool night = session && session->game && session->game->IsNight();
    const int area = session && session->player ? session->player->currentFieldType : 0;
    panelHacking_->StartProgress(PlayModeExtension::GetHackingCastingTime(mode),
                                 PlayModeExtension::GetHackingWarningTime(mode, night), night,
                                 PlayModeExtension::GetHackingWarningMessage(mode, night), area, std::move(onEnd));
}

void IngameUIManager::HideHackingUI(bool isShowActionLog) {
    if (panelHacking_) panelHacking_->CancelHacking(isShowActionLog);
}

bool IngameUIManager::IsHackingOpened() const {
    const PanelHacking* panel = panelHacking_.Get();
    return panel && panel->IsOpened();
}

bool IngameUIManager::IsHackingRunning() const {
    // The bar is asked at each call and no state is kept here, so the answer stays right when a
    // hacking ends by itself.
    const PanelHacking* panel = panelHacking_.Get();
    return panel && panel->p_isEnable();
}
