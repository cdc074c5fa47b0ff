/*
 * Runs the bar above both spectator views and carries a spectating session from its start to its
 * exit. BuildTemplate makes the child objects, _OnCreate finds them by the same names and binds
 * the buttons, and OnInit opens the default view, starts the log poller and subscribes to the
 * spectator's event hub. From then on the hub drives the alive count, the restriction countdown
 * and the play clock. The toggle swaps the two panels under a cooldown that Update counts down.
 * Giving up passes through a confirmation popup to ExitRoom, and _OnRemove takes the subscriptions
 * back.
 */
#include "features/spectator/views/SpectateCommonUI.h"

#include <cstdio>

#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_AliveList.h"
#include "battle/presentation/DoorAnimationManager.h"
#include "battle/session/panels/IngamePanelManager.h"
#include "core/app/BackKeyStatus.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "features/spectator/core/SpectateEventManager.h"
#include "features/spectator/core/Spectator.h"
#include "features/spectator/core/SpectatorLogProcess.h"
#include "features/spectator/views/RestrictionTimeLabel.h"
#include "features/spectator/views/SpectateDetailCenterUI.h"
#include "features/spectator/views/SpectatorDefaultPanel.h"
#include "features/spectator/views/SpectatorDetailPanel.h"
#include "features/spectator/views/Spectator_Background.h"
#include "platform/engine/Finding.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/base/ZuUIButton.h"
#include "ui/popup/PopUpControl.h"

namespace {

// The music of the prison camp plays over the default view.
constexpr int kCommonBarDefaultBgmArea = 23;

} // namespace

// The child names here are the lookup keys of _OnCreate, so a rename has to be made in both
// places. Both alpha tweens are added disabled: the message line waits for ShowMessageBox and the
// contents wait for the log poller's callback.
void SpectateCommonUI::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    root.AddComponent<pf::ui::Panel>();
    RestrictionTimeLabel::BuildTemplate(*pf::CreateChild(root, "RestrictionTimeLabel", TemplateRoot::UI));
    pf::CreateChild(root, "AliveLabel", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(root, "PlayTimeLabel", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* toggle = pf::CreateChild(root, "Btn_Toggle", TemplateRoot::UI);
    pf::CreateChild(*toggle, "Label", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    for (const char* name : {"Btn_Alive", "Btn_GiveUp", "Btn_Chat"}) pf::CreateChild(root, name, TemplateRoot::UI);
    pf::SceneObject* message = pf::CreateChild(root, "MessageBox", TemplateRoot::UI);
    message->AddComponent<pf::ui::TweenAlpha>()->SetEnabled(false);
    pf::CreateChild(*message, "Label", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::SceneObject* contents = pf::CreateChild(root, "Contents", TemplateRoot::UI);
    auto* fadeIn = contents->AddComponent<pf::ui::TweenAlpha>();
    fadeIn->from = 0.f;
    fadeIn->SetEnabled(false);
    root.AddComponent<SpectateCommonUI>();
}

// A time of 01:05:07 gives "05 : 07 " with a trailing space. That is eight characters and the
// terminator, well within the buffer.
std::string SpectateCommonUI::PlayTimeText(pf::DateTime time) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d : %02d ", time.Minute(), time.Second());
    return text;
}

void SpectateCommonUI::_OnCreate() {
    SetOption(Options::Static);
    DoorAnimationManager::set_inst(pf::FindObjectOfType<DoorAnimationManager>());
    ZuObjectFinder::FindComponent(gameObject(), "RestrictionTimeLabel", restrictionTimeLabel, false);
    ZuObjectFinder::FindComponent(gameObject(), "AliveLabel", aliveLabel, false);
    ZuObjectFinder::FindComponent(gameObject(), "PlayTimeLabel", playTimeLabel, false);
    toggleButtonLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(transform(), "Btn_Toggle/Label"));
    ZuObjectFinder::FindComponent(gameObject(), "MessageBox", messageBox, false);
    messageLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(transform(), "MessageBox/Label"));
    ZuObjectFinder::FindComponent(gameObject(), "Contents", fade, false);
    ZuUIButton::EventClick(gameObject(), "Btn_Toggle", [this] { OnClickToggle(); });
    ZuUIButton::EventClick(gameObject(), "Btn_Alive", [this] { OnClickAlive(); });
    ZuUIButton::EventClick(gameObject(), "Btn_GiveUp", [this] { OnClickGiveUp(); });
    ZuUIButton::EventClick(gameObject(), "Btn_Chat", [this] { OnClickChat(); });
}

void SpectateCommonUI::OnInit() {
    IngamePanelManager::Instance().deactiveAllPopupPanel();
    if (pf::Transform* parent = transform()->parent())
        if (auto* popup = ZuObjectFinder::FindComponent<PopUpControl>(parent, "Panel_PopUp")) {
            // The popup control lives beside this bar under the same parent. It is registered as
            // the shared instance here because OnClickGiveUp reaches it through
            // PopUpControl::inst().
            PopUpControl::SetInstance(popup);
            popup->InitConnectObject();
        }
    // The state is still NONE at this point, so the toggle takes its else branch and opens the
    // default view. It also starts the cooldown, so a click within the first second does nothing.
    OnClickToggle();
    open();
    ZuSoundManager::Instance().PlayBgm(kCommonBarDefaultBgmArea);
    // The callback holds a reference to the tween and checks it when run, since the bar may be
    // gone by the time the poller calls back.
    pf::Ref<pf::ui::TweenAlpha> fadeIn = fade;
    SpectatorLogProcess::Instance()->StartProgress([fadeIn] {
        if (pf::ui::TweenAlpha* tween = fadeIn.Get()) tween->PlayForward();
    });
    Spectator* spectator = Spectator::inst();
    if (spectator) {
        SpectateEventManager& hub = spectator->eventManager();
        hub.OnUpdate.Add(this, &SpectateCommonUI::UpdateAll);
        hub.OnReceiveLog.Add(this, &SpectateCommonUI::ReceiveMessageAll);
        pf::Ref<SpectateCommonUI> self(this);
        // OnUpdateTime is a single slot, not a list like the two events above: assigning it
        // replaces whatever was set before, and _OnRemove clears it with nullptr.
        hub.OnUpdateTime = [self](pf::DateTime time) {
            if (SpectateCommonUI* bar = self.Get()) bar->UpdateTime(time);
        };
        subscribed_ = true;
        if (restrictionTimeLabel)
            restrictionTimeLabel->StartTime(
                static_cast<float>(spectator->context().MapInformation().FieldRestrictRemainSec()));
    }
    // Fills the alive label at once instead of leaving it blank until the first hub update.
    // Without a spectator it reads "0/0".
    UpdateAll();
}

// Unhooks only what OnInit hooked. The hub is reached through the spectator, so when that has
// already been destroyed, as ExitRoom does, there is nothing left to remove from.
void SpectateCommonUI::_OnRemove() {
    Spectator* spectator = Spectator::inst();
    if (!subscribed_ || !spectator) return;
    SpectateEventManager& hub = spectator->eventManager();
    hub.OnUpdate.Remove(this, &SpectateCommonUI::UpdateAll);
    hub.OnReceiveLog.Remove(this, &SpectateCommonUI::ReceiveMessageAll);
    hub.OnUpdateTime = nullptr;
}

// Stops subtracting once the value is zero or below. With frames of 0.4 s the cooldown runs 1,
// 0.6, 0.2, -0.2, and the next click is accepted.
void SpectateCommonUI::Update() {
    if (_okToggleTime > 0) _okToggleTime -= pf::Time::DeltaTime();
}

void SpectateCommonUI::OnClickToggle() {
    if (_okToggleTime > 0) return;
    SpectatorDetailPanel* detail = SpectatorDetailPanel::inst();
    SpectatorDefaultPanel* defaultView = SpectatorDefaultPanel::inst();
    // This return comes before the state and the cooldown change, so the next click can try again
    // as soon as both panels exist.
    if (!detail || !defaultView) {
        ZuLogger::LogError("[SpectateCommonUI.OnClickToggle] SpectatorDetailPanel.inst or SpectatorDefaultPanel.inst is null");
        return;
    }
    // Only DEFAULT leads to the detail view; DETAIL and the initial NONE both lead to the default
    // view.
    if (state == CurrentPanelState::DEFAULT) {
        state = CurrentPanelState::DETAIL;
        Spectator* spectator = Spectator::inst();
        if (const auto* player = spectator ? spectator->context().current() : nullptr) {
            const FieldTypeDB* fields = GameDB::fieldType();
            if (restrictionTimeLabel)
                restrictionTimeLabel->SetPlaceLabel(fields ? fields->GetFieldName(player->currentFieldType) : "");
        }
        if (toggleButtonLabel) toggleButtonLabel->SetText(LocalizationDB::Dynamic("SB_OM_009"));
        defaultView->close();
        detail->open();
    } else {
        // Puts the fight figures back to rest before the detail view closes, so that a half-played
        // scene does not stay on them.
        if (SpectateDetailCenterUI* center = detail->center.Get()) center->AniReset();
        if (restrictionTimeLabel) restrictionTimeLabel->SetPlaceLabel(LocalizationDB::Dynamic("SB_OM_010"));
        if (toggleButtonLabel) toggleButtonLabel->SetText(LocalizationDB::Dynamic("SB_OM_004"));
        defaultView->open();
        detail->close();
        state = CurrentPanelState::DEFAULT;
        if (restrictionTimeLabel) restrictionTimeLabel->Default();
    }
    if (Spectator_Background* background = Spectator_Background::inst()) background->UpdateBackground();
    _okToggleTime = 1;
}

void SpectateCommonUI::OnClickAlive() {
    if (Ingame_AliveList* list = Ingame_AliveList::inst()) list->openPopup();
}

// The tween is rewound before it plays, so a message that arrives while an earlier one is still
// fading starts its own full fade.
void SpectateCommonUI::ShowMessageBox(const std::string& text) {
    if (messageLabel) messageLabel->SetText(text);
    if (pf::ui::TweenAlpha* tween = messageBox.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

void SpectateCommonUI::OnClickGiveUp() {
    PopUpControl* popup = PopUpControl::inst();
    if (!popup) return;
    // Marks the back key as quitting while the question is open. The "no" button sets it back to
    // NONE; the "yes" path leaves it, as it goes on to leave the room.
    dw::BackKeyStatusInScence() = BackKeyStatus::QUIT;
    pf::Ref<SpectateCommonUI> self(this);
    popup->CustomSimplePopup(
        PopUpControl::ButtonCountType::TWO, PopUpControl::PopupTitleType::DEFAULT,
        LocalizationDB::Dynamic("이 실험은 실패야..."), LocalizationDB::Dynamic("게임을 종료하시겠습니까?"), "예", "아니오",
        [self] {
            Ingame_Socket* socket = Ingame_Socket::instance();
            if (!socket) {
                // Nothing to send the exit through: leave as the exit's answer would.
                ZuLogger::LogError("[SpectateCommonUI] no battle socket for the exit request");
                if (SpectateCommonUI* bar = self.Get()) bar->ExitRoom();
                return;
            }
            // The bar leaves only when the exit request calls back, and by then it may have been
            // destroyed, hence the check through self.
            socket->ExitObserver([self] {
                if (SpectateCommonUI* bar = self.Get()) bar->ExitRoom();
            });
        },
        [] { dw::BackKeyStatusInScence() = BackKeyStatus::NONE; });
}

// Destroys the spectator before the room is left or the scene changes. It is reached from the
// exit's callback, or directly when no socket exists.
void SpectateCommonUI::ExitRoom() {
    if (Spectator::inst()) Spectator::Destroy();
    if (Ingame_Socket* socket = Ingame_Socket::instance())
        socket->LeftRoom(false);
    else
        ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene);
}

// Shows living players over all players, so 7 alive out of 20 reads "7/20".
void SpectateCommonUI::UpdateAll() {
    Spectator* spectator = Spectator::inst();
    const int alive = spectator ? spectator->context().GetAliveCount() : 0;
    const int all = spectator ? static_cast<int>(spectator->context().playerList().size()) : 0;
    if (aliveLabel) aliveLabel->SetText(std::to_string(alive) + "/" + std::to_string(all));
}

// Of all log entries only a field restriction matters here. It restarts the countdown from the
// seconds now remaining in the map information, the same source that OnInit uses.
void SpectateCommonUI::ReceiveMessageAll(const Duskwarden::Model::BattleActionSet& action) {
    if (action.battleActionType != Duskwarden::Model::BattleActionType::RESTRICT_FIELD) return;
    Spectator* spectator = Spectator::inst();
    if (restrictionTimeLabel && spectator)
        restrictionTimeLabel->StartTime(
            static_cast<float>(spectator->context().MapInformation().FieldRestrictRemainSec()));
}

void SpectateCommonUI::UpdateTime(pf::DateTime time) {
    if (playTimeLabel) playTimeLabel->SetText(PlayTimeText(time));
}
