// The real driver's preview server on 127.0.0.1:6931: each step of its
// set-up, made to fail, names itself. The first build fails on purpose (the
// stand-in em++), so the server is set up at once. Each test holds port
// 6931 (a CTest resource lock).
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "raw_http.h"
#include "web_project.h"

namespace {

const int kPort = 6931;
const std::string kFailedBuild = "\x1b[1;31mதோல்வி! குறியீட்டில் உள்ள பிழைகளைச் சரிசெய்யவும்.\x1b[0m\n";

// A web project whose first build fails at once.
struct ServedProject : WebProject {
    ServedProject() {
        root.write("திட்டம்/முதன்மை.கொவுரை", "வலைதளம் (\n    தலைமை()\n    குமரி(உரை(\"அ\"))\n    வரையறை()\n)\n");
        root.write("திட்டம்/em++-fails", "");
    }
};

// ---- the set-up ---------------------------------------------------------------------

const std::string kSocketLine = "🚨 சாக்கெட் உருவாக்க முடியவில்லை!\n";
const std::string kOptionLine = "🚨 சாக்கெட் ஆப்ஷன் பிழை!\n";
const std::string kBindLine = "🚨 6931 போர்ட்டில் சர்வரைத் தொடங்க முடியவில்லை!\n";
const std::string kListenLine = "🚨 சர்வர் கவனிப்பதில் பிழை!\n";

// Each step made to fail in turn (a system call refused, the port taken):
// its own line on standard error and no other step's, and the driver goes
// on until Ctrl+C.
TEST(PreviewServerSetUp, EachFailingStepNamesItself) {
    struct Row {
        const char* step;
        const char* failingCall;  // made to fail in the driver; none: the port is taken
        std::string line;
    };
    const Row rows[] = {
        {"socket", "socket", kSocketLine},
        {"option", "setsockopt", kOptionLine},
        {"bind", nullptr, kBindLine},
        {"listen", "listen", kListenLine},
    };
    for (const Row& row : rows) {
        ServedProject project;
        std::unique_ptr<TakenPort> port;
        std::vector<std::string> args = {"முதன்மை.கொவுரை"};
        std::string program = KOVURAI_DRIVER;
        if (row.failingCall) {
            args.insert(args.begin(), {row.failingCall, KOVURAI_DRIVER});
            program = KOVURAI_FAIL_SYSTEM_CALL;
        } else {
            port = std::make_unique<TakenPort>(kPort);
            ASSERT_TRUE(port->taken);
        }
        DriverProcess driver(project.folder, args, project.bin.string(), realCompiler(), program);
        ASSERT_TRUE(driver.waitFor(kFailedBuild)) << row.step << "\n" << driver.output() << driver.errors();
        EXPECT_TRUE(driver.waitFor(row.line, 30, true)) << row.step << "\n" << driver.errors();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::string errors = driver.errors();
        for (const std::string& line : {kSocketLine, kOptionLine, kBindLine, kListenLine})
            EXPECT_EQ(errors.find(line) != std::string::npos, line == row.line) << row.step << "\n" << errors;
        EXPECT_EQ(driver.interrupt(), std::optional<int>(0)) << row.step;
    }
}

}  // namespace
