// What a small screen of the kit prints in the headless view.
#include "tests/support/InputFixture.h"

#include "platform/engine/HeadlessView.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

using namespace pf;
using namespace pf::ui;

namespace {

class HeadlessViewTest : public uiinput::InputFixture {};

TEST_F(HeadlessViewTest, SmallScreenReadsWell) {
    auto* atlasGo = SceneObject::Create("Atlas");
    // The atlas object gets no parent, so it prints at the scene's top level, after Root and
    // everything under it.
    auto* atlas = atlasGo->AddComponent<Atlas>();
    SpriteData d;
    // The sprite below picks this entry by the same name, and the view prints the pair as
    // Atlas/frame.
    d.name = "frame";
    d.width = d.height = 20;
    atlas->AddSprite(d);

    // Both panels sit under Root, and their children are indented one level deeper in the expected
    // text.
    Panel* screen = MakePanel("Lobby", 1);
    auto* title = SceneObject::Create("Title");
    title->transform()->SetParent(screen->transform(), false);
    title->AddComponent<Label>()->SetText("Find a match");
    auto* play = MakeHit("Play", screen->gameObject(), 0, -100, 2);
    play->gameObject()->AddComponent<Button>();
    auto* shop = MakeHit<Sprite>("Shop", screen->gameObject(), 0, -200, 2);
    shop->SetAtlas(atlas);
    shop->SetSpriteName("frame");
    // Disabling the button also turns off its collider, so the Shop line shows both as disabled
    // while Play shows a plain BoxCollider and a Normal button.
    shop->gameObject()->AddComponent<Button>()->SetIsEnabled(false);
    auto* sound = MakeHit("Sound", screen->gameObject(), 200, -200, 2);
    // Switched on before the first frame, and still printed as on after it.
    sound->gameObject()->AddComponent<Toggle>()->Set(true);

    Panel* popup = MakePanel("Popup", 10);
    auto* text = SceneObject::Create("Text");
    text->transform()->SetParent(popup->transform(), false);
    text->AddComponent<Label>()->SetText("Server busy");
    // One frame runs before printing, so the text shows the screen after its components have
    // started.
    Step();

    // The order is the hierarchy's: the printer has no per-scene ordering,
    // so the popup reads as a panel of higher depth rather than coming first.
    EXPECT_EQ(HeadlessView::Render(),
              "scene Scene #0 (active)\n"
              "  UICam: Camera | UiCamera\n"
              "  Root\n"
              "    Lobby: Panel depth 1\n"
              "      Title: Label \"Find a match\"\n"
              "      Play: Widget 100x100 depth 2 | BoxCollider | Button Normal\n"
              "      Shop: Sprite Atlas/frame | BoxCollider(disabled) | Button disabled\n"
              "      Sound: Widget 100x100 depth 2 | BoxCollider | Toggle on\n"
              "    Popup: Panel depth 10\n"
              "      Text: Label \"Server busy\"\n"
              "  Atlas: Atlas\n");
}

} // namespace
