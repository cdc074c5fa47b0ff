#pragma once
// The blocks of the generic popup: small components on their templates, each
// filled from one part record of PopupInfos (PopupInfos.h). Each finds its
// parts by child name on first use; a missing part is logged by the finder
// and skipped. Every block has a battle look while a battle scene is loaded
// and a lobby look otherwise.
//
// - Popup_Button: the button sprite (own), "Button_Label", "Option_Icon",
//   "Option_Label" and the button whose click list the popup fills. Plain
//   styles show the label, buying styles the option icon and text. Once a
//   frame a button marked as the Return key runs its click list when Return
//   is released.
// - Popup_Substance: a body line (own label; the mail form uses "Bg" with its
//   "Icon" and "Label") or the coloured title line. 580 wide; a body line is
//   70 high when it shrinks a non-empty message, else as high as its text.
// - Popup_Input: the input field (own), its label, the frame "Bg_Sub" and
//   the in-game picture "Bg": 354 x 46 in the lobby, 440 x 80 elsewhere.
// - Popup_Image: "Spr_Img", pixel-perfect, scaled 0.8 when above 100.
// - Popup_Reward: "Label_Reward" (titled form only), "Label_Number", "Icon".
// - Popup_Tooltip: the label on its contents object; the tooltip's button
//   toggles the contents.
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "ui/popup/PopupInfos.h"

class ButtonProperty;
class OvikTweenButton;
namespace pf {
class SceneObject;
class Template;
class Transform;
} // namespace pf
namespace pf::ui {
class InputField;
class Label;
class Sprite;
} // namespace pf::ui

class Popup_Button : public pf::ScriptBehaviour {
public:
    void Init(const Duskwarden::Model::PopupButtonInfo& info);
    void SetReturnKey(bool isTrue) { isReturnKey = isTrue; }
    // Appends a click callback (an empty one adds nothing).
    void SetCallback(Duskwarden::Model::PopupCallback callback);
    // Appends a click callback that receives the button property.
    void SetCallback(std::function<void(ButtonProperty*)> clickEvent, ButtonProperty* property);
    void Set2ButtonSize(); // 306 x 90
    void Set4ButtonSize(); // 234 x 90
    // Runs the click list as a click would.
    void Click();

    bool IsReturnKey() const { return isReturnKey; }
    OvikTweenButton* Button() const;

    void Update() override;

    pf::Ref<pf::ui::Sprite> buttonSprite;
    pf::Ref<pf::ui::Label> buttonLabel;
    pf::Ref<pf::ui::Sprite> optionIcon;
    pf::Ref<pf::ui::Label> optionLabel;
    pf::Ref<OvikTweenButton> button;
    bool isReturnKey = false;
    bool isInitialized = false;

private:
    void FindParts();
};

class Popup_Substance : public pf::ScriptBehaviour {
public:
    void Init(const Duskwarden::Model::PopupSubstanceInfo& info);
    void Init(const Duskwarden::Model::PopupTitleInfo& info);

    pf::Ref<pf::ui::Label> substance;
    pf::Ref<pf::SceneObject> bg;
    pf::Ref<pf::ui::Sprite> icon;
    pf::Ref<pf::ui::Label> mailLabel;
    bool isInitialized = false;

private:
    void FindParts();
};

class Popup_Input : public pf::ScriptBehaviour {
public:
    static constexpr Duskwarden::Model::PopupSize lobby_size{354, 46};
    static constexpr Duskwarden::Model::PopupSize ingame_size{440, 80};

    void Init(const Duskwarden::Model::PopupInputInfo& info);
    // Makes the callback the input field's submit action.
    void SetCallback(Duskwarden::Model::PopupCallback callback);
    pf::ui::InputField* Input();

    pf::Ref<pf::ui::InputField> input;
    pf::Ref<pf::ui::Label> input_label;
    pf::Ref<pf::SceneObject> onlyImageObj;
    pf::Ref<pf::ui::Sprite> input_sprite;
    bool isInitialized = false;

private:
    void FindParts();
};

class Popup_Image : public pf::ScriptBehaviour {
public:
    void Init(const Duskwarden::Model::PopupImageInfo& info);

    pf::Ref<pf::ui::Sprite> spr_img;
    std::string sprite_str;
    bool isInitialized = false;
};

class Popup_Reward : public pf::ScriptBehaviour {
public:
    enum class ZuE_TYPE { ExistTitle = 0, NotExistTitle = 1 };

    void SetData(const std::string& title, int reward, const Duskwarden::Model::PopupImageInfo& image);
    void SetData(int reward, const Duskwarden::Model::PopupImageInfo& image);

    ZuE_TYPE _type = ZuE_TYPE::ExistTitle; // set on the template
    pf::Ref<pf::ui::Label> _titleLabel;
    pf::Ref<pf::ui::Label> _rewardLabel;
    pf::Ref<pf::ui::Sprite> _rewardIconSprite;
    bool _isInit = false;

private:
    void FindParts();
};

class Popup_Tooltip : public pf::ScriptBehaviour {
public:
    void SetContents(const std::string& text);
    void OnClickTooltip();

    pf::Ref<pf::SceneObject> contents; // set on the template
    pf::Ref<pf::ui::Label> contentsLabel;
};

namespace dw {
// The popup's look follows the loaded scene: battle scenes (ZuGameManager's
// IsLoadedBattleScene) or the others; the lobby and the start scene differ
// in sounds and atlases.
bool PopupInBattleScene();
bool PopupInLobbyScene();
bool PopupInStartScene();
// A block made from `source` under `parent`, as the kit's add-child places
// children: local position 0, no rotation, scale 1. None without a template.
pf::SceneObject* AddPopupBlock(pf::Transform* parent, const pf::Template* source);
// Registers the popup's template "PopUpControl" and the seven block
// templates under the names PopupInfos loads ("PopupButton", ...).
void RegisterPopupTemplates();
} // namespace dw
