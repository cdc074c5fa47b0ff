/*
 * Shows a paged guide in a popup, each page being either an illustration with a caption or a
 * scrolling text. _OnCreate finds the widgets, _SetData picks the guide and rewinds to its first
 * page, and the arrow buttons then move _pageIndex round in a circle, with UpdateInfo redrawing
 * after each move. Page records are built once per guide type and kept until OnDestroy, while the
 * page texts are looked up anew on each redraw. Two builders at the end make the popup and dot
 * templates, whose child names must match those searched for in _OnCreate.
 */
#include "ui/popup/ZuUIL_Guide_Popup.h"

#include <optional>
#include <utility>

#include "core/Hooks.h"
#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuEnumObject.h"
#include "ui/widgets/ZuUI_Dot.h"

namespace {

using GuideType = ZuUIL_Guide_Popup::ZuE_GUIDE_TYPE;
using GuideContent = ZuUIL_Guide_Popup::ZuE_GUIDE_CONTENT_TYPE;

// What a guide is made of; n is the page number from 1.
struct GuideKeys {
    // Text key of the popup's heading, looked up by SetTitle.
    const char* title;
    const char* image;     // + n in two digits
    const char* pageTitle; // a key with {0}, or a prefix when `append`
    // Built by the same rules as pageTitle, so one pair of flags serves both.
    const char* pageDesc;
    bool append;       // n appended to the page keys, as a plain number
    // Read only when append is false.
    bool twoDigitKeys; // {0} filled with n in two digits
    // Counted from the first page; PageCount still decides how many pages there are.
    int illustrated;   // pages with an illustration; the rest are text pages
};

// The records are function statics, so the returned pointer stays valid for the rest of the run. A
// type without a case gives null, which callers test for.
const GuideKeys* KeysOf(GuideType type) {
    // Page 2 uses the image team_guide_02 and the keys TeamGuide/Theme/2 and TeamGuide/Desc/2.
    static const GuideKeys team{"팀 대전 가이드", "team_guide_", "TeamGuide/Theme/", "TeamGuide/Desc/", true, false, 5};
    // Page 3 uses the image Tournament_Guide_03 and the key TOURNAMENT_HELP_03_TITLE.
    static const GuideKeys tournament{"TOURNAMENT_HELP_TITLE",
                                      "Tournament_Guide_",
                                      "TOURNAMENT_HELP_{0}_TITLE",
                                      "TOURNAMENT_HELP_{0}_DESC",
                                      false,
                                      true,
                                      5};
    static const GuideKeys pass{"ZOVUZAPASS_HELP_TITLE",
                                "IsmPass_guide_",
                                "ZOVUZAPASS_HELP_{0}_TITLE",
                                "ZOVUZAPASS_HELP_{0}_DESC",
                                false,
                                false,
                                4};
    static const GuideKeys vote{
        "VOTE_MAIN_HELP", "Vote_Guide_", "VOTE_HELP_{0}_TITLE", "VOTE_HELP_{0}_DESC", false, false, 4};
    // The page keys carry their own zero before {0}, so the plain number is right here: page 2
    // gives AVATAR_ROOM_HELP_TITLE_02, where two digits would give 002.
    static const GuideKeys room{
        "도움말", "SDRoom_Guide_", "AVATAR_ROOM_HELP_TITLE_0{0}", "AVATAR_ROOM_HELP_DESC_0{0}", false, false, 3};
    switch (type) {
    case GuideType::TeamGuide: return &team;
    case GuideType::TournamentHelp: return &tournament;
    case GuideType::ZovuzaPassGuide: return &pass;
    case GuideType::VoteGuide: return &vote;
    case GuideType::SDRoom: return &room;
    }
    return nullptr;
}

std::string TwoDigits(int n) { return pf::Format("{0:00}", n); }

// Expects n from 1, so callers pass the page index plus one.
std::string PageKey(const GuideKeys& keys, const char* key, int n) {
    if (keys.append) return key + std::to_string(n);
    return pf::Format(key, keys.twoDigitKeys ? TwoDigits(n) : std::to_string(n));
}

// Accepts a null parent, which lets _OnCreate pass on a scroll view it did not find.
pf::ui::Label* LabelOf(pf::SceneObject* parent, std::string_view name) {
    pf::SceneObject* found = parent ? ZuObjectFinder::FindChild(parent, name) : nullptr;
    return found ? found->GetComponent<pf::ui::Label>() : nullptr;
}

} // namespace

// Gives 0 for a type without a case; the arrow handlers then do nothing and UpdateDots hides the
// dots.
int ZuUIL_Guide_Popup::PageCount(ZuE_GUIDE_TYPE type) {
    switch (type) {
    case GuideType::TeamGuide: return TEAM_GUIDE_MAX_PAGE;
    case GuideType::TournamentHelp: return TOURNAMENT_HELP_MAX_PAGE;
    case GuideType::ZovuzaPassGuide: return ZOVUZA_PASS_GUIDE_MAX_PAGE;
    case GuideType::VoteGuide: return VOTE_GUIDE_MAX_PAGE;
    case GuideType::SDRoom: return SDRoom_GUIDE_MAX_PAGE;
    }
    return 0;
}

// A missing part is logged and its reference left empty rather than stopping the setup; the
// methods below test the references before use, so the popup still works with the parts it has.
void ZuUIL_Guide_Popup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    auto missing = [go](std::string_view part) {
        ZuLogger::LogError("[ZuUIL_Guide_Popup._OnCreate] " + go->Name() + " has no " + std::string(part));
    };
    _titleLabel = pf::Ref<pf::ui::Label>(LabelOf(go, "Label_Title"));
    if (!_titleLabel) missing("Label_Title");

    _guideTextObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "GuideText"));
    if (pf::SceneObject* text = _guideTextObj.Get()) {
        pf::SceneObject* scroll = ZuObjectFinder::FindChild(text, "ScrollView");
        if (scroll) _guideTextScrollView = pf::Ref<pf::ui::ScrollView>(scroll->GetComponent<pf::ui::ScrollView>());
        if (!_guideTextScrollView) missing("GuideText/ScrollView");
        // Both page layouts have children called Label_GuideTitle and Label_GuideDesc, so each
        // pair is searched for under its own parent, not from the root.
        _guideTextTitleLabel = pf::Ref<pf::ui::Label>(LabelOf(scroll, "Label_GuideTitle"));
        _guideTextDescLabel = pf::Ref<pf::ui::Label>(LabelOf(scroll, "Label_GuideDesc"));
        if (!_guideTextTitleLabel || !_guideTextDescLabel) missing("the text page's labels");
    } else {
        missing("GuideText");
    }

    _guideImgaeObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(go, "GuideImage"));
    if (pf::SceneObject* image = _guideImgaeObj.Get()) {
        if (pf::SceneObject* texture = ZuObjectFinder::FindChild(image, "Texture_Guide"))
            _guideImageTexture = pf::Ref<pf::ui::TextureWidget>(texture->GetComponent<pf::ui::TextureWidget>());
        if (!_guideImageTexture) missing("GuideImage/Texture_Guide");
        _guideImageTitleLabel = pf::Ref<pf::ui::Label>(LabelOf(image, "Label_GuideTitle"));
        _guideImgaeDescLabel = pf::Ref<pf::ui::Label>(LabelOf(image, "Label_GuideDesc"));
        if (!_guideImageTitleLabel || !_guideImgaeDescLabel) missing("the illustrated page's labels");
    } else {
        missing("GuideImage");
    }

    if (pf::SceneObject* dots = ZuObjectFinder::FindChild(go, "Grid_Dots"))
        _dotsGrid = pf::Ref<pf::ui::Grid>(dots->GetComponent<pf::ui::Grid>());
    if (!_dotsGrid) missing("Grid_Dots");

    // The click handlers hold this reference instead of the bare pointer and test it on each
    // click, in case the popup is gone.
    pf::Ref<ZuUIL_Guide_Popup> self(this);
    ZuUIButton::EventClick(
        go, "Button_Left",
        [self] {
            if (self) self->OnClick_Btn_Left();
        },
        ZuE_SOUND_FX_TYPE::UI_BTN);
    ZuUIButton::EventClick(
        go, "Button_Right",
        [self] {
            if (self) self->OnClick_Btn_Right();
        },
        ZuE_SOUND_FX_TYPE::UI_BTN);
}

// Accepts the guide type either as the plain enum or wrapped in an EnumRef; an empty EnumRef
// counts as no type. The pointer form of any_cast yields null on a mismatch instead of throwing.
void ZuUIL_Guide_Popup::_SetData(const std::any& data) {
    std::optional<ZuE_GUIDE_TYPE> type;
    if (const auto* value = std::any_cast<ZuE_GUIDE_TYPE>(&data))
        type = *value;
    else if (const auto* ref = std::any_cast<dw::EnumRef>(&data); ref && *ref)
        type = (*ref)->As<ZuE_GUIDE_TYPE>();
    if (!type) {
        ZuLogger::LogError("[ZuUIL_Guide_Popup._SetData] the data is no guide type; the popup is left as it was");
        return;
    }
    // Nothing is changed before the type is known to be good. The page records and the dots must
    // be ready before UpdateInfo, which reads the record of the current page and marks its dot.
    _pageIndex = 0;
    _guideType = *type;
    SetTitle();
    InItGuideData();
    UpdateDots();
    UpdateInfo();
}

void ZuUIL_Guide_Popup::_Close() {
    if (onClose_) {
        // Running a copy keeps the action alive while it executes, even if onClose_ is replaced
        // meanwhile. onClose_ is not cleared here.
        const Callback run = onClose_; // the action may set another
        run();
    }
    if (_titleLabel) _titleLabel->SetText("");
    if (_guideImageTitleLabel) _guideImageTitleLabel->SetText("");
    if (_guideImgaeDescLabel) _guideImgaeDescLabel->SetText("");
    // The widget lets go of the picture; UpdateInfo sets it again from the page record when the
    // guide is next shown.
    if (_guideImageTexture) _guideImageTexture->SetMainTexture(nullptr);
}

// A type without keys leaves the earlier heading in place.
void ZuUIL_Guide_Popup::SetTitle() {
    const GuideKeys* keys = KeysOf(_guideType);
    if (keys && _titleLabel) _titleLabel->SetText(LocalizationDB::Dynamic(keys->title));
}

void ZuUIL_Guide_Popup::UpdateGuide() { InItGuideData(); }

void ZuUIL_Guide_Popup::InItGuideData() {
    // A guide already built is reused as it stands, so its textures are requested only the first
    // time.
    if (_guideDataDic.contains(_guideType)) return;
    const GuideKeys* keys = KeysOf(_guideType);
    if (!keys) return;
    auto* resources = dw::RoleOf<dw::CoreResources>();
    std::vector<GuideData> pages;
    for (int i = 0; i < PageCount(_guideType); ++i) {
        GuideData page;
        // Later pages keep the default content type of GuideData.
        if (i < keys->illustrated) {
            page.contentType = GuideContent::Image;
            // Index 0 asks for the image ending in 01.
            const std::string name = keys->image + TwoDigits(i + 1);
            page.imageTexture = pf::Ref<pf::Texture>(resources ? resources->LoadTexture(name, true) : nullptr);
            if (!page.imageTexture) ZuLogger::LogError("[ZuUIL_Guide_Popup.InItGuideData] no illustration " + name);
        }
        // A page is added even when its illustration did not load, so that indexes keep matching
        // page numbers and the caption can still be shown.
        pages.push_back(std::move(page));
    }
    _guideDataDic.emplace(_guideType, std::move(pages));
}

// The dots are shared by all guides: the list grows to the longest guide shown so far and spare
// dots are hidden. Going from a guide of five pages to one of four keeps five dots and hides the
// last.
void ZuUIL_Guide_Popup::UpdateDots() {
    const int count = PageCount(_guideType);
    // Dead references go first; they would count towards the size and be dereferenced below.
    std::erase_if(_dotList, [](const pf::Ref<ZuUI_Dot>& dot) { return !dot; });
    pf::ui::Grid* grid = _dotsGrid.Get();
    while (grid && static_cast<int>(_dotList.size()) < count) {
        ZuUI_Dot* dot = CreateUI<ZuUI_Dot>(grid->gameObject(), DOT_TEMPLATE, true);
        if (!dot) {
            ZuLogger::LogError(std::string("[ZuUIL_Guide_Popup.UpdateDots] no dot from ") + DOT_TEMPLATE);
            // Without this the loop would never end, as the list does not grow when creation
            // fails.
            break;
        }
        _dotList.emplace_back(dot);
    }
    for (std::size_t i = 0; i < _dotList.size(); ++i) _dotList[i]->SetActive(static_cast<int>(i) < count);
    // Comes after the dots are switched on or off, so the layout works on their final state.
    if (grid) grid->Reposition();
}

// Returns without touching the widgets when the guide has no records or the index is outside them.
void ZuUIL_Guide_Popup::UpdateInfo() {
    auto found = _guideDataDic.find(_guideType);
    if (found == _guideDataDic.end() || _pageIndex < 0 || _pageIndex >= static_cast<int>(found->second.size())) return;
    const GuideData& page = found->second[static_cast<std::size_t>(_pageIndex)];
    const bool isText = page.contentType == GuideContent::Text;
    // One layout is switched on as the other goes off, so the two never overlap.
    if (_guideTextObj) _guideTextObj->SetActive(isText);
    if (_guideImgaeObj) _guideImgaeObj->SetActive(!isText);

    std::string title;
    std::string desc;
    if (const GuideKeys* keys = KeysOf(_guideType)) {
        title = LocalizationDB::Dynamic(PageKey(*keys, keys->pageTitle, _pageIndex + 1));
        desc = LocalizationDB::Dynamic(PageKey(*keys, keys->pageDesc, _pageIndex + 1));
    }
    if (isText) {
        if (_guideTextTitleLabel) _guideTextTitleLabel->SetText(title);
        if (_guideTextDescLabel) _guideTextDescLabel->SetText(desc);
        // Comes after the new texts are set, so the page does not open at the scroll offset of the
        // one before.
        if (_guideTextScrollView) _guideTextScrollView->ResetPosition();
    } else {
        // A page without a texture passes null, which clears the previous page's picture.
        if (_guideImageTexture) _guideImageTexture->SetMainTexture(page.imageTexture.Get());
        if (_guideImageTitleLabel) _guideImageTitleLabel->SetText(title);
        if (_guideImgaeDescLabel) _guideImgaeDescLabel->SetText(desc);
    }
    // Runs over hidden dots as well, so none keeps an old selection when a longer guide shows it
    // again.
    for (std::size_t i = 0; i < _dotList.size(); ++i)
        if (ZuUI_Dot* dot = _dotList[i].Get()) dot->Select(static_cast<int>(i) == _pageIndex);
}

void ZuUIL_Guide_Popup::OnClick_Btn_Left() {
    const int count = PageCount(_guideType);
    if (count <= 0) return;
    // The count is added first because -1 % 5 is -1 in C++; from the first of five pages this
    // gives (0 - 1 + 5) % 5 = 4, the last.
    _pageIndex = (_pageIndex - 1 + count) % count;
    UpdateInfo();
}

void ZuUIL_Guide_Popup::OnClick_Btn_Right() {
    const int count = PageCount(_guideType);
    // Guards the remainder below against division by zero.
    if (count <= 0) return;
    // From index 4 of five pages this gives 5 % 5 = 0, the first page.
    _pageIndex = (_pageIndex + 1) % count;
    UpdateInfo();
}

// Only looks the guide up and does not build it, so the result is null until that guide has been
// shown. The pointer must not be kept past OnDestroy, which empties the map.
const std::vector<ZuUIL_Guide_Popup::GuideData>* ZuUIL_Guide_Popup::Pages(ZuE_GUIDE_TYPE type) const {
    auto found = _guideDataDic.find(type);
    return found == _guideDataDic.end() ? nullptr : &found->second;
}

// Drops the page records, and with them the texture references, before the base class tears down
// its part.
void ZuUIL_Guide_Popup::OnDestroy() {
    for (auto& [type, pages] : _guideDataDic) pages.clear();
    _guideDataDic.clear();
    ZuUIPopup::OnDestroy();
}

// --- templates ---

namespace {

// W has to be a widget type with SetDimensions and SetDepth. With hit set, the child also gets a
// collider of the widget's size, which is what makes it clickable.
template <class W>
W* AddPart(pf::SceneObject& parent, const char* name, float x, float y, int width, int height, int depth,
           bool hit = false) {
    pf::SceneObject* child = pf::CreateChild(parent, name);
    child->transform()->SetLocalPosition(pf::Vector3(x, y, 0.0f));
    W* widget = child->AddComponent<W>();
    widget->SetDimensions(width, height);
    widget->SetDepth(depth);
    if (hit) child->AddComponent<pf::BoxCollider>()->SetSize(pf::Vector3(float(width), float(height), 0.0f));
    return widget;
}

} // namespace

void ZuUIL_Guide_Popup::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Panel>();
    // The backdrop sits at the lowest depth and has a collider of its own, so it takes clicks that
    // miss the buttons.
    AddPart<pf::ui::Sprite>(root, "Sprite_Black", 0.0f, 0.0f, 1280, 720, 0, true);
    pf::SceneObject* frame = AddPart<pf::ui::Sprite>(root, "Frame", 0.0f, 0.0f, 900, 560, 1)->gameObject();
    AddPart<pf::ui::Label>(*frame, "Label_Title", 0.0f, 240.0f, 600, 40, 5);
    AddPart<pf::ui::Sprite>(*frame, "Button_Close", 420.0f, 250.0f, 60, 60, 5, true);
    AddPart<pf::ui::Sprite>(*frame, "Button_Left", -400.0f, 0.0f, 80, 80, 5, true);
    AddPart<pf::ui::Sprite>(*frame, "Button_Right", 400.0f, 0.0f, 80, 80, 5, true);

    // This holder and GuideText below carry no widget themselves; they exist so UpdateInfo can
    // switch a whole layout with one call.
    pf::SceneObject* image = pf::CreateChild(*frame, "GuideImage");
    AddPart<pf::ui::TextureWidget>(*image, "Texture_Guide", 0.0f, 40.0f, 640, 360, 2);
    AddPart<pf::ui::Label>(*image, "Label_GuideTitle", 0.0f, -170.0f, 640, 36, 3);
    AddPart<pf::ui::Label>(*image, "Label_GuideDesc", 0.0f, -210.0f, 640, 40, 3);

    pf::SceneObject* text = pf::CreateChild(*frame, "GuideText");
    pf::SceneObject* scroll = pf::CreateChild(*text, "ScrollView");
    auto* clip = scroll->AddComponent<pf::ui::Panel>();
    clip->SetClipping(pf::ui::Clipping::SoftClip);
    // The region is 700 wide and the labels inside are 680, which leaves a margin for the soft
    // edge.
    clip->SetBaseClipRegion(pf::Vector4(0.0f, 0.0f, 700.0f, 380.0f));
    scroll->AddComponent<pf::ui::ScrollView>()->movement = pf::ui::ScrollView::Movement::Vertical;
    AddPart<pf::ui::Label>(*scroll, "Label_GuideTitle", 0.0f, 170.0f, 680, 36, 3);
    AddPart<pf::ui::Label>(*scroll, "Label_GuideDesc", 0.0f, 120.0f, 680, 40, 3);
    // The template starts on the illustrated layout; UpdateInfo sets the right one for each page.
    text->SetActive(false);

    pf::SceneObject* dots = pf::CreateChild(*frame, "Grid_Dots");
    dots->transform()->SetLocalPosition(pf::Vector3(0.0f, -250.0f, 0.0f));
    auto* grid = dots->AddComponent<pf::ui::Grid>();
    // The dots are 16 wide, so cells of 30 leave a gap of 14 between them.
    grid->cellWidth = 30.0f;
    grid->cellHeight = 30.0f;

    // Added after the children, which it later finds by name.
    root.AddComponent<ZuUIL_Guide_Popup>();
    root.SetActive(false);
}

void ZuUIL_Guide_Popup::BuildDotTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::ui::Sprite>()->SetDimensions(16, 16);
    auto* marker = pf::CreateChild(root, "Sprite_Selected")->AddComponent<pf::ui::Sprite>();
    marker->SetDimensions(16, 16);
    // Draws the marker over the plain dot of the same size, so it covers it when switched on; it
    // starts off, leaving a new dot unselected.
    marker->SetDepth(1);
    marker->gameObject()->SetActive(false);
    root.AddComponent<ZuUI_Dot>();
}
