/*
 * Declares a family of builders that are filled on construction and shown once their callbacks are
 * in place. The base class owns the PopupInfos, the texts and the callback list, and its get
 * operations return neutral defaults that the derived classes replace where their kind of popup
 * differs. The expected order is construct, AddCallback, Show, then FindInput. Builders with a
 * text field share a middle class that keeps the created field, while the purchase and reward
 * kinds hold extra values that their constructors or Show need.
 */
#pragma once
// The builders of the generic popup: each constructor takes the texts and
// values of one popup kind and fills its PopupInfos through the virtual get
// operations; Show decides which creation routines run and in which order,
// FindInput hands the created input field back to PopUpControl.
//
// Prices are in-game currencies given as PurchaseMethod numbers of the data
// model; their icon and button style come through the core's hooks
// (currencySpriteName, currencyPopupStyle), which the data module fills.
// Without the hooks a price has no icon and its button is BUY_GEM_BUTTON
// (POSITIVE_SMALL without a method, NONE 0).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/popup/PopupInfos.h"

namespace Duskwarden::Model {

// Can be neither copied nor moved: the unique_ptr rules out copying and the declared destructor
// suppresses the implicit move. Hand it around by reference or pointer. The virtual destructor
// lets an owner delete any kind through a PopupBuilder pointer.
class PopupBuilder {
public:
    // Used by the kinds whose constructor takes no font size; PurchasePopup takes its own.
    static constexpr int default_font_size = 25;

    // Leaves popup null. Show of this class copes with that, but Popup() must not be called on
    // such a builder.
    PopupBuilder() = default;
    PopupBuilder(ButtonCountType buttonCount, std::string title, std::string confirm, std::string cancel);
    virtual ~PopupBuilder() = default;

    virtual std::string GetTitle() const { return title; }
    // Overridden where images, an input field or a reward need other creation steps; SimplePopup
    // uses this version as it is.
    virtual void Show(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform* tooltipParent,
                      bool isException);
    // Returns the builder itself, so calls can be chained before Show.
    virtual PopupBuilder& AddCallback(const std::vector<PopupCallback>& callbacks);
    // The arguments matter only to overrides that show a price; the version here ignores them.
    virtual std::vector<PopupButtonInfo> GetButtons(const std::string& option_text, const std::string& option_icon);
    virtual PopupTooltipInfo GetTooltip(const std::string& contents) { return PopupTooltipInfo(contents); }
    virtual PopupTitleInfo GetTitle(const std::string& title, PopupTitleType titleType) {
        return PopupTitleInfo(title, titleType);
    }
    // The constructors call only the form with three strings. This form and the list form below
    // give nothing unless a class overrides them.
    virtual std::optional<std::vector<PopupSubstanceInfo>> GetSubstances(const std::string&, const std::string&,
                                                                          const std::string&, PopupOverflow) {
        return std::nullopt;
    }
    // An override in a derived class hides the other GetSubstances overloads for calls made on
    // that class; through a PopupBuilder reference they remain callable.
    virtual std::optional<std::vector<PopupSubstanceInfo>> GetSubstances(const std::string&, const std::string&,
                                                                          const std::string&) {
        return std::nullopt;
    }
    virtual std::optional<std::vector<PopupSubstanceInfo>> GetSubstances(const std::vector<std::string>&) {
        return std::nullopt;
    }
    virtual PopupImageInfo GetImage(pf::ui::Atlas* uiAtlas, const std::string& spriteName) {
        return PopupImageInfo(uiAtlas, spriteName);
    }
    // Nullopt stands for a popup without an input field; InputPopupBase replaces it.
    virtual std::optional<PopupInputInfo> GetInput(int) { return std::nullopt; }
    virtual pf::ui::InputField* FindInput() { return nullptr; }
    // None of the builders declared below overrides this, so they all answer null.
    virtual pf::ui::Label* FindTimerLabel() { return nullptr; }

    // Dereferences without a check, so it needs a builder made with the four-argument constructor
    // or by a derived class that uses it.
    PopupInfos& Popup() { return *popup; }
    const std::vector<PopupCallback>& Callbacks() const { return callbacks; }

protected:
    // Created by the four-argument constructor before any derived constructor body runs, which is
    // why those bodies can fill it at once.
    std::unique_ptr<PopupInfos> popup;
    std::string title;
    std::string confirm;
    std::string cancel;
    ButtonCountType buttonCount = ButtonCountType::NONE;
    // Show passes the address of this list to the creation routines, so the list lives as long as
    // the builder.
    std::vector<PopupCallback> callbacks;
};

// The plain message popup: one body line, a title of the chosen type, and confirm with an optional
// second button.
class SimplePopup : public PopupBuilder {
public:
    SimplePopup(ButtonCountType buttonCount, PopupTitleType titleType, const std::string& title,
                const std::string& message, const std::string& confirm, const std::string& cancel);
    // With notCancelButton true the second button looks like a positive choice instead of a
    // cancel.
    SimplePopup(ButtonCountType buttonCount, PopupTitleType titleType, const std::string& title,
                const std::string& message, bool notCancelButton, const std::string& confirm,
                const std::string& cancel);

    std::vector<PopupButtonInfo> GetButtons(const std::string& option_text, const std::string& option_icon) override;
    std::optional<std::vector<PopupSubstanceInfo>> GetSubstances(const std::string& message1,
                                                                 const std::string& message2,
                                                                 const std::string& icon) override;

    // Style of the second button only. The first constructor relies on this default.
    PopupButtonStyle buttonStyle = PopupButtonStyle::NEGATIVE_SMALL;

private:
    void Fill(PopupTitleType titleType, const std::string& message);
};

// Two body lines and either one priced button, or confirm with an optional cancel when priceType
// is 0.
class PurchasePopup : public PopupBuilder {
public:
    PurchasePopup(ButtonCountType buttonCount, const std::string& title, const std::string& message1,
                  const std::string& message2, const std::string& price, int priceType, const std::string& confirm,
                  const std::string& cancel, int font_size);
    // The form with a picture; it also uses the NOTITLE title type.
    PurchasePopup(ButtonCountType buttonCount, const std::string& title, const std::string& message1,
                  const std::string& message2, const std::string& price, int priceType, pf::ui::Atlas* atlas,
                  const std::string& spriteName, const std::string& confirm, const std::string& cancel,
                  int font_size);

    void Show(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform* tooltipParent,
              bool isException) override;
    std::vector<PopupButtonInfo> GetButtons(const std::string& option_text, const std::string& option_icon) override;
    std::optional<std::vector<PopupSubstanceInfo>> GetSubstances(const std::string& message1,
                                                                 const std::string& message2,
                                                                 const std::string& icon) override;

    int priceType = 0; // a PurchaseMethod number
    // Applies to both body lines. Both constructors overwrite this default.
    int font_size = 21;

private:
    void Fill(const std::string& message1, const std::string& message2, const std::string& price);
};

// The builders with an input field share the kept field.
class InputPopupBase : public PopupBuilder {
public:
    using PopupBuilder::PopupBuilder;
    std::optional<std::vector<PopupSubstanceInfo>> GetSubstances(const std::string& message1,
                                                                 const std::string& message2,
                                                                 const std::string& icon) override;
    // Always returns a value, so each derived builder gets an input field description with its
    // keyboard type.
    std::optional<PopupInputInfo> GetInput(int keyboardType) override { return PopupInputInfo(keyboardType); }
    pf::ui::InputField* FindInput() override;

protected:
    // Sets lines, title and input but no buttons, which a derived constructor must set itself.
    void Fill(const std::string& message, int keyboardType);
    // Assigned by the Show of the derived classes, from the result of CreateWithInput.
    pf::Ref<pf::ui::InputField> input;
};

// Keeps the button rule of PopupBuilder, so buttonCount decides whether there is a cancel button.
class InputPopup : public InputPopupBase {
public:
    InputPopup(ButtonCountType buttonCount, const std::string& title, const std::string& message,
               int keyboadType, const std::string& confirm, const std::string& cancel);
    // No body line for an empty message.
    std::optional<std::vector<PopupSubstanceInfo>> GetSubstances(const std::string& message1,
                                                                 const std::string& message2,
                                                                 const std::string& icon) override;
    void Show(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform* tooltipParent,
              bool isException) override;
};

// Differs from InputPopup in three ways: one button only, an image step in Show, and a body line
// even for an empty message.
class ChangePresetGroupNamePopup : public InputPopupBase {
public:
    ChangePresetGroupNamePopup(ButtonCountType buttonCount, const std::string& title, const std::string& message,
                               int keyboadType, const std::string& confirm, const std::string& cancel);
    void Show(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform* tooltipParent,
              bool isException) override;
    std::vector<PopupButtonInfo> GetButtons(const std::string& option_text, const std::string& option_icon) override;
};

// Price and method are not kept as members; the constructor turns them into the button's text and
// icon name straight away.
class PurchasePresetGroupPopup : public InputPopupBase {
public:
    PurchasePresetGroupPopup(ButtonCountType buttonCount, const std::string& title, const std::string& message,
                             int price, int purchaseMethod, int keyboadType, const std::string& confirm,
                             const std::string& cancel);
    void Show(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform* tooltipParent,
              bool isException) override;
    std::vector<PopupButtonInfo> GetButtons(const std::string& option_text, const std::string& option_icon) override;
};

// Has a single confirm button. The title text and amount are kept here because Show passes them to
// AddReward after the general creation.
class RewardPopup : public PopupBuilder {
public:
    RewardPopup(const std::string& message, const std::string& rewardTitle, int reward, pf::ui::Atlas* uiAtlas,
                const std::string& spriteName, const std::string& confirm, const std::string& cancel);
    void Show(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform* tooltipParent,
              bool isException) override;
    std::optional<std::vector<PopupSubstanceInfo>> GetSubstances(const std::string& message1,
                                                                 const std::string& message2,
                                                                 const std::string& icon) override;

    std::string _rewardTitle;
    int _reward = 0;
};

// The currency icon and popup button style of a PurchaseMethod number.
std::string PopupCurrencySprite(int purchaseMethod);
// Answers even without game tables, so a builder can be constructed before they are registered;
// the style chosen then is not looked up again at Show.
PopupButtonStyle PopupCurrencyStyle(int purchaseMethod);

} // namespace Duskwarden::Model
