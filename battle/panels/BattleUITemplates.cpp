/*
 * Builds the child objects that the battle widgets' templates are made of, and later fills or
 * switches them. The tappable parts start from a sprite made by the shared Hit helpers, and
 * captions sit one depth above it. TabChild and SetUpTab work as a pair: the first lays down the
 * state holders and captions, the second finds them again by name and writes their text.
 */
#include "battle/panels/BattleUITemplates.h"

#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/studio/OvikTweenButton.h"
#include "ui/base/ZuUIButton.h"

namespace dw::battleui {

// Sets no text, size or depth, and neither do the sprite and texture versions below; a caller that
// cares about depth goes through CaptionChild.
pf::SceneObject* LabelChild(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject* child = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    child->AddComponent<pf::ui::Label>();
    return child;
}

pf::SceneObject* SpriteChild(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject* child = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    child->AddComponent<pf::ui::Sprite>();
    return child;
}

pf::SceneObject* TextureChild(pf::SceneObject& parent, const std::string& name) {
    pf::SceneObject* child = pf::CreateChild(parent, name, pf::TemplateRoot::UI);
    child->AddComponent<pf::ui::TextureWidget>();
    return child;
}

namespace {

pf::SceneObject* SpotSprite(pf::SceneObject& parent, const std::string& name, const Spot& spot) {
    return dw::templates::Hit<pf::ui::Sprite>(parent, name.c_str(), spot.x, spot.y, spot.width, spot.height, spot.depth,
                                              pf::TemplateRoot::UI)
        ->gameObject();
}

pf::SceneObject* CaptionChild(pf::SceneObject& parent, const std::string& name, int depth) {
    pf::SceneObject* child = LabelChild(parent, name);
    child->GetComponent<pf::ui::Label>()->SetDepth(depth);
    return child;
}

} // namespace

pf::SceneObject* CellChild(pf::SceneObject& root, int size, int depth) {
    dw::templates::HitOn<pf::ui::Sprite>(root, size, size, depth);
    return &root;
}

// The caption must draw over its own sprite: with the default spot the sprite is at depth 10 and
// the label at 11.
pf::SceneObject* ButtonChild(pf::SceneObject& parent, const std::string& name, const Spot& spot) {
    pf::SceneObject* button = SpotSprite(parent, name, spot);
    button->AddComponent<ZuUIButton>();
    CaptionChild(*button, "Label", spot.depth + 1);
    return button;
}

namespace {

// Shared by TabChild, which creates holders under these names, and SetUpTab, which looks them up.
// Changing one string here keeps the two in step.
constexpr const char* kTabStates[] = {"Selected", "UnSelected"};

} // namespace

// Both holders get a caption of the same name, so a caption is told apart only by its holder, and
// a search for one has to start from the holder rather than the tab.
pf::SceneObject* TabChild(pf::SceneObject& parent, const std::string& name, const std::string& label,
                          const Spot& spot) {
    pf::SceneObject* tab = SpotSprite(parent, name, spot);
    for (const char* state : kTabStates)
        CaptionChild(*pf::CreateChild(*tab, state, pf::TemplateRoot::UI), label, spot.depth + 1);
    return tab;
}

pf::SceneObject* SetUpTab(ZuE_TOOGLE_GROUP group, pf::SceneObject* root, const std::string& name,
                          const std::string& label, const std::string& text, Callback onClick) {
    // The click callback is moved into the group here, so it is given up even when no tab comes
    // back.
    pf::SceneObject* tab = ZuUITabButton::EventClick(group, root, name, std::move(onClick));
    if (!tab) return nullptr;
    // A missing holder or caption is skipped, so a tab with only one of the two states still gets
    // its text and is still returned.
    for (const char* state : kTabStates)
        if (pf::SceneObject* holder = ZuObjectFinder::FindChild(tab, state))
            if (auto* caption = ZuObjectFinder::FindComponent<pf::ui::Label>(holder, label, false))
                caption->SetText(text);
    return tab;
}

// The touch switch comes second, so it has the last word over whatever isEnable did to the
// colliders.
void SwitchTweenButton(OvikTweenButton& button, bool enabled, bool checkSprite) {
    button.isEnable(enabled, checkSprite);
    dw::templates::SetTouchable(*button.gameObject(), enabled);
}

} // namespace dw::battleui
