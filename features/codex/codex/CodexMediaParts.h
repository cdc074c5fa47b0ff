#pragma once
// What the codex's photo and voice views share, the app popup's and the
// timeline popup's alike: a photo with a caption that folds out, and a voice
// recording with a play-stop button and a transcript that folds out. A view
// holds the part as a member and binds it once to its own object.
#include <cstdint>
#include <string>

#include "features/codex/codex/ZuCodexData.h"
#include "platform/engine/Object.h"

namespace pf {
class SceneObject;
class ScriptBehaviour;
class Texture;
namespace ui {
class Label;
class ScrollView;
class TextureWidget;
} // namespace ui
} // namespace pf

// A codex picture from the bundles by name; none for an empty name or a
// picture the bundles lack.
pf::Texture* CodexPicture(const std::string& name);

// A text panel ("Tip", "Log": its "ScrollView" and "Label") that a button
// shows and hides, scrolled back to the top each time it opens.
class CodexFoldOutText {
public:
    void Bind(pf::SceneObject* panel);
    // Folded, with this text.
    void Show(std::string text);
    void Toggle();

    pf::SceneObject* p_panel() const { return _panel.Get(); }
    pf::ui::Label* p_label() const { return _label.Get(); }

private:
    pf::Ref<pf::SceneObject> _panel;
    pf::Ref<pf::ui::ScrollView> _scrollView;
    pf::Ref<pf::ui::Label> _label;
};

// "Texture_Photo" and the caption "Tip" behind "Button_Tip".
class CodexPhotoPart {
public:
    // `owner` is the view: the button acts while it lives.
    void Bind(pf::ScriptBehaviour& owner);
    void Show(const std::string& picture, std::string caption);
    void Clear();

    pf::ui::TextureWidget* p_texture() const { return _texture.Get(); }
    CodexFoldOutText& p_tip() { return _tip; }
    const CodexFoldOutText& p_tip() const { return _tip; }

private:
    pf::Ref<pf::ui::TextureWidget> _texture;
    CodexFoldOutText _tip;
};

// The transcript "Log" behind "Button_Log", and "Button_Play" with its
// "Sprite_Play" and "Sprite_Stop" icons, which plays the codex sound or
// stops it when it plays.
class CodexVoicePart {
public:
    void Bind(pf::ScriptBehaviour& owner);
    void Show(std::string transcript, ZuE_CODEX_SOUND_TYPE soundType, std::int32_t soundCode);
    // Folds the transcript and stops a playing recording.
    void Clear();
    void TogglePlay();

    bool p_isPlaying() const { return _isPlaying; }
    ZuE_CODEX_SOUND_TYPE p_soundType() const { return _soundType; }
    std::int32_t p_soundCode() const { return _soundCode; }
    CodexFoldOutText& p_log() { return _log; }
    const CodexFoldOutText& p_log() const { return _log; }
    pf::SceneObject* p_playIcon() const { return _playIcon.Get(); }
    pf::SceneObject* p_stopIcon() const { return _stopIcon.Get(); }

private:
    CodexFoldOutText _log;
    pf::Ref<pf::SceneObject> _playIcon;
    pf::Ref<pf::SceneObject> _stopIcon;
    bool _isPlaying = false;
    ZuE_CODEX_SOUND_TYPE _soundType = ZuE_CODEX_SOUND_TYPE::None;
    std::int32_t _soundCode = 0;
};
