#pragma once
// Screen captures of the headless picture (see Camera.h: the picture is the
// background clears of the cameras that drew to the screen in the last
// render phase, over opaque black).
//
// Decided:
// - CaptureScreenshot is asynchronous, as game code expects: a capture asked
//   for during frame n is taken and written by the render phase of frame
//   n + 1 (or the first frame, when asked for before any), so the file
//   appears a frame after the call. It is written atomically (a temporary
//   file renamed over the name), so code polling for the file never reads
//   half a picture.
// - A relative file name is placed in Application::PersistentDataPath(),
//   where captures are written on phones; an absolute one is used
//   as given. ".jpg"/".jpeg" names (any case) are JPEG at quality 75, any
//   other name PNG.
// - The picture is Screen size times superSize (values below 1 count as 1).
// - A write that fails (missing folder, no permission) is logged as an
//   error naming the path; the capture is dropped, never retried.
// - CaptureScreenshotAsTexture answers at once with the last completed
//   render phase's picture, as an RGB24 texture without mipmaps.
#include <cstddef>
#include <string>

#include "platform/lib/Image.h"

namespace pf {

class RenderTexture;
class Texture2D;

class ScreenCapture {
public:
    ScreenCapture() = delete;

    static void CaptureScreenshot(const std::string& filename, int superSize = 1);
    static Texture2D* CaptureScreenshotAsTexture(int superSize = 1);
    // Copies the picture into the target, clipped to the smaller size.
    static void CaptureScreenshotIntoRenderTexture(RenderTexture* target);

    // Captures asked for and not yet written.
    static std::size_t PendingCount();
    // The last completed render phase's picture, bottom row first.
    static Image ScreenPicture(int superSize = 1);
    // Where a capture of that name is written.
    static std::string ResolvePath(const std::string& filename);
};

} // namespace pf
