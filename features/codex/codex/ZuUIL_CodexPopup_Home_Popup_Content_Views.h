#pragma once
// The three views of the app popup's content area, one shown at a time by the
// item's content kind: text (with a picture for TextPhoto), a photo with a
// fold-out caption, and a voice recording with a play button and a fold-out
// transcript. Each view's body is the item's content text.
#include "features/codex/codex/CodexMediaParts.h"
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
    void OnClick_Btn_Tip() { _photo.p_tip().Toggle(); }
    pf::ui::TextureWidget* p_texture() const { return _photo.p_texture(); }
    pf::SceneObject* p_tipObj() const { return _photo.p_tip().p_panel(); }
    pf::ui::Label* p_tipLabel() const { return _photo.p_tip().p_label(); }

protected:
    void _SetData(const ItemData& data) override;
    void _Clear() override;

private:
    CodexPhotoPart _photo;
};

class ZuUIL_CodexPopup_Home_Popup_Content_Voice : public ZuUIL_CodexPopup_Home_Popup_Content_Base {
public:
    void Init() override;
    void OnClick_Btn_Log() { _voice.p_log().Toggle(); }
    // Plays the item's recording, or stops it when it plays.
    void OnClick_Btn_Play() { _voice.TogglePlay(); }
    bool p_isPlayingVoice() const { return _voice.p_isPlaying(); }
    pf::SceneObject* p_logObj() const { return _voice.p_log().p_panel(); }
    pf::ui::Label* p_logLabel() const { return _voice.p_log().p_label(); }
    pf::SceneObject* p_playIconObj() const { return _voice.p_playIcon(); }
    pf::SceneObject* p_stopIconObj() const { return _voice.p_stopIcon(); }
    ZuE_CODEX_SOUND_TYPE p_soundType() const { return _voice.p_soundType(); }
    std::int32_t p_soundCode() const { return _voice.p_soundCode(); }

protected:
    void _SetData(const ItemData& data) override;
    void _Clear() override;

private:
    CodexVoicePart _voice;
};
