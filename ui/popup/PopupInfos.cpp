/*
 * Turns a popup's description into block objects and decides how its buttons and title line look.
 * The part records are plain data set on the descriptor beforehand; its constructor loads the
 * block templates, and a creation routine then pairs each new block's view component with the
 * matching record. A part that cannot be made is left out and the rest goes on, so a popup may end
 * up with fewer blocks and a null input field. The look helpers without a battle flag read the
 * loaded scene on each call, so the same description can look different from one scene to the
 * next.
 */
#include "ui/popup/PopupInfos.h"

#include <set>
#include <string>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Atlas.h"
#include "ui/popup/PopUpControl.h"
#include "ui/popup/PopupBlocks.h"

namespace Duskwarden::Model {

namespace {

constexpr pf::Color32 kWhite{255, 255, 255, 255};
// In battle scenes this and the effect colour below replace the per-style values, so the button
// styles share one text look there.
constexpr pf::Color32 kBattleFont{217, 196, 184, 255};
constexpr pf::Color32 kBattleEffect{107, 53, 37, 255};

// A missing resource manager and a missing template end alike: one error line and a null result,
// which the constructor stores as it is.
pf::Template* LoadBlockTemplate(const char* name) {
    auto* resources = dw::RoleOf<dw::CoreResources>();
    pf::Template* source = resources ? resources->LoadTemplate(name) : nullptr;
    if (!source) ZuLogger::LogError(pf::Format("[PopupInfos] template {0} is missing", name));
    return source;
}

// An empty name leaves the block with the name it was created with. The result can be null, so
// callers test it before asking for a component.
pf::SceneObject* AddNamedBlock(pf::Transform* parent, const pf::Template* source, const std::string& name) {
    pf::SceneObject* block = dw::AddPopupBlock(parent, source);
    if (block && !name.empty()) block->SetName(name);
    return block;
}

} // namespace

// --- looks ---

std::string PopupButtonStyleExtention::GetSpriteName(PopupButtonStyle, bool battle) {
    // The style plays no part here: outside battle the styles share one sprite and are told apart
    // by the tint from GetButtonColor.
    return battle ? "Ingame_Main_Btn_CommonPop" : "Popup_Button";
}

PopupSize PopupButtonStyleExtention::GetButtonSize(PopupButtonStyle style) {
    switch (style) {
        case PopupButtonStyle::POSITIVE_SMALL:
        case PopupButtonStyle::NEGATIVE_SMALL: return {180, 60};
        default: return {180, 80};
    }
}

// Battle buttons get the neutral white tint, because their sprite already differs; the per-style
// colours apply only elsewhere.
pf::Color32 PopupButtonStyleExtention::GetButtonColor(PopupButtonStyle style, bool battle) {
    if (battle) return kWhite;
    switch (style) {
        case PopupButtonStyle::POSITIVE_SMALL:
        case PopupButtonStyle::NEGATIVE_SMALL: return {60, 163, 230, 255};
        case PopupButtonStyle::BUY_GEM_BUTTON: return {171, 92, 227, 255};
        case PopupButtonStyle::BUY_GOLD_BUTTON: return {247, 148, 68, 255};
    }
    // Styles without a case above end here and stay untinted.
    return kWhite;
}

pf::Color32 PopupButtonStyleExtention::GetFontColor(PopupButtonStyle, bool battle) {
    return battle ? kBattleFont : kWhite;
}

pf::Color32 PopupButtonStyleExtention::GetEffectColor(PopupButtonStyle style, bool battle) {
    if (battle) return kBattleEffect;
    switch (style) {
        case PopupButtonStyle::POSITIVE_SMALL:
        case PopupButtonStyle::NEGATIVE_SMALL: return {105, 172, 186, 255};
        case PopupButtonStyle::BUY_GEM_BUTTON: return {90, 42, 144, 255};
        case PopupButtonStyle::BUY_GOLD_BUTTON: return {137, 77, 13, 255};
    }
    return kWhite;
}

std::string PopupButtonStyleExtention::GetSpriteName(PopupButtonStyle style) {
    return GetSpriteName(style, dw::PopupInBattleScene());
}
pf::Color32 PopupButtonStyleExtention::GetButtonColor(PopupButtonStyle style) {
    return GetButtonColor(style, dw::PopupInBattleScene());
}
pf::Color32 PopupButtonStyleExtention::GetFontColor(PopupButtonStyle style) {
    return GetFontColor(style, dw::PopupInBattleScene());
}
pf::Color32 PopupButtonStyleExtention::GetEffectColor(PopupButtonStyle style) {
    return GetEffectColor(style, dw::PopupInBattleScene());
}

// NOTITLE falls into the white default too, but createTitle makes no line for it.
std::string PopupTitleTypeExtension::GetFontColor(PopupTitleType type) {
    switch (type) {
        case PopupTitleType::DEFAULT: return "438AD3";
        case PopupTitleType::ERROR: return "DD3D3D";
        default: return "FFFFFF";
    }
}

// --- part records ---

PopupButtonInfo::PopupButtonInfo(PopupButtonStyle style, const std::string& label_text, std::string option_text,
                                 std::string option_icon)
    : style(style), label_text(LocalizationDB::Dynamic(label_text)), option_icon(std::move(option_icon)),
      option_text(std::move(option_text)) {}

PopupSubstanceInfo::PopupSubstanceInfo(std::string message, int fontSize)
    : message(std::move(message)), fontSize(fontSize) {}

PopupSubstanceInfo::PopupSubstanceInfo(std::string message, int fontSize, PopupOverflow overflow)
    : message(std::move(message)), fontSize(fontSize), overflow(overflow) {}

// The type of the third argument alone chooses between this and the overflow form. The line counts
// as mail content even with an empty icon name, and its overflow stays ResizeHeight.
PopupSubstanceInfo::PopupSubstanceInfo(std::string message, int fontSize, std::string iconSprite)
    : message(std::move(message)), fontSize(fontSize), iconSprite(std::move(iconSprite)), mailContent(true) {}

PopupImageInfo::PopupImageInfo(pf::ui::Atlas* atlas, std::string spriteName)
    : uiAtlas(atlas), spriteName(std::move(spriteName)) {}

pf::ui::Atlas* PopupImageInfo::Atlas() const { return uiAtlas.Get(); }

// --- the descriptor ---

PopupInfos::PopupInfos()
    : buttonTemplate(LoadBlockTemplate(kButtonTemplate)), substanceTemplate(LoadBlockTemplate(kSubstanceTemplate)),
      inputTemplate(LoadBlockTemplate(kInputTemplate)), imageTemplate(LoadBlockTemplate(kImageTemplate)),
      tooltipTemplate(LoadBlockTemplate(kTooltipTemplate)),
      _simpleRewardTemplate(LoadBlockTemplate(kSimpleRewardTemplate)),
      _rewardTemplate(LoadBlockTemplate(kRewardTemplate)) {}

// The title and the body lines share contentParent, so the call order here is their creation order
// under it. Nothing here removes earlier blocks; a second call adds a second set.
void PopupInfos::Create(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform* tooltipParent,
                        const std::vector<PopupCallback>* callbacks, bool isException) {
    createTooltip(tooltipParent);
    createTitle(contentParent);
    createButton(buttonParent, callbacks, isException, false);
    createSubstance(contentParent);
}

// There is no tooltip parent, so a tooltip set on the descriptor is not shown by this form.
pf::ui::InputField* PopupInfos::CreateWithInput(pf::Transform* contentParent, pf::Transform* buttonParent,
                                                const std::vector<PopupCallback>* callbacks, bool isException) {
    createTitle(contentParent);
    createButton(buttonParent, callbacks, isException, false);
    createSubstance(contentParent);
    return createInput(contentParent);
}

pf::ui::InputField* PopupInfos::CreateTransferInput(pf::Transform* contentParent, pf::Transform* buttonParent,
                                                    const std::vector<PopupCallback>* callbacks, bool isException) {
    createTitle(contentParent);
    createButton(buttonParent, callbacks, isException, false);
    if (substances.empty()) return createInput(contentParent);
    // With three lines the order under contentParent is Substance_0, the input block, Substance_1,
    // Substance_2; the numbers stay the indexes into substances.
    createSubstance(contentParent, 0);
    pf::ui::InputField* field = createInput(contentParent);
    for (std::size_t i = 1; i < substances.size(); ++i) createSubstance(contentParent, i);
    return field;
}

// None of the Create routines adds the image, so the caller does it separately. Without an image
// record this changes nothing and still returns the descriptor for chaining.
PopupInfos& PopupInfos::AddImage(pf::Transform* parent) {
    if (!image) return *this;
    if (pf::SceneObject* block = AddNamedBlock(parent, imageTemplate, {}))
        if (auto* view = block->GetComponent<Popup_Image>()) view->Init(*image);
    return *this;
}

// The image record supplies the reward's picture, so without one no reward block is made, whatever
// the title and amount. An empty title selects the simple template and the SetData form that takes
// no title.
PopupInfos& PopupInfos::AddReward(pf::Transform* parent, const std::string& rewardTitle, int reward) {
    if (!image) return *this;
    if (rewardTitle.empty()) {
        if (pf::SceneObject* block = AddNamedBlock(parent, _simpleRewardTemplate, {}))
            if (auto* view = block->GetComponent<Popup_Reward>()) view->SetData(reward, *image);
    } else {
        if (pf::SceneObject* block = AddNamedBlock(parent, _rewardTemplate, {}))
            if (auto* view = block->GetComponent<Popup_Reward>()) view->SetData(rewardTitle, reward, *image);
    }
    return *this;
}

void PopupInfos::createTooltip(pf::Transform* tooltipParent) {
    // A tooltip with empty contents counts as no tooltip, which avoids an empty bubble.
    if (!tooltip || tooltip->Contents().empty()) return;
    pf::SceneObject* block = AddNamedBlock(tooltipParent, tooltipTemplate, "tooltip");
    if (!block) return;
    if (auto* view = block->GetComponent<Popup_Tooltip>()) view->SetContents(tooltip->Contents());
    // Puts the block on its parent's origin, whatever offset it was created with.
    block->transform()->SetLocalPosition(pf::Vector3(0.0f, 0.0f, 0.0f));
}

void PopupInfos::createTitle(pf::Transform* contentParent) {
    if (!title || dw::PopupInBattleScene() || title->TitleType() == PopupTitleType::NOTITLE) return;
    // The title line is built from the same template as the body lines; only the record passed to
    // Init makes it a title.
    if (pf::SceneObject* block = AddNamedBlock(contentParent, substanceTemplate, "firstTitle"))
        if (auto* view = block->GetComponent<Popup_Substance>()) view->Init(*title);
}

// Walks the descriptions backwards while step counts up. With three buttons, index 2 becomes
// Button_0, index 1 Button_-1 and index 0 Button_-2, so the number in a name is not the
// description's index; callbacks are matched by index.
void PopupInfos::createButton(pf::Transform* buttonParent, const std::vector<PopupCallback>* callbacks,
                              bool isException, bool onlyButton) {
    if (buttons.empty()) return;
    int step = 0;
    // The test comes before the decrement, so the unsigned index stops at 0 without wrapping
    // round. As step is advanced by the loop header, a skipped button still uses up its number.
    for (std::size_t i = buttons.size(); i-- > 0; ++step) {
        pf::SceneObject* block = AddNamedBlock(buttonParent, buttonTemplate, pf::Format("Button_{0}", -step));
        auto* view = block ? block->GetComponent<Popup_Button>() : nullptr;
        if (!view) continue;
        view->Init(buttons[i]);
        // A button without a callback entry keeps its look from Init but leaves before the Return
        // key is set.
        if (!callbacks || i >= callbacks->size()) continue;
        if (!isException) {
            pf::Ref<PopUpControl> popup(PopUpControl::inst());
            // The reference is tested at click time, because the popup may be gone by then. This
            // has to be added before the button's own callback, as the two run in that order.
            view->SetCallback([popup] {
                if (popup) popup->ClosePopUp();
            });
        }
        view->SetCallback((*callbacks)[i]);
        if (onlyButton) {
            if (buttons.size() > 2) view->Set4ButtonSize();
            else view->Set2ButtonSize();
        } else if (i == 0) {
            view->SetReturnKey(true);
        }
    }
}

void PopupInfos::createSubstance(pf::Transform* contentParent) {
    for (std::size_t i = 0; i < substances.size(); ++i) createSubstance(contentParent, i);
}

// The index is not checked here; callers must keep it below substances.size(), as both creation
// loops and the empty test in CreateTransferInput do.
void PopupInfos::createSubstance(pf::Transform* contentParent, std::size_t index) {
    if (pf::SceneObject* block = AddNamedBlock(contentParent, substanceTemplate, pf::Format("Substance_{0}", index)))
        if (auto* view = block->GetComponent<Popup_Substance>()) view->Init(substances[index]);
}

// Returns null when either the block or its Popup_Input is missing, so callers must test the field
// before using it.
pf::ui::InputField* PopupInfos::createInput(pf::Transform* contentParent) {
    pf::SceneObject* block = AddNamedBlock(contentParent, inputTemplate, {});
    auto* view = block ? block->GetComponent<Popup_Input>() : nullptr;
    if (!view) return nullptr;
    // Without an input record the field gets keyboard type 0.
    view->Init(input.value_or(PopupInputInfo(0)));
    return view->Input();
}

} // namespace Duskwarden::Model
