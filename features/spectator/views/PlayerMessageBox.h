#pragma once
// The caption over the followed player's figure: an icon and a line of text
// that fade in, stay for the box's duration (plus a short delay) and fade
// out by themselves. The timed form also fills a coloured bar over the
// duration.
//
// - Setting a new text while the box is open restarts the timer without
//   replaying the fade-in; Close on a closed box changes nothing.
// - An icon texture keeps its 256:142 shape at ICON_RATIO_SIZE pixels high;
//   an icon sprite is ICON_RATIO_SIZE square.
#include <any>
#include <string>

#include "data/model/ActionResultEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

namespace pf {
class SceneObject;
} // namespace pf
namespace pf::ui {
class Label;
class ProgressBar;
class TweenAlpha;
} // namespace pf::ui
class OvikImageRenderer;

using MessageBoxBarColor = Duskwarden::Model::MessageBoxBarColor;

struct MessageBoxBarColorExtension {
    MessageBoxBarColorExtension() = delete;
    static constexpr const char* HEX_ORANGE = "#D45300";
    static constexpr const char* HEX_GREEN = "#668730";
    static constexpr const char* HEX_BLUE = "#176a50";
    // White for NONE and any value that names no colour.
    static pf::Color color(MessageBoxBarColor barColor);
};

class PlayerMessageBox : public pf::ScriptBehaviour {
public:
    static constexpr float PROGRESS_LABEL_POSITION_Y = 6.0f;
    static constexpr int DEPTH = 200;
    static constexpr int ITEM_ICON_WIDTH = 256;
    static constexpr int ITEM_ICON_HEIGHT = 142;
    static constexpr int ICON_RATIO_SIZE = 40;
    static constexpr float DEFAULT_DURATION = 1.45f;
    static constexpr float FADE_SECONDS = 0.15f;

    // "Icon" (the image slot), "Bar" (with its "Foreground"), "Label"; the
    // fade on the box itself, which starts transparent.
    static void BuildTemplate(pf::SceneObject& root);

    // The plain form: no bar, DEFAULT_DURATION.
    void Show(const std::string& text, const std::any& image);
    // The timed form: the bar in the colour given, filling over `duration`.
    void Show(const std::string& text, const std::any& image, MessageBoxBarColor barColor, float duration);
    void Set(const std::string& text, const std::any& image, float duration);
    void Open();
    void Close();
    void Closed();
    void RenderImage(const std::any& image);

    bool IsOpened() const { return isOpened; }
    bool TimerRunning() const { return flag; }

    void Awake() override { FindParts(); }
    void Update() override;

    MessageBoxBarColor currentColor = MessageBoxBarColor::NONE;
    pf::Ref<OvikImageRenderer> iconRenderer;
    pf::Ref<pf::ui::ProgressBar> bar;
    pf::Ref<pf::ui::Label> label;
    pf::Ref<pf::ui::TweenAlpha> fade;
    float tick = 0;
    float duration = 0;
    float delay = 0.15f;

private:
    void FindParts();
    bool partsFound_ = false;
    bool isOpened = false;
    bool flag = false;
};
