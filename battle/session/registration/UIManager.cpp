/*
 * Connects the client's connection watch to the battle scene. RegisterUIManager registers the
 * overlay types and the loading template, then installs one object in the ConnectionBattleScreens
 * role. That object turns each request into calls on the session, the UI manager, the HUD or the
 * popup, whichever exist at that moment. It keeps no state of its own, so the same object can
 * serve one battle after another.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "battle/connection/client/ConnectionBattleScreens.h"
#include "battle/panels/BattleManager.h"
#include "battle/panels/Ingame_EnemyInfo.h"
#include "battle/presentation/background/BackGroundMapEffect.h"
#include "battle/session/IngameMapPlace.h"
#include "battle/session/IngameReconnectUIControl.h"
#include "battle/session/IngameUIManager.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/IngameLoading.h"
#include "battle/session/registration/SessionRegistrationParts.h"
#include "battle/session/skills/SearchManager.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/popup/PopUpControl.h"

namespace {

// The battle scene as the client and its connection watch reach it; each step
// does nothing while its part of the scene is not there.
class BattleConnectionScreens final : public dw::ConnectionBattleScreens {
public:
    // Speaks for the session alone; the UI manager, the HUD and the popup are each looked up
    // separately by the methods that use them.
    bool SessionExists() override { return Ingame::inst() != nullptr; }
    void ActionLog(const std::string& text) override {
        if (Ingame* session = Ingame::inst()) session->eventManager->MakeActionLog(AllLogType::LOG, text);
    }
    void ShowLoading(bool open) override {
        IngameUIManager* manager = IngameUIManager::Instance();
        if (!manager) return;
        if (open) manager->OpenLoading();
        else manager->CloseLoading();
    }
    void ShowBadConnection(bool show) override {
        IngameUIManager* manager = IngameUIManager::Instance();
        if (!manager) return;
        if (show) manager->ShowWifiQualityUI();
        else manager->HideWifiQualityUI();
    }
    // seconds counts only when showing and is ignored when hiding. The manager takes a float, so
    // 10 is passed on as 10.0f.
    void ShowReconnect(bool show, int seconds) override {
        IngameUIManager* manager = IngameUIManager::Instance();
        if (!manager) return;
        if (show) manager->ShowReconnectUI(static_cast<float>(seconds));
        else manager->HideReconnectUI();
    }
    // Takes the scene out of a fight and a search: the blur goes off, the battle is ended, the
    // enemy panel disappears, the HUD leaves its battle state and the search is cancelled. Each
    // part is tested by itself, so a missing one does not hold up the steps after it.
    void LeaveFightForReconnect() override {
        if (BackGroundMapEffect* background = BackGroundMapEffect::Instance()) background->SetBlurEffect(false);
        if (BattleManager* fight = BattleManager::Live()) fight->ForceEndBattle();
        if (Ingame_EnemyInfo* panel = Ingame_EnemyInfo::inst()) panel->DisappearUI();
        if (Ingame_Basic* hud = Ingame_Basic::inst()) {
            hud->SetBtnStatusBattle(false);
            hud->ActiveSearchCollider(false);
        }
        if (SearchManager* search = SearchManager::Instance()) search->CancelSearch();
    }
    // Either the popup receives the callback or it is called here, never both.
    void ErrorPopup(const std::string& title, const std::string& message, std::function<void()> onConfirm) override {
        if (PopUpControl* popup = PopUpControl::inst()) {
            // The callback is moved into the popup call, so the return below must stay: falling
            // through would go on to use a moved-from function.
            popup->Error(title, message, std::move(onConfirm));
            return;
        }
        // Without a popup nobody could confirm: the attempt runs.
        ZuLogger::LogError("[IngameClient.Reconnect] no popup to ask: the attempt runs at once");
        // An empty callback is allowed and simply skipped.
        if (onConfirm) onConfirm();
    }
};

} // namespace

// The battle UI manager's overlays as the connection watch, the facade and
// the main HUD reach them; each does nothing while no battle scene runs.
void RegisterUIManager() {
    // These two are registered as types only; the loading screen below also gets a template.
    pf::TypeRegistry::Register<IngameReconnectUIControl, pf::ScriptBehaviour>("IngameReconnectUIControl");
    pf::TypeRegistry::Register<IngameMapPlace, pf::ScriptBehaviour>("IngameMapPlace");
    RegisterIngamePanel<IngameLoading>("IngameLoading");
    pf::RegisterTemplate("UI/IngameLoading", &IngameLoading::BuildTemplate, pf::TemplateRoot::UI);

    // The role receives ownership of the object. Its class is local to this file, so other code
    // reaches it only through the ConnectionBattleScreens interface.
    dw::SetRole<dw::ConnectionBattleScreens>(std::make_unique<BattleConnectionScreens>());
}
