/*
 * Runs a two-page timeline whose markers open a popup with one of four views: cut scene, photo,
 * voice or pass. Awake collects the pages and markers and initialises the popup, which initialises
 * its views; SetData then gives each marker the record found under its object's name. A clicked
 * marker passes its record to the popup, which closes the open view and fills the one for that
 * type. Closing runs from page to popup to view, and a view playing a cut scene refuses. The
 * object names in BuildTemplate must match the strings the lookups use.
 */
#include "features/codex/codex/ZuUIL_CodexPopup_TimeLine.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/app/CoreResources.h"
#include "core/app/Roles.h"
#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuInvenManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ZuAtlasType.h"
#include "features/codex/ZuCodexManager.h"
#include "features/codex/codex/CodexCutScene.h"
#include "features/codex/codex/CodexPassArchive.h"
#include "features/codex/codex/ZuUIL_CodexPopup.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/lib/Format.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/ZuAnimator.h"

namespace {

// Base for the whole depth order: the page uses 20 to 22, the popup's backdrop 30, its pictures
// 31, captions and buttons 32, and the play and stop icons 33.
constexpr int kTimeLineDepth = 20;
constexpr float kPageAnimTime = 0.3f;
// The markers the pages carry, by page: each named after its issue.
constexpr const char* kPageOneIssues[] = {"Issue_01", "Issue_200811", "Issue_03"};
constexpr const char* kPageTwoIssues[] = {"Issue_04", "Issue_05"};

// Built on the first call and kept in a static Ref, so later templates share one controller. The
// state names must match what ShowPage plays: page 2 is formatted as "Codex_TimeLine02".
pf::AnimatorController* TimeLineController() {
    static pf::Ref<pf::AnimatorController> cached;
    if (!cached) {
        auto* controller = pf::AnimatorController::Create("UIL_Codex_TimeLine");
        auto& layer = controller->Layer(0);
        layer.AddState("Codex_TimeLine01", pf::AnimationClip::Create("Codex_TimeLine01", kPageAnimTime)).defaultState =
            true;
        layer.AddState("Codex_TimeLine02", pf::AnimationClip::Create("Codex_TimeLine02", kPageAnimTime));
        layer.AddState("Codex_TimeLine02Close", pf::AnimationClip::Create("Codex_TimeLine02Close", kPageAnimTime));
        cached = pf::Ref<pf::AnimatorController>(controller);
    }
    return cached.Get();
}

void TimeLineText(pf::ui::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Looks the popup up afresh on each call, from the popup manager through the codex and its
// timeline page. A missing link gives null, which the callers test, so a click without a popup
// does nothing.
ZuUIL_CodexPopup_TimeLine_Popup* CodexTimeLinePopup() {
    auto* codex = ZuUIPopupManager::Instance().p_codex<ZuUIL_CodexPopup>();
    ZuUIL_CodexPopup_TimeLine* page = codex ? codex->p_timeLine() : nullptr;
    return page ? page->p_popup() : nullptr;
}

// The markers below `t`, not looking below one.
void CollectMarkers(pf::Transform* t, std::vector<pf::Ref<ZuUIL_CodexPopup_TimeLine_IssueItem>>& found) {
    // Only descendants are tested, not t itself, which must not be null. Markers are added in
    // child order, depth first.
    for (int i = 0; i < t->ChildCount(); ++i) {
        pf::Transform* child = t->GetChild(i);
        if (auto* marker = child->gameObject()->GetComponent<ZuUIL_CodexPopup_TimeLine_IssueItem>())
            found.emplace_back(marker);
        else
            CollectMarkers(child, found);
    }
}

// Returns the outer holder, not the label: the text sits at ScrollView/Label beneath it.
pf::SceneObject* TimeLineTextBody(pf::SceneObject& parent, const char* name) {
    pf::SceneObject* holder = dw::templates::Place(parent, name, 0, -120);
    pf::SceneObject* view = dw::templates::Place(*holder, "ScrollView", 0, 0);
    view->AddComponent<pf::ui::ScrollView>();
    dw::templates::Caption(*view, "Label", 0, 0, kTimeLineDepth + 12);
    return holder;
}

// The global fade, then `next`; `next` at once without the overlay.
void TimeLineFade(bool fadeIn, std::function<void()> next) {
    auto* fade = ZuUIManager::Instance().p_fadeInOut<dw::IFadeScreen>();
    // Here next runs inside this call, before it returns, so a caller has to set its own state
    // before starting a fade.
    if (!fade) {
        next();
        return;
    }
    constexpr float seconds = ZuUIL_CodexPopup_TimeLine_Popup_CutScene::FADE_SECONDS;
    if (fadeIn)
        fade->FadeIn(0.0f, seconds, std::move(next));
    else
        fade->FadeOut(0.0f, seconds, std::move(next));
}

void PlayTimeLineLobbyMusic() {
    const ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const ZuInvenManager* inven = player ? player->p_invenManager.get() : nullptr;
    // The default track covers both a missing player and a player without an inventory.
    ZuSoundManager::Instance().PlayBgm(inven ? inven->LobbyBGM() : std::string("Lobby_Bgm"));
}


// Places the two parts that Popup_Base::Init looks for in each view; renaming one here breaks the
// lookup there.
void PopupView(pf::SceneObject& view) {
    dw::templates::Caption(view, "Label_Title", 0, 220, kTimeLineDepth + 12);
    dw::templates::Hit<pf::ui::Sprite>(view, "Button_Close", 300, 220, 60, 60, kTimeLineDepth + 12);
}

} // namespace

// --- the popup's views ---

void ZuUIL_CodexPopup_TimeLine_Popup_Base::Init() {
    // Wires the title and close button shared by the views, then calls _Init so that the concrete
    // view can find its own parts.
    pf::SceneObject* go = gameObject();
    if (pf::Transform* title = go->transform()->Find("Label_Title"))
        _titleLabel = pf::Ref<pf::ui::Label>(title->gameObject()->GetComponent<pf::ui::Label>());
    // The button closes the popup rather than this view alone, so the backdrop goes too and a
    // refusal by the view is respected.
    ZuUIButton::EventClick(go, "Button_Close", [] {
        if (ZuUIL_CodexPopup_TimeLine_Popup* popup = CodexTimeLinePopup()) popup->Close();
    });
    _Init();
}

// Clears first so nothing of the previous issue remains. The view is activated before _SetData
// runs, which lets a view that cannot show the issue switch itself off again, as the cut scene
// view does.
void ZuUIL_CodexPopup_TimeLine_Popup_Base::SetData(const ZuCodexTimeLineData& issue) {
    _Clear();
    gameObject()->SetActive(true);
    // A pass issue gets a fixed heading here, because its own title goes into a separate label in
    // the pass view's _SetData.
    TimeLineText(_titleLabel.Get(), issue.type == ZuE_CODEX_TIMELINE_TYPE::ZovuzaPass
                                        ? LocalizationDB::Dynamic("SB_IP_01")
                                        : issue.GetPopupTitle());
    _SetData(issue);
}

// True means that this call closed the view. The CanClose overrides below also fail for a view
// that is not visible, so false alone does not tell a refusal from a view that was already hidden;
// the popup's Close sorts that out.
bool ZuUIL_CodexPopup_TimeLine_Popup_Base::Close() {
    if (!CanClose()) return false;
    gameObject()->SetActive(false);
    TimeLineText(_titleLabel.Get(), "");
    _Clear();
    return true;
}

void ZuUIL_CodexPopup_TimeLine_Popup_Base::OnClick_Btn_Close() {
    if (ZuUIL_CodexPopup_TimeLine_Popup* popup = CodexTimeLinePopup()) popup->Close();
}

void ZuUIL_CodexPopup_TimeLine_Popup_CutScene::_Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_Desc", _descLabel, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Issue", _issueSprite, false);
    // The callback holds a Ref and tests it before use, instead of relying on a bare this pointer.
    pf::Ref<ZuUIL_CodexPopup_TimeLine_Popup_CutScene> me(this);
    ZuUIButton::EventClick(go, "Button_Play", [me] {
        if (me) me->OnClick_Btn_Play();
    });
}

void ZuUIL_CodexPopup_TimeLine_Popup_CutScene::_SetData(const ZuCodexTimeLineData& issue) {
    // The prefix plus the issue's id names the play type. It is resolved before any field is
    // filled, so an unknown name leaves no half-filled view.
    const std::string playName = PLAY_NAME_PREFIX + issue.issue;
    const dw::CodexCutScene* player = dw::RoleOf<dw::CodexCutScene>();
    // A missing cut scene player and a name it does not know both give an empty result and take
    // the same error path.
    const std::optional<std::int32_t> playType = player ? player->PlayTypeOf(playName) : std::nullopt;
    if (!playType) {
        ZuLogger::LogError(
            "ZuUIL_CodexPopup_TimeLine_Popup_CutScene._SetData) <ZuTutorialOpening.ZuE_PLAY_TYPE> Not Exist " +
            playName);
        // Undoes the activation just done by the popup and by Popup_Base::SetData. Hiding the view
        // alone would leave the popup's backdrop over the page with nothing to show.
        gameObject()->SetActive(false);
        if (auto* popup = gameObject()->GetComponentInParent<ZuUIL_CodexPopup_TimeLine_Popup>(true))
            popup->gameObject()->SetActive(false);
        return;
    }
    _playType = *playType;
    _playCutSceneNum = issue.playCutScene;
    TimeLineText(_descLabel.Get(), issue.GetPopupDesc());
    if (pf::ui::Sprite* sprite = _issueSprite.Get()) {
        // The enum value's own name serves as the atlas name. The atlas is loaded only if the
        // sprite has none or one of another name, so reopening an issue from the same atlas skips
        // the load.
        const std::string atlasName = PfEnumTable(issue.popupAtlas).ToString(issue.popupAtlas);
        const pf::ui::Atlas* atlas = sprite->GetAtlas();
        if (!atlas || atlas->gameObject()->Name() != atlasName) {
            auto* resources = dw::RoleOf<dw::CoreResources>();
            sprite->SetAtlas(resources ? resources->LoadAtlas(atlasName) : nullptr);
        }
        sprite->SetSpriteName(issue.popupSprite);
    }
}

// While the flag is set the view refuses to close, which keeps the popup open from the click on
// play until the return fade has ended.
bool ZuUIL_CodexPopup_TimeLine_Popup_CutScene::CanClose() const {
    return !_isPlayingCutScene && gameObject()->ActiveInHierarchy();
}

void ZuUIL_CodexPopup_TimeLine_Popup_CutScene::_Clear() {
    TimeLineText(_descLabel.Get(), "");
    _playCutSceneNum = 0;
    _isPlayingCutScene = false;
}

void ZuUIL_CodexPopup_TimeLine_Popup_CutScene::OnClick_Btn_Play() {
    if (_isPlayingCutScene) return;
    // Set before the fade starts: a second click during the fade is then ignored, and the order
    // still holds when TimeLineFade runs its callback at once.
    _isPlayingCutScene = true;
    pf::Ref<ZuUIL_CodexPopup_TimeLine_Popup_CutScene> me(this);
    // The play type and scene number are copied into the callback, so a later _Clear, which zeroes
    // the scene number, cannot change the run already started.
    TimeLineFade(false, [me, playType = _playType, sceneNum = _playCutSceneNum] {
        PlayCutScene(me, playType, sceneNum);
    });
}

// Takes the view as a Ref because it runs after a fade. If the view is gone by then, the scene and
// the way back still run, and only the flag reset is skipped.
void ZuUIL_CodexPopup_TimeLine_Popup_CutScene::PlayCutScene(pf::Ref<ZuUIL_CodexPopup_TimeLine_Popup_CutScene> view,
                                                            std::int32_t playType, std::int32_t sceneNum) {
    // Shared by the normal end and the failed start. The music and the flag reset wait for the
    // fade in, so the popup cannot be closed before the screen is back.
    auto backToLobby = [view] {
        TimeLineFade(true, [view] {
            PlayTimeLineLobbyMusic();
            if (view) view->_isPlayingCutScene = false;
        });
    };
    // The player is hidden before the fade in begins, so that the fade uncovers the popup and not
    // the last picture of the scene.
    auto ended = [backToLobby] {
        if (auto* player = dw::RoleOf<dw::CodexCutScene>()) player->Hide();
        backToLobby();
    };
    dw::CodexCutScene* player = dw::RoleOf<dw::CodexCutScene>();
    // On success the player calls ended later. On failure nobody would call it, so control falls
    // through to backToLobby; without that the screen would stay faded out and the view could not
    // be closed.
    if (player && player->Start(playType, sceneNum, true, ended)) return;
    ZuLogger::LogError(pf::Format("[ZuUIL_CodexPopup_TimeLine_Popup_CutScene] the cut scene {0} of play type {1} "
                                  "did not start",
                                  sceneNum, playType));
    backToLobby();
}

// The _photo member does the work: it is bound once here, filled by Show and emptied by Clear.
// This class only fits it into the life cycle of a popup view.
void ZuUIL_CodexPopup_TimeLine_Popup_Photo::_Init() { _photo.Bind(*this); }

void ZuUIL_CodexPopup_TimeLine_Popup_Photo::_SetData(const ZuCodexTimeLineData& issue) {
    _photo.Show(issue.texture, issue.GetPopupDesc());
}

bool ZuUIL_CodexPopup_TimeLine_Popup_Photo::CanClose() const { return gameObject()->ActiveInHierarchy(); }

void ZuUIL_CodexPopup_TimeLine_Popup_Photo::_Clear() { _photo.Clear(); }

// Follows the same pattern as the photo view, with a _voice member that also receives the sound's
// type and code.
void ZuUIL_CodexPopup_TimeLine_Popup_Voice::_Init() { _voice.Bind(*this); }

void ZuUIL_CodexPopup_TimeLine_Popup_Voice::_SetData(const ZuCodexTimeLineData& issue) {
    _voice.Show(issue.GetPopupDesc(), issue.soundType, issue.soundCode);
}

// Visibility is the only condition: unlike the cut scene view, this one does not refuse because
// something is playing.
bool ZuUIL_CodexPopup_TimeLine_Popup_Voice::CanClose() const { return gameObject()->ActiveInHierarchy(); }

void ZuUIL_CodexPopup_TimeLine_Popup_Voice::_Clear() { _voice.Clear(); }

void ZuUIL_CodexPopup_TimeLine_Popup_ZovuzaPass::_Init() {
    pf::SceneObject* go = gameObject();
    ZuObjectFinder::FindComponent(go, "Label_IsmpassTitle", _ismPassTitleLabel, false);
    ZuObjectFinder::FindComponent(go, "ScrollView", _scrollView, false);
    ZuObjectFinder::FindComponent(go, "Label_IsmpassDesc", _ismPassDescLabel, false);
    ZuObjectFinder::FindComponent(go, "Texture_Ismpass", _texture, false);
    pf::Ref<ZuUIL_CodexPopup_TimeLine_Popup_ZovuzaPass> me(this);
    ZuUIButton::EventClick(go, "Button_Link", [me] {
        if (me) me->OnClick_Btn_Link();
    });
}

void ZuUIL_CodexPopup_TimeLine_Popup_ZovuzaPass::_SetData(const ZuCodexTimeLineData& issue) {
    // Kept for the link button, which needs the episode after this call has returned.
    _episod = issue.zovuzaPassEpisod;
    TimeLineText(_ismPassTitleLabel.Get(), issue.GetPopupTitle());
    TimeLineText(_ismPassDescLabel.Get(), issue.GetPopupDesc());
    // A longer text read earlier may have left the view scrolled down; the new one has to start at
    // the top.
    if (pf::ui::ScrollView* view = _scrollView.Get()) view->ResetPosition();
    // The episode is padded to two digits in the picture's name: 7 gives "ZovuzaPass_07" and 12
    // gives "ZovuzaPass_12".
    if (pf::ui::TextureWidget* texture = _texture.Get())
        texture->SetMainTexture(CodexPicture(pf::Format("ZovuzaPass_{0:00}", _episod)));
}

bool ZuUIL_CodexPopup_TimeLine_Popup_ZovuzaPass::CanClose() const { return gameObject()->ActiveInHierarchy(); }

void ZuUIL_CodexPopup_TimeLine_Popup_ZovuzaPass::_Clear() {
    TimeLineText(_ismPassTitleLabel.Get(), "");
    TimeLineText(_ismPassDescLabel.Get(), "");
    // Drops the picture, so the widget neither holds it while hidden nor shows it for the next
    // episode.
    if (pf::ui::TextureWidget* texture = _texture.Get()) texture->SetMainTexture(nullptr);
}

void ZuUIL_CodexPopup_TimeLine_Popup_ZovuzaPass::OnClick_Btn_Link() {
    // Read into a local first, because the two Close calls below tear down the state this view
    // belongs to.
    const std::int32_t episode = _episod;
    if (auto* popup = gameObject()->GetComponentInParent<ZuUIL_CodexPopup_TimeLine_Popup>(true)) popup->Close();
    if (auto* codex = ZuUIPopupManager::Instance().p_codex<ZuUIL_CodexPopup>()) codex->Close();
    // The episode is handed over before the scene change, so it is already set when the archive
    // scene opens. Without an archive the scene still changes, and only the choice of episode is
    // lost.
    if (dw::CodexPassArchive* archive = dw::RoleOf<dw::CodexPassArchive>())
        archive->SetWantShowEpisode(episode);
    else
        ZuLogger::LogWarning(pf::Format("[ZuUIL_CodexPopup_TimeLine_Popup_ZovuzaPass] no pass archive to open at "
                                        "episode {0}",
                                        episode));
    ZuUIManager::Instance().ChangeScene(ZuE_UI_SCENE::L_ZovuzaPass_Archive, ZuE_UI_PART::None);
}

// --- the popup ---

void ZuUIL_CodexPopup_TimeLine_Popup::Init() {
    pf::SceneObject* go = gameObject();
    pf::Ref<ZuUIL_CodexPopup_TimeLine_Popup> me(this);
    // A click on the dark backdrop takes the same route as the close button.
    ZuUIButton::EventClick(go, "Sprite_Black", [me] {
        if (me) me->OnClick_Btn_Close();
    });
    ZuObjectFinder::FindComponent(go, "CutScene", _cutScene, false);
    ZuObjectFinder::FindComponent(go, "Photo", _photo, false);
    ZuObjectFinder::FindComponent(go, "Voice", _voice, false);
    ZuObjectFinder::FindComponent(go, "ZovuzaPass", _zovuzaPass, false);
    // The views start hidden: a view is shown only by its issue.
    for (ZuUIL_CodexPopup_TimeLine_Popup_Base* view : Views()) {
        // A view missing from the tree is skipped, and issues of its type then open the popup
        // without a view.
        if (!view) continue;
        view->Init();
        view->gameObject()->SetActive(false);
    }
    go->SetActive(false);
}

// Closes whatever view is open, then activates the popup before filling the new view. That order
// matters: the cut scene view may switch the popup off again when its issue cannot be played, and
// a later activation would undo this.
void ZuUIL_CodexPopup_TimeLine_Popup::SetData(const ZuCodexTimeLineData& issue) {
    Clear();
    gameObject()->SetActive(true);
    ZuUIL_CodexPopup_TimeLine_Popup_Base* view = nullptr;
    switch (issue.type) {
    case ZuE_CODEX_TIMELINE_TYPE::CutScene: view = _cutScene.Get(); break;
    case ZuE_CODEX_TIMELINE_TYPE::Photo: view = _photo.Get(); break;
    case ZuE_CODEX_TIMELINE_TYPE::Voice: view = _voice.Get(); break;
    case ZuE_CODEX_TIMELINE_TYPE::ZovuzaPass: view = _zovuzaPass.Get(); break;
    default: break; // Text and None open no view
    }
    if (view) view->SetData(issue);
}

// Entries can be null when a view was not found, so each loop over this array has to test them.
std::array<ZuUIL_CodexPopup_TimeLine_Popup_Base*, 4> ZuUIL_CodexPopup_TimeLine_Popup::Views() const {
    return {_cutScene.Get(), _photo.Get(), _voice.Get(), _zovuzaPass.Get()};
}

// Closes the views but leaves the popup object as it is, and ignores a refusal.
void ZuUIL_CodexPopup_TimeLine_Popup::Clear() {
    for (ZuUIL_CodexPopup_TimeLine_Popup_Base* view : Views())
        if (view) view->Close();
}

// The result says whether the popup was visible and so took the request, not whether it closed: it
// is true even when a view refuses. The page's Close relies on this to stay open.
bool ZuUIL_CodexPopup_TimeLine_Popup::Close() {
    if (!gameObject()->ActiveInHierarchy()) return false;
    // The first view that closes ends the popup. A popup showing no view (a
    // Text issue opened directly) has nothing that could refuse, so it
    // closes as well; only a view that refuses (a cut scene playing) keeps
    // it open.
    bool refused = false;
    bool closed = false;
    for (ZuUIL_CodexPopup_TimeLine_Popup_Base* view : Views()) {
        if (!view) continue;
        // Read before Close, which hides the view. For a playing cut scene shown is true and Close
        // gives false, so refused becomes true; a hidden photo view also gives false, but with
        // shown false it does not count.
        const bool shown = view->gameObject()->ActiveSelf();
        if (view->Close()) {
            closed = true;
            break;
        }
        refused = refused || shown;
    }
    if (closed || !refused) gameObject()->SetActive(false);
    return true;
}

void ZuUIL_CodexPopup_TimeLine_Popup::OnClick_Btn_Close() { Close(); }

// --- a marker ---

void ZuUIL_CodexPopup_TimeLine_IssueItem::SetData(const ZuCodexTimeLineData& issue) {
    // Stored before Init, which reads the type from this copy to decide whether the marker can be
    // wired.
    _timeLineData = issue;
    Init();
    // With type None, Init leaves _isInit false, so no title is written.
    if (_isInit) TimeLineText(_titleLabel.Get(), issue.GetTitle());
}

void ZuUIL_CodexPopup_TimeLine_IssueItem::Init() {
    // Wires the marker once, at the first record with a real type. Later SetData calls replace the
    // record and the title but do not register the click again.
    if (_timeLineData.type == ZuE_CODEX_TIMELINE_TYPE::None || _isInit) return;
    _isInit = true;
    pf::SceneObject* go = gameObject();
    // Text issues have no popup view, so their button gets no handler and the marker shows just
    // its title.
    if (_timeLineData.type != ZuE_CODEX_TIMELINE_TYPE::Text) {
        pf::Ref<ZuUIL_CodexPopup_TimeLine_IssueItem> me(this);
        ZuUIButton::EventClick(go, "Button", [me] {
            if (me) me->OnClick_Btn();
        });
    }
    if (pf::Transform* title = go->transform()->Find("Label_Title"))
        _titleLabel = pf::Ref<pf::ui::Label>(title->gameObject()->GetComponent<pf::ui::Label>());
}

void ZuUIL_CodexPopup_TimeLine_IssueItem::OnClick_Btn() {
    // Passes the record stored last, so the click shows what the latest SetData brought.
    if (ZuUIL_CodexPopup_TimeLine_Popup* popup = CodexTimeLinePopup()) popup->SetData(_timeLineData);
}

// --- the page ---

void ZuUIL_CodexPopup_TimeLine::BuildTemplate(pf::SceneObject& root) {
    using dw::templates::Caption;
    using dw::templates::Hit;
    using dw::templates::Place;
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(TimeLineController());
    root.AddComponent<ZuAnimator>();
    const auto page = [&](const char* name, auto&& issues) {
        pf::SceneObject* pageObj = Place(root, name, 0, 0);
        // Markers stand 300 apart from -400: page one has them at -400, -100 and 200, page two at
        // -400 and -100.
        float x = -400;
        for (const char* issue : issues) {
            // The object's name doubles as the key that SetData passes to GetTimeLineData, so a
            // renamed marker no longer finds its record.
            pf::SceneObject* marker = Place(*pageObj, issue, x, 0);
            x += 300;
            Hit<pf::ui::Sprite>(*marker, "Button", 0, 0, 120, 120, kTimeLineDepth);
            Caption(*marker, "Label_Title", 0, -80, kTimeLineDepth + 1);
            marker->AddComponent<ZuUIL_CodexPopup_TimeLine_IssueItem>();
        }
    };
    page("TimeLine_01", kPageOneIssues);
    page("TimeLine_02", kPageTwoIssues);
    Hit<pf::ui::Sprite>(root, "Button_Next", 560, 0, 80, 80, kTimeLineDepth + 2);
    Hit<pf::ui::Sprite>(root, "Button_Prev", -560, 0, 80, 80, kTimeLineDepth + 2);

    pf::SceneObject* popup = Place(root, "TimeLine_Popup", 0, 0);
    // Covers 1280 by 720 at depth 30, above the markers and page buttons at 20 to 22 and below the
    // views' own parts, which begin at 31.
    Hit<pf::ui::Sprite>(*popup, "Sprite_Black", 0, 0, 1280, 720, kTimeLineDepth + 10);
    pf::SceneObject* cutScene = Place(*popup, "CutScene", 0, 0);
    PopupView(*cutScene);
    Place(*cutScene, "Sprite_Issue", 0, 40)->AddComponent<pf::ui::Sprite>()->SetDepth(kTimeLineDepth + 11);
    Caption(*cutScene, "Label_Desc", 0, -160, kTimeLineDepth + 12);
    Hit<pf::ui::Sprite>(*cutScene, "Button_Play", 0, 40, 120, 120, kTimeLineDepth + 12);
    cutScene->AddComponent<ZuUIL_CodexPopup_TimeLine_Popup_CutScene>();
    pf::SceneObject* photo = Place(*popup, "Photo", 0, 0);
    PopupView(*photo);
    Place(*photo, "Texture_Photo", 0, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kTimeLineDepth + 11);
    Hit<pf::ui::Sprite>(*photo, "Button_Tip", 240, -220, 80, 80, kTimeLineDepth + 12);
    TimeLineTextBody(*photo, "Tip");
    photo->AddComponent<ZuUIL_CodexPopup_TimeLine_Popup_Photo>();
    pf::SceneObject* voice = Place(*popup, "Voice", 0, 0);
    PopupView(*voice);
    Hit<pf::ui::Sprite>(*voice, "Button_Log", 240, -220, 80, 80, kTimeLineDepth + 12);
    auto* play = Hit<pf::ui::Sprite>(*voice, "Button_Play", 0, 0, 120, 120, kTimeLineDepth + 12);
    // The two icons lie on the same spot, one depth above the button that carries them.
    Place(*play->gameObject(), "Sprite_Play", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kTimeLineDepth + 13);
    Place(*play->gameObject(), "Sprite_Stop", 0, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(kTimeLineDepth + 13);
    TimeLineTextBody(*voice, "Log");
    voice->AddComponent<ZuUIL_CodexPopup_TimeLine_Popup_Voice>();
    pf::SceneObject* pass = Place(*popup, "ZovuzaPass", 0, 0);
    PopupView(*pass);
    Place(*pass, "Texture_Ismpass", -200, 0)->AddComponent<pf::ui::TextureWidget>()->SetDepth(kTimeLineDepth + 11);
    Caption(*pass, "Label_IsmpassTitle", 200, 140, kTimeLineDepth + 12);
    pf::SceneObject* passText = Place(*pass, "ScrollView", 200, 0);
    passText->AddComponent<pf::ui::ScrollView>();
    Caption(*passText, "Label_IsmpassDesc", 0, 0, kTimeLineDepth + 12);
    Hit<pf::ui::Sprite>(*pass, "Button_Link", 200, -200, 200, 60, kTimeLineDepth + 12);
    pass->AddComponent<ZuUIL_CodexPopup_TimeLine_Popup_ZovuzaPass>();
    // Added once the four views are in place, since the popup's Init looks them up by name; the
    // page component on the root follows last for the same reason.
    popup->AddComponent<ZuUIL_CodexPopup_TimeLine_Popup>();
    root.AddComponent<ZuUIL_CodexPopup_TimeLine>();
}

void ZuUIL_CodexPopup_TimeLine::Awake() {
    pf::SceneObject* go = gameObject();
    _animator = pf::Ref<ZuAnimator>(go->GetComponent<ZuAnimator>());
    pf::Ref<ZuUIL_CodexPopup_TimeLine> me(this);
    // EventClick returns the button's object, which is kept so that ShowPage and Clear can show or
    // hide it.
    _nextBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Button_Next", [me] {
        if (me) me->OnClick_Btn_Next();
    }));
    _prevBtnObj = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Button_Prev", [me] {
        if (me) me->OnClick_Btn_Prev();
    }));
    // Pages count from 1 and are found as "TimeLine_01", "TimeLine_02" and so on. One that is not
    // found gets no entry, and the loops over the dictionary pass it by.
    for (int page = 1; page <= PAGE_COUNT; ++page)
        if (pf::Transform* pageObj = go->transform()->Find(pf::Format("TimeLine_{0:00}", page)))
            _timeLinePageDic.Set(page, pf::Ref<pf::SceneObject>(pageObj->gameObject()));
    CollectMarkers(go->transform(), _issueItemList);
    ZuObjectFinder::FindComponent(go, "TimeLine_Popup", _popup, false);
    // Called from here because the popup has to wire its views and hide itself before a marker can
    // open it.
    if (ZuUIL_CodexPopup_TimeLine_Popup* popup = _popup.Get()) popup->Init();
}

void ZuUIL_CodexPopup_TimeLine::Start() { Clear(); }

void ZuUIL_CodexPopup_TimeLine::SetData() {
    gameObject()->SetActive(true);
    for (const auto& marker : _issueItemList) {
        if (!marker) continue;
        // A marker without a record is left untouched, so one that never had any stays without
        // title and click handler.
        if (const ZuCodexTimeLineData* issue = ZuCodexManager::Instance().GetTimeLineData(marker->gameObject()->Name()))
            marker->SetData(*issue);
    }
    if (ZuAnimator* animator = _animator.Get()) animator->WaitToEndDefaultAnim({});
    ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::CODEX_TIME_LINE);
}

void ZuUIL_CodexPopup_TimeLine::Clear() {
    _curPage = 1;
    if (ZuAnimator* animator = _animator.Get()) animator->Clear();
    // Page 1 counts as played from the start because its clip is the controller's default state;
    // ShowPage therefore does not play it on the way back.
    _playedPageAnimList = {1};
    for (auto& [page, pageObj] : _timeLinePageDic) ZuUIComponent::SetActive(pageObj.Get(), page == 1);
    ZuUIComponent::SetActive(_nextBtnObj.Get(), true);
    ZuUIComponent::SetActive(_prevBtnObj.Get(), false);
    StopAllRoutines();
}

// True means the popup took the request, even if a view refused, and the page stays open. False
// covers both a page that was already hidden and one that has just closed itself.
bool ZuUIL_CodexPopup_TimeLine::Close() {
    if (!gameObject()->ActiveInHierarchy()) return false;
    if (ZuUIL_CodexPopup_TimeLine_Popup* popup = _popup.Get(); popup && popup->Close()) return true;
    gameObject()->SetActive(false);
    // Resets to page 1, so the next opening does not begin where this one ended.
    Clear();
    return false;
}

void ZuUIL_CodexPopup_TimeLine::ShowPage(int page) {
    ZuAnimator* animator = _animator.Get();
    // A page's opening clip plays on its first visit only. From the list {1}, next plays
    // Codex_TimeLine02 and the list becomes {1, 2}; previous finds page 1 listed while _curPage is
    // still 2 and plays the close clip; next again plays nothing. The close test needs the old
    // _curPage, so the assignment must stay below it.
    if (std::find(_playedPageAnimList.begin(), _playedPageAnimList.end(), page) == _playedPageAnimList.end()) {
        _playedPageAnimList.push_back(page);
        if (animator) animator->Play(pf::Format("Codex_TimeLine{0:00}", page), {});
    } else if (_curPage == 2 && animator && !animator->IsPlayState("Codex_TimeLine02Close")) {
        animator->Play("Codex_TimeLine02Close", {});
    }
    _curPage = page;
    for (auto& [number, pageObj] : _timeLinePageDic) ZuUIComponent::SetActive(pageObj.Get(), number == _curPage);
    // With two pages exactly one button shows: next on page 1, previous on page 2.
    ZuUIComponent::SetActive(_nextBtnObj.Get(), _curPage < PAGE_COUNT);
    ZuUIComponent::SetActive(_prevBtnObj.Get(), _curPage >= PAGE_COUNT);
}

void ZuUIL_CodexPopup_TimeLine::OnClick_Btn_Next() {
    // Clicks during a page animation are dropped. ShowPage does not check its argument, so hiding
    // the button at either end is what keeps the page number in range.
    if (_animator && _animator->p_isPlayingAnim()) return;
    ShowPage(_curPage + 1);
}

void ZuUIL_CodexPopup_TimeLine::OnClick_Btn_Prev() {
    if (_animator && _animator->p_isPlayingAnim()) return;
    ShowPage(_curPage - 1);
}

// Matches the marker object's name exactly and returns the first hit, or null if no marker carries
// that issue.
ZuUIL_CodexPopup_TimeLine_IssueItem* ZuUIL_CodexPopup_TimeLine::GetIssueItem(const std::string& issue) const {
    for (const auto& marker : _issueItemList)
        if (marker && marker->gameObject()->Name() == issue) return marker.Get();
    return nullptr;
}
