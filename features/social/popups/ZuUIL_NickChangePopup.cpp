/*
 * Takes a player from a nickname ticket to a changed name through two server calls. _SetData
 * stores the ticket, without which OnClickButton refuses to run. The typed name then goes through
 * the local rules, CheckExistNickName and a confirming box, whose OK starts ChangeNickName. The
 * name travels by value from step to step, so later edits of the input do not alter a request
 * under way. Callbacks hold a Ref to the popup and test it before use, because they run later than
 * the code that made them.
 */
#include "features/social/popups/ZuUIL_NickChangePopup.h"

#include <memory>
#include <utility>

#include "core/log/ZuLogger.h"
#include "core/text/Korean.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "core/ui/ZuUIPopupManager.h"
#include "data/player/ZuPlayerInfo.h"
#include "data/records/ErrorType.h"
#include "data/records/User.h"
#include "lobby/shell/ZuNickCheckManager.h"
#include "net/api/ApiRequestHandler.h"
#include "net/api/EndpointApi.h"
#include "net/api/InvenApi.h"
#include "net/api/RequestDelegate.h"
#include "net/api/UserApi.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/Transform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "ui/ZuUIComponent.h"
#include "ui/base/ZuUIButton.h"

namespace {

using Duskwarden::Model::Goods;
using Duskwarden::Model::InvenGoods;

pf::SceneObject* NickChangeChild(pf::SceneObject& parent, const char* name) {
    return pf::CreateChild(parent, name, pf::TemplateRoot::UI);
}

template <class T>
pf::Ref<T> NickChangeFind(pf::SceneObject* root, const char* name) {
    return pf::Ref<T>(root ? ZuUIComponent::FindComponent<T>(root->transform(), name, true) : nullptr);
}

dw::IMessageBox* NickChangeBox() { return ZuUIManager::Instance().p_messageBox<dw::IMessageBox>(); }

// Ends the request with the routine, also when the routine is abandoned.
struct NickChangeHeldRequest {
    std::shared_ptr<Tolvane::Http::HttpRequest> request;
    // The holder is a local of the routine, so this runs at each co_return and also when the
    // routine is destroyed while waiting at co_await. The request is null when the API call gave
    // none, and one already disposed is not disposed again.
    ~NickChangeHeldRequest() {
        if (request && !request->IsDisposed()) request->Dispose();
    }
};

// The error type is tested first, since the codes only count when the server sent them. A server
// error with 9133 gives true, while the same number under another error type gives false.
bool IsTakenAtChange(const RequestDelegateError& error) {
    if (error.type != RequestDelegateError::Type::server) return false;
    const auto code = static_cast<std::int32_t>(error.errorType);
    return code == ZuUIL_NickChangePopup::TAKEN_AT_CHANGE_CODE ||
           code == static_cast<std::int32_t>(ErrorType::UNAVAILABLE_NICKNAME);
}

} // namespace

void ZuUIL_NickChangePopup::BuildTemplate(pf::SceneObject& root) {
    NickChangeChild(root, TEXT_LABEL)->AddComponent<pf::ui::Label>();
    pf::SceneObject* input = NickChangeChild(root, NAME_INPUT);
    input->AddComponent<pf::ui::InputField>()->label =
        pf::Ref<pf::ui::Label>(NickChangeChild(*input, "Label")->AddComponent<pf::ui::Label>());
    pf::SceneObject* confirm = NickChangeChild(root, CONFIRM_BUTTON);
    pf::SceneObject* table = NickChangeChild(*confirm, PRICE_TABLE);
    table->AddComponent<pf::ui::Table>();
    NickChangeChild(*table, PRICE_LABEL)->AddComponent<pf::ui::Label>();
    NickChangeChild(root, CLOSE_BUTTON);
    root.AddComponent<ZuUIL_NickChangePopup>();
}

// A function-local static: it is made on the first call, shared by every instance of the popup,
// and keeps its subscribers when a popup goes away.
pf::Event<std::string>& ZuUIL_NickChangePopup::OnProfileNicknameChanged() {
    static pf::Event<std::string> event;
    return event;
}

void ZuUIL_NickChangePopup::_OnCreate() {
    pf::SceneObject* self = gameObject();
    _textLabel = NickChangeFind<pf::ui::Label>(self, TEXT_LABEL);
    _nameInput = NickChangeFind<pf::ui::InputField>(self, NAME_INPUT);
    _priceTable = NickChangeFind<pf::ui::Table>(self, PRICE_TABLE);
    // The price label is searched for beneath the table, so without a table it stays empty too.
    _priceLabel = _priceTable ? NickChangeFind<pf::ui::Label>(_priceTable->gameObject(), PRICE_LABEL)
                              : pf::Ref<pf::ui::Label>();
    pf::Ref<ZuUIL_NickChangePopup> me(this);
    ZuUIButton::EventClick(self, CONFIRM_BUTTON, [me] {
        if (me) me->OnClickButton();
    });
    ZuUIButton::EventClick(self, CLOSE_BUTTON, [me] {
        if (me) me->OnClickCloseButton();
    });
}

void ZuUIL_NickChangePopup::_SetData(const std::any& data) {
    // The pointer form of any_cast matches the exact type only. An InvenGoods does not match as
    // its base Goods, so each type needs its own test.
    if (const auto* ticket = std::any_cast<InvenGoods>(&data)) {
        _bindGoods = *ticket;
    } else if (const auto* goods = std::any_cast<Goods>(&data)) {
        InvenGoods ticketOf;
        // Copies just the Goods part; the fields InvenGoods adds keep their defaults.
        static_cast<Goods&>(ticketOf) = *goods;
        _bindGoods = ticketOf;
    } else {
        return;
    }
    ZuUIComponent::SetLabel(_textLabel.Get(), LocalizationDB::Dynamic(PROMPT_KEY));
    if (pf::ui::InputField* input = _nameInput.Get()) input->SetValue("");
    ZuUIComponent::SetActive(gameObject(), true);
    // Despite its name, the price label carries the confirm caption. It is set before Reposition
    // so that the table is laid out with the new text.
    ZuUIComponent::SetLabel(_priceLabel.Get(), LocalizationDB::Dynamic(CONFIRM_KEY));
    if (pf::ui::Table* table = _priceTable.Get()) table->Reposition();
}

void ZuUIL_NickChangePopup::_Close() { Reset(); }

// Clears the two labels only. The ticket in _bindGoods and the typed name are left alone.
void ZuUIL_NickChangePopup::Reset() {
    ZuUIComponent::SetLabel(_textLabel.Get(), "");
    ZuUIComponent::SetLabel(_priceLabel.Get(), "");
}

void ZuUIL_NickChangePopup::ShowThenReopen(const std::string& message, const std::string& title, bool fromGameText) {
    dw::IMessageBox* box = NickChangeBox();
    if (!box) {
        ZuLogger::LogError("[ZuUIL_NickChangePopup] no message box");
        return;
    }
    // The ticket is copied into the callback, so reopening does not depend on what _bindGoods
    // holds by then. The callback ignores which answer was given.
    const InvenGoods ticket = _bindGoods ? *_bindGoods : InvenGoods{};
    pf::Ref<ZuUIL_NickChangePopup> me(this);
    auto reopen = [me, ticket](ZuE_MESSAGE_BOX_CONFIRM_TYPE) {
        if (me) me->SetData(std::any(ticket));
    };
    // OnClickButton passes the rule's keys and takes the first branch. ChangeNickName passes text
    // already looked up in LocalizationDB and takes the second.
    if (fromGameText)
        box->ShowMessageFromGameText(message, title, ZuE_MESSAGE_BOX_TYPE::OK, reopen);
    else
        box->ShowMessage(message, title, ZuE_MESSAGE_BOX_TYPE::OK, reopen);
}

void ZuUIL_NickChangePopup::OnClickButton() {
    if (!_bindGoods) {
        ZuLogger::LogError("_bindGoods is Null");
        return;
    }
    const std::string hopeNick = _nameInput ? _nameInput->Value() : std::string();
    const ZuNickCheckManager::Answer broken = ZuNickCheckManager::Instance().IsException(hopeNick, true);
    // A name passes only when both keys are absent. One key alone already means a broken rule, and
    // the absent one is then passed as an empty string.
    if (!broken.messageKey && !broken.titleKey) {
        StartRoutine(CheckExistNickName(hopeNick), "CheckExistNickName");
        return;
    }
    ShowThenReopen(broken.messageKey.value_or(""), broken.titleKey.value_or(""), true);
    Close();
}

// hopeNick is taken by value because the routine outlives its caller: OnClickButton's local string
// is gone once the routine is suspended, and the name is needed again after the reply.
pf::Routine ZuUIL_NickChangePopup::CheckExistNickName(std::string hopeNick) {
    dw::endpoint::ShowLoading();
    NickChangeHeldRequest held{UserApi::checkExistNickName(hopeNick)};
    // Without a request the routine ends before the HideLoading further down, so the overlay has
    // to be taken down here.
    if (!held.request) {
        dw::endpoint::HideLoading();
        co_return;
    }
    co_await held.request;
    const std::optional<UserApi::ExistNickNameResult> result =
        ApiRequestHandler::Process<UserApi::ExistNickNameResult>(*held.request);
    // Runs before the result is tested, so a reply that could not be decoded does not leave the
    // overlay up.
    dw::endpoint::HideLoading();
    if (!result) co_return;
    dw::IMessageBox* box = NickChangeBox();
    if (!box) {
        ZuLogger::LogError("[ZuUIL_NickChangePopup.CheckExistNickName] no message box");
        co_return;
    }
    if (!result->purchaseResult) {
        ZuLogger::Log("[ZuUIL_NickChangePopup.CheckExistNickName] the server refused the name");
        box->ShowMessage(LocalizationDB::Dynamic(TAKEN_KEY), LocalizationDB::Dynamic(NOTICE_TITLE_KEY),
                         ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
        co_return;
    }
    // The name is filled in first, because the particle in "{0}(은)는" depends on its last syllable:
    // a final consonant takes 은, a final vowel takes 는.
    const std::string message = Korean::ReplaceJosa(LocalizationDB::StringFormat(AVAILABLE_KEY, hopeNick));
    pf::Ref<ZuUIL_NickChangePopup> me(this);
    box->ShowMessage(message, LocalizationDB::Dynamic(AVAILABLE_TITLE_KEY), ZuE_MESSAGE_BOX_TYPE::OK_CANCEL,
                     [me, hopeNick](ZuE_MESSAGE_BOX_CONFIRM_TYPE answer) {
                         // Changes to the name that was checked, not to whatever the input holds
                         // when the box is answered.
                         if (me && answer == ZuE_MESSAGE_BOX_CONFIRM_TYPE::OK) me->ChangeNickName(hopeNick);
                     });
}

void ZuUIL_NickChangePopup::ChangeNickName(const std::string& hopeNick) {
    std::shared_ptr<Tolvane::Http::HttpRequest> request = UserApi::modifyShopNickName(hopeNick);
    if (!request) return;
    pf::Ref<ZuUIL_NickChangePopup> me(this);
    RequestDelegate::request<UserApi::NicknameModifyResult>(
        std::move(request), false,
        [me](std::optional<RequestDelegateError> error, std::optional<UserApi::NicknameModifyResult> result) {
            if (!me) return;
            // Error and result are separate optionals, so a reply with neither also counts as a
            // failure and gets its own log line.
            if (error || !result) {
                if (error) {
                    ZuLogger::LogError("[ZuUIL_NickChangePopup.ChangeNickName] " + error->message);
                    if (IsTakenAtChange(*error)) me->ShowThenReopen(LocalizationDB::Dynamic(TAKEN_KEY),
                                                                    LocalizationDB::Dynamic(NOTICE_TITLE_KEY), false);
                } else {
                    ZuLogger::LogError("[ZuUIL_NickChangePopup.ChangeNickName] no result");
                }
                return;
            }
            ZuPlayerInfo* player = ZuPlayerInfo::Instance();
            if (player && player->p_user()) {
                // The user record is written before the event is raised, so a listener that reads
                // the player sees the new nickname.
                player->p_user()->nickname = result->nickname;
                player->UpdateUserData();
            }
            ZuUIManager& ui = ZuUIManager::Instance();
            if (ui.p_curUIScene() == ZuE_UI_SCENE::L_Profile && ui.p_curUIPart() == ZuE_UI_PART::L_Profile_Profile)
                OnProfileNicknameChanged().Raise(result->nickname);
            if (dw::IMessageBox* box = NickChangeBox())
                box->ShowMessage(LocalizationDB::Dynamic(CHANGED_KEY), "", ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
            InvenApi::RequestInven(nullptr);
            me->Reset();
            me->Close();
        });
}
