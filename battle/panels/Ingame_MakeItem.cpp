/*
 * Builds and runs the crafting panel: one chosen item with its recipe tree, the items it can be
 * crafted into, and the areas where it can be found. BuildTemplate creates the widgets under fixed
 * names, and FindParts and BindButtons later find them again by the same paths, so a renamed node
 * must change in both places. A tap on a node or row pushes the item being left onto a history
 * stack, then refills the sections for the new item; the back button pops that stack. CurrentItem
 * is the shared state that the craft, request and target buttons act on. Crafting goes through the
 * socket when there is one and is otherwise worked out locally on the scenario player.
 */
#include "battle/panels/Ingame_MakeItem.h"

#include <algorithm>
#include <exception>
#include <tuple>
#include <utility>

#include "battle/connection/records/TeamAlertType.h"
#include "battle/facade/Ingame_Socket.h"
#include "battle/panels/Ingame_MiniMap.h"
#include "battle/panels/Ingame_TreeNavigator.h"
#include "battle/panels/PanelParts.h"
#include "battle/panels/items/Item_Properties.h"
#include "battle/session/hud/Ingame_Basic.h"
#include "battle/session/panels/Ingame_MainCollider.h"
#include "battle/session/state/GameContext.h"
#include "battle/session/state/Ingame.h"
#include "battle/session/state/IngameEventManager.h"
#include "battle/session/state/PlayerContext.h"
#include "battle/session/state/ScenarioPlayerContext.h"
#include "core/app/BackKeyControl.h"
#include "core/config/GlobalConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "data/tables/FieldTypeDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ItemDB.h"
#include "data/tables/ItemData.h"
#include "data/tables/SkillDB.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/KitTweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/WrapContent.h"
#include "ui/TemplateParts.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/OvikUIRecyclePool.h"

using Duskwarden::Model::FieldItem;
using Duskwarden::Model::ItemType;
using Duskwarden::Model::MapType;

namespace {

// The Korean texts double as lookup keys: they are passed to LocalizationDB::Dynamic when shown,
// so rewording one here also changes the key that is looked up.
constexpr const char* kMakeTitle = "뭔가 만들어 볼 수 있을 것 같은데...";
constexpr const char* kNoPreviousItem = "이전에 선택한 아이템이 없어";
constexpr const char* kMakeItemInventoryFull = "인벤토리가 가득 찼어";
constexpr int kTeamMode = 40;
constexpr int kTeamPrivateMode = 41;
constexpr int kMakeItemHackingDevice = 53009;
constexpr pf::Color32 kMakeDisabledSprite{0x8C, 0x8C, 0x8C, 255};
constexpr pf::Color32 kMakeDisabledLabel{0xA6, 0xA6, 0xA6, 255};
constexpr pf::Color32 kLineOn{255, 255, 255, 255};
constexpr pf::Color32 kLineOff{146, 146, 146, 255};
constexpr pf::Vector3 kDropDetailLeft{-152.f, -95.f, 0.f};

// The line sprites of a side group, in the order LineSide keeps them.
constexpr std::array<const char*, 5> kSideLines = {"Line_Top", "Line_LeftMid", "Line_LeftBot", "Line_RightMid",
                                                   "Line_RightBot"};

// The session helpers below return null, or MapType::NONE, while no session is running, so callers
// can ask at any time and have to handle the empty answer.
Ingame* MakeItemSession() { return Ingame::inst(); }
GameContext* Game() { return MakeItemSession() ? MakeItemSession()->game.get() : nullptr; }
PlayerContext* Player() { return MakeItemSession() ? MakeItemSession()->player.get() : nullptr; }
Ingame_Basic* Hud() { return Ingame_Panel<Ingame_Basic>::inst(); }
MapType CurrentMap() { return Game() ? Game()->GetMapType() : MapType::NONE; }
// False as well when there is no game, so code that branches on it then takes the path of the
// other modes.
bool MakeItemIsTeamMode() {
    const GameContext* game = Game();
    return game && (game->PlayMode() == kTeamMode || game->PlayMode() == kTeamPrivateMode);
}

// Without a HUD the answer is false, so nodes and rows set up before the HUD exists come out grey.
bool CanCraftNow(const ItemData& item) {
    const Ingame_Basic* hud = Hud();
    return hud && hud->HaveItemMaterialInInventory(item, true);
}
// Takes null, which lets SetupTree pass a material that was not found and get "not held" back.
bool HeldAnywhere(const ItemData* item) {
    const Ingame_Basic* hud = Hud();
    return item && hud && hud->HaveItemAll(item->code);
}

using dw::parts::At;
using dw::parts::ObjectAt;
// The setters below look the object up at the time of the call and do nothing if it is gone or was
// never found. That is why parts a template node leaves out need no special case at the call
// sites.
void SetActive(const pf::Ref<pf::SceneObject>& object, bool active) {
    if (pf::SceneObject* live = object.Get()) live->SetActive(active);
}
bool ActiveSelf(const pf::Ref<pf::SceneObject>& object) {
    const pf::SceneObject* live = object.Get();
    return live && live->ActiveSelf();
}
void MakeItemSetText(const pf::Ref<pf::ui::Label>& label, const std::string& text) {
    if (pf::ui::Label* live = label.Get()) live->SetText(text);
}
template <class W>
void SetColor(const pf::Ref<W>& widget, pf::Color color) {
    if (W* live = widget.Get()) live->SetColor(color);
}
void SetLine(const pf::Ref<pf::ui::Sprite>& line, bool on) {
    if (pf::ui::Sprite* live = line.Get()) live->SetColor32(on ? kLineOn : kLineOff);
}
// A null item removes the texture from the widget, which the clear methods and OnClearTextureRf
// rely on.
void SetIcon(const pf::Ref<pf::ui::TextureWidget>& icon, const ItemData* item) {
    if (pf::ui::TextureWidget* live = icon.Get()) live->SetMainTexture(item ? item->GetIconTexture() : nullptr);
}
// The arguments are in the reverse order of the output: {1} is the colour, put in brackets in
// front as a label colour tag, and {0} is the name. A name "Bow" with colour "FFCC00" gives
// "[FFCC00]Bow".
std::string NameWithGrade(const ItemData& item, bool grey) {
    return pf::Format("[{1}]{0}", item.GetItemName(), item.GetGradeColor(grey));
}

// Grey and untouchable, or in colour and touchable.
void SetUsable(const pf::Ref<ZuUIButton>& button, bool usable) {
    // Both halves are needed: the grey scale only changes the look, while the disabled collider is
    // what stops the taps.
    ZuUIButton* live = button.Get();
    if (!live) return;
    live->GrayScale(!usable);
    if (auto* area = live->GetComponent<pf::BoxCollider>()) area->SetEnabled(usable);
}

// The parts a template node of the tree or the higher list carries.
// A node's cell is as wide as the higher list's step, less a gap.
constexpr int kMakeItemNodeSize = 160;
constexpr int kMakeItemDepth = 10;

// The child names here are the ones ItemSetObj::Find and HighRankInfo::Find look up. The focus and
// have marks start inactive and are switched on later by the tree setup. With withCount false
// there is no Label_MakeCount, so the count text set for such a node goes nowhere. The property is
// handed back through out so that the caller can number the node; out may be null.
pf::SceneObject* Node(pf::SceneObject& parent, const std::string& name, bool withCount, const ButtonProperty** out) {
    using pf::TemplateRoot;
    pf::SceneObject* node = dw::templates::Hit<pf::ui::Sprite>(parent, name.c_str(), 0.f, 0.f, kMakeItemNodeSize,
                                                               kMakeItemNodeSize, kMakeItemDepth, TemplateRoot::UI)
                                ->gameObject();
    node->AddComponent<ZuUIButton>();
    auto* property = node->AddComponent<ButtonProperty>();
    if (out) *out = property;
    for (const char* part : {"Spr_Focus", "Spr_Have"}) pf::CreateChild(*node, part, TemplateRoot::UI)->SetActive(false);
    pf::CreateChild(*node, "Label_Name", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(*node, "Label_Point", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(*node, "Spr_BG", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    if (withCount) pf::CreateChild(*node, "Label_MakeCount", TemplateRoot::UI)->AddComponent<pf::ui::Label>();
    pf::CreateChild(*node, "Tx_Icon", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    return node;
}

// Returns the button object so that a caller can hang a label under it. The name matters, because
// BindButtons finds the button by its path, and the ButtonProperty is there for handlers that need
// to know which button was tapped.
pf::SceneObject* MakeItemButton(pf::SceneObject& parent, const std::string& name, float x, float y, int w = 200,
                                int h = 80) {
    pf::SceneObject* button = dw::templates::Hit<pf::ui::Sprite>(parent, name.c_str(), x, y, w, h, kMakeItemDepth,
                                                                 pf::TemplateRoot::UI)
                                  ->gameObject();
    button->AddComponent<ZuUIButton>();
    button->AddComponent<ButtonProperty>();
    return button;
}

pf::ui::Label* MakeItemLabelChild(pf::SceneObject& parent, const std::string& name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI)->AddComponent<pf::ui::Label>();
}

} // namespace

// --- ItemSetObj ---

void ItemSetObj::Find(pf::SceneObject* root) {
    // Keeps references to the parts that Node built under this root. Bottom nodes are built
    // without a count label, so their MakeCount stays empty.
    pf::Transform* at = root ? root->transform() : nullptr;
    Parent = pf::Ref<pf::SceneObject>(root);
    Focus = ObjectAt(at, "Spr_Focus");
    Have = ObjectAt(at, "Spr_Have");
    IconBG = At<pf::ui::Sprite>(at, "Spr_BG");
    Name = At<pf::ui::Label>(at, "Label_Name");
    Point = At<pf::ui::Label>(at, "Label_Point");
    MakeCount = At<pf::ui::Label>(at, "Label_MakeCount");
    Icon = At<pf::ui::TextureWidget>(at, "Tx_Icon");
}

// Fills texts and icon but leaves visibility, marks and grey state to the caller. It has to run
// before SetGray, which rewrites the name from currentItem and would otherwise use the item shown
// before.
void ItemSetObj::SetupInfo(const ItemData* item) {
    if (!item) {
        ClearItem();
        return;
    }
    currentItem = item;
    MakeItemSetText(Name, NameWithGrade(*item, false));
    MakeItemSetText(Point, item->GetCompletePoint());
    MakeItemSetText(MakeCount, LocalizationDB::StringFormat("{0}개", item->initialBundleQty));
    SetIcon(Icon, item);
}

// Empties the content only: the node stays as visible as it was and keeps its focus and have
// marks, so SetupTree switches those separately.
void ItemSetObj::ClearItem() {
    currentItem = nullptr;
    MakeItemSetText(Name, {});
    MakeItemSetText(Point, {});
    MakeItemSetText(MakeCount, {});
    SetIcon(Icon, nullptr);
}

// Changes the icon's grey mode and then the tints and the name colour, so a caller needs just this
// one call for the whole look.
void ItemSetObj::SetGray(bool gray) {
    if (pf::ui::TextureWidget* icon = Icon.Get()) icon->SetGray(gray);
    SetupGradeHaveColor(!gray);
}

// The grade colour is part of the name text, so changing it means building the text again; with no
// current item the text is left alone. The point label fades to color_Quater where the icon and
// its background fade to color_Half.
void ItemSetObj::SetupGradeHaveColor(bool have) {
    if (currentItem) MakeItemSetText(Name, NameWithGrade(*currentItem, !have));
    const pf::Color tint = have ? GlobalConfig::color_Full : GlobalConfig::color_Half;
    SetColor(Icon, tint);
    SetColor(IconBG, tint);
    SetColor(Point, have ? GlobalConfig::color_Full : GlobalConfig::color_Quater);
}

// The leading :: is needed here and below: inside the class the member SetActive hides the free
// function of the same name.
void ItemSetObj::SetActive(bool active) { ::SetActive(Parent, active); }
void ItemSetObj::SetActiveHave(bool active) { ::SetActive(Have, active); }
// The mark's own active flag serves as the record of whether the item is held. SetupTree reads it
// back to colour the lines, so the mark must be set before the lines that depend on it.
bool ItemSetObj::GetActiveHave() const { return ActiveSelf(Have); }
void ItemSetObj::SetActiveFocus(bool active) { ::SetActive(Focus, active); }
bool ItemSetObj::IsActive() const { return ActiveSelf(Parent); }

// --- HighRankInfo ---

void HighRankInfo::Find(pf::SceneObject* root) {
    // The focus sprite sits under Spr_BG and not directly under the row, because BuildTemplate
    // adds it there after Node has made the common parts.
    pf::Transform* at = root ? root->transform() : nullptr;
    Parent = pf::Ref<pf::SceneObject>(root);
    ItemBG = At<pf::ui::Sprite>(at, "Spr_BG");
    Icon = At<pf::ui::TextureWidget>(at, "Tx_Icon");
    Name = At<pf::ui::Label>(at, "Label_Name");
    Point = At<pf::ui::Label>(at, "Label_Point");
    focus = At<pf::ui::Sprite>(at, "Spr_BG/focus");
}

// Names count from 0 here, while the template's rows count from 1. After the first call the
// template's paths no longer match the rows, so lookups by path have to be done before.
void HighRankInfo::SetupName(int index) {
    if (pf::SceneObject* row = Parent.Get()) row->SetName(pf::Format("HighRankItem_{0}", index));
}

// Draws a row in one of two ways, by whether the item can be crafted now: full colour with a
// pooled "new" mark, or grey without one. Rows are reused while scrolling, so both branches must
// undo what the other left behind.
void HighRankInfo::SetupInfo(const ItemData* item) {
    if (!item) {
        ClearItem();
        return;
    }
    currentItem = item;
    MakeItemSetText(Point, item->GetCompletePoint());
    SetIcon(Icon, item);
    const bool craftable = CanCraftNow(*item);
    SetGray(!craftable);
    const pf::Color tint = craftable ? GlobalConfig::color_Full : GlobalConfig::color_Half;
    SetColor(Icon, tint);
    SetColor(ItemBG, tint);
    SetColor(Point, craftable ? GlobalConfig::color_Full : GlobalConfig::color_Quater);
    if (!craftable) {
        MakeItemSetText(Name, NameWithGrade(*item, true));
        // The mark goes back to the pool before the reference is dropped; the other way round the
        // row would lose its only handle on the mark and it would stay on the row.
        if (OvikUIRecycle_NewIcon* mark = newMark.Get()) mark->Return();
        newMark.Reset();
        return;
    }
    MakeItemSetText(Name, pf::Format("[{1}]{0}", StringUtil::GetAddedFirstNewLine(item->GetItemName(), 14),
                                     item->GetGradeColor(false)));
    // Setup runs again each time the row is refilled, so a mark is fetched only if the row has
    // none yet; without this check marks would pile up on one row.
    if (!newMark && Parent)
        if (OvikUIRecyclePool* pool = OvikUIRecyclePool::instance()) {
            newMark = pf::Ref<OvikUIRecycle_NewIcon>(pool->GetUI<OvikUIRecycle_NewIcon>(Parent->transform()));
            if (OvikUIRecycle_NewIcon* mark = newMark.Get()) mark->SetLocalPos(-7.5f, 18.5f);
        }
}

// The focus sprite is the opposite of grey: it is on for a row that can be crafted now and off for
// the others.
void HighRankInfo::SetGray(bool gray) {
    if (pf::ui::Sprite* mark = focus.Get()) mark->gameObject()->SetActive(!gray);
    if (pf::ui::TextureWidget* icon = Icon.Get()) icon->SetGray(gray);
}

void HighRankInfo::ClearItem() {
    currentItem = nullptr;
    MakeItemSetText(Name, {});
    MakeItemSetText(Point, {});
    SetIcon(Icon, nullptr);
}

// --- the template ---

void Ingame_MakeItem::BuildTemplate(pf::SceneObject& root) {
    using pf::TemplateRoot;
    // Over the HUD and the item popup it is opened from.
    auto* panel = root.AddComponent<pf::ui::Panel>();
    // Starts invisible, as does the search view below.
    panel->SetAlpha(0.f);
    panel->SetDepth(30);
    MakeItemLabelChild(root, "TitleLabel");
    pf::SceneObject* make = pf::CreateChild(root, "MakeParent", TemplateRoot::UI);
    make->AddComponent<pf::ui::Panel>();
    pf::SceneObject* search = pf::CreateChild(root, "SearchParent", TemplateRoot::UI);
    search->AddComponent<pf::ui::Panel>()->SetAlpha(0.f);
    // Forward ends on the make view: its fade rises, the search view's falls.
    for (auto [view, from, to] : {std::tuple{make, 0.f, 1.f}, std::tuple{search, 1.f, 0.f}}) {
        // The tweens are added disabled so that they do not start by themselves;
        // SetActiveMakeOrSearch plays both in the same direction. Forward takes make from 0 to 1
        // and search from 1 to 0, and playing backwards swaps them, so one flag is enough to
        // change views.
        auto* fade = view->AddComponent<pf::ui::TweenAlpha>();
        fade->from = from;
        fade->to = to;
        fade->SetEnabled(false);
    }
    BuildSearchView(*search);

    // The higher items in a row along the top, the chosen item below them
    // with its buttons along the bottom edge; back and search in the top left corner.
    pf::SceneObject* high = dw::templates::Place(*make, "HighRank", -430.f, 170.f, TemplateRoot::UI);
    high->AddComponent<pf::ui::Panel>();
    high->AddComponent<pf::ui::ScrollView>()->movement = pf::ui::ScrollView::Movement::Horizontal;
    pf::SceneObject* grid = pf::CreateChild(*high, "Grid", TemplateRoot::UI);
    // The step between rows is 172 and a row is kMakeItemNodeSize, 160, wide, which leaves a gap
    // of 12. Changing one without the other makes rows overlap or drift apart.
    grid->AddComponent<pf::ui::WrapContent>()->itemSize = 172;
    // MAX_COUNT rows are made once and reused for a list of any length. Row names count from 1 but
    // optionNumber counts from 0, since it is an index into the sorted list: HighRankItem_1
    // carries 0.
    for (int i = 1; i <= MAX_COUNT; ++i) {
        const ButtonProperty* property = nullptr;
        pf::SceneObject* row = Node(*grid, pf::Format("HighRankItem_{0}", i), false, &property);
        pf::CreateChild(*row->transform()->Find("Spr_BG")->gameObject(), "focus", TemplateRoot::UI)
            ->AddComponent<pf::ui::Sprite>();
        // The property is const only through the pointer Node hands out; the component itself was
        // created non-const a moment ago, so writing through the cast is well defined.
        const_cast<ButtonProperty*>(property)->optionNumber = i - 1;
    }
    MakeItemButton(*make, "Return", -575.f, 305.f, 90, 70);
    MakeItemButton(*make, "Btn_Search", -475.f, 305.f, 90, 70);
    pf::SceneObject* current = pf::CreateChild(*make, "CurrentItem", TemplateRoot::UI);
    pf::SceneObject* name = pf::CreateChild(*current, "Name", TemplateRoot::UI);
    for (const char* label : {"Label_Name", "Label_Point", "Label_Compare"}) MakeItemLabelChild(*name, label);
    pf::SceneObject* desc = pf::CreateChild(*current, "ItemDesc", TemplateRoot::UI);
    MakeItemLabelChild(*desc, "Label_Item");
    MakeItemButton(*current, "AbilityIcon", -420.f, -100.f, 70, 70);
    pf::SceneObject* ability = pf::CreateChild(*current, "AbilityDesc", TemplateRoot::UI);
    MakeItemLabelChild(*ability, "Label_Ability");
    pf::SceneObject* set = pf::CreateChild(*current, "ItemSet", TemplateRoot::UI);
    pf::CreateChild(*set, "Tx_Icon", TemplateRoot::UI)->AddComponent<pf::ui::TextureWidget>();
    // The label has to be a child of the button, because FindParts looks for it at
    // Btn_Make/Label_Produce; the target button below follows the same pattern.
    MakeItemLabelChild(*MakeItemButton(*current, "Btn_Make", 420.f, -275.f), "Label_Produce");
    MakeItemLabelChild(*MakeItemButton(*current, "Btn_Target", 190.f, -275.f), "Label_Target");
    MakeItemButton(*current, "Btn_Request", -40.f, -275.f);
    MakeItemLabelChild(*current, "loadingCapacity");
    Item_Properties::Build(*pf::CreateChild(*current, "Properties", TemplateRoot::UI), 4);
    MakeItemLabelChild(*make, "HighRank_Label");
    pf::SceneObject* drop = pf::CreateChild(*make, "DropInfo", TemplateRoot::UI);
    MakeItemLabelChild(*drop, "Label_Drop");
    MakeItemLabelChild(*drop, "Label_Detail");
    // Each place shows its area and count; its "Btn_Move" is the tap that
    // moves there, which tutorials find by path.
    float placeY = -190.f;
    for (const char* place : {"Place_1", "Place_2"}) {
        pf::SceneObject* shown = dw::templates::Place(*drop, place, -450.f, placeY, TemplateRoot::UI);
        // The two places are stacked downwards: the first at -190, the second at -275.
        placeY -= 85.f;
        shown->AddComponent<pf::ui::Sprite>();
        MakeItemLabelChild(*shown, "Label_Place");
        MakeItemLabelChild(*shown, "Label_Count");
        MakeItemButton(*shown, "Btn_Move", 0.f, 0.f, 140, 70);
    }
    pf::SceneObject* tree = pf::CreateChild(*make, "MakeTree", TemplateRoot::UI);
    // The tree's frame, behind its nodes.
    pf::CreateChild(*tree, "Box", TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    // optionText names the level of the tree and optionNumber the place in it, counted from 1. The
    // click handlers turn that pair back into a node, so these strings must match the ones they
    // compare with.
    const ButtonProperty* property = nullptr;
    Node(*tree, "Top_ItemSet", true, &property);
    const_cast<ButtonProperty*>(property)->optionText = "Top";
    const_cast<ButtonProperty*>(property)->optionNumber = 1;
    for (int i = 1; i <= 2; ++i) {
        Node(*tree, pf::Format("Middle_ItemSet_{0}", i), true, &property);
        const_cast<ButtonProperty*>(property)->optionText = "Middle";
        const_cast<ButtonProperty*>(property)->optionNumber = i;
    }
    for (int i = 1; i <= 4; ++i) {
        // The lowest level has no count label, unlike the two levels above it.
        Node(*tree, pf::Format("Bottom_ItemSet_{0}", i), false, &property);
        const_cast<ButtonProperty*>(property)->optionText = "Bottom";
        const_cast<ButtonProperty*>(property)->optionNumber = i;
    }
    pf::SceneObject* lines = pf::CreateChild(*tree, "LineSet", TemplateRoot::UI);
    pf::SceneObject* top = pf::CreateChild(*lines, "Top", TemplateRoot::UI);
    for (const char* line : {"Line_Top", "Line_Left", "Line_Right"})
        pf::CreateChild(*top, line, TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    for (const char* side : {"Left", "Right"}) {
        pf::SceneObject* group = pf::CreateChild(*lines, side, TemplateRoot::UI);
        for (const char* line : kSideLines)
            pf::CreateChild(*group, line, TemplateRoot::UI)->AddComponent<pf::ui::Sprite>();
    }
    MakeItemLabelChild(*tree, "Label_NoMake");
    pf::SceneObject* more = pf::CreateChild(*tree, "More", TemplateRoot::UI);
    // The two-digit format gives More_01 to More_04, and FindParts builds the same names. They are
    // plain objects, shown when the bottom node at that place has a recipe of its own.
    for (int i = 1; i <= 4; ++i) pf::CreateChild(*more, pf::Format("More_{0:00}", i), TemplateRoot::UI);
    MakeItemLabelChild(*make, "Label_NoHighRank");
    // The component comes last, when the parts built above are already there for it to find by
    // path.
    root.AddComponent<Ingame_MakeItem>();
    root.SetActive(false);
}

// --- lifecycle ---

void Ingame_MakeItem::_OnCreate() {
    // FindParts has to come before the durations are set, because the tween references are empty
    // until then.
    SetOption(Options::Closable);
    FindParts();
    for (pf::ui::TweenAlpha* fade : {makeViewTween.Get(), searchViewTween.Get()})
        if (fade) fade->duration = kViewFadeSeconds;
    // The panel registers once for each of its two description boxes. The kind passed back to
    // IsBackKeyActive and OnBackKey then tells which box is meant, so one press closes one box and
    // not the panel.
    BackKeyControl::RegisterTarget(dw::BackKeyTarget::MakeItemItemDesc, this, this);
    BackKeyControl::RegisterTarget(dw::BackKeyTarget::MakeItemAbilityDesc, this, this);
}

void Ingame_MakeItem::FindParts() {
    // Other panels can call in before _OnCreate, so the methods they use call this first and the
    // flag makes repeated calls harmless. A second pass would go wrong: the higher rows have been
    // renamed by then and their paths would not match, and the buttons would be given their click
    // handlers again.
    if (partsFound_) return;
    partsFound_ = true;
    pf::Transform* root = transform();
    TitleLabel = At<pf::ui::Label>(root, "TitleLabel");
    MakeParent = ObjectAt(root, "MakeParent");
    SearchParent = ObjectAt(root, "SearchParent");
    makeViewTween = At<pf::ui::TweenAlpha>(root, "MakeParent");
    searchViewTween = At<pf::ui::TweenAlpha>(root, "SearchParent");
    HighRankList = ObjectAt(root, "MakeParent/HighRank");
    // The array counts from 0 and the template's names from 1, hence i + 1; the same shift appears
    // in the loops for the places and the tree nodes.
    for (int i = 0; i < MAX_COUNT; ++i) {
        HighRankInfoList[static_cast<std::size_t>(i)].Find(
            ObjectAt(root, pf::Format("MakeParent/HighRank/Grid/HighRankItem_{0}", i + 1)).Get());
    }
    // The back button is kept twice, as a sprite and as a button, because SetReturnButton greys
    // the one and blocks taps on the other.
    ReturnBtn = At<pf::ui::Sprite>(root, "MakeParent/Return");
    returnBtnCol = At<ZuUIButton>(root, "MakeParent/Return");
    NameLabel = At<pf::ui::Label>(root, "MakeParent/CurrentItem/Name/Label_Name");
    PointLabel = At<pf::ui::Label>(root, "MakeParent/CurrentItem/Name/Label_Point");
    CompareLabel = At<pf::ui::Label>(root, "MakeParent/CurrentItem/Name/Label_Compare");
    ItemDesc = ObjectAt(root, "MakeParent/CurrentItem/ItemDesc");
    DescLabel = At<pf::ui::Label>(root, "MakeParent/CurrentItem/ItemDesc/Label_Item");
    AbilityIcon = ObjectAt(root, "MakeParent/CurrentItem/AbilityIcon");
    AbilityDesc = ObjectAt(root, "MakeParent/CurrentItem/AbilityDesc");
    AbilityLabel = At<pf::ui::Label>(root, "MakeParent/CurrentItem/AbilityDesc/Label_Ability");
    MainIcon = At<pf::ui::TextureWidget>(root, "MakeParent/CurrentItem/ItemSet/Tx_Icon");
    makeButton = At<ZuUIButton>(root, "MakeParent/CurrentItem/Btn_Make");
    makeButtonSprite = At<pf::ui::Sprite>(root, "MakeParent/CurrentItem/Btn_Make");
    makeButtonLabel = At<pf::ui::Label>(root, "MakeParent/CurrentItem/Btn_Make/Label_Produce");
    spriteBtnTarget = At<pf::ui::Sprite>(root, "MakeParent/CurrentItem/Btn_Target");
    labelTarget = At<pf::ui::Label>(root, "MakeParent/CurrentItem/Btn_Target/Label_Target");
    requestButton = ObjectAt(root, "MakeParent/CurrentItem/Btn_Request");
    LoadingLabel = At<pf::ui::Label>(root, "MakeParent/CurrentItem/loadingCapacity");
    properties = At<Item_Properties>(root, "MakeParent/CurrentItem/Properties");
    HighRankLabel = At<pf::ui::Label>(root, "MakeParent/HighRank_Label");
    DropTitleLabel = At<pf::ui::Label>(root, "MakeParent/DropInfo/Label_Drop");
    DropDetailLabel = At<pf::ui::Label>(root, "MakeParent/DropInfo/Label_Detail");
    for (int i = 0; i < 2; ++i) {
        const std::string place = pf::Format("MakeParent/DropInfo/Place_{0}", i + 1);
        DropBtn[static_cast<std::size_t>(i)] = ObjectAt(root, place);
        lbDropPlace[static_cast<std::size_t>(i)] = At<pf::ui::Label>(root, place + "/Label_Place");
        lbDropCount[static_cast<std::size_t>(i)] = At<pf::ui::Label>(root, place + "/Label_Count");
    }
    TopItemSet.Find(ObjectAt(root, "MakeParent/MakeTree/Top_ItemSet").Get());
    for (int i = 0; i < 2; ++i)
        MiddleItemSet[static_cast<std::size_t>(i)].Find(
            ObjectAt(root, pf::Format("MakeParent/MakeTree/Middle_ItemSet_{0}", i + 1)).Get());
    for (int i = 0; i < 4; ++i) {
        BottomItemSet[static_cast<std::size_t>(i)].Find(
            ObjectAt(root, pf::Format("MakeParent/MakeTree/Bottom_ItemSet_{0}", i + 1)).Get());
        BotMore[static_cast<std::size_t>(i)] = ObjectAt(root, pf::Format("MakeParent/MakeTree/More/More_{0:00}", i + 1));
    }
    const std::string lines = "MakeParent/MakeTree/LineSet/";
    LineGroups[0] = ObjectAt(root, lines + "Top");
    LineGroups[1] = ObjectAt(root, lines + "Left");
    LineGroups[2] = ObjectAt(root, lines + "Right");
    LineTop[0] = At<pf::ui::Sprite>(root, lines + "Top/Line_Top");
    LineTop[1] = At<pf::ui::Sprite>(root, lines + "Top/Line_Left");
    LineTop[2] = At<pf::ui::Sprite>(root, lines + "Top/Line_Right");
    // LineSide keeps the order of kSideLines: 0 is the top line, 1 and 2 belong to the left
    // material, 3 and 4 to the right. SetupTree computes its indices from this order.
    for (std::size_t side = 0; side < 2; ++side)
        for (std::size_t i = 0; i < kSideLines.size(); ++i)
            LineSide[side][i] =
                At<pf::ui::Sprite>(root, lines + (side == 0 ? "Left/" : "Right/") + kSideLines[i]);
    NoMakeLabel = ObjectAt(root, "MakeParent/MakeTree/Label_NoMake");
    NoHighRankLabel = ObjectAt(root, "MakeParent/Label_NoHighRank");
    // Nothing offers the request to the mates: the button stays hidden.
    SetActive(requestButton, false);
    BindButtons();
    FindSearchParts();
}

// Two kinds of binding: bind passes the tapped object's ButtonProperty to the handler, bindPlain
// passes nothing. A path that is not found, or has no button on it, is skipped without a message,
// so a misspelled name shows up only as a button that does nothing.
void Ingame_MakeItem::BindButtons() {
    auto bind = [this](const std::string& path, auto handler) {
        pf::Transform* at = transform()->Find(path);
        ZuUIButton* button = at ? at->gameObject()->GetComponent<ZuUIButton>() : nullptr;
        if (!button) return;
        pf::Ref<ButtonProperty> property(at->gameObject()->GetComponent<ButtonProperty>());
        // The property is read at the time of the tap and not copied here. That matters for the
        // higher rows, whose optionNumber changes as they are reused during scrolling.
        button->EventClick([this, property, handler] {
            if (const ButtonProperty* live = property.Get()) (this->*handler)(*live);
        });
    };
    auto bindPlain = [this](const std::string& path, void (Ingame_MakeItem::*handler)()) {
        pf::Transform* at = transform()->Find(path);
        if (ZuUIButton* button = at ? at->gameObject()->GetComponent<ZuUIButton>() : nullptr)
            button->EventClick([this, handler] { (this->*handler)(); });
    };
    bind("MakeParent/MakeTree/Top_ItemSet", &Ingame_MakeItem::OnClickTreeItem);
    for (int i = 1; i <= 2; ++i) bind(pf::Format("MakeParent/MakeTree/Middle_ItemSet_{0}", i), &Ingame_MakeItem::OnClickTreeItem);
    for (int i = 1; i <= 4; ++i) bind(pf::Format("MakeParent/MakeTree/Bottom_ItemSet_{0}", i), &Ingame_MakeItem::OnClickLowItem);
    // These are the template's names, counted from 1, so this must run before SetupName has
    // renamed the rows.
    for (int i = 1; i <= MAX_COUNT; ++i)
        bind(pf::Format("MakeParent/HighRank/Grid/HighRankItem_{0}", i), &Ingame_MakeItem::OnClickHighRankItem);
    bindPlain("MakeParent/CurrentItem/Btn_Make", &Ingame_MakeItem::OnClickMakeSelectItem);
    bindPlain("MakeParent/CurrentItem/Btn_Target", &Ingame_MakeItem::OnClickSelectTarget);
    bindPlain("MakeParent/CurrentItem/Btn_Request", &Ingame_MakeItem::OnClickRequestTeamItem);
    bindPlain("MakeParent/CurrentItem/AbilityIcon", &Ingame_MakeItem::ChangeActiveAbilityDesc);
    bindPlain("MakeParent/Return", &Ingame_MakeItem::OnClickBeforeItem);
    bindPlain("MakeParent/Btn_Search", &Ingame_MakeItem::OnClickSearchPanel);
    bindPlain("SearchParent/Btn_Back", &Ingame_MakeItem::OnClickBack2MakePanel);
    bindPlain("MakeParent/DropInfo/Place_1/Btn_Move", &Ingame_MakeItem::OnClickMoveFirstMap);
    bindPlain("MakeParent/DropInfo/Place_2/Btn_Move", &Ingame_MakeItem::OnClickMoveSecondMap);
}

void Ingame_MakeItem::OnOpen() {
    // The history is emptied when the panel closes, so on opening there is nothing to go back to
    // and the button starts out unusable.
    SetReturnButton(false);
    StartSwipePaging();
}

// Drops the history, so the next opening does not lead back to items from an earlier visit.
void Ingame_MakeItem::OnClose() {
    Ingame_PanelBase::OnClose();
    OnClearSelectedList();
}

// --- back key ---

bool Ingame_MakeItem::IsBackKeyActive(dw::BackKeyTarget kind) const {
    // A closed panel claims no back key, even if one of its description boxes is still flagged
    // active.
    if (!IsOpened()) return false;
    if (kind == dw::BackKeyTarget::MakeItemItemDesc) return ItemDescOpened();
    if (kind == dw::BackKeyTarget::MakeItemAbilityDesc) return AbilityDescOpened();
    return false;
}

void Ingame_MakeItem::OnBackKey(dw::BackKeyTarget kind) {
    if (kind == dw::BackKeyTarget::MakeItemItemDesc) SetActiveItemDesc(false);
    if (kind == dw::BackKeyTarget::MakeItemAbilityDesc) SetActiveAbilityDesc(false);
}

// --- called by other panels ---

void Ingame_MakeItem::OpenMakeView(const ItemData& item) {
    // The content is filled in before the popup opens, so it never shows the item from the last
    // visit.
    SetupAllMakeInfo(&item);
    SetActiveMakeOrSearch(false);
    openPopup();
}

// Refills the whole make view without touching the history, which is why going back can use it.
// With a null item the sections differ: the tree and the drop details are cleared and the property
// rows reset, but CurrentItem and the higher list keep what they had.
void Ingame_MakeItem::SetupAllMakeInfo(const ItemData* item) {
    FindParts();
    SetupMainItem(item);
    SetupTree(item);
    SetupHighRankList(item);
    SetupDropInfo(item);
}

// Cross-fades between the two views with a single direction for both tweens. For the search view
// forward is false: make runs from 1 down to 0 and is switched off at the end, while search is
// switched on first and runs from 0 up to 1.
void Ingame_MakeItem::SetActiveMakeOrSearch(bool isSearchPanel) {
    FindParts();
    if (isSearchPanel) SetSelectedCategory();
    // The view shown is active before its fade plays; the one hidden goes
    // inactive once faded out, so its buttons take no taps.
    auto fade = [forward = !isSearchPanel](const pf::Ref<pf::SceneObject>& view, const pf::Ref<pf::ui::TweenAlpha>& tween,
                                           bool shown) {
        pf::SceneObject* live = view.Get();
        if (!live) return;
        if (shown) live->SetActive(true);
        pf::ui::TweenAlpha* run = tween.Get();
        // Without a tween the end state is set at once, alpha and active flag together, so that
        // the switch still takes place.
        if (!run) {
            if (auto* panel = live->GetComponent<pf::ui::Panel>()) panel->SetAlpha(shown ? 1.f : 0.f);
            live->SetActive(shown);
            return;
        }
        // The callback runs after the fade, when the view may be gone, so it holds a reference it
        // can check and not a bare pointer.
        pf::Ref<pf::SceneObject> object(live);
        run->SetOnFinished([object, shown] {
            if (pf::SceneObject* target = object.Get(); target && !shown) target->SetActive(false);
        });
        run->Play(forward);
    };
    fade(MakeParent, makeViewTween, !isSearchPanel);
    fade(SearchParent, searchViewTween, isSearchPanel);
    // Also replaces any red message that Vibration has left in the title.
    if (!isSearchPanel) SetTitleText(LocalizationDB::Dynamic(kMakeTitle));
}

// Shows a message in red in the title and shakes the panel. It does nothing unless the alpha is
// exactly 1, so a message that arrives during a fade is dropped, not delayed. The text stays until
// SetTitleText writes another.
void Ingame_MakeItem::Vibration(const std::string& text) {
    if (getAlpha() != 1.f) return;
    MakeItemSetText(TitleLabel, pf::Format("[FF0000]{0}[-]", text));
    pf::tween::DOShakePosition(transform(), 0.5f, 5.f, 10, 90.f, false, true);
}

void Ingame_MakeItem::SetTitleText(const std::string& text) { MakeItemSetText(TitleLabel, text); }

// Switches the list's own collider and the buttons of the rows together, since a row can take a
// touch by itself even when the list behind it does not.
void Ingame_MakeItem::ScrollActive(bool active) {
    if (pf::SceneObject* list = HighRankList.Get())
        if (auto* box = list->GetComponent<pf::BoxCollider>()) box->SetEnabled(active);
    for (HighRankInfo& row : HighRankInfoList)
        if (pf::SceneObject* live = row.Parent.Get())
            if (auto* button = live->GetComponent<ZuUIButton>()) button->Enable(active);
}

bool Ingame_MakeItem::ItemDescOpened() const { return ActiveSelf(ItemDesc); }
bool Ingame_MakeItem::AbilityDescOpened() const { return ActiveSelf(AbilityDesc); }
void Ingame_MakeItem::SetActiveItemDesc(bool active) { SetActive(ItemDesc, active); }
void Ingame_MakeItem::SetActiveAbilityDesc(bool active) { SetActive(AbilityDesc, active); }

// --- the current item ---

void Ingame_MakeItem::SetupMainItem(const ItemData* item) {
    // The old property rows are cleared even for a null item; the rest of the section and
    // CurrentItem then stay as they were.
    if (Item_Properties* rows = properties.Get()) rows->ResetProperty();
    if (!item) return;
    // From here on the action buttons mean this item. Click handlers therefore call EnqueueItem
    // before this method; afterwards the item being left would no longer be known.
    CurrentItem = item;
    MakeItemSetText(NameLabel, item->GetItemName());
    MakeItemSetText(PointLabel,
                    item->itemType() == ItemType::WEAPON ? item->GetWeaponTypeName() : item->GetItemTypeName());
    MakeItemSetText(DescLabel, item->GetItemDesc());
    MakeItemSetText(CompareLabel, CompareEquipedItem(*item));

    // Stays empty for items without a loading capacity and is written to the label all the same,
    // which wipes the text of the item shown before.
    std::string loading;
    if (item->IsProjectileWeapon())
        loading = LocalizationDB::StringFormat(LocalizationDB::Dynamic("최대장전수"), item->loadingCapacity);
    else if (item->IsQuiverItem())
        loading = LocalizationDB::StringFormat(LocalizationDB::Dynamic("추가화살장전수"), item->loadingCapacity);
    else if (item->IsMagazineItem())
        loading = LocalizationDB::StringFormat(LocalizationDB::Dynamic("추가탄환장전수"), item->loadingCapacity);
    MakeItemSetText(LoadingLabel, loading);

    SetIcon(MainIcon, item);
    // An open description would belong to the previous item, so both boxes are closed on each
    // change.
    SetActiveItemDesc(false);
    SetActiveAbilityDesc(false);

    // The hacking device's ability does nothing in the team modes.
    const bool showAbility = item->skillData() && !(item->code == kMakeItemHackingDevice && MakeItemIsTeamMode());
    // An item with code 53009 in play mode 40 has its icon hidden even though it has skill data;
    // in a mode other than 40 and 41 the same item shows it.
    SetActive(AbilityIcon, showAbility);
    if (showAbility) {
        if (pf::SceneObject* icon = AbilityIcon.Get())
            if (auto* sprite = icon->GetComponent<pf::ui::Sprite>()) sprite->SetSpriteName(item->GetItemSkillIcon(false));
        MakeItemSetText(AbilityLabel, pf::Format("{0} : {1}\n{2}",
                                                 item->GetItemSkillName(false) + item->GetItemSpecialtyCooltime(false),
                                                 item->GetItemSpecialtyDesc(false), item->GetItemSkillDescAdd(false)));
    }

    // Without a HUD nothing is known about the materials, so the button keeps its last state and
    // is not greyed.
    if (Hud()) {
        const bool craftable = CanCraftNow(*item);
        SetUsable(makeButton, craftable);
        SetColor(makeButtonSprite, craftable ? GlobalConfig::color_Full : pf::Color::FromColor32(kMakeDisabledSprite));
        SetColor(makeButtonLabel, craftable ? GlobalConfig::color_Full : pf::Color::FromColor32(kMakeDisabledLabel));
    }
    if (const Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst())
        SetNavigatorTargetButton(navigator->IsTarget(item->code));
    if (Item_Properties* rows = properties.Get()) rows->UpdateProperty(&item->properties);
}

// Builds the line that compares the item with the one worn in the same slot, green for more and
// red for less. With 30 points against 22 worn it reports an increase of 8, with 22 against 30 a
// decrease of 8, and with nothing worn the full 30 as an increase. Types outside the switch give
// an empty text, which clears the label.
std::string Ingame_MakeItem::CompareEquipedItem(const ItemData& item) const {
    std::string word;
    switch (item.itemType()) {
    case ItemType::HEAD_PROTECTOR:
    case ItemType::CHEST_PROTECTOR:
    case ItemType::ARM_PROTECTOR:
    case ItemType::LEG_PROTECTOR: word = LocalizationDB::Dynamic("방어력"); break;
    case ItemType::TRINKET: word = LocalizationDB::Dynamic("공격/방어력"); break;
    case ItemType::WEAPON: word = LocalizationDB::Dynamic("공격력"); break;
    default: return {};
    }
    const PlayerContext* player = Player();
    const FieldItem* worn = player ? player->GetEquipedFieldItem(item.itemType()) : nullptr;
    const ItemData* wornRow = worn ? worn->GetItemData() : nullptr;
    const int mine = item.GetActivePoint();
    if (!wornRow) return LocalizationDB::StringFormat("[00B700]{1} {0} 증가", mine, word);
    const int theirs = wornRow->GetActivePoint();
    if (theirs > mine) return LocalizationDB::StringFormat("[FF0000]{1} {0} 감소", theirs - mine, word);
    if (mine > theirs) return LocalizationDB::StringFormat("[00B700]{1} {0} 증가", mine - theirs, word);
    // The text has no {0}; the 0 is passed so that the word stays argument {1}, as in the other
    // formats.
    return LocalizationDB::StringFormat("[FFFFFF]{1} 변화없음", 0, word);
}

// The button is only greyed for the current target and still takes taps, which is why
// OnClickSelectTarget checks again before it sets one.
void Ingame_MakeItem::SetNavigatorTargetButton(bool isTarget) {
    if (ZuUIButton* button = spriteBtnTarget.Get() ? spriteBtnTarget->gameObject()->GetComponent<ZuUIButton>() : nullptr)
        button->GrayScale(isTarget);
    MakeItemSetText(labelTarget, LocalizationDB::Dynamic(isTarget ? "현재 목표" : "목표 설정"));
}

// --- the recipe tree ---

void Ingame_MakeItem::SetupTree(const ItemData* item) {
    // Draws three levels: the item, its two materials, and the two materials of each of those.
    // Everything is emptied first, so a null item leaves a blank tree and no node can keep content
    // from the last one.
    const MapType map = CurrentMap();
    ciTempItem = item;
    TopItemSet.ClearItem();
    for (ItemSetObj& node : MiddleItemSet) node.ClearItem();
    for (ItemSetObj& node : BottomItemSet) node.ClearItem();
    ciTreeBot.fill(nullptr);
    if (!item) return;
    pf::SceneObject* make = MakeParent.Get();
    // The view is switched off while its nodes change and the earlier state is remembered for the
    // last line of this method.
    const bool wasShown = make && make->ActiveSelf();
    if (make) make->SetActive(false);

    TopItemSet.SetupInfo(item);
    const PlayerContext* player = Player();
    // The top node's mark looks in the player's inventory alone, whereas the nodes below ask
    // HeldAnywhere, which goes through the HUD.
    TopItemSet.SetActiveHave(player && player->inventory && player->inventory->HaveItem(item->code));
    TreeFocus(1);

    // Hides one half of the lowest level. Side 0 covers bottom nodes 0 and 1, side 1 covers 2 and
    // 3. The line groups are shifted by one because group 0 belongs to the top. The have marks go
    // off too, so that no old mark survives in a hidden node.
    auto hideSide = [this](int side) {
        for (int j = 0; j < 2; ++j) {
            const std::size_t b = static_cast<std::size_t>(side * 2 + j);
            BottomItemSet[b].SetActive(false);
            BottomItemSet[b].SetActiveHave(false);
            SetActive(BotMore[b], false);
        }
        SetActive(LineGroups[static_cast<std::size_t>(side + 1)], false);
    };

    // An item with no recipe on this map is shown alone and grey with the "no make" label, and
    // both levels below it are hidden.
    if (!item->IsHighRankItem(map)) {
        TopItemSet.SetGray(true);
        SetActive(NoMakeLabel, true);
        for (ItemSetObj& node : MiddleItemSet) {
            node.SetActive(false);
            node.SetActiveHave(false);
        }
        SetActive(LineGroups[0], false);
        hideSide(0);
        hideSide(1);
    } else {
        SetActive(NoMakeLabel, false);
        const std::array<const ItemData*, 2> materials = {item->GetMaterialData1(map), item->GetMaterialData2(map)};
        TopItemSet.SetGray(!CanCraftNow(*item));
        for (std::size_t k = 0; k < 2; ++k) {
            MiddleItemSet[k].SetupInfo(materials[k]);
            const bool held = HeldAnywhere(materials[k]);
            SetLine(LineTop[k + 1], held);
            MiddleItemSet[k].SetActiveHave(held);
        }
        // The shared line lights up only when both materials are held. It reads the have marks, so
        // it has to come after the loop that sets them.
        SetLine(LineTop[0], MiddleItemSet[0].GetActiveHave() && MiddleItemSet[1].GetActiveHave());
        // The nodes may still be hidden from an item without a recipe, so they are switched on
        // again explicitly.
        for (ItemSetObj& node : MiddleItemSet) node.SetActive(true);
        SetActive(LineGroups[0], true);

        for (int side = 0; side < 2; ++side) {
            const ItemData* middle = materials[static_cast<std::size_t>(side)];
            ItemSetObj& middleNode = MiddleItemSet[static_cast<std::size_t>(side)];
            // A material without a recipe is drawn grey even if it is held; the have mark is what
            // tells the two cases apart. Its half of the lowest level is hidden.
            if (!middle || !middle->IsHighRankItem(map)) {
                middleNode.SetGray(true);
                hideSide(side);
                continue;
            }
            middleNode.SetGray(!CanCraftNow(*middle));
            const std::array<const ItemData*, 2> below = {middle->GetMaterialData1(map), middle->GetMaterialData2(map)};
            auto& lines = LineSide[static_cast<std::size_t>(side)];
            for (std::size_t j = 0; j < 2; ++j) {
                // Bottom nodes are numbered across both sides: side 1 with j = 0 is node 2, and
                // with j = 1 it is node 3.
                const std::size_t b = static_cast<std::size_t>(side * 2) + j;
                ciTreeBot[b] = below[j];
                BottomItemSet[b].SetupInfo(below[j]);
                const bool held = HeldAnywhere(below[j]);
                SetLine(lines[1 + j * 2], held);
                SetLine(lines[2 + j * 2], held);
                BottomItemSet[b].SetActiveHave(held);
                BottomItemSet[b].SetGray(!(below[j] && CanCraftNow(*below[j])));
                BottomItemSet[b].SetActive(true);
                // The tree stops at this level, so the "more" sign tells the player that this
                // material can itself be broken down; a tap on it makes it the new top.
                SetActive(BotMore[b], below[j] && below[j]->IsHighRankItem(map));
            }
            const std::size_t first = static_cast<std::size_t>(side * 2);
            SetLine(lines[0], BottomItemSet[first].GetActiveHave() && BottomItemSet[first + 1].GetActiveHave());
            SetActive(LineGroups[static_cast<std::size_t>(side + 1)], true);
        }
    }
    // The make view comes back if it was on before, or if the search view is not showing. When the
    // search view is up and make was off, it stays off, and setting up an item does not lay one
    // view over the other.
    if (make) make->SetActive(wasShown || !SearchParent || !ActiveSelf(SearchParent));
}

// Places are numbered through the whole tree: 1 is the top, 2 and 3 the middle nodes, 4 to 7 the
// bottom ones. One call sets the focus of all seven, so exactly one is lit; a number out of range
// changes nothing.
void Ingame_MakeItem::TreeFocus(int type) {
    if (type < 1 || type > 7) return;
    TopItemSet.SetActiveFocus(type == 1);
    for (int i = 0; i < 2; ++i) MiddleItemSet[static_cast<std::size_t>(i)].SetActiveFocus(type == i + 2);
    for (int i = 0; i < 4; ++i) BottomItemSet[static_cast<std::size_t>(i)].SetActiveFocus(type == i + 4);
}

// --- higher items ---

void Ingame_MakeItem::SetupHighRankList(const ItemData* item) {
    // A null item leaves the list as it is. Otherwise the list is hidden and scrolled back to its
    // start before the new rows are put in; ShowHighRankList switches it on again.
    if (!item) return;
    MakeItemSetText(HighRankLabel,
                    Korean::ReplaceJosa(LocalizationDB::StringFormat("제작 : {0}(으)로 만들기", item->GetItemName())));
    SetActive(HighRankList, false);
    if (pf::SceneObject* list = HighRankList.Get()) {
        // A spring still moving would carry the new list off its start.
        if (auto* spring = list->GetComponent<pf::ui::SpringPanel>()) pf::Destroy(spring);
        // Position and clip offset describe the same scroll state and are reset as a pair; moving
        // just one would shift the visible window away from the rows.
        list->transform()->SetLocalPosition(GlobalConfig::posV3_HighRankItem);
        if (auto* clip = list->GetComponent<pf::ui::Panel>()) clip->SetClipOffset(GlobalConfig::offset_HighRankItem);
    }
    if (pf::ui::WrapContent* wrap = Wrap()) wrap->minIndex = 0;
    // Craftable now first, then the rest, each in table order.
    const std::vector<const ItemData*>& results = item->GetSynthesizableItems();
    std::vector<const ItemData*> sorted;
    // Skips null entries and items already in the list. That lets the second loop run over the
    // full results again without repeating what the first one added: for A, B, C with only B
    // craftable, the result is B, A, C.
    auto add = [&sorted](const ItemData* entry) {
        if (entry && std::find(sorted.begin(), sorted.end(), entry) == sorted.end()) sorted.push_back(entry);
    };
    // Without a HUD this pass is skipped and the list is simply in table order.
    if (Hud())
        for (const ItemData* entry : results)
            if (entry && CanCraftNow(*entry)) add(entry);
    for (const ItemData* entry : results) add(entry);
    ShowHighRankList(std::move(sorted));
}

// Takes over the list, sets the scroll range and fills the rows that exist. Row i shows item i at
// first; items beyond MAX_COUNT appear later, when the wrap content asks HighRankContents to
// refill a row.
void Ingame_MakeItem::ShowHighRankList(std::vector<const ItemData*> list) {
    ZuLogger::Log(pf::Format("[Ingame_MakeItem.ShowHighRankList] count = {0}", list.size()));
    sortedSynthesizableItems = std::move(list);
    nMaxCount = static_cast<int>(sortedSynthesizableItems.size());
    SetActive(NoHighRankLabel, nMaxCount == 0);
    if (pf::ui::WrapContent* wrap = Wrap()) {
        wrap->minIndex = 0;
        // The last index is inclusive, so five items give 4. For an empty list the value does not
        // matter to what is seen, since the loop below hides the rows.
        wrap->maxIndex = nMaxCount == 0 ? 1 : nMaxCount - 1;
        if (nMaxCount > 0)
            wrap->onInitializeItem = [this](pf::SceneObject* row, int wrapIndex, int realIndex) {
                HighRankContents(row, wrapIndex, realIndex);
            };
    }
    for (int i = 0; i < MAX_COUNT; ++i) {
        HighRankInfo& row = HighRankInfoList[static_cast<std::size_t>(i)];
        // Rows beyond the end of the list are hidden and not cleared; their old content is
        // replaced when they are next used.
        const bool used = i < nMaxCount;
        ::SetActive(row.Parent, used);
        if (!used) continue;
        row.SetupName(i);
        row.SetupInfo(sortedSynthesizableItems[static_cast<std::size_t>(i)]);
    }
    SetActive(HighRankList, true);
}

// Looked up anew on each call and null when the grid or its component is missing, so callers check
// the result.
pf::ui::WrapContent* Ingame_MakeItem::Wrap() const {
    const pf::SceneObject* list = HighRankList.Get();
    pf::Transform* grid = list ? list->transform()->Find("Grid") : nullptr;
    return grid ? grid->gameObject()->GetComponent<pf::ui::WrapContent>() : nullptr;
}

// Called as the list scrolls, when a row that left on one side comes back on the other. wrapIndex
// says which row object it is and realIndex which item it now stands for: with 2 and 9, row 2 is
// refilled with the tenth item. Negative indices and rows beyond MAX_COUNT are ignored.
void Ingame_MakeItem::HighRankContents(pf::SceneObject* row, int wrapIndex, int realIndex) {
    if (realIndex < 0 || wrapIndex < 0 || wrapIndex >= MAX_COUNT) return;
    try {
        HighRankInfo& info = HighRankInfoList[static_cast<std::size_t>(wrapIndex)];
        info.SetupName(realIndex);
        // The row's number must follow its content, because a tap uses it as the index into
        // sortedSynthesizableItems.
        if (ButtonProperty* property = row ? row->GetComponent<ButtonProperty>() : nullptr)
            property->optionNumber = realIndex;
        if (realIndex < static_cast<int>(sortedSynthesizableItems.size()))
            info.SetupInfo(sortedSynthesizableItems[static_cast<std::size_t>(realIndex)]);
    } catch (const std::exception& e) {
        ZuLogger::LogError(std::string("[HighRankContents] Exception :: ") + e.what());
    }
}

// The item is taken out of the list first, because SetupHighRankList replaces that very list
// further down. EnqueueItem comes before SetupMainItem so that the item being left, not the new
// one, goes into the history. An index outside the list does nothing.
void Ingame_MakeItem::UpdateHighRankItem(int index) {
    if (index < 0 || index >= static_cast<int>(sortedSynthesizableItems.size())) return;
    UiSelectItem = sortedSynthesizableItems[static_cast<std::size_t>(index)];
    EnqueueItem();
    SetupTree(UiSelectItem);
    SetupMainItem(UiSelectItem);
    SetupHighRankList(UiSelectItem);
    SetupDropInfo(UiSelectItem);
}

// --- where it lies ---

void Ingame_MakeItem::SetupDropInfo(const ItemData* item) {
    // Targets and texts of the last item are reset before the null check, so with a null item no
    // old area code remains for the move buttons.
    ciTempItem = item;
    FirstMap = SecondMap = 0;
    MakeItemSetText(DropDetailLabel, {});
    if (!item) return;
    MakeItemSetText(DropTitleLabel, Korean::ReplaceJosa(LocalizationDB::StringFormat("탐색: {0}(을)를 찾으려면...",
                                                                                     item->GetItemName())));
    // The areas are looked up on a map chosen by play mode and not by CurrentMap, and the recipe
    // check at the end of this method uses the same map.
    const MapType map = MakeItemIsTeamMode() ? MapType::SEOUL : MapType::TARSEL;
    const FieldTypeDB* fields = GameDB::fieldType();
    std::shared_ptr<PlacedItemData> placed = fields ? fields->FindPlacedItemData(map, item->code) : nullptr;
    const std::vector<std::int32_t> noRestricted;
    const std::vector<std::int32_t>& restricted = Game() ? Game()->restrictedFieldTypes : noRestricted;
    const PlacedItemData::Entry* first = placed ? placed->AtIndexExclude(0, restricted) : nullptr;
    const PlacedItemData::Entry* second = placed ? placed->AtIndexExclude(1, restricted) : nullptr;

    pf::Transform* detail = DropDetailLabel ? DropDetailLabel->transform() : nullptr;
    // With no place to show, the detail text moves to the centre; with at least one it sits on the
    // left.
    if (detail) detail->SetLocalPosition(first ? kDropDetailLeft : GlobalConfig::posV3_DropDetail_Center);
    // The second button depends on the first, so there is never a lone second place. Each shown
    // entry's area code is stored in FirstMap or SecondMap, next to the texts for its button.
    const std::array<const PlacedItemData::Entry*, 2> shown = {first, first ? second : nullptr};
    for (std::size_t i = 0; i < 2; ++i) {
        SetActive(DropBtn[i], shown[i] != nullptr);
        if (!shown[i]) continue;
        (i == 0 ? FirstMap : SecondMap) = shown[i]->fieldTypeCode;
        MakeItemSetText(lbDropPlace[i], shown[i]->GetFieldName());
        MakeItemSetText(lbDropCount[i], LocalizationDB::StringFormat("{0}개", shown[i]->count));
    }

    std::vector<std::string> others;
    for (int i = 2; placed && i < placed->Count(); ++i)
        if (const PlacedItemData::Entry* entry = placed->AtIndex(i)) others.push_back(entry->GetFieldName());
    if (item->randomQuantity > 0) others.push_back(LocalizationDB::Dynamic("무작위위치"));
    std::string text;
    if (!others.empty()) {
        std::string joined;
        // The separator goes in front of every name but the first, so the text neither starts nor
        // ends with a comma.
        for (std::size_t i = 0; i < others.size(); ++i) joined += (i ? ", " : "") + others[i];
        text = LocalizationDB::StringFormat(others.size() >= 2 ? "에도 등장합니다." : "에 등장합니다.", joined);
    }
    if (item->IsHighRankItem(map)) {
        // The line break is added only when there is text before it; an item that has a recipe but
        // no other places would otherwise start with an empty line.
        if (!text.empty()) text += "\n";
        text += LocalizationDB::Dynamic("제작으로만 만들 수 있습니다");
    }
    MakeItemSetText(DropDetailLabel, text);
}

// --- history ---

void Ingame_MakeItem::SetReturnButton(bool usable) {
    // The button and the sprite are two references to the same object, and both are set so that
    // look and touch agree.
    SetUsable(returnBtnCol, usable);
    if (pf::ui::Sprite* sprite = ReturnBtn.Get()) sprite->SetGray(!usable);
}

void Ingame_MakeItem::EnqueueItem() {
    // Pushing the item already on top would make one back tap show the same
    // item again.
    if (!CurrentItem || (!SelectedList.empty() && SelectedList.back() == CurrentItem)) return;
    if (SelectedList.empty()) SetReturnButton(true);
    SelectedList.push_back(CurrentItem);
}

// Takes the newest entry first and returns null when there is none. The back button is switched
// off as the last entry leaves, matching EnqueueItem, which switches it on with the first.
const ItemData* Ingame_MakeItem::DequeueItem() {
    if (SelectedList.empty()) return nullptr;
    if (SelectedList.size() == 1) SetReturnButton(false);
    const ItemData* item = SelectedList.back();
    SelectedList.pop_back();
    return item;
}

// Shows the popped item without pushing the current one, so repeated taps walk steadily back and
// do not jump between two items. An empty history only writes a line to the action log.
void Ingame_MakeItem::OnClickBeforeItem() {
    if (const ItemData* item = DequeueItem()) {
        SetupAllMakeInfo(item);
        return;
    }
    if (MakeItemSession() && MakeItemSession()->eventManager)
        MakeItemSession()->eventManager->MakeActionLog(AllLogType::LOG, LocalizationDB::Dynamic(kNoPreviousItem));
}

void Ingame_MakeItem::OnClearSelectedList() {
    SelectedList.clear();
    SetReturnButton(false);
}

// Lets go of the icon textures but keeps the items behind them, so the icons stay blank until the
// nodes and rows are set up again.
void Ingame_MakeItem::OnClearTextureRf() {
    for (HighRankInfo& row : HighRankInfoList) SetIcon(row.Icon, nullptr);
    for (SearchItemInfo& cell : SearchObjects) cell.SetItemIcon(nullptr);
    for (ItemSetObj& node : MiddleItemSet) SetIcon(node.Icon, nullptr);
    for (ItemSetObj& node : BottomItemSet) SetIcon(node.Icon, nullptr);
    SetIcon(MainIcon, nullptr);
    SetIcon(TopItemSet.Icon, nullptr);
}

// --- moving within the make view ---

void Ingame_MakeItem::OnClickTreeItem(const ButtonProperty& property) {
    // Shows the tapped node's item without calling SetupTree: the tree keeps its top and only the
    // focus moves. Numbers count from 1 within a level, so "Middle" with 2 is array entry 1 and
    // focus place 3. An empty node moves the focus but leaves the rest alone.
    const ItemData* item = nullptr;
    const int n = property.optionNumber;
    if (property.optionText == "Top") {
        item = TopItemSet.GetItemData();
        TreeFocus(1);
    } else if (property.optionText == "Middle" && n >= 1 && n <= 2) {
        item = MiddleItemSet[static_cast<std::size_t>(n - 1)].GetItemData();
        TreeFocus(n + 1);
    } else if (property.optionText == "Bottom" && n >= 1 && n <= 4) {
        item = BottomItemSet[static_cast<std::size_t>(n - 1)].GetItemData();
        TreeFocus(n + 3);
    }
    if (!item) return;
    EnqueueItem();
    SetupMainItem(item);
    SetupHighRankList(item);
    SetupDropInfo(item);
}

// A bottom node becomes the top of a new tree, which opens the levels beneath it. The item is read
// before SetupTree, because that call empties the nodes.
void Ingame_MakeItem::OnClickLowItem(const ButtonProperty& property) {
    const int n = property.optionNumber;
    if (n < 1 || n > 4) return;
    const ItemData* item = BottomItemSet[static_cast<std::size_t>(n - 1)].GetItemData();
    if (!item) return;
    UiSelectNum = n;
    UiSelectItem = item;
    EnqueueItem();
    SetupTree(item);
    SetupMainItem(item);
    SetupHighRankList(item);
    SetupDropInfo(item);
}

void Ingame_MakeItem::OnClickHighRankItem(const ButtonProperty& property) {
    UiSelectItem = nullptr;
    UpdateHighRankItem(property.optionNumber);
}

// --- actions ---

void Ingame_MakeItem::OnClickMakeSelectItem() {
    // Sends the craft on its way; it does not check here that the materials are held, as the
    // button is only usable when they are. Both materials must be non-zero, since an item without
    // a recipe has nothing to combine.
    if (!CurrentItem) return;
    const MapType map = CurrentMap();
    const std::int32_t material1 = CurrentItem->GetMaterial1(map);
    const std::int32_t material2 = CurrentItem->GetMaterial2(map);
    if (material1 == 0 || material2 == 0) {
        ZuLogger::Log("[OnClickMakeSelectItem] There is no materials");
        return;
    }
    // A tap during the panel's fade is dropped, so a panel on its way out does not start another
    // craft.
    if (IsFading()) {
        ZuLogger::Log("[OnClickMakeSelectItem] isFading - return");
        return;
    }
    // With a socket just the request is sent: nothing is taken from the bag here and the panel
    // stays open. The local craft is used only when no socket exists.
    if (Ingame_Socket* socket = Ingame_Socket::instance()) {
        socket->MixMyItem(material1, material2, CurrentItem->code);
        return;
    }
    CraftOnScenarioPlayer(material1, material2);
}

// Crafts locally in two passes: the first tries everything out on a copy of the bag and can still
// give up, the second repeats the same choices on the real player. Any new reason to refuse
// belongs in the first pass, because after it materials are already being used up. A player of
// another kind is left untouched.
void Ingame_MakeItem::CraftOnScenarioPlayer(std::int32_t material1, std::int32_t material2) {
    auto* player = dynamic_cast<ScenarioPlayerContext*>(Player());
    const ItemDB* items = GameDB::item();
    if (!player || !items) return;
    const ItemData& result = items->Combine(material1, material2);
    // Code 0 means that no recipe was found for this pair.
    if (result.code == 0) {
        ZuLogger::LogError(pf::Format("[Ingame_MakeItem] no recipe of {0} and {1}", material1, material2));
        return;
    }
    // Worked out on a copy first: a bag still full after the materials are
    // used up would lose them with nothing made. A worn material is taken
    // from its slot, once per slot.
    std::vector<FieldItem> bag = player->inventory->FieldItems;
    const std::array<std::int32_t, 2> materials = {material1, material2};
    std::array<bool, 2> fromSlot{};
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const std::int32_t code = materials[i];
        // Matters when both materials are the same item: if one is worn, the first is taken from
        // its slot and the second has to come from the bag. Without this check the single worn
        // piece would count twice.
        const bool slotTaken = i == 1 && fromSlot[0] && materials[0] == code;
        if (!slotTaken && player->equipments->FindFieldItem(code)) {
            fromSlot[i] = true;
            continue;
        }
        auto held = std::find_if(bag.begin(), bag.end(), [code](const FieldItem& f) { return f.item == code; });
        if (held == bag.end()) {
            ZuLogger::LogError(pf::Format("[Ingame_MakeItem] the material {0} is not held", code));
            return;
        }
        // Only a stack that runs out gives up its place: a quantity of 2 drops to 1 and still
        // fills a place, a quantity of 1 frees it.
        if (--held->quantity <= 0) bag.erase(held);
    }
    // The result needs a free place once the materials are gone. In a full bag, two single items
    // from it leave two places and the craft goes on; two worn materials free none, so it is
    // refused with nothing lost.
    if (bag.size() >= ScenarioPlayerContext::kMaxBagItems) {
        Vibration(LocalizationDB::Dynamic(kMakeItemInventoryFull));
        return;
    }
    for (std::size_t i = 0; i < materials.size(); ++i) {
        // fromSlot carries over the choice made on the copy, so each material is taken from the
        // place that was checked.
        if (!fromSlot[i]) {
            player->SubItem(materials[i]);
            continue;
        }
        auto& worn = player->equipments->equips;
        const auto slot = std::find_if(worn.begin(), worn.end(),
                                       [&](const auto& entry) { return entry.second.item == materials[i]; });
        if (slot != worn.end()) worn.erase(slot);
        // Erasing the entry changes only the map; the player is then given its equipment again so
        // that it can act on the change.
        player->UpdateEquipments(player->equipments);
    }
    FieldItem made;
    made.item = result.code;
    // One craft gives the item's whole bundle, the same number the tree shows as the count.
    made.quantity = result.initialBundleQty;
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::ITEM_TAKEOFF);
    close();
    // AddItem also turns the inventory ring to the new item.
    player->AddItem(made);
}

void Ingame_MakeItem::OnClickRequestTeamItem() {
    ZuLogger::Log("[Ingame_MakeItem.OnClickRequestTeamItem]");
    if (!CurrentItem) {
        ZuLogger::LogError("[Ingame_MakeItem.OnClickRequestTeamItem] currentItem is null");
        return;
    }
    // Without a socket there is nobody to ask, and the tap ends with the log lines.
    if (Ingame_Socket* socket = Ingame_Socket::instance())
        socket->SendTeamAlert(Duskwarden::Model::TeamAlertType::RequestItem, CurrentItem->code, std::string());
}

void Ingame_MakeItem::OnClickSelectTarget() {
    if (!CurrentItem) {
        ZuLogger::LogError("[Ingame_MakeItem.OnClickSelectTarget] currentItem is null");
        return;
    }
    Ingame_TreeNavigator* navigator = Ingame_TreeNavigator::inst();
    if (!navigator) return;
    // A tap on the current target ends here, since the greyed button still takes taps. Otherwise
    // the navigator is told first, the button then shows the new state, and the main collider's
    // close handler runs last.
    if (navigator->IsTarget(CurrentItem->code)) {
        ZuLogger::LogWarning("[Ingame_MakeItem.OnClickSelectTarget] is same traget");
        return;
    }
    navigator->OnClickTarget(CurrentItem->code);
    SetNavigatorTargetButton(true);
    if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->OnClickCloseCollider();
}

void Ingame_MakeItem::OnClickMovePlace(std::int32_t fieldCode) {
    // The close handler runs before the map is asked to move to the area. Either object may be
    // missing, and the other step is still carried out.
    if (Ingame_MainCollider* collider = Ingame_MainCollider::Instance()) collider->OnClickCloseCollider();
    if (Ingame_MiniMap* map = Ingame_MiniMap::inst()) map->MoveMapToArea(fieldCode);
}
