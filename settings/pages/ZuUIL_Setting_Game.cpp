/*
 * Builds and runs the settings page with the two battle texts and the on/off switches. One table,
 * GameSwitches, drives the switches: BuildPage places a toggle for each row, Start fills it from
 * the stored option, and OnClickSwitch flips that option by row index. The texts go from input to
 * SendWord, through CheckWord, to the user request, and come back through the stored user into
 * SetWord. The stored user is thus the one source the inputs are drawn from, and it has to be
 * written before SetWord runs.
 */
#include "settings/pages/ZuUIL_Setting_Game.h"

#include <functional>
#include <optional>

#include "core/app/CoreLobby.h"
#include "core/app/Roles.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/text/SwearWordManager.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/widgets/ZuUIToggleOnOff.h"

namespace {

// One row of the switch table: the toggle's object name, the keys of its title and of its
// "changed" message, and the accessors of its option. No value is kept here; get reads the
// configuration on each call.
struct GameSwitch {
    const char* object;
    const char* titleKey;
    const char* messageKey;
    std::function<bool()> get;
    std::function<void(bool)> set;
};

// Built once, on the first call, so references to its rows stay valid. The row order carries
// meaning: it is the index given to OnClickSwitch, it sets the toggle's place in BuildPage, and
// row 0 gets the lobby redraw.
const std::vector<GameSwitch>& GameSwitches() {
    static const std::vector<GameSwitch> switches = [] {
        // Looks the configuration up on each use, so the stored lambdas hold no pointer to it.
        auto config = [] { return &ZuUserConfig::Instance(); };
        return std::vector<GameSwitch>{
            {"Toggle_Live2d", "Live2D효과", "Live2D 설정이 변경되었습니다.",
             [config] { return config()->GetLive2DOption(); }, [config](bool v) { config()->SetLive2DOption(v); }},
            {"Toggle_PVELive2d", "PvE Live2D효과", "PvE Live2D 설정이 변경되었습니다.",
             [config] { return config()->GetPVELive2DOption(); },
             [config](bool v) { config()->SetPVELive2DOption(v); }},
            {"Toggle_SkillEffect", "필드스킬효과", "필드스킬효과 설정이 변경되었습니다.",
             [config] { return config()->GetIngameEffectOption(); },
             [config](bool v) { config()->SetIngameEffectOption(v); }},
            {"Toggle_MatchingVibration", "매칭진동알림", "매칭진동알림 설정이 변경되었습니다.",
             [config] { return config()->GetMatchingVibration(); },
             [config](bool v) { config()->SetMatchingVibration(v); }},
            {"Toggle_VeteranAlert", "옵션명칭_\"숙련도안내문구\"", "옵션안내메세지_\"숙련도 안내 문구 설정이 변경되었습니다.\"",
             [config] { return config()->GetIngameVeteranPopupOption(); },
             [config](bool v) { config()->SetIngameVeteranPopupOption(v); }},
            {"Toggle_InvenTypeAutoChange", "option/auto_change", "option/auto_change_msg",
             [config] { return config()->GetIngameInvenTypeAutoChange(); },
             [config](bool v) { config()->SetIngameInvenTypeAutoChange(v); }},
            {"Toggle_UseNewNavi", "지역 기반 목표 아이템", "목표 아이템 가이드 옵션이 변경되었습니다.",
             [config] { return config()->GetUseNewNavi(true); }, [config](bool v) { config()->SetUseNewNavi(v, true); }},
        };
    }();
    return switches;
}

constexpr int kGameDepth = 10;

pf::SceneObject* GameChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// Without a message box nothing is shown and `closed` is not called.
void GameBox(const char* key, std::function<void(ZuE_MESSAGE_BOX_CONFIRM_TYPE)> closed = nullptr) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessage(LocalizationDB::Dynamic(key), "", ZuE_MESSAGE_BOX_TYPE::OK, std::move(closed));
}

// The animated-character switch changes how the lobby draws its character:
// the home screen, when it is the one shown, draws it again.
void RedrawLobbyCharacter(ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
    // Both the scene and the lobby are looked up when the box closes, not when the switch is
    // clicked, so a player who has moved on by then causes no redraw.
    if (ZuUIManager::Instance().p_curUIScene() != ZuE_UI_SCENE::L_Lobby) return;
    if (auto* lobby = dw::RoleOf<dw::CoreLobby>()) lobby->UpdateEnterCharacter();
}

} // namespace

// The object names used here are the ones Awake, Start and OnClickSwitch search for, so a rename
// has to be made in both places.
void ZuUIL_Setting_Game::BuildPage(pf::SceneObject& root) {
    // The two texts, each with its save button on its right, under their
    // section title; the switches two a row below them.
    dw::templates::Caption(root, "Label_Speech", -300, 200, kGameDepth);
    // The inputs land at y 130 and 40, the same heights as their save buttons below.
    float y = 130.f;
    for (const char* name : {"Input_WatchWord", "Input_LastWord"}) {
        pf::SceneObject* input = dw::templates::Place(root, name, -100, y, pf::TemplateRoot::UI);
        input->AddComponent<pf::ui::InputField>()->label =
            pf::Ref<pf::ui::Label>(GameChild(*input, "Label")->AddComponent<pf::ui::Label>());
        y -= 90.f;
    }
    dw::templates::Button(root, "Btn_WatchWord", 300, 130, kGameDepth, false);
    dw::templates::Button(root, "Btn_LastWord", 300, 40, kGameDepth, false);
    const auto& switches = GameSwitches();
    // Even rows go left and odd rows right, with a new line every two: row 0 lands at (-250, -50),
    // row 1 at (250, -50) and row 6 at (-250, -230).
    for (std::size_t i = 0; i < switches.size(); ++i)
        ZuUIToggleOnOff::Build(root, switches[i].object, kGameDepth)
            ->transform()
            ->SetLocalPosition(pf::Vector3(i % 2 == 0 ? -250.f : 250.f, -50.f - 60.f * float(i / 2), 0.f));
    root.AddComponent<ZuUIL_Setting_Game>();
}

void ZuUIL_Setting_Game::Awake() {
    pf::SceneObject* self = gameObject();
    inputWatchWord = pf::Ref<pf::ui::InputField>(
        ZuUIComponent::FindComponent<pf::ui::InputField>(self->transform(), "Input_WatchWord", true));
    inputLastWord = pf::Ref<pf::ui::InputField>(
        ZuUIComponent::FindComponent<pf::ui::InputField>(self->transform(), "Input_LastWord", true));
    // The click handlers keep a Ref and test it, so a click that arrives after the page is gone
    // does nothing.
    pf::Ref<ZuUIL_Setting_Game> me(this);
    ZuUIButton::EventClick(self, "Btn_WatchWord", [me] {
        if (me) me->OnClick_Btn_WatchWord();
    });
    ZuUIButton::EventClick(self, "Btn_LastWord", [me] {
        if (me) me->OnClick_Btn_LastWord();
    });
    ZuUIComponent::SetLabel(self->transform(), "Label_Speech", LocalizationDB::Dynamic("대사 편집"));
}

void ZuUIL_Setting_Game::Start() {
    pf::SceneObject* self = gameObject();
    pf::Ref<ZuUIL_Setting_Game> me(this);
    const auto& switches = GameSwitches();
    for (int i = 0; i < static_cast<int>(switches.size()); ++i) {
        auto* toggle = ZuUIComponent::FindComponent<ZuUIToggleOnOff>(self->transform(), switches[i].object, true);
        // A toggle missing from the template is skipped; the others keep their table index, since
        // i counts rows and not found toggles.
        if (!toggle) continue;
        toggle->SetData(switches[i].get(), [me, i] {
            if (me) me->OnClickSwitch(i);
        }, LocalizationDB::Dynamic(switches[i].titleKey));
    }
    if (inputWatchWord) ZuUIComponent::SetLabel(inputWatchWord->transform(), "Label", LocalizationDB::Dynamic("Lobby_LUI/Chat/Greeting"));
    if (inputLastWord) ZuUIComponent::SetLabel(inputLastWord->transform(), "Label", LocalizationDB::Dynamic("유언"));
    SetWord();
}

// An index outside the table is ignored, so the row access below stays in range.
void ZuUIL_Setting_Game::OnClickSwitch(int index) {
    const auto& switches = GameSwitches();
    if (index < 0 || index >= static_cast<int>(switches.size())) return;
    const GameSwitch& s = switches[index];
    // The new value comes from the stored option, not from the toggle's look; the toggle is then
    // drawn from the same value, so the two agree after the click.
    const bool value = !s.get();
    s.set(value);
    if (auto* toggle = ZuUIComponent::FindComponent<ZuUIToggleOnOff>(gameObject()->transform(), s.object, true))
        toggle->SetUI(value);
    // Index 0 is the Toggle_Live2d row; moving that row in the table means changing this test too.
    // For the other rows the null pointer becomes an empty handler.
    GameBox(s.messageKey, index == 0 ? RedrawLobbyCharacter : nullptr);
}

// An empty text is refused silently. The other two tests each show their own box and return at
// once, so one call shows at most one message.
bool ZuUIL_Setting_Game::CheckWord(const std::string& text) {
    if (text.empty()) return false;
    // IsValidSpeech answers true for a text to be rejected.
    if (StringUtil::IsValidSpeech(text)) {
        GameBox(SPECIAL_KEY);
        return false;
    }
    SwearWordManager* swear = SwearWordManager::Instance();
    if (swear && swear->IsSwearWordChat(text)) {
        GameBox(BANNED_KEY);
        return false;
    }
    return true;
}

// Shows the stored texts as the inputs' default text and empties what was typed, so pressing save
// on an untouched input sends nothing. With no user loaded both defaults are empty.
void ZuUIL_Setting_Game::SetWord() {
    const auto& user = ZuPlayerInfo::Get().p_user();
    for (auto [input, text] : {std::pair{inputWatchWord.Get(), user ? user->watchword : std::string()},
                               std::pair{inputLastWord.Get(), user ? user->lastword : std::string()}}) {
        if (!input) continue;
        input->SetDefaultText(text);
        input->SetValue("");
    }
}

void ZuUIL_Setting_Game::OnClick_Btn_WatchWord() { SendWord(true); }
void ZuUIL_Setting_Game::OnClick_Btn_LastWord() { SendWord(false); }

// Sends one edited text, with the other beside it as it is stored. `greeting` picks the input, the
// stored text to compare with, the property that takes the typed text and the final message.
void ZuUIL_Setting_Game::SendWord(bool greeting) {
    const auto& user = ZuPlayerInfo::Get().p_user();
    pf::ui::InputField* input = greeting ? inputWatchWord.Get() : inputLastWord.Get();
    if (!user || !input) return;
    const std::string typed = input->Value();
    // The comparison runs before CheckWord, so saving the text already stored ends without a
    // message.
    if (typed == (greeting ? user->watchword : user->lastword) || !CheckWord(typed)) return;
    UserModifyModel model(*user);
    // The text not being edited is sent with its stored value: with greeting true, WatchWord gets
    // the typed text and LastWord gets user->lastword. Something typed but not saved in the other
    // input is not sent, and SetWord empties it after a success.
    model.SetProperty(UserSettingType::WatchWord, UserModifyModel::Value(greeting ? typed : user->watchword));
    model.SetProperty(UserSettingType::LastWord, UserModifyModel::Value(greeting ? user->lastword : typed));
    pf::Ref<ZuUIL_Setting_Game> me(this);
    RequestDelegate::request<UserApi::ModifyResult>(
        UserApi::modify(user->userNum, model),
        [me, greeting](std::optional<RequestDelegateError> error, std::optional<UserApi::ModifyResult> result) {
            // An answer with neither error nor result counts as a failure too and is told as "no
            // result".
            if (error || !result) {
                const std::string message = error ? error->message : std::string("no result");
                ZuLogger::LogError("[ZuUIL_Setting_Game.ReqeustWord] " + message);
                if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
                    box->ShowMessage(LocalizationDB::Dynamic(FAILED_KEY), message, ZuE_MESSAGE_BOX_TYPE::ERROR_OK,
                                     nullptr);
                return;
            }
            ZuPlayerInfo& player = ZuPlayerInfo::Get();
            // The user is fetched again, since this runs later than the click. The texts are taken
            // from the answer, not from the input, so the device keeps what the server returned.
            if (const auto& stored = player.p_user()) {
                stored->watchword = result->user.watchword;
                stored->lastword = result->user.lastword;
            }
            player.UpdateUserData();
            // The player data is updated even if the page is gone by now; only refilling the
            // inputs needs the page. It comes after the two assignments because SetWord reads the
            // stored user.
            if (me) me->SetWord();
            GameBox(greeting ? GREETING_DONE_KEY : LAST_WORD_DONE_KEY);
        });
}
