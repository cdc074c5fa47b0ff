#pragma once
// The small revive countdown in a mate's entry of the team HUD: started when
// the mate's revive-start alert arrives, it shows the whole seconds left
// (rounded up) while its bar stays full, and hides itself when the time is up.
//
// Decided: a start with a time of 0 or less ends on the next frame; a new
// start replaces the run under way and drops its end action.
#include <functional>
#include <string>

#include "battle/panels/ReviveCountdown.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
class Texture;
} // namespace pf
namespace pf::ui {
class Label;
class ProgressBar;
class TextureWidget;
} // namespace pf::ui

class TeamReviveView : public pf::ScriptBehaviour {
public:
    // The view on `root`: "ProgressBar", "Name", "Desc" and "Icon"; hidden.
    static TeamReviveView* Build(pf::SceneObject& root);

    // A countdown of `duration` seconds under `name`; `texture` none clears
    // the picture.
    void StartProgress(float duration, pf::Texture* texture, const std::string& name,
                       std::function<void()> endCallback);
    // The seconds left rounded up in the desc label; empty when none are left.
    void UpdateDesc(float remainTime);
    void SetProgressBar(float value);
    // Ends the run without its action, bar full.
    void Reset();
    void Close();
    void Hide();

    bool IsRunning() const { return countdown_.IsRunning(); }

    void Awake() override;
    void Update() override;

private:
    pf::Ref<pf::ui::ProgressBar> progressBar_;
    pf::Ref<pf::ui::Label> name_;
    pf::Ref<pf::ui::Label> desc_;
    pf::Ref<pf::ui::TextureWidget> icon_;
    ReviveCountdown countdown_;
};
