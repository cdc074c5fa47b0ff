/*
 * Builds, wires and runs the form that registers or removes a streamer's broadcast room. The
 * template creates named controls, and on creation the view finds them again by those names and
 * attaches its callbacks. Opening then writes defaults into the controls and lays the room saved
 * in ZuBroadcastManager over them. The controls hold the truth: the register click reads them
 * afresh, has the shared rules check the entries and passes the finished room to the manager.
 * Concept toggles are tied to their concept by number, and their sorted order decides the order of
 * the concept text.
 */
#include "features/spectator/broadcast/BroadcastSettingView.h"

#include <algorithm>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "features/spectator/broadcast/BroadcastSettingRules.h"
#include "features/spectator/broadcast/ReadyRoomSettingView.h"
#include "features/spectator/broadcast/YVLiveTemplateParts.h"
#include "features/spectator/broadcast/ZuBroadcastManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/lib/Format.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ButtonProperty.h"
#include "ui/studio/OvikComboBox.h"
#include "ui/studio/OvikTweenButton.h"

using Duskwarden::Model::BroadcastTypeExtension;
using Duskwarden::Model::ZuE_YVLIVE_CONCEPT_TYPE;
using SettingView = BroadcastSettingView;

// Covers both setting views, so one call makes the types, their click methods and their templates
// known. The names are plain strings: renaming a C++ method does not change the name it is
// registered under.
void RegisterBroadcastSettingViews() {
    pf::TypeRegistry::Register<BroadcastSettingView, BigPopUpView>("BroadcastSettingView")
        .Method("OnClickRegistRoomButton", &BroadcastSettingView::OnClickRegistRoomButton)
        .Method("OnClickReleseRoomButton", &BroadcastSettingView::OnClickReleseRoomButton);
    pf::TypeRegistry::Register<ReadyRoomSettingView, BigPopUpView>("ReadyRoomSettingView")
        .Method("OnClickCreateRoomButton", &ReadyRoomSettingView::OnClickCreateRoomButton);
    pf::RegisterTemplate(BroadcastSettingView::TEMPLATE_NAME, &BroadcastSettingView::BuildTemplate);
    pf::RegisterTemplate(ReadyRoomSettingView::TEMPLATE_NAME, &ReadyRoomSettingView::BuildTemplate);
}

namespace {

constexpr const char* kSettingViewRegister = "[BroadcastSettingView.OnClickRegistRoomButton]";
constexpr pf::Color32 kSettingViewRowFont{227, 227, 227, 255};

// The concept a toggle stands for, from its ButtonProperty; none without one
// or for a number that is no concept.
std::optional<ZuE_YVLIVE_CONCEPT_TYPE> SettingViewConceptOf(const pf::ui::Toggle* toggle) {
    // A null toggle is accepted and gives no concept, so callers can pass an empty Ref's pointer.
    // The number is a plain int and is checked against the enumeration before the cast.
    const auto* property = toggle ? toggle->GetComponent<ButtonProperty>() : nullptr;
    if (!property || !PfEnumTable(ZuE_YVLIVE_CONCEPT_TYPE{}).IsDefinedNumber(property->optionNumber))
        return std::nullopt;
    return static_cast<ZuE_YVLIVE_CONCEPT_TYPE>(property->optionNumber);
}

// The sort key for the toggles. One without a ButtonProperty gets 0 and so comes before every
// positive number.
int SettingViewOptionNumber(const pf::Ref<pf::ui::Toggle>& toggle) {
    const auto* property = toggle ? toggle->GetComponent<ButtonProperty>() : nullptr;
    return property ? property->optionNumber : 0;
}

} // namespace

const std::vector<int>& SettingView::broadcastLangaugeList() {
    // The order is the display order only. Each row's callback stores its code and not its index,
    // so moving a row does not change what it selects.
    static const std::vector<int> rows = {1, 3, 10, 9, 2, 4, 6, BroadcastTypeExtension::ETC_LANGUAGE};
    return rows;
}

// ---------------------------------------------------------------- the template and creation

void SettingView::BuildTemplate(pf::SceneObject& root) {
    using namespace yvlive_templates;
    // The object names and their nesting must match the paths in FindControls, which looks for
    // "Input_Title/Label_Count" and the like.
    Caption(*Input(root, "Input_Title", 0, 200)->gameObject(), "Label_Count", 300, 0, 11);
    Caption(*Input(root, "Input_Platform", 0, 130)->gameObject(), "Label_Count", 300, 0, 11);
    Input(root, "Input_Address", 0, 60);
    OvikComboBox* combo = Combo(root, "ComboBox_Language", 0, -10, 240, 40);
    Place(*combo->gameObject(), "Deco_Close", 110, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(13);
    Place(*combo->gameObject(), "Deco_Open", 110, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(13);
    pf::SceneObject* concepts = Place(root, "Concept", -300, -100);
    for (ZuE_YVLIVE_CONCEPT_TYPE type : BroadcastSettingRules::Concepts()) {
        const int number = static_cast<int>(type);
        const std::string name = "Toggle_" + BroadcastSettingRules::ConceptName(type);
        auto* box = Hit<pf::ui::Sprite>(*concepts, name.c_str(), float((number - 1) % 4) * 150.f,
                                        -float((number - 1) / 4) * 50.f, 140, 40, 10);
        auto* check = Place(*box->gameObject(), "Check", -50, 0)->AddComponent<pf::ui::Sprite>();
        check->SetDepth(11);
        auto* toggle = box->gameObject()->AddComponent<pf::ui::Toggle>();
        toggle->activeSprite = pf::Ref<pf::ui::Widget>(check);
        // This number is the link from toggle to concept that the view reads back; the object's
        // name is not parsed.
        box->gameObject()->AddComponent<ButtonProperty>()->optionNumber = number;
        Caption(*box->gameObject(), "Label", 10, 0, 11);
    }
    Button(root, "Btn_Register", -150, -260, 10);
    Button(root, "Btn_Release", 150, -260, 10);
    // FindControls looks for an OvikTweenButton on these two objects, so it is added on top of
    // what Button() creates.
    for (const char* name : {"Btn_Register", "Btn_Release"})
        root.transform()->Find(name)->gameObject()->AddComponent<OvikTweenButton>();
    root.AddComponent<BroadcastSettingView>()->category = BigPopupCategory::BroadcastSettingView;
}

// Resolves the controls by path below this view. The code that uses the inputs, labels, combo box
// and buttons tests them first, so a missing one turns off its own part of the form and leaves the
// rest working.
void SettingView::FindControls() {
    pf::Transform* self = transform();
    titleInput = pf::Ref<pf::ui::InputField>(ZuObjectFinder::FindComponent<pf::ui::InputField>(self, "Input_Title"));
    titleCountLable = pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Input_Title/Label_Count"));
    platformInput = pf::Ref<pf::ui::InputField>(ZuObjectFinder::FindComponent<pf::ui::InputField>(self, "Input_Platform"));
    platformCountLabel =
        pf::Ref<pf::ui::Label>(ZuObjectFinder::FindComponent<pf::ui::Label>(self, "Input_Platform/Label_Count"));
    addressInput = pf::Ref<pf::ui::InputField>(ZuObjectFinder::FindComponent<pf::ui::InputField>(self, "Input_Address"));
    languageComboBox = pf::Ref<OvikComboBox>(ZuObjectFinder::FindComponent<OvikComboBox>(self, "ComboBox_Language"));
    closeDeco = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "ComboBox_Language/Deco_Close"));
    openDeco = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(self, "ComboBox_Language/Deco_Open"));
    // Emptied first, so that a second run would not list each toggle twice.
    conceptToggleList.clear();
    if (pf::SceneObject* concepts = ZuObjectFinder::FindChild(self, "Concept"))
        for (pf::ui::Toggle* toggle : concepts->GetComponentsInChildren<pf::ui::Toggle>(true))
            conceptToggleList.emplace_back(toggle);
    registButton = pf::Ref<OvikTweenButton>(ZuObjectFinder::FindComponent<OvikTweenButton>(self, "Btn_Register"));
    releaseButton = pf::Ref<OvikTweenButton>(ZuObjectFinder::FindComponent<OvikTweenButton>(self, "Btn_Release"));
}

// Wires the controls once. FindControls has to come first, as everything below works on the Refs
// it fills. The callbacks hold a Ref to the view and test it before use, because a control may
// still fire when the view is gone.
void SettingView::Awake() {
    FindControls();
    pf::Ref<SettingView> self(this);
    if (OvikComboBox* combo = languageComboBox.Get()) {
        combo->Init();
        combo->SetMaxRow(5);
        combo->SetFontSize(20);
        combo->SetFontColor(kSettingViewRowFont);
        // Each row captures its own code by value. The third row, for example, stores 10 in
        // languageCode, not its index 2.
        for (int code : broadcastLangaugeList())
            combo->AddItem(
                BroadcastTypeExtension::ConvertLanguageDesc(code),
                [self, code] {
                    if (self) self->languageCode = code;
                },
                pf::ui::LabelAlignment::Center);
        // The two callbacks mirror each other, so after either one exactly one of the decorations
        // is showing.
        combo->SetSubEvent(
            [self] {
                if (!self) return;
                ZuUIComponent::SetActive(self->closeDeco.Get(), false);
                ZuUIComponent::SetActive(self->openDeco.Get(), true);
            },
            [self] {
                if (!self) return;
                ZuUIComponent::SetActive(self->closeDeco.Get(), true);
                ZuUIComponent::SetActive(self->openDeco.Get(), false);
            });
    }
    // The starting state equals what the second callback above leaves behind.
    if (closeDeco) closeDeco->SetActive(true);
    if (openDeco) openDeco->SetActive(false);
    // Concept order matters twice: MakeConceptList joins names in this order, and
    // SetPreviousRoomSetting gives the places under the limit to the earliest toggles. The sort is
    // stable, so toggles with equal numbers keep the order in which they were found.
    std::stable_sort(conceptToggleList.begin(), conceptToggleList.end(),
                     [](const pf::Ref<pf::ui::Toggle>& a, const pf::Ref<pf::ui::Toggle>& b) {
                         return SettingViewOptionNumber(a) < SettingViewOptionNumber(b);
                     });
    for (const pf::Ref<pf::ui::Toggle>& toggle : conceptToggleList) {
        pf::Ref<pf::ui::Toggle> which = toggle;
        // The callback passes on the toggle that changed, since that is the one switched off when
        // the limit is passed.
        toggle->onChange.emplace_back([self, which] {
            if (self) self->OnChangeConceptToggle(which.Get());
        });
    }
    struct Field {
        pf::Ref<pf::ui::InputField> input;
        InputType kind;
    };
    for (const Field& field : {Field{titleInput, InputType::Title}, Field{platformInput, InputType::Platform},
                               Field{addressInput, InputType::Address}}) {
        pf::ui::InputField* input = field.input.Get();
        if (!input) continue;
        const InputType kind = field.kind;
        input->onSubmit.emplace_back([self, kind] {
            if (!self) return;
            // The input is taken from the view again by its kind, so the callback keeps no raw
            // pointer to it.
            pf::ui::InputField* which = kind == InputType::Title      ? self->titleInput.Get()
                                        : kind == InputType::Platform ? self->platformInput.Get()
                                                                      : self->addressInput.Get();
            self->InputSubmit(which, kind);
        });
    }
    // Only the title and the platform have a byte limit and a count; the address gets no change
    // callback. The cut inside CountBytes does not raise the change again, so this cannot loop.
    if (pf::ui::InputField* input = titleInput.Get())
        input->onChange.emplace_back([self] {
            if (self) CountBytes(self->titleInput.Get(), self->titleCountLable.Get(), TITLE_MAX_COUNT);
        });
    if (pf::ui::InputField* input = platformInput.Get())
        input->onChange.emplace_back([self] {
            if (self) CountBytes(self->platformInput.Get(), self->platformCountLabel.Get(), PLATFORM_MAX_COUNT);
        });
    if (OvikTweenButton* button = registButton.Get())
        button->AddClickCallback(pf::ui::EventDelegate([self] {
            if (self) self->OnClickRegistRoomButton();
        }));
    if (OvikTweenButton* button = releaseButton.Get())
        button->AddClickCallback(pf::ui::EventDelegate([self] {
            if (self) self->OnClickReleseRoomButton();
        }));
}

void SettingView::CountBytes(pf::ui::InputField* input, pf::ui::Label* label, int maxByte) {
    // The count is taken after the cut, so the label never shows more than the limit: 26 Hangul
    // syllables typed into the title read "50/50 byte". Without an input it shows 0.
    const int count = BroadcastSettingRules::LimitInputBytes(input, maxByte);
    if (label) label->SetText(pf::Format(titleCountingFormat, count, maxByte));
}

// ---------------------------------------------------------------- opening

void SettingView::RequestData(std::function<void(bool)> callback) {
    // The load reports no result, so the answer is true once it calls back. The room itself does
    // not travel through here: UpdateUI fetches it from the manager.
    ZuBroadcastManager::Instance().LoadMyBroadcastRoom([callback = std::move(callback)] {
        if (callback) callback(true);
    });
}

// Puts every control back to its default and then lets UpdateUI lay the saved room over it; in the
// other order the defaults would wipe the room out. The title, platform and address members are
// left alone, because the register click reads them from the inputs again.
void SettingView::OnOpen() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    const std::string nickname = player && player->p_user() ? player->p_user()->nickname : std::string();
    // Passing true raises the input's change, so the count label follows and a greeting made too
    // long by the nickname is cut at once.
    if (pf::ui::InputField* input = titleInput.Get())
        input->Set(LocalizationDB::StringFormat("VOZU_YVLive_BCSetting_Title_Guide", nickname), true);
    if (pf::ui::InputField* input = platformInput.Get()) input->Set(std::string(), true);
    if (pf::ui::InputField* input = addressInput.Get()) input->Set(std::string(), true);
    concept_.clear();
    const int current = static_cast<int>(LocalizationDB::language);
    SelectLanguageRow(BroadcastTypeExtension::ConvertLanguageDesc(current));
    // Set after the row is selected, so the code ends up as the game's own language whatever the
    // row's callback may have stored.
    languageCode = current;
    // SetPreviousRoomSetting only switches toggles on and counts those already on. Ticks left from
    // an earlier opening would otherwise stay and use up places under the limit.
    for (const pf::Ref<pf::ui::Toggle>& toggle : conceptToggleList)
        if (toggle) toggle->Set(false, false);
    UpdateUI();
}

void SettingView::SelectLanguageRow(const std::string& text) {
    if (OvikComboBox* combo = languageComboBox.Get()) combo->SelectItem(text);
}

void SettingView::UpdateUI() {
    if (!isOpend) return;
    ZuBroadcastManager& manager = ZuBroadcastManager::Instance();
    // With no saved room the defaults written by OnOpen stay in place.
    if (const auto& saved = manager.p_savedMyRoom()) SetPreviousRoomSetting(*saved);
    SetEnable(releaseButton.Get(), manager.IsExistMyRoom());
}

// Copies a room into the controls. Raising the change on the inputs brings the count labels up to
// date and applies the byte limits to the stored texts as well.
void SettingView::SetPreviousRoomSetting(const BroadcastRoom& room) {
    if (pf::ui::InputField* input = titleInput.Get()) input->Set(room.title, true);
    if (pf::ui::InputField* input = platformInput.Get()) input->Set(room.platformType, true);
    if (pf::ui::InputField* input = addressInput.Get()) input->Set(room.webAddress, true);
    // The room holds its language as text, so this uses the string_view overload, where OnOpen
    // uses the one taking a number.
    SelectLanguageRow(BroadcastTypeExtension::ConvertLanguageDesc(std::string_view(room.langCode)));
    const std::vector<ZuE_YVLIVE_CONCEPT_TYPE> named = BroadcastSettingRules::ReadConcepts(room.concept_);
    // The count starts from the toggles already on, as they take up places too.
    int on = 0;
    for (const pf::Ref<pf::ui::Toggle>& toggle : conceptToggleList)
        if (toggle && toggle->Value()) ++on;
    for (const pf::Ref<pf::ui::Toggle>& toggle : conceptToggleList) {
        const auto type = SettingViewConceptOf(toggle.Get());
        // Passes over a toggle without a valid concept, one that is already on and therefore
        // counted, and one the room does not name.
        if (!type || toggle->Value() || std::find(named.begin(), named.end(), *type) == named.end()) continue;
        // Checked before the toggle is switched on. With three on, the next makes 4 and is
        // allowed; the one after would make 5 and ends the loop, since no later toggle could fit
        // either.
        if (!BroadcastSettingRules::WithinConceptLimit(on + 1)) break;
        toggle->Set(true, false);
        ++on;
    }
}

void SettingView::SetEnable(OvikTweenButton* button, bool active) {
    if (!button) return;
    // Clickability and grey look are set together, so a disabled button also looks disabled.
    button->isEnable(active);
    button->GrayScale(!active);
}

// ---------------------------------------------------------------- the concepts and the inputs

void SettingView::OnChangeConceptToggle(pf::ui::Toggle* toggle) {
    if (!toggle) {
        ZuLogger::LogError("[BroadcastSettingView.OnChangeConceptToggle] selectToggle is Null");
        return;
    }
    if (conceptToggleList.empty()) {
        ZuLogger::LogError("[BroadcastSettingView.OnChangeConceptToggle] conceptToggleList is Null or Empty");
        return;
    }
    int on = 0;
    for (const pf::Ref<pf::ui::Toggle>& each : conceptToggleList) {
        if (!each || !each->Value()) continue;
        // Counts the toggles that are on, the new one included, and acts on reaching the fifth.
        if (!BroadcastSettingRules::WithinConceptLimit(++on)) {
            ZuLogger::Log("[BroadcastSettingView.OnChangeConceptToggle] Check Over ==> Max 5");
            // Switches off the toggle the player just changed, not the fifth in the list, so
            // earlier choices survive. With 1, 2, 3 and 5 on, ticking 4 clears 4 and leaves 5.
            toggle->Set(false, false);
            return;
        }
    }
}

std::string SettingView::MakeConceptList() const {
    if (conceptToggleList.empty()) {
        ZuLogger::Log("[BroadcastSettingView.MakeConceptList] conceptToggleList is Empty");
        return std::string();
    }
    // Toggles that are on but carry no valid concept are left out, so the text names real concepts
    // only.
    std::vector<ZuE_YVLIVE_CONCEPT_TYPE> on;
    for (const pf::Ref<pf::ui::Toggle>& toggle : conceptToggleList)
        if (toggle && toggle->Value())
            if (auto type = SettingViewConceptOf(toggle.Get())) on.push_back(*type);
    return BroadcastSettingRules::ConceptText(on);
}

// Stores the submitted text in the member for its kind; an unknown kind changes nothing.
void SettingView::InputSubmit(pf::ui::InputField* input, InputType kind) {
    if (!input) return;
    switch (kind) {
    case InputType::Title: title = input->Value(); break;
    case InputType::Platform: platform = input->Value(); break;
    case InputType::Address: address = input->Value(); break;
    default: break;
    }
}

// ---------------------------------------------------------------- register and remove

void SettingView::OnClickRegistRoomButton() {
    // Read from the inputs again, because text that was typed but not submitted has not reached
    // the members through InputSubmit.
    title = titleInput ? titleInput->Value() : std::string();
    platform = platformInput ? platformInput->Value() : std::string();
    address = addressInput ? addressInput->Value() : std::string();
    concept_ = MakeConceptList();
    ZuBroadcastManager& manager = ZuBroadcastManager::Instance();
    // Comes before the entry checks, so a player who is no streamer gets a log line and no box
    // about the entries.
    if (!manager.IsStreamer()) {
        ZuLogger::LogError(std::string(kSettingViewRegister) + " User is Not Streamer");
        return;
    }
    // CheckEntries has already logged the refusal and shown its box, so nothing more is needed
    // here.
    if (!BroadcastSettingRules::CheckEntries(kSettingViewRegister, title, platform, address)) return;
    const BroadcastRoom room = BroadcastSettingRules::MakeRoom(
        title, platform, address, BroadcastTypeExtension::ConvertAppLanguage(languageCode), concept_);
    // The callback captures nothing of the view and looks the player up when it runs, so it does
    // not depend on the form still being open.
    manager.CreateRoom(room, [] {
        if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->broadcastAlarmOff = false;
    });
}

void SettingView::OnClickReleseRoomButton() {
    // Sets the alarm flag the opposite way from registering. Whether a room exists is not tested
    // here: UpdateUI sets the button's state from that.
    ZuBroadcastManager::Instance().ReleaseRoom([] {
        if (ZuPlayerInfo* player = ZuPlayerInfo::Instance()) player->broadcastAlarmOff = true;
    });
}
