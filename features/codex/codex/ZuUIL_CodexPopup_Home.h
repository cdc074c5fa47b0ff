#pragma once
// The codex's home page (child "Home" of the codex popup) and its app
// buttons ("Button_" + the app's enumerator name), which the app popup uses
// too. A button shows the app's red dot and, when clicked, fills its
// highlight over 0.25 s and then runs its action; while that runs, app
// buttons and the back key do nothing else.
#include <functional>

#include "features/codex/codex/ZuCodexData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/OrderedMap.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

class ZuUIL_CodexPopup_Home;
class ZuUIL_CodexPopup_Home_Popup;

class ZuUIL_CodexPopup_App : public pf::ScriptBehaviour {
public:
    static constexpr float RUN_TIME = 0.25f;
    using Action = std::function<void(ZuE_CODEX_HOME_APP_TYPE)>;

    // The app is the first, in value order, whose enumerator name occurs in
    // the object's name.
    void Init(Action action);
    void CheckRedDot();
    void Select(bool isSelected);
    void Clear();
    void OnClick_Btn();

    ZuE_CODEX_HOME_APP_TYPE p_app() const { return _app; }
    pf::SceneObject* p_redDotObj() const { return _redDotObj.Get(); }
    pf::ui::Sprite* p_selectedSprite() const { return _selectedSprite.Get(); }

private:
    pf::Routine RunApp();
    void SetFill(float amount);

    pf::Ref<pf::SceneObject> _redDotObj;
    pf::Ref<pf::ui::Sprite> _selectedSprite;
    ZuE_CODEX_HOME_APP_TYPE _app = ZuE_CODEX_HOME_APP_TYPE::None;
    Action onClickCallback;
};

class ZuUIL_CodexPopup_Home : public pf::ScriptBehaviour {
public:
    void Awake() override;
    void Start() override;

    void SetData();
    // Algorithms of the back key: true while an app opens or when the app
    // popup closed (the page stays); false when the page was not shown or is
    // now hidden.
    bool Close();
    void Clear();
    void CheckRedDot();
    void SelectApp(ZuE_CODEX_HOME_APP_TYPE app);
    void OpenPopup(ZuE_CODEX_HOME_APP_TYPE app);

    ZuUIL_CodexPopup_Home_Popup* p_popup() const { return _popup.Get(); }
    ZuUIL_CodexPopup_App* GetApp(ZuE_CODEX_HOME_APP_TYPE app) const;
    pf::ui::Label* p_nicknameLabel() const { return _nicknameLabel.Get(); }

    bool p_isRunningApp = false;

private:
    pf::Ref<pf::ui::Label> _nicknameLabel;
    pf::OrderedMap<ZuE_CODEX_HOME_APP_TYPE, pf::Ref<ZuUIL_CodexPopup_App>> _appDic;
    pf::Ref<ZuUIL_CodexPopup_Home_Popup> _popup;
};
