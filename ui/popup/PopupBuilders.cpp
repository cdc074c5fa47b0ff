/*
 * Turns the texts, prices and callbacks of a popup into a filled PopupInfos, then asks that object
 * to create its blocks under the given parents. A constructor first stores its texts and numbers,
 * then calls the get operations and passes their results to the PopupInfos setters. Show runs
 * later on that prepared content and the callback list, so callbacks have to be added before it.
 * The input builders keep the field that creation returns, so FindInput has a field to give only
 * after Show. Prices pass through two helpers that ask the registered game tables for an icon name
 * and a button style.
 */
#include "ui/popup/PopupBuilders.h"

#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreGameTables.h"
#include "core/app/Roles.h"
#include "platform/lib/Format.h"
#include "platform/ui/InputField.h"

namespace Duskwarden::Model {

// The name is empty when RoleOf finds no tables, so callers can pass the result straight into a
// PopupButtonInfo without a check of their own.
std::string PopupCurrencySprite(int purchaseMethod) {
    auto* gameTables = dw::RoleOf<dw::CoreGameTables>();
    return gameTables ? gameTables->CurrencySpriteName(purchaseMethod) : std::string();
}

// The tables answer with a plain int that is cast without a range check, so their numbers must
// follow the numbering of PopupButtonStyle. The last line is reached only when no tables are
// registered.
PopupButtonStyle PopupCurrencyStyle(int purchaseMethod) {
    if (auto* gameTables = dw::RoleOf<dw::CoreGameTables>())
        return static_cast<PopupButtonStyle>(gameTables->CurrencyPopupStyle(purchaseMethod));
    return purchaseMethod == 0 ? PopupButtonStyle::POSITIVE_SMALL : PopupButtonStyle::BUY_GEM_BUTTON;
}

namespace {
// Yields one entry even for an empty message; a builder that wants no line at all must return
// nullopt instead, as InputPopup does.
std::vector<PopupSubstanceInfo> OneLine(const std::string& message, int fontSize) {
    return {PopupSubstanceInfo(message, fontSize)};
}
// Nullopt becomes an empty list, so SetSubstance is called either way. The parameter is taken by
// value so that its vector can be moved on instead of copied.
void SetLines(PopupInfos& popup, std::optional<std::vector<PopupSubstanceInfo>> lines) {
    popup.SetSubstance(lines ? std::move(*lines) : std::vector<PopupSubstanceInfo>());
}
} // namespace

// --- PopupBuilder ---

PopupBuilder::PopupBuilder(ButtonCountType buttonCount, std::string title, std::string confirm, std::string cancel)
    : popup(std::make_unique<PopupInfos>()), title(std::move(title)), confirm(std::move(confirm)),
      cancel(std::move(cancel)), buttonCount(buttonCount) {}

void PopupBuilder::Show(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform* tooltipParent,
                        bool isException) {
    // A default-constructed builder has no PopupInfos, and Show then does nothing. Create receives
    // the address of the builder's own callback list, not a copy, so whatever AddCallback appended
    // up to now is in it.
    if (popup) popup->Create(contentParent, buttonParent, tooltipParent, &callbacks, isException);
}

// Appends behind the callbacks already present and keeps their order: two calls with {a, b} and
// {c} leave a, b, c. The argument must not be this builder's own list, since inserting a vector's
// range into itself is undefined.
PopupBuilder& PopupBuilder::AddCallback(const std::vector<PopupCallback>& added) {
    callbacks.insert(callbacks.end(), added.begin(), added.end());
    return *this;
}

// Both arguments are ignored because these buttons carry no price. Confirm comes first whatever
// the count; a count numbered 2 or higher adds one cancel button and no more, so 4 also gives two
// buttons.
std::vector<PopupButtonInfo> PopupBuilder::GetButtons(const std::string&, const std::string&) {
    std::vector<PopupButtonInfo> list{PopupButtonInfo(PopupButtonStyle::POSITIVE_SMALL, confirm, "", "")};
    if (static_cast<int>(buttonCount) > 1) list.emplace_back(PopupButtonStyle::NEGATIVE_SMALL, cancel, "", "");
    return list;
}

// --- SimplePopup ---

SimplePopup::SimplePopup(ButtonCountType buttonCount, PopupTitleType titleType, const std::string& title,
                         const std::string& message, const std::string& confirm, const std::string& cancel)
    : PopupBuilder(buttonCount, title, confirm, cancel) {
    Fill(titleType, message);
}

SimplePopup::SimplePopup(ButtonCountType buttonCount, PopupTitleType titleType, const std::string& title,
                         const std::string& message, bool notCancelButton, const std::string& confirm,
                         const std::string& cancel)
    : PopupBuilder(buttonCount, title, confirm, cancel) {
    // Must be set before Fill, because Fill calls GetButtons, which reads it for the second
    // button. With true and a count of two, both buttons are POSITIVE_SMALL.
    buttonStyle = notCancelButton ? PopupButtonStyle::POSITIVE_SMALL : PopupButtonStyle::NEGATIVE_SMALL;
    Fill(titleType, message);
}

// Runs inside the constructors, where virtual calls reach no further than SimplePopup: an override
// in a class derived from it would not be used here. The title is read from the member, which the
// base constructor has already filled.
void SimplePopup::Fill(PopupTitleType titleType, const std::string& message) {
    popup->SetButton(GetButtons("", ""));
    SetLines(*popup, GetSubstances(message, "", ""));
    popup->SetTitle(GetTitle(title, titleType));
}

std::vector<PopupButtonInfo> SimplePopup::GetButtons(const std::string&, const std::string&) {
    std::vector<PopupButtonInfo> list{PopupButtonInfo(PopupButtonStyle::POSITIVE_SMALL, confirm, "", "")};
    // Differs from the base version only in the style of the second button, which follows the
    // notCancelButton choice.
    if (static_cast<int>(buttonCount) > 1) list.emplace_back(buttonStyle, cancel, "", "");
    return list;
}

std::optional<std::vector<PopupSubstanceInfo>> SimplePopup::GetSubstances(const std::string& message1,
                                                                          const std::string&, const std::string&) {
    return OneLine(message1, default_font_size);
}

// --- PurchasePopup ---

PurchasePopup::PurchasePopup(ButtonCountType buttonCount, const std::string& title, const std::string& message1,
                             const std::string& message2, const std::string& price, int priceType,
                             const std::string& confirm, const std::string& cancel, int font_size)
    : PopupBuilder(buttonCount, title, confirm, cancel), priceType(priceType), font_size(font_size) {
    // GetButtons and GetSubstances read priceType and font_size, which the initializer list has
    // set by now. Moving those two into the body below this call would build the popup from their
    // defaults, 0 and 21.
    Fill(message1, message2, price);
    popup->SetTitle(GetTitle(title, PopupTitleType::DEFAULT));
}

PurchasePopup::PurchasePopup(ButtonCountType buttonCount, const std::string& title, const std::string& message1,
                             const std::string& message2, const std::string& price, int priceType,
                             pf::ui::Atlas* atlas, const std::string& spriteName, const std::string& confirm,
                             const std::string& cancel, int font_size)
    : PopupBuilder(buttonCount, title, confirm, cancel), priceType(priceType), font_size(font_size) {
    Fill(message1, message2, price);
    // The form with a picture passes NOTITLE along with the title text, where the other
    // constructor passes DEFAULT.
    popup->SetTitle(GetTitle(title, PopupTitleType::NOTITLE));
    popup->SetImage(GetImage(atlas, spriteName));
}

void PurchasePopup::Fill(const std::string& message1, const std::string& message2, const std::string& price) {
    // The price travels as the option text and the currency's sprite name as the option icon.
    // GetButtons drops both again when priceType is 0.
    popup->SetButton(GetButtons(price, PopupCurrencySprite(priceType)));
    SetLines(*popup, GetSubstances(message1, message2, ""));
}

void PurchasePopup::Show(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform* tooltipParent,
                         bool isException) {
    // The image step runs before Create, and Create is called on what AddImage returns. Unlike the
    // base version there is no null check, as both constructors of this class make the PopupInfos.
    popup->AddImage(contentParent).Create(contentParent, buttonParent, tooltipParent, &callbacks, isException);
}

std::vector<PopupButtonInfo> PurchasePopup::GetButtons(const std::string& option_text,
                                                       const std::string& option_icon) {
    const PopupButtonStyle style = PopupCurrencyStyle(priceType);
    // A priced popup gets exactly one button, whatever buttonCount says. For example, priceType 2
    // with price "300" gives confirm with option text "300" and the currency icon, and no cancel.
    if (priceType != 0) return {PopupButtonInfo(style, confirm, option_text, option_icon)};
    // Without a price, confirm and the optional cancel share the same style and have empty option
    // fields.
    std::vector<PopupButtonInfo> list{PopupButtonInfo(style, confirm, "", "")};
    if (static_cast<int>(buttonCount) >= 2) list.emplace_back(style, cancel, "", "");
    return list;
}

std::optional<std::vector<PopupSubstanceInfo>> PurchasePopup::GetSubstances(const std::string& message1,
                                                                            const std::string& message2,
                                                                            const std::string&) {
    // Gives two lines in this order, both in font_size; an empty second message still takes up an
    // entry.
    return std::vector<PopupSubstanceInfo>{PopupSubstanceInfo(message1, font_size),
                                           PopupSubstanceInfo(message2, font_size)};
}

// --- the builders with an input field ---

void InputPopupBase::Fill(const std::string& message, int keyboardType) {
    // Called from the constructors of the derived classes, so GetSubstances resolves to their
    // override: InputPopup's version can leave the line out. Buttons are not set here, since each
    // derived class supplies its own arguments for them.
    SetLines(*popup, GetSubstances(message, "", ""));
    popup->SetTitle(GetTitle(title, PopupTitleType::DEFAULT));
    popup->SetInput(GetInput(keyboardType));
}

std::optional<std::vector<PopupSubstanceInfo>> InputPopupBase::GetSubstances(const std::string& message1,
                                                                             const std::string&, const std::string&) {
    return OneLine(message1, default_font_size);
}

// Returns what Show stored, so call it after Show.
pf::ui::InputField* InputPopupBase::FindInput() { return input.Get(); }

InputPopup::InputPopup(ButtonCountType buttonCount, const std::string& title, const std::string& message,
                       int keyboadType, const std::string& confirm, const std::string& cancel)
    : InputPopupBase(buttonCount, title, confirm, cancel) {
    popup->SetButton(GetButtons("", ""));
    Fill(message, keyboadType);
}

std::optional<std::vector<PopupSubstanceInfo>> InputPopup::GetSubstances(const std::string& message1,
                                                                         const std::string& message2,
                                                                         const std::string& icon) {
    // Nullopt turns into an empty line list in SetLines, whereas the base version would add a line
    // with empty text.
    if (message1.empty()) return std::nullopt;
    return InputPopupBase::GetSubstances(message1, message2, icon);
}

void InputPopup::Show(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform*, bool isException) {
    // The tooltip parent stays unused because CreateWithInput takes none. The returned field is
    // kept for FindInput, and a second Show replaces it.
    input = pf::Ref<pf::ui::InputField>(popup->CreateWithInput(contentParent, buttonParent, &callbacks, isException));
}

ChangePresetGroupNamePopup::ChangePresetGroupNamePopup(ButtonCountType buttonCount, const std::string& title,
                                                       const std::string& message, int keyboadType,
                                                       const std::string& confirm, const std::string& cancel)
    : InputPopupBase(buttonCount, title, confirm, cancel) {
    popup->SetButton(GetButtons("", ""));
    Fill(message, keyboadType);
}

void ChangePresetGroupNamePopup::Show(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform*,
                                      bool isException) {
    // The image step comes first, then the creation with input, the same order as in
    // PurchasePopup::Show.
    popup->AddImage(contentParent);
    input = pf::Ref<pf::ui::InputField>(popup->CreateWithInput(contentParent, buttonParent, &callbacks, isException));
}

// Confirm is the sole button even when the count passed to the constructor is higher.
std::vector<PopupButtonInfo> ChangePresetGroupNamePopup::GetButtons(const std::string&, const std::string&) {
    return {PopupButtonInfo(PopupButtonStyle::POSITIVE_SMALL, confirm, "", "")};
}

PurchasePresetGroupPopup::PurchasePresetGroupPopup(ButtonCountType buttonCount, const std::string& title,
                                                   const std::string& message, int price, int purchaseMethod,
                                                   int keyboadType, const std::string& confirm,
                                                   const std::string& cancel)
    : InputPopupBase(buttonCount, title, confirm, cancel) {
    // The number becomes the option text, so a price of 500 shows as "500". It has to be formatted
    // here because GetButtons works on texts.
    popup->SetButton(GetButtons(pf::Format("{0}", price), PopupCurrencySprite(purchaseMethod)));
    Fill(message, keyboadType);
}

void PurchasePresetGroupPopup::Show(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform*,
                                    bool isException) {
    popup->AddImage(contentParent);
    input = pf::Ref<pf::ui::InputField>(popup->CreateWithInput(contentParent, buttonParent, &callbacks, isException));
}

std::vector<PopupButtonInfo> PurchasePresetGroupPopup::GetButtons(const std::string& option_text,
                                                                  const std::string& option_icon) {
    // One button with a fixed style. The purchase method has an effect only through the icon name
    // handed in.
    return {PopupButtonInfo(PopupButtonStyle::BUY_GOLD_BUTTON, confirm, option_text, option_icon)};
}

// --- RewardPopup ---

RewardPopup::RewardPopup(const std::string& message, const std::string& rewardTitle, int reward,
                         pf::ui::Atlas* uiAtlas, const std::string& spriteName, const std::string& confirm,
                         const std::string& cancel)
    : PopupBuilder(ButtonCountType::ONE, "", confirm, cancel), _rewardTitle(rewardTitle), _reward(reward) {
    // Uses the base GetButtons with the count fixed at ONE. SetTitle is not called in this
    // constructor; the reward's title waits in _rewardTitle until Show.
    popup->SetButton(GetButtons("", ""));
    SetLines(*popup, GetSubstances(message, "", ""));
    popup->SetImage(GetImage(uiAtlas, spriteName));
}

void RewardPopup::Show(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform* tooltipParent,
                       bool isException) {
    popup->Create(contentParent, buttonParent, tooltipParent, &callbacks, isException);
    // Runs after Create, so the reward is added once the general creation is done. Title and
    // amount come from the members, as PopupInfos was not given them in the constructor.
    popup->AddReward(contentParent, _rewardTitle, _reward);
}

std::optional<std::vector<PopupSubstanceInfo>> RewardPopup::GetSubstances(const std::string& message1,
                                                                          const std::string&, const std::string&) {
    return OneLine(message1, default_font_size);
}

} // namespace Duskwarden::Model
