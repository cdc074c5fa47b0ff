/*
 * Builds the object trees of the shared tutorial parts in code. Each public builder fills the root
 * it is given, and two local helpers do the repeated work: one makes a sprite with an optional
 * touch area, the other lays out a dialogue box for a given size. Where a part has a behaviour
 * component, it is added after the children it works with.
 */
#include "tutorial/manager/TutorialUITemplates.h"

#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Anchor.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Typewriter.h"
#include "tutorial/manager/ZuTutorialUI_Dialogue.h"
#include "tutorial/manager/ZuTutorialUI_TouchBackBG.h"
#include "tutorial/manager/ZuUIT_FadeInOut.h"

namespace {

using pf::TemplateRoot;

// The collider matches the sprite's size. Without touchable the sprite gets none and is display
// only.
pf::SceneObject* TutorialTemplateSprite(pf::SceneObject& parent, const char* name, int w, int h, bool touchable) {
    pf::SceneObject* child = pf::CreateChild(parent, name, TemplateRoot::UI);
    child->AddComponent<pf::ui::Sprite>()->SetDimensions(w, h);
    if (touchable)
        child->AddComponent<pf::BoxCollider>()->SetSize(
            pf::Vector3(static_cast<float>(w), static_cast<float>(h), 0.0f));
    return child;
}

void TutorialTemplateDialogue(pf::SceneObject& root, int width, int height) {
    root.AddComponent<pf::ui::Panel>();
    root.AddComponent<pf::BoxCollider>()->SetSize(
        pf::Vector3(static_cast<float>(width), static_cast<float>(height), 0.0f));
    TutorialTemplateSprite(root, "Spr_SelectMiddle", width, height, false);
    pf::SceneObject* name = pf::CreateChild(root, "Label_Name", TemplateRoot::UI);
    name->AddComponent<pf::ui::Label>()->SetDimensions(width / 3, 40);
    // Centres the name on the box's top edge, a quarter of the width left of the middle: for 700 x
    // 220 that is (-175, 110).
    name->transform()->SetLocalPosition({static_cast<float>(-width / 4), static_cast<float>(height / 2), 0.0f});
    pf::SceneObject* text = pf::CreateChild(root, "Label_Text", TemplateRoot::UI);
    // The 220 leaves room for the face. At width 700 the text is 480 wide around x 80, so it spans
    // -160 to 320, while the face spans -330 to -170; the gap of 10 stays the same for other
    // widths.
    text->AddComponent<pf::ui::Label>()->SetDimensions(width - 220, height - 40);
    text->transform()->SetLocalPosition({80.0f, 0.0f, 0.0f});
    text->AddComponent<pf::ui::Typewriter>();
    pf::SceneObject* face = pf::CreateChild(root, "Tex", TemplateRoot::UI);
    face->AddComponent<pf::ui::TextureWidget>()->SetDimensions(160, 160);
    face->transform()->SetLocalPosition({static_cast<float>(-width / 2 + 100), 0.0f, 0.0f});
    root.AddComponent<ZuTutorialUI_Dialogue>();
}

} // namespace

namespace TutorialUITemplates {

void BuildTouchBackBG(pf::SceneObject& root) {
    // Far larger than the design screen, so wider or taller screens are covered as well.
    TutorialTemplateSprite(root, "BTN_TouchBG", 4000, 4000, true);
    // Looked up by this exact spelling, so keep it.
    pf::SceneObject* corner = pf::CreateChild(root, "TopRigth", TemplateRoot::UI);
    corner->AddComponent<pf::ui::Panel>();
    corner->AddComponent<pf::ui::Anchor>()->side = pf::ui::Anchor::Side::TopRight;
    pf::SceneObject* skip = TutorialTemplateSprite(*corner, "BTN_Skip", 140, 60, true);
    // Measured from the screen corner to the button's centre. With a size of 140 x 60 this leaves
    // a margin of 20 at the right and at the top.
    skip->transform()->SetLocalPosition({-90.0f, -50.0f, 0.0f});
    root.AddComponent<ZuTutorialUI_TouchBackBG>();
}

// At the bottom of the lobby, between the buttons of its corners that the
// guides point at.
void BuildDialogue(pf::SceneObject& root) { TutorialTemplateDialogue(root, 700, 220); }

void BuildDialogueInGame(pf::SceneObject& root) { TutorialTemplateDialogue(root, 860, 200); }

void BuildFadeInOut(pf::SceneObject& root) {
    auto* panel = root.AddComponent<pf::ui::Panel>();
    // The panel's alpha applies to its sprite too, so the overlay starts invisible although FadeBG
    // is active.
    panel->SetAlpha(0.0f);
    TutorialTemplateSprite(root, "FadeBG", 4000, 4000, false);
    root.AddComponent<ZuUIT_FadeInOut>();
}

void BuildCursor(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    TutorialTemplateSprite(root, "Spr_Cursor", 80, 80, false);
}

void BuildGuideArrow(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    TutorialTemplateSprite(root, "Spr_Arrow", 60, 80, false);
}

} // namespace TutorialUITemplates
