#pragma once
// The account-transfer host and the base of its screens.
//
// ZuUIS_TransferAccount (object "UIS_TransferAccountPopup", a child of the
// version-check step's object): the version check hands it the answer of the
// old-account check and an exit action that resumes the check. By the old
// identity's provider it shows the MobTech migration notice, the e-mail
// transfer notice, or nothing (the exit action runs at once). It holds one
// screen per ZuE_TRANSFER_TYPE (slot 0 stays empty), shows one at a time and
// passes the back key and its close button to the screen shown.
//
// ZuUIS_TransferAccount_Base: a screen. It binds its widgets the first time
// it is shown (_SetUI), hides itself when created and when another screen is
// shown, and moves to another screen through ChangeUI.
//
// Decided:
// - The host keeps its own copy of the answer, so the version check may
//   drop its record once it handed it over.
// - A screen shown before its creation hook ran runs it first, so a screen
//   instantiated inactive still starts hidden and bound to its host.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/config/ModelEnums.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScriptBehaviour.h"
#include "platform/lib/EnumTable.h"

struct OldAuthCheckResult;
class ZuUIS_TransferAccount_Base;

// The host's screens; also the indexes of its screen table.
PF_ENUM(ZuE_TRANSFER_TYPE, std::int32_t, (None, 0), (NoticeTransfer_Android, 1), (NoticeTransfer_IOS, 2),
        (CodeIssue, 3), (NoticeMigration, 4), (Migration_Android, 5), (Migration_IOS, 6), (CodeEnter, 7),
        (SelectUserAccount, 8), (Count, 9));

class ZuUIS_TransferAccount : public pf::ScriptBehaviour {
public:
    using Callback = std::function<void()>;
    using AuthProvider = Duskwarden::Model::AuthProvider;

    static constexpr const char* ObjectName = "UIS_TransferAccountPopup";

    // The close button and the eight screens with their widgets under a
    // panel; a host created without them builds them itself. The template
    // is the children and the host (StartupRegistration registers it as
    // "UIS_TransferAccountPopup").
    static void BuildChildren(pf::SceneObject& root);
    static void BuildTemplate(pf::SceneObject& root);

    ZuUIS_TransferAccount() = default;
    ZuUIS_TransferAccount(const ZuUIS_TransferAccount& other);
    ~ZuUIS_TransferAccount() override;

    void Awake() override;

    // Keeps a copy of the answer and the exit action, then by the old
    // identity's provider: MOBTECH_QQ or MOBTECH_SMS show NoticeMigration,
    // EMAIL shows NoticeTransfer_IOS, any other runs exitCall at once.
    void SetNoticeTransferInfo(const OldAuthCheckResult& result, Callback exitCall);
    // None does nothing. Otherwise activates the host, closes the screen
    // shown before when it is of another type, and shows the screen of
    // `type` (binding it the first time).
    void Show(ZuE_TRANSFER_TYPE type);
    // The current screen's back action; nothing without a current screen.
    void OnClick_Btn_Close();
    // OnClick_Btn_Close; the back key is always used.
    bool OnBack();
    // Deactivates the host.
    void Close();

    ZuUIS_TransferAccount_Base* p_curPopup() const;
    const Callback& p_exitCall() const { return _exitCall; }
    // None before SetNoticeTransferInfo.
    const OldAuthCheckResult* p_result() const { return _authCheckResult.get(); }
    // The screen of a type; none for None, Count or a missing screen.
    ZuUIS_TransferAccount_Base* GetPopup(ZuE_TRANSFER_TYPE type) const;
    // Runs the exit action (a copy, so an action that replaces it is safe);
    // nothing when none was given.
    void RunExitCall();

private:
    void _OnCreate();

    bool _created = false;
    std::array<pf::Ref<ZuUIS_TransferAccount_Base>, static_cast<std::size_t>(ZuE_TRANSFER_TYPE::Count)>
        _transferPopup{};
    pf::Ref<ZuUIS_TransferAccount_Base> _curPopup;
    Callback _exitCall;
    std::shared_ptr<const OldAuthCheckResult> _authCheckResult;
};

class ZuUIS_TransferAccount_Base : public pf::ScriptBehaviour {
public:
    using AuthProvider = Duskwarden::Model::AuthProvider;

    ZuUIS_TransferAccount_Base() = default;
    // A copy is a fresh screen: no host, not created, not bound.
    ZuUIS_TransferAccount_Base(const ZuUIS_TransferAccount_Base& other) : pf::ScriptBehaviour(other) {}

    void Awake() override;

    // Sets the host, binds the widgets on the first call, shows the screen.
    void Show(ZuUIS_TransferAccount* root);
    // The screen's back action.
    void OnBack() { _OnBackPopup(); }
    // Asks the host for another screen; nothing for the screen's own type
    // or without a host.
    void ChangeUI(ZuE_TRANSFER_TYPE type);
    // The old identity's provider, EMAIL read as PANDREL_ANDROID; NONE
    // without a host or without an answer.
    AuthProvider p_provider() const;

    virtual ZuE_TRANSFER_TYPE GetType() const { return ZuE_TRANSFER_TYPE::None; }
    virtual void _OnBackPopup() {}
    virtual void _SetUI() {}
    // Activates the screen's object.
    virtual void _Show();
    // Deactivates it.
    virtual void _Close();

    ZuUIS_TransferAccount* p_root() const { return _root.Get(); }
    void set_root(ZuUIS_TransferAccount* root) { _root = pf::Ref<ZuUIS_TransferAccount>(root); }
    bool p_doUISetting() const { return _doUISetting; }
    void set_doUISetting(bool value) { _doUISetting = value; }

protected:
    // Binding helpers for _SetUI: a button (its child "Label" shows the
    // key's text when a key is given) and a label by child name; a missing
    // child is logged by the finder and skipped.
    pf::SceneObject* BindButton(std::string_view name, std::string_view labelKey, std::function<void()> click);
    void SetLabel(std::string_view name, std::string_view key);
    // Shows or hides a named child.
    void SetChildActive(std::string_view name, bool active);

    // The answer the host holds; none without a host or answer.
    const OldAuthCheckResult* Result() const;
    // Opens a link in the system browser (the engine's OpenURL, as
    // ZuGameManager::OpenURL does); an empty link is logged and skipped.
    static void OpenLink(const std::string& url, const char* caller);

    void _OnCreate();

    bool _created = false;
    pf::Ref<ZuUIS_TransferAccount> _root;
    bool _doUISetting = false;
};
