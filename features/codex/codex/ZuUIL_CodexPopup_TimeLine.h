#pragma once
// The codex's timeline page (child "TimeLine"): two drawn pages of issue
// markers, turned with "Button_Next" and "Button_Prev" (page 2 plays its
// opening on the first visit after each clear, its closing on the way back),
// and the timeline popup a marker opens with one view of the issue's kind:
// a replay of a scene of the opening cut-scene player (dw::CodexCutScene), a
// photo, a voice recording, or a season-pass episode that links to the pass
// archive (dw::CodexPassArchive).
//
// Decided:
// - A cut scene that cannot start (no player, or the player not shown)
//   fades the screen back in and lets the view close again, as after a
//   played scene: the view never stays locked open over a dark screen.
// - The end of a cut scene hides the player, fades in and plays the lobby
//   music even when the codex was closed meanwhile, so the screen never
//   stays dark behind a player nobody hides.
// - Play pressed while a scene plays (or is fading out towards one) starts
//   nothing more.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/codex/codex/CodexMediaParts.h"
#include "features/codex/codex/ZuCodexData.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/OrderedMap.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class ScrollView;
class Sprite;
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

class ZuUIL_CodexPopup_TimeLine_Popup_CutScene : public ZuUIL_CodexPopup_TimeLine_Popup_Base {
public:
    // The prefix of an issue's play name at the cut-scene player.
    static constexpr const char* PLAY_NAME_PREFIX = "Codex_TimeLine_";
    static constexpr float FADE_SECONDS = 0.5f;

    void OnClick_Btn_Play();
    bool p_isPlayingCutScene() const { return _isPlayingCutScene; }
    std::int32_t p_playType() const { return _playType; }
    std::int32_t p_playCutSceneNum() const { return _playCutSceneNum; }
    pf::ui::Label* p_descLabel() const { return _descLabel.Get(); }
    pf::ui::Sprite* p_issueSprite() const { return _issueSprite.Get(); }

protected:
    void _Init() override;
    void _SetData(const ZuCodexTimeLineData& issue) override;
    bool CanClose() const override;
    void _Clear() override;

private:
    // After the fade-out; the end is handled whether or not the view lives.
    static void PlayCutScene(pf::Ref<ZuUIL_CodexPopup_TimeLine_Popup_CutScene> view, std::int32_t playType,
                             std::int32_t sceneNum);

    pf::Ref<pf::ui::Label> _descLabel;
    pf::Ref<pf::ui::Sprite> _issueSprite;
    std::int32_t _playType = 0;
    std::int32_t _playCutSceneNum = 0;
    bool _isPlayingCutScene = false;
};

class ZuUIL_CodexPopup_TimeLine_Popup_Photo : public ZuUIL_CodexPopup_TimeLine_Popup_Base {
public:
    void OnClick_Btn_Tip() { _photo.p_tip().Toggle(); }
    pf::SceneObject* p_tipObj() const { return _photo.p_tip().p_panel(); }
    pf::ui::Label* p_tipLabel() const { return _photo.p_tip().p_label(); }

protected:
    void _Init() override;
    void _SetData(const ZuCodexTimeLineData& issue) override;
    bool CanClose() const override;
    void _Clear() override;

private:
    CodexPhotoPart _photo;
};

class ZuUIL_CodexPopup_TimeLine_Popup_Voice : public ZuUIL_CodexPopup_TimeLine_Popup_Base {
public:
    void OnClick_Btn_Log() { _voice.p_log().Toggle(); }
    void OnClick_Btn_Play() { _voice.TogglePlay(); }
    bool p_isPlayingVoice() const { return _voice.p_isPlaying(); }
    ZuE_CODEX_SOUND_TYPE p_soundType() const { return _voice.p_soundType(); }
    std::int32_t p_soundCode() const { return _voice.p_soundCode(); }
    pf::ui::Label* p_logLabel() const { return _voice.p_log().p_label(); }

protected:
    void _Init() override;
    void _SetData(const ZuCodexTimeLineData& issue) override;
    bool CanClose() const override;
    void _Clear() override;

private:
    CodexVoicePart _voice;
};

class ZuUIL_CodexPopup_TimeLine_Popup_ZovuzaPass : public ZuUIL_CodexPopup_TimeLine_Popup_Base {
public:
    void OnClick_Btn_Link();
    std::int32_t p_episod() const { return _episod; }
    pf::ui::Label* p_ismPassTitleLabel() const { return _ismPassTitleLabel.Get(); }
    pf::ui::Label* p_ismPassDescLabel() const { return _ismPassDescLabel.Get(); }
    pf::ui::TextureWidget* p_texture() const { return _texture.Get(); }

protected:
    void _Init() override;
    void _SetData(const ZuCodexTimeLineData& issue) override;
    bool CanClose() const override;
    void _Clear() override;

private:
    pf::Ref<pf::ui::Label> _ismPassTitleLabel;
    pf::Ref<pf::ui::ScrollView> _scrollView;
    pf::Ref<pf::ui::Label> _ismPassDescLabel;
    pf::Ref<pf::ui::TextureWidget> _texture;
    std::int32_t _episod = 0;
};

class ZuUIL_CodexPopup_TimeLine_Popup : public pf::ScriptBehaviour {
public:
    void Init();
    void SetData(const ZuCodexTimeLineData& issue);
    void Clear();
    // False when not shown; otherwise true, hiding the popup once a view closed.
    bool Close();
    void OnClick_Btn_Close();

    ZuUIL_CodexPopup_TimeLine_Popup_CutScene* p_cutScene() const { return _cutScene.Get(); }
    ZuUIL_CodexPopup_TimeLine_Popup_Photo* p_photo() const { return _photo.Get(); }
    ZuUIL_CodexPopup_TimeLine_Popup_Voice* p_voice() const { return _voice.Get(); }
    ZuUIL_CodexPopup_TimeLine_Popup_ZovuzaPass* p_zovuzaPass() const { return _zovuzaPass.Get(); }

private:
    // In the order they are asked to close.
    std::array<ZuUIL_CodexPopup_TimeLine_Popup_Base*, 4> Views() const;

    pf::Ref<ZuUIL_CodexPopup_TimeLine_Popup_CutScene> _cutScene;
    pf::Ref<ZuUIL_CodexPopup_TimeLine_Popup_Photo> _photo;
    pf::Ref<ZuUIL_CodexPopup_TimeLine_Popup_Voice> _voice;
    pf::Ref<ZuUIL_CodexPopup_TimeLine_Popup_ZovuzaPass> _zovuzaPass;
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
