#pragma once
// The reading pages of the dictionary's guide and story parts: a scroll view
// over a table of reusable rows, filled over a few frames from the text
// database and emptied on close. Rows are made on demand, kept and reused;
// a page with fewer entries than rows leaves the other rows empty.
//
// - The guide page shows one rule-book entry (a titled section with a
//   picture per row) or one beginner-guide text (row 0 only).
// - The story page shows one background story, a row per page: a page whose
//   text names an "exp_background_" picture shows that picture only.
// - Pictures load through the UI manager ("UI_Mark.png" when missing); an
//   empty picture name removes the row's picture.
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class ScrollView;
class Table;
class TextureWidget;
} // namespace ui
} // namespace pf

// One row of either page; the story page's rows have no title label.
class ZuUIL_Dictionary_DetailRow : public pf::ScriptBehaviour {
public:
    ZuUIL_Dictionary_DetailRow() = default;
    ZuUIL_Dictionary_DetailRow(const ZuUIL_Dictionary_DetailRow& other) : pf::ScriptBehaviour(other) {}

    void Init();
    // Each label shows exactly when its text is not empty; the table is laid
    // out one frame later.
    pf::Routine SetUI(std::string title, std::string contents, std::string iconName);
    void Fill(const std::string& title, const std::string& contents, const std::string& iconName);

    pf::ui::Label* p_lblTitle() const { return _lblTitle.Get(); }
    pf::ui::Label* p_lblContents() const { return _lblContents.Get(); }
    pf::ui::TextureWidget* p_texImage() const { return _texImage.Get(); }

private:
    pf::Ref<pf::ui::Label> _lblTitle;
    pf::Ref<pf::ui::Label> _lblContents;
    pf::Ref<pf::ui::TextureWidget> _texImage;
    pf::Ref<pf::ui::Table> _tb;
};

// What both pages share: the scroll view, the table and the row template.
class ZuUIL_Dictionary_DetailViewBase : public pf::ScriptBehaviour {
public:
    ZuUIL_Dictionary_DetailViewBase() = default;
    ZuUIL_Dictionary_DetailViewBase(const ZuUIL_Dictionary_DetailViewBase& other) : pf::ScriptBehaviour(other) {}

    // Finds its widgets, binds "Btn_Close", hides the row template and the page.
    void Init();
    // Empties every row and hides the page.
    void Close();
    bool IsShown() const;
    const std::vector<pf::Ref<ZuUIL_Dictionary_DetailRow>>& p_listGuideItem() const { return _listGuideItem; }

protected:
    virtual const char* RowTemplateName() const = 0;
    ZuUIL_Dictionary_DetailRow* CreateItem();
    // Shows the page and starts its fill.
    void Show(pf::Routine fill);
    // Lays the table out and scrolls back to the start.
    void Relayout();

    pf::Ref<pf::ui::ScrollView> _scr;
    pf::Ref<pf::ui::Table> _tb;
    pf::Ref<pf::SceneObject> _goOrgItem;
    std::vector<pf::Ref<ZuUIL_Dictionary_DetailRow>> _listGuideItem;
};

class ZuUIL_Dictionary_GuideDetailView : public ZuUIL_Dictionary_DetailViewBase {
public:
    ZuUIL_Dictionary_GuideDetailView() = default;
    ZuUIL_Dictionary_GuideDetailView(const ZuUIL_Dictionary_GuideDetailView& other)
        : ZuUIL_Dictionary_DetailViewBase(other) {}

    // Rule-book entry n (0-based): one row per section.
    void ShowRuleGuide(int number);
    // One beginner-guide text in row 0.
    void ShowGuide(const std::string& title, const std::string& contents);

protected:
    const char* RowTemplateName() const override { return "GuideItem"; }

private:
    pf::Routine FillRuleGuide(int number);
    pf::Routine FillGuide(std::string title, std::string contents);
};

class ZuUIL_Dictionary_ResearchBackgroundDetailView : public ZuUIL_Dictionary_DetailViewBase {
public:
    static constexpr const char* IMAGE_CONTAIN_TEXT = "exp_background_";

    ZuUIL_Dictionary_ResearchBackgroundDetailView() = default;
    ZuUIL_Dictionary_ResearchBackgroundDetailView(const ZuUIL_Dictionary_ResearchBackgroundDetailView& other)
        : ZuUIL_Dictionary_DetailViewBase(other) {}

    // Background story n (0-based): one row per page.
    void ShowResearchBackground(int number);

protected:
    const char* RowTemplateName() const override { return "ResearchBackground_Item"; }

private:
    pf::Routine FillResearchBackground(int number);
};
