// The templates of the character detail screen: the screen with its tab
// bars, pictures and parts ("UIL_CharacterDetail"), and the main page inside
// it. The skin card builds its own ("UIL_CharacterDetail_Item").
#include "battle/presentation/SkinRenderer.h"
#include "features/characters/detail/ZuUIL_CharacterDetail.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Ability_Skill.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Ability_State.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_ExperimentLog.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Normal.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Story.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Data_Voice.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Normal.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Part_Signature.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Skin.h"
#include "features/characters/detail/ZuUIL_CharacterDetail_Stat.h"
#include "features/characters/detail/ZuUIL_Share.h"
#include "lobby/shell/ZuUIL_DeadMark.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/widgets/ZuUIScrollView.h"

namespace {

using dw::templates::Caption;
using dw::templates::Hit;
using dw::templates::Place;

constexpr int kTabDepth = 20;
constexpr int kButtonDepth = 30;

// A tab: its "Selected" marker holding the selected caption, and the
// unselected caption beside it.
void Tab(pf::SceneObject& bar, const char* name, float x, const char* selectedLabel, const char* unselectedLabel) {
    pf::SceneObject* tab = Hit<pf::ui::Sprite>(bar, name, x, 0, 200, 80, kTabDepth)->gameObject();
    pf::SceneObject* selected = Place(*tab, "Selected", 0, 0);
    selected->AddComponent<pf::ui::Sprite>()->SetDepth(kTabDepth + 1);
    Caption(*selected, selectedLabel, 0, 0, kTabDepth + 2);
    Caption(*tab, unselectedLabel, 0, 0, kTabDepth + 1);
}

void TabBar(pf::SceneObject& root, const char* bar, float x, float y, float step, std::initializer_list<const char*> tabs,
            bool sub) {
    pf::SceneObject* holder = Place(root, bar, 0, y);
    for (const char* tab : tabs) {
        Tab(*holder, tab, x, sub ? "Label_Sub_Selected" : "Label_Selected",
            sub ? "Label_Sub_UnSelected" : "Label_UnSelected");
        x += step;
    }
}

// A character picture: the renderer, its flat texture and the holder of its rigs.
void Picture(pf::SceneObject& root, const char* name, float x) {
    pf::SceneObject* picture = Hit<pf::ui::Sprite>(root, name, x, 0, 600, 900, 5)->gameObject();
    pf::CreateChild(*picture, "Live2D", pf::TemplateRoot::UI);
    SkinRenderer::BuildPicture(*picture);
}

pf::SceneObject* Button(pf::SceneObject& parent, const char* name, float x, float y) {
    return Hit<pf::ui::Sprite>(parent, name, x, y, 200, 80, kButtonDepth)->gameObject();
}

void SkinList(pf::SceneObject& skin) {
    Caption(skin, "Label_Title", 0, 160, kButtonDepth);
    pf::SceneObject* view = Place(skin, "ScrollView", 0, 0);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion(pf::Vector4(0.f, 0.f, 600.f, 260.f));
    // Above the screen's own panel, so the skins' cards take the touches
    // where they lie over the character's picture.
    clip->SetDepth(5);
    view->AddComponent<ZuUIScrollView>()->movement = pf::ui::ScrollView::Movement::Horizontal;
    // The first card at the clip's left edge, as the list shows from its start.
    auto* grid = Place(*view, "Grid", -205, 0)->AddComponent<pf::ui::Grid>();
    grid->arrangement = pf::ui::Grid::Arrangement::Horizontal;
    grid->cellWidth = 190.f;
    grid->cellHeight = 270.f;
    skin.AddComponent<ZuUIL_CharacterDetail_Skin>();
}

} // namespace

// On the 1280 x 720 design screen (origin in the middle), below the tab bars
// (y 65 to 230): the share, parts and previous buttons down the left edge,
// the skins under the picture, the stats, purchase row and entry row down
// the right half, so nothing a player taps overlaps or leaves the screen.
void ZuUIL_CharacterDetail_Part_Normal::BuildTemplate(pf::SceneObject& root) {
    ZuUIL_CharacterDetail_Stat::BuildTemplate(*Place(root, "Stat", 450, 100));
    SkinList(*Place(root, "Skin", -300, -230));
    Button(root, "Button_PrevCharacter", -530, 20);
    Button(root, "Button_NextCharacter", 80, 20);
    Place(root, "Sprite_FreeTrial", -200, 350)->AddComponent<pf::ui::Sprite>()->SetDepth(kButtonDepth);
    pf::SceneObject* mark = Place(root, "DeadMark", -200, 0);
    ZuUIL_DeadMark::BuildTemplate(*mark);
    mark->AddComponent<ZuUIL_DeadMark>();

    pf::SceneObject* purchase = Place(root, "Purchase", 410, -150);
    Caption(*purchase, "Label_PurchaseTitle", 0, 60, kButtonDepth);
    Caption(*Button(*purchase, "Button_PurchaseGold", -110, 0), "Label_Gold", 0, 0, kButtonDepth + 1);
    Caption(*Button(*purchase, "Button_PurchaseGem", 110, 0), "Label_Gem", 0, 0, kButtonDepth + 1);

    pf::SceneObject* grid = Place(root, "Grid_Buttons", 100, -240);
    grid->AddComponent<pf::ui::Grid>()->cellWidth = 220.f;
    pf::SceneObject* ads = Button(*grid, "Button_Revival_Ads", 0, 0);
    Caption(*ads, "Label_Title", 0, 15, kButtonDepth + 1);
    Caption(*ads, "Label_Count", 0, -15, kButtonDepth + 1);
    pf::SceneObject* gold = Button(*grid, "Button_Revival_Gold", 220, 0);
    Caption(*gold, "Label_Title", 0, 15, kButtonDepth + 1);
    pf::SceneObject* price = Place(*gold, "Label_Price", 0, -15);
    price->AddComponent<pf::ui::Label>()->SetDepth(kButtonDepth + 1);
    Place(*price, "Sprite_Gold", -50, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kButtonDepth + 1);
    Caption(*Button(*grid, "Button_Entry", 440, 0), "Label_Title", 0, 0, kButtonDepth + 1);

    Caption(*Button(root, "Button_SkinPurchase", 300, -320), "Label_SkinPurchase", 0, 0, kButtonDepth + 1);
    pf::SceneObject* parts = Button(root, "Button_Parts", -530, -60);
    Place(*parts, "Sprite_PartsOff", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kButtonDepth + 1);
    Caption(*Place(root, "SkinExperienceRemainTime", 520, -330), "Label_RemainTime", 0, 0, kButtonDepth);
    Button(root, "Button_SkinShare", -530, 190);
    // The share card covers the screen; it opens from the share button.
    pf::SceneObject* share = Place(root, "UIL_Share", 0, 0);
    ZuUIL_Share::BuildTemplate(*share);
    share->SetActive(false);
    root.AddComponent<ZuUIL_CharacterDetail_Part_Normal>();
}

void ZuUIL_CharacterDetail::BuildTemplate(pf::SceneObject& root) {
    for (const char* background : {"NormalPartBG", "DataPartBG", "SignaturePartBG"})
        Place(root, background, 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(0);
    Place(root, "MainCharacter", -200, 0);
    Picture(root, "UIL_NormalSkinRenderer", -200);
    Picture(root, "UIL_DataSkinRenderer", -300);
    Picture(root, "UIL_SignatureSkinRenderer", -350);

    // The sub-tab bars stay active beside the main bar: a main tab clicks
    // its first sub-tab, which must be in its group by then.
    // Below the navigation bar's row (y 240 to 300), the sub-bars under the
    // main one side by side: both stay active, so neither may lie over the other.
    TabBar(root, "Tab_Main", -300, 190, 220, {"BTN_Normal", "BTN_Ability", "BTN_Signature", "BTN_Data"}, false);
    TabBar(root, "Tab_Ability", -525, 105, 210, {"BTN_State", "BTN_Skill"}, true);
    TabBar(root, "Tab_Data", -105, 105, 210, {"BTN_Data_Normal", "BTN_ExperimentLog", "BTN_Voice", "BTN_Story"}, true);

    ZuUIL_CharacterDetail_Part_Normal::BuildTemplate(*Place(root, "Part_Normal", 0, 0));
    ZuUIL_CharacterDetail_Part_Ability_State::BuildTemplate(*Place(root, "Part_Ability_State", 0, 0));
    ZuUIL_CharacterDetail_Part_Ability_Skill::BuildTemplate(*Place(root, "Part_Ability_Skill", 0, 0));
    ZuUIL_CharacterDetail_Part_Data_Normal::BuildTemplate(*Place(root, "Part_Data_Normal", 0, 0));
    ZuUIL_CharacterDetail_Part_Data_ExperimentLog::BuildTemplate(*Place(root, "Part_Data_ExperimentLog", 0, 0));
    ZuUIL_CharacterDetail_Part_Data_Voice::BuildTemplate(*Place(root, "Part_Data_Voice", 0, 0));
    ZuUIL_CharacterDetail_Part_Data_Story::BuildTemplate(*Place(root, "Part_Data_Story", 0, 0));
    ZuUIL_CharacterDetail_Part_Signature::BuildTemplate(*Place(root, "Part_Signature", 0, 0));
    root.AddComponent<ZuUIL_CharacterDetail>();
}
