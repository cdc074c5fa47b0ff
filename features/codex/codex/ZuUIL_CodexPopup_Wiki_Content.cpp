/*
 * Shows one wiki entry at a time in one of three views, each with its own opening and closing
 * animation. The area's SetData picks the view by content type, hands it the entry and closes the
 * other two. The shared base class handles activation and animation around the hooks _Init,
 * _SetData and _Clear, in which each view fills or empties its own widgets. Awake must have run
 * Init on the views before an entry arrives, since Init finds the animator and widgets that the
 * later calls use.
 */
#include "features/codex/codex/ZuUIL_CodexPopup_Wiki_Content.h"

#include <utility>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/text/LocalizationDB.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/Format.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/studio/ZuAnimator.h"

namespace {

constexpr int kWikiContentDepth = 26;

// One controller serves all three views. The opening is the default state, so it plays whenever a
// view starts afresh, without a Play call; only the closing is played by name.
pf::AnimatorController* WikiContentController() {
    static pf::Ref<pf::AnimatorController> cached;
    if (!cached) {
        auto* controller = pf::AnimatorController::Create("UIL_Codex_WikiContent");
        auto& layer = controller->Layer(0);
        layer.AddState("Codex_WikiContent_Open", pf::AnimationClip::Create("Codex_WikiContent_Open", 0.2f))
            .defaultState = true;
        layer.AddState("Codex_WikiContent_Close", pf::AnimationClip::Create("Codex_WikiContent_Close", 0.2f));
        cached = pf::Ref<pf::AnimatorController>(controller);
    }
    return cached.Get();
}

// Ignores a null label, so callers can pass on a widget that was not found without a test of their
// own.
void WikiContentText(pf::ui::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Returns the inner "ScrollView" object, not the view itself. What is placed under the result
// belongs to the scrolled content; callers reach the view through the result's parent.
pf::SceneObject* WikiView(pf::SceneObject& root, const char* name) {
    pf::SceneObject* view = dw::templates::Place(root, name, 0, 0);
    view->AddComponent<pf::Animator>()->SetRuntimeAnimatorController(WikiContentController());
    view->AddComponent<ZuAnimator>();
    pf::SceneObject* scroll = dw::templates::Place(*view, "ScrollView", 0, 0);
    scroll->AddComponent<pf::ui::ScrollView>();
    return scroll;
}

void Picture(pf::SceneObject& parent, const char* name) {
    dw::templates::Place(parent, name, 0, 120)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kWikiContentDepth);
}

void ResetScroll(pf::ui::ScrollView* view) {
    if (view) view->ResetPosition();
}

} // namespace

// --- the entry ---

ZuUIL_CodexPopup_Wiki_Content_Base::ContentData::ContentData(const ZuUIL_CodexPopup_Wiki_FileItem_Base::ItemData& row)
    : subjectNum(row.subjectNum), categoryNum(row.categoryNum), folderNum(row.folderNum), fileNum(row.fileNum),
      contentType(row.fileData.contentType), texture(row.fileData.texture) {}

// A file's key has one number more than a folder's. With subject 4, category 2, folder 3 and word
// "name", file 1 reads "wiki_subject_4_2_3_1_name", while fileNum 0 reads the folder's
// "wiki_subject_4_2_3_name".
std::string ZuUIL_CodexPopup_Wiki_Content_Base::ContentData::GetText(const std::string& word) const {
    if (fileNum != 0)
        return LocalizationDB::Dynamic(
            pf::Format("wiki_subject_{0}_{1}_{2}_{3}_{4}", subjectNum, categoryNum, folderNum, fileNum, word));
    return LocalizationDB::Dynamic(
        pf::Format("wiki_subject_{0}_{1}_{2}_{3}", subjectNum, categoryNum, folderNum, word));
}

// Null also when no CoreResources role is available, so callers must be ready for an entry that
// names a texture but yields none.
pf::Texture* ZuUIL_CodexPopup_Wiki_Content_Base::ContentData::GetTexture() const {
    if (texture.empty()) return nullptr;
    auto* resources = dw::RoleOf<dw::CoreResources>();
    return resources ? resources->LoadTexture(texture, true) : nullptr;
}

// --- the views ---

void ZuUIL_CodexPopup_Wiki_Content_Base::Init() {
    _animator = pf::Ref<ZuAnimator>(gameObject()->GetComponent<ZuAnimator>());
    _Init();
}

// Activation comes before _SetData, so the view is already switched on when its widgets are filled
// and its scroll position is reset.
void ZuUIL_CodexPopup_Wiki_Content_Base::SetData(const ContentData& content) {
    if (gameObject()->ActiveInHierarchy()) {
        // A view picked again while it closes stays open: the closing's end
        // would otherwise hide and empty the entry just shown.
        if (ZuAnimator* animator = _animator.Get()) {
            // Clear comes before Rebind: first the pending closing is dropped, then the animator
            // goes back to its default state, which is the opening. Picking a second entry of the
            // same kind therefore replays the opening too.
            animator->Clear();
            animator->Rebind();
        }
    } else {
        // A hidden view needs no rebind here.
        gameObject()->SetActive(true);
    }
    _SetData(content);
}

// A view that is not visible cannot play its closing, so it is hidden and emptied at once, as is
// one without an animator. A visible view keeps its text and picture until the animation has
// ended.
void ZuUIL_CodexPopup_Wiki_Content_Base::Close() {
    ZuAnimator* animator = _animator.Get();
    if (!gameObject()->ActiveInHierarchy() || !animator) {
        gameObject()->SetActive(false);
        Clear();
        return;
    }
    pf::Ref<ZuUIL_CodexPopup_Wiki_Content_Base> me(this);
    // The Ref is tested at the end of the animation because the view may have been destroyed while
    // it played.
    animator->Play("Codex_WikiContent_Close", [me] {
        if (!me) return;
        me->gameObject()->SetActive(false);
        me->Clear();
    });
}

void ZuUIL_CodexPopup_Wiki_Content_Base::Clear() {
    if (ZuAnimator* animator = _animator.Get()) animator->Clear();
    _Clear();
}

void ZuUIL_CodexPopup_Wiki_Content_Report::_Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    ZuObjectFinder::FindComponent(go, "Texture", _texture, false);
    ZuObjectFinder::FindComponent(go, "Label", _label, false);
}

// The picture is optional in a report: without one the widget is switched off, and the next report
// that has one switches it on again. The texture is fetched once and serves both the widget and
// this choice.
void ZuUIL_CodexPopup_Wiki_Content_Report::_SetData(const ContentData& content) {
    pf::Texture* picture = content.GetTexture();
    if (pf::ui::TextureWidget* texture = _texture.Get()) texture->SetMainTexture(picture);
    ZuUIComponent::SetActive(_texture.Get(), picture != nullptr);
    WikiContentText(_label.Get(), content.GetDesc());
    ResetScroll(_scrollView.Get());
}

// Drops the widget's hold on the texture as well as the text, so a hidden view keeps nothing of
// its last entry on display.
void ZuUIL_CodexPopup_Wiki_Content_Report::_Clear() {
    if (pf::ui::TextureWidget* texture = _texture.Get()) texture->SetMainTexture(nullptr);
    WikiContentText(_label.Get(), "");
}

void ZuUIL_CodexPopup_Wiki_Content_Profile::_Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    ZuObjectFinder::FindComponent(go, "Texture_Character", _characterTexture, false);
    ZuObjectFinder::FindComponent(go, "Label_Name", _characterNameLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Nationality", _characterNationalityLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Group", _characterGroupLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Position", _characterPositionLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Info", _characterInfoLabel, false);
    ZuObjectFinder::FindComponent(go, "Label", _descLabel, false);
}

void ZuUIL_CodexPopup_Wiki_Content_Profile::_SetData(const ContentData& content) {
    if (pf::ui::TextureWidget* texture = _characterTexture.Get()) texture->SetMainTexture(content.GetTexture());
    WikiContentText(_characterNameLabel.Get(), content.GetProfileName());
    // Puts a localized caption in front of a value: a caption text "Rank" and a value "Captain"
    // give "Rank: Captain". The name and the description are shown without a caption.
    const auto fact = [](const char* caption, const std::string& value) {
        return pf::Format("{0}: {1}", LocalizationDB::Dynamic(caption), value);
    };
    WikiContentText(_characterNationalityLabel.Get(), fact("wiki_character_nation", content.GetProfileNation()));
    WikiContentText(_characterGroupLabel.Get(), fact("wiki_character_agency", content.GetProfileAgency()));
    WikiContentText(_characterPositionLabel.Get(), fact("wiki_character_rank", content.GetProfileRank()));
    WikiContentText(_characterInfoLabel.Get(), fact("wiki_character_uniqueness", content.GetProfileUniqueness()));
    WikiContentText(_descLabel.Get(), content.GetDesc());
    // Done after the texts are set, so a new entry starts at the top instead of where the last one
    // was scrolled to.
    ResetScroll(_scrollView.Get());
}

void ZuUIL_CodexPopup_Wiki_Content_Profile::_Clear() {
    if (pf::ui::TextureWidget* texture = _characterTexture.Get()) texture->SetMainTexture(nullptr);
    for (pf::ui::Label* label :
         {_characterNameLabel.Get(), _characterNationalityLabel.Get(), _characterGroupLabel.Get(),
          _characterPositionLabel.Get(), _characterInfoLabel.Get(), _descLabel.Get()})
        WikiContentText(label, "");
}

void ZuUIL_CodexPopup_Wiki_Content_TextPhoto::_Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    ZuObjectFinder::FindComponent(go, "Label", _label, false);
    ZuObjectFinder::FindComponent(go, "Texture_Photo", _texture, false);
}

// Unlike the report, the photo widget stays switched on when there is no texture; it is just
// handed null.
void ZuUIL_CodexPopup_Wiki_Content_TextPhoto::_SetData(const ContentData& content) {
    if (pf::ui::TextureWidget* texture = _texture.Get()) texture->SetMainTexture(content.GetTexture());
    WikiContentText(_label.Get(), content.GetDesc());
    ResetScroll(_scrollView.Get());
}

void ZuUIL_CodexPopup_Wiki_Content_TextPhoto::_Clear() {
    if (pf::ui::TextureWidget* texture = _texture.Get()) texture->SetMainTexture(nullptr);
    WikiContentText(_label.Get(), "");
}

// --- the area ---

void ZuUIL_CodexPopup_Wiki_Content::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    pf::SceneObject* report = WikiView(root, "Report");
    Picture(*report, "Texture");
    Caption(*report, "Label", 0, -60, kWikiContentDepth + 1);
    // The component goes on the view, one level above the scroll object held in report, because
    // the area looks for it on the child "Report" and Init takes the animator from the same
    // object.
    report->transform()->parent()->gameObject()->AddComponent<ZuUIL_CodexPopup_Wiki_Content_Report>();

    pf::SceneObject* profile = WikiView(root, "Profile");
    Picture(*profile, "Texture_Character");
    float y = 60;
    for (const char* name :
         {"Label_Name", "Label_Nationality", "Label_Group", "Label_Position", "Label_Info", "Label"}) {
        // The six captions run downwards in steps of 40, from y 60 for "Label_Name" to y -140 for
        // "Label".
        Caption(*profile, name, 120, y, kWikiContentDepth + 1);
        y -= 40;
    }
    profile->transform()->parent()->gameObject()->AddComponent<ZuUIL_CodexPopup_Wiki_Content_Profile>();

    pf::SceneObject* textPhoto = WikiView(root, "TextPhoto");
    Caption(*textPhoto, "Label", 0, -60, kWikiContentDepth + 1);
    // Placed on the view itself rather than in its scroll object, so the photo stays still while
    // the text scrolls.
    Picture(*textPhoto->transform()->parent()->gameObject(), "Texture_Photo");
    textPhoto->transform()->parent()->gameObject()->AddComponent<ZuUIL_CodexPopup_Wiki_Content_TextPhoto>();

    root.AddComponent<ZuUIL_CodexPopup_Wiki_Content>();
}

void ZuUIL_CodexPopup_Wiki_Content::Awake() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Report", _report, false);
    ZuObjectFinder::FindComponent(go, "Profile", _profile, false);
    ZuObjectFinder::FindComponent(go, "TextPhoto", _textPhoto, false);
    // The views have no Awake of their own; this loop is what sets them up. The casts give the
    // braced list one element type, and a view that was not found is skipped.
    for (ZuUIL_CodexPopup_Wiki_Content_Base* view :
         {static_cast<ZuUIL_CodexPopup_Wiki_Content_Base*>(_report.Get()),
          static_cast<ZuUIL_CodexPopup_Wiki_Content_Base*>(_profile.Get()),
          static_cast<ZuUIL_CodexPopup_Wiki_Content_Base*>(_textPhoto.Get())})
        if (view) view->Init();
}

void ZuUIL_CodexPopup_Wiki_Content::SetData(const ContentData& content) {
    _data = content;
    _hasData = true;
    // The area must be active before the views are touched: they test ActiveInHierarchy, which is
    // false under an inactive parent, and would then skip the closing animation.
    gameObject()->SetActive(true);
    ZuUIL_CodexPopup_Wiki_Content_Report* report = _report.Get();
    ZuUIL_CodexPopup_Wiki_Content_Profile* profile = _profile.Get();
    ZuUIL_CodexPopup_Wiki_Content_TextPhoto* textPhoto = _textPhoto.Get();
    switch (content.contentType) {
    case ZuE_CODEX_WIKI_CONTENT_TYPE::Report:
        if (report) report->SetData(content);
        if (profile) profile->Close();
        if (textPhoto) textPhoto->Close();
        break;
    case ZuE_CODEX_WIKI_CONTENT_TYPE::Profile:
        if (report) report->Close();
        if (profile) profile->SetData(content);
        if (textPhoto) textPhoto->Close();
        break;
    case ZuE_CODEX_WIKI_CONTENT_TYPE::TextPhoto:
        if (report) report->Close();
        if (profile) profile->Close();
        if (textPhoto) textPhoto->SetData(content);
        break;
    // An entry of type None changes no view, though it has already been stored as the current
    // entry.
    default: break;
    }
}

// Goes through Close rather than the views' own Clear, so a visible view still plays its closing.
// The stored entry is kept, and p_contentData goes on returning it.
void ZuUIL_CodexPopup_Wiki_Content::Clear() {
    if (auto* view = _report.Get()) view->Close();
    if (auto* view = _profile.Get()) view->Close();
    if (auto* view = _textPhoto.Get()) view->Close();
}
