/*
 * Takes a card from a button press to a picture on disk, and from there to the gallery or the
 * share sheet. The button handlers lead to StartCapture, which runs CaptureScreenshot as a named
 * routine; the routine writes the file and hands its path to the picture service, whose answer
 * comes back through FinishCapture. Three members tie these steps together: the capturing flag
 * refuses a second run, the overlay flag remembers whether this card has the loading overlay up,
 * and the list of paths tells Close which files to delete.
 */
#include "features/shop/share/ZuUI_Share.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "battle/presentation/SkinRenderer.h"
#include "core/app/ZuGameManager.h"
#include "core/log/ZuLogger.h"
#include "core/text/LocalizationDB.h"
#include "core/ui/ZuUIInterfaces.h"
#include "core/ui/ZuUIManager.h"
#include "data/tables/CosmeticCatalogues.h"
#include "net/api/EndpointApi.h"
#include "net/api/QuestApi.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ScreenCapture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Wait.h"
#include "platform/kits/Kits.h"
#include "platform/kits/Pictures.h"
#include "platform/lib/DateTime.h"
#include "platform/lib/Exceptions.h"
#include "platform/lib/Files.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/ZuUIComponent.h"
#include "ui/popup/PopUpControl.h"
#include "ui/base/ZuUIButton.h"

namespace {

// The key goes to the box as it is, while the battle popup is given text already looked up.
// Without a message box nothing is shown or logged.
void ShareShowInLobby(const char* key) {
    if (auto* box = ZuUIManager::Instance().p_messageBox<dw::IMessageBox>())
        box->ShowMessageFromGameText(key, ZuE_MESSAGE_BOX_TYPE::OK, nullptr);
}

// The error log names the key, so a message that could not be shown can still be traced.
void ShareShowInBattle(const char* key) {
    PopUpControl* popup = PopUpControl::inst();
    if (!popup) {
        ZuLogger::LogError(std::string("[ZuUI_Share] no battle popup for ") + key);
        return;
    }
    popup->CustomSimplePopup(PopUpControl::ButtonCountType::ONE, PopUpControl::PopupTitleType::NOTITLE, "", LocalizationDB::Dynamic(key),
                             LocalizationDB::Dynamic("확인"), LocalizationDB::Dynamic("취소"), nullptr, nullptr);
}

// The lobby answers in its message box; the battle in its one-button popup.
// A saved picture is not announced elsewhere; a failure always is.
void ShareShowResult(bool saved) {
    const char* key = saved ? ZuUI_Share::SAVED_KEY : ZuUI_Share::FAILED_KEY;
    const ZuGameManager& game = ZuGameManager::Instance();
    // Tested first, so with the lobby loaded both outcomes go to its box and the battle popup is
    // not tried.
    if (game.IsLoadedScene(ZuE_GAMESCENE_TYPE::LobbyScene)) {
        ShareShowInLobby(key);
        return;
    }
    if (saved && !game.IsLoadedScene(ZuE_GAMESCENE_TYPE::Ingame)) return;
    ShareShowInBattle(key);
}

} // namespace

void ZuUI_Share::Awake() {
    pf::SceneObject* self = gameObject();
    pf::Transform* root = transform();
    // The handlers hold a Ref and test it before use, so a click that arrives once the card is
    // gone does nothing.
    pf::Ref<ZuUI_Share> me(this);
    _closeButton = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(self, BUTTON_CLOSE, [me] {
        if (me) me->OnBack();
    }));
    _shareButton = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(self, BUTTON_SHARE, [me] {
        if (me) me->OnClick_Share();
    }));
    _captureButton = pf::Ref<pf::SceneObject>(ZuUIButton::EventClick(self, BUTTON_CAPTURE, [me] {
        if (me) me->OnClick_Capture();
    }));
    skinRenderer = pf::Ref<SkinRenderer>(ZuUIComponent::FindComponent<SkinRenderer>(root, SKIN_RENDERER, true));
    _qrSprite = pf::Ref<pf::ui::Sprite>(ZuUIComponent::FindComponent<pf::ui::Sprite>(root, SPRITE_QR, true));
    // Runs last, so a derived card finds the buttons, the skin renderer and the QR sprite already
    // looked up.
    _OnCreate();
}

void ZuUI_Share::Start() {
    SetQRCodeSprite();
    if (SkinRenderer* skin = skinRenderer.Get())
        ZuUIManager::Instance().PadSkinSize(skin->gameObject(), PAD_SKIN_SIZE, PAD_SKIN_RAISE);
}

void ZuUI_Share::SetQRCodeSprite() {
    const bool china = LocalizationDB::language == SupportLanguage::ChineseSimplified;
    // The language is read at each call and not stored, so a card that has already started needs
    // another call after the language changes.
    ZuUIComponent::SetSprite(_qrSprite.Get(), china ? QR_CHINA : QR_GLOBAL, false);
}

void ZuUI_Share::Show(EndCallback end) {
    // A second Show before Close replaces the stored callback, and the first one is then never
    // called.
    _end = std::move(end);
    ZuUIComponent::SetActive(gameObject(), true);
    SetInfo();
    // Also repairs the card after a Close in mid-capture, which leaves the buttons hidden by
    // OffUIForCapture.
    OnUIForCapture();
    _Show();
}

void ZuUI_Share::Close() {
    if (_calledCaptureScreenshot) {
        // The routine ends with the hidden card; what it left shown goes now.
        StopRoutine(CAPTURE_ROUTINE);
        // The routine raises the overlay only after its first waits. A Close before that point
        // must not hide an overlay this card never showed.
        if (_overlayShown) dw::endpoint::HideLoading();
        _overlayShown = false;
        // With the flag down, a late answer from the picture service is ignored by FinishCapture.
        _calledCaptureScreenshot = false;
    }
    // Comes after the routine is stopped, so no further path can join the list while it is being
    // emptied.
    DeleteCapturedFiles();
    _Close();
    ZuUIComponent::SetActive(gameObject(), false);
    // The callback may show the card again; it runs on a copy.
    const EndCallback end = std::exchange(_end, {});
    // The member is already empty here, so a Show made inside the callback keeps the new callback
    // it stores, and a second Close calls nothing.
    if (end) end();
}

// Asks for the state in the hierarchy, so a card under an inactive parent counts as not shown.
bool ZuUI_Share::IsShown() const { return gameObject() && gameObject()->ActiveInHierarchy(); }

bool ZuUI_Share::_OnBack() {
    // Only the back path is refused during a capture; a direct Close goes through and ends it.
    if (_calledCaptureScreenshot) return false;
    Close();
    return true;
}

// Walks the same three buttons as OffUIForCapture. A button added to only one of the two would
// either stay hidden after a capture or appear in the picture.
void ZuUI_Share::OnUIForCapture() {
    for (pf::SceneObject* button : {_closeButton.Get(), _captureButton.Get(), _shareButton.Get()})
        ZuUIComponent::SetActive(button, true);
}

void ZuUI_Share::OffUIForCapture() {
    for (pf::SceneObject* button : {_closeButton.Get(), _captureButton.Get(), _shareButton.Get()})
        ZuUIComponent::SetActive(button, false);
}

void ZuUI_Share::SetTitleSprite(const ResearcherTitleType* title) {
    ZuUIComponent::SetActive(_titleSprite.Get(), title != nullptr);
    ZuUIComponent::SetActive(_titleLabelSprite.Get(), title != nullptr);
    // The sprites are hidden by now, and the lines below read from the title, so none must stop
    // here.
    if (!title) return;
    ZuUIComponent::SetSprite(_titleSprite.Get(), title->p_texture(), false);
    ZuUIComponent::SetSprite(_titleLabelSprite.Get(), title->GetTitleLabelSpriteName(), false);
}

void ZuUI_Share::OnClick_Capture() { StartCapture(false); }

void ZuUI_Share::OnClick_Share() {
    if (_isSended) {
        StartCapture(true);
        return;
    }
    // A tap before the report's answer asks again; the answers still start
    // one capture between them, since a running capture refuses another.
    pf::Ref<ZuUI_Share> me(this);
    QuestApi::RequestShareGameResult([me](const QuestApi::ShareGameResult&) {
        if (!me) return;
        // Set before the visibility test: a card closed while the request ran counts as reported,
        // and its next share captures at once.
        me->_isSended = true;
        if (me->IsShown()) me->StartCapture(true);
    });
}

void ZuUI_Share::StartCapture(bool share) {
    if (_calledCaptureScreenshot) return;
    // The flag is raised inside the routine, not here. The routine's name is what lets Close stop
    // it.
    StartRoutine(CaptureScreenshot(share), CAPTURE_ROUTINE);
}

// Fields are padded with zeros to a fixed width: hour 9, minute 5 and second 2 end the name with
// "_09-05-02.jpg". A four-digit year fills 19 of the buffer's 32 characters, and snprintf cuts
// anything longer.
std::string ZuUI_Share::CaptureFileName(int year, int month, int day, int hour, int minute, int second) {
    char name[32];
    std::snprintf(name, sizeof name, "%04d-%02d-%02d_%02d-%02d-%02d", year, month, day, hour, minute, second);
    return std::string(FILE_PREFIX) + name + FILE_EXTENSION;
}

pf::Routine ZuUI_Share::CaptureScreenshot(bool share) {
    _calledCaptureScreenshot = true;
    OffUIForCapture();
    // Hiding the buttons shows only in the next picture drawn, so the capture waits until a frame
    // without them is complete.
    co_await pf::WaitForEndOfFrame{};

    const pf::DateTime now = pf::DateTime::Now();
    const std::string path = pf::ScreenCapture::ResolvePath(
        CaptureFileName(now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second()));
    // Two captures in one second share a name: the file is listed once.
    if (std::find(_capturedFiles.begin(), _capturedFiles.end(), path) == _capturedFiles.end())
        _capturedFiles.push_back(path);
    // The path is already listed, so a Close that stops the routine during the following wait
    // still knows which file to delete.
    pf::ScreenCapture::CaptureScreenshot(path);
    co_await pf::WaitForSeconds(CAPTURE_WAIT);

    // Raised only after the capture and its wait, to keep the overlay out of the picture.
    dw::endpoint::ShowLoading();
    _overlayShown = true;
    float waited = 0.f;
    while (!pf::Files::Exists(path)) {
        // The file is tested before the time, so one already written costs no extra frame. With
        // frames of 0.02 s the loop gives up after about 250 of them.
        if (waited >= FILE_WAIT_TIMEOUT) {
            ZuLogger::LogError("[ZuUI_Share] the capture was not written in time: " + path);
            OnUIForCapture();
            // The second argument makes no difference here: with ok false the failure is shown for
            // a share and a save alike.
            FinishCapture(false, false);
            co_return;
        }
        co_await pf::WaitForEndOfFrame{};
        // Unscaled, because scaled time stands still in a paused game and the limit would never be
        // reached.
        waited += pf::Time::UnscaledDeltaTime();
    }
    OnUIForCapture();
    co_await pf::WaitForSeconds(CAPTURE_WAIT);

    pf::Ref<ZuUI_Share> me(this);
    const auto answer = [me, share](bool ok) {
        if (me) me->FinishCapture(ok, share);
    };
    pf::kits::Pictures& pictures = pf::kits::Kits::PictureServices();
    if (share) {
        pictures.Share(path, answer);
    } else if (pictures.HasReadWritePermission()) {
        pictures.SaveToGallery(path, answer);
    } else {
        pictures.AskReadWritePermission([me, path, answer](bool granted) {
            if (!me) return;
            if (granted) {
                pf::kits::Kits::PictureServices().SaveToGallery(path, answer);
                return;
            }
            // Refused: the picture cannot reach the gallery, so it goes.
            me->DeleteCapture(path);
            answer(false);
        });
    }
}

void ZuUI_Share::DeleteCapture(const std::string& path) {
    try {
        if (pf::Files::Exists(path)) pf::Files::Delete(path);
    } catch (const pf::IOException& failed) {
        ZuLogger::LogError("[ZuUI_Share] could not delete " + path + ": " + failed.what());
        // Leaves before the erase, so the path stays listed and the next Close tries the file
        // again.
        return;
    }
    _capturedFiles.erase(std::remove(_capturedFiles.begin(), _capturedFiles.end(), path), _capturedFiles.end());
}

void ZuUI_Share::FinishCapture(bool ok, bool share) {
    // An answer after the card was closed has nothing left to finish.
    if (!_calledCaptureScreenshot) return;
    if (!ok)
        ShareShowResult(false);
    else if (!share)
        ShareShowResult(true);
    if (_overlayShown) dw::endpoint::HideLoading();
    _overlayShown = false;
    _calledCaptureScreenshot = false;
}

// Rebuilds the list from what must wait. With two paths, the first on disk and the second missing
// while a capture is pending, the first is deleted and the second kept; with nothing pending the
// second is dropped too.
void ZuUI_Share::DeleteCapturedFiles() {
    std::vector<std::string> kept;
    for (const std::string& path : _capturedFiles) {
        try {
            if (pf::Files::Exists(path)) {
                pf::Files::Delete(path);
                continue;
            }
        } catch (const pf::IOException& failed) {
            ZuLogger::LogError("[ZuUI_Share] could not delete " + path + ": " + failed.what());
            continue;
        }
        // A capture asked for but not yet written: deleted at the next close.
        if (pf::ScreenCapture::PendingCount() > 0) kept.push_back(path);
    }
    _capturedFiles = std::move(kept);
}
