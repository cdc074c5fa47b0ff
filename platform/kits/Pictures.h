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
    // The storage read and write permission the gallery needs.
    virtual bool HasReadWritePermission() const { return true; }
    // Asks the player for it; answers whether it was granted.
    virtual void AskReadWritePermission(PictureAnswer answer) {
        if (answer) answer(true);
    }
};

class UnavailablePictures final : public Pictures {
public:
    void Share(const std::string&, PictureAnswer answer) override {
        if (answer) answer(false);
    }
    void SaveToGallery(const std::string&, PictureAnswer answer) override {
        if (answer) answer(false);
    }
    bool HasReadWritePermission() const override { return false; }
    void AskReadWritePermission(PictureAnswer answer) override {
        if (answer) answer(false);
    }
};

// A double: answers `ok` at once and records the paths it was given, in
// order; a path whose file does not exist answers false, as a phone's
// gallery would. The permission is `permission`; asking for it counts in
// `asks` and grants it when `grantOnAsk`.
class ScriptedPictures final : public Pictures {
public:
    bool ok = true;
    bool permission = true;
    bool grantOnAsk = true;
    int asks = 0;
    std::vector<std::string> shared;
    std::vector<std::string> saved;

    void Share(const std::string& path, PictureAnswer answer) override;
    void SaveToGallery(const std::string& path, PictureAnswer answer) override;
    bool HasReadWritePermission() const override { return permission; }
    void AskReadWritePermission(PictureAnswer answer) override {
        ++asks;
        permission = permission || grantOnAsk;
        if (answer) answer(permission);
    }
};

} // namespace pf::kits
