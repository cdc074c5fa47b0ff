/*
 * Builds the game-ready screen's object tree in code: the tabs, the info caption, the skin
 * renderer, two rows of start buttons, the loadout panel and one object per mode part. Small
 * helpers create a button or header and return the object that the next level hangs from, so
 * positions are relative to the parent. The object names are the contract with the screen classes,
 * which is why many come from their constants. The screen component goes on the root last, over a
 * finished tree.
 */
#include "lobby/gameready/GameReadyTemplate.h"

#include <string>

#include "lobby/gameready/GroupArrow.h"
#include "lobby/gameready/ZuUIL_GameReady.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_PvE.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_SinglePlay.h"
#include "lobby/gameready/ZuUIL_GameReadyPart_TeamRoom.h"
#include "lobby/loadout/GameReadySettingTemplate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using dw::templates::Caption;
using dw::templates::Hit;
using dw::templates::Place;

// Offsets in this file reach kButtonDepth + 2 and kModeDepth + 3, so the bands 10 to 12 and 20 to
// 23 never meet. Keep that gap when adding layers.
constexpr int kButtonDepth = 10;
constexpr int kModeDepth = 20;

// Returns the scene object and not the sprite, so callers can hang labels and marks under it.
pf::SceneObject* Button(pf::SceneObject& parent, const std::string& name, float x, float y, int depth) {
    return Hit<pf::ui::Sprite>(parent, name.c_str(), x, y, 200, 80, depth)->gameObject();
}

// A mode button of a group: its selection mark, icon and title.
pf::SceneObject* ModeButton(pf::SceneObject& grid, const char* name, float y) {
    pf::SceneObject* button = Button(grid, name, 0, y, kModeDepth);
    // Mark and icon share depth 21 and the title takes 22, which leaves 23 for extras such as the
    // rank button's lock.
    Place(*button, "Sprite_Selected_Bg", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kModeDepth + 1);
    Place(*button, "Sprite_Icon", -60, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kModeDepth + 1);
    Caption(*button, "Label_Title", 20, 0, kModeDepth + 2);
    return button;
}

// Returns the "Grid_Btns" child, not the header itself, so a group's mode buttons become its
// children. No grid component is added to it here; the y values passed to ModeButton do the
// spacing.
pf::SceneObject* GroupHeader(pf::SceneObject& table, const char* name, float y) {
    pf::SceneObject* header = Button(table, name, 0, y, kButtonDepth);
    Caption(*header, "Label", 0, 0, kButtonDepth + 1);
    dw::gameready::BuildGroupArrow(*header, 80, 0, kButtonDepth + 1);
    return Place(*header, "Grid_Btns", 0, -100);
}

void BuildMultiPlay(pf::SceneObject& part) {
    pf::SceneObject* table = Place(part, "Table_MultiPlay", -500, 120);
    table->AddComponent<pf::ui::Table>();

    // The classic group's last button ends up at 0 - 100 - 200 = -300 in the table, one 100 step
    // above the team header at -400. A fourth mode here would land on that header, so the team
    // group would have to move down.
    pf::SceneObject* classic = GroupHeader(*table, "Btn_ClassicGame", 0);
    pf::SceneObject* rank = ModeButton(*classic, "Btn_RankMode", 0);
    Place(*rank, "Sprite_LockIcon", 80, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kModeDepth + 3);
    pf::SceneObject* promotion = Place(*rank, "Promotion", 0, -30);
    pf::SceneObject* icons = Place(*promotion, "PromotionIcons", 0, 0);
    // Gives Sprite_Round_01 to Sprite_Round_03 at x 20, 40 and 60. The "0" is a fixed prefix, so
    // the naming holds for single digits only.
    for (int i = 1; i <= 3; ++i) {
        pf::SceneObject* round = Place(*icons, ("Sprite_Round_0" + std::to_string(i)).c_str(), 20.f * i, 0);
        Place(*round, "Sprite_Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kModeDepth + 3);
    }
    Caption(*promotion, "Label_RP", 0, -10, kModeDepth + 3);
    Caption(*promotion, "Label_PromotionRP", 0, -20, kModeDepth + 3);
    // Spelled differently from the team group's "Btn_NormalMode"; a lookup by name needs each
    // exactly as it stands.
    ModeButton(*classic, "Btn_NomalMode", -100);
    ModeButton(*classic, "Btn_PrivateMode", -200);

    pf::SceneObject* team = GroupHeader(*table, "Btn_TeamGame", -400);
    ModeButton(*team, "Btn_NormalMode", 0);
    ModeButton(*team, "Btn_TogetherMode", -100);
    // "Btn_PrivateMode" exists in both groups, so it has to be looked up from its own group and
    // not from the table.
    ModeButton(*team, "Btn_PrivateMode", -200);
}

// --- the unit popup and help buttons ---
// A vertical list of the help panel; the list finds its container when it
// wakes, so the container comes first.
void HelpList(pf::SceneObject& help, const char* name, float x) {
    pf::SceneObject* view = Place(help, name, x, 0);
    view->AddComponent<pf::ui::Panel>();
    Place(*view, "Grid", 0, 0)->AddComponent<pf::ui::Grid>()->arrangement = pf::ui::Grid::Arrangement::Vertical;
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
}

// The expedition tab: start buttons, difficulty toggles, the ticket board,
// the membership and booster icons and the prologue's replay.
void BuildPvE(pf::SceneObject& pve) {
    using Part = ZuUIL_GameReadyPart_PvE;
    Button(pve, Part::kStartButton, 0, -300, kButtonDepth);
    // Lies exactly on the plain start button at the same depth, so the two are alternatives and
    // only one should be visible at a time.
    pf::SceneObject* membershipStart = Button(pve, Part::kMembershipStartButton, 0, -300, kButtonDepth);
    Caption(*membershipStart, "Label", 0, 0, kButtonDepth + 1);
    const char* difficulties[] = {Part::kEasyButton, Part::kNormalButton, Part::kHardButton};
    for (int i = 0; i < 3; ++i) {
        // The factor 1 - i runs 1, 0, -1, which puts easy at x -250, normal at 0 and hard at 250.
        pf::SceneObject* button = Button(pve, difficulties[i], -250.f * (1 - i), -150, kButtonDepth);
        // Both states carry their own label at the same spot, so a text change has to reach both
        // and one state has to be hidden.
        Caption(*Place(*button, "Selected", 0, 0), "Label", 0, 0, kButtonDepth + 1);
        Caption(*Place(*button, "UnSelected", 0, 0), "Label", 0, 0, kButtonDepth + 1);
    }
    pf::SceneObject* board = Place(pve, Part::kTicketBoard, -400, 300);
    Caption(*board, "Label_TicketCount", 0, 0, kButtonDepth);
    // Background of the time label: same position, one depth lower.
    Place(*board, "Sprite_Bg_02", 0, -40)->AddComponent<pf::ui::Sprite>()->SetDepth(kButtonDepth);
    Caption(*board, "Label_Time", 0, -40, kButtonDepth + 1);
    Button(*board, "Button_TicketAdd", 120, 0, kButtonDepth);
    const char* icons[] = {"Button_PvEMembership", "Button_PvEBooster"};
    for (int i = 0; i < 2; ++i) {
        pf::SceneObject* icon = Button(pve, icons[i], 300.f + 100.f * i, 300, kButtonDepth);
        // The on and off pictures overlap at equal depth, so showing a state means hiding the
        // other picture.
        Place(*icon, "Sprite_On", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kButtonDepth + 1);
        Place(*icon, "Sprite_Off", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kButtonDepth + 1);
    }
    Button(pve, Part::kPrologueButton, 400, -300, kButtonDepth);
    // --- prologue ---
    Caption(*Button(pve, Part::kShopButton, 400, -200, kButtonDepth), "Label_Button_Shop", 0, 0, kButtonDepth + 1);
    Caption(*Button(pve, Part::kRankButton, 400, -100, kButtonDepth), "Label_Rank", 0, 0, kButtonDepth + 1);
    // Just a placed object with a label: unlike the lists made by HelpList, it gets no panel and
    // no scroll component here.
    Caption(*Place(pve, "ScrollView", -400, 100), "Label", 0, 0, kButtonDepth);
    // --- the unit popup and help buttons ---
    Caption(*Button(pve, Part::kCharacterInfoButton, -400, -200, kButtonDepth), "Label_CharacterInfo", 0, 0,
            kButtonDepth + 1);
    Button(pve, Part::kHelpButton, -400, -100, kButtonDepth);
    Caption(*Place(pve, Part::kMainUI, 0, 350), "Label", 0, 0, kButtonDepth);
    // The help panel: its title, chapter list, page list and back button.
    pf::SceneObject* help = Place(pve, Part::kHelpUI, 0, 0);
    Caption(*help, "Label_Title", 0, 300, kButtonDepth);
    // Both lists leave this template with empty grids.
    HelpList(*help, "ScrollView_Contents", -400);
    HelpList(*help, "ScrollView_SubContents", 200);
    Button(*help, "Button_Back", -500, 300, kButtonDepth);
}

} // namespace

// The tabs' row and the mode groups lie in the design screen (1280 x 720,
// the origin in the middle) below the navigation bar's row (y 240 to 300):
// the tabs and the groups on the left, the loadout panel on the right, the
// start buttons along the bottom, the first at the bottom right corner.
void BuildGameReadyTemplate(pf::SceneObject& root) {
    using Screen = ZuUIL_GameReady;
    pf::SceneObject* tabs = Place(root, Screen::kTab, 0, 190);
    // The order follows the object numbers, not the screen: from left to right the tabs are
    // multi-play (-520), single-play (-300) and expedition (-80). tabX and tabNames are paired by
    // index, so reorder them together.
    const float tabX[] = {-520, -80, -300}; // objects 01, 02, 03: multi-play, expedition, single-play
    const char* tabNames[] = {Screen::kTabMultiPlay, Screen::kTabPvE, Screen::kTabSinglePlay};
    for (int i = 0; i < 3; ++i) {
        pf::SceneObject* tab = Button(*tabs, tabNames[i], tabX[i], 0, kButtonDepth);
        // "Selected" is the tab's mark of the chosen tab, its label inside it.
        pf::SceneObject* selected = Place(*tab, "Selected", 0, 0);
        selected->AddComponent<pf::ui::Sprite>()->SetDepth(kButtonDepth + 1);
        Caption(*selected, "Label_Selected", 0, 0, kButtonDepth + 2);
        Caption(*tab, "Label_UnSelected", 0, 0, kButtonDepth + 1);
    }
    Caption(*Place(root, Screen::kInfo, 400, 100), "Label", 0, 0, kButtonDepth);

    // The battle presentation's renderer, where that module registered it.
    pf::SceneObject* picture = Place(root, Screen::kSkinRenderer, 0, 0);
    pf::CreateChild(*picture, "Texture", pf::TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    // Added by its registered name, so this file needs no header of that module. The "Texture"
    // child is built first and is already there when the component arrives.
    picture->AddComponent(std::string_view("SkinRenderer"));

    pf::SceneObject* limited = Place(root, Screen::kLimitedRow, 530, -310);
    for (int i = 1; i <= Screen::kLimitedButtons; ++i) {
        // Numbering starts at 1 and runs leftwards: button 1 is at x 530, button 2 at 530 - 230 =
        // 300. With a width of 200 that leaves 30 between neighbours.
        pf::SceneObject* button = Button(*limited, Screen::MainButtonName(i), -230.f * (i - 1), 0, kButtonDepth);
        Caption(*button, "Label", 0, 10, kButtonDepth + 1);
        Caption(*button, "Label_Limited", 0, -20, kButtonDepth + 1);
    }
    // Same place as the limited row and the same MainButtonName names, so one row shows at a time
    // and a button must be looked up from its row.
    pf::SceneObject* normal = Place(root, Screen::kNormalRow, 530, -310);
    for (int i = 1; i <= Screen::kNormalButtons; ++i) {
        pf::SceneObject* button = Button(*normal, Screen::MainButtonName(i), -230.f * (i - 1), 0, kButtonDepth);
        Caption(*button, "Label", 0, 0, kButtonDepth + 1);
    }

    BuildGameReadySettingTemplate(*Place(root, Screen::kSetting, 400, 0), ZuE_UI_SCENE::L_GameReady);

    // Each part's object sits at the origin, so the positions inside a part read directly as
    // design-screen coordinates.
    BuildMultiPlay(*Place(root, "Part_MultiPlay", 0, 0));
    pf::SceneObject* pve = Place(root, "Part_PvE", 0, 0);
    BuildPvE(*pve);
    ZuUIL_GameReadyPart_SinglePlay::BuildTemplate(*Place(root, "Part_SinglePlay", 0, 0));
    ZuUIL_GameReadyPart_TeamRoom::BuildTemplate(*Place(root, "Part_TeamRoom", 0, 0));

    // Last on purpose: whatever the screen looks up by name when it wakes already exists. Add new
    // objects above this line.
    root.AddComponent<ZuUIL_GameReady>();
}
