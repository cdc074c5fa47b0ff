#pragma once
// What one generic popup (PopUpControl) shows: an optional title line, body
// lines ("substances"), buttons, an optional input field, image and tooltip.
// A builder (PopupBuilders.h) fills one PopupInfos; when the popup is shown,
// the creation routines make one block object per described part under the
// popup's pivots, from the block templates loaded by the constructor, and
// hand each block its record (PopupBlocks.h).
//
// - Create: tooltip, title line, buttons, body lines, in that order.
//   CreateWithInput: title line, buttons, body lines, then the input field.
//   CreateTransferInput: title line, buttons, then the body lines with the
//   input field right after the first line (the field alone without lines).
// - Buttons are created from the last description to the first, named
//   "Button_0", "Button_-1", ...; a button whose index has a callback entry
//   first closes the popup (unless the popup is an exception popup) and then
//   runs its callback; the first description answers the Return key.
//   A button whose index has no entry gets neither.
// - The title line is made only outside battle scenes and not for NOTITLE.
// - Missing optional parts are skipped; a missing block template is logged
//   once and its blocks are skipped.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/PopupStyles.h"
#include "platform/engine/Object.h"
#include "platform/lib/Color.h"

namespace pf {
class SceneObject;
class Template;
class Transform;
} // namespace pf
namespace pf::ui {
class Atlas;
class InputField;
class Label;
} // namespace pf::ui

namespace Duskwarden::Model {

// A parameterless click callback; an empty one does nothing.
using PopupCallback = std::function<void()>;

// How many buttons a builder's default button list holds.
enum class ButtonCountType { NONE = 0, ONE = 1, TWO = 2 };

// The kit label's overflow modes by number (pf::ui::LabelOverflow).
enum class PopupOverflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };

struct PopupSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const PopupSize&, const PopupSize&) = default;
};

// Sprite, colours and size of each button style, one look in battle scenes
// and one elsewhere. The forms without `battle` read the loaded scene.
struct PopupButtonStyleExtention {
    static std::string GetSpriteName(PopupButtonStyle style, bool battle);
    static PopupSize GetButtonSize(PopupButtonStyle style);
    static pf::Color32 GetButtonColor(PopupButtonStyle style, bool battle);
    static pf::Color32 GetFontColor(PopupButtonStyle style, bool battle);
    static pf::Color32 GetEffectColor(PopupButtonStyle style, bool battle);
    static std::string GetSpriteName(PopupButtonStyle style);
    static pf::Color32 GetButtonColor(PopupButtonStyle style);
    static pf::Color32 GetFontColor(PopupButtonStyle style);
    static pf::Color32 GetEffectColor(PopupButtonStyle style);
};

struct PopupTitleTypeExtension {
    // The colour code of the title line's markup ("438AD3" for DEFAULT).
    static std::string GetFontColor(PopupTitleType type);
};

class PopupButtonInfo {
public:
    // label_text is a text key, kept looked up.
    PopupButtonInfo(PopupButtonStyle style, const std::string& label_text, std::string option_text,
                    std::string option_icon);

    std::string GetButtonSprite() const { return PopupButtonStyleExtention::GetSpriteName(style); }
    const std::string& GetButtonLabel() const { return label_text; }
    const std::string& GetOptionIcon() const { return option_icon; }
    const std::string& GetOptionLabel() const { return option_text; }

    PopupButtonStyle style = PopupButtonStyle::POSITIVE_SMALL;
    std::string label_text;
    std::string option_icon;
    std::string option_text;
};

class PopupSubstanceInfo {
public:
    static constexpr int DEFAULT_HEIGHT = 70;

    // A body line that resizes its height.
    PopupSubstanceInfo(std::string message, int fontSize);
    PopupSubstanceInfo(std::string message, int fontSize, PopupOverflow overflow);
    // A mail line with its icon.
    PopupSubstanceInfo(std::string message, int fontSize, std::string iconSprite);

    PopupOverflow OverFlow() const { return overflow; }
    int FontSize() const { return fontSize; }
    const std::string& text() const { return message; }
    const std::string& Icon() const { return iconSprite; }
    bool IsMailContent() const { return mailContent; }

    std::string message;
    int fontSize = 0;
    std::string iconSprite;
    bool mailContent = false;
    PopupOverflow overflow = PopupOverflow::ResizeHeight;
};

class PopupInputInfo {
public:
    explicit PopupInputInfo(int keyboardType) : keyboardType(keyboardType) {}
    int KeyboardType() const { return keyboardType; }
    int keyboardType = 0; // the kit input field's keyboard kind, 0 default .. 7 e-mail
};

class PopupImageInfo {
public:
    PopupImageInfo(pf::ui::Atlas* uiAtlas, std::string spriteName);
    const std::string& Sprite() const { return spriteName; }
    pf::ui::Atlas* Atlas() const;

    pf::Ref<pf::ui::Atlas> uiAtlas; // none: the sprite keeps its atlas
    std::string spriteName;
};

class PopupTitleInfo {
public:
    PopupTitleInfo(std::string title, PopupTitleType titleType) : title(std::move(title)), titleType(titleType) {}
    const std::string& Title() const { return title; }
    PopupTitleType TitleType() const { return titleType; }
    std::string title;
    PopupTitleType titleType = PopupTitleType::DEFAULT;
};

class PopupTooltipInfo {
public:
    explicit PopupTooltipInfo(std::string contents) : contents(std::move(contents)) {}
    const std::string& Contents() const { return contents; }
    std::string contents;
};

class PopupInfos {
public:
    // The block templates' names, loaded through the resource manager.
    static constexpr const char* kButtonTemplate = "PopupButton";
    static constexpr const char* kSubstanceTemplate = "PopupSubstance";
    static constexpr const char* kInputTemplate = "PopupInput";
    static constexpr const char* kImageTemplate = "PopupImage";
    static constexpr const char* kTooltipTemplate = "PopupTooltip";
    static constexpr const char* kSimpleRewardTemplate = "PopupLobbyReward";
    static constexpr const char* kRewardTemplate = "PopupReward";

    PopupInfos();

    void SetButton(std::vector<PopupButtonInfo> value) { buttons = std::move(value); }
    void SetSubstance(std::vector<PopupSubstanceInfo> value) { substances = std::move(value); }
    void SetImage(std::optional<PopupImageInfo> value) { image = std::move(value); }
    void SetInput(std::optional<PopupInputInfo> value) { input = value; }
    void SetTitle(std::optional<PopupTitleInfo> value) { title = std::move(value); }
    void SetTooltipContents(std::optional<PopupTooltipInfo> value) { tooltip = std::move(value); }

    void Create(pf::Transform* contentParent, pf::Transform* buttonParent, pf::Transform* tooltipParent,
                const std::vector<PopupCallback>* callbacks, bool isException);
    // The kit input field of the new input block (none without its template).
    pf::ui::InputField* CreateWithInput(pf::Transform* contentParent, pf::Transform* buttonParent,
                                        const std::vector<PopupCallback>* callbacks, bool isException);
    pf::ui::InputField* CreateTransferInput(pf::Transform* contentParent, pf::Transform* buttonParent,
                                            const std::vector<PopupCallback>* callbacks, bool isException);
    PopupInfos& AddImage(pf::Transform* parent);
    PopupInfos& AddReward(pf::Transform* parent, const std::string& rewardTitle, int reward);

    pf::Template* buttonTemplate = nullptr;
    pf::Template* substanceTemplate = nullptr;
    pf::Template* inputTemplate = nullptr;
    pf::Template* imageTemplate = nullptr;
    pf::Template* tooltipTemplate = nullptr;
    pf::Template* _simpleRewardTemplate = nullptr;
    pf::Template* _rewardTemplate = nullptr;

    std::vector<PopupButtonInfo> buttons; // first = the confirm button
    std::vector<PopupSubstanceInfo> substances;
    std::optional<PopupInputInfo> input;
    std::optional<PopupImageInfo> image;
    std::optional<PopupTitleInfo> title;
    std::optional<PopupTooltipInfo> tooltip;

private:
    void createTooltip(pf::Transform* tooltipParent);
    void createTitle(pf::Transform* contentParent);
    void createButton(pf::Transform* buttonParent, const std::vector<PopupCallback>* callbacks, bool isException,
                      bool onlyButton);
    void createSubstance(pf::Transform* contentParent);
    void createSubstance(pf::Transform* contentParent, std::size_t index);
    pf::ui::InputField* createInput(pf::Transform* contentParent);
};

} // namespace Duskwarden::Model
