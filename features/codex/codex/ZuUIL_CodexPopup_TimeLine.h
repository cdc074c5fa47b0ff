#pragma once
// The codex's timeline page (child "TimeLine"): two drawn pages of issue
// markers, turned with "Button_Next" and "Button_Prev" (page 2 plays its
// opening on the first visit after each clear, its closing on the way back),
// and the timeline popup a marker opens. The popup's photo and voice views
// are built; its cut-scene and season-pass views are not yet, so those
// issues open the popup without a view.
#include <string>
#include <vector>

#include "features/codex/codex/ZuCodexData.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/OrderedMap.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class ScrollView;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuAnimator;

class ZuUIL_CodexPopup_TimeLine_Popup_Base : public pf::ScriptBehaviour {
public:
    void Init();
    void SetData(const ZuCodexTimeLineData& issue);
    // False while the view may not close; else hides and clears it.
    bool Close();
    void OnClick_Btn_Close();

protected:
    virtual void _Init() = 0;
    virtual void _SetData(const ZuCodexTimeLineData& issue) = 0;
    virtual bool CanClose() const = 0;
    virtual void _Clear() = 0;

    pf::Ref<pf::ui::Label> _titleLabel;
};

class ZuUIL_CodexPopup_TimeLine_Popup_Photo : public ZuUIL_CodexPopup_TimeLine_Popup_Base {
public:
    void OnClick_Btn_Tip();
    pf::SceneObject* p_tipObj() const { return _tipObj.Get(); }
    pf::ui::Label* p_tipLabel() const { return _tipLabel.Get(); }

protected:
    void _Init() override;
    void _SetData(const ZuCodexTimeLineData& issue) override;
    bool CanClose() const override;
    void _Clear() override;

private:
    pf::Ref<pf::ui::TextureWidget> _texture;
    pf::Ref<pf::SceneObject> _tipObj;
    pf::Ref<pf::ui::ScrollView> _tipScrollView;
    pf::Ref<pf::ui::Label> _tipLabel;
};

class ZuUIL_CodexPopup_TimeLine_Popup_Voice : public ZuUIL_CodexPopup_TimeLine_Popup_Base {
public:
    void OnClick_Btn_Log();
    void OnClick_Btn_Play();
    bool p_isPlayingVoice() const { return _isPlayingVoice; }
    ZuE_CODEX_SOUND_TYPE p_soundType() const { return _soundType; }
    std::int32_t p_soundCode() const { return _soundCode; }
    pf::ui::Label* p_logLabel() const { return _logLabel.Get(); }

protected:
    void _Init() override;
    void _SetData(const ZuCodexTimeLineData& issue) override;
    bool CanClose() const override;
    void _Clear() override;

private:
    pf::Ref<pf::SceneObject> _logObj;
    pf::Ref<pf::ui::ScrollView> _logScrollView;
    pf::Ref<pf::ui::Label> _logLabel;
    pf::Ref<pf::SceneObject> _playIconObj;
    pf::Ref<pf::SceneObject> _stopIconObj;
    bool _isPlayingVoice = false;
    ZuE_CODEX_SOUND_TYPE _soundType = ZuE_CODEX_SOUND_TYPE::None;
    std::int32_t _soundCode = 0;
};

class ZuUIL_CodexPopup_TimeLine_Popup : public pf::ScriptBehaviour {
public:
    void Init();
    void SetData(const ZuCodexTimeLineData& issue);
    void Clear();
    // False when not shown; otherwise true, hiding the popup once a view closed.
    bool Close();
    void OnClick_Btn_Close();

    ZuUIL_CodexPopup_TimeLine_Popup_Photo* p_photo() const { return _photo.Get(); }
    ZuUIL_CodexPopup_TimeLine_Popup_Voice* p_voice() const { return _voice.Get(); }

private:
    pf::Ref<ZuUIL_CodexPopup_TimeLine_Popup_Photo> _photo;
    pf::Ref<ZuUIL_CodexPopup_TimeLine_Popup_Voice> _voice;
};

class ZuUIL_CodexPopup_TimeLine_IssueItem : public pf::ScriptBehaviour {
public:
    void SetData(const ZuCodexTimeLineData& issue);
    void Init();
    void OnClick_Btn();
    bool p_isInit() const { return _isInit; }
    pf::ui::Label* p_titleLabel() const { return _titleLabel.Get(); }

private:
    pf::Ref<pf::ui::Label> _titleLabel;
    ZuCodexTimeLineData _timeLineData;
    bool _isInit = false;
};

class ZuUIL_CodexPopup_TimeLine : public pf::ScriptBehaviour {
public:
    static constexpr int PAGE_COUNT = 2;
    // The page's objects under the codex popup's child "TimeLine".
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void Start() override;
    void SetData();
    void Clear();
    // True when the timeline popup took the back key; false after hiding the page.
    bool Close();
    void ShowPage(int page);
    void OnClick_Btn_Next();
    void OnClick_Btn_Prev();

    int p_curPage() const { return _curPage; }
    ZuUIL_CodexPopup_TimeLine_Popup* p_popup() const { return _popup.Get(); }
    ZuAnimator* p_animator() const { return _animator.Get(); }
    pf::SceneObject* p_nextBtnObj() const { return _nextBtnObj.Get(); }
    pf::SceneObject* p_prevBtnObj() const { return _prevBtnObj.Get(); }
    ZuUIL_CodexPopup_TimeLine_IssueItem* GetIssueItem(const std::string& issue) const;

private:
    pf::Ref<ZuAnimator> _animator;
    pf::OrderedMap<int, pf::Ref<pf::SceneObject>> _timeLinePageDic;
    std::vector<pf::Ref<ZuUIL_CodexPopup_TimeLine_IssueItem>> _issueItemList;
    pf::Ref<pf::SceneObject> _nextBtnObj;
    pf::Ref<pf::SceneObject> _prevBtnObj;
    pf::Ref<ZuUIL_CodexPopup_TimeLine_Popup> _popup;
    int _curPage = 1;
    std::vector<int> _playedPageAnimList;
};
