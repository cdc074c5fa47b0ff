/*
 * Builds and drives a four-page popup that previews one pass episode: cover, skins, reward tiers
 * and a guide that can open the episode. It is opened with an episode number; ChangeView then
 * closes the shown page, activates the next and calls its Show with that number. A page finds its
 * widgets on first use, fills them from the game tables and plays its state on the one Animator at
 * the popup's root. Clicks on skin buttons and reward items go up to the popup, which passes them
 * to page 2 or 3, where the selection is kept.
 */
#include "features/shop/pass/ZuUIL_ZovuzaPassPreviewPopup.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "battle/presentation/SkinRenderer.h"
#include "core/Hooks.h"
#include "core/app/Roles.h"
#include "core/app/SlotCalls.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/model/GoodsResource.h"
#include "data/model/GoodsTexts.h"
#include "data/records/ZovuzaPassRecords.h"
#include "data/records/ZuAtlasType.h"
#include "data/tables/CharacterDB.h"
#include "data/tables/GameDB.h"
#include "data/tables/ProductDB.h"
#include "data/tables/ZovuzaPassDB.h"
#include "features/shop/ZuZovuzaPassManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyStories.h"
#include "lobby/shell/ZuUIL_Lobby.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "startup/ZuResourceManager.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/ZuUIG_ToolTipBox.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::GoodsType;
using Duskwarden::Model::ZovuzaPassProgress;
using PreviewStatus = Duskwarden::Model::ZuE_ZOVUZA_PASS_STATUS;

// The order is the page order: index 0 is step 1. BuildTemplate creates the pages under these
// names and _OnCreate finds them again by the same index, so PAGE_COUNT must not exceed the number
// of entries.
constexpr const char* PAGE_NAMES[] = {"UIL_ZovuzaPass_Preview_01", "UIL_ZovuzaPass_Preview_02",
                                      "UIL_ZovuzaPass_Preview_03", "UIL_ZovuzaPass_Preview_04"};

// A null parent or a label that isn't found is skipped, so callers can pass on the result of a
// lookup unchecked.
void PreviewSetLabel(pf::SceneObject* parent, const char* name, const std::string& text) {
    if (auto* label = parent ? ZuObjectFinder::FindComponent<pf::ui::Label>(parent, name, false) : nullptr)
        label->SetText(text);
}

// Episode 3 looks up the ticket goods under "ZOVUZA_PASS_3". An unknown ticket gives null, which
// leaves the cover without a picture.
pf::Texture* TicketTexture(std::int32_t episode) {
    const auto resource =
        Duskwarden::Resource::GoodsResource::Get(GoodsType::TICKET, pf::Format("ZOVUZA_PASS_{0}", episode));
    return resource ? resource->GetTexture() : nullptr;
}

// Find registers the reward tabs under this group and Show highlights one through it, so both have
// to use the same value.
constexpr ZuE_TOOGLE_GROUP PREVIEW_TAB_GROUP = ZuE_TOOGLE_GROUP::L_ZovuzaPassPreview;
constexpr const char* PREVIEW_LEVEL_TAG = "Tag_Lv20";
constexpr const char* PREVIEW_DEFAULT_STATE = "Default";
// Entry i belongs to page i + 1. The pages index this array directly, so its order has to follow
// PAGE_NAMES.
constexpr const char* PREVIEW_STATES[] = {"Preview_01", "Preview_02", "Preview_03", "Preview_04"};
constexpr float PREVIEW_STATE_SECONDS = 0.5f;

// Every page's state runs from the idle default; one machine for all popups.
pf::AnimatorController* PreviewController() {
    // The static Ref keeps the controller after the first call, so later popups get the same
    // machine instead of building their own.
    static pf::Ref<pf::AnimatorController> cached;
    if (cached) return cached.Get();
    auto* controller = pf::AnimatorController::Create(ZuUIL_ZovuzaPassPreviewPopup::TEMPLATE_NAME);
    auto& layer = controller->Layer(0);
    // The default state has a zero-length clip, so the machine has somewhere to rest after a
    // rebind without moving anything.
    layer.AddState(PREVIEW_DEFAULT_STATE, pf::AnimationClip::Create("zovuzapass_preview_default", 0.f)).defaultState =
        true;
    // The state name goes into the clip name too: "Preview_01" plays
    // "zovuzapass_preview_Preview_01".
    for (const char* state : PREVIEW_STATES)
        layer.AddState(state, pf::AnimationClip::Create(std::string("zovuzapass_preview_") + state,
                                                        PREVIEW_STATE_SECONDS));
    cached = pf::Ref<pf::AnimatorController>(controller);
    return controller;
}

// Switches the whole scene object, so children of the widget go with it: hiding the skin view also
// hides the renderer beneath it. A null component is ignored.
void PreviewShow(pf::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

// The icon the pass shows for a goods: its texture when the lookup names no
// sprite, else the sprite from its atlas.
void PreviewGoodsIcon(pf::ui::Sprite* sprite, pf::ui::TextureWidget* texture, const Goods& goods) {
    // An empty sprite name is the signal to use the texture. Just the chosen widget is switched on
    // here and the other is left as it was, so callers hide both first.
    const auto [spriteName, atlasName, picture] = ZuZovuzaPassManager::GetZovuzaPassRewardIcon(goods);
    if (spriteName.empty()) {
        PreviewShow(texture, true);
        ZuUIComponent::SetTexture(texture, picture, false);
        return;
    }
    PreviewShow(sprite, true);
    // Without an atlas name, or when the atlas doesn't load, the sprite is set by name alone.
    pf::ui::Atlas* atlas = atlasName.empty() ? nullptr : ZuResourceManager::Instance().LoadAtlas(atlasName);
    if (atlas)
        ZuUIComponent::SetSprite(sprite, atlas, spriteName, false);
    else
        ZuUIComponent::SetSprite(sprite, spriteName, false);
}

// Draws the level tag for the entry that stands for levels rather than goods. Like
// PreviewGoodsIcon, it turns its sprite on and leaves hiding the other views to the caller.
void PreviewLevelTag(pf::ui::Sprite* sprite) {
    PreviewShow(sprite, true);
    if (pf::ui::Atlas* atlas = ZuResourceManager::Instance().LoadAtlas(ZuE_ATLAS_TYPE::LobbyUI_2nd))
        ZuUIComponent::SetSprite(sprite, atlas, PREVIEW_LEVEL_TAG, false);
    else
        ZuUIComponent::SetSprite(sprite, PREVIEW_LEVEL_TAG, false);
}

// For both types the callers read the goods' integer subtype as a skin code, so a type added here
// must carry one as well.
bool PreviewIsSkin(GoodsType type) { return type == GoodsType::CHARACTER_SKIN || type == GoodsType::LIVE2D_SKIN_TICKET; }

// Items hold no pointer to their popup and find it by walking up the hierarchy. Null means the
// component isn't under a popup, and callers then do nothing.
ZuUIL_ZovuzaPassPreviewPopup* PreviewPopupOf(const pf::Component* component) {
    return component ? component->GetComponentInParent<ZuUIL_ZovuzaPassPreviewPopup>(true) : nullptr;
}

} // namespace

// ---------------------------------------------------------------- popup

void ZuUIL_ZovuzaPassPreviewPopup::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Place;
    // Base depth for the pages' widgets. What is placed directly here reaches depth + 3, and the
    // arrows sit at depth + 5 so that page content doesn't cover them.
    constexpr int depth = 2;
    root.AddComponent<pf::ui::Panel>();
    dw::templates::Button(root, "Button_L", -600, 0, depth + 5, false);
    dw::templates::Button(root, "Button_R", 600, 0, depth + 5, false);

    // The child names given from here on are the ones the pages' Find methods search for. Renaming
    // one on a single side leaves that widget unfound, and its updates are then skipped.
    pf::SceneObject* cover = Place(root, PAGE_NAMES[0], 0, 0);
    Place(*cover, "Texture_Skin", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth);
    Caption(*cover, "Label_Title", 0, 250, depth + 1);
    Caption(*cover, "Label_Desc", 0, -250, depth + 1);
    cover->AddComponent<ZuUIL_ZovuzaPassPreviewPopup_Preview_1>();

    pf::SceneObject* characters = Place(root, PAGE_NAMES[1], 0, 0);
    Place(*characters, "Texture_Skin", -150, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth);
    Caption(*characters, "Label_Comment", -150, -200, depth + 1);
    Caption(*characters, "Label_Name", 300, 150, depth + 1);
    Caption(*characters, "Label_Desc", 300, 50, depth + 1);
    dw::templates::Button(*characters, "Button_Play", 300, -250, depth + 1, false);
    // Shares the button's position and lies one depth above it, so that it reads as the button's
    // caption.
    Caption(*characters, "Label_Scenario", 300, -250, depth + 2);
    Caption(*characters, "Label_TestSubject", -300, 250, depth + 2);
    for (int i = 1; i <= ZuUIL_ZovuzaPassPreviewPopup_Preview_2::CHARACTER_BUTTON_COUNT; ++i) {
        // The "0" is a fixed prefix, so the names stay two-digit up to 9. Show on page 2 rebuilds
        // the same names to find the buttons. The first sits at y = 250 - 150 = 100 and the second
        // at -50, which leaves 30 units between buttons 120 high.
        const std::string name = "Button_Character_0" + std::to_string(i);
        pf::SceneObject* button =
            dw::templates::Hit<pf::ui::Sprite>(*characters, name.c_str(), -500, 250 - 150.f * i, 120, 120, depth + 1)
                ->gameObject();
        Place(*button, "Texture_SkinThum", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 2);
        Place(*button, "Sprite_Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 3);
    }
    characters->AddComponent<ZuUIL_ZovuzaPassPreviewPopup_Preview_2>();

    pf::SceneObject* rewards = Place(root, PAGE_NAMES[2], 0, 0);
    // The three tabs land at x = -300, 0 and 300.
    float x = -300;
    for (const char* tab : {"Button_YV", "Button_YV_Plus", "Button_Free"}) {
        dw::templates::Button(*rewards, tab, x, 250, depth + 1, false);
        pf::SceneObject* button = ZuObjectFinder::FindChild(rewards, tab);
        Place(*button, "Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);
        // Both captions live inside the tab's button and repeat their names in the other tabs, so
        // they have to be looked up from the button and not from the page.
        Caption(*button, "Label_Selected", 0, 0, depth + 2);
        Caption(*button, "Label_UnSelected", 0, 0, depth + 2);
        x += 300;
    }
    // Bare nodes with no widget of their own: SetUI on page 3 switches between these two frames
    // according to the tier.
    Place(*rewards, "FreeFrame", 0, 0);
    Place(*rewards, "YVFrame", 0, 0);
    Place(*rewards, "Price", 300, -250);
    Caption(*rewards, "Label_Price", 300, -250, depth + 1);
    Caption(*rewards, "Label_GoodsName", 300, 150, depth + 1);
    // The selected reward's own views come before the list, whose items hold
    // children of the same names.
    Place(*rewards, "Tex_Goods", 300, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 1);
    Place(*rewards, "Sprite_Goods", 300, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
    // The skin view shows what the renderer draws; hiding it hides the skin.
    pf::SceneObject* skinView =
        dw::templates::Hit<pf::ui::TextureWidget>(*rewards, "Tex_RendererSkin", 300, 0, 480, 640, depth)->gameObject();
    pf::SceneObject* picture = Place(*skinView, "SkinRenderer", 0, 0);
    pf::CreateChild(*picture, "Live2D", pf::TemplateRoot::UI);
    SkinRenderer::BuildPicture(*picture);
    pf::SceneObject* view = Place(*rewards, "ScrollView", -300, -20);
    auto* clip = view->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    clip->SetBaseClipRegion({0.f, 0.f, 520.f, 440.f});
    auto* grid = Place(*view, "Grid", -180, 160)->AddComponent<pf::ui::Grid>();
    // A cell of 130 leaves 10 units between neighbouring items, whose button is 120 wide and high.
    grid->cellWidth = 130.f;
    grid->cellHeight = 130.f;
    grid->maxPerLine = 4;
    auto* list = view->AddComponent<ZuUIScrollView>();
    list->movement = pf::ui::ScrollView::Movement::Vertical;
    list->p_findAlreadyItem(false);
    rewards->AddComponent<ZuUIL_ZovuzaPassPreviewPopup_Preview_3>();

    pf::SceneObject* guide = Place(root, PAGE_NAMES[3], 0, 0);
    Place(*guide, "Texture_Card", -300, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth);
    dw::templates::Button(*guide, "Button_Tip_02", 200, 0, depth + 1, false);
    dw::templates::Button(*guide, "Button_Tip_03", 200, -100, depth + 1, false);
    dw::templates::Button(*guide, "Button_Open", 200, -250, depth + 1, false);
    Caption(*ZuObjectFinder::FindChild(guide, "Button_Open"), "Label_Open", 0, 0, depth + 2);
    // Eight captions in steps of 50 run from y = 250 down to -100.
    float y = 250;
    for (const char* name : {"Label_Title_Warning", "Label_Desc_Warning", "Label_Title_01", "Label_Desc_01",
                             "Label_Title_02", "Label_Desc_02", "Label_Title_03", "Label_Desc_03"}) {
        Caption(*guide, name, 200, y, depth + 1);
        y -= 50;
    }
    guide->AddComponent<ZuUIL_ZovuzaPassPreviewPopup_Preview_4>();

    // The Animator has to sit on the root: the pages are its children and find it through their
    // parents.
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(PreviewController());
    root.AddComponent<ZuUIL_ZovuzaPassPreviewPopup>();
}

void ZuUIL_ZovuzaPassPreviewPopup_PreviewItem::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Hit;
    using dw::templates::Place;
    // The layers of an item stack from the button at 12, through the picture, grade frame and
    // Live2D mark, to the selection frame at 16. Picture and sprite share a depth because SetData
    // shows one of them at a time.
    constexpr int depth = 12;
    Hit<pf::ui::Sprite>(root, "Button", 0, 0, 120, 120, depth);
    Place(root, "Texture_Goods", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(depth + 1);
    Place(root, "Sprite_Goods", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 1);
    Place(root, "Sprite_SkinGrade", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 2);
    Place(root, "Sprite_Live2D", 40, 40)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 3);
    Place(root, "Sprite_Selected", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(depth + 4);
    root.AddComponent<ZuUIL_ZovuzaPassPreviewPopup_PreviewItem>();
}

// Resolves the arrows and pages once and wires the arrow clicks. The handlers capture a Ref to the
// popup and test it before calling into it.
void ZuUIL_ZovuzaPassPreviewPopup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_ZovuzaPassPreviewPopup> self(this);
    _ani = pf::Ref<pf::Animator>(go->GetComponent<pf::Animator>());
    _goBtnL = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Button_L"));
    _goBtnR = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Button_R"));
    ZuUIButton::EventClick(go, "Button_L", [self] {
        if (self) self->OnClick_Btn_L();
    });
    ZuUIButton::EventClick(go, "Button_R", [self] {
        if (self) self->Onclick_Btn_R();
    });
    for (int i = 0; i < PAGE_COUNT; ++i) {
        pf::SceneObject* page = ZuObjectFinder::FindChild(go, PAGE_NAMES[i]);
        // A page missing from the scene leaves its slot empty, and ChangeView stops early when the
        // step has no page.
        if (!page) continue;
        _preview[i] = pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_PreviewBase>(
            page->GetComponent<ZuUIL_ZovuzaPassPreviewPopup_PreviewBase>());
        // Pages start hidden, so that ChangeView alone decides which one is visible.
        page->SetActive(false);
    }
}

void ZuUIL_ZovuzaPassPreviewPopup::_SetData(const std::any& data) {
    // The cast needs exactly std::int32_t. An empty value or another integer type gives null, and
    // the popup then opens no page.
    const auto* episode = std::any_cast<std::int32_t>(&data);
    if (!episode) return;
    _curEpisode = *episode;
    ChangeView(1);
}

// Closing the old page has to come before showing the new one: Close rebinds the Animator that the
// pages share, so in the reverse order it would wipe out the state the new page has just started.
void ZuUIL_ZovuzaPassPreviewPopup::ChangeView(int step) {
    if (ZuUIL_ZovuzaPassPreviewPopup_PreviewBase* shown = _curView.Get()) {
        shown->Close();
        shown->gameObject()->SetActive(false);
    }
    _curStep = step;
    _curView = pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_PreviewBase>(p_page(step));
    ZuUIL_ZovuzaPassPreviewPopup_PreviewBase* page = _curView.Get();
    // The step number has already moved on here, while the arrows keep their earlier state.
    if (!page) return;
    page->gameObject()->SetActive(true);
    page->Show(_curEpisode);
    // Step 1 hides the left arrow and the last step hides the right one. A middle step shows both.
    if (_goBtnL) _goBtnL->SetActive(_curStep >= 2);
    if (_goBtnR) _goBtnR->SetActive(_curStep < PAGE_COUNT);
}

void ZuUIL_ZovuzaPassPreviewPopup::OnClick_Btn_L() {
    // Repeats the arrow's limit on the click itself: on step 1 the target would be 0, so nothing
    // changes.
    if (_curStep - 1 > 0) ChangeView(_curStep - 1);
}

void ZuUIL_ZovuzaPassPreviewPopup::Onclick_Btn_R() {
    if (_curStep + 1 <= PAGE_COUNT) ChangeView(_curStep + 1);
}

// Called by a skin button of page 2. The popup sits between them because the item knows no page.
// The cast gives null if the page is absent or of another type, and the click is dropped.
void ZuUIL_ZovuzaPassPreviewPopup::Preview2_SetUIData(ZuUIL_ZovuzaPassPreviewPopup_Preview_2Item* item) {
    if (auto* page = dynamic_cast<ZuUIL_ZovuzaPassPreviewPopup_Preview_2*>(p_page(2))) page->SetUI(item);
}

void ZuUIL_ZovuzaPassPreviewPopup::Preview3_SetUIData(ZuUIL_ZovuzaPassPreviewPopup_PreviewItem* item) {
    if (auto* page = dynamic_cast<ZuUIL_ZovuzaPassPreviewPopup_Preview_3*>(p_page(3))) page->SetItemData(item);
}

// True while page 3 has nothing selected, and false when there is a selection or no such page.
// PreviewItem::SetData relies on this sense to let the first filled item select itself.
bool ZuUIL_ZovuzaPassPreviewPopup::Preview3_IsSelectData() const {
    const auto* page = dynamic_cast<const ZuUIL_ZovuzaPassPreviewPopup_Preview_3*>(p_page(3));
    return page && !page->p_selectData();
}

void ZuUIL_ZovuzaPassPreviewPopup::_Close() {
    // The shown page lets go of what it holds, so the next opening starts clean.
    if (ZuUIL_ZovuzaPassPreviewPopup_PreviewBase* shown = _curView.Get()) {
        shown->Close();
        shown->gameObject()->SetActive(false);
    }
    // With the view forgotten, the ChangeView(1) of the next opening finds no old page and doesn't
    // close this one a second time.
    _curView = {};
    _curStep = 0;
    _curEpisode = 0;
}

// ---------------------------------------------------------------- pages

pf::Animator* ZuUIL_ZovuzaPassPreviewPopup_PreviewBase::Animator() {
    // Looked up on first use and kept. The search goes up to the popup's root, so the pages end up
    // with the same Animator.
    if (!_ani) _ani = pf::Ref<pf::Animator>(GetComponentInParent<pf::Animator>(true));
    return _ani.Get();
}

// Rewinds the shared Animator to its default state. As it is shared, a call from a page that is no
// longer shown would also cut off the visible page's animation.
void ZuUIL_ZovuzaPassPreviewPopup_PreviewBase::ResetAnimation() {
    if (pf::Animator* animator = Animator()) animator->Rebind();
}

void ZuUIL_ZovuzaPassPreviewPopup_PreviewBase::PlayAnimation(const char* state) {
    // Rebinding first makes the state start over even if it is already the current one, as happens
    // when a tab on page 3 is pressed and its state plays again.
    ResetAnimation();
    if (pf::Animator* animator = Animator()) animator->Play(state);
}

// ---------------------------------------------------------------- page 1: cover

void ZuUIL_ZovuzaPassPreviewPopup_Preview_1::Find() {
    // The title label doubles as the "already found" mark. If it is missing, the lookups simply
    // run again on the next Show.
    if (_lblTitle) return;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Skin", _texSkin, false);
    ZuObjectFinder::FindComponent(go, "Label_Title", _lblTitle, false);
    ZuObjectFinder::FindComponent(go, "Label_Desc", _lblDesc, false);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_1::Show(std::int32_t ep) {
    Find();
    if (_texSkin) _texSkin->SetMainTexture(TicketTexture(ep));
    // The ticket supplies just the name in the title. With no table, ticket or goods the title is
    // still written, with that part empty: episode 3 then begins "Ep. 3" with no name after it.
    const ProductDB* products = GameDB::product();
    const Duskwarden::Model::Product* ticket = products ? products->GetZovuzaPassTicket(ep) : nullptr;
    if (_lblTitle)
        _lblTitle->SetText(
            pf::Format("Ep. {0} {1}", ep, ticket && ticket->goods ? GoodsTexts::GetName(*ticket->goods) : std::string()));
    if (_lblDesc) _lblDesc->SetText(LocalizationDB::Dynamic(pf::Format("GoodsDesc/TICKET/ZOVUZA_PASS_{0}", ep)));
    PlayAnimation(PREVIEW_STATES[0]);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_1::Close() {
    // Takes the picture off the widget so that the hidden page doesn't keep it in use. Show sets
    // it again.
    if (_texSkin) _texSkin->SetMainTexture(nullptr);
    ResetAnimation();
}

// ---------------------------------------------------------------- page 2: characters

void ZuUIL_ZovuzaPassPreviewPopup_Preview_2Item::Init() {
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_SkinThum", _texSkin, false);
    _goSelect = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Selected"));
    if (_goSelect) _goSelect->SetActive(false);
    pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_Preview_2Item> self(this);
    // No child name is given, because this component sits on the button object itself.
    ZuUIButton::EventClick(go, [self] {
        if (self) self->OnClick_Btn_Info();
    });
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_2Item::SetUI(std::int32_t skinCode) {
    Init();
    // The code is also the item's identity: page 2 compares it to tell whether a press changes the
    // selection.
    _skinCode = skinCode;
    if (_texSkin) _texSkin->SetMainTexture(CharacterDB::GetProfileSprite(skinCode));
    // Brings back a button that an earlier episode with fewer skins had hidden.
    if (!gameObject()->ActiveSelf()) gameObject()->SetActive(true);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_2Item::SelectUI(bool select) {
    Init();
    if (_goSelect) _goSelect->SetActive(select);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_2Item::OnClick_Btn_Info() {
    if (ZuUIL_ZovuzaPassPreviewPopup* popup = PreviewPopupOf(this)) popup->Preview2_SetUIData(this);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_2::Find() {
    // The flag is set before the lookups, so the play button is wired once even if some widgets
    // aren't found.
    if (_found) return;
    _found = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Skin", _texSkin, false);
    ZuObjectFinder::FindComponent(go, "Label_Comment", _lblComment, false);
    ZuObjectFinder::FindComponent(go, "Label_Name", _lblName, false);
    ZuObjectFinder::FindComponent(go, "Label_Desc", _lblDesc, false);
    pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_Preview_2> self(this);
    ZuUIButton::EventClick(go, "Button_Play", [self] {
        if (self) self->OnClick_Btn_Play();
    });
    PreviewSetLabel(go, "Label_Scenario", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_CHARACTER_BTN_01"));
    PreviewSetLabel(go, "Label_TestSubject", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_CHARACTER_TITLE_02"));
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_2::Show(std::int32_t ep) {
    Find();
    // Has to be stored before the first button is selected below, because SetUI builds the
    // description key from it.
    _ep = ep;
    std::vector<const CharacterSkinData*> skins;
    const CharacterDB* characters = GameDB::character();
    if (const ZovuzaPassDB* table = GameDB::zovuzaPass(); table && characters)
        for (const ZovuzaPassData& row : table->GetEpisodeData(ep)) {
            // Live2D tickets are skipped on purpose of the type test, so a row counts here just
            // when it grants the skin itself.
            if (!row.goods || row.goods->goodsType() != GoodsType::CHARACTER_SKIN) continue;
            // A skin code missing from the character table is dropped, so it doesn't take up a
            // button.
            if (const CharacterSkinData* skin = characters->FindSkinData(row.goods->GetIntSubType()))
                skins.push_back(skin);
        }
    // Stable, so equal skins keep the table's order on every showing.
    std::stable_sort(skins.begin(), skins.end(), [](const CharacterSkinData* a, const CharacterSkinData* b) {
        // Compares nothing but whether a Live2D form exists, which splits the skins into two
        // groups. Plain A, Live2D B, plain C, Live2D D come out as B, D, A, C.
        return a->p_existLive2D() && !b->p_existLive2D();
    });
    _skinCodes.clear();
    for (const CharacterSkinData* skin : skins) _skinCodes.push_back(skin->p_skinCode());

    // The item components are attached on the first Show and reused afterwards, so that later
    // showings don't append the same buttons to the list again.
    if (!_itemsAdded) {
        _itemsAdded = true;
        for (int i = 1; i <= CHARACTER_BUTTON_COUNT; ++i) {
            pf::SceneObject* button = ZuObjectFinder::FindChild(gameObject(), "Button_Character_0" + std::to_string(i));
            // A missing button is passed over, so positions in _listItem count the buttons found
            // and may differ from the numbers in their names.
            if (!button) continue;
            Item* item = button->GetComponent<Item>();
            if (!item) item = button->AddComponent<Item>();
            _listItem.emplace_back(item);
        }
    }
    // Items and skins are paired by position. With two skins the first two buttons are filled and
    // the rest hidden; skins beyond the number of buttons get none.
    for (std::size_t i = 0; i < _listItem.size(); ++i) {
        Item* item = _listItem[i].Get();
        if (!item) continue;
        if (i < _skinCodes.size())
            item->SetUI(_skinCodes[i]);
        else
            item->gameObject()->SetActive(false);
    }
    // Without a reward skin nothing is selected: the page shows no character
    // rather than the first button's leftovers.
    if (!_skinCodes.empty() && !_listItem.empty() && _listItem.front()) _listItem.front()->OnClick_Btn_Info();
    // Played last, after the first skin has filled the page.
    PlayAnimation(PREVIEW_STATES[1]);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_2::SetUI(Item* item) {
    if (!item) return;
    // The comparison is by skin code and not by item, so pressing the selected skin again doesn't
    // load its picture once more.
    if (_selectItem && _selectItem->p_skinCode() == item->p_skinCode()) return;
    // The old frame goes off while _selectItem still points to it. After the assignment below
    // there would be no way back to that item.
    if (Item* previous = _selectItem.Get()) previous->SelectUI(false);
    _selectItem = pf::Ref<Item>(item);
    item->SelectUI(true);
    const std::int32_t skinCode = item->p_skinCode();
    // The format pads the code to five digits, so skin 1203 loads "CharFull_01203". The comment
    // key below is padded in the same way.
    if (_texSkin)
        _texSkin->SetMainTexture(
            ZuResourceManager::Instance().LoadTexture2D(pf::Format("CharFull_{0:00000}", skinCode), false));
    if (_lblComment) _lblComment->SetText(LocalizationDB::Dynamic(pf::Format("skinDesc_{0:00000}", skinCode)));
    const CharacterDB* characters = GameDB::character();
    const CharacterSkinData* skin = characters ? characters->FindSkinData(skinCode) : nullptr;
    // Without skin data the class number is 0 and the name is empty, but the labels are still
    // written, so the previous skin's text doesn't stay behind.
    const std::int32_t characterNumber = skin ? skin->p_characterClass() : 0;
    const CharacterClassData* character = skin ? characters->Find(characterNumber) : nullptr;
    if (_lblName)
        _lblName->SetText(pf::Format("{0} ({1})", character ? character->Name() : std::string(),
                                     LocalizationDB::Character("Code", characterNumber)));
    // Not every character has words in every episode.
    if (_lblDesc)
        _lblDesc->SetText(LocalizationDB::IgnoreDynamic(
            pf::Format("Ismpass/Episode{0}/Character_Desc_{1}", _ep, characterNumber)));
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_2::Close() {
    if (Item* selected = _selectItem.Get()) selected->SelectUI(false);
    // Clearing the selection matters for the next Show: if its first skin were the same as the one
    // kept here, SetUI would return early and leave the picture empty.
    _selectItem = {};
    if (_texSkin) _texSkin->SetMainTexture(nullptr);
    ResetAnimation();
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_2::OnClick_Btn_Play() {
    // Ignores the press while the lobby reports that it is waiting.
    if (ZuUIL_Lobby::IsWaiting(true)) return;
    // Copied because the story starts from a callback after the fade, when the page may already be
    // closed. The callbacks use this number and nothing of the page.
    const std::int32_t ep = _ep;
    // The order is fade out, start the story, fade in. The fade-in is handed to the story as a
    // callback, and the fade screen is fetched afresh at that point instead of being held across
    // the story.
    const auto play = [ep] {
        auto* stories = dw::RoleOf<dw::LobbyStories>();
        const auto fadeIn = [] {
            if (auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>())
                fade->FadeIn(FADE_IN_DELAY, FADE_SECONDS, nullptr);
        };
        // With nobody to play the story, the screen is faded back in at once; otherwise it would
        // stay dark after the fade-out.
        if (stories)
            stories->StartZovuzaPassPreviewStory(ep, fadeIn);
        else
            fadeIn();
    };
    // Without a fade screen the story starts directly.
    if (auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>())
        fade->FadeOut(0, FADE_SECONDS, play);
    else
        play();
}

// ---------------------------------------------------------------- page 3: rewards

void ZuUIL_ZovuzaPassPreviewPopup_PreviewItem::_Init() {
    // SetData and SelectUI both come through here, and the flag keeps the click from being wired
    // again whenever the list refills a reused item.
    if (_isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_PreviewItem> self(this);
    ZuUIButton::EventClick(go, "Button", [self] {
        if (self) self->OnClick_Btn_Info();
    });
    _goSelect = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Sprite_Selected"));
    ZuObjectFinder::FindComponent(go, "Sprite_Goods", _sprReward, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Live2D", _sprLive2D, false);
    ZuObjectFinder::FindComponent(go, "Sprite_SkinGrade", _sprGrade, false);
    ZuObjectFinder::FindComponent(go, "Texture_Goods", _texReward, false);
}

void ZuUIL_ZovuzaPassPreviewPopup_PreviewItem::SetData(const std::any& data) {
    _Init();
    // The list passes its entries as std::any. Anything but ItemData empties the item, and
    // OnClick_Btn_Info then ignores presses on it.
    const auto* item = std::any_cast<ItemData>(&data);
    if (!item) {
        _data.reset();
        return;
    }
    // Copied, so the item doesn't depend on the entry it was filled from.
    _data = *item;
    // A reused item shows its frame only once it is selected again.
    SelectUI(false);
    // A reused item may still show the views of its last entry. The steps below turn on just what
    // the new entry needs, so everything optional is hidden first.
    PreviewShow(_sprReward.Get(), false);
    PreviewShow(_texReward.Get(), false);
    PreviewShow(_sprGrade.Get(), false);
    PreviewShow(_sprLive2D.Get(), false);
    // The level entry carries no goods, so it has to be tested before the goods are read.
    if (item->p_isLevelItem()) {
        PreviewLevelTag(_sprReward.Get());
    } else if (const std::optional<Goods>& goods = item->p_goods()) {
        PreviewGoodsIcon(_sprReward.Get(), _texReward.Get(), *goods);
        const CharacterDB* characters = GameDB::character();
        const CharacterSkinData* skin =
            PreviewIsSkin(goods->goodsType()) && characters ? characters->FindSkinData(goods->GetIntSubType()) : nullptr;
        if (skin) {
            // A ticket unlocks the animated form, so it shows that form's grade.
            const bool ticket = goods->goodsType() == GoodsType::LIVE2D_SKIN_TICKET;
            const std::string grade = CharacterDB::GetSkinGradeBgSprite(ticket ? skin->p_gradeLive2D() : skin->p_grade());
            // An empty grade name means there is no frame to draw, and the sprite stays hidden.
            if (!grade.empty() && _sprGrade) {
                PreviewShow(_sprGrade.Get(), true);
                _sprGrade->SetSpriteName(grade);
            }
            if (skin->p_existLive2D() && _sprLive2D) {
                PreviewShow(_sprLive2D.Get(), true);
                // The mark is in colour for a ticket, which grants the animated form, and gray for
                // a plain skin that merely has such a form.
                _sprLive2D->SetGray(!ticket);
            }
        }
    }
    // Has to stay at the end: selecting reads _data and turns the frame on, which SelectUI(false)
    // above would undo. Once one item has selected itself the test fails for those filled after
    // it.
    if (ZuUIL_ZovuzaPassPreviewPopup* popup = PreviewPopupOf(this); popup && popup->Preview3_IsSelectData())
        OnClick_Btn_Info();
}

void ZuUIL_ZovuzaPassPreviewPopup_PreviewItem::SelectUI(bool active) {
    _Init();
    if (_goSelect) _goSelect->SetActive(active);
}

void ZuUIL_ZovuzaPassPreviewPopup_PreviewItem::OnClick_Btn_Info() {
    // An item without data has nothing to show on the page, so the press is dropped.
    if (!_data) return;
    if (ZuUIL_ZovuzaPassPreviewPopup* popup = PreviewPopupOf(this)) popup->Preview3_SetUIData(this);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::Find() {
    if (_found) return;
    _found = true;
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_Preview_3> self(this);
    using Press = void (ZuUIL_ZovuzaPassPreviewPopup_Preview_3::*)();
    // Pairs a tab's object name with its text key and handler. Adding a tab takes a row here and a
    // button of the same name in BuildTemplate.
    const std::tuple<const char*, const char*, Press> tabs[] = {
        {"Button_YV", "ZOVUZAPASS_PURCHASE_YVPASS_01", &ZuUIL_ZovuzaPassPreviewPopup_Preview_3::OnClick_Btn_YV},
        {"Button_YV_Plus", "ZOVUZAPASS_PURCHASE_YVPASS_PLUS_01",
         &ZuUIL_ZovuzaPassPreviewPopup_Preview_3::OnClick_Btn_YVPlus},
        {"Button_Free", "ZOVUZAPASS_FREE_01", &ZuUIL_ZovuzaPassPreviewPopup_Preview_3::OnClick_Btn_Free}};
    for (const auto& [name, key, press] : tabs) {
        // A structured binding can't be captured by name in a C++17 lambda, so the member pointer
        // is copied to a plain variable first.
        const Press call = press;
        pf::SceneObject* tab = ZuUITabButton::EventClick(PREVIEW_TAB_GROUP, go, name, [self, call] {
            if (self) (self.Get()->*call)();
        });
        // Searched from the tab's own object, as the three tabs use the same label names. Both
        // labels get the same text, so the caption reads alike in either state.
        PreviewSetLabel(tab, "Label_Selected", LocalizationDB::Dynamic(key));
        PreviewSetLabel(tab, "Label_UnSelected", LocalizationDB::Dynamic(key));
    }
    _goFreeBG = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "FreeFrame"));
    _goYVBG = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "YVFrame"));
    _goPrice = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Price"));
    ZuObjectFinder::FindComponent(go, "Label_Price", _lblPrice, false);
    ZuObjectFinder::FindComponent(go, "Label_GoodsName", _lblGoodsName, false);
    // Before the list makes items: they hold children of the same names.
    ZuObjectFinder::FindComponent(go, "Sprite_Goods", _sprGoods, false);
    ZuObjectFinder::FindComponent(go, "Tex_Goods", _texGoods, false);
    ZuObjectFinder::FindComponent(go, "Tex_RendererSkin", _texSkinView, false);
    ZuObjectFinder::FindComponent(go, "SkinRenderer", _renderer, false);
    ZuObjectFinder::FindComponent(go, "ScrollView", _scr, false);
    // Tells the list which template to make its items from. It has to be set before Show hands
    // over the first entries.
    if (_scr) _scr->SetTemplate(Item::TEMPLATE_NAME);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::Show(std::int32_t ep) {
    Find();
    // Close empties the lists, so they are rebuilt at each opening and can't carry over from
    // another episode. The other two are cleared first because an episode without paid rewards
    // leaves _listYV empty, and a repeated Show would otherwise append to them.
    if (_listYV.empty()) {
        _listFree.clear();
        _listYVPlus.clear();
        std::vector<ZovuzaPassData> freeRows, paidRows;
        if (const ZovuzaPassDB* table = GameDB::zovuzaPass())
            for (const ZovuzaPassData& row : table->GetEpisodeData(ep)) (row.paid ? paidRows : freeRows).push_back(row);
        std::int32_t index = 0;
        for (const Goods& goods : ZuZovuzaPassManager::GetZovuzaPassRewardList(freeRows))
            _listFree.emplace_back(++index, goods, false);
        // The Plus tier is the paid tier with a level entry in front. That entry takes index 0, so
        // two paid rewards give 1, 2 in _listYV and 0, 1, 2 in _listYVPlus.
        _listYVPlus.emplace_back(0, std::nullopt, true);
        // Restarts the count for the paid rewards. Indexes need to be unique within one list,
        // since SetItemData recognises the selected entry by its index.
        index = 0;
        for (const Goods& goods : ZuZovuzaPassManager::GetZovuzaPassRewardList(paidRows)) {
            ++index;
            _listYV.emplace_back(index, goods, false);
            _listYVPlus.emplace_back(index, goods, false);
        }
    }
    // Once per page: the scale is absolute but the height offset adds up.
    if (_renderer && !_padSized) {
        _padSized = true;
        ZuUIManager::Instance().PadSkinSize(_renderer->gameObject(), PAD_SKIN_SIZE, PAD_SKIN_OFFSET_Y);
    }
    ZuUITabButton::ActiveTabButtonUI(PREVIEW_TAB_GROUP, "Button_YV");
    // Set before the tab handler runs, because the handler asks for the price of _ep.
    _ep = ep;
    OnClick_Btn_YV();
    if (_scr) _scr->RePosition(false);
}

// Common path of the three tabs. The selection is dropped before the list is filled: the items ask
// whether anything is selected, and a leftover selection would keep the new list from choosing its
// first entry.
void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::SetUI(const std::vector<ItemData>& list, bool isFree) {
    if (_goFreeBG) _goFreeBG->SetActive(isFree);
    if (_goYVBG) _goYVBG->SetActive(!isFree);
    // The frame is turned off before the reference is dropped, since the item object may be reused
    // for the new list.
    if (Item* selected = _selectItem.Get()) selected->SelectUI(false);
    _selectItem = {};
    _selectData.reset();
    // A tier without rewards shows none rather than the last tier's.
    PreviewShow(_texGoods.Get(), false);
    PreviewShow(_sprGoods.Get(), false);
    PreviewShow(_texSkinView.Get(), false);
    if (_lblGoodsName) _lblGoodsName->SetText(std::string());
    // Keeps a pointer and not a copy, so the argument has to be one of the page's own lists. Close
    // resets it before those lists are cleared.
    _shownList = &list;
    // The list's first item selects itself once it holds data.
    if (_scr) _scr->SetData(list, false, false);
    PlayAnimation(PREVIEW_STATES[2]);
}

// The flag passed to GetEpisodePassPrice picks the tier: false here, true for Plus. "N0" groups
// the digits without decimals, so 12000 reads as 12,000.
void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::OnClick_Btn_YV() {
    if (_lblPrice)
        _lblPrice->SetText(pf::Format("{0:N0}", ZuZovuzaPassManager::Instance().GetEpisodePassPrice(_ep, false)));
    SetUI(_listYV, false);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::OnClick_Btn_YVPlus() {
    if (_lblPrice)
        _lblPrice->SetText(pf::Format("{0:N0}", ZuZovuzaPassManager::Instance().GetEpisodePassPrice(_ep, true)));
    // Plus uses the paid frame as well; just the free tab passes true.
    SetUI(_listYVPlus, false);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::OnClick_Btn_Free() {
    // The free tier has no price to look up, so a fixed word takes its place.
    if (_lblPrice) _lblPrice->SetText(LocalizationDB::Dynamic("Lobby_LUI/Common/Free"));
    SetUI(_listFree, true);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::SetItemData(Item* item) {
    if (!item || !item->p_data()) return;
    // A copy, so the entry stays the same through the calls below, whatever happens to the item.
    const ItemData data = *item->p_data();
    // A second press on the selected entry ends here and doesn't load the skin again. Index 1
    // exists in several lists, but SetUI clears _selectData on a tab change, so entries of
    // different tiers aren't confused.
    if (_selectData && _selectData->p_index() == data.p_index()) return;
    if (Item* previous = _selectItem.Get()) previous->SelectUI(false);
    _selectItem = pf::Ref<Item>(item);
    item->SelectUI(true);
    _selectData = data;
    // The three views share one place on the page. They are hidden together and then one is shown,
    // so a skin doesn't remain behind the next icon.
    PreviewShow(_texGoods.Get(), false);
    PreviewShow(_sprGoods.Get(), false);
    PreviewShow(_texSkinView.Get(), false);
    if (data.p_isLevelItem()) {
        PreviewLevelTag(_sprGoods.Get());
        if (_lblGoodsName) _lblGoodsName->SetText(LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_REWARD_20LEVEL_01"));
        return;
    }
    const std::optional<Goods>& goods = data.p_goods();
    // An entry with neither level mark nor goods ends with the three views hidden.
    if (!goods) return;
    const GoodsType type = goods->goodsType();
    if (PreviewIsSkin(type)) {
        PreviewShow(_texSkinView.Get(), true);
        if (SkinRenderer* renderer = _renderer.Get()) {
            // The previous skin is cleared before the new one is set. The flag after the code is
            // true for a Live2D ticket and false for a plain skin.
            renderer->ClearSkin();
            renderer->SetSkin(goods->GetIntSubType(), type == GoodsType::LIVE2D_SKIN_TICKET, false, true);
        }
        if (_lblGoodsName) _lblGoodsName->SetText(LocalizationDB::CharacterSkinName(goods->GetIntSubType()));
        return;
    }
    PreviewGoodsIcon(_sprGoods.Get(), _texGoods.Get(), *goods);
    // Other goods show their name followed by the amount, so an amount of 5 fills the pattern as
    // "5개". Skins return above and show no amount.
    if (_lblGoodsName)
        _lblGoodsName->SetText(pf::Format("{0} {1}", GoodsTexts::GetName(*goods),
                                          LocalizationDB::StringFormat("{0}개", goods->amount)));
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_3::Close() {
    // The list view is emptied first, while the vectors it was filled from still hold their
    // entries.
    if (_scr) _scr->Clear(true);
    _shownList = nullptr;
    _selectItem = {};
    _selectData.reset();
    // An empty _listYV is what makes the next Show read the table again.
    _listYV.clear();
    _listYVPlus.clear();
    _listFree.clear();
    ResetAnimation();
}

// ---------------------------------------------------------------- page 4: guide

void ZuUIL_ZovuzaPassPreviewPopup_Preview_4::Find() {
    if (_found) return;
    _found = true;
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Texture_Card", _tex, false);
    pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_Preview_4> self(this);
    ZuUIButton::EventClick(go, "Button_Open", [self] {
        if (self) self->OnClick_Btn_Open();
    });
    // Kept because the tooltips are anchored to these buttons.
    _goBtnTip02 = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Button_Tip_02"));
    _goBtnTip03 = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Button_Tip_03"));
    ZuUIButton::EventClick(go, "Button_Tip_02", [self] {
        if (self) self->OnClick_Btn_Tip02();
    });
    ZuUIButton::EventClick(go, "Button_Tip_03", [self] {
        if (self) self->OnClick_Btn_Tip03();
    });
    // These texts don't depend on the episode, so they are set once. The three numbered
    // descriptions change with it and are written in Show.
    PreviewSetLabel(go, "Label_Open", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_GUIDE_BTN_01"));
    PreviewSetLabel(go, "Label_Title_Warning", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_GUIDE_CAPTION_TITLE"));
    PreviewSetLabel(go, "Label_Desc_Warning", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_GUIDE_CAPTION_DESC"));
    PreviewSetLabel(go, "Label_Title_01", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_GUIDE_01"));
    PreviewSetLabel(go, "Label_Title_02", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_GUIDE_02"));
    PreviewSetLabel(go, "Label_Title_03", LocalizationDB::Dynamic("ZOVUZAPASS_PREVIEW_GUIDE_03"));
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_4::Show(std::int32_t ep) {
    Find();
    _ep = ep;
    pf::SceneObject* go = gameObject();
    const ZovuzaPassDB* table = GameDB::zovuzaPass();
    // Each step has a free and a paid row.
    const std::size_t steps = table ? table->GetEpisodeData(ep).size() / 2 : 0;
    PreviewSetLabel(go, "Label_Desc_01", pf::Format("No.{0}", ep));
    PreviewSetLabel(go, "Label_Desc_02",
                    LocalizationDB::StringFormat("{0}일", ZuUIL_ZovuzaPassPreviewPopup::EPISODE_DAYS));
    // Half the row count, as an integer: 60 rows give 30 steps, and with no table the label reads
    // 0.
    PreviewSetLabel(go, "Label_Desc_03", std::to_string(steps));
    // The number is padded to two digits, so episode 3 loads "ZovuzaPass_03", unlike the ticket
    // key on the cover, which is not padded.
    if (_tex)
        _tex->SetMainTexture(ZuResourceManager::Instance().LoadTexture2D(pf::Format("ZovuzaPass_{0:00}", ep), false));
    PlayAnimation(PREVIEW_STATES[3]);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_4::Close() {
    if (_tex) _tex->SetMainTexture(nullptr);
    // Zero marks the page as closed, and OnClick_Btn_Open refuses to act while it is set.
    _ep = 0;
    ResetAnimation();
}

// Shows the explanation next to its button, to the lower right without an offset. Without a
// tooltip box the press does nothing.
void ZuUIL_ZovuzaPassPreviewPopup_Preview_4::OnClick_Btn_Tip02() {
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessageFromGameText("ZOVUZAPASS_PREVIEW_GUIDE_02_TOOLTIP", _goBtnTip02.Get(),
                                         E_DIRECTION::BottomRight, 0.f, 0.f);
}

void ZuUIL_ZovuzaPassPreviewPopup_Preview_4::OnClick_Btn_Tip03() {
    if (auto* tooltip = ZuUIManager::Instance().p_tooltipBox<ZuUIG_ToolTipBox>())
        tooltip->ShowMessageFromGameText("ZOVUZAPASS_PREVIEW_GUIDE_03_TOOLTIP", _goBtnTip03.Get(),
                                         E_DIRECTION::BottomRight, 0.f, 0.f);
}

// Opening the episode goes through three stages: the player confirms, the manager requests it, and
// a successful reply moves to the detail scene and closes the popup.
void ZuUIL_ZovuzaPassPreviewPopup_Preview_4::OnClick_Btn_Open() {
    auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>();
    if (!box || _ep <= 0) return;
    // Copied because the answers arrive later, and Close may have set _ep to 0 by then.
    const std::int32_t ep = _ep;
    pf::Ref<ZuUIL_ZovuzaPassPreviewPopup_Preview_4> self(this);
    box->ShowMessageFromGameText("ZOVUZAPASS_SP_09", ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                                 [self, ep](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
        if (answer != ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) return;
        ZuZovuzaPassManager& pass = ZuZovuzaPassManager::Instance();
        // Checked after the confirmation, so it sees the state at that moment. If a pass is
        // already active, a notice is shown instead and no request is sent.
        if (pass.p_activeZovuzaPass) {
            if (auto* refusal = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
                refusal->ShowMessageFromGameText("SB_IP_32", ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
            return;
        }
        pass.RequestOpenEpisode(ep, [self, ep](const ZovuzaPassProgress* progress, const RequestDelegateError* error) {
            // A failed request or a reply without progress changes nothing: the popup stays open
            // and the scene stays as it is.
            if (error || !progress) return;
            // The detail scene is switched to first and then given the episode, with FIRST as its
            // status, through the lobby hook.
            ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Detail, ZuE_UI_PART::None);
            dw::Call(dw::LobbyHooks::Get().zovuzaPassDetailSetData, ep,
                     static_cast<std::int32_t>(PreviewStatus::FIRST), false, false, true, false);
            // The page is needed just for closing the popup. If it is gone, the scene change above
            // has still taken place.
            if (!self) return;
            // The popup is the page's parent object.
            if (pf::Transform* parent = self->gameObject()->transform()->parent())
                if (auto* popup = parent->gameObject()->GetComponent<ZuUIL_ZovuzaPassPreviewPopup>()) popup->Close();
        });
    });
}
