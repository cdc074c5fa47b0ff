/*
 * Builds a deflated archive on disk, entry by entry, and hands back the finished file's bytes.
 */
#include "tests/support/ZipWriter.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>

#include "platform/lib/Files.h"

namespace dwtest {

std::vector<std::uint8_t> WriteZip(const std::string& path, const ZipEntries& entries) {
    zipFile zf = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    EXPECT_NE(zf, nullptr) << path;
    // EXPECT_NE records the failure but goes on, so a null handle must be stopped here.
    if (!zf) return {};
    for (const auto& [name, data] : entries) {
        zip_fileinfo info{};
        EXPECT_EQ(zipOpenNewFileInZip(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION),
                  ZIP_OK)
            << name;
        zipWriteInFileInZip(zf, data.data(), static_cast<unsigned>(data.size()));
        zipCloseFileInZip(zf);
    }
    // Closing writes the central directory, so the read has to follow it.
    zipClose(zf, nullptr);
    return pf::Files::ReadAllBytes(path);
}

} // namespace dwtest
