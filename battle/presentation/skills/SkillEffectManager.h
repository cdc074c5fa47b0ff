#pragma once
// The skill cut-in of the main HUD: the player's character cut to its
// skill window and the skill's name in bold, shown by a short clip each time
// a skill is announced. A new announcement restarts the clip.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class Animation;
class SceneObject;
namespace ui {
class Label;
class TextureWidget;
} // namespace ui
} // namespace pf

class SkillEffectManager : public pf::ScriptBehaviour {
public:
    // The clip's length; the clip itself only brings the cut-in in and out.
    static constexpr float kClipSeconds = 1.5f;

    // Fills the HUD's empty cut-in object: its clip player with the default
    // clip, "border/Label" and "cutscene/render".
    static void BuildContent(pf::SceneObject& at);
    // Init of the player on the HUD's cut-in object; the first one fills the
    // object, which the HUD's layout leaves empty.
    static void InitOn(pf::SceneObject& at);

    void Init();
    // A skin without a row keeps the picture shown before.
    void SetCharacter(int skinType);
    void Play(const std::string& skillName);
    void Play(int skinType, const std::string& skillName);
    void PlayAnimation();

    pf::ui::Label* skillLabel() const { return skillLabel_.Get(); }
    pf::ui::TextureWidget* charRenderer() const { return charRenderer_.Get(); }
    pf::Animation* effect() const { return effect_.Get(); }

protected:
    void OnDestroy() override;

private:
    pf::Ref<pf::Animation> effect_;
    pf::Ref<pf::ui::Label> skillLabel_;
    pf::Ref<pf::ui::TextureWidget> charRenderer_;
};
