#pragma once
// The revive gauge of a team match: while a dead player is brought back, a
// bar fills over the revival time under a text ("부활중") that counts the
// whole seconds left ("부활중...3"), with a picture when one is given; once
// full it closes and calls its callback, once.
//
// Decided:
// - The gauge fills on the game clock (the frame's scaled time) on its own
//   object, which stays shown for the whole run; a run of 0 seconds or less
//   ends on its first frame, so the callback still comes.
// - A new run replaces the one under way; the replaced run's callback is
//   dropped (the revival it stood for was superseded). A run that starts
//   while the gauge still fades out from the last one shows it again.
// - Closing the gauge before it is full (another close of the battle's
//   panels) ends the run without the callback.
// - It opens as the cast bar does, a closable panel that blocks the back key
//   and the tap-outside close; it does not open once the match has ended,
//   and then no run starts.
#include <functional>
#include <string>

#include "battle/panels/ReviveCountdown.h"
#include "battle/session/panels/Ingame_Panel.h"

namespace pf {
class SceneObject;
class Texture;
} // namespace pf
namespace pf::ui {
class Label;
class ProgressBar;
class TextureWidget;
} // namespace pf::ui

class PanelReviveGage : public Ingame_Panel<PanelReviveGage> {
public:
    // "UI/PanelReviveGage": the panel with its "ProgressBar", "Label" and
    // "Texture"; the object starts hidden.
    static void BuildTemplate(pf::SceneObject& root);

    // A run of `duration` seconds; `texture` none hides the picture.
    void StartProgress(float duration, pf::Texture* texture, const std::string& text,
                       std::function<void()> endCallback);

    // The text with the seconds left rounded up ("{0}...{1}"); the text alone
    // once none are left. Rewrites the label only when the count changes.
    void UpdateDesc(float remainTime);

    bool IsRunning() const { return countdown_.IsRunning(); }
    float BarValue() const;

    void Update() override;

protected:
    void _OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnClosed() override;

private:
    void SetBar(float value);

    pf::Ref<pf::ui::ProgressBar> progressBar_;
    pf::Ref<pf::ui::Label> label_;
    pf::Ref<pf::ui::TextureWidget> texture_;
    ReviveCountdown countdown_;
    std::string baseText_;
    bool closing_ = false; // fading out
};
