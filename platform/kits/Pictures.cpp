/*
 * Records each path before answering in the same call, so failed requests and those without a
 * callback are listed too.
 */
#include "platform/kits/Pictures.h"

#include "platform/lib/Files.h"

namespace pf::kits {

void ScriptedPictures::Share(const std::string& path, PictureAnswer answer) {
    shared.push_back(path);
    if (answer) answer(ok && Files::Exists(path));
}

void ScriptedPictures::SaveToGallery(const std::string& path, PictureAnswer answer) {
    saved.push_back(path);
    if (answer) answer(ok && Files::Exists(path));
}

} // namespace pf::kits
