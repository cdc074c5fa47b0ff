#include "ui/UiRegistration.h"

#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/HeadlessView.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/UiCamera.h"
#include "ui/ZuUIG_Door.h"
#include "ui/ZuUIG_FadeInOut.h"
#include "ui/ZuUIG_Loading.h"
#include "ui/ZuUIG_MessageBox.h"
#include "ui/ZuUIG_MessageBox_Input.h"
#include "ui/ZuUIG_MessageBox_Input_Purchase.h"
#include "ui/base/ButtonProperty.h"
#include "ui/base/FadeControl.h"
#include "ui/base/OvikNotchScreenHelper.h"
#include "ui/base/ZuFadeControl.h"
#include "ui/base/ZuUIButton.h"
#include "ui/base/ZuUIButton_Util.h"
#include "ui/base/ZuUIFoldButton.h"
#include "ui/base/ZuNotchAnchor.h"
#include "ui/base/ZuRatioScale.h"
#include "ui/base/ZuUIFullScreenSize.h"
#include "ui/ZuUIComponentManager.h"
#include "ui/widgets/ZuGridItem.h"
#include "ui/widgets/ZuTableItemUI.h"
#include "ui/widgets/ZuUIGrid.h"
#include "ui/widgets/TypewriterScrollView.h"
#include "ui/widgets/ZuUIScrollView.h"
#include "ui/widgets/ZuUITable.h"
#include "ui/widgets/ZuUIScrollViewAnchor.h"
#include "ui/widgets/ZuUIScrollViewItem.h"
#include "ui/widgets/ZuUIWrapContent.h"
#include "ui/widgets/ZuUI_CenterOnChild.h"
#include "ui/widgets/ZuUI_Dot.h"
#include "ui/popup/PopUpControl.h"
#include "ui/popup/PopupBlocks.h"
#include "ui/popup/ZuUIL_Guide_Popup.h"
#include "ui/popup/PriceLabel.h"
#include "ui/popup/RouletteReward.h"
#include "ui/studio/OvikLeagueTabButton.h"
#include "ui/studio/OvikParalleoTabButton.h"
#include "ui/studio/OvikTabButton.h"
#include "ui/studio/OvikToggleButton.h"
#include "ui/studio/OvikTweenButton.h"
// --- OvikTooltip, OvikWrapContent, OvikTableBackGround, AlphaMask, U_SpriteGradient, OvikMaskAspect, OvikImageRenderer, OvikByteCount ---
#include "ui/studio/AlphaMask.h"
#include "ui/studio/OvikByteCount.h"
#include "ui/studio/OvikImageRenderer.h"
#include "ui/studio/OvikMaskAspect.h"
#include "ui/studio/OvikTableBackGround.h"
#include "ui/studio/OvikTooltip.h"
#include "ui/studio/OvikWrapContent.h"
#include "ui/studio/U_SpriteGradient.h"
#include "ui/studio/OvikPoolTemplate.h"
#include "ui/studio/OvikUIRecyclePool.h"
#include "ui/studio/ZuAnimationSoundComponent.h"
#include "ui/studio/ZuAnimator.h"
#include "ui/studio/OvikComboBox.h"
#include "ui/studio/ZuUIComboBox.h"
#include "ui/studio/ZuUIL_SimpleComboBox.h"
#include "ui/widgets/ZuUIL_Tab.h"
#include "ui/widgets/ZuUILogoIcon.h"
#include "ui/widgets/ZuUITabButton.h"
#include "ui/widgets/ZuUIToggleOnOff.h"
#include "ui/widgets/ZuUITooltipController.h"
#include "ui/lobbykit/LobbyGoodsCard.h"
#include "ui/lobbykit/Lobby_Tab_Control.h"
#include "ui/lobbykit/ProductRenderer.h"
#include "ui/lobbykit/ShopItemViews.h"
#include "ui/popup/DelegateQueueControl.h"
#include "ui/widgets/ZuUIL_DropDown_Item.h"
#include "ui/widgets/ZuUIL_DropDown_Panel.h"
#include "ui/lobbykit/LobbyKitRegistration.h" // lobby small widgets
#include "ui/widgets/ZuUISlider.h"
#include "ui/widgets/PivotManager.h"
#include "ui/widgets/TouchGesture.h"
#include "ui/widgets/ZuUIRotateControl.h"
#include "ui/widgets/ZuUIL_Dna_Icon.h"
#include "ui/ZuUIG_ToolTipBox.h"

namespace {
// The half height of the design screen (1280 x 720) the screens are laid out in.
constexpr float kUiRootHalfHeight = 360.f;
} // namespace

pf::SceneObject* BuildUiRoot(pf::SceneObject& root) {
    pf::SceneObject* object = pf::CreateChild(root, "Camera");
    auto* camera = object->AddComponent<pf::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kUiRootHalfHeight);
    camera->SetNearClipPlane(-100.f);
    camera->SetFarClipPlane(100.f);
    object->SetTag("MainCamera");
    object->AddComponent<pf::ui::UiCamera>();
    return object;
}

void RegisterUi() {
    // --- ZuUIButton, ZuUIButton_Util, ZuUIFoldButton, ButtonProperty ---
    pf::TypeRegistry::Register<ZuUIButton>("ZuUIButton");
    pf::TypeRegistry::Register<ZuUIButton_Util>("ZuUIButton_Util");
    pf::TypeRegistry::Register<ZuUIFoldButton, ZuUIButton>("ZuUIFoldButton");
    pf::TypeRegistry::Register<ButtonProperty>("ButtonProperty");

    // --- ZuFadeControl, FadeControl ---
    // The fade's finish methods are run by name from the kit's delegates.
    pf::TypeRegistry::Register<ZuFadeControl>("ZuFadeControl");
    pf::TypeRegistry::Register<FadeControl>("FadeControl")
        .Method("ClearEventList", &FadeControl::ClearEventList)
        .Method("DeActivePopUp", &FadeControl::DeActivePopUp);

    // --- UI_Root and UI_Global: the holders of a scene's screens ---
    // The lobby screens go under "UI_Root", whose child "Camera" is the UI
    // camera the UI manager takes; the global screens (message boxes,
    // overlays) go under "UI_Global", which outlives scene loads. The UI
    // camera is the scene's main camera, as in the battle and observer
    // scenes: the swipe watches cast their touches through it and the older
    // panels are found under it.
    pf::RegisterTemplate(
        "UI_Root", [](pf::SceneObject& root) { BuildUiRoot(root); }, pf::TemplateRoot::UI);
    pf::RegisterTemplate("UI_Global", [](pf::SceneObject&) {}, pf::TemplateRoot::UI);

    // --- ZuNotchAnchor, OvikNotchScreenHelper, ZuRatioScale, ZuUIFullScreenSize ---
    pf::TypeRegistry::Register<ZuNotchAnchor>("ZuNotchAnchor");
    pf::TypeRegistry::Register<OvikNotchScreenHelper>("OvikNotchScreenHelper");
    pf::TypeRegistry::Register<ZuRatioScale>("ZuRatioScale");
    pf::TypeRegistry::Register<ZuUIFullScreenSize>("ZuUIFullScreenSize");

    // --- ZuUIG_Loading, ZuUIG_FadeInOut, ZuUIG_Door, DoorAnim ---
    // The templates are active: the loading overlay and the door hide
    // themselves when they are created, the fade overlay starts transparent.
    // The door's clips call DoorAnim's events by name.
    pf::TypeRegistry::Register<ZuUIG_Loading>("ZuUIG_Loading");
    pf::TypeRegistry::Register<ZuUIG_FadeInOut>("ZuUIG_FadeInOut");
    pf::TypeRegistry::Register<ZuUIG_Door>("ZuUIG_Door");
    pf::TypeRegistry::Register<DoorAnim>("DoorAnim")
        .Method("fxstart", &DoorAnim::fxstart)
        .Method("fxstart_02", &DoorAnim::fxstart_02)
        .Method("fxend", &DoorAnim::fxend)
        .Method("fxend_02", &DoorAnim::fxend_02)
        .Method("PlayOpenSound", &DoorAnim::PlayOpenSound)
        .Method("PlayCloseSound", &DoorAnim::PlayCloseSound)
        .Method("Exit", &DoorAnim::Exit);
    pf::RegisterTemplate("UIG_Loading", &ZuUIG_Loading::BuildTemplate);
    pf::RegisterTemplate("UIG_FadeInOut", &ZuUIG_FadeInOut::BuildTemplate);
    pf::RegisterTemplate("UIG_Door", &ZuUIG_Door::BuildTemplate);

    // --- PopUpControl and its blocks, PriceLabel, RouletteRewardItem ---
    // The battle screens build the popup from "PopUpControl"; PopupInfos
    // loads the block templates through the resource manager.
    pf::TypeRegistry::Register<PopUpControl>("PopUpControl");
    pf::TypeRegistry::Register<Popup_Button>("Popup_Button");
    pf::TypeRegistry::Register<Popup_Substance>("Popup_Substance");
    pf::TypeRegistry::Register<Popup_Input>("Popup_Input");
    pf::TypeRegistry::Register<Popup_Image>("Popup_Image");
    pf::TypeRegistry::Register<Popup_Reward>("Popup_Reward");
    pf::TypeRegistry::Register<Popup_Tooltip>("Popup_Tooltip").Method("OnClickTooltip", &Popup_Tooltip::OnClickTooltip);
    dw::RegisterPopupTemplates();
    pf::TypeRegistry::Register<PriceLabel>("PriceLabel");
    pf::TypeRegistry::Register<RouletteRewardItem>("RouletteRewardItem");

    // --- ZuUIG_MessageBox, ZuUIG_MessageBox_Input, ZuUIG_MessageBox_Input_Purchase ---
    // The templates are active: each box hides itself when it is created.
    pf::TypeRegistry::Register<ZuUIG_MessageBox>("ZuUIG_MessageBox");
    pf::TypeRegistry::Register<ZuUIG_MessageBox_Input, ZuUIG_MessageBox>("ZuUIG_MessageBox_Input");
    pf::TypeRegistry::Register<ZuUIG_MessageBox_Input_Purchase, ZuUIG_MessageBox_Input>(
        "ZuUIG_MessageBox_Input_Purchase");
    // The headless view shows the type of the request on screen and how many wait.
    pf::HeadlessView::RegisterDescriber<ZuUIG_BoxBase>([](const ZuUIG_BoxBase& box) {
        const ZuMessageBoxInfo* info = box.p_current();
        if (!info) return std::string();
        std::string text = PfEnumTable(info->type).ToString(info->type);
        if (!box.p_msgQueue().empty()) text += ", " + std::to_string(box.p_msgQueue().size()) + " waiting";
        return text;
    });
    pf::RegisterTemplate("UIG_MessageBox", &ZuUIG_MessageBox::BuildTemplate);
    pf::RegisterTemplate("UIG_MessageBox_Input", &ZuUIG_MessageBox_Input::BuildTemplate);
    pf::RegisterTemplate("UIG_MessageBox_Input_Purchase", &ZuUIG_MessageBox_Input_Purchase::BuildTemplate);

    // --- ZuUIScrollView, ZuUIScrollViewItem, ZuUIScrollViewAnchor, ZuUIWrapContent, ZuUI_CenterOnChild, ZuUI_Dot ---
    // Registered under their kit bases, so a look-up by the kit's name finds them.
    pf::TypeRegistry::Register<ZuUIScrollView, pf::ui::ScrollView>("ZuUIScrollView");
    pf::TypeRegistry::Register<TypewriterScrollView, pf::ui::ScrollView>("TypewriterScrollView");
    pf::TypeRegistry::Register<ZuUIScrollViewItem, pf::ui::DragScrollView>("ZuUIScrollViewItem");
    pf::TypeRegistry::Register<ZuUIScrollViewAnchor>("ZuUIScrollViewAnchor");
    pf::TypeRegistry::Register<ZuUIWrapContent, pf::ui::WrapContent>("ZuUIWrapContent");
    pf::TypeRegistry::Register<ZuUI_CenterOnChild, pf::ui::CenterOnChild>("ZuUI_CenterOnChild");
    pf::TypeRegistry::Register<ZuUI_Dot>("ZuUI_Dot");

    // --- ZuUIComponent, ZuUIComponentManager ---
    pf::TypeRegistry::Register<ZuUIComponent>("ZuUIComponent");
    pf::TypeRegistry::Register<ZuUIComponentManager, ZuUIComponent>("ZuUIComponentManager");

    // --- ZuUIGrid, ZuUITable, ZuGridItem, ZuTableItem, ZuTableItemUI, ZuUIListItem ---
    pf::TypeRegistry::Register<ZuUIGrid, pf::ui::Grid>("ZuUIGrid");
    pf::TypeRegistry::Register<ZuUITable, pf::ui::Table>("ZuUITable");
    pf::TypeRegistry::Register<ZuGridItem>("ZuGridItem");
    pf::TypeRegistry::Register<ZuTableItem>("ZuTableItem");
    pf::TypeRegistry::Register<ZuTableItemUI, ZuUIComponent>("ZuTableItemUI");
    pf::TypeRegistry::Register<ZuUIListItem>("ZuUIListItem");

    // --- ZuUITabButton, ZuUIToggleOnOff, ZuUIL_Tab, ZuUITooltipController, ZuUILogoIcon ---
    pf::TypeRegistry::Register<ZuUITabButton>("ZuUITabButton");
    pf::TypeRegistry::Register<ZuUIToggleOnOff>("ZuUIToggleOnOff");
    pf::TypeRegistry::Register<ZuUIL_Tab>("ZuUIL_Tab");
    pf::TypeRegistry::Register<ZuUITooltipController>("ZuUITooltipController");
    pf::TypeRegistry::Register<ZuUILogoIcon>("ZuUILogoIcon");

    // --- OvikTweenButton, OvikTabButton, OvikParalleoTabButton, OvikToggleButton, OvikLeagueTabButton ---
    pf::TypeRegistry::Register<OvikTweenButton>("OvikTweenButton");
    pf::TypeRegistry::Register<OvikTabButton, OvikTweenButton>("OvikTabButton");
    pf::TypeRegistry::Register<OvikParalleoTabButton, OvikTabButton>("OvikParalleoTabButton");
    pf::TypeRegistry::Register<OvikToggleButton, OvikTabButton>("OvikToggleButton");
    pf::TypeRegistry::Register<OvikLeagueTabButton, OvikTabButton>("OvikLeagueTabButton");

    // --- OvikTooltip, OvikWrapContent, OvikTableBackGround, AlphaMask, U_SpriteGradient, OvikMaskAspect, OvikImageRenderer, OvikByteCount ---
    pf::TypeRegistry::Register<OvikTooltip>("OvikTooltip");
    pf::TypeRegistry::Register<OvikWrapContent, pf::ui::WrapContent>("OvikWrapContent");
    pf::TypeRegistry::Register<OvikTableBackGround>("OvikTableBackGround");
    pf::TypeRegistry::Register<AlphaMask>("AlphaMask");
    pf::TypeRegistry::Register<U_SpriteGradient>("U_SpriteGradient");
    pf::TypeRegistry::Register<OvikMaskAspect>("OvikMaskAspect");
    pf::TypeRegistry::Register<OvikImageRenderer>("OvikImageRenderer");
    pf::TypeRegistry::Register<OvikByteCount>("OvikByteCount").Method("OnChangeTitleCount", &OvikByteCount::OnChangeTitleCount);

    // --- DelegateQueueControl, Lobby_Tab_Control, LobbyGoodsCard, ProductRenderer, the shop's item views ---
    // The queue's methods are listed by each queueing class (RegisterMethod).
    pf::TypeRegistry::Register<DelegateQueueControl>("DelegateQueueControl");
    pf::TypeRegistry::Register<Lobby_Tab_Control>("Lobby_Tab_Control");
    pf::TypeRegistry::Register<ProductRenderer, pf::ui::Widget>("ProductRenderer");
    pf::TypeRegistry::Register<LobbyGoodsCard>("LobbyGoodsCard");
    pf::TypeRegistry::Register<LobbyGoodsCardGroup>("LobbyGoodsCardGroup");
    pf::TypeRegistry::Register<ShopHomeSkinObject>("ShopHomeSkinObject");
    pf::TypeRegistry::Register<CharacterPackItem>("CharacterPackItem");
    pf::TypeRegistry::Register<StarterPackItem>("StarterPackItem");
    pf::TypeRegistry::Register<ProfileButton>("ProfileButton");

    // --- OvikPoolTemplate, OvikPoolTemplateEntry, OvikUIRecycle, OvikUIRecycle_NewIcon, OvikUIRecyclePool ---
    // Registered so that copies of rows and recyclable objects keep their class.
    pf::TypeRegistry::Register<OvikPoolTemplate>("OvikPoolTemplate");
    pf::TypeRegistry::Register<OvikPoolTemplateEntry>("OvikPoolTemplateEntry");
    pf::TypeRegistry::Register<OvikUIRecycle>("OvikUIRecycle");
    pf::TypeRegistry::Register<OvikUIRecycle_NewIcon, OvikUIRecycle>("OvikUIRecycle_NewIcon");
    pf::TypeRegistry::Register<OvikUIRecyclePool>("OvikUIRecyclePool");
    pf::RegisterTemplate(OvikUIRecyclePool::kTemplatePath, &OvikUIRecyclePool::BuildTemplate, pf::TemplateRoot::UI);

    // --- ZuAnimator, ZuAnimationSoundComponent ---
    // Animation clips call the sound operations by name; the enumerations
    // arrive as the event's int.
    pf::TypeRegistry::Register<ZuAnimator>("ZuAnimator");
    pf::TypeRegistry::Register<ZuAnimationSoundComponent>("ZuAnimationSoundComponent")
        .Method("PlayFx", &ZuAnimationSoundComponent::PlayFxNumber)
        .Method("StopFx", &ZuAnimationSoundComponent::StopFx)
        .Method("PlayBgm", &ZuAnimationSoundComponent::PlayBgmNumber)
        .Method("StopBgm", &ZuAnimationSoundComponent::StopBgm);

    // --- ZuUIComboBox, ZuUIComboBoxInfo ---
    // Rows are copies the list makes: registered under the item base so they keep their class.
    pf::TypeRegistry::Register<ZuUIComboBox>("ZuUIComboBox");
    pf::TypeRegistry::Register<ZuUIComboBoxInfo, ZuUIScrollViewItem>("ZuUIComboBoxInfo");

    // --- OvikComboBox, UIDragComboBox, ZuUIL_SimpleComboBox ---
    // The studio's combo box makes its rows from "ComboBoxItem".
    pf::TypeRegistry::Register<OvikComboBox>("OvikComboBox").Interface("ComboBoxInterface");
    pf::TypeRegistry::Register<UIDragComboBox>("UIDragComboBox");
    pf::TypeRegistry::Register<ZuUIL_SimpleComboBox>("ZuUIL_SimpleComboBox");
    pf::RegisterTemplate(OvikComboBox::ComboBoxItem::TEMPLATE_NAME, &OvikComboBox::ComboBoxItem::BuildTemplate);

    // --- ZuUIL_Guide_Popup ---
    // The popup manager makes it from "UIL_Guide_Popup"; its page dots come from "UI_Dot".
    pf::TypeRegistry::Register<ZuUIL_Guide_Popup>("ZuUIL_Guide_Popup");
    pf::RegisterTemplate("UIL_Guide_Popup", &ZuUIL_Guide_Popup::BuildTemplate);
    pf::RegisterTemplate(ZuUIL_Guide_Popup::DOT_TEMPLATE, &ZuUIL_Guide_Popup::BuildDotTemplate);

    // --- ZuUIL_DropDown_Panel, ZuUIL_DropDown_Item ---
    // The panel makes its entries from "UIL_DropDown_Item".
    pf::TypeRegistry::Register<ZuUIL_DropDown_Panel, ZuUIComponent>("ZuUIL_DropDown_Panel");
    pf::TypeRegistry::Register<ZuUIL_DropDown_Item, ZuUIComponent>("ZuUIL_DropDown_Item");
    pf::RegisterTemplate(ZuUIL_DropDown_Panel::ITEM_TEMPLATE, &ZuUIL_DropDown_Item::BuildTemplate);

    // --- lobby small widgets (ui/lobbykit/LobbyKitRegistration.cpp) ---
    dw::RegisterLobbyWidgets();

    // --- ZuUISlider ---
    pf::TypeRegistry::Register<ZuUISlider, pf::ui::Slider>("ZuUISlider");

    // --- ZuUIG_ToolTipBox ---
    // The template is active: the tip hides itself when it is created.
    pf::TypeRegistry::Register<ZuUIG_ToolTipBox>("ZuUIG_ToolTipBox");
    pf::RegisterTemplate("UIG_TooltipBox", &ZuUIG_ToolTipBox::BuildTemplate);

    // --- TouchGesture, ZuUIRotateControl, PivotManager ---
    pf::TypeRegistry::Register<TouchGesture>("TouchGesture");
    pf::TypeRegistry::Register<ZuUIRotateControl>("ZuUIRotateControl").Method("ShowIcon", &ZuUIRotateControl::ShowIcon);
    pf::TypeRegistry::Register<PivotManager, pf::ui::TextureWidget>("PivotManager");

    // --- ZuUIL_Dna_Icon ---
    pf::TypeRegistry::Register<ZuUIL_Dna_Icon>("ZuUIL_Dna_Icon");
}
