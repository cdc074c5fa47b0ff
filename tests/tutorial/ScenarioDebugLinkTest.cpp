// The scenario debug link: the joining of a connection's reads into the
// tool's messages, what each message does to the debugger's line, and the
// link end to end against a desktop tool on loopback (a Python client).
#include "tests/tutorial/ScenarioStage.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/log/ZuFirebase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/lib/TcpClient.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/RealTimeSteps.h"
#include "tests/support/TempDir.h"
#include "tutorial/TutorialRegistration.h"
#include "tutorial/scenario/DebugLinkDebugger.h"
#include "tutorial/scenario/DebugLinkServer.h"
#include "tutorial/scenario/JobContext.h"
#include "tutorial/scenario/ScenarioManager.h"
#include "tutorial/scenario/ScenarioMethod.h"

namespace {

using Scenario::DebugLinkMessages;
using Scenario::JobContext;
using Scenario::ScenarioDebugger;
using Scenario::ScenarioManager;

// --- joining reads into messages ---

std::vector<std::string> FeedAll(const std::vector<std::string>& reads, bool flush = false) {
    // A new joiner for each call, so no unfinished text is carried from one case to the next.
    DebugLinkMessages messages;
    std::vector<std::string> out;
    for (const std::string& read : reads)
        for (std::string& message : messages.Feed(read)) out.push_back(std::move(message));
    // Flush stands for the tool leaving: what is still pending comes out as a last message, and an
    // empty result means that nothing was pending.
    if (flush)
        if (std::string rest = messages.Flush(); !rest.empty()) out.push_back(rest);
    return out;
}

TEST(ScenarioDebugLinkMessages, ReadsAreJoinedIntoTheToolsMessages) {
    // The split case cuts this text at 17 and 26. The parts are `@<contents><wait `, then
    // `ms="500"/`, then the rest from `>` on, so both cuts fall inside the wait tag.
    const std::string doc = "@<contents><wait ms=\"500\"/><end/></contents>";
    struct Case {
        const char* what;
        std::vector<std::string> reads;
        std::vector<std::string> messages;
        bool flush = false;
    };
    // The rules behind the table: '@' begins a document, which ends with its root element, and '%'
    // begins a stop of three characters. A message keeps its marker. An end tag or '>' inside a
    // comment, CDATA or a quoted value does not count towards the root's end. A new marker after
    // an open document ends that document as it is.
    const std::vector<Case> cases = {
        {"one read", {doc}, {doc}},
        {"split inside a tag and an attribute", {doc.substr(0, 17), doc.substr(17, 9), doc.substr(26)}, {doc}},
        {"a stop, then a document, in one read", {"%CL" + doc}, {"%CL", doc}},
        {"a stop split after its marker", {"%C", "L"}, {"%CL"}},
        {"a stop's further characters are dropped", {"%CLxyz@<a/>"}, {"%CL", "@<a/>"}},
        {"text before a marker is no message", {"hello", " there@<a/>"}, {"@<a/>"}},
        {"a self-closing root", {"@<contents/>"}, {"@<contents/>"}},
        {"a declaration, a comment, CDATA naming the root's end",
         {"@<?xml version=\"1.0\"?><!-- c --><c><![CDATA[</c>]]>", "</c>"},
         {"@<?xml version=\"1.0\"?><!-- c --><c><![CDATA[</c>]]></c>"}},
        {"a comment split before its dashes", {"@<c><!", "-- </c> --></c>"}, {"@<c><!-- </c> --></c>"}},
        {"a '>' inside an attribute value", {"@<c a=\"x>y\"><d/></c>"}, {"@<c a=\"x>y\"><d/></c>"}},
        {"two documents with space between", {"@<a/>\n\n@<b></b>"}, {"@<a/>", "@<b></b>"}},
        {"text that begins no document is handed on at once", {"@hello"}, {"@hello"}},
        {"a document type is handed on for the reader to refuse", {"@<!DOCTYPE c><c/>"}, {"@<!DOCTYPE c><c/>"}},
        {"an open document waits", {"@<c><d/>"}, {}},
        {"a stop after a document left open ends that document", {"@<c><d/>", "%CL"}, {"@<c><d/>", "%CL"}},
        {"a new document after one left open ends that one", {"@<c>", "@<e/>"}, {"@<c>", "@<e/>"}},
        {"the rest of an open document comes out when the tool leaves", {"@<c><d/>"}, {"@<c><d/>"}, true},
        {"an unfinished stop comes out as it is", {"%C"}, {"%C"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FeedAll(c.reads, c.flush), c.messages);
    }
}

TEST(ScenarioDebugLinkMessages, ADocumentSplitAtEveryByteIsOneWholeMessage) {
    // "é" and "한" are several bytes each: a split inside them must not matter.
    const std::string doc = "@<contents><dialogue text=\"é한\">x</dialogue><end/></contents>";
    // Starts at 1 and stops before the size, so neither of the two reads is empty.
    for (std::size_t at = 1; at < doc.size(); ++at) {
        SCOPED_TRACE(at);
        EXPECT_EQ(FeedAll({doc.substr(0, at), doc.substr(at)}), std::vector<std::string>{doc});
    }
    // The extreme case, one byte to a read: the joiner has to keep its place in the text across
    // every single call.
    std::vector<std::string> bytes;
    for (char c : doc) bytes.emplace_back(1, c);
    EXPECT_EQ(FeedAll(bytes), std::vector<std::string>{doc});
}

// Without a limit, a tool that never closes its root could make the pending text grow for as long
// as it stays connected.
TEST(ScenarioDebugLinkMessages, ADocumentOpenPastTheLimitIsHandedOn) {
    DebugLinkMessages messages;
    EXPECT_TRUE(messages.Feed("@<c>").empty());
    // Exactly the limit in plain letters. With the four bytes of `@<c>` already waiting the total
    // goes past it, and with no tag in the filler nothing else can end the document.
    const std::string filler(DebugLinkMessages::kMaxPending, 'x');
    const std::vector<std::string> out = messages.Feed(filler);
    ASSERT_EQ(out.size(), 1u);
    // The opening four bytes come out together with the filler: the text is handed on whole,
    // neither cut at the limit nor dropped.
    EXPECT_EQ(out[0].size(), filler.size() + 4);
    EXPECT_EQ(messages.p_pending(), 0u);
}

// --- what a message does to the line ---

// Notes the frame it started in.
class LinkMark : public Scenario::ScenarioMethod {
public:
    // Holds the name of each mark in the order they started. It is static because the interpreter
    // makes the method objects and the tests never hold one, and it therefore has to be cleared
    // for every test.
    static std::vector<std::string>& Started() {
        static std::vector<std::string> started;
        return started;
    }
    std::string GetID() const override { return "linkMark"; }
    // A mark does not hold up its line, so what follows it need not wait for it.
    bool IsBlockMethod() const override { return false; }
    // A mark without a name is noted as an empty string, so it still counts in the list.
    void Start(JobContext& context) override { Started().push_back(context.GetValue("name").value_or("")); }
};

// Sets up an interpreter that knows the linkMark tag. The tests feed a debugger component and read
// the marks to see what was played and in which order.
class ScenarioDebugLinkTest : public ScenarioStage {
protected:
    void SetUp() override {
        ScenarioStage::SetUp();
        // At 0.1 s a frame, a wait of 500 ms takes five frames; the frame counts in the tests rest
        // on this.
        frameStep = 0.1f;
        pf::SceneManager::RegisterScene(0, "StartScene", [](pf::Scene&) {});
        pf::SceneManager::LoadScene(0);
        // The list outlives a test, so marks from an earlier one would otherwise be counted here.
        LinkMark::Started().clear();
        RegisterTutorial();
        // Put into the base group, so that documents can use the tag without loading a group
        // first.
        Scenario::ScenarioMethodGroups::Add<LinkMark>(std::string(Scenario::ScenarioMethodGroups::kBaseGroup));
        interpreter = pf::SceneObject::Create("Scenario")->AddComponent<ScenarioManager>();
        pf::Application::SetDevelopmentBuild(true);
    }
    void TearDown() override {
        // The build flag and the input belong to the whole process and not to the stage. Both are
        // put back here, also because one test leaves a finger down.
        pf::Application::SetDevelopmentBuild(false);
        pf::Input::Reset();
        ScenarioStage::TearDown();
    }
    // A debugger that does not listen (release build), for the messages alone.
    ScenarioDebugger* QuietDebugger() {
        // The debugger decides in its first frame whether to listen. The flag therefore stays off
        // until that frame has run, and is turned on again only afterwards.
        pf::Application::SetDevelopmentBuild(false);
        auto* debugger = pf::SceneObject::Create("Debugger")->AddComponent<ScenarioDebugger>();
        Frames(1);
        pf::Application::SetDevelopmentBuild(true);
        return debugger;
    }
    // Counts the interpreter's lines that are the debugger's own queue: 0 before any document is
    // played, 1 after, and 2 if a later document bound it again.
    int BoundCount(const ScenarioDebugger& debugger) const {
        int count = 0;
        for (const auto& line : interpreter->Lines()) count += line == debugger.p_queue();
        return count;
    }

    ScenarioManager* interpreter = nullptr;
};

TEST_F(ScenarioDebugLinkTest, ADocumentPlaysItsMethodsOnTheDebuggersLine) {
    ScenarioDebugger* debugger = QuietDebugger();
    EXPECT_EQ(debugger->p_server(), nullptr) << "a release build never listens";
    debugger->Receive(R"(@<contents><wait ms="500"/><linkMark name="after"/></contents>)");
    // Bound within Receive itself, before any frame has run.
    EXPECT_EQ(BoundCount(*debugger), 1);
    Frames(4);
    // Four frames are 0.4 s, short of the wait. The three after that take the clock to 0.7 s, past
    // it.
    EXPECT_TRUE(LinkMark::Started().empty()) << "the 0.5 s wait holds the mark";
    Frames(3);
    EXPECT_EQ(LinkMark::Started(), std::vector<std::string>{"after"});

    // Every further document goes to the same line, bound once.
    debugger->Receive(R"(@<contents><linkMark name="again"/></contents>)");
    // Arrives before the previous document has had a frame, so it has to queue behind that one and
    // not replace it.
    debugger->Receive(R"(@<contents><linkMark name="third"/></contents>)");
    EXPECT_EQ(BoundCount(*debugger), 1);
    Frames(2);
    EXPECT_EQ(LinkMark::Started(), (std::vector<std::string>{"after", "again", "third"}));
}

// A stop only adds `end` to the queue. With no document yet the queue belongs to no line, so `end`
// stays there until a document binds it.
TEST_F(ScenarioDebugLinkTest, AStopBeforeAnyDocumentQueuesEndWhichTheNextDocumentPlaysFirst) {
    ScenarioDebugger* debugger = QuietDebugger();
    debugger->Receive("%CL");
    EXPECT_EQ(debugger->p_queue()->Count(), 1);
    EXPECT_EQ(BoundCount(*debugger), 0) << "the stop binds nothing";
    Frames(2);
    EXPECT_EQ(debugger->p_queue()->Count(), 1) << "queued, not played";
    debugger->Receive(R"(@<contents><linkMark name="new"/></contents>)");
    EXPECT_EQ(debugger->p_queue()->Count(), 2);
    Frames(1);
    // The frame takes `end` alone off the queue. It blocks, so the mark behind it has to wait for
    // a later frame.
    EXPECT_EQ(debugger->p_queue()->Count(), 1) << "end first, a blocking method";
    EXPECT_TRUE(LinkMark::Started().empty());
    Frames(3);
    EXPECT_EQ(LinkMark::Started(), std::vector<std::string>{"new"});
}

TEST_F(ScenarioDebugLinkTest, BadTextIsLoggedAndChangesNothing) {
    ScenarioDebugger* debugger = QuietDebugger();
    // The second text is well-formed XML but is refused for its document type, so an entity it
    // declares is never put to use.
    for (const std::string text : {"@<contents><wait ms=\"1\"></contents>", "@<!DOCTYPE c [<!ENTITY e \"x\">]><c>&e;</c>",
                                   "@", "", "%", "%C", "%XY", "plain text"}) {
        SCOPED_TRACE(text);
        // Cleared for each text, so the count below belongs to that text alone.
        errors.clear();
        debugger->Receive(text);
        EXPECT_EQ(debugger->p_queue()->Count(), 0);
        EXPECT_EQ(BoundCount(*debugger), 0);
        // Only a text that begins with '@' is read as a document, and its failure logs one error:
        // "@" alone gives 1. The others, such as "%XY" or plain text, are dropped without a word
        // and give 0.
        EXPECT_EQ(errors.size(), !text.empty() && text[0] == '@' ? 1u : 0u);
    }
}

TEST_F(ScenarioDebugLinkTest, TheXmlTestPlaysItsTextOnceEachTimeItIsRun) {
    auto* player = pf::SceneObject::Create("Test")->AddComponent<Scenario::ScenarioTest>();
    // Two elements side by side with no root around them, which this component takes, whereas the
    // link's documents have a root.
    player->textXml = R"(<linkMark name="a"/><linkMark name="b"/>)";
    Frames(2);
    EXPECT_TRUE(LinkMark::Started().empty()) << "nothing until run is set";
    player->run = true;
    Frames(2);
    // The component clears the flag itself, so one setting plays the text once and the next play
    // needs a new one.
    EXPECT_FALSE(player->run);
    EXPECT_EQ(LinkMark::Started(), (std::vector<std::string>{"a", "b"}));
    player->textXml = "<linkMark";
    player->run = true;
    Frames(2);
    EXPECT_EQ(errors.size(), 1u) << "text that does not parse is logged";
    // Still the two marks of the first run: the bad text played nothing, and the old text was not
    // played again in its place.
    EXPECT_EQ(LinkMark::Started().size(), 2u);
}

// --- end to end, against the tool on loopback ---

class ScenarioDebugLinkLoopbackTest : public ScenarioDebugLinkTest {
protected:
    // A debugger under an orthographic camera of half-height 1 at the origin,
    // on a 200 x 100 screen, listening on a free port.
    ScenarioDebugger* ListeningDebugger() {
        pf::Screen::SetSize(200, 100);
        pf::SceneObject* cameraObject = pf::SceneObject::Create("Camera");
        auto* camera = cameraObject->AddComponent<pf::Camera>();
        camera->SetOrthographic(true);
        // Half-height 1 on a screen 100 high makes 50 pixels one world unit, which the touch test
        // counts on.
        camera->SetOrthographicSize(1.f);
        pf::SceneObject* object = pf::SceneObject::Create("Debugger");
        // Keeps the local position and not the world one, so the debugger sits at the camera's
        // origin.
        object->transform()->SetParent(cameraObject->transform(), false);
        auto* debugger = object->AddComponent<ScenarioDebugger>();
        // Port 0 lets the system choose a free one, so runs side by side do not collide; the real
        // number is read from the server afterwards. It has to be set before the first frame, in
        // which the listener opens.
        debugger->listenPort = 0;
        Frames(1);
        return debugger;
    }
    std::string Write(const std::string& name, const std::string& text) {
        // Binary mode keeps the bytes as given. The stream is a temporary and closes at the end of
        // this statement, so the file is complete before its path is returned.
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }
    std::unique_ptr<dwtest::PeerProcess> Tool(int port, std::vector<std::string> actions) {
        std::vector<std::string> args{dwtest::SystemPython(),
                                      std::string(DW_SOURCE_DIR) + "/tests/tutorial/scenario_debug_link_client.py",
                                      std::to_string(port), dir / "received.txt"};
        // The actions follow the fixed arguments: the script, the port and the file for what the
        // tool receives.
        args.insert(args.end(), actions.begin(), actions.end());
        return std::make_unique<dwtest::PeerProcess>(args, "the debug link's tool");
    }
    std::string Received() const {
        // Opened anew on each call, and a file that does not exist yet reads as empty, so a test
        // can poll this before the tool has written anything.
        std::ifstream in(dir / "received.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The tool is another process and runs in real time, so a fixed number of manual frames would
    // not tell when its bytes arrive.
    bool StepUntil(const std::function<bool()>& done) { return dwtest::StepUntilReal(engine, done, 10); }

    dwtest::TempDir dir;
};

TEST_F(ScenarioDebugLinkLoopbackTest, ALargeDocumentInSeveralReadsPlaysOnceAndATouchGoesBack) {
    ScenarioDebugger* debugger = ListeningDebugger();
    ASSERT_NE(debugger->p_server(), nullptr);
    ASSERT_TRUE(debugger->p_server()->p_listening());
    EXPECT_NE(debugger->p_server()->p_port(), 0);

    // Over 10,000 bytes: more than one read of the link's 8192-byte buffer.
    std::string big = "@<contents>";
    // Each comment is 72 bytes long, so 150 of them make 10,800. They play nothing and only push
    // the mark at the end into a later read.
    for (int i = 0; i < 150; ++i) big += "<!-- padding padding padding padding padding padding padding padding -->";
    big += R"(<linkMark name="big"/></contents>)";
    ASSERT_GT(big.size(), 10000u);
    // Both documents are written while the argument list is built, so they exist before the tool
    // starts. Of "go" only the path is given: the file comes later, and so separates the two
    // documents in time.
    auto tool = Tool(debugger->p_server()->p_port(),
                     {"send:" + Write("big", big), "wait:" + (dir / "go"), "chunks:7:" +
                          Write("small", R"(@<contents><linkMark name="small"/></contents>)"),
                      "recv:1"});
    ASSERT_TRUE(StepUntil([&] { return debugger->p_connected(); }));
    ASSERT_TRUE(StepUntil([&] { return !LinkMark::Started().empty(); }));
    EXPECT_EQ(LinkMark::Started(), std::vector<std::string>{"big"});
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Sent seven bytes at a time: joined, played once, whole.
    Write("go", "");
    ASSERT_TRUE(StepUntil([&] { return LinkMark::Started().size() >= 2; }));
    // A few frames more, in which a second play of the same document would show itself as a third
    // mark.
    Frames(3);
    EXPECT_EQ(LinkMark::Started(), (std::vector<std::string>{"big", "small"}));
    EXPECT_TRUE(errors.empty()) << errors.front();

    // A touch left of and below the debugger's origin comes back positive.
    pf::Input::Driver().TouchBegin(0, {50.f, 25.f});
    Frames(1);
    ASSERT_TRUE(StepUntil([&] { return !Received().empty(); }));
    // The screen's centre is 100, 50. The touch at 50, 25 is 50 pixels left and 25 below, which at
    // 50 pixels a unit is -1 and -0.5. The link sends the debugger's place minus the touch's, so
    // both signs turn, and ends the message with a newline.
    EXPECT_EQ(Received(), "1,0.5\n");
}

TEST_F(ScenarioDebugLinkLoopbackTest, TheToolLeavingLetsTheNextOneConnect) {
    ScenarioDebugger* debugger = ListeningDebugger();
    ASSERT_NE(debugger->p_server(), nullptr);
    // Read once and used for both tools, so the second can connect only if the same listener is
    // still open.
    const int port = debugger->p_server()->p_port();
    {
        auto first = Tool(port, {"send:" + Write("a", R"(@<contents><linkMark name="first"/></contents>)"), "close"});
        ASSERT_TRUE(StepUntil([&] { return LinkMark::Started().size() == 1; }));
        // Waits until the server has noticed the first tool leaving, so that the send below really
        // has no one to go to.
        ASSERT_TRUE(StepUntil([&] { return !debugger->p_server()->p_clientConnected(); }));
    }
    // This stays true after the tool has gone, unlike the server's own client flag, which has just
    // turned false.
    EXPECT_TRUE(debugger->p_connected()) << "a tool has connected once";
    debugger->Send("1,1"); // nobody listens: nothing is written, nothing fails
    auto second = Tool(port, {"send:" + Write("b", R"(@<contents><linkMark name="second"/></contents>)")});
    ASSERT_TRUE(StepUntil([&] { return LinkMark::Started().size() == 2; }));
    // Each document once and in order: the second connection brings back nothing of the first.
    EXPECT_EQ(LinkMark::Started(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(ScenarioDebugLinkLoopbackTest, TheLinkListensOnLoopbackOnlyAndStopsWithItsComponent) {
    ScenarioDebugger* debugger = ListeningDebugger();
    ASSERT_NE(debugger->p_server(), nullptr);
    const int port = debugger->p_server()->p_port();
    // The machine's other addresses do not reach the link.
    ifaddrs* list = nullptr;
    ASSERT_EQ(getifaddrs(&list), 0);
    std::vector<std::string> addresses;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, and the link is tried over IPv4 only.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        char text[INET_ADDRSTRLEN] = {};
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text);
        // The whole 127 range is loopback, where a connection is meant to succeed, so those
        // addresses are left out.
        if (std::string(text).rfind("127.", 0) != 0) addresses.emplace_back(text);
    }
    // The list belongs to the caller. It can go now, because the addresses have been copied out as
    // strings.
    freeifaddrs(list);
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        pf::TcpClient client;
        client.beginConnect(address, port, 2000);
        // A refusal and a timeout both count as not reached. On a machine with no other address
        // the loop has nothing to try.
        EXPECT_NE(client.waitConnected(2000), pf::TcpState::Connected);
    }
    pf::TcpClient open;
    open.beginConnect("127.0.0.1", port, 2000);
    // Shows that the port is really open. Without this, the failures above would prove nothing,
    // since a closed port fails in the same way.
    EXPECT_EQ(open.waitConnected(2000), pf::TcpState::Connected);
    open.close();

    pf::Destroy(debugger->gameObject());
    // Destroy takes effect with the frame, and the port is closed only then.
    Frames(1);
    pf::TcpClient after;
    after.beginConnect("127.0.0.1", port, 2000);
    EXPECT_NE(after.waitConnected(2000), pf::TcpState::Connected) << "the listener went with the component";
}

} // namespace
