#pragma once
// The codex's wiki page (child "Wiki"): four subject tabs, each a list of
// folding categories of folders and files; the selected folder or file shows
// in the content area. Opening the page shows the projects, category 1 open
// and its folder 1 selected.
#include "features/codex/codex/ZuCodexData.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
}

class ZuAnimator;
class ZuUIScrollView;
class ZuUIL_CodexPopup_Wiki_Content;

class ZuUIL_CodexPopup_Wiki : public pf::ScriptBehaviour {
public:
    // The page's objects under the codex popup's child "Wiki".
    static void BuildTemplate(pf::SceneObject& root);

    void Awake() override;
    void SetData();
    void Clear();
    // Starts the close animation when shown; the back key is never held.
    bool Close();
    void ClickTab(ZuE_CODEX_WIKI_SUBJECT_TYPE subject);
    pf::Routine RepositionScrollView();

    ZuE_CODEX_WIKI_SUBJECT_TYPE p_curSubjectType() const { return _curSubjectType; }
    ZuUIL_CodexPopup_Wiki_Content* p_content() const { return _content.Get(); }
    ZuUIScrollView* p_scrollView() const { return _scrollView.Get(); }

private:
    pf::Ref<ZuAnimator> _animator;
    pf::Ref<ZuUIScrollView> _scrollView;
    pf::Ref<ZuUIL_CodexPopup_Wiki_Content> _content;
    ZuE_CODEX_WIKI_SUBJECT_TYPE _curSubjectType = ZuE_CODEX_WIKI_SUBJECT_TYPE::None;
};
