/*
 * Builds the basic settings page and runs its controls. BuildPage creates the children, Awake
 * finds them again by the same names and wires their handlers, Start fills the drop-downs and
 * toggles, and Show refreshes the help icon and the sliders. Slider and notch changes go straight
 * into ZuUserConfig, while a language change asks first, is set locally, is sent with the user's
 * data and is put back if that fails. Popups and the message box come from their managers, and a
 * missing one is logged. Callbacks that use the page hold a pf::Ref to it and test it first, since
 * the page may be gone when they run.
 */
#include "settings/pages/ZuUIL_Setting_Basic.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "core/Hooks.h"
#include "core/app/ZuGameManager.h"
#include "core/config/ZuUserConfig.h"
#include "core/log/ZuLogger.h"
#include "core/sound/ZuSoundManager.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ModelRecords.h"
#include "data/records/User.h"
#include "net/api/EndpointApi.h"
#include "net/api/ProductApi.h"
#include "net/api/RequestDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Application.h"
#include "platform/engine/Wait.h"
#include "platform/lib/Format.h"
#include "platform/ui/EventDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "settings/HelpShiftObject.h"
#include "settings/popups/ZuUIL_ButtonPopup.h"
#include "settings/popups/ZuUIL_SocialButton.h"
#include "startup/ZuMobtechManager.h"
#include "startup/ZuPushHandler.h"
#include "ui/TemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/ZuUIComboBox.h"
#include "ui/widgets/ZuEnumObject.h"
#include "ui/widgets/ZuUIToggleOnOff.h"

namespace {

using Box = ZuE_MESSAGE_BOX_TYPE;
using Answer = ZuE_MESSAGE_BOX_CONFIRM_TYPE;

// The page's buttons in rows below its drop-downs and sliders: the account's
// tools, the transfer between devices beside its section title, the linked
// account's button beside its own.
struct BasicButton {
    // Also the key by which Awake finds the button again, so a name changed here must change in
    // its bind call too.
    const char* name;
    float x, y;
};
// The first row runs from -330 to 330 in steps of 220. The second starts at -220 because
// Label_TitleDevice stands at -440 in the same row.
constexpr BasicButton kBasicButtons[] = {{"Btn_LogOut", -330, -60},         {"Btn_terms", -110, -60},
                                         {"Btn_Coupon", 110, -60},          {"Btn_Community", 330, -60},
                                         {"Btn_SendOtherDevice", -220, -150}, {"Btn_GetOtherDevice", 0, -150},
                                         {"Btn_Help", 330, -150}};
// The base depth of the page; a slider's fill and thumb add 1 and 2 to it.
constexpr int kBasicDepth = 10;
// Shared by a slider's bar and its fill, so that a full slider covers its bar exactly.
constexpr int kBasicSliderWidth = 240;

// Makes a bare child without a widget; callers add the component they need.
pf::SceneObject* BasicChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

// Many keys are Korean phrases instead of identifiers. They are still lookup keys, so rewording
// one here asks for a different entry.
std::string Text(const char* key) { return LocalizationDB::Dynamic(key); }

// The handler is given to the box and runs with the player's answer. Without a message box it is
// dropped, so nothing that waits for an answer goes on.
void ShowBox(const std::string& message, const std::string& title, Box type,
             std::function<void(Answer)> handler = nullptr) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessage(message, title, type, std::move(handler));
    else ZuLogger::LogError("[ZuUIL_Setting_Basic] no message box");
}

// One popup serves both directions. To ask for a code, callers pass an empty code, a time of 0 and
// a callback; to show one, they pass the code with its time left and no callback.
void OpenCodePopup(const dw::ZuCodeInputInfo& info) {
    if (auto* popup = ZuUIPopupManager::Instance().p_codeInput<dw::ICodeInputPopup>()) popup->SetData(info);
    else ZuLogger::LogError("[ZuUIL_Setting_Basic] no code popup");
}

// Ends both a finished account transfer and a finished language change, each time after the player
// has answered the closing box.
void ToStartScene() { ZuGameManager::Instance().ChangeScene(ZuE_GAMESCENE_TYPE::StartScene); }

// BuildPage makes the bar and the caption from the first two names; Awake later gives the caption
// the text of labelKey.
struct BasicSlider {
    const char* object;
    const char* label;
    const char* labelKey;
};
// The order matters: the index decides the place on the page, and BuildPage puts NotchBar at index
// 2, the place of Slider_Notch.
constexpr BasicSlider kBasicSliders[] = {{"Slider_BGM", "Label_BGM", "배경음악"},
                                         {"Slider_FX", "Label_Fx", "효과음"},
                                         {"Slider_Notch", "Label_Notch", "OPTION_DEFAULT_NOTCH_01"},
                                         {"Slider_LobbyBlur", "Label_LobbyBlur", "OPTION_LOBBY_BLUR_01"}};
// Two sliders a row, each with its title on its left.
pf::Vector3 BasicSliderPlace(std::size_t index) {
    // Indexes 0 to 3 give (-200, 70), (250, 70), (-200, 20) and (250, 20). There is room for four:
    // index 4 would give (-200, 20) again, on top of index 2.
    return pf::Vector3(index % 2 == 0 ? -200.f : 250.f, index < 2 ? 70.f : 20.f, 0.f);
}

// Gives an empty string while the game manager has no URL table.
std::string SupportUrl(const char* name) {
    dw::IUrlTable* urls = ZuGameManager::Instance().p_URL();
    return urls ? urls->GetUrl(name) : std::string();
}

// The support web page of the text language.
std::string HelpPageUrl() {
    // Goes by the text language, not the voice language, at the moment an entry is chosen.
    // Simplified Chinese does not reach this from the help button, which sends it to a page of its
    // own.
    switch (LocalizationDB::language) {
    case SupportLanguage::Japanese: return SupportUrl("helpShiftJa");
    case SupportLanguage::Korean: return SupportUrl("helpShiftAll");
    default: return SupportUrl("helpShiftEn");
    }
}

void OpenButtonList(const std::vector<ZuUIL_ButtonPopup::ZuButtonPopupInfo>& entries) {
    if (auto* popup = ZuUIPopupManager::Instance().p_button<ZuUIL_ButtonPopup>()) popup->SetData(entries);
    else ZuLogger::LogError("[ZuUIL_Setting_Basic] no button list popup");
}

} // namespace

// The child names used here are a contract with Awake, which finds every control by name. Captions
// get no text at this point; Awake sets it from the localization keys.
void ZuUIL_Setting_Basic::BuildPage(pf::SceneObject& root) {
    for (const BasicButton& button : kBasicButtons)
        dw::templates::Button(root, button.name, button.x, button.y, kBasicDepth);
    // Must follow the loop above: Btn_Help has to exist already, as the found transform is used at
    // once.
    BasicChild(*root.transform()->Find("Btn_Help")->gameObject(), "Sprite_newIcon");
    dw::templates::Caption(root, "Label_TitleDevice", -440, -150, kBasicDepth);
    dw::templates::Caption(root, "Label_Social", -440, -240, kBasicDepth);
    ZuUIL_SocialButton::BuildTemplate(*dw::templates::Place(root, "SocialButton", -220, -240, pf::TemplateRoot::UI));
    dw::templates::Caption(root, "Label_Language", -400, 200, kBasicDepth);
    dw::templates::Caption(root, "Label_Voice", 0, 200, kBasicDepth);
    ZuUIComboBox::BuildTemplate(root, "ComboBox_Language", -200, 200, 240, 8, 20);
    ZuUIComboBox::BuildTemplate(root, "ComboBox_Voice", 200, 200, 240, 3, 20);
    ZuUIToggleOnOff::Build(root, "Toggle_Push", kBasicDepth)->transform()->SetLocalPosition(pf::Vector3(-200.f, 130.f, 0.f));
    ZuUIToggleOnOff::Build(root, "Toggle_InGameNotch", kBasicDepth)->transform()->SetLocalPosition(pf::Vector3(250.f, 130.f, 0.f));
    // Each slider's bar takes the finger that presses or drags along it; the
    // fill and the thumb show the value over it.
    for (std::size_t i = 0; i < std::size(kBasicSliders); ++i) {
        const pf::Vector3 at = BasicSliderPlace(i);
        // The title stands 200 to the left of its bar: the bar of Slider_BGM at -200 has its title
        // at -400, that of Slider_FX at 250 has it at 50.
        dw::templates::Caption(root, kBasicSliders[i].label, at.x - 200.f, at.y, kBasicDepth);
        auto* bar = dw::templates::Hit<pf::ui::Sprite>(root, kBasicSliders[i].object, at.x, at.y, kBasicSliderWidth,
                                                       30, kBasicDepth, pf::TemplateRoot::UI);
        auto* slider = bar->gameObject()->AddComponent<pf::ui::Slider>();
        // The slider works with three widgets: the bar as its background, the fill as its
        // foreground, and the thumb.
        slider->backgroundWidget = pf::Ref<pf::ui::Widget>(bar);
        auto* fill = BasicChild(*bar->gameObject(), "Foreground")->AddComponent<pf::ui::Sprite>();
        fill->SetDimensions(kBasicSliderWidth, 30);
        // Bar, fill and thumb lie at depths 10, 11 and 12, so the fill covers the bar and the
        // thumb stays on top.
        fill->SetDepth(kBasicDepth + 1);
        slider->foregroundWidget = pf::Ref<pf::ui::Widget>(fill);
        auto* thumb = BasicChild(*bar->gameObject(), "Thumb")->AddComponent<pf::ui::Sprite>();
        thumb->SetDimensions(30, 30);
        thumb->SetDepth(kBasicDepth + 2);
        slider->thumb = pf::Ref<pf::ui::Widget>(thumb);
    }
    dw::templates::Place(root, "NotchBar", BasicSliderPlace(2).x, BasicSliderPlace(2).y, pf::TemplateRoot::UI);
    // Added after all the children, because Awake looks them up by name.
    root.AddComponent<ZuUIL_Setting_Basic>();
}

// Stores the references that Start, Show and the handlers rely on. Slider handlers are appended to
// onChange, so this wiring belongs here and not in Show, where each further opening would add
// another call for every change.
void ZuUIL_Setting_Basic::Awake() {
    pf::SceneObject* self = gameObject();
    pf::Ref<ZuUIL_Setting_Basic> me(this);
    // Ties a button to a member function and gives it its text. The lambda keeps a reference to
    // the page and tests it, so a click that arrives after the page is gone does nothing.
    auto bind = [&](const char* name, const char* labelKey, void (ZuUIL_Setting_Basic::*handler)()) {
        pf::SceneObject* button = ZuUIButton::EventClick(self, name, [me, handler] {
            if (me) (me.Get()->*handler)();
        });
        if (button) ZuUIComponent::SetLabel(button->transform(), "Label", Text(labelKey));
    };
    bind("Btn_LogOut", "로그아웃", &ZuUIL_Setting_Basic::OnClick_Btn_Logout);
    bind("Btn_Coupon", "쿠폰입력", &ZuUIL_Setting_Basic::OnClick_Btn_Coupon);
    bind("Btn_SendOtherDevice", "내보내기", &ZuUIL_Setting_Basic::OnClick_Btn_SendOtherDevice);
    bind("Btn_GetOtherDevice", "가져오기", &ZuUIL_Setting_Basic::OnClick_Btn_GetOtherDevice);
    bind("Btn_terms", "이용약관", &ZuUIL_Setting_Basic::OnClick_Btn_Terms);
    bind("Btn_Community", "커뮤니티", &ZuUIL_Setting_Basic::OnClick_Btn_Community);
    bind("Btn_Help", "문의/신고", &ZuUIL_Setting_Basic::OnClick_Btn_Help);
    ZuUIComponent::SetLabel(self->transform(), "Label_Language", Text("언어"));
    ZuUIComponent::SetLabel(self->transform(), "Label_Voice", Text("음성"));
    for (const BasicSlider& slider : kBasicSliders)
        ZuUIComponent::SetLabel(self->transform(), slider.label, Text(slider.labelKey));
    comboLanguage = pf::Ref<ZuUIComboBox>(
        ZuUIComponent::FindComponent<ZuUIComboBox>(self->transform(), "ComboBox_Language", true));
    comboVoice =
        pf::Ref<ZuUIComboBox>(ZuUIComponent::FindComponent<ZuUIComboBox>(self->transform(), "ComboBox_Voice", true));
    togglePush =
        pf::Ref<ZuUIToggleOnOff>(ZuUIComponent::FindComponent<ZuUIToggleOnOff>(self->transform(), "Toggle_Push", true));
    toggleIngameNotch = pf::Ref<ZuUIToggleOnOff>(
        ZuUIComponent::FindComponent<ZuUIToggleOnOff>(self->transform(), "Toggle_InGameNotch", true));
    goHelpNewIcon = pf::Ref<pf::SceneObject>(ZuUIComponent::FindChildObject(self->transform(), "Sprite_newIcon"));
    // Hooks up the handler and returns the reference, which is empty if the slider was not found;
    // Show tests for that before setting a value.
    auto slider = [&](const char* name, void (ZuUIL_Setting_Basic::*handler)(float)) {
        auto* found = ZuUIComponent::FindComponent<pf::ui::Slider>(self->transform(), name, true);
        if (found)
            found->onChange.emplace_back(pf::ui::EventDelegate([me, handler] {
                // The event carries no value, so it is read from the control that is raising it.
                // With no current control there is nothing to read and the call is skipped.
                if (me && pf::ui::ProgressBar::current) (me.Get()->*handler)(pf::ui::ProgressBar::current->Value());
            }));
        return pf::Ref<pf::ui::Slider>(found);
    };
    sliderBGM = slider("Slider_BGM", &ZuUIL_Setting_Basic::OnClickVolumeBgm);
    silderFX = slider("Slider_FX", &ZuUIL_Setting_Basic::OnClickVolumeFx);
    silderNotch = slider("Slider_Notch", &ZuUIL_Setting_Basic::OnClickNotch);
    silderLobbyBlur = slider("Slider_LobbyBlur", &ZuUIL_Setting_Basic::OnClickLobbyBlur);
    ZuUIComponent::SetLabel(self->transform(), "Label_TitleDevice", Text("기기이전"));
    ZuUIComponent::SetLabel(self->transform(), "Label_Social", Text("계정연동"));
    // Read once, so a later change of the flag does not alter a page that already exists. When it
    // is set, community, help, coupon and the whole device transfer disappear, while logout, terms
    // and the linked account stay.
    const bool hide = ZuPlayerInfo::Get().IsHideContents;
    for (const char* name : {"Btn_Community", "Btn_SendOtherDevice", "Btn_GetOtherDevice", "Btn_Help", "Btn_Coupon",
                             "Label_TitleDevice"})
        ZuUIComponent::SetActive(ZuUIComponent::FindChildObject(self->transform(), name), !hide);
    // Off until Show has looked at the count.
    ZuUIComponent::SetActive(goHelpNewIcon.Get(), false);
    ZuUIComponent::SetActive(togglePush.Get(), true);
    ZuUIComponent::SetActive(toggleIngameNotch.Get(), true);
    ZuUIComponent::SetActive(ZuUIComponent::FindChildObject(self->transform(), "NotchBar"), true);
}

// Fills the controls that take their handler together with their data, which is why these are not
// wired in Awake. It needs the references stored there and skips a control that was not found.
void ZuUIL_Setting_Basic::Start() {
    pf::Ref<ZuUIL_Setting_Basic> me(this);
    // Turns a list of languages into drop-down entries. Each entry pairs the language wrapped as
    // an enum object, which the drop-down hands back on a change, with the text to show for it.
    auto fill = [&](ZuUIComboBox* combo, const std::vector<SupportLanguage>& choices, SupportLanguage selected,
                    void (ZuUIL_Setting_Basic::*change)(SupportLanguage)) {
        if (!combo) return;
        std::vector<ZuUIComboBox::Entry> entries;
        for (SupportLanguage language : choices)
            entries.push_back(std::make_shared<ZuUIComboBox::ZuDropDownData>(
                dw::EnumObject::Make(language), SupportLanguageExtension::FromDesc(language)));
        combo->SetData(dw::EnumObject::Make(selected), entries, [me, change](const dw::EnumRef& type) {
            // The drop-down hands back a general enum reference, so an empty one or one of another
            // enum type is ignored.
            if (!me || !type) return;
            if (auto language = type->As<SupportLanguage>()) (me.Get()->*change)(*language);
        });
    };
    fill(comboLanguage.Get(), LanguageChoices(), LocalizationDB::language, &ZuUIL_Setting_Basic::ChangeLangeage);
    fill(comboVoice.Get(), VoiceChoices(), LocalizationDB::voiceLanguage, &ZuUIL_Setting_Basic::ChangeVoice);
    const auto& user = ZuPlayerInfo::Get().p_user();
    // Without a signed-in user the toggle starts as off.
    if (togglePush)
        togglePush->SetData(user && user->receivePushMsg, [me] {
            if (me) me->OnClick_Btn_Push();
        }, Text("푸시알림"));
    if (toggleIngameNotch)
        toggleIngameNotch->SetData(ZuUserConfig::Instance().GetDisplayCutout(), [me] {
            if (me) me->OnClick_Btn_IngameNotch();
        }, Text("OPTION_DEFAULT_NOTCH_02"));
}

void ZuUIL_Setting_Basic::Show() {
    // Decided anew at each Show; in between, choosing one of the support entries under Btn_Help
    // switches the icon off.
    ZuUIComponent::SetActive(goHelpNewIcon.Get(), ZuPlayerInfo::Get().p_HelpshiftNotiCount > 0);
    ZuUserConfig& config = ZuUserConfig::Instance();
    // Set without telling the handlers: showing the page changes no setting.
    for (auto [slider, value] : {std::pair{sliderBGM.Get(), config.GetVolumeBGM()},
                                 std::pair{silderFX.Get(), config.GetVolumeFX()},
                                 std::pair{silderNotch.Get(), config.GetNotch()},
                                 std::pair{silderLobbyBlur.Get(), config.GetLobbyBlur()}})
        if (slider) slider->Set(value, false);
}

void ZuUIL_Setting_Basic::Close() { HelpShiftObject::Instance().RequestUnreadMessagesCount(false); }

const std::vector<SupportLanguage>& ZuUIL_Setting_Basic::LanguageChoices() {
    using L = SupportLanguage;
    // The order here is the order of the entries in the drop-down. The list is built on the first
    // call and then kept, so the returned reference stays valid.
    static const std::vector<SupportLanguage> choices = {
        L::Korean,  L::English,    L::Japanese, L::ChineseSimplified, L::ChineseTraditional,
        L::Russian, L::Thai,       L::Spanish,  L::Vietnamese,        L::German,
        L::French,  L::Polish,     L::Indonesian, L::Italian,         L::Portuguese};
    return choices;
}

const std::vector<SupportLanguage>& ZuUIL_Setting_Basic::VoiceChoices() {
    // Three voices against fifteen text languages; each voice is also a text language.
    static const std::vector<SupportLanguage> choices = {SupportLanguage::Japanese, SupportLanguage::English,
                                                         SupportLanguage::Korean};
    return choices;
}

// ---- push ----

void ZuUIL_Setting_Basic::OnClick_Btn_Push() {
    // Off a mobile platform the press ends with a message, and neither the toggle nor the push
    // state is touched.
    if (!pf::Application::IsMobilePlatform()) {
        ShowBox(Text(MOBILE_ONLY_KEY), "", Box::OK);
        return;
    }
    const auto& user = ZuPlayerInfo::Get().p_user();
    // The wanted state is the opposite of the user's stored flag, not of what the toggle shows: a
    // stored true asks for off. Without a user the flag counts as off, so the press asks for on.
    const bool isOn = !(user && user->receivePushMsg);
    // The handler is a component on the page's own object. It is looked for or added at the first
    // press and reused after that.
    if (!pushHandler) {
        pf::SceneObject* self = gameObject();
        ZuPushHandler_Android* handler = self->GetComponent<ZuPushHandler_Android>();
        if (!handler) handler = self->AddComponent<ZuPushHandler_Android>();
        pushHandler = pf::Ref<ZuPushHandler_Android>(handler);
    }
    if (!pushHandler) {
        ZuLogger::LogError(pf::Format("[Lobby_Setting_Main.OnClickPushOn] handler is null / isOn = {0}", isOn));
        return;
    }
    // Switching off needs no registration, so it goes straight to the update.
    if (!isOn) {
        UpdatePushState(false);
        return;
    }
    // Registration first; its end is checked at once, then every fixed step.
    dw::endpoint::ShowLoading();
    pushHandler->RegisterForPush();
    pf::Ref<ZuUIL_Setting_Basic> me(this);
    // The page is passed as a parameter and not captured. A coroutine copies its parameters into
    // its own frame, whereas captures stay in the lambda object, which is destroyed at the end of
    // this statement while the routine is still waiting.
    StartRoutine([](pf::Ref<ZuUIL_Setting_Basic> page) -> pf::Routine {
        while (page && page->pushHandler && !page->pushHandler->IsDone()) co_await pf::WaitForFixedUpdate{};
        // The loop also ends when the page is gone, hence the second test.
        if (page) page->UpdatePushState(true);
    }(me), "WaitRegisterPush");
}

// Passes the wanted state to the push handler. The toggle changes its look in the callback and not
// at the press, and only switching on is confirmed with a box.
void ZuUIL_Setting_Basic::UpdatePushState(bool isOn) {
    if (!pushHandler) return;
    dw::endpoint::ShowLoading();
    pf::Ref<ZuUIL_Setting_Basic> me(this);
    pushHandler->UpdatePushState(isOn, [me, isOn] {
        if (me && me->togglePush) me->togglePush->SetUI(isOn);
        dw::endpoint::HideLoading();
        if (isOn) ShowBox(Text(PUSH_ON_KEY), "", Box::OK);
    });
}

// ---- terms, community and help ----

void ZuUIL_Setting_Basic::OnClick_Btn_Terms() {
    if (auto* terms = ZuUIPopupManager::Instance().p_termAgree<ZuUIPopup>()) terms->SetData(std::any());
    else ZuLogger::LogError("[ZuUIL_Setting_Basic] no terms popup");
}

void ZuUIL_Setting_Basic::OnClick_Btn_Community() {
    // Simplified Chinese skips the list and goes directly to QQ; the other languages choose
    // between two entries.
    if (LocalizationDB::language == SupportLanguage::ChineseSimplified) {
        ZuGameManager::Instance().GoToQQ(true);
        return;
    }
    // The address is looked up when the entry is chosen, not when the list opens.
    OpenButtonList({{Text("그 외"), [] { pf::Application::OpenURL(SupportUrl("communityEtc")); }},
                    {Text("네이버카페"), [] { ZuGameManager::Instance().GoToCafe(); }}});
    ZuLogger::DebugHighlight("[SettingView..OnClickCummunity]");
}

void ZuUIL_Setting_Basic::OnClick_Btn_Help() {
    if (LocalizationDB::language == SupportLanguage::ChineseSimplified) {
        pf::Application::OpenURL(SupportUrl("chinaCS"));
        return;
    }
    pf::Ref<ZuUIL_Setting_Basic> me(this);
    // Makes the action of a support entry. The flag only adds a log line: the three entries built
    // with it open the same page, chosen by text language. The inner lambda copies the page
    // reference and the flag because it runs long after this method has returned.
    auto support = [me](bool faq) {
        return [me, faq] {
            if (me) ZuUIComponent::SetActive(me->goHelpNewIcon.Get(), false);
            if (faq) ZuLogger::Debug("Go FAQ");
            pf::Application::OpenURL(HelpPageUrl());
        };
    };
    OpenButtonList({{Text("Improving Translation"), support(false)},
                    {Text("자주묻는질문"), support(true)},
                    {Text("게임문제 제보"), support(false)},
                    {Text("DELETE_ACCOUNT_06"), [me] {
                         // Unlike the support entries, this one needs the page to be alive, and it
                         // leaves the new icon as it is.
                         if (me) me->CheckWithdrawal();
                     }}});
}

void ZuUIL_Setting_Basic::CheckWithdrawal() {
    // Asks for consent only. OK opens the next popup, and this method itself sends no request; any
    // other answer ends here.
    ShowBox(Text(ASK_WITHDRAWAL_KEY), "", Box::OK_CANCEL, [](Answer answer) {
        if (answer != Answer::OK) return;
        if (auto* popup = ZuUIPopupManager::Instance().p_nickCheck<ZuUIPopup>()) popup->SetData(std::any());
        else ZuLogger::LogError("[ZuUIL_Setting_Basic] no account deletion popup");
    });
}

// ---- sliders ----

void ZuUIL_Setting_Basic::OnClickVolumeBgm(float value) {
    // Each change is stored and applied at once, so closing the page has nothing left to save.
    // Show sets the slider without notifying, so opening the page does not come through here.
    ZuUserConfig::Instance().SaveVolumeBGM(value);
    ZuSoundManager::Instance().SetVolumeBgm(value);
    ZuLogger::DebugHighlight("[SettingView.OnClickVolumeBgm] volume = " + pf::Format("{0}", value));
}

void ZuUIL_Setting_Basic::OnClickVolumeFx(float value) {
    ZuUserConfig::Instance().SaveVolumeFX(value);
    // SetVolume receives the effects value; the music has its own setter, used above.
    ZuSoundManager::Instance().SetVolume(value);
    ZuLogger::DebugHighlight("[SettingView.OnClickVolumeFx] volume = " + pf::Format("{0}", value));
}

void ZuUIL_Setting_Basic::OnClickNotch(float value) {
    // The UI follows the slider while it moves, and the same value is kept for the next Show.
    ZuUIManager::Instance().SetDisplayNotch(value);
    ZuUserConfig::Instance().SaveNotch(value);
}

void ZuUIL_Setting_Basic::OnClickLobbyBlur(float value) {
    // Saved before the background is told, because SetLobbyBlur takes no argument and cannot be
    // handed the new value. Without a lobby overlay or background, saving is all that happens.
    ZuUserConfig::Instance().SaveLobbyBlur(value);
    if (auto* overlay = ZuUIManager::Instance().p_lobbyGlobalUI<dw::ILobbyGlobalUI>())
        if (dw::ILobbyBackground* background = overlay->p_roomBackground()) background->SetLobbyBlur();
}

// ---- logout ----

void ZuUIL_Setting_Basic::OnClick_Btn_Logout() {
    // The logout starts only on OK; closing the box with another answer leaves the player signed
    // in.
    ShowBox(Text(LOGOUT_ASK_KEY), Text(LOGOUT_TITLE_KEY), Box::OK_CANCEL, [](Answer answer) {
        if (answer == Answer::OK) ZuMobtechManager::Instance().Logout(true);
    });
}

// ---- coupons ----

std::string ZuUIL_Setting_Basic::CouponCode(const std::string& typed) {
    // Dashes are dropped, so "ABCD-1234" becomes "ABCD1234". A slash rejects the whole input:
    // "AB/12" gives an empty string, just as "" and "---" do, so the caller has one case to test.
    std::string code = typed;
    std::erase(code, '-');
    if (code.find('/') != std::string::npos) return {};
    return code;
}

void ZuUIL_Setting_Basic::OnClick_Btn_Coupon() {
    pf::Ref<ZuUIL_Setting_Basic> me(this);
    OpenCodePopup({Text(COUPON_TITLE_KEY), Text(COUPON_SUBTITLE_KEY), Text(COUPON_CONTENTS_KEY), "", 0.0f,
                   [me](const std::string& typed) {
                       if (me) me->SendCoupon(typed);
                   }});
}

void ZuUIL_Setting_Basic::SendCoupon(const std::string& typed) {
    const std::string code = CouponCode(typed);
    if (code.empty()) {
        ZuLogger::Log("[ZuUIL_Setting_Basic.SendCoupon] the typed coupon is empty or holds \"/\": not sent");
        return;
    }
    // The answer is handled without the page, so its box still appears if the settings were closed
    // in the meantime.
    RequestDelegate::request<Duskwarden::Model::ModelRawRecord>(
        ProductApi::Coupon(code), [](std::optional<RequestDelegateError> error, auto) {
            if (error) {
                ShowBox(Text(COUPON_FAILED_KEY), "", Box::ERROR_OK);
                return;
            }
            ShowBox(Text(COUPON_DONE_KEY), "", Box::OK);
            // Set only after a success; a failed coupon has returned above.
            ZuPlayerInfo::Get().SetNewPostArrived(true);
        });
}

// ---- the account to and from another device ----

void ZuUIL_Setting_Basic::OnClick_Btn_SendOtherDevice() {
    ZuLogger::DebugHighlight("[SettingView..OnClickSendDevice]");
    // Fetches a code for this account and shows it with its remaining time. The callback keeps no
    // page reference, so closing the settings does not stop the popup.
    RequestDelegate::request<UserApi::ValidationCode>(
        UserApi::sendValidationCode(),
        [](std::optional<RequestDelegateError> error, std::optional<UserApi::ValidationCode> result) {
            // A reply without an error can still lack a result. It counts as a failure too, and
            // "no result" keeps the box from being blank.
            if (error || !result) {
                const std::string message = error ? error->message : std::string("no result");
                ZuLogger::LogError("[ZuUIL_Setting_Basic.OnClick_Btn_SendOtherDevice] " + message);
                ShowBox(Text(FAILED_KEY), message, Box::ERROR_OK);
                return;
            }
            // Two lines: the first with the device names filled in, the second introducing the
            // code.
            const std::string subTitle =
                LocalizationDB::StringFormat(SEND_SUBTITLE_KEY, std::string(DEVICES)) + "\n" + Text(SEND_CODE_KEY);
            OpenCodePopup({Text(SEND_TITLE_KEY), subTitle, Text(SEND_CONTENTS_KEY), result->validationCode,
                           result->validTimeLeft, nullptr});
        });
}

void ZuUIL_Setting_Basic::OnClick_Btn_GetOtherDevice() {
    ZuLogger::DebugHighlight("[SettingView..OnClickGetDevice]");
    pf::Ref<ZuUIL_Setting_Basic> me(this);
    // The popup names the account signed in here, by nickname and league, so the player sees which
    // one is concerned. Without a user this text stays empty.
    const auto& user = ZuPlayerInfo::Get().p_user();
    const std::string contents =
        user ? LocalizationDB::StringFormat(GET_CONTENTS_KEY, user->nickname, PfEnumTable(user->league).ToString(user->league))
             : std::string();
    OpenCodePopup({Text(GET_TITLE_KEY), LocalizationDB::StringFormat(GET_SUBTITLE_KEY, std::string(DEVICES)), contents,
                   "", 0.0f, [me](const std::string& typed) {
                       // The code is not sent until the warning is answered with OK. It is copied
                       // into the inner lambda because the reference passed in is not sure to
                       // outlive this callback.
                       ShowBox(Text(GET_WARNING_KEY), Text(GET_TITLE_KEY), Box::OK_CANCEL, [me, typed](Answer answer) {
                           if (me && answer == Answer::OK) me->ReceiveCode(typed);
                       });
                   }});
}

void ZuUIL_Setting_Basic::ReceiveCode(const std::string& code) {
    // An empty code is answered like one the server refuses, but without a request.
    if (code.empty()) {
        ShowBox(Text(WRONG_CODE_KEY), Text(FAILED_KEY), Box::ERROR_OK);
        return;
    }
    RequestDelegate::request<UserApi::ReceiveValidation>(
        UserApi::receiveValidationCode(code),
        [](std::optional<RequestDelegateError> error, std::optional<UserApi::ReceiveValidation> result) {
            if (error || !result) {
                const std::string message = error ? error->message : std::string("no result");
                ZuLogger::LogError("[ZuUIL_Setting_Basic.ReceiveCode] " + message);
                ShowBox(Text(FAILED_KEY), message, Box::ERROR_OK);
                return;
            }
            // The request itself went through, but the code was refused. This is kept apart from
            // the failures above, which show the error's own message.
            if (!result->success) {
                ShowBox(Text(WRONG_CODE_KEY), Text(FAILED_KEY), Box::ERROR_OK);
                return;
            }
            // Removed only after a successful transfer and before the start scene is entered, so
            // the old account's number is no longer stored when that scene begins. Every failure
            // above leaves it in place.
            ZuUserConfig::Instance().RemoveEncryptedUserNum();
            ShowBox(Text(MOVED_KEY), Text(SUCCESS_KEY), Box::ERROR_OK, [](Answer) { ToStartScene(); });
        });
}

// ---- languages ----

void ZuUIL_Setting_Basic::ChangeLangeage(SupportLanguage language) { ChangeLanguageOf(false, language); }
void ZuUIL_Setting_Basic::ChangeVoice(SupportLanguage language) { ChangeLanguageOf(true, language); }

// One path for both settings, with voice choosing between them. A change from Korean to English
// sets English and selects it in the drop-down, then sends it; if that fails, Korean is set and
// selected again, and if it succeeds the game returns to the start scene.
void ZuUIL_Setting_Basic::ChangeLanguageOf(bool voice, SupportLanguage language) {
    // Read before anything changes, as this is the value that restore puts back.
    const SupportLanguage current = voice ? LocalizationDB::voiceLanguage : LocalizationDB::language;
    if (language == current) {
        ShowBox(Text(voice ? "같은 음성으로 변경할 수 없습니다." : "같은 언어로 변경할 수 없습니다."), "", Box::OK);
        return;
    }
    pf::Ref<ZuUIL_Setting_Basic> me(this);
    const char* ask = voice ? "정말로 음성 설정을 변경할까요?" : "정말로 언어 설정을 변경할까요?";
    ShowBox(Text(ask), Text(NOTICE_KEY), Box::OK_CANCEL, [me, voice, language, current](Answer answer) {
        if (!me || answer != Answer::OK) return;
        const std::string code = SupportLanguageExtension::FromAppLanguage(language);
        ZuLogger::DebugHighlight(std::string(voice ? "[SettingVIew.SetLanguage] toVoice = "
                                                   : "[SettingVIew.SetLanguage] toLanague = ") +
                                 PfEnumTable(language).ToString(language));
        // Set before the server has answered, which is why a failure needs restore.
        if (voice) LocalizationDB::SetVoiceLanguage(language);
        else LocalizationDB::SetLanguage(language);
        if (ZuUIComboBox* combo = voice ? me->comboVoice.Get() : me->comboLanguage.Get())
            combo->SetSelectItem(dw::EnumObject::Make(language));
        // The language is global and is put back even when the page is gone; only the drop-down
        // needs the page.
        auto restore = [me, voice, current] {
            if (voice) LocalizationDB::SetVoiceLanguage(current);
            else LocalizationDB::SetLanguage(current);
            if (!me) return;
            if (ZuUIComboBox* combo = voice ? me->comboVoice.Get() : me->comboLanguage.Get())
                combo->SetSelectItem(dw::EnumObject::Make(current));
        };
        me->RequestUserSetting(
            voice ? UserSettingType::VoiceLanguage : UserSettingType::AppLanguage, code,
            [voice] {
                const char* done = voice ? "음성이 변경되었습니다." : "언어가 변경되었습니다.";
                ShowBox(Text(done), Text(NOTICE_KEY), voice ? Box::OK : Box::ERROR_OK, [voice](Answer) {
                    ZuSoundManager& sound = ZuSoundManager::Instance();
                    sound.StopBgm();
                    // A new voice also clears the sound manager and sets it up again, in that
                    // order and before the scene changes. A new text language only stops the
                    // music.
                    if (voice) {
                        sound.Clear();
                        sound.Init();
                    }
                    ToStartScene();
                });
            },
            restore);
    });
}

// Sends one changed setting with the user's data. Once there is an outcome, either then or failed
// runs, never both, and each may be empty. With no user, failed runs at once, before this method
// returns.
void ZuUIL_Setting_Basic::RequestUserSetting(UserSettingType kind, const std::string& value,
                                             std::function<void()> then, std::function<void()> failed) {
    ZuPlayerInfo& player = ZuPlayerInfo::Get();
    if (!player.p_user()) {
        ZuLogger::LogError("[ZuUIL_Setting_Basic.RequestUserSetting] not signed in");
        if (failed) failed();
        return;
    }
    // Starts from the current user's data and replaces the one property.
    UserModifyModel model(*player.p_user());
    model.SetProperty(kind, UserModifyModel::Value(value));
    // Comes after the sign-in test, so the early return has no loading display to take down.
    dw::endpoint::ShowLoading();
    RequestDelegate::request<UserApi::ModifyResult>(
        UserApi::modify(player.p_user()->userNum, model),
        [then = std::move(then), failed = std::move(failed)](std::optional<RequestDelegateError> error,
                                                             std::optional<UserApi::ModifyResult> result) {
            // Done first, so that both outcomes pass through it.
            dw::endpoint::HideLoading();
            if (error || !result) {
                ZuLogger::LogError("[ZuUIL_Setting_Basic.RequestUserSetting] " +
                                   (error ? error->message : std::string("no result")));
                // Runs before the box, so a language that has to be put back is in place when the
                // message text is looked up.
                if (failed) failed();
                ShowBox(Text(FAILED_KEY), error ? error->message : std::string(), Box::ERROR_OK);
                return;
            }
            // The server's version of the user is stored before then runs, so whatever follows
            // sees the new data.
            ZuPlayerInfo::Get().UpdateUserData(result->user);
            if (then) then();
        });
}

// ---- the notch ----

void ZuUIL_Setting_Basic::OnClick_Btn_IngameNotch() {
    ZuUserConfig& config = ZuUserConfig::Instance();
    // Flips the saved setting, so a stored true becomes false. The toggle is then drawn from the
    // value read back, which keeps it in step with the configuration.
    config.SetDisplayCutout(!config.GetDisplayCutout());
    if (toggleIngameNotch) toggleIngameNotch->SetUI(config.GetDisplayCutout());
    ShowBox(Text("노치UI 변경 팝업"), "", Box::OK);
}
