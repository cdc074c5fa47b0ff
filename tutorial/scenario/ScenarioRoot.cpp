/*
 * Builds the object tree that scenarios are played on, in code and without a stored template.
 * BuildScenarioRoot makes the "Scenario" object, the Build functions hang the screens under it,
 * and the interpreter goes on last. Child names are the contract here: screens and methods find
 * their parts by them, so a renamed part must be renamed where it is looked up too. On each screen
 * the controlling component is added after its children, so that a lookup made on creation can
 * find them.
 */
#include "tutorial/scenario/ScenarioRoot.h"

#include <string>
#include <utility>

#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/Typewriter.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/UITexturePool.h"
#include "tutorial/scenario/intro/IntroUI.h"
#include "tutorial/scenario/intro/SkipUI.h"
#include "tutorial/scenario/methods/DialogueMethods.h"
#include "tutorial/scenario/methods/EffectMethods.h"
#include "tutorial/scenario/methods/ImageMethods.h"

namespace Scenario {

namespace {

// Creates a UI child and returns it, so calls can be nested to build a path such as "Scroll View"
// and then "Label_Text".
pf::SceneObject* Part(pf::SceneObject& parent, const std::string& name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// A typed-out text line under "Scroll View", as the talking screens read it.
void TypedText(pf::SceneObject& screen) {
    pf::SceneObject* text = Part(*Part(screen, "Scroll View"), "Label_Text");
    text->AddComponent<pf::ui::Label>();
    // At 30 characters a second a line of 60 characters takes two seconds to appear.
    text->AddComponent<pf::ui::Typewriter>()->charsPerSecond = 30;
}

// The guide's box at the foot of the screen; a tap anywhere ends its line.
void BuildDialogue(pf::SceneObject& root) {
    pf::SceneObject* dialogue = Part(root, "Dialogue");
    dialogue->AddComponent<pf::ui::Panel>()->SetDepth(2100);
    // The tap area has the size of the whole 1280 x 720 design screen, not that of the frame
    // below.
    dialogue->AddComponent<pf::BoxCollider2D>()->SetSize({1280.f, 720.f});
    pf::SceneObject* frame = Part(*dialogue, "Spr_Frame");
    frame->AddComponent<pf::ui::Sprite>()->SetDimensions(1000, 180);
    // With its pivot in the middle, the 180 high frame spans y -340 to -160, which leaves 20 units
    // above the screen's lower edge at -360.
    frame->transform()->SetLocalPosition({0.f, -250.f, 0.f});
    Part(*dialogue, "Label_Name")->AddComponent<pf::ui::Label>();
    Part(*dialogue, "Spr_CharProfile")->AddComponent<pf::ui::Sprite>();
    // This is a texture widget as well, but it sits outside "ImgPool", so the picture pool does
    // not collect it.
    Part(*dialogue, "Tex_CharProfile")->AddComponent<pf::ui::TextureWidget>();
    TypedText(*dialogue);
    dialogue->AddComponent<DialogueUI>();
}

void BuildConversation(pf::SceneObject& root) {
    pf::SceneObject* conversation = Part(root, "Conversation");
    conversation->AddComponent<pf::ui::Panel>();
    // Full width but 200 high: unlike the dialogue's, this tap area leaves the rest of the screen
    // uncovered.
    conversation->AddComponent<pf::BoxCollider2D>()->SetSize({1280.f, 200.f});
    Part(*conversation, "Label_Name")->AddComponent<pf::ui::Label>();
    Part(*conversation, "Spr_NameLine")->AddComponent<pf::ui::Sprite>();
    Part(*conversation, "Spr_Arrow")->AddComponent<pf::ui::Sprite>();
    TypedText(*conversation);
    conversation->AddComponent<ConversationUI>();
}

void BuildChoices(pf::SceneObject& root) {
    pf::SceneObject* choices = Part(root, "Choices");
    choices->AddComponent<pf::ui::Panel>();
    // Three buttons are the most a choice can offer with this tree. Each has its own tap area and
    // a "Label_Name" child for its text.
    for (const char* name : {"Select_01", "Select_02", "Select_03"}) {
        pf::SceneObject* button = Part(*choices, name);
        button->AddComponent<pf::ui::Sprite>();
        button->AddComponent<pf::BoxCollider2D>()->SetSize({600.f, 90.f});
        button->AddComponent<pf::ui::Button>();
        Part(*button, "Label_Name")->AddComponent<pf::ui::Label>();
    }
    choices->AddComponent<ChoiceUI>();
}

void BuildFadeAndFog(pf::SceneObject& root) {
    // The black screen (clear until a scenario fades out) and the eyelids, open.
    pf::SceneObject* fade = Part(root, "Fade");
    // The depth is 100 above the Dialogue panel's 2100; keep that order when changing either
    // number.
    fade->AddComponent<pf::ui::Panel>()->SetDepth(2200);
    pf::ui::Sprite* black = Part(*fade, "Spr_Fade")->AddComponent<pf::ui::Sprite>();
    black->SetDimensions(1280, 720);
    // The alpha is cleared on the black sprite and not on the panel, because the eyelids share the
    // panel.
    black->SetAlpha(0.f);
    for (const auto& [name, y] : {std::pair{"Spr_EyeUpper", 350.f}, std::pair{"Spr_EyeLower", -350.f}}) {
        pf::SceneObject* lid = Part(*fade, name);
        lid->AddComponent<pf::ui::Sprite>()->SetDimensions(1280, 400);
        lid->transform()->SetLocalPosition({0.f, y, 0.f});
    }
    fade->AddComponent<FadeUI>();
    pf::SceneObject* fog = Part(root, "Fog");
    fog->AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    Part(*fog, "Spr_Fog")->AddComponent<pf::ui::Sprite>();
    fog->AddComponent<FogUI>();
}

void BuildPictures(pf::SceneObject& root) {
    pf::SceneObject* pool = Part(root, "ImgPool");
    // The names "Img0" to "Img7" last until UITexturePool::Init renames the widgets to "free".
    for (int i = 0; i < kScenarioPictureWidgets; ++i) {
        pf::SceneObject* widget = Part(*pool, "Img" + std::to_string(i));
        widget->AddComponent<pf::ui::TextureWidget>()->SetAlpha(0.f);
        // The pool takes back a widget only if it has an alpha tween that is not enabled. Without
        // this component, or with it left enabled, these widgets would stay with their first image
        // id.
        widget->AddComponent<pf::ui::TweenAlpha>()->SetEnabled(false);
    }
    pool->AddComponent<ScreenCapture>();
    // Added after the widgets, since its Init collects the texture widgets it finds below this
    // object.
    pool->AddComponent<UITexturePool>();
    // Where the battle scenarios' explanations, hints and pointer go, in the
    // design screen's units around its centre (1280 x 720), over the HUD's parts.
    struct Marker {
        const char* name;
        float x, y;
    };
    // The screen's edges are at x -640 and 640 and y -360 and 360, so "attack" at (470, -250) lies
    // 170 from the right edge and 110 above the lower one. "fieldBtn1" shares that spot.
    static constexpr Marker kMarkers[] = {
        {"search", 0.f, 60.f},     {"popup", 0.f, -40.f},     {"attack", 470.f, -250.f}, {"rest", 470.f, -160.f},
        {"corpse", 0.f, 80.f},     {"inven", -470.f, -250.f}, {"navi", 470.f, 200.f},    {"location", -400.f, 300.f},
        {"fieldBtn1", 470.f, -250.f},
    };
    pf::SceneObject* markers = Part(root, "ObjectPosition");
    for (const Marker& marker : kMarkers)
        Part(*markers, marker.name)->transform()->SetLocalPosition({marker.x, marker.y, 0.f});
}

// The intro's title card and the skip button the hooks show.
void BuildIntroAndSkip(pf::SceneObject& root) {
    IntroUI::BuildTemplate(*Part(root, "Intro"));
    SkipUI::BuildTemplate(*Part(root, "SkipUI"));
}

} // namespace

// There is no check for a "Scenario" child that already exists: a second call under the same
// parent builds a second tree with its own interpreter and pool.
ScenarioManager* BuildScenarioRoot(pf::SceneObject& parent) {
    pf::SceneObject* root = Part(parent, "Scenario");
    BuildPictures(*root);
    BuildFadeAndFog(*root);
    BuildDialogue(*root);
    BuildConversation(*root);
    BuildChoices(*root);
    BuildIntroAndSkip(*root);
    return root->AddComponent<ScenarioManager>();
}

} // namespace Scenario
