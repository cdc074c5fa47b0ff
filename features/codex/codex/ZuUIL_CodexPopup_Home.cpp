/*
 * Runs the codex's home page and the app buttons that it shares with the app popup. Awake finds
 * the buttons by name and gives each an action; a click fills the button's highlight over several
 * frames and then calls that action, which on this page leads to OpenPopup. The flag
 * p_isRunningApp lives on the page and is shared by both sets of buttons, so one opening blocks
 * clicks in either place and holds back Close.
 */
#include "features/codex/codex/ZuUIL_CodexPopup_Home.h"

#include <algorithm>
#include <string>

#include "core/app/ZuObjectFinder.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "features/codex/ZuCodexManager.h"
#include "features/codex/codex/ZuUIL_CodexPopup.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/lib/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

// Asked for anew at each use instead of being stored; null when the popup manager has no codex.
ZuUIL_CodexPopup_Home* CodexHome() {
    auto* codex = ZuUIPopupManager::Instance().p_codex<ZuUIL_CodexPopup>();
    return codex ? codex->p_home() : nullptr;
}

void HomeText(pf::ui::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

} // namespace

// --- an app button ---

void ZuUIL_CodexPopup_App::Init(Action action) {
    pf::SceneObject* go = gameObject();
    const std::string name = go->Name();
    // "Button_Mail" contains Mail and stops the search there. The match is case-sensitive, and a
    // new enumerator whose name is part of a later one would claim that one's button too. Without
    // a match the app stays None.
    for (ZuE_CODEX_HOME_APP_TYPE app : PfEnumTable(ZuE_CODEX_HOME_APP_TYPE{}).Values()) {
        if (name.find(PfEnumTable(app).ToString(app)) != std::string::npos) {
            _app = app;
            break;
        }
    }
    pf::Ref<ZuUIL_CodexPopup_App> me(this);
    ZuUIButton::EventClick(go, [me] {
        if (me) me->OnClick_Btn();
    });
    _redDotObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Reddot"));
    _selectedSprite = pf::Ref<pf::ui::Sprite>(
        ZuObjectFinder::FindComponent<pf::ui::Sprite>(go, "Sprite_Selected", false));
    if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Label_Name", false)) {
        // A throwaway record that carries just the type, which is what the name is made from; the
        // loaded codex data is not needed for it.
        ZuCodexAppData named;
        named.appType = _app;
        label->SetText(named.GetAppName());
    }
    // The owner decides what an opening does: the home page and the app popup each pass their own
    // OpenPopup.
    onClickCallback = std::move(action);
}

void ZuUIL_CodexPopup_App::CheckRedDot() {
    ZuUIComponent::SetActive(_redDotObj.Get(), ZuCodexManager::Instance().NeedRedDotForHome(_app));
}

void ZuUIL_CodexPopup_App::SetFill(float amount) {
    if (pf::ui::Sprite* sprite = _selectedSprite.Get()) sprite->SetFillAmount(amount);
}

// Uses the same sprite as the opening animation: full for the selected app, empty for the others.
void ZuUIL_CodexPopup_App::Select(bool isSelected) { SetFill(isSelected ? 1.f : 0.f); }

void ZuUIL_CodexPopup_App::Clear() { SetFill(0.f); }

// Refuses a click while some app is opening, and on the app the popup already shows. Closing the
// popup resets its app to None, so the same app can be opened again afterwards.
void ZuUIL_CodexPopup_App::OnClick_Btn() {
    ZuUIL_CodexPopup_Home* home = CodexHome();
    if (!home || home->p_isRunningApp) return;
    const ZuUIL_CodexPopup_Home_Popup* popup = home->p_popup();
    if (popup && popup->p_curRunApp() == _app) return;
    StartRoutine(RunApp(), "RunApp");
}

pf::Routine ZuUIL_CodexPopup_App::RunApp() {
    // The home page is found again after each frame: the popup may have gone.
    if (ZuUIL_CodexPopup_Home* home = CodexHome()) home->p_isRunningApp = true;
    float elapsed = 0.f;
    SetFill(0.f);
    for (;;) {
        co_await pf::NextFrame{};
        // Tested before the frame's time is added, so a full highlight is drawn for a frame before
        // the action. With frames of 0.1 s the fill goes 0.4, 0.8, 1, and the action runs on the
        // fourth frame.
        if (elapsed >= RUN_TIME) {
            if (onClickCallback) onClickCallback(_app);
            // Lowered after the action, so clicks and the back key stay blocked while the popup is
            // being filled.
            if (ZuUIL_CodexPopup_Home* home = CodexHome()) home->p_isRunningApp = false;
            co_return;
        }
        elapsed += pf::Time::DeltaTime();
        // The factor 4 is one divided by RUN_TIME and must change along with it; the clamp catches
        // the last step, which can overshoot.
        SetFill(std::clamp(elapsed * 4.f, 0.f, 1.f));
    }
}

// --- the home page ---

void ZuUIL_CodexPopup_Home::Awake() {
    pf::SceneObject* go = gameObject();
    _nicknameLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Label_UserName", false));
    pf::Ref<ZuUIL_CodexPopup_Home> me(this);
    for (ZuE_CODEX_HOME_APP_TYPE app : PfEnumTable(ZuE_CODEX_HOME_APP_TYPE{}).Values()) {
        pf::SceneObject* button = ZuObjectFinder::FindChild(go, "Button_" + PfEnumTable(app).ToString(app));
        auto* component = button ? button->GetComponent<ZuUIL_CodexPopup_App>() : nullptr;
        // Passes over None and any other app without a button, so _appDic holds just the buttons
        // that exist.
        if (!component) continue;
        component->Init([me](ZuE_CODEX_HOME_APP_TYPE opened) {
            if (me) me->OpenPopup(opened);
        });
        _appDic.Set(app, pf::Ref<ZuUIL_CodexPopup_App>(component));
    }
    HomeText(ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Label_Location", false),
             LocalizationDB::Dynamic("home_info_location"));
    pf::SceneObject* popupObj = ZuObjectFinder::FindChild(go, "Home_Popup");
    _popup = pf::Ref<ZuUIL_CodexPopup_Home_Popup>(popupObj ? popupObj->GetComponent<ZuUIL_CodexPopup_Home_Popup>()
                                                           : nullptr);
    // The popup is set up from here, and its Init ends by deactivating it.
    if (ZuUIL_CodexPopup_Home_Popup* popup = _popup.Get()) popup->Init();
}

void ZuUIL_CodexPopup_Home::Start() {
    if (ZuUIL_CodexPopup_Home_Popup* popup = _popup.Get()) popup->Close();
    Clear();
}

void ZuUIL_CodexPopup_Home::SetData() {
    // Comes first because CheckRedDot below reaches the popup's buttons only if they are active in
    // the hierarchy.
    gameObject()->SetActive(true);
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    // Without a player or user record the label is emptied, so no earlier name stays on it.
    HomeText(_nicknameLabel.Get(), player && player->p_user() ? player->p_user()->nickname : std::string());
    // A draw of 7 shows the text "home_info_greeting_007".
    const int greeting = pf::EngineRandom::Range(1, 16);
    HomeText(ZuObjectFinder::FindComponent<pf::ui::Label>(gameObject(), "Label_Greeting", false),
             LocalizationDB::Dynamic(pf::Format("home_info_greeting_{0:000}", greeting)));
    CheckRedDot();
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::CODEX_HOME);
}

bool ZuUIL_CodexPopup_Home::Close() {
    // Comes before everything else, so that a back press during an opening cannot hide the page
    // that the opening is about to use.
    if (p_isRunningApp) return true;
    if (!gameObject()->ActiveInHierarchy()) return false;
    Clear();
    // The popup also answers true when it closed just its content or is still animating, so the
    // page is hidden only by a later call that finds the popup inactive.
    if (ZuUIL_CodexPopup_Home_Popup* popup = _popup.Get(); popup && popup->Close()) return true;
    gameObject()->SetActive(false);
    return false;
}

void ZuUIL_CodexPopup_Home::Clear() {
    for (auto& [app, button] : _appDic)
        if (button) button->Clear();
}

void ZuUIL_CodexPopup_Home::CheckRedDot() {
    for (auto& [app, button] : _appDic)
        if (button) button->CheckRedDot();
    ZuUIL_CodexPopup_Home_Popup* popup = _popup.Get();
    // A hidden popup is skipped, since its own SetData refreshes its dots when it opens.
    if (popup && popup->gameObject()->ActiveInHierarchy()) popup->CheckRedDot();
}

// The app popup calls this too, so the page's highlight follows an app chosen inside the popup.
void ZuUIL_CodexPopup_Home::SelectApp(ZuE_CODEX_HOME_APP_TYPE app) {
    for (auto& [type, button] : _appDic)
        if (button) button->Select(type == app);
}

void ZuUIL_CodexPopup_Home::OpenPopup(ZuE_CODEX_HOME_APP_TYPE app) {
    const ZuCodexAppData* data = ZuCodexManager::Instance().GetCodexAppData(app);
    // An app without a record leaves the popup as it was.
    if (!data) return;
    if (ZuUIL_CodexPopup_Home_Popup* popup = _popup.Get()) popup->SetData(data);
}

ZuUIL_CodexPopup_App* ZuUIL_CodexPopup_Home::GetApp(ZuE_CODEX_HOME_APP_TYPE app) const {
    const pf::Ref<ZuUIL_CodexPopup_App>* found = _appDic.Find(app);
    return found ? found->Get() : nullptr;
}
