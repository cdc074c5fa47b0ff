/*
 * Makes and fills the blocks a popup is put together from: buttons, message and title text, input
 * field, picture, reward line and tooltip. RegisterPopupTemplates ties each template name to a
 * function that builds the bare objects; AddPopupBlock makes a block under a pivot, and its Init
 * or SetData then writes texts, sprites and sizes. Except for the tooltip, a block looks up its
 * children by name on first use and remembers that it did, so the names in the build functions and
 * in the lookups must agree. Several blocks also choose their look by the scene loaded at that
 * moment.
 */
#include "ui/popup/PopupBlocks.h"

#include <string>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/GameSceneTypes.h"
#include "core/app/Roles.h"
#include "core/app/ZuGameManager.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/StringUtil.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Input.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/base/ButtonProperty.h"
#include "ui/studio/OvikTweenButton.h"
#include "ui/popup/PopUpControl.h"

using namespace Duskwarden::Model;

namespace dw {

bool PopupInBattleScene() { return ZuGameManager::Instance().IsLoadedBattleScene(); }
bool PopupInLobbyScene() { return ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene); }
bool PopupInStartScene() { return ZuGameManager::Instance().IsLoadedScene(ZuE_GAMESCENE_TYPE::StartScene); }

// Gives none without a source or a parent, or when the build fails, so callers must test the
// result. The block takes the pivot's layer and starts at its origin, unrotated and at scale 1,
// whatever the template had set.
pf::SceneObject* AddPopupBlock(pf::Transform* parent, const pf::Template* source) {
    if (!source || !parent) return nullptr;
    pf::SceneObject* block = pf::BuildTemplate(source, parent->gameObject());
    if (!block) return nullptr;
    block->SetLayer(parent->gameObject()->Layer());
    pf::Transform* t = block->transform();
    t->SetLocalPosition(pf::Vector3(0.0f, 0.0f, 0.0f));
    t->SetLocalRotation(pf::Quaternion::identity);
    t->SetLocalScale(pf::Vector3(1.0f, 1.0f, 1.0f));
    return block;
}

} // namespace dw

namespace {

// None when there is no CoreResources; the callers then keep the atlas the sprite already has.
pf::ui::Atlas* LoadAtlas(const char* name) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadAtlas(name) : nullptr;
}

void SetShown(pf::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
template <class T>
void SetShown(const pf::Ref<T>& widget, bool shown) {
    if (T* w = widget.Get()) w->gameObject()->SetActive(shown);
}

// Scales a picture to 0.8 when it is wider or taller than 100, else to 1.
void FitIcon(pf::ui::Sprite& sprite) {
    // The factor is fixed and does not fit the picture to 100: 100 by 100 stays as it is, 101 by
    // 40 is drawn at about 81 by 32, and a width of 200 still takes 160. The explicit 1 undoes a
    // 0.8 left by an earlier, larger picture.
    const float scale = sprite.Width() > 100 || sprite.Height() > 100 ? 0.8f : 1.0f;
    sprite.transform()->SetLocalScale(pf::Vector3(scale, scale, 1.0f));
}

} // namespace

// --- Popup_Button ---

void Popup_Button::FindParts() {
    pf::SceneObject* go = gameObject();
    buttonSprite = pf::Ref<pf::ui::Sprite>(GetComponent<pf::ui::Sprite>());
    button = pf::Ref<OvikTweenButton>(GetComponent<OvikTweenButton>());
    buttonLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Button_Label", false));
    optionIcon = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(go, "Option_Icon", false));
    optionLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Option_Label", false));
    pf::ui::Sprite* sprite = buttonSprite.Get();
    if (sprite) {
        // The atlas is chosen once, by the scene loaded at first use. A later Init changes colours
        // and sprite names but not the atlas.
        if (dw::PopupInLobbyScene()) {
            sprite->SetType(pf::ui::SpriteType::Sliced);
            if (pf::ui::Atlas* atlas = LoadAtlas("LobbyUI")) sprite->SetAtlas(atlas);
        } else {
            if (OvikTweenButton* b = button.Get()) b->enabledFx = false;
            if (pf::ui::Atlas* atlas = LoadAtlas("IngameUI_1st")) sprite->SetAtlas(atlas);
        }
        // The collider follows the sprite so a touch anywhere on it clicks.
        if (!GetComponent<pf::BoxCollider>()) gameObject()->AddComponent<pf::BoxCollider>();
        sprite->autoResizeBoxCollider = true;
    }
    isInitialized = true;
}

// Two layouts share this block: the two SMALL styles show Button_Label alone, the others show the
// option parts. The texts of both are written either way, and visibility decides which is seen.
void Popup_Button::Init(const PopupButtonInfo& info) {
    if (!isInitialized) FindParts();
    const bool battle = dw::PopupInBattleScene();
    const bool plain = info.style == PopupButtonStyle::POSITIVE_SMALL || info.style == PopupButtonStyle::NEGATIVE_SMALL;
    SetShown(buttonLabel, plain);
    SetShown(optionIcon, !plain);
    SetShown(optionLabel, !plain);

    const pf::Color color = pf::Color::FromColor32(PopupButtonStyleExtention::GetButtonColor(info.style, battle));
    const pf::Color effect = pf::Color::FromColor32(PopupButtonStyleExtention::GetEffectColor(info.style, battle));
    if (OvikTweenButton* b = button.Get())
        b->set_spriteGrayScale(info.style == PopupButtonStyle::NEGATIVE_SMALL && dw::PopupInLobbyScene());
    if (pf::ui::Sprite* sprite = buttonSprite.Get()) {
        sprite->SetSpriteName(PopupButtonStyleExtention::GetSpriteName(info.style, battle));
        // MakePixelPerfect takes the size from the picture, so the style's size must be written
        // after it or it would be lost.
        sprite->MakePixelPerfect();
        const PopupSize size = PopupButtonStyleExtention::GetButtonSize(info.style);
        sprite->SetDimensions(size.width, size.height);
        sprite->SetColor(color);
        if (sprite->autoResizeBoxCollider)
            if (auto* collider = GetComponent<pf::BoxCollider>())
                collider->SetSize(pf::Vector3(float(size.width), float(size.height), 0.0f));
    }
    if (OvikTweenButton* b = button.Get()) b->set_color(color);
    if (pf::ui::Label* label = buttonLabel.Get()) {
        label->SetText(info.GetButtonLabel());
        label->SetEffectColor(effect);
        label->SetColor(pf::Color::FromColor32(PopupButtonStyleExtention::GetFontColor(info.style, battle)));
    }
    if (pf::ui::Sprite* iconSprite = optionIcon.Get()) iconSprite->SetSpriteName(info.GetOptionIcon());
    if (pf::ui::Label* option = optionLabel.Get()) {
        // Without an icon the option text is centred; with one it starts at x = -13, with its
        // pivot on the left, to leave room for the icon. The plain test keeps the icon hidden for
        // the SMALL styles even when the info names one.
        if (info.GetOptionIcon().empty()) {
            SetShown(optionIcon, false);
            option->SetPivot(pf::ui::Pivot::Center);
            option->transform()->SetLocalPosition(pf::Vector3(0.0f, 0.0f, 0.0f));
        } else {
            if (!plain) SetShown(optionIcon, true);
            option->SetPivot(pf::ui::Pivot::Left);
            option->transform()->SetLocalPosition(pf::Vector3(-13.0f, 0.0f, 0.0f));
        }
        option->SetText(info.GetOptionLabel());
        option->SetEffectColor(effect);
    }
}

void Popup_Button::SetCallback(PopupCallback callback) {
    // An empty callback adds nothing. Others are added without clearing the click list first,
    // unlike Popup_Input::SetCallback, which replaces.
    if (!callback) return;
    if (!isInitialized) FindParts();
    if (OvikTweenButton* b = button.Get()) b->AddClickCallback(pf::ui::EventDelegate(std::move(callback)));
}

void Popup_Button::SetCallback(std::function<void(ButtonProperty*)> clickEvent, ButtonProperty* property) {
    if (!clickEvent) return;
    // The property is held as a Ref and read at the click, so clickEvent must be ready to receive
    // none.
    pf::Ref<ButtonProperty> held(property);
    SetCallback([clickEvent = std::move(clickEvent), held] { clickEvent(held.Get()); });
}

// Call it after Init: before that buttonSprite is still empty, and a later Init writes the style's
// size over this one. A width of 306 leaves 14 units free in the 320 wide cells of the popup's
// button grid.
void Popup_Button::Set2ButtonSize() {
    if (pf::ui::Sprite* sprite = buttonSprite.Get()) sprite->SetDimensions(306, 90);
}

void Popup_Button::Set4ButtonSize() {
    if (pf::ui::Sprite* sprite = buttonSprite.Get()) sprite->SetDimensions(234, 90);
}

OvikTweenButton* Popup_Button::Button() const { return button.Get(); }

// Runs the button's own click list, so guards wrapped around the callbacks apply to the Return key
// too.
void Popup_Button::Click() {
    if (OvikTweenButton* b = button.Get()) pf::ui::EventDelegate::Execute(b->onClick);
}

void Popup_Button::Update() {
    if (isReturnKey && pf::Input::GetKeyUp(pf::KeyCode::Return)) Click();
}

// --- Popup_Substance ---

void Popup_Substance::FindParts() {
    // The message label is on the root itself, while the icon and the mail label lie under Bg;
    // without Bg both stay empty and Init skips them.
    pf::SceneObject* go = gameObject();
    substance = pf::Ref<pf::ui::Label>(GetComponent<pf::ui::Label>());
    bg = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Bg"));
    if (pf::SceneObject* back = bg.Get()) {
        icon = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(back, "Icon", false));
        mailLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(back, "Label", false));
    }
    isInitialized = true;
}

void Popup_Substance::Init(const PopupSubstanceInfo& info) {
    if (!isInitialized) FindParts();
    pf::ui::Label* label = substance.Get();
    if (!label) return;
    // Decided: the format is kept here rather than in the label's text, which
    // the message replaces below; a message with braces is shown as given.
    const std::string format = dw::PopupInBattleScene() ? "[B9B1A3FF]{0}[-]" : "{0}";
    // Font size, overflow, text and width must all be in place before PrintedSize is read below,
    // because they decide how the text breaks into lines.
    label->SetFontSize(info.FontSize());
    label->SetOverflow(static_cast<pf::ui::LabelOverflow>(info.OverFlow()));
    if (pf::ui::Sprite* i = icon.Get()) i->SetSpriteName(info.Icon());
    // Mail content goes to the label under Bg and the root label is emptied; other content does
    // the reverse, so the message is never in both.
    if (info.IsMailContent()) {
        SetShown(bg.Get(), true);
        label->SetText(std::string());
        if (pf::ui::Label* mail = mailLabel.Get()) mail->SetText(info.text());
    } else {
        if (pf::ui::Label* mail = mailLabel.Get()) mail->SetText(std::string());
        label->SetText(pf::Format(format, info.text()));
    }
    label->SetWidth(580);
    // ShrinkContent fits the text to the box, so the box needs a height of its own. In the other
    // modes, and for empty text, the height follows the text; adding 0.5 before the cast rounds
    // it, so 61.6 gives 62 and 61.4 gives 61.
    if (info.OverFlow() == PopupOverflow::ShrinkContent && !info.text().empty())
        label->SetHeight(PopupSubstanceInfo::DEFAULT_HEIGHT);
    else
        label->SetHeight(static_cast<int>(label->PrintedSize().y + 0.5f));
}

void Popup_Substance::Init(const PopupTitleInfo& info) {
    if (!isInitialized) FindParts();
    pf::ui::Label* label = substance.Get();
    if (!label) return;
    label->SetFontSize(30);
    // The colour of the title type becomes a tag around the title: colour C and title T give
    // [C]T[-]. The text goes in before its height is measured, and BuildSubstance has already set
    // the width to 580, so lines break at the final width.
    label->SetText(pf::Format("[{0}]{1}[-]", PopupTitleTypeExtension::GetFontColor(info.TitleType()), info.Title()));
    label->SetDimensions(580, static_cast<int>(label->PrintedSize().y + 0.5f));
}

// --- Popup_Input ---

void Popup_Input::FindParts() {
    pf::SceneObject* go = gameObject();
    input = pf::Ref<pf::ui::InputField>(GetComponent<pf::ui::InputField>());
    input_label = pf::Ref<pf::ui::Label>(GetComponent<pf::ui::Label>());
    // A label on the object itself wins and the field's label is the fallback. With BuildInput
    // both are the same label.
    if (!input_label)
        if (pf::ui::InputField* field = input.Get()) input_label = field->label;
    input_sprite = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(go, "Bg_Sub", false));
    onlyImageObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "Bg"));
    isInitialized = true;
}

void Popup_Input::Init(const PopupInputInfo& info) {
    if (!isInitialized) FindParts();
    if (pf::ui::InputField* field = input.Get()) field->SetKeyboardType(info.KeyboardType());
    const bool lobby = dw::PopupInLobbyScene();
    // The size goes to the frame and to the label alike, so the text area matches the frame.
    const PopupSize size = lobby ? lobby_size : ingame_size;
    if (pf::ui::Sprite* frame = input_sprite.Get()) {
        frame->SetDimensions(size.width, size.height);
        if (pf::ui::Atlas* atlas = LoadAtlas(lobby ? "LobbyUI" : "IngameUI_1st")) frame->SetAtlas(atlas);
        frame->SetSpriteName(lobby ? "Text_Box" : "Ingame_Common_Frame");
    }
    if (pf::ui::Label* label = input_label.Get()) label->SetDimensions(size.width, size.height);
    SetShown(onlyImageObj.Get(), !lobby);
}

void Popup_Input::SetCallback(PopupCallback callback) {
    if (!isInitialized) FindParts();
    pf::ui::InputField* field = input.Get();
    if (!field) return;
    // Clearing first leaves the field with one submit callback at most, and an empty callback just
    // removes the previous one.
    field->onSubmit.clear();
    if (callback) field->onSubmit.emplace_back(std::move(callback));
}

pf::ui::InputField* Popup_Input::Input() {
    if (!isInitialized) FindParts();
    return input.Get();
}

// --- Popup_Image ---

void Popup_Image::Init(const PopupImageInfo& info) {
    if (!isInitialized) {
        spr_img = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(gameObject(), "Spr_Img", false));
        isInitialized = true;
    }
    pf::ui::Sprite* sprite = spr_img.Get();
    if (!sprite) return;
    // Each step builds on the one before: the sprite name belongs to the atlas, MakePixelPerfect
    // takes the size of the named sprite, and the test against 100 reads that size. With no atlas
    // in the info the present one is kept.
    if (pf::ui::Atlas* atlas = info.Atlas()) sprite->SetAtlas(atlas);
    sprite_str = info.Sprite();
    sprite->SetSpriteName(sprite_str);
    sprite->MakePixelPerfect();
    if (sprite->Width() > 100 || sprite->Height() > 100)
        sprite->transform()->SetLocalScale(pf::Vector3(0.8f, 0.8f, 1.0f));
}

// --- Popup_Reward ---

void Popup_Reward::FindParts() {
    pf::SceneObject* go = gameObject();
    // _type has to be set before the first SetData, since this lookup runs once and seeks the
    // title label only for ExistTitle. BuildReward sets it when the block is built.
    if (_type == ZuE_TYPE::ExistTitle)
        _titleLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Label_Reward", false));
    _rewardLabel = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(go, "Label_Number", false));
    _rewardIconSprite = pf::Ref<pf::ui::Sprite>(ZuObjectFinder::FindComponent<pf::ui::Sprite>(go, "Icon", false));
    _isInit = true;
}

void Popup_Reward::SetData(const std::string& title, int reward, const PopupImageInfo& image) {
    if (!_isInit) FindParts();
    if (_type == ZuE_TYPE::ExistTitle)
        if (pf::ui::Label* label = _titleLabel.Get()) label->SetText(title);
    SetData(reward, image);
}

void Popup_Reward::SetData(int reward, const PopupImageInfo& image) {
    if (!_isInit) FindParts();
    if (pf::ui::Label* label = _rewardLabel.Get()) label->SetText(StringUtil::GetNumberToDigit(std::int32_t(reward)));
    pf::ui::Sprite* sprite = _rewardIconSprite.Get();
    if (!sprite) return;
    if (pf::ui::Atlas* atlas = image.Atlas(); atlas && atlas != sprite->GetAtlas()) sprite->SetAtlas(atlas);
    if (sprite->SpriteName() != image.Sprite()) sprite->SetSpriteName(image.Sprite());
    FitIcon(*sprite);
}

// --- Popup_Tooltip ---

void Popup_Tooltip::SetContents(const std::string& text) {
    // The lookup is repeated until the label is found, so a call made before contents is set
    // changes nothing and a later one still works.
    if (!contentsLabel)
        if (pf::SceneObject* object = contents.Get())
            contentsLabel = pf::Ref<pf::ui::Label>(object->GetComponent<pf::ui::Label>());
    if (pf::ui::Label* label = contentsLabel.Get()) label->SetText(text);
}

void Popup_Tooltip::OnClickTooltip() {
    // The template starts with the contents off, so the first call shows the text and the second
    // hides it.
    if (pf::SceneObject* object = contents.Get()) object->SetActive(!object->ActiveSelf());
}

// --- the block templates ---

namespace {

pf::SceneObject* Child(pf::SceneObject& parent, const char* name) { return pf::CreateChild(parent, name); }

pf::ui::Label* AddLabel(pf::SceneObject& object, int depth) {
    auto* label = object.AddComponent<pf::ui::Label>();
    label->SetDepth(depth);
    return label;
}

pf::ui::Sprite* AddSprite(pf::SceneObject& object, int depth) {
    auto* sprite = object.AddComponent<pf::ui::Sprite>();
    sprite->SetDepth(depth);
    return sprite;
}

void BuildButton(pf::SceneObject& root) {
    // 180 by 60 is a starting size that Init replaces with the style's. Depth 12 puts the sprite
    // under its labels and icon at 13.
    AddSprite(root, 12)->SetDimensions(180, 60);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(180.0f, 60.0f, 0.0f));
    AddLabel(*Child(root, "Button_Label"), 13);
    AddSprite(*Child(root, "Option_Icon"), 13);
    AddLabel(*Child(root, "Option_Label"), 13);
    root.AddComponent<OvikTweenButton>();
    root.AddComponent<Popup_Button>();
}

void BuildSubstance(pf::SceneObject& root) {
    AddLabel(root, 11)->SetWidth(580);
    pf::SceneObject* bg = Child(root, "Bg");
    AddSprite(*Child(*bg, "Icon"), 11);
    AddLabel(*Child(*bg, "Label"), 11);
    bg->SetActive(false);
    root.AddComponent<Popup_Substance>();
}

void BuildInput(pf::SceneObject& root) {
    // From back to front the layers are Bg at 10, Bg_Sub at 11 and the text at 12. The field is
    // given the root's label below, the same one that Popup_Input sizes.
    auto* label = AddLabel(root, 12);
    root.AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(354.0f, 46.0f, 0.0f));
    auto* field = root.AddComponent<pf::ui::InputField>();
    field->label = pf::Ref<pf::ui::Label>(label);
    AddSprite(*Child(root, "Bg_Sub"), 11);
    AddSprite(*Child(root, "Bg"), 10);
    root.AddComponent<Popup_Input>();
}

void BuildImage(pf::SceneObject& root) {
    AddSprite(*Child(root, "Spr_Img"), 11);
    root.AddComponent<Popup_Image>();
}

void BuildReward(pf::SceneObject& root, bool titled) {
    if (titled) AddLabel(*Child(root, "Label_Reward"), 12);
    AddLabel(*Child(root, "Label_Number"), 12);
    AddSprite(*Child(root, "Icon"), 11);
    root.AddComponent<Popup_Reward>()->_type =
        titled ? Popup_Reward::ZuE_TYPE::ExistTitle : Popup_Reward::ZuE_TYPE::NotExistTitle;
}

void BuildTooltip(pf::SceneObject& root) {
    pf::SceneObject* contents = Child(root, "Contents");
    // Depth 30 lifts the tooltip text above the other blocks, whose parts lie at 10 to 13.
    AddLabel(*contents, 30);
    contents->SetActive(false);
    root.AddComponent<Popup_Tooltip>()->contents = pf::Ref<pf::SceneObject>(contents);
}

} // namespace

void dw::RegisterPopupTemplates() {
    // Registration must run before a template is asked for by name. The two reward names share
    // BuildReward; their lambdas fix its titled argument, because a registered function takes the
    // root alone.
    pf::RegisterTemplate("PopUpControl", &PopUpControl::BuildTemplate, pf::TemplateRoot::UI);
    pf::RegisterTemplate(PopupInfos::kButtonTemplate, &BuildButton, pf::TemplateRoot::UI);
    pf::RegisterTemplate(PopupInfos::kSubstanceTemplate, &BuildSubstance, pf::TemplateRoot::UI);
    pf::RegisterTemplate(PopupInfos::kInputTemplate, &BuildInput, pf::TemplateRoot::UI);
    pf::RegisterTemplate(PopupInfos::kImageTemplate, &BuildImage, pf::TemplateRoot::UI);
    pf::RegisterTemplate(PopupInfos::kTooltipTemplate, &BuildTooltip, pf::TemplateRoot::UI);
    pf::RegisterTemplate(
        PopupInfos::kSimpleRewardTemplate, [](pf::SceneObject& root) { BuildReward(root, false); },
        pf::TemplateRoot::UI);
    pf::RegisterTemplate(
        PopupInfos::kRewardTemplate, [](pf::SceneObject& root) { BuildReward(root, true); }, pf::TemplateRoot::UI);
}
