/*
 * Drives a response body through its life: a download is opened in memory or on a temporary file,
 * bytes are written, and completion, cancelling or disposal ends it. The checks read the results
 * on both sides of completion, because text and JSON are absent before it. The fixture gives each
 * test a fresh progress object, shared by the bodies of that test, and a temporary folder. The
 * last two tests work on the progress object alone, covering the expected length it takes from
 * headers and its time-out against a clock moved by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "net/http/HttpResponseBody.h"
#include "net/http/HttpResponseProgress.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Texture.h"
#include "platform/lib/Files.h"
#include "platform/lib/TimeSpan.h"
#include "platform/lib/WallClock.h"
#include "tests/support/TempDir.h"

using namespace Tolvane::Http;

namespace {

struct Record {
    int code = 0;
    std::string msg;
};
PF_JSON_FIELDS(Record, code, msg);

// Handed to the body uncalled, as a factory. Each call makes a new stream, so bodies built with
// the same function never mix their digests.
std::unique_ptr<pf::DigestStream> Md5() { return std::make_unique<pf::DigestStream>(pf::DigestKind::Md5); }

class ResponseBodyTest : public ::testing::Test {
protected:
    // The echo is a global switch, so TearDown has to turn it back on for the tests that run later
    // in the same process.
    void SetUp() override { pf::SetLogEcho(false); }
    void TearDown() override { pf::SetLogEcho(true); }
    std::shared_ptr<HttpResponseProgress> progress = std::make_shared<HttpResponseProgress>();
    dwtest::TempDir temp;
};

TEST_F(ResponseBodyTest, HashOfEmptyAndNonEmptyBodies) {
    HttpResponseBody empty(progress, true, Md5);
    empty.DownloadToMemory(std::string("text/plain"), -1);
    empty.SetCompleted("ignored");
    // Hashing is on, but nothing was written, so there is no hash at all rather than the digest of
    // zero bytes.
    EXPECT_FALSE(empty.ResponseHash().has_value());
    EXPECT_EQ(empty.ResponseText(), std::string());
    EXPECT_EQ(empty.ResponseTexture(), nullptr);

    HttpResponseBody hashed(progress, true, Md5);
    hashed.DownloadToMemory(std::nullopt, 3);
    // Splitting "abc" into two writes shows that the digest runs on across writes; a digest
    // restarted for the second would give MD5("bc").
    hashed.Write("a", 1);
    hashed.Write("bc", 2);
    hashed.SetCompleted("");
    EXPECT_EQ(hashed.ResponseHash(), std::string("900150983cd24fb0d6963f7d28e17f72")); // MD5("abc")
    // Both bodies so far report to the same progress: 0 bytes from the first and 1 + 2 from the
    // second. The check stands before the third body, which writes there too.
    EXPECT_EQ(progress->TotalWrite(), 3);

    HttpResponseBody unhashed(progress, false, Md5);
    unhashed.DownloadToMemory(std::nullopt, -1);
    unhashed.Write("abc", 3);
    unhashed.SetCompleted("");
    EXPECT_EQ(unhashed.ResponseHash(), std::string());
}

TEST_F(ResponseBodyTest, TextBeforeAndAfterCompletionAndAfterDispose) {
    HttpResponseBody body(progress, false, nullptr);
    body.DownloadToMemory(std::string("text/plain"), -1);
    // Seven bytes: h, two for the accented letter, l, l, o, and a lone 0xFF that is not valid
    // UTF-8.
    body.Write("h\xC3\xA9llo\xFF", 7);
    EXPECT_FALSE(body.ResponseText().has_value());
    body.SetCompleted("");
    // Invalid bytes read as U+FFFD rather than failing.
    EXPECT_EQ(body.ResponseText(), std::string("h\xC3\xA9llo\xEF\xBF\xBD"));
    // Disposing twice must be harmless. The text, already read once by now, stays available
    // afterwards, while the raw bytes do not.
    body.Dispose();
    body.Dispose();
    EXPECT_EQ(body.ResponseText(), std::string("h\xC3\xA9llo\xEF\xBF\xBD"));
    EXPECT_FALSE(body.GetBytes().has_value());
}

// The text is taken once: afterwards the body gives none (not an empty
// text, which a caller would read as an empty reply), however it is asked.
TEST_F(ResponseBodyTest, ATakenTextIsGoneNotEmpty) {
    HttpResponseBody body(progress, false, nullptr);
    body.DownloadToMemory(std::string("application/json"), -1);
    body.Write("{\"code\":7,\"msg\":\"x\"}", 20);
    body.SetCompleted("");
    EXPECT_EQ(body.TakeText(), std::string("{\"code\":7,\"msg\":\"x\"}"));
    EXPECT_EQ(body.ResponseText(), std::nullopt);
    EXPECT_EQ(body.TakeText(), std::nullopt);
    // WithText must return false and leave the callback uncalled; ADD_FAILURE inside it catches a
    // callback that runs although the result is false.
    EXPECT_FALSE(body.WithText([](std::string_view) { ADD_FAILURE() << "a taken text was read again"; }));
}

// However the writes come, with or without an expected length, and more
// than it or less, the text is what was written, in order.
TEST_F(ResponseBodyTest, WritesOfAnyLengthAndExpectationJoinInOrder) {
    // 5,242,887 bytes, a size that no write length below divides, so each case ends in a short
    // write: 887 bytes for writes of 1000, 6 for writes of 7, and 7 for the others.
    std::string sent(5 * 1024 * 1024 + 7, '\0');
    // The pattern repeats after 23 letters, which shares no factor with the write lengths, so
    // swapping two neighbouring full pieces changes the text.
    for (std::size_t i = 0; i < sent.size(); ++i) sent[i] = static_cast<char>('a' + i % 23);
    struct Case {
        const char* name;
        std::int64_t expected;
        std::size_t write;
    };
    const Case cases[] = {
        {"unknown length, small writes", 0, 1000},
        {"unknown length, a first write that fits the buffer's own room", 0, 7},
        {"unknown length, writes larger than a piece", 0, 5 * 1024 * 1024},
        {"the length expected", static_cast<std::int64_t>(sent.size()), 4096},
        {"less expected than comes", 100000, 65536},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpResponseBody body(progress, false, {});
        body.DownloadToMemory(std::string("text/plain"), c.expected);
        for (std::size_t at = 0; at < sent.size(); at += c.write)
            body.Write(sent.data() + at, static_cast<std::int64_t>(std::min(c.write, sent.size() - at)));
        body.SetCompleted("");
        EXPECT_EQ(body.DownloadedLength(), static_cast<std::int64_t>(sent.size()));
        const std::optional<std::string> text = body.ResponseText();
        ASSERT_TRUE(text);
        // Compared inside EXPECT_TRUE so that a mismatch does not print two strings of five
        // megabytes each.
        EXPECT_TRUE(*text == sent);
    }
}

TEST_F(ResponseBodyTest, TooLargeExpectedLengthIsRefused) {
    HttpResponseBody body(progress, false, nullptr);
    try {
        // 2147483648 is 2^31, one more than a signed 32-bit length can hold.
        body.DownloadToMemory(std::nullopt, 2147483648LL);
        FAIL();
    } catch (const pf::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Too large expectedContentLength : 2147483648");
    }
    // A refused length must leave the body unstarted, so the same object can still open a
    // download.
    EXPECT_NO_THROW(body.DownloadToMemory(std::nullopt, 16));
}

TEST_F(ResponseBodyTest, DownloadToFileReplacesTargetAndCleansUp) {
    const std::string target = temp.path() + "/banner.png";
    const std::string tmp = temp.path() + "/http-file-cache/banner.png.1";
    pf::Files::WriteAllBytes(target, std::string_view("old contents"));

    HttpResponseBody body(progress, true, Md5);
    // With true as the last argument the temporary file exists as soon as the call returns, before
    // the first write.
    body.DownloadToFile(target, tmp, std::string("image/png"), true);
    EXPECT_TRUE(pf::Files::Exists(tmp));
    body.Write("new", 3);
    body.SetCompleted("");
    // Completion puts the download in the target's place: the temporary file is gone, the old
    // contents are replaced, and text and bytes can still be read from the body.
    EXPECT_FALSE(pf::Files::Exists(tmp));
    EXPECT_EQ(pf::Files::ReadAllText(target), "new");
    EXPECT_EQ(body.ResponseText(), std::string("new"));
    auto bytes = body.GetBytes();
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "new");
    body.Dispose();
    EXPECT_TRUE(pf::Files::Exists(target)); // a completed download is not touched by Dispose
}

TEST_F(ResponseBodyTest, MissingTemporaryFileFailsCompletion) {
    HttpResponseBody body(progress, false, nullptr);
    // With false as the last argument and no write, there is no temporary file to move, so
    // completion throws and the body stays uncompleted.
    body.DownloadToFile(temp.path() + "/x.bin", temp.path() + "/cache/x.bin.1", std::nullopt, false);
    EXPECT_THROW(body.SetCompleted(""), pf::FileNotFoundException);
    EXPECT_FALSE(body.IsCompleted());
}

TEST_F(ResponseBodyTest, DisposeAndCancelDeleteTheTemporaryFile) {
    // The three blocks share this path, so each has to delete the file before the next one starts.
    const std::string tmp = temp.path() + "/cache/y.bin.2";
    {
        HttpResponseBody body(progress, false, nullptr);
        body.DownloadToFile(temp.path() + "/y.bin", tmp, std::nullopt, true);
        body.Write("part", 4);
        body.Dispose();
        // Checked while the body is still in scope, so the deletion is the work of Dispose and not
        // of the destructor. The Cancel block does the same.
        EXPECT_FALSE(pf::Files::Exists(tmp));
    }
    {
        HttpResponseBody body(progress, false, nullptr);
        body.DownloadToFile(temp.path() + "/y.bin", tmp, std::nullopt, true);
        body.Write("part", 4);
        body.Cancel();
        EXPECT_FALSE(pf::Files::Exists(tmp));
        EXPECT_EQ(body.DownloadedLength(), 0);
    }
    {
        auto body = std::make_unique<HttpResponseBody>(progress, false, nullptr);
        body->DownloadToFile(temp.path() + "/y.bin", tmp, std::nullopt, true);
        body.reset(); // the finaliser's part
        EXPECT_FALSE(pf::Files::Exists(tmp));
    }
    // None of the three ways to abandon a download may leave a target file behind.
    EXPECT_FALSE(pf::Files::Exists(temp.path() + "/y.bin"));
}

TEST_F(ResponseBodyTest, JsonNeedsJsonContentTypeAndKeepsTextReadable) {
    HttpResponseBody json(progress, false, nullptr);
    // The charset parameter after the media type must not stop the body from counting as JSON.
    json.DownloadToMemory(std::string("application/json; charset=utf-8"), -1);
    const std::string doc = R"({"code":200,"msg":"ok"})";
    json.Write(doc.data(), static_cast<std::int64_t>(doc.size()));
    EXPECT_FALSE(json.ResponseJson<Record>().has_value()); // not completed
    json.SetCompleted("");
    auto record = json.ResponseJson<Record>();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->code, 200);
    EXPECT_EQ(record->msg, "ok");
    // Decoding leaves the text in place, unlike TakeText, which gives it away.
    EXPECT_EQ(json.ResponseText(), doc);

    HttpResponseBody text(progress, false, nullptr);
    text.DownloadToMemory(std::string("text/plain"), -1);
    text.Write(doc.data(), static_cast<std::int64_t>(doc.size()));
    text.SetCompleted("");
    EXPECT_FALSE(text.ResponseJson<Record>().has_value());

    HttpResponseBody broken(progress, false, nullptr);
    broken.DownloadToMemory(std::string("application/json"), -1);
    broken.Write("{\"code\":", 8);
    broken.SetCompleted("");
    // Broken JSON under a JSON content type throws, while a wrong content type or an uncompleted
    // body just gives no value. Callers have to handle both outcomes.
    EXPECT_THROW(broken.ResponseJson<Record>(), pf::JsonException);
}

TEST_F(ResponseBodyTest, TextureFromPngBytes) {
    // Declared first so that it is destroyed last, after the source texture and the body that
    // holds the decoded one.
    pf::Engine engine;
    // Width and height differ, so swapping them would show.
    pf::Texture2D source(3, 2, pf::TextureFormat::RGBA32, false);
    source.SetPixel(1, 1, pf::Color{1, 0, 0, 1});
    const auto png = source.EncodeToPNG();
    HttpResponseBody body(progress, false, nullptr);
    body.DownloadToMemory(std::string("image/png"), -1);
    body.Write(reinterpret_cast<const char*>(png.data()), static_cast<std::int64_t>(png.size()));
    body.SetCompleted("");
    pf::Texture2D* texture = body.ResponseTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 3);
    EXPECT_EQ(texture->Height(), 2);
    EXPECT_EQ(body.ResponseTexture(), texture); // kept
}

TEST(ResponseProgressTest, HeaderLengthsByEncoding) {
    // With a content coding, the content length counts encoded bytes and cannot tell the decoded
    // size, so 1200 with gzip gives -1 and without a coding gives 1200. A separately given length
    // of 5000 is used in either of its rows.
    struct Case {
        std::int64_t contentLength, expected;
        std::optional<std::string> encoding;
        std::int64_t wantExpected;
    };
    const Case cases[] = {
        {1200, -1, std::string("gzip"), -1},
        {1200, -1, std::nullopt, 1200},
        {1200, -1, std::string("GZIP"), -1},
        {-1, 5000, std::string("deflate"), 5000},   // content length below 1: the expected length
        {100, 5000, std::string("gzip"), 5000},     // content length below the expected one
        {-1, -1, std::string("br"), -1},
    };
    for (const auto& c : cases) {
        HttpResponseProgress p;
        // Something is read before the header so that the zero below proves that OnHeader resets
        // the count.
        p.OnRead(7);
        p.OnHeader(c.contentLength, c.expected,
                   c.encoding ? std::optional<std::string_view>(*c.encoding) : std::nullopt);
        EXPECT_EQ(p.ExpectedLength(), c.wantExpected) << c.contentLength << " " << c.encoding.value_or("none");
        EXPECT_EQ(p.ContentLength(), c.contentLength);
        EXPECT_EQ(p.TotalRead(), 0);
    }
}

TEST(ResponseProgressTest, TimeOutFollowsTheLastEvent) {
    // The clock is never passed to the progress; while it lives, it sets the time the progress
    // reads. It must therefore exist before OnBegin.
    pf::ManualWallClock clock(pf::WallClock::SystemUtcNowTicks());
    HttpResponseProgress p;
    EXPECT_FALSE(p.IsTimedOut()); // not loading, no limit
    p.OnBegin(5000);
    clock.Advance(pf::TimeSpan::FromMilliseconds(4999));
    EXPECT_FALSE(p.IsTimedOut());
    p.OnRead(1); // progress resets the clock
    clock.Advance(pf::TimeSpan::FromMilliseconds(4999));
    EXPECT_FALSE(p.IsTimedOut());
    // 9999 ms have passed since OnBegin but exactly 5000 since the last read, so reaching the
    // limit already counts as timed out.
    clock.Advance(pf::TimeSpan::FromMilliseconds(1));
    EXPECT_TRUE(p.IsTimedOut());
    p.OnComplete();
    EXPECT_FALSE(p.IsTimedOut());

    HttpResponseProgress unlimited;
    // A limit of 0 means no limit, even after 100 seconds without an event.
    unlimited.OnBegin(0);
    clock.Advance(pf::TimeSpan::FromSeconds(100));
    EXPECT_FALSE(unlimited.IsTimedOut());

    HttpResponseProgress totals;
    totals.OnReadTotal(10);
    totals.OnReadTotal(4); // never goes back
    EXPECT_EQ(totals.TotalRead(), 10);
}

} // namespace
