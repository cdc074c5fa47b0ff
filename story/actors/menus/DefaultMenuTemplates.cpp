#include "story/actors/menus/DefaultMenuTemplates.h"

#include <initializer_list>
#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Dropdown.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Layout.h"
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
// The band along a menu's top or bottom edge that holds one row of buttons.
constexpr float kMenuBand = 2.f * kMenuGap + kMenuRowHeight;
// A button of a column (the title menu's).
constexpr pf::Vector2 kMenuButtonSize{480.f, kMenuRowHeight};
// A settings row: its label on the left, its control on the right.
constexpr float kSettingsRowWidth = 960.f;
constexpr float kSettingsLabelWidth = 400.f;
// A gallery slot, of a picture's 16:9; three across and three down fill a
// page that leaves room for the page buttons and the return button even on
// the shortest canvas the story's scaling gives (about 960 high on a 20:9
// screen).
constexpr pf::Vector2 kGallerySlotSize{400.f, 225.f};
// The tips' list down the left side; the chosen tip's details beside it.
constexpr float kTipsListWidth = 560.f;
constexpr float kTipsItemHeight = 56.f;
// The menus a player opens over the story (the title's is below them), and
// an open dropdown's list, above every panel.
constexpr int kMenuSortingOrder = 30;
constexpr int kOpenListSortingOrder = 30000;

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

void MenuSize(pf::SceneObject& object, pf::Vector2 size) {
    if (auto* rect = dynamic_cast<pf::RectTransform*>(object.transform())) rect->SetSizeDelta(size);
}

// An object its parent's layout group leaves where its own rect puts it.
void OutOfLayout(pf::SceneObject& object) { object.AddComponent<pf::canvas::LayoutElement>()->SetIgnoreLayout(true); }

// The parent's children (but those out of the layout) one below the other,
// each at its own size, `spacing` apart; a hidden one leaves no gap.
void MenuColumn(pf::SceneObject& parent, pf::canvas::TextAnchor alignment, float spacing) {
    auto* column = parent.AddComponent<pf::canvas::VerticalLayoutGroup>();
    const int gap = static_cast<int>(kMenuGap);
    column->SetPadding({gap, gap, gap, gap});
    column->SetSpacing(spacing);
    column->SetChildAlignment(alignment);
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
}

// The picture behind a whole menu, which also keeps a finger off what lies
// below the menu.
void MenuBackground(pf::SceneObject& root) {
    pf::SceneObject* background = MenuChild(root, "Background");
    MenuFill(*background);
    background->AddComponent<pf::canvas::Image>();
    OutOfLayout(*background);
}

// The return button in the lower left corner, below the menu's content.
template <class TButton>
void ReturnInTheCorner(TButton& button) {
    OutOfLayout(*button.gameObject());
    MenuRect(*button.gameObject(), {0.f, 0.f}, {0.f, 0.f}, {kMenuGap, kMenuGap},
             {kMenuGap + kMenuTabWidth, kMenuGap + kMenuRowHeight});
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

// A button's label covers the button and no more, so no part of it reaches
// over a neighbour.
template <class TButton, class TSetter>
TButton* PlainButton(pf::SceneObject& parent, const char* name, const char* labelField) {
    pf::SceneObject* object = MenuChild(parent, name);
    object->AddComponent<pf::canvas::Image>();
    object->AddComponent<pf::canvas::Button>();
    if (labelField) MenuFill(*ManagedLabel<TSetter>(*object, labelField)->gameObject());
    return object->AddComponent<TButton>();
}

template <class TButton, class TSetter>
TButton* LabelledButton(pf::SceneObject& parent, const char* name, const char* labelField) {
    pf::SceneObject* object = MenuChild(parent, name);
    object->AddComponent<pf::canvas::Image>();
    auto* button = object->AddComponent<KestroCommon::LabeledButton>();
    button->labelText = ManagedLabel<TSetter>(*object, labelField);
    MenuFill(*button->labelText->gameObject());
    return object->AddComponent<TButton>();
}

// A button whose label its class writes (the return buttons of the gallery and tips).
template <class TButton>
TButton* SelfLabelledButton(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* object = MenuChild(parent, name);
    object->AddComponent<pf::canvas::Image>();
    object->AddComponent<pf::canvas::Button>();
    MenuFill(*MenuText(*object, "Label")->gameObject());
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

// The grid of a page's slots, three across and each of `cellSize`, from
// `top` below the page's top down to the page buttons along its bottom.
template <class TGrid, class TSlot>
TGrid* PageGrid(pf::SceneObject& page, const char* name, pf::Vector2 cellSize, float top, TSlot* prototype) {
    pf::SceneObject* gridObject = MenuChild(page, name);
    MenuRect(*gridObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, kMenuBand}, {0.f, -top});
    auto* layout = gridObject->AddComponent<pf::canvas::GridLayoutGroup>();
    layout->SetCellSize(cellSize);
    layout->SetSpacing({kMenuGap, kMenuGap});
    layout->SetConstraint(pf::canvas::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(3);
    layout->SetChildAlignment(pf::canvas::TextAnchor::UpperCenter);
    auto* grid = gridObject->AddComponent<TGrid>();
    grid->slotPrototype = prototype;
    Paginate(page, *grid);
    return grid;
}

pf::canvas::Toggle* Tab(pf::SceneObject& root, const char* name, const char* labelField) {
    pf::SceneObject* object = MenuChild(root, name);
    object->AddComponent<pf::canvas::Image>();
    auto* toggle = object->AddComponent<pf::canvas::Toggle>();
    MenuFill(*ManagedLabel<SaveLoadMenuTextSetter>(*object, labelField)->gameObject());
    return toggle;
}

// A page of slots between the menu's tab row and its bottom row: its title on
// top, the grid of one page's slots (three rows of three) and the page
// buttons below it.
GameStateSlotsGrid* SlotsPage(pf::SceneObject& root, const char* pageName, const char* gridName,
                              const char* titleField, GameStateSlot* prototype) {
    pf::SceneObject* page = MenuChild(root, pageName);
    MenuRect(*page, {0.f, 0.f}, {1.f, 1.f}, {kMenuGap, kMenuBand}, {-kMenuGap, -kMenuBand});
    pf::canvas::Text* title = ManagedLabel<SaveLoadMenuTextSetter>(*page, titleField);
    MenuRect(*title->gameObject(), {0.f, 1.f}, {1.f, 1.f}, {0.f, -kMenuRowHeight}, {0.f, 0.f});
    return PageGrid<GameStateSlotsGrid>(*page, gridName, kMenuSlotSize, kMenuRowHeight, prototype);
}

void BuildSaveLoadMenu(pf::SceneObject& root) {
    MenuRoot(root, kMenuSortingOrder);
    MenuBackground(root);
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
    ReturnInTheCorner(
        *PlainButton<SaveLoadMenuReturnButton, SaveLoadMenuTextSetter>(root, "ReturnButton", "NavigationReturnLabel"));
}

// What an open dropdown shows: its options one below the other, hanging
// from the dropdown's lower edge as wide as it, drawn and hit above the rows
// that follow. Its own canvas sorts it over every panel (the UI manager moves
// the menus' orders up by its offset), as a list opened under the finger is
// the topmost thing on the screen until it closes.
pf::RectTransform* DropdownList(pf::SceneObject& control) {
    pf::SceneObject* list = MenuChild(control, "Template");
    list->SetActive(false);
    auto* rect = dynamic_cast<pf::RectTransform*>(list->transform());
    rect->SetPivot({0.5f, 1.f});
    MenuRect(*list, {0.f, 0.f}, {1.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    auto* canvas = list->AddComponent<pf::canvas::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kOpenListSortingOrder);
    list->AddComponent<pf::canvas::Image>();
    auto* options = list->AddComponent<pf::canvas::VerticalLayoutGroup>();
    options->SetChildControlWidth(true);
    options->SetChildForceExpandWidth(true);
    options->SetChildControlHeight(false);
    options->SetChildForceExpandHeight(false);
    list->AddComponent<pf::canvas::ContentSizeFitter>()->SetVerticalFit(
        pf::canvas::ContentSizeFitter::FitMode::PreferredSize);
    return rect;
}

// A setting's row: its label, and the control a finger changes it by.
template <class TControl, class TPlatform>
void SettingsRow(pf::SceneObject& root, const char* rowName, const char* labelField, const char* controlName) {
    pf::SceneObject* row = MenuChild(root, rowName);
    MenuSize(*row, {kSettingsRowWidth, kMenuRowHeight});
    MenuRect(*ManagedLabel<GameSettingsTextSetter>(*row, labelField)->gameObject(), {0.f, 0.f}, {0.f, 1.f},
             {0.f, 0.f}, {kSettingsLabelWidth, 0.f});
    pf::SceneObject* control = MenuChild(*row, controlName);
    MenuRect(*control, {0.f, 0.f}, {1.f, 1.f}, {kSettingsLabelWidth + kMenuGap, 0.f}, {0.f, 0.f});
    control->AddComponent<pf::canvas::Image>();
    auto* platformControl = control->AddComponent<TPlatform>();
    if constexpr (std::is_same_v<TPlatform, pf::canvas::Dropdown>) {
        pf::canvas::Text* caption = MenuText(*control, "Caption");
        MenuFill(*caption->gameObject());
        platformControl->SetCaptionText(caption);
        platformControl->SetTemplate(DropdownList(*control));
    } else {
        // The value shows as the filled part of the track and the handle at its end.
        pf::SceneObject* fill = MenuChild(*control, "Fill");
        MenuFill(*fill);
        fill->AddComponent<pf::canvas::Image>();
        platformControl->SetFillRect(dynamic_cast<pf::RectTransform*>(fill->transform()));
        pf::SceneObject* handle = MenuChild(*control, "Handle");
        MenuRect(*handle, {0.f, 0.f}, {0.f, 1.f}, {-kMenuGap / 2.f, 0.f}, {kMenuGap / 2.f, 0.f});
        handle->AddComponent<pf::canvas::Image>();
        platformControl->SetHandleRect(dynamic_cast<pf::RectTransform*>(handle->transform()));
    }
    control->AddComponent<TControl>();
}

void SettingsTitle(pf::SceneObject& root, const char* field) {
    MenuSize(*ManagedLabel<GameSettingsTextSetter>(root, field)->gameObject(), {kSettingsRowWidth, kMenuRowHeight});
}

// One column down the middle of the screen, each group of settings under its
// title; a row whose setting is not there leaves no gap. The column is as
// tall as twelve rows at most, which every screen's canvas holds, and narrow
// enough to leave the lower left corner to the return button.
void BuildSettingsMenu(pf::SceneObject& root) {
    MenuRoot(root, kMenuSortingOrder);
    MenuBackground(root);
    root.AddComponent<GameSettingsMenu>();
    MenuColumn(root, pf::canvas::TextAnchor::UpperCenter, kMenuGap / 2.f);
    using pf::canvas::Dropdown;
    using pf::canvas::Slider;
    SettingsTitle(root, "BasicTitleLabel");
    SettingsRow<GameSettingsLanguageDropdown, Dropdown>(root, "LanguageRow", "LanguageLabel", "LanguageDropdown");
    SettingsRow<GameSettingsScreenModeDropdown, Dropdown>(root, "ScreenModeRow", "ScreenModeLabel", "ScreenModeDropdown");
    SettingsRow<GameSettingsResolutionDropdown, Dropdown>(root, "ResolutionRow", "ResolutionLabel", "ResolutionDropdown");
    SettingsTitle(root, "TextTitleLabel");
    SettingsRow<GameSettingsMessageSpeedSlider, Slider>(root, "MessageSpeedRow", "MessageSpeedLabel", "MessageSpeedSlider");
    SettingsRow<GameSettingsSkipModeDropdown, Dropdown>(root, "SkipModeRow", "SkipModeLabel", "SkipModeDropdown");
    SettingsTitle(root, "SoundTitleLabel");
    SettingsRow<GameSettingsMasterVolumeSlider, Slider>(root, "MasterVolumeRow", "MasterVolumeLabel", "MasterVolumeSlider");
    SettingsRow<GameSettingsBgmVolumeSlider, Slider>(root, "MusicVolumeRow", "MusicVolumeLabel", "MusicVolumeSlider");
    SettingsRow<GameSettingsSfxVolumeSlider, Slider>(root, "EffectsVolumeRow", "EffectsVolumeLabel", "EffectsVolumeSlider");
    SettingsRow<GameSettingsVoiceVolumeSlider, Slider>(root, "VoiceVolumeRow", "VoiceVolumeLabel", "VoiceVolumeSlider");
    ReturnInTheCorner(
        *PlainButton<GameSettingsReturnButton, GameSettingsTextSetter>(root, "ReturnButton", "NavigationReturnLabel"));
}

// The buttons in a column in the middle of the screen; a button the menu
// hides (nothing in the gallery, no tips) leaves no gap.
void BuildTitleMenu(pf::SceneObject& root) {
    MenuRoot(root, 20);
    MenuBackground(root);
    root.AddComponent<TitleMenu>();
    MenuColumn(root, pf::canvas::TextAnchor::MiddleCenter, kMenuGap);
    using S = TitleMenuTextSetter;
    for (KestroCommon::ScriptableButton* button : std::initializer_list<KestroCommon::ScriptableButton*>{
             PlainButton<TitleNewGameButton, S>(root, "NewGameButton", "NewGameLabel"),
             PlainButton<TitleContinueButton, S>(root, "ContinueButton", "ContinueLabel"),
             PlainButton<TitleSettingsButton, S>(root, "SettingsButton", "SettingsLabel"),
             PlainButton<TitleCGGalleryButton, S>(root, "CGGalleryButton", "CgGalleryLabel"),
             PlainButton<TitleTipsButton, S>(root, "TipsButton", "TipsLabel"),
             PlainButton<TitleExternalScriptsButton, S>(root, "ExternalScriptsButton", "ExternalScriptsLabel"),
             PlainButton<TitleExitButton, S>(root, "ExitButton", "ExitLabel")})
        MenuSize(*button->gameObject(), kMenuButtonSize);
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

// The page of slots above its page buttons, the return button below them in
// the lower left corner, and the viewer over all of it while it shows.
void BuildCGGallery(pf::SceneObject& root) {
    MenuRoot(root, kMenuSortingOrder);
    MenuBackground(root);
    auto* gallery = root.AddComponent<CGGalleryPanel>();
    pf::SceneObject* templates = MenuChild(root, "Templates");
    templates->SetActive(false);
    pf::SceneObject* slotObject = MenuChild(*templates, "CGSlot");
    slotObject->AddComponent<pf::canvas::CanvasGroup>();
    slotObject->AddComponent<pf::canvas::Image>();
    auto* slot = slotObject->AddComponent<CGGalleryGridSlot>();
    pf::SceneObject* thumbnail = MenuChild(*slotObject, "Thumbnail");
    MenuFill(*thumbnail, kMenuGap / 2.f);
    slot->thumbnailImage = thumbnail->AddComponent<pf::canvas::RawImage>();
    slot->lockedTexture = pf::Texture2D::BlackTexture();
    slot->loadingTexture = pf::Texture2D::WhiteTexture();
    pf::SceneObject* page = MenuChild(root, "GridPage");
    MenuRect(*page, {0.f, 0.f}, {1.f, 1.f}, {kMenuGap, kMenuBand}, {-kMenuGap, -kMenuGap});
    gallery->grid = PageGrid<CGGalleryGrid>(*page, "CGGrid", kGallerySlotSize, 0.f, slot);
    ReturnInTheCorner(*SelfLabelledButton<CGGalleryReturnButton>(root, "ReturnButton"));
    pf::SceneObject* viewer = MenuChild(root, "Viewer");
    MenuFill(*viewer);
    viewer->AddComponent<pf::canvas::CanvasGroup>();
    viewer->AddComponent<pf::canvas::Image>();
    viewer->AddComponent<pf::canvas::Button>();
    auto* viewerButton = viewer->AddComponent<KestroCommon::ScriptableButton>();
    viewerButton->isVisibleOnCreate = false;
    gallery->viewerPanel = viewerButton;
    pf::SceneObject* viewerImage = MenuChild(*viewer, "ViewerImage");
    MenuFill(*viewerImage);
    gallery->viewerImage = viewerImage->AddComponent<pf::canvas::RawImage>();
}

// The list of tips down the left side above the return button; the chosen
// tip's number and title, its category below them and its description
// filling the rest, to the right of the list.
void BuildTips(pf::SceneObject& root) {
    MenuRoot(root, kMenuSortingOrder);
    MenuBackground(root);
    auto* tips = root.AddComponent<TipsPanel>();
    pf::SceneObject* templates = MenuChild(root, "Templates");
    templates->SetActive(false);
    pf::SceneObject* itemObject = MenuChild(*templates, "TipsListItem");
    MenuSize(*itemObject, {kTipsListWidth, kTipsItemHeight});
    itemObject->AddComponent<pf::canvas::Image>();
    auto* item = itemObject->AddComponent<TipsListItem>();
    item->button = itemObject->AddComponent<pf::canvas::Button>();
    item->label = MenuText(*itemObject, "Label");
    MenuRect(*item->label->gameObject(), {0.f, 0.f}, {1.f, 1.f}, {kMenuGap, 0.f}, {-kMenuGap, 0.f});
    // A bar along the item's left edge marks the tip shown.
    item->selectedIndicator = MenuChild(*itemObject, "SelectedIndicator");
    MenuRect(*item->selectedIndicator, {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.f}, {kMenuGap / 2.f, 0.f});
    item->selectedIndicator->AddComponent<pf::canvas::Image>();
    tips->itemTemplate = item;
    pf::SceneObject* items = MenuChild(root, "Items");
    MenuRect(*items, {0.f, 0.f}, {0.f, 1.f}, {kMenuGap, kMenuBand}, {kMenuGap + kTipsListWidth, -kMenuGap});
    auto* list = items->AddComponent<pf::canvas::VerticalLayoutGroup>();
    list->SetSpacing(kMenuGap / 2.f);
    list->SetChildAlignment(pf::canvas::TextAnchor::UpperLeft);
    list->SetChildControlWidth(true);
    list->SetChildForceExpandWidth(true);
    list->SetChildControlHeight(false);
    list->SetChildForceExpandHeight(false);
    tips->itemsContainer = items->transform();
    constexpr float kDetailLeft = 2.f * kMenuGap + kTipsListWidth;
    constexpr float kNumberWidth = 2.f * kMenuRowHeight;
    tips->numberText = MenuText(root, "Number");
    MenuRect(*tips->numberText->gameObject(), {0.f, 1.f}, {0.f, 1.f}, {kDetailLeft, -kMenuGap - kMenuRowHeight},
             {kDetailLeft + kNumberWidth, -kMenuGap});
    tips->titleText = MenuText(root, "Title");
    MenuRect(*tips->titleText->gameObject(), {0.f, 1.f}, {1.f, 1.f},
             {kDetailLeft + kNumberWidth + kMenuGap, -kMenuGap - kMenuRowHeight}, {-kMenuGap, -kMenuGap});
    tips->categoryText = MenuText(root, "Category");
    MenuRect(*tips->categoryText->gameObject(), {0.f, 1.f}, {1.f, 1.f}, {kDetailLeft, -kMenuBand - kMenuRowHeight},
             {-kMenuGap, -kMenuBand});
    tips->descriptionText = MenuText(root, "Description");
    MenuRect(*tips->descriptionText->gameObject(), {0.f, 0.f}, {1.f, 1.f}, {kDetailLeft, kMenuBand},
             {-kMenuGap, -2.f * kMenuBand});
    ReturnInTheCorner(*SelfLabelledButton<TipsReturnButton>(root, "ReturnButton"));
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
