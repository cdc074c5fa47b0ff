#pragma once
// The base of the full-screen share cards (the character card, the skin
// collection wallpaper, the battle result card): a picture of something the
// player is proud of, with buttons to close it, capture it into the phone's
// gallery or share it. Derived cards fill it in SetInfo.
//
// - At creation (Awake) it wires "Button_Close" (through _OnBack),
//   "Button_Share", "Button_Capture", the "SkinRenderer" and "Sprite_QR",
//   then runs _OnCreate. At its start the QR sprite is "Boast_QR_Chaina"
//   for Simplified Chinese texts, "Boast_QR_Global" otherwise, and a skin
//   picture is enlarged (1.5) and raised (53) on tablet-shaped screens.
// - Show(end) keeps the end callback, shows the card, runs SetInfo, shows
//   the buttons (OnUIForCapture) and runs _Show. Close() deletes the
//   pictures this card captured, runs _Close, hides the card and calls the
//   end callback.
// - Share first reports the share to the quest server
//   ("/quest/shareGameResult"), once for the life of the card object: only
//   its answer starts the capture, a failed report starts nothing and the
//   next tap asks again. Later shares capture at once.
// - A capture hides the buttons, waits for the end of the frame, captures
//   the screen to "YvScreenshot_yyyy-MM-dd_HH-mm-ss.jpg" (local time) in the app's data
//   folder, waits 0.3 s, shows the loading overlay, waits for the file,
//   shows the buttons, waits 0.3 s, then moves the picture to the gallery
//   ("SB_SHARE_FILESAVE_01" when that worked, "SB_SHARE_SAVEFAIL_ANDROID"
//   when not; as the lobby's message box in the lobby, the battle's
//   one-button popup in battle, and in any other scene only a failure, in
//   the battle's popup) or hands it to the share sheet, hides the overlay and clears
//   the capturing flag. Without the storage permission the gallery move
//   asks for it first; refused, the failure is shown and the picture
//   deleted. While it runs a second capture is refused and the
//   base's _OnBack keeps the card open.
//
// Decided:
// - Close deletes only the files this card wrote, never another picture the
//   app keeps in its data folder.
// - The wait for the file is bounded by FILE_WAIT_TIMEOUT seconds of
//   unscaled time; past it the capture ends as a failure: the failure
//   message, the buttons back, the overlay hidden, the flag cleared.
// - A share answers only its failure ("SB_SHARE_SAVEFAIL_ANDROID"): the
//   share sheet itself tells the player it worked, and "file saved" would be
//   untrue of a picture that was only shared.
// - Closing during a capture ends it (the card is hidden, its routine
//   stops): the overlay is hidden and the flag cleared, so neither outlives
//   the card.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ScriptBehaviour.h"

namespace pf {
class SceneObject;
namespace ui {
class Label;
class Sprite;
} // namespace ui
} // namespace pf

class ResearcherTitleType;
class SkinRenderer;

class ZuUI_Share : public pf::ScriptBehaviour {
public:
    static constexpr const char* BUTTON_CLOSE = "Button_Close";
    static constexpr const char* BUTTON_SHARE = "Button_Share";
    static constexpr const char* BUTTON_CAPTURE = "Button_Capture";
    static constexpr const char* SKIN_RENDERER = "SkinRenderer";
    static constexpr const char* SPRITE_QR = "Sprite_QR";
    static constexpr const char* SAVED_KEY = "SB_SHARE_FILESAVE_01";
    static constexpr const char* FAILED_KEY = "SB_SHARE_SAVEFAIL_ANDROID";
    static constexpr const char* FILE_PREFIX = "YvScreenshot_";
    static constexpr const char* FILE_DATE_FORMAT = "yyyy-MM-dd_HH-mm-ss";
    static constexpr const char* FILE_EXTENSION = ".jpg";
    static constexpr const char* CAPTURE_ROUTINE = "CaptureScreenshot";
    static constexpr const char* QR_CHINA = "Boast_QR_Chaina";
    static constexpr const char* QR_GLOBAL = "Boast_QR_Global";
    static constexpr float PAD_SKIN_SIZE = 1.5f;
    static constexpr float PAD_SKIN_RAISE = 53.0f;
    static constexpr float CAPTURE_WAIT = 0.3f;
    static constexpr float FILE_WAIT_TIMEOUT = 5.0f;

    using EndCallback = std::function<void()>;

    void Awake() override;
    void Start() override;

    void Show(EndCallback end = {});
    void Close();
    // The close button and the back key: false keeps the card open.
    bool OnBack() { return _OnBack(); }
    bool IsShown() const;

    // The QR sprite of the current text language.
    void SetQRCodeSprite();
    virtual void OnUIForCapture();
    virtual void OffUIForCapture();
    // Shows the title sprite and its label sprite for a title, hides both
    // for none.
    void SetTitleSprite(const ResearcherTitleType* title);

    // The buttons: capture into the gallery, or share.
    void OnClick_Capture();
    void OnClick_Share();

    bool p_calledCaptureScreenshot() const { return _calledCaptureScreenshot; }
    // The share has been reported to the quest server for this card.
    bool p_isSended() const { return _isSended; }
    // The pictures written since the last Close, in order.
    const std::vector<std::string>& p_capturedFiles() const { return _capturedFiles; }
    // The file name a capture at that local time gets.
    static std::string CaptureFileName(int year, int month, int day, int hour, int minute, int second);

protected:
    virtual void SetInfo() {}
    virtual void _OnCreate() {}
    virtual void _Show() {}
    virtual void _Close() {}
    // The base answers the capturing flag: while a capture runs the card
    // stays open (false); otherwise it closes and answers true.
    virtual bool _OnBack();

    pf::Routine CaptureScreenshot(bool share);

    pf::Ref<pf::ui::Label> _nameLabel;
    pf::Ref<pf::ui::Sprite> _titleSprite;
    pf::Ref<pf::ui::Sprite> _titleLabelSprite;
    pf::Ref<SkinRenderer> skinRenderer;
    pf::Ref<pf::ui::Sprite> _qrSprite;
    bool _calledCaptureScreenshot = false;
    bool _isSended = false;

private:
    void StartCapture(bool share);
    void FinishCapture(bool ok, bool share);
    void DeleteCapturedFiles();
    void DeleteCapture(const std::string& path);

    pf::Ref<pf::SceneObject> _closeButton;
    pf::Ref<pf::SceneObject> _shareButton;
    pf::Ref<pf::SceneObject> _captureButton;
    EndCallback _end;
    std::vector<std::string> _capturedFiles;
    bool _overlayShown = false;
};
