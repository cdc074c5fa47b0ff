/*
 * Builds the account-transfer popup in code and switches between its screens. BuildChildren lays
 * out one child object per screen under a name from kScreenNames, and the host's _OnCreate finds
 * the screens by those same names. The host's Show closes a current screen of another type,
 * records the new one and calls that screen's Show, which binds widgets through _SetUI; ChangeUI
 * leads from a screen back to the host. The host keeps the check result, and screens read it
 * through their reference to the host. Creation must come before showing, because creating hides
 * the object.
 */
#include "startup/ZuUIS_TransferAccount.h"

#include <cstddef>
#include <utility>

#include "core/app/ZuObjectFinder.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "net/api/TransferAccountApi.h"
#include "platform/engine/Application.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"
#include "startup/ZuUIS_TransferAccount_CodeEnter.h"
#include "startup/ZuUIS_TransferAccount_CodeIssue.h"
#include "startup/ZuUIS_TransferAccount_Screens.h"
#include "startup/ZuUIS_TransferAccount_SelectUserAccount.h"
#include "ui/TemplateParts.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Provider = Duskwarden::Model::AuthProvider;

// The screens' child names, by type.
constexpr const char* kScreenNames[] = {
    nullptr,
    "NoticeTransfer_Android",
    "NoticeTransfer_IOS",
    "CodeIssue",
    "NoticeMigration",
    "Migration_Android",
    "Migration_IOS",
    "CodeEnter",
    "SelectUserAccount",
};
// A new type without a name stops the build here. The order is not checked: each name must sit at
// the index of its enum value.
static_assert(std::size(kScreenNames) == static_cast<std::size_t>(ZuE_TRANSFER_TYPE::Count));

std::size_t Slot(ZuE_TRANSFER_TYPE type) { return static_cast<std::size_t>(type); }

// Both ends are excluded, so a value that passes has a name and a valid index in the screen table.
bool IsScreenType(ZuE_TRANSFER_TYPE type) { return type > ZuE_TRANSFER_TYPE::None && type < ZuE_TRANSFER_TYPE::Count; }

// --- template: touchable children laid out on one panel ---

using dw::templates::Hit;
using dw::templates::Place;

void Button(pf::SceneObject& root, const char* name, float x, float y, bool labelled = true) {
    dw::templates::Button(root, name, x, y, 52, labelled);
}

// Depth 53 is one above the 52 that buttons and the input area get.
void Caption(pf::SceneObject& root, const char* name, float x, float y) {
    dw::templates::Caption(root, name, x, y, 53);
}

// Stacks the names downwards from y 250 in steps of 40, in list order: the seven of CodeIssue end
// at 250 - 6 * 40 = 10.
void Captions(pf::SceneObject& root, std::initializer_list<const char*> names) {
    float y = 250;
    for (const char* name : names) {
        Caption(root, name, 0, y);
        y -= 40;
    }
}

template <class Screen>
pf::SceneObject& AddScreen(pf::SceneObject& root, ZuE_TRANSFER_TYPE type) {
    pf::SceneObject* screen = pf::CreateChild(root, kScreenNames[Slot(type)]);
    screen->AddComponent<Screen>();
    return *screen;
}

} // namespace

// --- ZuUIS_TransferAccount ---

void ZuUIS_TransferAccount::BuildChildren(pf::SceneObject& root) {
    // Accepts a root that already has a panel, but does not look for existing buttons or screens,
    // so a second call would add them again. _OnCreate therefore tests for Button_Close before
    // calling this.
    if (!root.GetComponent<pf::ui::Panel>()) root.AddComponent<pf::ui::Panel>()->SetDepth(50);
    Button(root, "Button_Close", 440, 250, false);

    pf::SceneObject& android = AddScreen<ZuUIS_TransferAccount_NoticeTransfer_Android>(
        root, ZuE_TRANSFER_TYPE::NoticeTransfer_Android);
    // Child names are the link to the screens: BindButton and SetLabel look widgets up by name, so
    // a string changed here must also change where it is bound.
    Captions(android, {"Label_Title", "Label_Desc"});
    Button(android, "Button_Android", -260, -200);
    Button(android, "Button_Code", 0, -200);
    Button(android, "Button_Help", 260, -200, false);

    pf::SceneObject& ios = AddScreen<ZuUIS_TransferAccount_NoticeTransfer_IOS>(root,
                                                                               ZuE_TRANSFER_TYPE::NoticeTransfer_IOS);
    Captions(ios, {"Label_Title", "Label_Desc"});
    Button(ios, "Button_IOS", 0, -200);
    Button(ios, "Button_Help", 260, -200, false);

    pf::SceneObject& issue = AddScreen<ZuUIS_TransferAccount_CodeIssue>(root, ZuE_TRANSFER_TYPE::CodeIssue);
    Captions(issue, {"Label_Title_1", "Label_Desc_01", "Label_TransferCode", "Label_CordOutput", "Label_Time",
                     "Label_Title_2", "Label_Desc_2"});
    Button(issue, "Button_Generate", -150, -250);
    Button(issue, "Button_Downlode", 150, -250);

    pf::SceneObject& migration = AddScreen<ZuUIS_TransferAccount_NoticeMigration>(root,
                                                                                  ZuE_TRANSFER_TYPE::NoticeMigration);
    Captions(migration, {"Label_Title", "Label_Desc", "Label_MigrationDesc", "Label_EnterDesc", "Label_CheckDesc"});
    Button(migration, "Button_Migration", -150, -200);
    Button(migration, "Button_Enter", 150, -200);
    // The toggle goes on the same object as the sprite, so both share the 60 by 60 touch area.
    auto* check = Hit<pf::ui::Sprite>(migration, "Button_Check", -300, -280, 60, 60, 52);
    check->gameObject()->AddComponent<pf::ui::Toggle>();

    pf::SceneObject& migAndroid = AddScreen<ZuUIS_TransferAccount_Migration_Android>(
        root, ZuE_TRANSFER_TYPE::Migration_Android);
    Captions(migAndroid, {"Label_Desc"});
    Button(migAndroid, "Button_Migration", -150, -200);
    Button(migAndroid, "Button_UseCode", 150, -200);

    pf::SceneObject& migIos = AddScreen<ZuUIS_TransferAccount_Migration_IOS>(root, ZuE_TRANSFER_TYPE::Migration_IOS);
    Captions(migIos, {"Label_Desc"});
    Button(migIos, "Button_Migration", 0, -200);

    pf::SceneObject& enter = AddScreen<ZuUIS_TransferAccount_CodeEnter>(root, ZuE_TRANSFER_TYPE::CodeEnter);
    Captions(enter, {"Label_Title", "Label_Desc", "Label_Desc_2"});
    auto* area = Hit<pf::ui::Sprite>(enter, "CordInput", 0, 0, 400, 60, 52);
    // The label is made before the InputField, which needs a reference to it, and sits one depth
    // above the input area.
    auto* inputLabel = Place(*area->gameObject(), "Label", 0, 0)->AddComponent<pf::ui::Label>();
    inputLabel->SetDepth(53);
    area->gameObject()->AddComponent<pf::ui::InputField>()->label = pf::Ref<pf::ui::Label>(inputLabel);
    Button(enter, "Button_Migration", -150, -200);
    Button(enter, "Button_CS", 150, -200);

    pf::SceneObject& select = AddScreen<ZuUIS_TransferAccount_SelectUserAccount>(root,
                                                                                 ZuE_TRANSFER_TYPE::SelectUserAccount);
    ZuUIS_TransferAccount_SelectUserAccount::BuildChildren(select);
}

void ZuUIS_TransferAccount::BuildTemplate(pf::SceneObject& root) {
    // Children come before the component, so that the host's _OnCreate finds Button_Close and does
    // not build a second set.
    BuildChildren(root);
    root.AddComponent<ZuUIS_TransferAccount>();
}

// A copy finds its own screens when it is created.
ZuUIS_TransferAccount::ZuUIS_TransferAccount(const ZuUIS_TransferAccount& other) : pf::ScriptBehaviour(other) {}

ZuUIS_TransferAccount::~ZuUIS_TransferAccount() = default;

void ZuUIS_TransferAccount::Awake() {
    // Show or SetNoticeTransferInfo may have run the creation already; repeating it would hide the
    // host again.
    if (!_created) _OnCreate();
}

void ZuUIS_TransferAccount::_OnCreate() {
    _created = true;
    pf::SceneObject* host = gameObject();
    // Button_Close stands for the whole layout: if it is there, the screens are not built.
    if (!ZuObjectFinder::FindChild(host, "Button_Close")) BuildChildren(*host);
    ZuUIButton::EventClick(host, "Button_Close", [this] { OnClick_Btn_Close(); });
    // Slot 0 is None and has a null name, so the search starts at 1. A screen that is not found
    // leaves an empty reference, which GetPopup returns as null.
    for (std::size_t slot = 1; slot < _transferPopup.size(); ++slot) {
        auto* screen = ZuObjectFinder::FindComponent<ZuUIS_TransferAccount_Base>(host, kScreenNames[slot], false);
        _transferPopup[slot] = pf::Ref<ZuUIS_TransferAccount_Base>(screen);
    }
    host->SetActive(false);
}

void ZuUIS_TransferAccount::SetNoticeTransferInfo(const OldAuthCheckResult& result, Callback exitCall) {
    if (!_created) _OnCreate();
    // Stored before any Show, since a screen may read the result while it binds. A new call
    // replaces the copy, so a pointer from p_result must not be kept across calls.
    _authCheckResult = std::make_shared<const OldAuthCheckResult>(result);
    // Has to precede the switch, whose default case runs the stored action.
    _exitCall = std::move(exitCall);
    switch (result.userIdentity.authProvider) {
    case Provider::MOBTECH_QQ:
    case Provider::MOBTECH_SMS: Show(ZuE_TRANSFER_TYPE::NoticeMigration); break;
    case Provider::EMAIL: Show(ZuE_TRANSFER_TYPE::NoticeTransfer_IOS); break;
    default: RunExitCall(); break;
    }
}

void ZuUIS_TransferAccount::Show(ZuE_TRANSFER_TYPE type) {
    if (type == ZuE_TRANSFER_TYPE::None) return;
    // Must run before SetActive(true): creation ends by deactivating the host and would hide it
    // again.
    if (!_created) _OnCreate();
    gameObject()->SetActive(true);
    ZuUIS_TransferAccount_Base* previous = _curPopup.Get();
    // A current screen of the same type is not closed, just shown again.
    if (previous && previous->GetType() != type) previous->_Close();
    ZuUIS_TransferAccount_Base* next = GetPopup(type);
    // Recorded before the screen is shown, so that if its _SetUI or _Show calls ChangeUI, the
    // nested Show sees this screen as the previous one and closes it.
    _curPopup = pf::Ref<ZuUIS_TransferAccount_Base>(next);
    if (next) next->Show(this);
}

void ZuUIS_TransferAccount::OnClick_Btn_Close() {
    if (ZuUIS_TransferAccount_Base* current = _curPopup.Get()) current->OnBack();
}

bool ZuUIS_TransferAccount::OnBack() {
    OnClick_Btn_Close();
    return true;
}

// Leaves _curPopup and that screen's own active state alone; a later Show of another type closes
// the screen.
void ZuUIS_TransferAccount::Close() { gameObject()->SetActive(false); }

ZuUIS_TransferAccount_Base* ZuUIS_TransferAccount::p_curPopup() const { return _curPopup.Get(); }

ZuUIS_TransferAccount_Base* ZuUIS_TransferAccount::GetPopup(ZuE_TRANSFER_TYPE type) const {
    // The check must come before the indexing: Count is 9 and the table has slots 0 to 8.
    if (!IsScreenType(type)) return nullptr;
    return _transferPopup[Slot(type)].Get();
}

void ZuUIS_TransferAccount::RunExitCall() {
    // The stored action is not cleared, so another call runs it again.
    Callback exit = _exitCall;
    if (exit) exit();
}

// --- ZuUIS_TransferAccount_Base ---

void ZuUIS_TransferAccount_Base::Awake() {
    if (!_created) _OnCreate();
}

void ZuUIS_TransferAccount_Base::_OnCreate() {
    // Set before _Close, which is virtual, so an override that leads back to Show does not start
    // the creation again.
    _created = true;
    _Close();
}

// Creation comes first because it hides the screen, and the host is set before _SetUI because
// p_provider and Result read through it.
void ZuUIS_TransferAccount_Base::Show(ZuUIS_TransferAccount* root) {
    if (!_created) _OnCreate();
    set_root(root);
    if (!_doUISetting) {
        // Raised before the binding runs, so a nested Show does not bind twice. After
        // set_doUISetting(false) the next Show binds again.
        _doUISetting = true;
        _SetUI();
    }
    _Show();
}

void ZuUIS_TransferAccount_Base::ChangeUI(ZuE_TRANSFER_TYPE type) {
    if (type == GetType()) return;
    if (ZuUIS_TransferAccount* root = _root.Get()) root->Show(type);
}

ZuUIS_TransferAccount_Base::AuthProvider ZuUIS_TransferAccount_Base::p_provider() const {
    const OldAuthCheckResult* result = Result();
    if (!result) return AuthProvider::NONE;
    const AuthProvider provider = result->userIdentity.authProvider;
    return provider == AuthProvider::EMAIL ? AuthProvider::PANDREL_ANDROID : provider;
}

void ZuUIS_TransferAccount_Base::_Show() { gameObject()->SetActive(true); }

void ZuUIS_TransferAccount_Base::_Close() { gameObject()->SetActive(false); }

// The host owns the object behind this pointer, which lasts until the host takes a new result or
// is destroyed.
const OldAuthCheckResult* ZuUIS_TransferAccount_Base::Result() const {
    ZuUIS_TransferAccount* root = _root.Get();
    return root ? root->p_result() : nullptr;
}

// The caller text is used only in the log line, to tell which screen had no link.
void ZuUIS_TransferAccount_Base::OpenLink(const std::string& url, const char* caller) {
    if (url.empty()) {
        ZuLogger::LogWarning(std::string("[") + caller + "] no link");
        return;
    }
    pf::Application::OpenURL(url);
}

pf::SceneObject* ZuUIS_TransferAccount_Base::BindButton(std::string_view name, std::string_view labelKey,
                                                        std::function<void()> click) {
    pf::SceneObject* button = ZuUIButton::EventClick(gameObject(), name, std::move(click));
    // An empty key leaves the label's existing text. A missing "Label" child does not affect the
    // click binding, and the button is still returned.
    if (button && !labelKey.empty())
        if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(button, "Label", false))
            label->SetText(LocalizationDB::Dynamic(labelKey));
    return button;
}

void ZuUIS_TransferAccount_Base::SetLabel(std::string_view name, std::string_view key) {
    if (auto* label = ZuObjectFinder::FindComponent<pf::ui::Label>(gameObject(), name, false))
        label->SetText(LocalizationDB::Dynamic(key));
}

void ZuUIS_TransferAccount_Base::SetChildActive(std::string_view name, bool active) {
    if (pf::SceneObject* child = ZuObjectFinder::FindChild(gameObject(), name)) child->SetActive(active);
}
