// The real driver's work files on the web road, where the project folder
// is not what a build expects: symbolic links planted at the work paths, a
// full disk, a read-only work folder, an install tree without em++ or its
// web objects, preloaded files that lead outside the project, a failing
// em++, and signals that stop the driver while em++ runs. Each test holds
// port 6931 (a CTest resource lock); the disk and the read-only folder are
// mounted in a mount namespace of the test's own (root only: the test is
// skipped elsewhere).
#include <sched.h>
#include <sys/mount.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "raw_http.h"
#include "web_project.h"

namespace {

const int kPort = 6931;
const std::string kServing = "🌍 பிரவுசர் தானாகவே திறக்கப்படுகிறது...\n";
const std::string kFailed = "\x1b[1;31mதோல்வி! குறியீட்டில் உள்ள பிழைகளைச் சரிசெய்யவும்.\x1b[0m\n";
const std::string kRedLines =
    "\x1b[1;31m🚨 (ஒவெ-404): நிரலைத் தொகுப்பதில் (Compilation) சிக்கல்!\x1b[0m\n"
    "\x1b[1;33m💡 குறிப்பு: உமது ஒரிவெலின் கட்டமைப்பை (Syntax) ஒருமுறை சரிபார்க்கவும்.\x1b[0m\n";
const std::string kWork = ".நிலையற்ற";

std::string webSource(const std::string& text) {
    return "வலைதளம் (\n    தலைமை()\n    குமரி(உரை(\"" + text + "\"))\n    வரையறை()\n)\n";
}

// The names in a folder, sorted.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The project has no fonts of its own: the toolchain's face is packed into index.data.
const std::vector<std::string> kBuiltFiles = {"index.data", "index.js", "index.wasm"};

// This test process (and the driver it starts) in a mount namespace of its
// own, so that what it mounts is seen by nobody else; false when the
// system does not allow one.
bool ownMountNamespace() {
    return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// A symbolic link at each path the web road writes, to a file or a folder
// outside the project: a first build and a rebuild go on as if nothing
// were there, the outside stays byte for byte, வெளியீடு is a real folder
// holding em++'s files, and the server hands out ours.
TEST(WebWorkFiles, LinksAtTheWorkPathsAreReplacedNotWrittenThrough) {
    const std::pair<std::string, std::string> rows[] = {
        {kWork + "/வலை_வெளியீடு.cpp", "users-file"},
        {kWork + "/வலை_தொகுப்பு.log", "users-file"},
        {kWork + "/வெளியீடு_புதிது", "users-folder"},
        {"வெளியீடு", "users-folder"},
    };
    for (const auto& [planted, target] : rows) {
        SCOPED_TRACE(planted);
        WebProject project;
        project.root.write("திட்டம்/முதன்மை.கொவுரை", webSource("முதல்"));
        project.outside.write("users-file", "பயனரின் கோப்பு\n");
        project.outside.write("users-folder/index.js", "the user's own script\n");
        fs::create_directories(project.folder / kWork);
        fs::create_symlink(project.outside.path / target, project.folder / planted);

        DriverProcess driver(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), realCompiler());
        ASSERT_TRUE(driver.waitFor(kServing)) << driver.output() << driver.errors();
        ASSERT_TRUE(rebuildsAfterSaving(driver, project.source(), webSource("இரண்டாம்")));

        EXPECT_EQ(readAll(project.outside.path / "users-file"), "பயனரின் கோப்பு\n");
        EXPECT_EQ(namesIn(project.outside.path / "users-folder"), std::vector<std::string>{"index.js"});
        EXPECT_EQ(readAll(project.outside.path / "users-folder/index.js"), "the user's own script\n");
        EXPECT_FALSE(fs::is_symlink(project.folder / "வெளியீடு"));
        EXPECT_EQ(namesIn(project.folder / "வெளியீடு"), kBuiltFiles);
        const std::string script = readAll(project.folder / "வெளியீடு/index.js");
        EXPECT_NE(script.find("Module"), std::string::npos);
        EXPECT_EQ(bodyOf(get(kPort, "/index.js")), script);
        EXPECT_EQ(bodyOf(get(kPort, "/version")), "3");
        EXPECT_EQ(driver.interrupt(), std::optional<int>(0));
    }
}

// A disk that fills up while em++ writes: the line saying so comes before
// the red lines. With room again the next save builds, and what em++ left
// behind half-way never reaches வெளியீடு.
TEST(WebWorkFiles, AFullDiskIsNamedAndItsLeftoversNeverServed) {
    if (!ownMountNamespace()) GTEST_SKIP() << "no mount namespace of our own here";
    WebProject project;
    ASSERT_EQ(mount("tmpfs", project.folder.c_str(), "tmpfs", 0, "size=300k"), 0);
    project.root.write("திட்டம்/முதன்மை.கொவுரை", webSource("முதல்"));

    DriverProcess driver(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), realCompiler());
    ASSERT_TRUE(driver.waitFor(kFailed)) << driver.output() << driver.errors();
    const std::string work = (project.folder / kWork).string();
    EXPECT_NE(driver.output().find("\n🔧 வட்டு நிரம்பியுள்ளது: '" + work +
                                   "' இல் எழுத இடமில்லை; இடத்தை விடுவித்துவிட்டு மீண்டும் சேமிக்கவும்.\n" + kRedLines),
              std::string::npos)
        << driver.output();
    EXPECT_EQ(project.compilerRuns(), 1u);

    ASSERT_EQ(mount("tmpfs", project.folder.c_str(), "tmpfs", MS_REMOUNT, "size=64m"), 0);
    ASSERT_TRUE(rebuildsAfterSaving(driver, project.source(), webSource("இரண்டாம்")));
    EXPECT_EQ(namesIn(project.folder / "வெளியீடு"), kBuiltFiles);
    EXPECT_EQ(bodyOf(get(kPort, "/version")), "2");
    EXPECT_EQ(driver.interrupt(), std::optional<int>(0));
    umount2(project.folder.c_str(), MNT_DETACH);
}

// A work folder that turns read-only: a save prints the line saying so
// before the red lines, em++ does not run, and the last good build stays
// served; writable again, the next save builds.
TEST(WebWorkFiles, AReadOnlyWorkFolderIsNamed) {
    if (!ownMountNamespace()) GTEST_SKIP() << "no mount namespace of our own here";
    WebProject project;
    project.root.write("திட்டம்/முதன்மை.கொவுரை", webSource("முதல்"));
    DriverProcess driver(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), realCompiler());
    ASSERT_TRUE(driver.waitFor(kServing)) << driver.output() << driver.errors();

    const std::string work = (project.folder / kWork).string();
    ASSERT_EQ(mount(work.c_str(), work.c_str(), nullptr, MS_BIND, nullptr), 0);
    ASSERT_EQ(mount(nullptr, work.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    size_t mark = driver.output().size();
    saveSource(project.source(), webSource("இரண்டாம்"));
    ASSERT_TRUE(driver.waitFor(kRedLines, 60, false, mark)) << driver.output().substr(mark);
    EXPECT_NE(driver.output().find("\n🔧 '" + work +
                                       "' என்ற கோப்புறையில் எழுத முடியவில்லை; அதை எழுதக்கூடியதாக்கிவிட்டு மீண்டும் "
                                       "சேமிக்கவும்.\n" + kRedLines,
                                   mark),
              std::string::npos)
        << driver.output().substr(mark);
    EXPECT_EQ(project.compilerRuns(), 1u);
    EXPECT_EQ(bodyOf(get(kPort, "/version")), "2");

    ASSERT_EQ(umount2(work.c_str(), MNT_DETACH), 0);
    ASSERT_TRUE(rebuildsAfterSaving(driver, project.source(), webSource("மூன்றாம்")));
    EXPECT_EQ(bodyOf(get(kPort, "/version")), "3");
    EXPECT_EQ(driver.interrupt(), std::optional<int>(0));
}

// No em++ on the search path, or an install tree without a web object:
// one line says which and how to mend it before the red lines, and no
// em++ runs (so no raw "No such file" line of its own).
TEST(WebWorkFiles, AMissingCompilerOrWebObjectIsNamed) {
    {
        WebProject project;
        project.root.write("திட்டம்/முதன்மை.கொவுரை", webSource("முதல்"));
        const fs::path empty = project.root.path / "empty";
        fs::create_directories(empty);
        DriverProcess driver(project.folder, {"முதன்மை.கொவுரை"}, "", {{"PATH", empty.string()}});
        ASSERT_TRUE(driver.waitFor(kFailed)) << driver.output() << driver.errors();
        EXPECT_NE(driver.output().find("\n🔧 em++ கிடைக்கவில்லை: emscripten-ஐ நிறுவவும் (sudo apt-get install "
                                       "emscripten), பிறகு கருவித்தொகுப்பை மீண்டும் கட்டவும் (bash "
                                       "scripts/example.sh).\n" + kRedLines),
                  std::string::npos)
            << driver.output();
        EXPECT_EQ(driver.output().find("📄"), std::string::npos) << driver.output();
        EXPECT_EQ(driver.errors().find("em++"), std::string::npos) << driver.errors();
        EXPECT_EQ(driver.interrupt(), std::optional<int>(0));
    }
    {
        WebProject project;
        project.root.write("திட்டம்/முதன்மை.கொவுரை", webSource("முதல்"));
        const std::string driverCopy = driverCopyWithout(project.root.path, "திரட்டு/kovurai_prelude_web.o");
        const fs::path install = project.root.path / "install";
        DriverProcess driver(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), realCompiler(), driverCopy);
        ASSERT_TRUE(driver.waitFor(kFailed)) << driver.output() << driver.errors();
        EXPECT_NE(driver.output().find("\n🔧 வலை இயக்கக் கோப்பு இல்லை: " + install.string() +
                                       "/திரட்டு இல் kovurai_prelude_web.o; em++ உடன் கருவித்தொகுப்பை மீண்டும் "
                                       "கட்டவும் (bash scripts/example.sh).\n" + kRedLines),
                  std::string::npos)
            << driver.output();
        EXPECT_EQ(project.compilerRuns(), 0u);
        EXPECT_EQ(driver.interrupt(), std::optional<int>(0));
    }
}

// A save made while the first build runs is a change: the watch loop
// builds again at once instead of serving the text read before the save.
TEST(WebWorkFiles, ASaveDuringTheFirstBuildIsBuilt) {
    WebProject project;
    project.root.write("திட்டம்/முதன்மை.கொவுரை", webSource("முதல்"));
    project.holdCompiler();
    DriverProcess driver(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), realCompiler());
    ASSERT_TRUE(project.waitForCompilerRuns(1)) << driver.output() << driver.errors();
    saveSource(project.source(), webSource("இரண்டாம்"));
    project.releaseCompiler();

    ASSERT_TRUE(driver.waitFor(kServing)) << driver.output() << driver.errors();
    EXPECT_TRUE(driver.waitFor(kUpdatedLine, 60)) << driver.output() << driver.errors();
    EXPECT_EQ(project.compilerRuns(), 2u);
    EXPECT_NE(readAll(project.folder / kWork / "வலை_வெளியீடு.cpp").find("இரண்டாம்"), std::string::npos);
    EXPECT_EQ(driver.interrupt(), std::optional<int>(0));
}

// The names in the work folder that a driver writes under for a while: a
// work file's name, ".", a process id and ".tmp".
std::vector<std::string> freshNamesIn(const fs::path& work) {
    std::vector<std::string> fresh;
    for (const std::string& name : namesIn(work))
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) fresh.push_back(name);
    return fresh;
}

// Ctrl+C, SIGTERM or SIGHUP while em++ runs, in the first build or in a
// rebuild: the driver ends as each signal ends it and leaves none of its
// work files behind (em++'s log is written under a fresh name until em++
// ends). What a driver killed outright left at such names is removed by
// the next build, which then serves.
TEST(WebWorkFiles, ASignalDuringEmxxLeavesNoWorkFileBehind) {
    struct Row {
        const char* what;
        int signal;
        bool toGroup;    // as a terminal sends Ctrl+C
        bool inRebuild;  // else in the first build
        int status;
    };
    const Row rows[] = {
        {"Ctrl+C in the first build", SIGINT, true, false, 128 + SIGINT},
        {"Ctrl+C in a rebuild", SIGINT, true, true, 0},
        {"SIGTERM in the first build", SIGTERM, false, false, 128 + SIGTERM},
        {"SIGTERM in a rebuild", SIGTERM, false, true, 128 + SIGTERM},
        {"SIGHUP in the first build", SIGHUP, false, false, 128 + SIGHUP},
        {"SIGHUP in a rebuild", SIGHUP, false, true, 128 + SIGHUP},
    };
    const std::vector<std::string> earlierLeftovers = {"வலை_தொகுப்பு.log.1.tmp", "வலை_வெளியீடு.cpp.1.tmp"};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        WebProject project;
        project.root.write("திட்டம்/முதன்மை.கொவுரை", webSource("முதல்"));
        const fs::path work = project.folder / kWork;
        {
            if (!row.inRebuild) project.holdCompiler();
            DriverProcess driver(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), realCompiler());
            if (row.inRebuild) {
                ASSERT_TRUE(driver.waitFor(kServing)) << driver.output() << driver.errors();
                project.holdCompiler();
                saveSource(project.source(), webSource("இரண்டாம்"));
            }
            ASSERT_TRUE(project.waitForCompilerRuns(row.inRebuild ? 2 : 1)) << driver.output() << driver.errors();
            const std::vector<std::string> during = freshNamesIn(work);
            ASSERT_EQ(during.size(), 1u);
            EXPECT_EQ(during[0].rfind("வலை_தொகுப்பு.log.", 0), 0u) << during[0];
            EXPECT_EQ(driver.stop(row.signal, row.toGroup), std::optional<int>(row.status)) << driver.output();
            EXPECT_EQ(freshNamesIn(work), std::vector<std::string>{});
        }
        for (const std::string& name : earlierLeftovers) project.root.write("திட்டம்/" + kWork + "/" + name, "");
        project.releaseCompiler();
        DriverProcess next(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), realCompiler());
        ASSERT_TRUE(next.waitFor(kServing)) << next.output() << next.errors();
        EXPECT_EQ(freshNamesIn(work), std::vector<std::string>{});
        EXPECT_EQ(namesIn(project.folder / "வெளியீடு"), kBuiltFiles);
        EXPECT_EQ(next.interrupt(), std::optional<int>(0));
    }
}

// Two drivers on one project (a second terminal left open): the second
// builds only once the first has finished, so no two em++ runs write one
// work folder, and both builds succeed.
TEST(WebWorkFiles, TwoDriversOnOneProjectBuildInTurn) {
    const std::string building = "🌍 நவீன வலைத்தளம் முழுமையாகத் தொகுக்கப்படுகிறது...";
    WebProject project;
    project.root.write("திட்டம்/முதன்மை.கொவுரை", webSource("முதல்"));
    project.holdCompiler();
    DriverProcess first(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), realCompiler());
    ASSERT_TRUE(project.waitForCompilerRuns(1)) << first.output() << first.errors();

    DriverProcess second(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), realCompiler());
    ASSERT_TRUE(second.waitFor(building)) << second.output() << second.errors();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(project.compilerRuns(), 1u) << "the second driver's em++ ran beside the first's";

    project.releaseCompiler();
    EXPECT_TRUE(first.waitFor(kServing)) << first.output() << first.errors();
    EXPECT_TRUE(second.waitFor("வெற்றி!\n")) << second.output() << second.errors();
    EXPECT_TRUE(second.waitFor("🚨 6931 போர்ட்டில் சர்வரைத் தொடங்க முடியவில்லை!\n", 30, true)) << second.errors();
    EXPECT_EQ(project.compilerRuns(), 2u);
    EXPECT_EQ(namesIn(project.folder / "வெளியீடு"), kBuiltFiles);
    EXPECT_EQ(bodyOf(get(kPort, "/version")), "2");
    EXPECT_EQ(second.interrupt(), std::optional<int>(0));
    EXPECT_EQ(first.interrupt(), std::optional<int>(0));
}

// A failing em++ runs once per build: the red lines once, em++ once.
TEST(WebWorkFiles, AFailingCompilerRunsOnce) {
    WebProject project;
    project.root.write("திட்டம்/முதன்மை.கொவுரை", webSource("முதல்"));
    project.root.write("திட்டம்/em++-fails", "");
    DriverProcess driver(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), realCompiler());
    ASSERT_TRUE(driver.waitFor(kFailed)) << driver.output() << driver.errors();
    EXPECT_EQ(project.compilerRuns(), 1u);
    const std::string output = driver.output();
    EXPECT_NE(output.find("\n" + kRedLines + "📄 em++ பதிவு: "), std::string::npos) << output;
    EXPECT_EQ(output.find("🔧"), std::string::npos) << output;
    EXPECT_EQ(driver.interrupt(), std::optional<int>(0));
}

// Preloaded files that lead outside the project through a symbolic link
// (an image, a file inside assets/) are left out with their warning and
// the build goes on; links that stay inside the project are packed under
// their own names.
TEST(WebWorkFiles, PreloadedLinksThatLeaveTheProjectAreLeftOut) {
    WebProject project;
    project.root.write("திட்டம்/முதன்மை.கொவுரை",
                       "வலைதளம் (\n    தலைமை()\n    குமரி(\n        நெடுவரிசை(\n"
                       "            படம்(பாதை : \"inside.png\")\n            படம்(பாதை : \"secret.png\")\n"
                       "        )\n    )\n    வரையறை()\n)\n");
    project.root.write("திட்டம்/img/real.png", "real-bytes");
    project.root.write("திட்டம்/assets/a.png", "asset-bytes");
    project.outside.write("secret.png", "secret-bytes");
    project.outside.write("secret.txt", "secret-bytes");
    fs::create_symlink("img/real.png", project.folder / "inside.png");
    fs::create_symlink(project.outside.path / "secret.png", project.folder / "secret.png");
    fs::create_symlink("../img/real.png", project.folder / "assets/ok.png");
    fs::create_symlink(project.outside.path / "secret.txt", project.folder / "assets/leak.txt");

    DriverProcess driver(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), realCompiler());
    ASSERT_TRUE(driver.waitFor(kServing)) << driver.output() << driver.errors();
    for (const char* name : {"secret.png", "assets/leak.txt"})
        EXPECT_NE(driver.errors().find(std::string("\n⚠️ எச்சரிக்கை: ") + name +
                                       " திட்டக் கோப்புறைக்கு வெளியே உள்ளது; சேர்க்கப்படவில்லை! \n"),
                  std::string::npos)
            << name << driver.errors();
    const std::string script = readAll(project.folder / "வெளியீடு/index.js");
    for (const char* name : {"/inside.png", "/assets/ok.png", "/assets/a.png"})
        EXPECT_NE(script.find(std::string("\"filename\": \"") + name + "\""), std::string::npos) << name;
    EXPECT_EQ(script.find("secret"), std::string::npos);
    EXPECT_EQ(script.find("leak"), std::string::npos);
    const std::string data = readAll(project.folder / "வெளியீடு/index.data");
    EXPECT_NE(data.find("real-bytes"), std::string::npos);
    EXPECT_EQ(data.find("secret-bytes"), std::string::npos);
    EXPECT_EQ(driver.interrupt(), std::optional<int>(0));
}

}  // namespace
