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

// The menus are laid out on the story's reference screen of 1920 x 1080 and
// scaled to the device's, as the story's camera is.
constexpr pf::Vector2 kMenuReferenceScreen{1920.f, 1080.f};
// A row of buttons along a menu's edge, and the gap around and between them.
constexpr float kMenuRowHeight = 64.f;
constexpr float kMenuGap = 16.f;
constexpr float kMenuTabWidth = 240.f;
// A save slot: three of them across and three down fill a page.
constexpr pf::Vector2 kMenuSlotSize{560.f, 220.f};

void MenuRoot(pf::SceneObject& root, int sortingOrder) {
    root.AddComponent<pf::canvas::Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = root.AddComponent<pf::canvas::CanvasScaler>();
    scaler->uiScaleMode = pf::canvas::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = kMenuReferenceScreen;
    scaler->matchWidthOrHeight = 0.5f;
    root.AddComponent<pf::canvas::CanvasGroup>();
}

// Places the object's rect between its parent's anchors `min` and `max`, as
// far in from them as `inset` (left, bottom) and `outset` (right, top) say:
// with equal anchors, `inset` is the lower-left corner from the anchor and
// `outset` the upper-right one.
void MenuRect(pf::SceneObject& object, pf::Vector2 min, pf::Vector2 max, pf::Vector2 inset, pf::Vector2 outset) {
    auto* rect = dynamic_cast<pf::RectTransform*>(object.transform());
    if (!rect) return;
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
    rect->SetOffsetMin(inset);
    rect->SetOffsetMax(outset);
}

// Covers the parent, `margin` in from each edge.
void MenuFill(pf::SceneObject& object, float margin = 0.f) {
    MenuRect(object, {0.f, 0.f}, {1.f, 1.f}, {margin, margin}, {-margin, -margin});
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
// The row along the page's bottom: previous, number, next, in the middle.
template <class TGrid>
void Paginate(pf::SceneObject& page, TGrid& grid) {
    pf::SceneObject* pagination = MenuChild(page, "Pagination");
    MenuRect(*pagination, {0.f, 0.f}, {1.f, 0.f}, {0.f, kMenuGap}, {0.f, kMenuGap + kMenuRowHeight});
    grid.paginationPanel = pagination;
    grid.pageNumberText = MenuText(*pagination, "PageNumber");
    MenuRect(*grid.pageNumberText->gameObject(), {0.5f, 0.f}, {0.5f, 1.f}, {-kMenuRowHeight, 0.f},
             {kMenuRowHeight, 0.f});
    grid.previousPageButton = PlainButton<KestroCommon::ScriptableButton, SaveLoadMenuTextSetter>(
        *pagination, "PreviousPageButton", nullptr);
    MenuRect(*grid.previousPageButton->gameObject(), {0.5f, 0.f}, {0.5f, 1.f},
             {-2.f * kMenuRowHeight - kMenuGap, 0.f}, {-kMenuRowHeight - kMenuGap, 0.f});
    grid.nextPageButton =
        PlainButton<KestroCommon::ScriptableButton, SaveLoadMenuTextSetter>(*pagination, "NextPageButton", nullptr);
    MenuRect(*grid.nextPageButton->gameObject(), {0.5f, 0.f}, {0.5f, 1.f}, {kMenuRowHeight + kMenuGap, 0.f},
             {2.f * kMenuRowHeight + kMenuGap, 0.f});
}

pf::canvas::Toggle* Tab(pf::SceneObject& root, const char* name, const char* labelField) {
    pf::SceneObject* object = MenuChild(root, name);
    object->AddComponent<pf::canvas::Image>();
    auto* toggle = object->AddComponent<pf::canvas::Toggle>();
    ManagedLabel<SaveLoadMenuTextSetter>(*object, labelField);
    return toggle;
}

// A page of slots between the menu's tab row and its bottom row: its title on
// top, the grid of one page's slots (three rows of three) and the page
// buttons below it.
GameStateSlotsGrid* SlotsPage(pf::SceneObject& root, const char* pageName, const char* gridName,
                              const char* titleField, GameStateSlot* prototype) {
    pf::SceneObject* page = MenuChild(root, pageName);
    constexpr float kBand = 2.f * kMenuGap + kMenuRowHeight;
    MenuRect(*page, {0.f, 0.f}, {1.f, 1.f}, {kMenuGap, kBand}, {-kMenuGap, -kBand});
    pf::canvas::Text* title = ManagedLabel<SaveLoadMenuTextSetter>(*page, titleField);
    MenuRect(*title->gameObject(), {0.f, 1.f}, {1.f, 1.f}, {0.f, -kMenuRowHeight}, {0.f, 0.f});
    pf::SceneObject* gridObject = MenuChild(*page, gridName);
    MenuRect(*gridObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, kBand}, {0.f, -kMenuRowHeight});
    auto* layout = gridObject->AddComponent<pf::canvas::GridLayoutGroup>();
    layout->SetCellSize(kMenuSlotSize);
    layout->SetSpacing({kMenuGap, kMenuGap});
    layout->SetConstraint(pf::canvas::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    layout->SetChildAlignment(pf::canvas::TextAnchor::UpperCenter);
    auto* grid = gridObject->AddComponent<GameStateSlotsGrid>();
    grid->slotPrototype = prototype;
    Paginate(*page, *grid);
    return grid;
}

void BuildSaveLoadMenu(pf::SceneObject& root) {
    MenuRoot(root, 30);
    pf::SceneObject* background = MenuChild(root, "Background");
    MenuFill(*background);
    background->AddComponent<pf::canvas::Image>();
    auto* menu = root.AddComponent<SaveLoadMenu>();
    pf::SceneObject* templates = MenuChild(root, "Templates");
    templates->SetActive(false);
    pf::SceneObject* slotObject = MenuChild(*templates, "GameStateSlot");
    slotObject->AddComponent<pf::canvas::CanvasGroup>();
    slotObject->AddComponent<pf::canvas::Image>();
    auto* slot = slotObject->AddComponent<GameStateSlot>();
    // The title along the slot's top, the picture below it, and the delete
    // button in the top right corner, clear of the middle a player taps.
    slot->titleText = MenuText(*slotObject, "Title");
    MenuRect(*slot->titleText->gameObject(), {0.f, 1.f}, {1.f, 1.f}, {kMenuGap, -kMenuRowHeight},
             {-kMenuRowHeight - kMenuGap, 0.f});
    pf::SceneObject* thumbnail = MenuChild(*slotObject, "Thumbnail");
    MenuRect(*thumbnail, {0.f, 0.f}, {1.f, 1.f}, {kMenuGap, kMenuGap}, {-kMenuGap, -kMenuRowHeight});
    slot->thumbnailImage = thumbnail->AddComponent<pf::canvas::RawImage>();
    pf::SceneObject* deleteObject = MenuChild(*slotObject, "DeleteButton");
    MenuRect(*deleteObject, {1.f, 1.f}, {1.f, 1.f}, {-kMenuRowHeight, -kMenuRowHeight}, {0.f, 0.f});
    deleteObject->AddComponent<pf::canvas::CanvasGroup>();
    deleteObject->AddComponent<pf::canvas::Image>();
    deleteObject->AddComponent<pf::canvas::Button>();
    MenuText(*deleteObject, "Label")->SetText("X");
    slot->deleteButton = deleteObject->AddComponent<KestroCommon::ScriptableButton>();

    // The tabs in a row along the top, the pages between them and the return
    // button at the bottom left.
    menu->quickLoadToggle = Tab(root, "QuickLoadTab", "NavigationQuickLoadLabel");
    menu->loadToggle = Tab(root, "LoadTab", "NavigationLoadLabel");
    menu->saveToggle = Tab(root, "SaveTab", "NavigationSaveLabel");
    float tabLeft = kMenuGap;
    for (pf::canvas::Toggle* tab : {menu->quickLoadToggle.Get(), menu->loadToggle.Get(), menu->saveToggle.Get()}) {
        MenuRect(*tab->gameObject(), {0.f, 1.f}, {0.f, 1.f}, {tabLeft, -kMenuGap - kMenuRowHeight},
                 {tabLeft + kMenuTabWidth, -kMenuGap});
        tabLeft += kMenuTabWidth + kMenuGap;
    }
    menu->quickLoadGrid = SlotsPage(root, "QuickLoadPage", "QuickLoadGrid", "QuickLoadTitleLabel", slot);
    menu->loadGrid = SlotsPage(root, "LoadPage", "LoadGrid", "LoadTitleLabel", slot);
    menu->saveGrid = SlotsPage(root, "SavePage", "SaveGrid", "SaveTitleLabel", slot);
    auto* back =
        PlainButton<SaveLoadMenuReturnButton, SaveLoadMenuTextSetter>(root, "ReturnButton", "NavigationReturnLabel");
    MenuRect(*back->gameObject(), {0.f, 0.f}, {0.f, 0.f}, {kMenuGap, kMenuGap},
             {kMenuGap + kMenuTabWidth, kMenuGap + kMenuRowHeight});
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

// A strip of buttons along the bottom of the screen, below the printed text
// and the choices, sharing the screen's width.
void BuildControlPanel(pf::SceneObject& root) {
    MenuRoot(root, 10);
    root.AddComponent<ControlPanel>();
    auto* strip = root.AddComponent<pf::canvas::HorizontalLayoutGroup>();
    const int gap = static_cast<int>(kMenuGap);
    strip->SetPadding({gap, gap, gap, gap});
    strip->SetSpacing(kMenuGap / 2.f);
    strip->SetChildAlignment(pf::canvas::TextAnchor::LowerCenter);
    strip->SetChildControlHeight(false);
    strip->SetChildForceExpandHeight(false);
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
    for (int i = 0; i < row->ChildCount(); ++i)
        if (auto* rect = dynamic_cast<pf::RectTransform*>(row->GetChild(i)->transform()))
            rect->SetSizeDelta({rect->SizeDelta().x, kMenuRowHeight});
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
