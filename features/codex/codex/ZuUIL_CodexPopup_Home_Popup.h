#pragma once
// The app popup over the codex home page (child "Home_Popup"): the app's
// name, a row of app buttons to switch apps, and the app's items as a flat
// list or under category headers. Clicking an item shows it in the content
// area and marks it read.
#include <vector>

#include "features/codex/codex/ZuCodexData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/OrderedMap.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
} // namespace ui
} // namespace pf

class ZuAnimator;
class ZuUIScrollView;
class ZuUIL_CodexPopup_App;
class ZuUIL_CodexPopup_Home_Popup_Content;
class ZuUIL_CodexPopup_Home_Popup_Item;

class ZuUIL_CodexPopup_Home_Popup : public pf::ScriptBehaviour {
public:
    // The popup's objects under the home page's child "Home_Popup".
    static void BuildTemplate(pf::SceneObject& root);

    void Init();
    // Shows the app's record (none: nothing opens).
    void SetData(const ZuCodexAppData* data);
    void Clear();
    // The back key's step: false when not shown; true when the content area
    // closed, while an animation plays, or when the close animation started.
    bool Close();
    void OpenPopup(ZuE_CODEX_HOME_APP_TYPE app);
    void CheckRedDot();
    void AllDeselectItem();
    void OnClick_Btn_Close();
    void OnClick_Btn_Content_Close();
    pf::Routine RepositionScrollView();

    // The rows that hear the deselection while they are active.
    void Subscribe(ZuUIL_CodexPopup_Home_Popup_Item* item);
    void Unsubscribe(ZuUIL_CodexPopup_Home_Popup_Item* item);
    void RaiseDeselect(bool isSelected);

    ZuE_CODEX_HOME_APP_TYPE p_curRunApp() const { return _curRunApp; }
    ZuUIL_CodexPopup_Home_Popup_Content* p_content() const { return _content.Get(); }
    ZuUIScrollView* p_itemScrollView() const { return _itemScrollView.Get(); }
    ZuUIScrollView* p_categoryScrollView() const { return _categoryScrollView.Get(); }
    pf::SceneObject* p_itemObj() const { return _itemObj.Get(); }
    pf::SceneObject* p_categoryObj() const { return _categoryObj.Get(); }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }
    ZuUIL_CodexPopup_App* GetApp(ZuE_CODEX_HOME_APP_TYPE app) const;

private:
    bool IsAnimating() const;

    pf::Ref<ZuAnimator> _animator;
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::SceneObject> _itemObj;
    pf::Ref<ZuUIScrollView> _itemScrollView;
    pf::Ref<pf::SceneObject> _categoryObj;
    pf::Ref<ZuUIScrollView> _categoryScrollView;
    pf::Ref<ZuUIL_CodexPopup_Home_Popup_Content> _content;
    pf::OrderedMap<ZuE_CODEX_HOME_APP_TYPE, pf::Ref<ZuUIL_CodexPopup_App>> _appDic;
    ZuE_CODEX_HOME_APP_TYPE _curRunApp = ZuE_CODEX_HOME_APP_TYPE::None;
    std::vector<pf::Ref<ZuUIL_CodexPopup_Home_Popup_Item>> _deselectListeners;
};
