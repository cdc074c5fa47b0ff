#pragma once
// The stand-alone theme popup: the room themes as BackgroundItem entries on
// a recycling list, filled when the popup's fade-in ends (at once without a
// fade). An item changes the lobby's theme like the research room's viewer
// does, then rebuilds the theme furniture; every item redraws itself when
// the lobby background saved a new theme. No screen opens the popup; a
// template binds Open and Close to its controls.
#include <functional>
#include <string>
#include <vector>

#include "data/tables/CosmeticCatalogues.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/Color.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class ScrollView;
class Sprite;
class TextureWidget;
class TweenAlpha;
class Widget;
} // namespace ui
} // namespace pf
class OvikTweenButton;
class OvikWrapContent;

class BackgroundPopup : public pf::ScriptBehaviour {
public:
    void Open();
    void Close();
    void OnClose() {}
    bool IsOpen() const { return isOpen; }
    // The listed themes: every row not NONE_SELECT nor of type "NONE", owned
    // first, then those taking furniture.
    static std::vector<const BackgroundType*> Themes();

    pf::Ref<pf::ui::ScrollView> scrollView;
    pf::Ref<OvikWrapContent> wrapContent;
    pf::Ref<pf::ui::TweenAlpha> fade;
    bool isOpen = false;

    void Awake() override;

private:
    void Fill();
};

class BackgroundItem : public pf::ScriptBehaviour {
public:
    static constexpr pf::Color32 SELECTED_COLOR{100, 160, 240, 255};

    void SetBackground(const BackgroundType* row);
    void UpdateState();
    void OnClickItem();

    const BackgroundType* p_backgroundType() const { return backgroundType; }
    bool p_isOwn() const { return isOwn; }

    pf::Ref<pf::ui::Widget> widget;
    pf::Ref<pf::ui::TextureWidget> backgroundTexture;
    pf::Ref<pf::ui::Sprite> boxBorder;
    pf::Ref<pf::SceneObject> activeTag;
    pf::Ref<pf::ui::Label> nameLabel;
    pf::Ref<OvikTweenButton> ovikTweenButton;
    pf::Ref<pf::ui::Sprite> fade;

    void Awake() override;
    void RemapClonedReferences(const std::function<pf::Object*(pf::Object*)>& remap) override;

private:
    const BackgroundType* backgroundType = nullptr;
    bool isOwn = false;
};
