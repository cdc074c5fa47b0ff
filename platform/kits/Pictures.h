#pragma once
// The phone's picture services behind the share cards: hand a picture file
// to the system's share sheet, or copy it into the photo gallery. Each
// answers once, on the main thread, whether it worked.
//
// The default is not supported here: every call answers false at once, so
// a card waiting for the answer is never left waiting.
#include <functional>
#include <string>
#include <vector>

namespace pf::kits {

using PictureAnswer = std::function<void(bool ok)>;

class Pictures {
public:
    virtual ~Pictures() = default;
    virtual void Share(const std::string& path, PictureAnswer answer) = 0;
    virtual void SaveToGallery(const std::string& path, PictureAnswer answer) = 0;
};

class UnavailablePictures final : public Pictures {
public:
    void Share(const std::string&, PictureAnswer answer) override {
        if (answer) answer(false);
    }
    void SaveToGallery(const std::string&, PictureAnswer answer) override {
        if (answer) answer(false);
    }
};

// A double: answers `ok` at once and records the paths it was given, in
// order; a path whose file does not exist answers false, as a phone's
// gallery would.
class ScriptedPictures final : public Pictures {
public:
    bool ok = true;
    std::vector<std::string> shared;
    std::vector<std::string> saved;

    void Share(const std::string& path, PictureAnswer answer) override;
    void SaveToGallery(const std::string& path, PictureAnswer answer) override;
};

} // namespace pf::kits
