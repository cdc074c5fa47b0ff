/*
 * Builds pictures of the screen from the recorded clear rectangles and delivers them as files,
 * textures or render texture pixels. File captures are queued by CaptureScreenshot and written by
 * RunDueCaptures in a later frame, while the other two take their picture during the call. All
 * three paths get their pixels from ScreenPicture, which reads the size from Screen.
 */
#include "platform/engine/ScreenCapture.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/lib/Files.h"

namespace pf {

namespace {

struct PendingCapture {
    std::string path;
    int superSize = 1;
    int askedInFrame = 0;
};

std::vector<PendingCapture>& Pending() {
    static std::vector<PendingCapture> pending;
    return pending;
}

// Only the text is folded, and only A to Z, so the suffix must be passed in lower case: "shot.JPG"
// matches ".jpg". The length check also keeps the unsigned subtraction from wrapping.
bool EndsWithNoCase(const std::string& text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char a = text[text.size() - suffix.size() + i];
        if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
        if (a != suffix[i]) return false;
    }
    return true;
}

void WriteCapture(const PendingCapture& capture) {
    try {
        Image picture = ScreenCapture::ScreenPicture(capture.superSize);
        // Any other extension, or none, gives PNG data under the name as asked.
        bool jpeg = EndsWithNoCase(capture.path, ".jpg") || EndsWithNoCase(capture.path, ".jpeg");
        std::vector<std::uint8_t> bytes = jpeg ? ImageCodec::EncodeJpeg(picture, 75) : ImageCodec::EncodePng(picture);
        Files::WriteAtomic(capture.path, bytes);
    } catch (const std::exception& error) {
        // Logging here instead of letting the exception out lets the remaining due captures still
        // be written.
        LogError("ScreenCapture: could not write '" + capture.path + "': " + error.what());
    }
}

void RequireRenderPhase() {
    Camera::InstallRenderPhase(Engine::Require());
}

} // namespace

std::string ScreenCapture::ResolvePath(const std::string& filename) {
    return Files::Combine(Application::PersistentDataPath(), filename);
}

void ScreenCapture::CaptureScreenshot(const std::string& filename, int superSize) {
    if (filename.empty()) {
        LogError("ScreenCapture: the file name is empty");
        return;
    }
    RequireRenderPhase();
    // The path is resolved now, not at writing time, and the frame number lets RunDueCaptures tell
    // this request from older ones.
    Pending().push_back({ResolvePath(filename), std::max(1, superSize), Time::FrameCount()});
}

std::size_t ScreenCapture::PendingCount() { return Pending().size(); }

Image ScreenCapture::ScreenPicture(int superSize) {
    int scale = std::max(1, superSize);
    Image picture(Screen::Width() * scale, Screen::Height() * scale, RowOrder::BottomUp);
    // Clears are painted in list order, so a later one covers an earlier one where they overlap.
    for (const detail::ScreenClear& clear : detail::LastScreenPicture()) {
        // Rounding down at the start and up at the end includes partly covered pixels: x 10.25
        // with width 20 at scale 2 spans 20.5 to 60.5 and fills columns 20 to 60. The max and min
        // keep the loops inside the picture.
        int x0 = std::max(0, static_cast<int>(std::floor(clear.pixels.x * scale)));
        int y0 = std::max(0, static_cast<int>(std::floor(clear.pixels.y * scale)));
        int x1 = std::min(picture.width, static_cast<int>(std::ceil((clear.pixels.x + clear.pixels.width) * scale)));
        int y1 = std::min(picture.height, static_cast<int>(std::ceil((clear.pixels.y + clear.pixels.height) * scale)));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                std::size_t o = picture.Offset(x, y);
                picture.rgba[o] = clear.color.r;
                picture.rgba[o + 1] = clear.color.g;
                picture.rgba[o + 2] = clear.color.b;
                picture.rgba[o + 3] = 255; // the screen has no transparency
            }
    }
    return picture;
}

Texture2D* ScreenCapture::CaptureScreenshotAsTexture(int superSize) {
    Image picture = ScreenPicture(superSize);
    Texture2D* texture = Texture2D::Create(picture.width, picture.height, TextureFormat::RGB24, false);
    std::vector<Color32> pixels(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = {picture.rgba[i * 4], picture.rgba[i * 4 + 1], picture.rgba[i * 4 + 2], 255};
    texture->SetPixels32(pixels);
    texture->Apply(false);
    return texture;
}

void ScreenCapture::CaptureScreenshotIntoRenderTexture(RenderTexture* target) {
    if (!target) {
        LogError("ScreenCapture: no render texture to capture into");
        return;
    }
    Image picture = ScreenPicture(1);
    // The picture is cropped, not scaled: 1920 x 1080 into a 1024 x 1024 target copies 1024 x 1024
    // pixels. Target pixels beyond a smaller picture aren't written.
    int w = std::min(picture.width, target->Width()), h = std::min(picture.height, target->Height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::size_t o = picture.Offset(x, y);
            target->WritePixel(x, y, {picture.rgba[o], picture.rgba[o + 1], picture.rgba[o + 2], 255});
        }
}

void detail::RunDueCaptures() {
    auto& pending = Pending();
    if (pending.empty()) return;
    int frame = Time::FrameCount();
    // Writing may log, and a log handler may ask for another capture: take
    // the due ones out first.
    std::vector<PendingCapture> due;
    // Requests to keep move to the front and due ones to the back, each group in its original
    // order. A request made in frame 10 stays queued if this runs in frame 10 and is written when
    // it runs in frame 11.
    auto split = std::stable_partition(pending.begin(), pending.end(),
                                       [frame](const PendingCapture& c) { return c.askedInFrame >= frame; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending.end()));
    pending.erase(split, pending.end());
    for (const PendingCapture& capture : due) WriteCapture(capture);
}

// Drops waiting requests without writing them.
void detail::ResetCaptures() { Pending().clear(); }

} // namespace pf
