/*
 * Builds, fills and reads the form through which a streamer lists a broadcast. BuildTemplate lays
 * out named objects, and _OnCreate finds them again by those names and hooks up the handlers, so
 * the two have to change together. On opening, _SetData resets the form, lays the saved room over
 * it and refreshes the byte counters. Edits pass through the shared limits, while the chosen
 * language is kept in _language and the ticks live in the scene objects themselves. Registering
 * gathers these into one room record; registering and removing share the completion function made
 * by AfterServer.
 */
#include "features/spectator/broadcast/ZuUIL_YVLive_SettingPopup.h"

#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/text/StringUtil.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/User.h"
#include "features/spectator/broadcast/ZuBroadcastManager.h"
#include "features/spectator/broadcast/ZuUIL_YVLive.h"
#include "platform/engine/SceneObject.h"
#include "platform/lib/TextUtil.h"
#include "platform/ui/Grid.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "features/spectator/broadcast/YVLiveTemplateParts.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"
#include "ui/studio/ZuUIComboBox.h"
#include "ui/widgets/ZuEnumObject.h"

using Duskwarden::Model::BroadcastTypeExtension;
using Popup = ZuUIL_YVLive_SettingPopup;

namespace {

// Used for this popup's own log line and also handed to CheckEntries, so both carry the same
// origin.
constexpr const char* kSettingPopupRegister = "[ZuUIL_YVLive_SettingPopup.OnClick_Btn_RegisterRoom]";

// Gives null when either the player info or its user record is absent; Clear then formats the
// default title with an empty nickname.
const Duskwarden::Model::User* SettingPopupUser() {
    ZuPlayerInfo* player = ZuPlayerInfo::Instance();
    return player && player->p_user() ? player->p_user().get() : nullptr;
}

} // namespace

// ---------------------------------------------------------------- a conceptType box

bool Popup::YVLive_Concept::IsOnCheck() const { return checkObj && checkObj->ActiveSelf(); }
std::string Popup::YVLive_Concept::GetTypeToString() const { return BroadcastSettingRules::ConceptName(type); }
// The mark's active flag is the only record of a tick: IsOnCheck reads back what is set here. That
// is why this can be const, as the entry itself does not change.
void Popup::YVLive_Concept::Check(bool on) const { ZuUIComponent::SetActive(checkObj.Get(), on); }

// ---------------------------------------------------------------- the template and creation

void Popup::BuildTemplate(pf::SceneObject& root) {
    using yvlive_templates::Button;
    using yvlive_templates::Caption;
    using yvlive_templates::Hit;
    using yvlive_templates::Place;
    root.AddComponent<pf::ui::Panel>();
    Caption(root, "Label_YVLiveSettingTitle", 0, 300, 10);
    pf::SceneObject* title = Place(root, "Title", 0, 220);
    Caption(*title, "Label_Title", -400, 0, 10);
    // The byte counter hangs under the input's object rather than under Title, and _OnCreate
    // descends the same way to find it.
    Caption(*yvlive_templates::Input(*title, "Input_Title", 0, 0)->gameObject(), "Label_Byte", 300, 0, 11);
    pf::SceneObject* info = Place(root, "Info", 0, 120);
    Caption(*info, "Label_Title", -400, 0, 10);
    pf::SceneObject* platform = yvlive_templates::Input(*info, "Input_Platform", 0, 0)->gameObject();
    Caption(*platform, "Label_Platform", -200, 0, 11);
    Caption(*platform, "Label_Byte", 300, 0, 11);
    Caption(*yvlive_templates::Input(*info, "Input_Address", 0, -50)->gameObject(), "Label_Address", -200, 0, 11);
    pf::SceneObject* combo = ZuUIComboBox::BuildTemplate(*info, "ComboBox_Language", 0, -100, 240, 8, 12);
    Caption(*combo, "Label_Language", -200, 0, 11);
    Caption(root, "Label_Desc", 0, -20, 10);
    pf::SceneObject* conceptType = Place(root, "Concept", 0, -100);
    Caption(*conceptType, "Label_Concept", -400, 0, 10);
    Caption(*conceptType, "Label_ConceptDesc", -400, -30, 10);
    pf::SceneObject* grid = Place(*conceptType, "Grid", -300, -60);
    auto* layout = grid->AddComponent<pf::ui::Grid>();
    // Cells of 150 by 50 around boxes of 140 by 40 leave 10 units between neighbours. With four to
    // a line, the fifth concept starts the second row.
    layout->cellWidth = 150.f;
    layout->cellHeight = 50.f;
    layout->maxPerLine = 4;
    // One box per concept, in the order of Concepts(). The names count from 1, so index 0 becomes
    // Concept_1, but _OnCreate pairs boxes with concepts by child position and not by name.
    for (std::size_t i = 0; i < BroadcastSettingRules::Concepts().size(); ++i) {
        const std::string name = "Concept_" + std::to_string(i + 1);
        pf::SceneObject* box = Hit<pf::ui::Sprite>(*grid, name.c_str(), 0, 0, 140, 40, 10)->gameObject();
        Place(*box, "Sprite_Check", -50, 0)->AddComponent<pf::ui::Sprite>()->SetDepth(11);
        Caption(*box, "Label", 10, 0, 11);
    }
    Button(root, "Btn_Register", -150, -280, 10);
    Button(root, "Btn_Release", 150, -280, 10);
    // Added last, when the children that _OnCreate looks up are already in place.
    root.AddComponent<ZuUIL_YVLive_SettingPopup>();
}

void Popup::_OnCreate() {
    pf::SceneObject* go = gameObject();
    ZuUIManager& ui = ZuUIManager::Instance();
    auto text = [](const char* key) { return LocalizationDB::Dynamic(key); };
    ui.SetUILabel(go, "Label_YVLiveSettingTitle", text("VOZU_YVLive_BCSetting_Head"), false);
    // Label_Title and Label_Byte each occur under both Title and Info, so the search is made
    // inside one branch at a time; a search from the root could not tell them apart.
    if (pf::SceneObject* title = ZuObjectFinder::FindChild(go, "Title")) {
        ui.SetUILabel(title, "Label_Title", text("VOZU_YVLive_BCSetting_Title"), false);
        ZuObjectFinder::FindComponent(title, "Input_Title", _titleInput, false);
        if (pf::SceneObject* input = ZuObjectFinder::FindChild(title, "Input_Title"))
            ZuObjectFinder::FindComponent(input, "Label_Byte", _titleByteLabel, false);
    }
    if (pf::SceneObject* info = ZuObjectFinder::FindChild(go, "Info")) {
        ui.SetUILabel(info, "Label_Title", text("VOZU_YVLive_BCSetting_Info"), false);
        ZuObjectFinder::FindComponent(info, "Input_Platform", _platformInput, false);
        if (pf::SceneObject* input = ZuObjectFinder::FindChild(info, "Input_Platform")) {
            ui.SetUILabel(input, "Label_Platform", text("VOZU_YVLive_BCSetting_Platform"), false);
            ZuObjectFinder::FindComponent(input, "Label_Byte", _platformByteLabel, false);
        }
        ZuObjectFinder::FindComponent(info, "Input_Address", _addressInput, false);
        if (pf::SceneObject* input = ZuObjectFinder::FindChild(info, "Input_Address"))
            ui.SetUILabel(input, "Label_Address", text("VOZU_YVLive_BCSetting_URL"), false);
        ZuObjectFinder::FindComponent(info, "ComboBox_Language", _languageComboBox, false);
        if (pf::SceneObject* combo = ZuObjectFinder::FindChild(info, "ComboBox_Language"))
            ui.SetUILabel(combo, "Label_Language", text("VOZU_YVLive_BCSetting_Language"), false);
    }
    ui.SetUILabel(go, "Label_Desc", text("VOZU_YVLive_BCSetting_Duration_Guide"), false);
    // The handlers are stored in other objects, so each captures this reference and tests it
    // before calling into the popup.
    pf::Ref<Popup> self(this);
    if (pf::SceneObject* conceptType = ZuObjectFinder::FindChild(go, "Concept")) {
        ui.SetUILabel(conceptType, "Label_Concept", text("VOZU_YVLive_BCSetting_Tag"), false);
        ui.SetUILabel(conceptType, "Label_ConceptDesc", text("VOZU_YVLive_BCSetting_Tag_Guide"), false);
        if (pf::SceneObject* grid = ZuObjectFinder::FindChild(conceptType, "Grid")) {
            pf::Transform* gridTransform = grid->transform();
            // The index is used on both the grid's children and the concept table, so the shorter
            // one sets the count: 6 boxes against 8 concepts would give 6 entries.
            const std::size_t boxes = std::min<std::size_t>(gridTransform->ChildCount(), BroadcastSettingRules::Concepts().size());
            for (std::size_t i = 0; i < boxes; ++i) {
                pf::SceneObject* box = gridTransform->GetChild(static_cast<int>(i))->gameObject();
                YVLive_Concept entry;
                entry.type = BroadcastSettingRules::Concepts()[i];
                entry.checkObj = pf::Ref<pf::SceneObject>(ZuObjectFinder::FindChild(box, "Sprite_Check"));
                // Captures the index, not the address of the entry: _conceptList is still growing
                // and may move its elements. Each pass appends exactly one entry, so i is also the
                // entry's position in the list.
                ZuUIButton::EventClick(box, [self, i] {
                    if (self) self->OnClick_Btn_Concept(i);
                });
                ui.SetUILabel(box, "Label", BroadcastTypeExtension::FromDesc(static_cast<int>(entry.type)), false);
                _conceptList.push_back(std::move(entry));
            }
        }
    }
    if (pf::SceneObject* reg = ZuUIButton::EventClick(go, "Btn_Register", [self] {
            if (self) self->OnClick_Btn_RegisterRoom();
        }))
        ui.SetUILabel(reg, "Label", text("VOZU_YVLive_BCSetting_Releasebtn"), false);
    // Kept in a member, unlike the register button, because _SetData switches it on or off at each
    // opening.
    _releaseBtn = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(go, "Btn_Release", [self] {
        if (self) self->OnClick_Btn_ReleaseRoom();
    }));
    if (pf::SceneObject* release = _releaseBtn.Get())
        ui.SetUILabel(release, "Label", text("VOZU_YVLive_BCSetting_Removebtn"), false);
    pf::Ref<Popup> me(this);
    // Appended to the input's handler list, so handlers already there stay. Each change applies
    // the byte limit again and rewrites the counter.
    if (pf::ui::InputField* input = _titleInput.Get()) input->onChange.emplace_back([me] {
        if (me) me->UpdateTitleLabel();
    });
    if (pf::ui::InputField* input = _platformInput.Get()) input->onChange.emplace_back([me] {
        if (me) me->UpdatePlatformLabel();
    });
}

void Popup::Start() {
    if (pf::ui::InputField* input = _platformInput.Get())
        input->SetDefaultText(LocalizationDB::Dynamic("VOZU_YVLive_BCSetting_Platform_Guide"));
    if (ZuUIComboBox* combo = _languageComboBox.Get()) {
        std::vector<ZuUIComboBox::Entry> entries;
        // Runs up to and including Etc, so Etc can be picked as well. This relies on the enum
        // values being consecutive from Korean to Etc; a gap would put an undefined value in the
        // list.
        for (int value = static_cast<int>(ZuE_BROADCAST_LANGUAGE::Korean); value <= static_cast<int>(ZuE_BROADCAST_LANGUAGE::Etc);
             ++value) {
            const auto language = static_cast<ZuE_BROADCAST_LANGUAGE>(value);
            entries.push_back(std::make_shared<ZuUIComboBox::ZuDropDownData>(dw::EnumObject::Make(language),
                                                                             BroadcastTypeExtension::FromDesc(language)));
        }
        pf::Ref<Popup> self(this);
        // The initial selection comes from _language, so a language set before the entries were
        // supplied is not lost.
        combo->SetData(dw::EnumObject::Make(_language), entries, [self](const dw::EnumRef& type) {
            // An empty selection, or one that does not hold a broadcast language, leaves the
            // current language unchanged.
            if (!self || !type) return;
            if (auto language = type->As<ZuE_BROADCAST_LANGUAGE>()) self->ChangeLangeage(*language);
        });
    }
}

// ---------------------------------------------------------------- opening

void Popup::_SetData(const std::any&) {
    // The order matters. SetPreviousRoomSetting only adds ticks, so the old ones must be cleared
    // first, and the counters are refreshed last so that they describe the final text.
    Clear();
    if (const auto& saved = ZuBroadcastManager::Instance().p_savedMyRoom()) SetPreviousRoomSetting(*saved);
    UpdateTitleLabel();
    UpdatePlatformLabel();
    // Two separate questions: a saved room fills the form, but only a room that exists now makes
    // removal available. The button can therefore be grey above a filled form.
    const bool listed = ZuBroadcastManager::Instance().IsExistMyRoom();
    if (pf::SceneObject* release = _releaseBtn.Get())
        if (auto* button = release->GetComponent<ZuUIButton>()) {
            button->Enable(listed);
            button->GrayScale(!listed);
        }
}

void Popup::Clear() {
    const Duskwarden::Model::User* user = SettingPopupUser();
    // The default title is a localized pattern with the user's nickname put in.
    if (pf::ui::InputField* input = _titleInput.Get())
        input->Set(LocalizationDB::StringFormat("VOZU_YVLive_BCSetting_Title_Guide", user ? user->nickname : std::string()),
                   false);
    if (pf::ui::InputField* input = _platformInput.Get()) input->Set(std::string(), false);
    if (pf::ui::InputField* input = _addressInput.Get()) input->Set(DEFAULT_ADDRESS, false);
    for (const YVLive_Concept& entry : _conceptList) entry.Check(false);
    // Starts from the game's own language; a saved room may replace it afterwards.
    ChangeLangeage(BroadcastTypeExtension::ToBroadCastLanguage(LocalizationDB::language));
}

void Popup::SetPreviousRoomSetting(const BroadcastRoom& room) {
    if (pf::ui::InputField* input = _titleInput.Get()) input->Set(room.title, false);
    if (pf::ui::InputField* input = _platformInput.Get()) input->Set(room.platformType, false);
    if (pf::ui::InputField* input = _addressInput.Get()) input->Set(room.webAddress, false);
    // Etc is the fallback for a code that matches no language, which is why the loop below stops
    // before it. Should two languages share a code, the later one wins.
    ZuE_BROADCAST_LANGUAGE language = ZuE_BROADCAST_LANGUAGE::Etc;
    for (int value = static_cast<int>(ZuE_BROADCAST_LANGUAGE::Korean); value < static_cast<int>(ZuE_BROADCAST_LANGUAGE::Etc);
         ++value)
        if (BroadcastTypeExtension::ToAppLanguage(static_cast<ZuE_BROADCAST_LANGUAGE>(value)) == room.langCode)
            language = static_cast<ZuE_BROADCAST_LANGUAGE>(value);
    ChangeLangeage(language);
    // Expects the boxes to be cleared beforehand. A saved concept without a box in the grid is
    // passed over.
    for (ZuE_YVLIVE_CONCEPT_TYPE type : BroadcastSettingRules::ReadConcepts(room.concept_))
        for (const YVLive_Concept& entry : _conceptList)
            if (entry.type == type) entry.Check(true);
}

void Popup::ChangeLangeage(ZuE_BROADCAST_LANGUAGE language) {
    // Registration reads this field and not the combo box, so the choice holds even if the combo
    // box was not found.
    _language = language;
    if (ZuUIComboBox* combo = _languageComboBox.Get()) combo->SetSelectItem(dw::EnumObject::Make(language));
}

// ---------------------------------------------------------------- the limits and the boxes

void Popup::LimitInput(pf::ui::InputField* input, pf::ui::Label* byteLabel, int maxByte) {
    if (!input) return;
    // The limit is applied before the value is read for the counter, so the label reports the text
    // that remains and not what was typed.
    BroadcastSettingRules::LimitInputBytes(input, maxByte);
    ZuUIComponent::SetLabel(byteLabel, StringUtil::GetByte(input->Value(), maxByte));
}

void Popup::UpdateTitleLabel() { LimitInput(_titleInput.Get(), _titleByteLabel.Get(), TITLE_MAX_BYTE); }
void Popup::UpdatePlatformLabel() { LimitInput(_platformInput.Get(), _platformByteLabel.Get(), PLATFORM_MAX_BYTE); }

void Popup::OnClick_Btn_Concept(std::size_t entry) {
    // Guards the index before it is used on the list.
    if (entry >= _conceptList.size()) return;
    const YVLive_Concept& box = _conceptList[entry];
    // Unticking comes before the limit test, so a box can be cleared even when the limit is
    // reached.
    if (box.IsOnCheck()) {
        box.Check(false);
        return;
    }
    int ticked = 0;
    for (const YVLive_Concept& other : _conceptList) ticked += other.IsOnCheck() ? 1 : 0;
    // Counts the box as if already ticked: with three ticked it asks about 4, which is allowed;
    // with four it asks about 5, and the box stays clear.
    if (BroadcastSettingRules::WithinConceptLimit(ticked + 1)) box.Check(true);
}

std::string Popup::GetConceptList() const {
    std::vector<ZuE_YVLIVE_CONCEPT_TYPE> ticked;
    // Walks the list and not the order of clicks, so ticking the third box and then the first
    // still gives the first concept first.
    for (const YVLive_Concept& entry : _conceptList)
        if (entry.IsOnCheck()) ticked.push_back(entry.type);
    return BroadcastSettingRules::ConceptText(ticked);
}

// ---------------------------------------------------------------- register and remove

std::function<void()> Popup::AfterServer() {
    // The returned function runs later, when the popup may be gone. The screen and its list are
    // therefore looked up at that moment, and the rows are rebuilt whether or not the popup is
    // still there to close.
    pf::Ref<Popup> self(this);
    return [self] {
        if (auto* screen = ZuUIManager::Instance().p_yvLive())
            if (ZuUIL_YVLivePart_YVLive* list = screen->p_partYVLive()) list->UpdateRooms();
        if (self) self->Close();
    };
}

void Popup::OnClick_Btn_RegisterRoom() {
    ZuBroadcastManager& manager = ZuBroadcastManager::Instance();
    // Tested before the entries are read; a user who is not a streamer gets only a log line, and
    // the popup stays open.
    if (!manager.IsStreamer()) {
        ZuLogger::Log(std::string(kSettingPopupRegister) + " User is Not Streamer");
        return;
    }
    // An input that was not found counts as empty text, so it goes through the same check as a
    // field left blank.
    const std::string title = _titleInput ? _titleInput->Value() : std::string();
    const std::string platform = _platformInput ? _platformInput->Value() : std::string();
    const std::string address = _addressInput ? _addressInput->Value() : std::string();
    if (!BroadcastSettingRules::CheckEntries(kSettingPopupRegister, title, platform, address)) return;
    const BroadcastRoom room = BroadcastSettingRules::MakeRoom(
        title, platform, address, BroadcastTypeExtension::ToAppLanguage(_language), GetConceptList());
    // The popup is not closed here but by the completion function, so the entries remain in view
    // while the request is under way.
    manager.CreateRoom(room, AfterServer());
}

// Needs nothing from the form, so unsaved edits play no part in a removal.
void Popup::OnClick_Btn_ReleaseRoom() { ZuBroadcastManager::Instance().ReleaseRoom(AfterServer()); }
