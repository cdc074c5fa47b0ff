#pragma once
// The three views of the app popup's content area, one shown at a time by the
// item's content kind: text (with a picture for TextPhoto), a photo with a
// fold-out caption, and a voice recording with a play button and a fold-out
// transcript. Each view's body is the item's content text.
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup_Item.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class ScrollView;
class TextureWidget;
} // namespace ui
} // namespace pf

class ZuUIL_CodexPopup_Home_Popup_Content_Base : public pf::ScriptBehaviour {
public:
    using ItemData = ZuUIL_CodexPopup_Home_Popup_Item::ItemData;

    virtual void Init() = 0;
    // _Clear, show, _SetData.
    void SetData(const ItemData& data);
    // Hide, _Clear.
    void Close();

protected:
    virtual void _SetData(const ItemData& data) = 0;
    virtual void _Clear() = 0;
};

class ZuUIL_CodexPopup_Home_Popup_Content_TextPhoto : public ZuUIL_CodexPopup_Home_Popup_Content_Base {
public:
    void Init() override;
    pf::ui::TextureWidget* p_texture() const { return _texture.Get(); }
    pf::ui::Label* p_label() const { return _label.Get(); }

protected:
    void _SetData(const ItemData& data) override;
    void _Clear() override;

private:
    pf::Ref<pf::ui::ScrollView> _scrollView;
    pf::Ref<pf::ui::TextureWidget> _texture;
    pf::Ref<pf::ui::Label> _label;
};

class ZuUIL_CodexPopup_Home_Popup_Content_Photo : public ZuUIL_CodexPopup_Home_Popup_Content_Base {
public:
    void Init() override;
    void OnClick_Btn_Tip();
    pf::ui::TextureWidget* p_texture() const { return _texture.Get(); }
    pf::SceneObject* p_tipObj() const { return _tipObj.Get(); }
    pf::ui::Label* p_tipLabel() const { return _tipLabel.Get(); }

protected:
    void _SetData(const ItemData& data) override;
    void _Clear() override;

private:
    pf::Ref<pf::ui::TextureWidget> _texture;
    pf::Ref<pf::SceneObject> _tipObj;
    pf::Ref<pf::ui::ScrollView> _tipScrollView;
    pf::Ref<pf::ui::Label> _tipLabel;
};

class ZuUIL_CodexPopup_Home_Popup_Content_Voice : public ZuUIL_CodexPopup_Home_Popup_Content_Base {
public:
    void Init() override;
    void OnClick_Btn_Log();
    // Plays the item's recording, or stops it when it plays.
    void OnClick_Btn_Play();
    bool p_isPlayingVoice() const { return _isPlayingVoice; }
    pf::SceneObject* p_logObj() const { return _logObj.Get(); }
    pf::ui::Label* p_logLabel() const { return _logLabel.Get(); }
    pf::SceneObject* p_playIconObj() const { return _playIconObj.Get(); }
    pf::SceneObject* p_stopIconObj() const { return _stopIconObj.Get(); }
    ZuE_CODEX_SOUND_TYPE p_soundType() const { return _soundType; }
    std::int32_t p_soundCode() const { return _soundCode; }

protected:
    void _SetData(const ItemData& data) override;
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
