#include "story/actors/menus/DefaultMenuTemplates.h"

#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Dropdown.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Toggle.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/TypeRegistry.h"
#include "story/actors/menus/CGGalleryPanel.h"
#include "story/actors/menus/ControlPanel.h"
#include "story/actors/menus/GameSettingsMenu.h"
#include "story/actors/menus/MenuTexts.h"
#include "story/actors/menus/SaveLoadMenu.h"
#include "story/actors/menus/TipsPanel.h"
#include "story/actors/menus/TitleMenu.h"
#include "story/actors/ui/UIManager.h"
#include "story/engine/text/ManagedText.h"

namespace Kestrova {

namespace {

using pf::TemplateRoot;

std::string MenuPath(const char* name) { return std::string(UIManager::defaultUIResourcesPath) + "/" + name; }

void MenuRoot(pf::SceneObject& root, int sortingOrder) {
    root.AddComponent<pf::canvas::Canvas>()->SetSortingOrder(sortingOrder);
    root.AddComponent<pf::canvas::CanvasGroup>();
}

pf::SceneObject* MenuChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, TemplateRoot::UI);
}

pf::canvas::Text* MenuText(pf::SceneObject& parent, const char* name) {
    return MenuChild(parent, name)->AddComponent<pf::canvas::Text>();
}

// A text that shows the managed field of its name.
template <class TSetter>
pf::canvas::Text* ManagedLabel(pf::SceneObject& parent, const char* field) {
    pf::SceneObject* object = MenuChild(parent, field);
    auto* text = object->AddComponent<pf::canvas::Text>();
    object->AddComponent<TSetter>();
    return text;
}

template <class TButton, class TSetter>
TButton* PlainButton(pf::SceneObject& parent, const char* name, const char* labelField) {
    pf::SceneObject* object = MenuChild(parent, name);
    object->AddComponent<pf::canvas::Image>();
    object->AddComponent<pf::canvas::Button>();
    if (labelField) ManagedLabel<TSetter>(*object, labelField);
    return object->AddComponent<TButton>();
}

template <class TButton, class TSetter>
TButton* LabelledButton(pf::SceneObject& parent, const char* name, const char* labelField) {
    pf::SceneObject* object = MenuChild(parent, name);
    object->AddComponent<pf::canvas::Image>();
    auto* button = object->AddComponent<KestroCommon::LabeledButton>();
    button->labelText = ManagedLabel<TSetter>(*object, labelField);
    return object->AddComponent<TButton>();
}

// A button whose label its class writes (the return buttons of the gallery and tips).
template <class TButton>
TButton* SelfLabelledButton(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* object = MenuChild(parent, name);
    object->AddComponent<pf::canvas::Image>();
    object->AddComponent<pf::canvas::Button>();
    MenuText(*object, "Label");
    return object->AddComponent<TButton>();
}

// The grid's pages: previous and next buttons and the page number, beside the grid.
template <class TGrid>
void Paginate(pf::SceneObject& page, TGrid& grid) {
    pf::SceneObject* pagination = MenuChild(page, "Pagination");
    grid.paginationPanel = pagination;
    grid.pageNumberText = MenuText(*pagination, "PageNumber");
    grid.previousPageButton = PlainButton<KestroCommon::ScriptableButton, SaveLoadMenuTextSetter>(
        *pagination, "PreviousPageButton", nullptr);
    grid.nextPageButton =
        PlainButton<KestroCommon::ScriptableButton, SaveLoadMenuTextSetter>(*pagination, "NextPageButton", nullptr);
}

pf::canvas::Toggle* Tab(pf::SceneObject& root, const char* name, const char* labelField) {
    pf::SceneObject* object = MenuChild(root, name);
    object->AddComponent<pf::canvas::Image>();
    auto* toggle = object->AddComponent<pf::canvas::Toggle>();
    ManagedLabel<SaveLoadMenuTextSetter>(*object, labelField);
    return toggle;
}

GameStateSlotsGrid* SlotsPage(pf::SceneObject& root, const char* pageName, const char* gridName,
                              const char* titleField, GameStateSlot* prototype) {
    pf::SceneObject* page = MenuChild(root, pageName);
    ManagedLabel<SaveLoadMenuTextSetter>(*page, titleField);
    pf::SceneObject* gridObject = MenuChild(*page, gridName);
    gridObject->AddComponent<pf::canvas::GridLayoutGroup>();
    auto* grid = gridObject->AddComponent<GameStateSlotsGrid>();
    grid->slotPrototype = prototype;
    Paginate(*page, *grid);
    return grid;
}

void BuildSaveLoadMenu(pf::SceneObject& root) {
    MenuRoot(root, 30);
    MenuChild(root, "Background")->AddComponent<pf::canvas::Image>();
    auto* menu = root.AddComponent<SaveLoadMenu>();
    pf::SceneObject* templates = MenuChild(root, "Templates");
    templates->SetActive(false);
    pf::SceneObject* slotObject = MenuChild(*templates, "GameStateSlot");
    slotObject->AddComponent<pf::canvas::CanvasGroup>();
    slotObject->AddComponent<pf::canvas::Image>();
    auto* slot = slotObject->AddComponent<GameStateSlot>();
    slot->titleText = MenuText(*slotObject, "Title");
    slot->thumbnailImage = MenuChild(*slotObject, "Thumbnail")->AddComponent<pf::canvas::RawImage>();
    pf::SceneObject* deleteObject = MenuChild(*slotObject, "DeleteButton");
    deleteObject->AddComponent<pf::canvas::CanvasGroup>();
    deleteObject->AddComponent<pf::canvas::Image>();
    deleteObject->AddComponent<pf::canvas::Button>();
    MenuText(*deleteObject, "Label")->SetText("X");
    slot->deleteButton = deleteObject->AddComponent<KestroCommon::ScriptableButton>();

    menu->quickLoadToggle = Tab(root, "QuickLoadTab", "NavigationQuickLoadLabel");
    menu->loadToggle = Tab(root, "LoadTab", "NavigationLoadLabel");
    menu->saveToggle = Tab(root, "SaveTab", "NavigationSaveLabel");
    menu->quickLoadGrid = SlotsPage(root, "QuickLoadPage", "QuickLoadGrid", "QuickLoadTitleLabel", slot);
    menu->loadGrid = SlotsPage(root, "LoadPage", "LoadGrid", "LoadTitleLabel", slot);
    menu->saveGrid = SlotsPage(root, "SavePage", "SaveGrid", "SaveTitleLabel", slot);
    PlainButton<SaveLoadMenuReturnButton, SaveLoadMenuTextSetter>(root, "ReturnButton", "NavigationReturnLabel");
}

template <class TControl, class TPlatform>
void SettingsRow(pf::SceneObject& root, const char* rowName, const char* labelField, const char* controlName) {
    pf::SceneObject* row = MenuChild(root, rowName);
    ManagedLabel<GameSettingsTextSetter>(*row, labelField);
    pf::SceneObject* control = MenuChild(*row, controlName);
    control->AddComponent<pf::canvas::Image>();
    auto* platformControl = control->AddComponent<TPlatform>();
    if constexpr (std::is_same_v<TPlatform, pf::canvas::Dropdown>) {
        platformControl->SetCaptionText(MenuText(*control, "Caption"));
    }
    control->AddComponent<TControl>();
}

void BuildSettingsMenu(pf::SceneObject& root) {
    MenuRoot(root, 30);
    MenuChild(root, "Background")->AddComponent<pf::canvas::Image>();
    root.AddComponent<GameSettingsMenu>();
    for (const char* title : {"BasicTitleLabel", "TextTitleLabel", "SoundTitleLabel"})
        ManagedLabel<GameSettingsTextSetter>(root, title);
    using pf::canvas::Dropdown;
    using pf::canvas::Slider;
    SettingsRow<GameSettingsLanguageDropdown, Dropdown>(root, "LanguageRow", "LanguageLabel", "LanguageDropdown");
    SettingsRow<GameSettingsScreenModeDropdown, Dropdown>(root, "ScreenModeRow", "ScreenModeLabel", "ScreenModeDropdown");
    SettingsRow<GameSettingsResolutionDropdown, Dropdown>(root, "ResolutionRow", "ResolutionLabel", "ResolutionDropdown");
    SettingsRow<GameSettingsMessageSpeedSlider, Slider>(root, "MessageSpeedRow", "MessageSpeedLabel", "MessageSpeedSlider");
    SettingsRow<GameSettingsSkipModeDropdown, Dropdown>(root, "SkipModeRow", "SkipModeLabel", "SkipModeDropdown");
    SettingsRow<GameSettingsMasterVolumeSlider, Slider>(root, "MasterVolumeRow", "MasterVolumeLabel", "MasterVolumeSlider");
    SettingsRow<GameSettingsBgmVolumeSlider, Slider>(root, "MusicVolumeRow", "MusicVolumeLabel", "MusicVolumeSlider");
    SettingsRow<GameSettingsSfxVolumeSlider, Slider>(root, "EffectsVolumeRow", "EffectsVolumeLabel", "EffectsVolumeSlider");
    SettingsRow<GameSettingsVoiceVolumeSlider, Slider>(root, "VoiceVolumeRow", "VoiceVolumeLabel", "VoiceVolumeSlider");
    PlainButton<GameSettingsReturnButton, GameSettingsTextSetter>(root, "ReturnButton", "NavigationReturnLabel");
}

void BuildTitleMenu(pf::SceneObject& root) {
    MenuRoot(root, 20);
    MenuChild(root, "Background")->AddComponent<pf::canvas::Image>();
    root.AddComponent<TitleMenu>();
    using S = TitleMenuTextSetter;
    PlainButton<TitleNewGameButton, S>(root, "NewGameButton", "NewGameLabel");
    PlainButton<TitleContinueButton, S>(root, "ContinueButton", "ContinueLabel");
    PlainButton<TitleSettingsButton, S>(root, "SettingsButton", "SettingsLabel");
    PlainButton<TitleCGGalleryButton, S>(root, "CGGalleryButton", "CgGalleryLabel");
    PlainButton<TitleTipsButton, S>(root, "TipsButton", "TipsLabel");
    PlainButton<TitleExternalScriptsButton, S>(root, "ExternalScriptsButton", "ExternalScriptsLabel");
    PlainButton<TitleExitButton, S>(root, "ExitButton", "ExitLabel");
}

void BuildControlPanel(pf::SceneObject& root) {
    MenuRoot(root, 10);
    root.AddComponent<ControlPanel>();
    root.AddComponent<pf::canvas::HorizontalLayoutGroup>();
    pf::SceneObject* row = &root;
    using S = ControlPanelTextSetter;
    LabelledButton<ControlPanelAutoPlayButton, S>(*row, "AutoButton", "AutoPlayLabel");
    LabelledButton<ControlPanelSkipButton, S>(*row, "SkipToggleButton", "SkipLabel");
    LabelledButton<ControlPanelHideButton, S>(*row, "HideButton", "HideLabel");
    LabelledButton<ControlPanelLogButton, S>(*row, "BacklogButton", "LogLabel");
    PlainButton<ControlPanelSaveButton, S>(*row, "SaveButton", "SaveLabel");
    PlainButton<ControlPanelLoadButton, S>(*row, "LoadButton", "LoadLabel");
    PlainButton<ControlPanelQuickSaveButton, S>(*row, "QuickSaveButton", "QuickSaveLabel");
    PlainButton<ControlPanelQuickLoadButton, S>(*row, "QuickLoadButton", "QuickLoadLabel");
    PlainButton<ControlPanelSettingsButton, S>(*row, "SettingsButton", "SettingsLabel");
    LabelledButton<ControlPanelTipsButton, S>(*row, "TipsButton", "TipsLabel");
    PlainButton<ControlPanelTitleButton, S>(*row, "TitleButton", "TitleLabel");
}

void BuildCGGallery(pf::SceneObject& root) {
    MenuRoot(root, 30);
    MenuChild(root, "Background")->AddComponent<pf::canvas::Image>();
    auto* gallery = root.AddComponent<CGGalleryPanel>();
    pf::SceneObject* templates = MenuChild(root, "Templates");
    templates->SetActive(false);
    pf::SceneObject* slotObject = MenuChild(*templates, "CGSlot");
    slotObject->AddComponent<pf::canvas::CanvasGroup>();
    slotObject->AddComponent<pf::canvas::Image>();
    auto* slot = slotObject->AddComponent<CGGalleryGridSlot>();
    slot->thumbnailImage = MenuChild(*slotObject, "Thumbnail")->AddComponent<pf::canvas::RawImage>();
    slot->lockedTexture = pf::Texture2D::BlackTexture();
    slot->loadingTexture = pf::Texture2D::WhiteTexture();
    pf::SceneObject* page = MenuChild(root, "GridPage");
    pf::SceneObject* gridObject = MenuChild(*page, "CGGrid");
    gridObject->AddComponent<pf::canvas::GridLayoutGroup>();
    auto* grid = gridObject->AddComponent<CGGalleryGrid>();
    grid->slotPrototype = slot;
    Paginate(*page, *grid);
    gallery->grid = grid;
    SelfLabelledButton<CGGalleryReturnButton>(root, "ReturnButton");
    pf::SceneObject* viewer = MenuChild(root, "Viewer");
    viewer->AddComponent<pf::canvas::CanvasGroup>();
    viewer->AddComponent<pf::canvas::Image>();
    viewer->AddComponent<pf::canvas::Button>();
    auto* viewerButton = viewer->AddComponent<KestroCommon::ScriptableButton>();
    viewerButton->isVisibleOnCreate = false;
    gallery->viewerPanel = viewerButton;
    gallery->viewerImage = MenuChild(*viewer, "ViewerImage")->AddComponent<pf::canvas::RawImage>();
}

void BuildTips(pf::SceneObject& root) {
    MenuRoot(root, 30);
    MenuChild(root, "Background")->AddComponent<pf::canvas::Image>();
    auto* tips = root.AddComponent<TipsPanel>();
    pf::SceneObject* templates = MenuChild(root, "Templates");
    templates->SetActive(false);
    pf::SceneObject* itemObject = MenuChild(*templates, "TipsListItem");
    itemObject->AddComponent<pf::canvas::Image>();
    auto* item = itemObject->AddComponent<TipsListItem>();
    item->button = itemObject->AddComponent<pf::canvas::Button>();
    item->label = MenuText(*itemObject, "Label");
    item->selectedIndicator = MenuChild(*itemObject, "SelectedIndicator");
    item->selectedIndicator->AddComponent<pf::canvas::Image>();
    tips->itemTemplate = item;
    pf::SceneObject* items = MenuChild(root, "Items");
    items->AddComponent<pf::canvas::VerticalLayoutGroup>();
    tips->itemsContainer = items->transform();
    tips->titleText = MenuText(root, "Title");
    tips->numberText = MenuText(root, "Number");
    tips->categoryText = MenuText(root, "Category");
    tips->descriptionText = MenuText(root, "Description");
    SelfLabelledButton<TipsReturnButton>(root, "ReturnButton");
}

template <class T>
void RegisterMenuType() {
    pf::TypeRegistry::Register<T, pf::ScriptBehaviour>(T::FullTypeName);
}

} // namespace

void RegisterMenuTypes() {
    RegisterMenuManagedTexts();
    ManagedTextFields::Register(GameStateSlot::FullTypeName, "EmptySlotLabel", &GameStateSlot::EmptySlotLabel,
                                {SaveLoadMenuManagedText::Category});
    ManagedTextFields::Register(ControlPanelTitleButton::FullTypeName, "ConfirmationMessage",
                                &ControlPanelTitleButton::ConfirmationMessage, {ControlPanelManagedText::Category});
    ManagedTextFields::Register(CGGalleryReturnButton::FullTypeName, "LabelText", &CGGalleryReturnButton::LabelText,
                                {"UICGGallery"});
    ManagedTextFields::Register(TipsReturnButton::FullTypeName, "LabelText", &TipsReturnButton::LabelText, {"UITips"});
    RegisterMenuType<GameStateSlot>();
    RegisterMenuType<GameStateSlotsGrid>();
    RegisterMenuType<SaveLoadMenu>();
    RegisterMenuType<SaveLoadMenuReturnButton>();
    RegisterMenuType<CGGalleryGridSlot>();
    RegisterMenuType<CGGalleryGrid>();
    RegisterMenuType<CGGalleryPanel>();
    RegisterMenuType<TipsListItem>();
    RegisterMenuType<TipsPanel>();
    RegisterMenuType<TitleMenu>();
    RegisterMenuType<ControlPanel>();
    RegisterMenuType<GameSettingsMenu>();
}

void RegisterDefaultMenuTemplates() {
    pf::RegisterTemplate(MenuPath("SaveLoadMenu"), &BuildSaveLoadMenu, TemplateRoot::UI);
    pf::RegisterTemplate(MenuPath("SettingsMenu"), &BuildSettingsMenu, TemplateRoot::UI);
    pf::RegisterTemplate(MenuPath("TitleMenu"), &BuildTitleMenu, TemplateRoot::UI);
    pf::RegisterTemplate(MenuPath("ControlPanel"), &BuildControlPanel, TemplateRoot::UI);
    pf::RegisterTemplate(MenuPath("CGGallery"), &BuildCGGallery, TemplateRoot::UI);
    pf::RegisterTemplate(MenuPath("Tips"), &BuildTips, TemplateRoot::UI);
}

} // namespace Kestrova
