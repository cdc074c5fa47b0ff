/*
 * Builds the codex frame's template, then runs its header, clock and three tabs. An opening goes
 * through _SetData, which first clears what an earlier opening left, then asks the server for the
 * header values, starts the clock and fills the home page. The server's reply arrives later and
 * writes the header through SetSinceAndDay and SetWeather. Tab clicks play a frame animation and
 * swap pages by calling SetData on one and Close on the others. _OnBack offers the back key to the
 * pages in turn, and _Close undoes the blur and the lowered music.
 */
#include "features/codex/codex/ZuUIL_CodexPopup.h"

#include <string>
#include <vector>

#include "core/app/ZuObjectFinder.h"
#include "core/config/ZuUserConfig.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIManager.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Home_Popup.h"
#include "features/codex/codex/ZuUIL_CodexPopup_TimeLine.h"
#include "features/codex/codex/ZuUIL_CodexPopup_Wiki.h"
#include "lobby/shell/ZuUIL_LobbyBackground.h"
#include "lobby/shell/ZuUIL_LobbyGlobalUI.h"
#include "platform/engine/Animator.h"
#include "platform/engine/AnimatorController.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Culture.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Format.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/TemplateParts.h"
#include "ui/studio/ZuAnimator.h"
#include "ui/widgets/ZuUITabButton.h"

namespace {

using dw::templates::Caption;
using dw::templates::Place;
using ZuE_WEATHER = ZuUIL_CodexPopup::ZuE_WEATHER;

// Base depth of the frame. Captions and highlights sit one above it and red dots two above; the
// app popup's own depths start at 30, clear of these.
constexpr int kCodexDepth = 10;
constexpr float kTabAnimTime = 0.3f;
// The index ties a tab's object name, its text key in kTabTexts and its handler in _OnCreate
// together, so the three arrays must keep the same order.
constexpr const char* kTabs[] = {"Tab_Home", "Tab_TimeLine", "Tab_Wiki"};
constexpr const char* kTabTexts[] = {"codex_menu_home", "codex_menu_timeline", "codex_menu_wiki"};

// Created on the first call and kept in the static reference, so every template built later shares
// one controller. The state names are the strings that the tab handlers pass to Play and must
// match them.
pf::AnimatorController* CodexController() {
    static pf::Ref<pf::AnimatorController> cached;
    if (!cached) {
        auto* controller = pf::AnimatorController::Create(ZuUIL_CodexPopup::TEMPLATE_NAME);
        auto& layer = controller->Layer(0);
        layer.AddState("Codex_Idle", pf::AnimationClip::Create("Codex_Idle", kTabAnimTime)).defaultState = true;
        layer.AddState("Codex_Home", pf::AnimationClip::Create("Codex_Home", kTabAnimTime));
        layer.AddState("Codex_HomeClose", pf::AnimationClip::Create("Codex_HomeClose", kTabAnimTime));
        cached = pf::Ref<pf::AnimatorController>(controller);
    }
    return cached.Get();
}

// A missing label is skipped, because _OnCreate looks its objects up by name and a reference may
// stay empty.
void CodexText(pf::ui::Label* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void ArialFont(pf::ui::Label* label) {
    if (label && LocalizationDB::arialFont) label->SetTrueTypeFont(LocalizationDB::arialFont.Get());
}

// Gives null when there is no lobby UI; both callers then leave the blur out and carry on.
ZuUIL_LobbyBackground* LobbyBackground() {
    auto* lobby = ZuUIManager::Instance().p_lobbyGlobalUI<ZuUIL_LobbyGlobalUI>();
    return lobby ? lobby->p_lobbyBackground() : nullptr;
}

// Counts the clock routines alive; the routine's frame goes with its guard
// when the routine is stopped, so the count cannot drift.
struct ClockCount {
    // Holds a reference to the popup's own counter. Copying is deleted because a copy would lower
    // the count a second time when destroyed.
    explicit ClockCount(int& count) : count_(count) { ++count_; }
    ~ClockCount() { --count_; }
    ClockCount(const ClockCount&) = delete;
    ClockCount& operator=(const ClockCount&) = delete;
    int& count_;
};

} // namespace

void ZuUIL_CodexPopup::BuildTemplate(pf::SceneObject& root) {
    root.AddComponent<pf::Animator>()->SetRuntimeAnimatorController(CodexController());
    root.AddComponent<ZuAnimator>();
    for (int i = 0; i < 3; ++i) {
        // The tabs stand at x -300, 0 and 300 for i = 0, 1 and 2.
        auto* tab = dw::templates::Hit<pf::ui::Sprite>(root, kTabs[i], -300.f + 300.f * i, 300, 260, 70, kCodexDepth);
        Caption(*tab->gameObject(), "Label_Selected", 0, 0, kCodexDepth + 1);
        Caption(*tab->gameObject(), "Label_UnSelected", 0, 0, kCodexDepth + 1);
    }
    Caption(root, "Label_Since", -500, 360, kCodexDepth);
    Caption(root, "Label_Day", -300, 360, kCodexDepth);
    Place(root, "Sprite_Icon_Weather", 200, 360)->AddComponent<pf::ui::Sprite>()->SetDepth(kCodexDepth);
    Caption(root, "Label_Weather", 300, 360, kCodexDepth);
    Caption(root, "Label_Time", 500, 360, kCodexDepth);
    Caption(root, "Label_Location", 0, 360, kCodexDepth);

    pf::SceneObject* home = Place(root, "Home", 0, 0);
    Caption(*home, "Label_UserName", -400, 200, kCodexDepth);
    Caption(*home, "Label_Greeting", -400, 150, kCodexDepth);
    Caption(*home, "Label_Location", 400, 200, kCodexDepth);
    std::vector<ZuE_CODEX_HOME_APP_TYPE> apps = PfEnumTable(ZuE_CODEX_HOME_APP_TYPE{}).Values();
    float x = -400;
    for (ZuE_CODEX_HOME_APP_TYPE app : apps) {
        // None has no button. The remaining five, from Mail to PrivateFolder, stand 200 apart at x
        // -400, -200, 0, 200 and 400.
        if (app == ZuE_CODEX_HOME_APP_TYPE::None) continue;
        // The name is a contract: the home page finds the button by it, and the button reads its
        // app back out of it in Init.
        const std::string name = "Button_" + PfEnumTable(app).ToString(app);
        auto* button = dw::templates::Hit<pf::ui::Sprite>(*home, name.c_str(), x, 0, 160, 160, kCodexDepth);
        x += 200;
        pf::SceneObject* buttonObj = button->gameObject();
        Place(*buttonObj, "Sprite_Reddot", 60, 60)->AddComponent<pf::ui::Sprite>()->SetDepth(kCodexDepth + 2);
        auto* selected = Place(*buttonObj, "Sprite_Selected", 0, 0)->AddComponent<pf::ui::Sprite>();
        // Filled is what lets SetFillAmount show a partly drawn highlight while an app opens.
        selected->SetType(pf::ui::SpriteType::Filled);
        selected->SetDepth(kCodexDepth + 1);
        Caption(*buttonObj, "Label_Name", 0, -100, kCodexDepth + 1);
        buttonObj->AddComponent<ZuUIL_CodexPopup_App>();
    }
    ZuUIL_CodexPopup_Home_Popup::BuildTemplate(*Place(*home, "Home_Popup", 0, 0));
    home->AddComponent<ZuUIL_CodexPopup_Home>();
    ZuUIL_CodexPopup_TimeLine::BuildTemplate(*Place(root, "TimeLine", 0, 0));
    ZuUIL_CodexPopup_Wiki::BuildTemplate(*Place(root, "Wiki", 0, 0));
    root.AddComponent<ZuUIL_CodexPopup>();
}

void ZuUIL_CodexPopup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    // The handlers keep this reference instead of the bare pointer and test it at the click, when
    // the popup may be gone.
    pf::Ref<ZuUIL_CodexPopup> me(this);
    const Callback clicks[] = {
        [me] {
            if (me) me->OnClick_Tab_Home();
        },
        [me] {
            if (me) me->OnClick_Tab_TimeLine();
        },
        [me] {
            if (me) me->OnClick_Tab_Wiki();
        },
    };
    for (int i = 0; i < 3; ++i) {
        pf::SceneObject* tab = ZuUITabButton::EventClick(ZuE_TOOGLE_GROUP::L_Codex, go, kTabs[i], clicks[i]);
        // A tab that is not in the template is left out, and the others still get their texts.
        if (!tab) continue;
        const std::string text = LocalizationDB::Dynamic(kTabTexts[i]);
        CodexText(ZuObjectFinder::FindComponent<pf::ui::Label>(tab, "Label_Selected", false), text);
        CodexText(ZuObjectFinder::FindComponent<pf::ui::Label>(tab, "Label_UnSelected", false), text);
    }
    _animator = pf::Ref<ZuAnimator>(go->GetComponent<ZuAnimator>());
    ZuObjectFinder::FindComponent(go, "Label_Since", _sinceLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Day", _dayLabel, false);
    ZuObjectFinder::FindComponent(go, "Sprite_Icon_Weather", _weatherSprite, false);
    ZuObjectFinder::FindComponent(go, "Label_Weather", _weatherLabel, false);
    ZuObjectFinder::FindComponent(go, "Label_Time", _timeLabel, false);
    ZuObjectFinder::FindComponent(go, "Home", _home, false);
    ZuObjectFinder::FindComponent(go, "TimeLine", _timeLine, false);
    ZuObjectFinder::FindComponent(go, "Wiki", _wiki, false);
    for (pf::ui::Label* label : {_sinceLabel.Get(), _dayLabel.Get(), _weatherLabel.Get(), _timeLabel.Get()})
        ArialFont(label);
    // The popup's own location label, not the home page's of the same name.
    if (pf::Transform* location = go->transform()->Find("Label_Location"))
        CodexText(location->gameObject()->GetComponent<pf::ui::Label>(), LocalizationDB::Dynamic("home_info_location"));
}

// The argument is unused, since the content comes from the server and the codex data. Clear runs
// first so that a repeated opening does not add a second clock to a running one.
void ZuUIL_CodexPopup::_SetData(const std::any&) {
    Clear();
    pf::Ref<ZuUIL_CodexPopup> me(this);
    // The reply may come after the popup has gone, hence the test. Until it comes, the header
    // labels keep whatever they showed before.
    ZuCodexApi::RequestInfo([me](const ZuCodexApi::ZuCodexInfoResult& result) {
        if (!me) return;
        me->SetSinceAndDay(result);
        me->SetWeather(result);
    });
    if (ZuUIL_LobbyBackground* background = LobbyBackground()) background->SetLobbyBlur(8, 1.2f);
    // Must come after Clear, which stops every routine of this popup and would end the clock too.
    StartRoutine(UpdateTime(), "UpdateTime");
    ZuUITabButton::ActiveTabButtonUI(ZuE_TOOGLE_GROUP::L_Codex, "Tab_Home");
    // The page is filled directly, because OnClick_Tab_Home returns without doing anything when
    // the page is already active.
    if (ZuUIL_CodexPopup_Home* home = _home.Get()) home->SetData();
    if (ZuAnimator* animator = _animator.Get()) animator->WaitToEndDefaultAnim({});
    // The tenth is taken from the stored setting, not from the current volume, so opening twice
    // does not lower it twice: a setting of 0.5 gives 0.05 each time.
    ZuSoundManager::Instance().SetVolumeBgm(ZuUserConfig::Instance().GetVolumeBGM() * 0.1f);
}

// Stops the clock and closes the timeline and the wiki. The home page is left as it is; the next
// _SetData fills it again.
void ZuUIL_CodexPopup::Clear() {
    StopAllRoutines();
    if (ZuAnimator* animator = _animator.Get()) animator->Clear();
    if (ZuUIL_CodexPopup_TimeLine* timeLine = _timeLine.Get()) timeLine->Close();
    if (ZuUIL_CodexPopup_Wiki* wiki = _wiki.Get()) wiki->Close();
}

// True means the key was used up and the codex stays open. With an app popup open without content,
// the first press starts closing that popup; once it is hidden, the next press hides the home
// page, falls through the timeline and wiki, and returns false.
bool ZuUIL_CodexPopup::_OnBack() {
    if (ZuUIL_CodexPopup_Home* home = _home.Get(); home && home->Close()) return true;
    if (ZuUIL_CodexPopup_TimeLine* timeLine = _timeLine.Get(); timeLine && timeLine->Close()) return true;
    if (ZuUIL_CodexPopup_Wiki* wiki = _wiki.Get()) wiki->Close();
    return false;
}

void ZuUIL_CodexPopup::_PlayCloseSound() { ZuSoundManager::Instance().PlayFx(ZuE_SOUND_FX_TYPE::CODEX_CLOSE); }

// Reads the music volume from the settings again instead of remembering the old one, so a setting
// changed while the codex was open takes effect here.
void ZuUIL_CodexPopup::_Close() {
    Clear();
    if (ZuUIL_LobbyBackground* background = LobbyBackground()) background->SetLobbyBlur(1, 0.f);
    ZuSoundManager::Instance().SetVolumeBgm(ZuUserConfig::Instance().GetVolumeBGM());
}

// Asks for the state in the hierarchy, so a page under a deactivated parent counts as hidden, as
// does a missing page.
bool ZuUIL_CodexPopup::IsShown(const pf::ScriptBehaviour* page) const {
    return page && page->gameObject()->ActiveInHierarchy();
}

// The pages are swapped at once, while the animation starts, so that the home page is visible as
// it opens. This also works without an animator, whereas the other two tabs need one.
void ZuUIL_CodexPopup::OnClick_Tab_Home() {
    if (IsShown(_home.Get())) return;
    if (ZuAnimator* animator = _animator.Get()) animator->Play("Codex_Home", {});
    if (ZuUIL_CodexPopup_Home* home = _home.Get()) home->SetData();
    if (ZuUIL_CodexPopup_TimeLine* timeLine = _timeLine.Get()) timeLine->Close();
    if (ZuUIL_CodexPopup_Wiki* wiki = _wiki.Get()) wiki->Close();
}

void ZuUIL_CodexPopup::OnClick_Tab_TimeLine() {
    if (IsShown(_timeLine.Get())) return;
    ZuAnimator* animator = _animator.Get();
    if (!animator) return;
    pf::Ref<ZuUIL_CodexPopup> me(this);
    // The swap waits in the callback, so the old page stays visible while the closing animation
    // plays. The same state is played when the player comes from the wiki.
    animator->Play("Codex_HomeClose", [me] {
        if (!me) return;
        if (ZuUIL_CodexPopup_Home* home = me->_home.Get()) home->Close();
        if (ZuUIL_CodexPopup_TimeLine* timeLine = me->_timeLine.Get()) timeLine->SetData();
        if (ZuUIL_CodexPopup_Wiki* wiki = me->_wiki.Get()) wiki->Close();
    });
}

void ZuUIL_CodexPopup::OnClick_Tab_Wiki() {
    if (IsShown(_wiki.Get())) return;
    ZuAnimator* animator = _animator.Get();
    if (!animator) return;
    pf::Ref<ZuUIL_CodexPopup> me(this);
    // Same course as for the timeline: the animation first, then the other two pages close and the
    // wiki is filled.
    animator->Play("Codex_HomeClose", [me] {
        if (!me) return;
        if (ZuUIL_CodexPopup_Home* home = me->_home.Get()) home->Close();
        if (ZuUIL_CodexPopup_TimeLine* timeLine = me->_timeLine.Get()) timeLine->Close();
        if (ZuUIL_CodexPopup_Wiki* wiki = me->_wiki.Get()) wiki->SetData();
    });
}

// The two words are fixed in the code and do not go through the text database, so they read the
// same in every language.
void ZuUIL_CodexPopup::SetSinceAndDay(const ZuCodexApi::ZuCodexInfoResult& result) {
    CodexText(_sinceLabel.Get(), pf::Format("SINCE {0}", result.codexInfo.accountCreateYear));
    CodexText(_dayLabel.Get(), pf::Format("DAY {0}", result.codexInfo.accountPeriodDays));
}

// "SNOW|-3" splits into "SNOW" and "-3". The name becomes Snow with the value 4, which gives the
// icon "Codex_Snow" and the text "home_info_weather_004" with -3 filled in.
void ZuUIL_CodexPopup::SetWeather(const ZuCodexApi::ZuCodexInfoResult& result) {
    const std::vector<std::string> parts = pf::Split(result.codexInfo.weatherKey, '|');
    // Covers an empty key whether the split yields no part or one empty part. Past this line the
    // name has at least one letter.
    if (parts.empty() || parts[0].empty()) return;
    const std::string argument = parts.size() > 1 ? parts[1] : "0";
    // Capitals to the enumerator's form: the first letter kept, each later
    // code raised by 32 (SUN gives Sun; Sun gives no enumerator).
    std::string name = parts[0];
    for (std::size_t i = 1; i < name.size(); ++i) name[i] = static_cast<char>(name[i] + 32);
    const ZuE_WEATHER weather = PfEnumTable(ZuE_WEATHER{}).Convert(name);
    if (pf::ui::Sprite* sprite = _weatherSprite.Get())
        sprite->SetSpriteName("Codex_" + PfEnumTable(weather).ToString(weather));
    const pf::FormatArg args[] = {pf::FormatArg(argument)};
    CodexText(_weatherLabel.Get(),
              LocalizationDB::StringFormat(pf::Format("home_info_weather_{0:000}", static_cast<int>(weather)),
                                           LocalizationDB::Args(args)));
}

// Has no end of its own and runs until Clear stops it. The time is shown before the first wait, so
// the label is not blank or stale for the first second.
pf::Routine ZuUIL_CodexPopup::UpdateTime() {
    ClockCount alive(_clockRoutines);
    for (;;) {
        ShowTime();
        co_await pf::WaitForSeconds(1.f);
    }
}

// Twenty-four-hour form, so five past nine in the evening reads 21:05. The invariant culture keeps
// the colon whatever the device's language is.
void ZuUIL_CodexPopup::ShowTime() {
    CodexText(_timeLabel.Get(), pf::DateTime::Now().ToString("HH:mm", pf::Culture::Invariant()));
}
