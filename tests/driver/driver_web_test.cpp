// The real driver on the web road: the first build, the preview server on
// 127.0.0.1:6931 seen through raw sockets, rebuilds (a good one, a syntax
// error, a failing em++), Ctrl+C, and a port that is taken. Each test
// holds port 6931 (a CTest resource lock) and builds with the real em++.
#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include <thread>

#include <gtest/gtest.h>

#include "driver_process.h"
#include "preview_server.h"
#include "raw_http.h"
#include "web_project.h"

namespace {

const int kPort = 6931;
const std::string kNotFound =
    "HTTP/1.1 404 Not Found\r\nContent-Length: 52\r\n\r\n404 - பக்கம் காணவில்லை";
const std::string kServing = "🌍 பிரவுசர் தானாகவே திறக்கப்படுகிறது...\n";
const std::string kUpdated = "✅ தளம் புதுப்பிக்கப்பட்டது! பிரவுசரில் பார்க்கவும்.\n";
const std::string kRebuild = "🔄 மாற்றம் கண்டறியப்பட்டது! வலைத்தளம் புதுப்பிக்கப்படுகிறது...\n";

std::string webSource(const std::string& title) {
    return "வலைதளம் (\n"
           "    தலைமை(இணைய_தலைப்பு : \"" + title + "\", சின்னம் : \"logo.JPG\")\n"
           "    குமரி(\n"
           "        நெடுவரிசை(\n"
           "            படம்(பாதை : \"img/a@b.png\")\n"
           "            படம்(பாதை : \"ப.png\")\n"
           "            படம்(பாதை : \"../x.png\")\n"
           "        )\n"
           "    )\n"
           "    வரையறை()\n"
           ")\n";
}

// The addresses listening on the port, from the kernel's socket tables.
std::vector<std::string> listeningAddresses(int port) {
    std::vector<std::string> found;
    char portHex[8];
    std::snprintf(portHex, sizeof portHex, "%04X", port);
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream file(table);
        std::string line;
        std::getline(file, line);
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            size_t colon = local.find(':');
            if (state == "0A" && colon != std::string::npos && local.substr(colon + 1) == portHex)
                found.push_back(local.substr(0, colon));
        }
    }
    return found;
}

// A project folder with the files the table asks for.
struct Project : WebProject {
    Project() {
        root.write("திட்டம்/முதன்மை.கொவுரை", webSource("முதல் <b>"));
        root.write("திட்டம்/logo.JPG", "jpg-bytes");
        root.write("திட்டம்/img/a@b.png", "at");
        root.write("திட்டம்/ப.png", "tamil");
        root.write("திட்டம்/a b.png", "blank");
        root.write("திட்டம்/.git/config", "[core]");
        fs::create_directories(folder / "sub");
        outside.write("secret.txt", "secret");
        fs::create_symlink(outside.path / "secret.txt", folder / "out.txt");
        mkfifo((folder / "pipe").c_str(), 0600);
    }
};

TEST(WebRoad, FirstBuildServerRebuildsAndCtrlC) {
    Project project;
    DriverProcess driver(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), realCompiler());
    ASSERT_TRUE(driver.waitFor(kServing)) << driver.output() << driver.errors();

    // The start lines, in order, before the build's own lines.
    const std::string start =
        "🚀 ஒரிவெல் - வலைத்தள உருவாக்கம் தொடங்குகிறது...\n" + std::string(55, '-') +
        "\n⌛ உங்கள் கொவுரை ஆழமாகப் பகுப்பாய்வு செய்யப்படுகிறது...    முடிந்தது\n"
        "🎨 பயனர் இடைமுகம் மற்றும் அசைவூட்டங்கள் செதுக்கப்படுகிறது... முடிந்தது\n"
        "📦 ஊடகக் கோப்புகள் அனைத்தும் இணைக்கப்படுகிறது...        \n"
        "🌍 நவீன வலைத்தளம் முழுமையாகத் தொகுக்கப்படுகிறது...      \nவெற்றி!\n";
    EXPECT_EQ(driver.output().substr(0, start.size()), start);
    EXPECT_NE(driver.errors().find("../x.png திட்டக் கோப்புறைக்கு வெளியே உள்ளது"), std::string::npos);

    // Listening on the loopback address only (the serving lines come just
    // before the server starts, so its socket may take a moment to appear).
    std::vector<std::string> listening = listeningAddresses(kPort);
    for (int tries = 0; listening.empty() && tries < 100; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        listening = listeningAddresses(kPort);
    }
    EXPECT_EQ(listening, std::vector<std::string>{"0100007F"});

    // The page: escaped title, the icon as a data URI, version 2 inside.
    const std::string page = bodyOf(get(kPort, "/"));
    EXPECT_NE(page.find("<title>முதல் &lt;b&gt;</title>"), std::string::npos);
    EXPECT_NE(page.find("data:image/png;base64,anBnLWJ5dGVz"), std::string::npos);
    EXPECT_NE(page.find("let currentVersion = 2;"), std::string::npos);
    EXPECT_NE(page.find("<canvas id=\"canvas\""), std::string::npos);

    const std::string script = readAll(project.folder / "வெளியீடு/index.js");
    ASSERT_FALSE(script.empty());
    // The preloaded names, "@" written for em++ as "@@", reach the package.
    EXPECT_NE(script.find("\"filename\": \"/img/a@b.png\""), std::string::npos);
    EXPECT_NE(script.find("\"filename\": \"/\\u0baa.png\""), std::string::npos);  // ப.png

    const std::string version2 =
        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1\r\nConnection: close\r\n\r\n2";
    struct Row {
        std::string path;
        std::string answer;
    };
    const Row rows[] = {
        {"/version", version2},
        {"/index.html", "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                            std::to_string(page.size()) + "\r\nConnection: close\r\n\r\n" + page},
        {"/index.js", "HTTP/1.1 200 OK\r\nContent-Type: application/javascript\r\nContent-Length: " +
                          std::to_string(script.size()) + "\r\nConnection: close\r\n\r\n" + script},
        {"/%E0%AE%AA.png",
         "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 5\r\nConnection: close\r\n\r\ntamil"},
        {"/a+b.png", "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 5\r\nConnection: close\r\n\r\nblank"},
        {"/a%20b.png",
         "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 5\r\nConnection: close\r\n\r\nblank"},
        {"/index.html?v=2", kNotFound},
        {"/../x", kNotFound},
        {"/%2e%2e/%2e%2e/etc/passwd", kNotFound},
        {"/a\\b.png", kNotFound},
        {"/x%00.png", kNotFound},
        {"/.git/config", kNotFound},
        {"/.நிலையற்ற/generated.cpp", kNotFound},
        {"/out.txt", kNotFound},
        {"/pipe", kNotFound},
        {"/sub", kNotFound},
    };
    for (const Row& row : rows) EXPECT_EQ(get(kPort, row.path), row.answer) << row.path;
    EXPECT_EQ(get(kPort, "/version", "POST"), version2);
    EXPECT_EQ(get(kPort, "/").find("Access-Control-Allow-Origin"), std::string::npos);

    // A request in three pieces 100 ms apart; a 10 KB request.
    EXPECT_EQ(exchange(kPort, {"GET /ver", "sion HTTP/1.1\r\n", "\r\n"}, 100), version2);
    EXPECT_EQ(exchange(kPort, {"GET /" + std::string(10 * 1024, 'a') + " HTTP/1.1\r\n\r\n"}),
              "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");

    // An idle socket held open while /version answers within 100 ms.
    int idle = connectLoopback(kPort);
    auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(get(kPort, "/version"), version2);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(100));
    close(idle);

    // A client that leaves during a 50 MB download.
    project.root.write("திட்டம்/big.bin", std::string(50 * 1024 * 1024, 'z'));
    int leaving = connectLoopback(kPort);
    sendBytes(leaving, "GET /big.bin HTTP/1.1\r\n\r\n");
    char chunk[65536];
    EXPECT_GT(recv(leaving, chunk, sizeof chunk, 0), 0);
    close(leaving);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(get(kPort, "/version"), version2);

    // A good rebuild: new page, version 3.
    size_t mark = driver.output().size();
    saveSource(project.source(), webSource("இரண்டாம்"));
    ASSERT_TRUE(driver.waitFor(kUpdated, 120, false, mark)) << driver.output().substr(mark) << driver.errors();
    EXPECT_EQ(bodyOf(get(kPort, "/version")), "3");
    EXPECT_NE(bodyOf(get(kPort, "/")).find("<title>இரண்டாம்</title>"), std::string::npos);
    const std::string goodScript = readAll(project.folder / "வெளியீடு/index.js");

    // A syntax error: its box, and the server keeps the last good build.
    mark = driver.output().size();
    saveSource(project.source(), "அச்சிடு \"ஒன்று\" +\n");
    ASSERT_TRUE(driver.waitFor("🚨 [ \x1b[1;93mஒவெ-", 30, false, mark)) << driver.output().substr(mark);
    EXPECT_EQ(driver.output().substr(mark, kRebuild.size() + 1), "\n" + kRebuild);
    EXPECT_EQ(bodyOf(get(kPort, "/version")), "3");
    EXPECT_NE(bodyOf(get(kPort, "/")).find("<title>இரண்டாம்</title>"), std::string::npos);

    // A failing em++: the red lines, the log's path and last lines; the
    // previous app still loads and the version stays.
    std::ofstream(project.folder / "em++-fails") << "";
    mark = driver.output().size();
    saveSource(project.source(), webSource("மூன்றாம்"));
    ASSERT_TRUE(driver.waitFor("stand-in em++: failing on purpose", 60, false, mark)) << driver.output().substr(mark);
    const std::string failed = driver.output().substr(mark);
    EXPECT_NE(failed.find("\x1b[1;31m🚨 (ஒவெ-404): நிரலைத் தொகுப்பதில் (Compilation) சிக்கல்!\x1b[0m\n\x1b[1;33m💡"),
              std::string::npos);
    EXPECT_NE(failed.find("📄 em++ பதிவு: " + (project.folder / ".நிலையற்ற/வலை_தொகுப்பு.log").string() + "\n"),
              std::string::npos);
    EXPECT_EQ(failed.find(kUpdated), std::string::npos);
    EXPECT_EQ(bodyOf(get(kPort, "/version")), "3");
    EXPECT_NE(bodyOf(get(kPort, "/")).find("<title>இரண்டாம்</title>"), std::string::npos);
    EXPECT_EQ(bodyOf(get(kPort, "/index.js")), goodScript);

    // Ctrl+C: the stop line, status 0.
    EXPECT_EQ(driver.interrupt(), std::optional<int>(0));
    const std::string stop = "\n👋 சேவையகம் நிறுத்தப்பட்டது \n";
    const std::string all = driver.output();
    EXPECT_EQ(all.substr(all.size() - std::min(all.size(), stop.size())), stop);
}

TEST(WebRoad, ATakenPortIsNamedAndBuildingGoesOn) {
    TakenPort blocker(kPort);
    ASSERT_TRUE(blocker.taken);

    Project project;
    DriverProcess driver(project.folder, {"--வலை", "முதன்மை.கொவுரை"}, project.bin.string(), realCompiler());
    EXPECT_TRUE(driver.waitFor("🚨 6931 போர்ட்டில் சர்வரைத் தொடங்க முடியவில்லை!\n", 120, true)) << driver.errors();
    // The watch loop still rebuilds.
    size_t mark = driver.output().size();
    saveSource(project.source(), "அச்சிடு \"ஒன்று\" +\n");
    EXPECT_TRUE(driver.waitFor(kRebuild, 30, false, mark)) << driver.output();
    EXPECT_TRUE(driver.waitFor("🚨 [ ", 30, false, mark)) << driver.output();
    EXPECT_EQ(driver.interrupt(), std::optional<int>(0));
}

// A first build that fails serves the page with version 2 inside while
// /version stays 1; a generator error in the loop prints its red line; the
// first good build raises the version.
TEST(WebRoad, AFailedFirstBuildThenAGoodOne) {
    Project project;
    std::ofstream(project.folder / "em++-fails") << "";
    DriverProcess driver(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), realCompiler());
    ASSERT_TRUE(driver.waitFor("\x1b[1;31mதோல்வி! குறியீட்டில் உள்ள பிழைகளைச் சரிசெய்யவும்.\x1b[0m\n"))
        << driver.output() << driver.errors();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(bodyOf(get(kPort, "/version")), "1");
    EXPECT_NE(bodyOf(get(kPort, "/")).find("let currentVersion = 2;"), std::string::npos);
    EXPECT_EQ(driver.output().find("வெற்றி!"), std::string::npos);

    // A standard exception of the generator: the web loop's red line.
    size_t mark = driver.errors().size();
    saveSource(project.source(), "ஒவ்வொன்றாக இ இல் வரம்பு(1, 2, 3):\n    அச்சிடு இ\n");
    EXPECT_TRUE(driver.waitFor("\x1b[1;31m🚨 ஜெனரேட்டர் பிழை (குறியீடு உருவாக்கம்): குறியீட்டை உருவாக்குவதில் சிக்கல்!"
                               "\x1b[0m\n", 30, true, mark))
        << driver.errors();

    fs::remove(project.folder / "em++-fails");
    mark = driver.output().size();
    saveSource(project.source(), webSource("நல்லது"));
    ASSERT_TRUE(driver.waitFor(kUpdated, 120, false, mark)) << driver.output().substr(mark) << driver.errors();
    EXPECT_EQ(bodyOf(get(kPort, "/version")), "2");
    EXPECT_EQ(driver.interrupt(), std::optional<int>(0));
}

// The driver's own server, started with a soft limit of 256 open files:
// while a thousand idle connections are open, /version and the page
// answer at once; a request that names another host gets the forbidden
// answer and no file, loopback names get the file.
TEST(WebRoad, ServesThroughIdleConnectionsAndOnlyToLoopbackNames) {
    Project project;
    std::ofstream(project.folder / "em++-fails") << "";
    DriverProcess driver(project.folder, {"-c", "ulimit -Sn 256 && exec \"$0\" முதன்மை.கொவுரை", KOVURAI_DRIVER},
                         project.bin.string(), realCompiler(), "/bin/sh");
    ASSERT_TRUE(driver.waitFor("\x1b[1;31mதோல்வி! குறியீட்டில் உள்ள பிழைகளைச் சரிசெய்யவும்.\x1b[0m\n"))
        << driver.output() << driver.errors();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const std::string file =
        "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 5\r\nConnection: close\r\n\r\nblank";
    const std::string forbidden = "HTTP/1.1 403 Forbidden\r\nContent-Length: 67\r\nConnection: close\r\n\r\n"
                                  "403 - அனுமதி மறுக்கப்பட்டது";
    const std::pair<std::string, std::string> hosts[] = {
        {"Host: 127.0.0.1:6931\r\n", file},
        {"Host: localhost:6931\r\n", file},
        {"Host: [::1]:6931\r\n", file},
        {"", file},
        {"Host: attacker.example:6931\r\n", forbidden},
        {"Host: 127.0.0.1:6931\r\nHost: attacker.example:6931\r\n", forbidden},
    };
    for (const auto& [headers, answer] : hosts)
        EXPECT_EQ(exchange(kPort, {"GET /a%20b.png HTTP/1.1\r\n" + headers + "\r\n"}), answer) << headers;

    raiseOpenFileLimit();  // the thousand connections' own ends
    OpenConnections idle(kPort, 1000);
    ASSERT_EQ(idle.sockets.size(), 1000u);
    Timings timings = timeRequests(kPort, {"/version", "/"}, 5);
    std::cout << "the driver with 1000 idle connections: median " << timings.median << " ms, slowest "
              << timings.slowest << " ms, " << timings.failed << " unanswered\n";
    EXPECT_EQ(timings.failed, 0);
    EXPECT_LT(timings.median, 100);
    EXPECT_LT(timings.slowest, 1000);
    EXPECT_EQ(driver.interrupt(), std::optional<int>(0));
}

// An install tree without its page template: the message naming the file,
// the failure line, and the server answers with version 1.
TEST(WebRoad, AMissingTemplateIsNamed) {
    Project project;
    const std::string driverCopy = driverCopyWithout(project.root.path, "உள்ளடக்கம்/template.html");
    const fs::path install = project.root.path / "install";
    DriverProcess driver(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), realCompiler(), driverCopy);
    ASSERT_TRUE(driver.waitFor("\x1b[1;31mதோல்வி! குறியீட்டில் உள்ள பிழைகளைச் சரிசெய்யவும்.\x1b[0m\n"))
        << driver.output() << driver.errors();
    EXPECT_NE(driver.errors().find("பிழை: template.html கோப்பு கிடைக்கவில்லை! '" + install.string() +
                                   "/உள்ளடக்கம்/template.html' உள்ளதா எனச் சரிபார்க்கவும்.\n"),
              std::string::npos)
        << driver.errors();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(bodyOf(get(kPort, "/version")), "1");
    EXPECT_FALSE(fs::exists(project.folder / "வெளியீடு/index.js"));
    EXPECT_EQ(driver.interrupt(), std::optional<int>(0));
}

// In a desktop session the browser opens once the server listens; an
// opener that fails costs one line and nothing else.
TEST(WebRoad, TheBrowserOpensAfterTheServerListens) {
    const std::pair<std::string, std::string> rows[] = {
        {"exit 0", ""},
        {"exit 3", "⚠️ பிரவுசரைத் திறக்க முடியவில்லை: http://127.0.0.1:6931/\n"},
    };
    for (const auto& [ending, failureLine] : rows) {
        Project project;
        project.root.write("bin/xdg-open",
                           "#!/bin/sh\n"
                           "grep -q ':1B13 00000000:0000 0A' /proc/net/tcp && echo listening > opened.txt\n"
                           "echo \"$@\" >> opened.txt\n" + ending + "\n");
        fs::permissions(project.bin / "xdg-open", fs::perms::owner_all);
        auto env = realCompiler();
        env.emplace_back("DISPLAY", ":99");
        DriverProcess driver(project.folder, {"முதன்மை.கொவுரை"}, project.bin.string(), env);
        ASSERT_TRUE(driver.waitFor(kServing)) << driver.output() << driver.errors();
        for (int i = 0; i < 50 && readAll(project.folder / "opened.txt").find('\n') == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(readAll(project.folder / "opened.txt"), "listening\nhttp://127.0.0.1:6931/\n") << ending;
        const std::string errors = driver.errors();
        EXPECT_EQ(errors.substr(errors.find("சேர்க்கப்படவில்லை! \n") + std::string("சேர்க்கப்படவில்லை! \n").size()),
                  failureLine)
            << ending;
        EXPECT_EQ(driver.interrupt(), std::optional<int>(0));
    }
}

}  // namespace
