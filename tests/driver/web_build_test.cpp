// The web build's pieces without em++: header properties, the paths that
// are preloaded, the page made from the template, and em++'s arguments.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_support.h"
#include "web_build.h"

namespace {

// ---- the syntax tree ------------------------------------------------------

TEST(HeaderProperty, FirstApplicationHoldingTheKey) {
    Parsed parsed = parseProgram(
        "வலைதளம் (\n    தலைமை(பக்கம் : \"முகப்பு\")\n    குமரி()\n    வரையறை()\n)\n"
        "வலைதளம் (\n    தலைமை(இணைய_தலைப்பு : \"இரண்டாம்\", பின்னணி : \"#112233\")\n    குமரி()\n    வரையறை()\n)\n"
        "வலைதளம் (\n    தலைமை(இணைய_தலைப்பு : \"மூன்றாம்\", பின்னணி : நிறம்.நீலம்)\n    குமரி()\n    வரையறை()\n)\n");
    EXPECT_EQ(extractHeaderProperty(parsed.program, "இணைய_தலைப்பு"), "இரண்டாம்");
    EXPECT_EQ(extractHeaderProperty(parsed.program, "பின்னணி"), "#112233");
    EXPECT_EQ(extractHeaderProperty(parsed.program, "சின்னம்"), "");
}

TEST(HeaderProperty, ColourNameIsTakenAsWritten) {
    Parsed parsed = parseProgram("வலைதளம் (\n    தலைமை(பின்னணி : நிறம்.நீலம்)\n    குமரி()\n    வரையறை()\n)\n");
    EXPECT_EQ(extractHeaderProperty(parsed.program, "பின்னணி"), "நீலம்");
}

// Every literal image and font path of the tree, not only images and icons.
TEST(ImagePaths, EveryLiteralPathTheTreeNames) {
    Parsed parsed = parseProgram(
        "வலைதளம் (\n"
        "    தலைமை(சின்னம் : \"logo.png\", பின்னணிபடம் : \"bg.png\")\n"
        "    குமரி(\n"
        "        நெடுவரிசை(\n"
        "            படம்(பாதை : \"a.png\")\n"
        "            படம்(பாதை : \"a.png\")\n"
        "            உரை(\"அ\", உரைபாணி(எழுத்துரு : \"fonts/x.ttf\"))\n"
        "            வட்டபடம்(படம்(பாதை : \"avatar.jpg\"))\n"
        "            தேடல்_பட்டை(தேடல்_படம் : \"search.png\", அழி_படம் : \"clear.png\")\n"
        "            பெட்டி(சீரமைப்பு : மையம்)(பெட்டி_பாணி(பின்னணிபடம் : \"box.png\"))\n"
        "            அடிப்பகுதி(அடி_உருப்படி(படம்(பாதை : \"nav.png\"), உரை(\"முகப்பு\")))\n"
        "        )\n"
        "    )\n"
        "    வரையறை()\n"
        ")\n");
    std::set<std::string> paths;
    for (const auto& statement : parsed.program.statements) collectImagePaths(statement.get(), paths);
    const std::set<std::string> expected = {"a.png",      "avatar.jpg", "bg.png",     "box.png", "clear.png",
                                            "fonts/x.ttf", "logo.png",  "nav.png",    "search.png"};
    EXPECT_EQ(paths, expected);
}

// The pictures the media and list widgets name: inside lists, grids, cards
// and tile slots; an image without a literal path shows the default.
TEST(ImagePaths, MediaAndListWidgets) {
    struct Row {
        const char* body;
        std::set<std::string> expected;
    };
    const Row rows[] = {
        {"படம்()", {"logo.png"}},
        {"படம்(பாதை : படக்கோப்பு)", {"logo.png"}},
        {"படம்(பாதை : \"img/a.svg\")", {"img/a.svg"}},
        {"பட்டியல்_காட்சி(படம்(பாதை : \"a.Gif\"), கட்டம்_காட்சி()(படம்(பாதை : \"b.png\")))", {"a.Gif", "b.png"}},
        {"அட்டை(படம்(பாதை : \"c.png\"), வட்டபடம்(படம்(பாதை : \"d.png\"), உரை(\"அ\")))", {"c.png", "d.png"}},
        {"பட்டியல்_உருப்படி(முன்னணி : படம்(பாதை : \"e.png\"), துணைத்_தலைப்பு : வட்டபடம்(படம்(பாதை : \"f.jpg\")))",
         {"e.png", "f.jpg"}},
    };
    for (const Row& row : rows) {
        Parsed parsed = parseProgram(std::string("வலைதளம் (\n    தலைமை()\n    குமரி(") + row.body +
                                     ")\n    வரையறை()\n)\n");
        std::set<std::string> paths;
        for (const auto& statement : parsed.program.statements) collectImagePaths(statement.get(), paths);
        EXPECT_EQ(paths, row.expected) << row.body;
    }
}

// A bottom bar's icons wherever the bar stands: inside an alert, and each
// of an item's image children (the item shows the last).
TEST(ImagePaths, BottomBarIconsInsideOtherWidgets) {
    Parsed parsed = parseProgram(
        "வலைதளம் (\n"
        "    தலைமை()\n"
        "    குமரி(\n"
        "        எச்சரிக்கை(காட்சி_பெயர் : \"அ\", அடிப்பகுதி(அடி_உருப்படி(படம்(பாதை : \"one.png\"), "
        "படம்(பாதை : \"two.PNG\"), உரை(\"இ\"))))\n"
        "    )\n"
        "    வரையறை()\n"
        ")\n");
    std::set<std::string> paths;
    for (const auto& statement : parsed.program.statements) collectImagePaths(statement.get(), paths);
    EXPECT_EQ(paths, (std::set<std::string>{"one.png", "two.PNG"}));
}

TEST(ImagePaths, NullAndOtherStatementsAddNothing) {
    std::set<std::string> paths;
    collectImagePaths(nullptr, paths);
    Parsed parsed = parseProgram("அச்சிடு \"அ\"\n");
    for (const auto& statement : parsed.program.statements) collectImagePaths(statement.get(), paths);
    EXPECT_TRUE(paths.empty());
}

// ---- the page -------------------------------------------------------------------

TEST(Base64, Rfc4648Vectors) {
    const std::pair<std::string, std::string> rows[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\x00", "//4A"},
    };
    for (const auto& [input, output] : rows) {
        std::vector<unsigned char> bytes(input.begin(), input.end());
        if (input == "\xff\xfe\x00") bytes = {0xff, 0xfe, 0x00};
        EXPECT_EQ(base64_encode_logo(bytes), output) << input;
    }
}

TEST(Background, HexOrColourWordElseDefault) {
    const std::pair<const char*, const char*> rows[] = {
        {"#112233", "#112233"},
        {"#abc", "#abc"},
        {"#AABBCCDD", "#AABBCCDD"},
        {"red", "red"},
        {"நீலம்", "நீலம்"},
        {"", "#ffffff"},
        {"#12345", "#ffffff"},
        {"#ggg", "#ffffff"},
        {"red; } </style><script>alert(1)</script>", "#ffffff"},
        {"url(x)", "#ffffff"},
        {"red blue", "#ffffff"},
    };
    for (const auto& [property, colour] : rows) EXPECT_EQ(backgroundColour(property), colour) << property;
}

TEST(Icon, DataUriByTypeUnderTheProject) {
    ScratchFolder project;
    project.write("logo.svg", "<svg/>");
    project.write("logo.JPG", "j");
    project.write("img/logo.jpeg", "jp");
    project.write("logo.png", "png");
    project.write("big.png", std::string(1024 * 1024 + 1, 'x'));
    fs::create_directories(project.path / "folder.png");
    ScratchFolder outside;
    outside.write("secret.png", "secret");
    fs::create_symlink(outside.path / "secret.png", project.path / "link.png");
    const std::string outsideRelative = "../" + outside.path.filename().string() + "/secret.png";

    const std::pair<std::string, std::string> rows[] = {
        {"logo.svg", "data:image/svg+xml;base64,PHN2Zy8+"},
        {"logo.JPG", "data:image/png;base64,ag=="},
        {"img/logo.jpeg", "data:image/jpeg;base64,anA="},
        {"logo.png", "data:image/png;base64,cG5n"},
        {"", "file-icon.png"},
        {"missing.png", "file-icon.png"},
        {"big.png", "file-icon.png"},
        {"folder.png", "file-icon.png"},
        {"link.png", "file-icon.png"},
        {outsideRelative, "file-icon.png"},
        {(outside.path / "secret.png").string(), "file-icon.png"},
    };
    for (const auto& [path, replacement] : rows) EXPECT_EQ(iconReplacement(path, project.str()), replacement) << path;
}

const std::string kScriptTag = "<script async type=\"text/javascript\" src=\"index.js\"></script>";

TEST(Template, PlaceholdersAndScripts) {
    struct Row {
        const char* name;
        std::string page;
        std::string title, icon, background;
        std::string expected;
    };
    const std::string reload = liveReloadScript(2);
    const Row rows[] = {
        {"no placeholder, no body: unchanged", "<p>x</p>", "t", "i", "#fff", "<p>x</p>"},
        {"script tag at its placeholder", "<body>{{{ SCRIPT }}}</body>", "", "", "#fff",
         "<body>" + kScriptTag + reload + "</body>"},
        {"script tag before the body's end", "<body></body>", "", "", "#fff",
         "<body>" + kScriptTag + "\n" + reload + "</body>"},
        {"title once, default title", "{{{ இணைய_தலைப்பு }}}|{{{ இணைய_தலைப்பு }}}", "", "", "#fff",
         "ஒரிவெல் தளம்|{{{ இணைய_தலைப்பு }}}"},
        {"background at every occurrence", "{{{ பின்னணி_நிறம் }}}{{{ பின்னணி_நிறம் }}}", "", "", "#123",
         "#123#123"},
        {"icon once", "{{{ சின்னம் }}} {{{ சின்னம் }}}", "", "file-icon.png", "#fff",
         "file-icon.png {{{ சின்னம் }}}"},
        {"title escaped", "<title>{{{ இணைய_தலைப்பு }}}</title>", "<script>x</script>", "", "#fff",
         "<title>&lt;script&gt;x&lt;/script&gt;</title>"},
        {"a title cannot form a placeholder", "{{{ இணைய_தலைப்பு }}}<body>{{{ SCRIPT }}}</body>",
         "{{{ SCRIPT }}}", "", "#fff", "&#123;&#123;&#123; SCRIPT }}}<body>" + kScriptTag + reload + "</body>"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(fillTemplate(row.page, row.title, row.icon, row.background, 2), row.expected) << row.name;
}

TEST(Template, LiveReloadScriptCarriesTheVersion) {
    const std::string script = liveReloadScript(7);
    EXPECT_EQ(script.rfind("\n        <script>\n            let currentVersion = 7;\n", 0), 0u);
    EXPECT_NE(script.find("fetch('/version')"), std::string::npos);
    EXPECT_NE(script.find("if (newVer > currentVersion) {"), std::string::npos);
    EXPECT_NE(script.find("}, 100);\n        </script>\n            "), std::string::npos);
}

// ---- em++ -------------------------------------------------------------------------

TEST(Preload, SetOrderSuffixesAndProjectBounds) {
    ScratchFolder project;
    for (const char* name : {"a.png", "b.png", "a@b.png", "ப.png", "fonts/x.ttf", "img/x.svg", "v.mp4", "notes.txt",
                             "m.Gif", "n.PNG"})
        project.write(name, "x");
    std::set<std::string> paths = {"b.png", "a.png",   "a@b.png",     "ப.png",  "fonts/x.ttf", "img/x.svg",
                                   "assets/x.png", "missing.png", "../x.png", "/etc/x.png", "notes.txt",
                                   "m.Gif", "n.PNG", "../up.svg"};
    std::vector<std::string> warnings;
    std::vector<std::string> args = preloadArguments(paths, "v.mp4", project.str(), warnings);
    // SVG pictures and suffixes in any case are preloaded too: the drawing
    // layer reads pictures only from preloaded files.
    const std::vector<std::string> expected = {"--preload-file", "a.png", "--preload-file", "a@@b.png",
                                               "--preload-file", "b.png", "--preload-file", "fonts/x.ttf",
                                               "--preload-file", "img/x.svg", "--preload-file", "m.Gif",
                                               "--preload-file", "n.PNG", "--preload-file", "ப.png",
                                               "--preload-file", "v.mp4"};
    EXPECT_EQ(args, expected);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("../up.svg"), std::string::npos);
    EXPECT_NE(warnings[1].find("../x.png"), std::string::npos);
    EXPECT_NE(warnings[2].find("/etc/x.png"), std::string::npos);
}

TEST(Preload, AssetsFolderFirstAndTheVideoWarnings) {
    ScratchFolder project;
    project.write("assets/font/a.ttf", "x");
    project.write("a.png", "x");
    std::vector<std::string> warnings;
    std::vector<std::string> args = preloadArguments({"a.png"}, "missing.mp4", project.str(), warnings);
    EXPECT_EQ(args, (std::vector<std::string>{"--preload-file", "assets", "--preload-file", "a.png"}));
    EXPECT_EQ(warnings, (std::vector<std::string>{"\n⚠️ எச்சரிக்கை: missing.mp4 என்ற கோப்பு காணப்படவில்லை! \n"}));

    warnings.clear();
    EXPECT_TRUE(preloadArguments({}, "../v.mp4", project.str(), warnings).size() == 2);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("../v.mp4"), std::string::npos);
}

TEST(Emcc, ArgumentVector) {
    WebBuildPaths paths{"/opt/ஒவெ", "/p/.நிலையற்ற", "/p"};
    std::vector<std::string> args =
        emccArguments(paths, "/p/.நிலையற்ற/வலை_வெளியீடு.cpp", {"--preload-file", "a.png"}, "/p/out/index.js");
    const std::vector<std::string> expected = {
        "em++", "/p/.நிலையற்ற/வலை_வெளியீடு.cpp", "/opt/ஒவெ/திரட்டு/error_handler_web.o",
        "/opt/ஒவெ/திரட்டு/kovurai_prelude_web.o", "/opt/ஒவெ/திரட்டு/nanovg_web.o", "-I/opt/ஒவெ/உள்ளடக்கம்", "-I/opt/ஒவெ/உள்ளடக்கம்/nanovg",
        "-std=c++17", "-O1", "-fexceptions", "--bind", "-sUSE_GLFW=3", "-sFULL_ES2=1", "-sALLOW_MEMORY_GROWTH=1",
        "-sEXPORTED_RUNTIME_METHODS=ccall,cwrap", "--preload-file", "a.png", "-o", "/p/out/index.js"};
    EXPECT_EQ(args, expected);
}

TEST(Emcc, SdkBesideTheDriverGoesFirst) {
    ScratchFolder install;
    install.write("emsdk/upstream/emscripten/em++", "");
    WebBuildPaths paths{install.str(), "/w", "/p"};
    EXPECT_EQ(emccArguments(paths, "s.cpp", {}, "o.js").front(), install.str() + "/emsdk/upstream/emscripten/em++");
}

// The precompiled headers go first when the include folder holds them, and
// come out again whole.
TEST(Emcc, PrecompiledHeaderWhenInstalled) {
    ScratchFolder install;
    WebBuildPaths paths{install.str(), "/w", "/p"};
    const std::vector<std::string> plain = emccArguments(paths, "s.cpp", {}, "o.js");
    EXPECT_EQ(std::count(plain.begin(), plain.end(), "-include-pch"), 0);

    install.write("உள்ளடக்கம்/kovurai_web.pch", "pch");
    std::vector<std::string> args = emccArguments(paths, "s.cpp", {}, "o.js");
    ASSERT_EQ(args.size(), plain.size() + 2);
    EXPECT_EQ(args[1], "-include-pch");
    EXPECT_EQ(args[2], install.str() + "/உள்ளடக்கம்/kovurai_web.pch");
    EXPECT_TRUE(dropPrecompiledHeader(args));
    EXPECT_EQ(args, plain);
    EXPECT_FALSE(dropPrecompiledHeader(args));
}

size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// A stand-in em++ beside the driver that notes each command line in
// calls.txt, refuses a precompiled header or fails outright when told to,
// and otherwise writes the file after -o.
struct StandInInstall {
    ScratchFolder install;
    ScratchFolder project;
    StandInInstall(bool withPch, bool refusesPch, bool fails) {
        install.write("உள்ளடக்கம்/template.html", "<html><body></body></html>");
        if (withPch) install.write("உள்ளடக்கம்/kovurai_web.pch", "pch");
        const std::string refuse = refusesPch ? "1" : "0";
        fs::path emxx = install.write(
            "emsdk/upstream/emscripten/em++",
            "#!/bin/sh\n"
            "echo \"$*\" >> \"" + install.str() + "/calls.txt\"\n" +
            (fails ? "echo 'error: the program does not compile'; exit 1\n" : "") +
            "out=\n"
            "for arg; do\n"
            "  if [ \"$arg\" = -include-pch ] && [ " + refuse + " = 1 ]; then\n"
            "    echo 'fatal error: PCH file refused'; exit 1\n"
            "  fi\n"
            "  if [ \"$prev\" = -o ]; then out=$arg; fi\n"
            "  prev=$arg\n"
            "done\n"
            "echo built > \"$out\"\n");
        fs::permissions(emxx, fs::perms::owner_all);
        fs::create_directories(project.path / ".work");
    }
    WebBuildPaths paths() const { return {install.str(), project.str() + "/.work", project.str()}; }
    std::vector<std::string> calls() const {
        std::vector<std::string> lines;
        std::istringstream text(readAll(install.path / "calls.txt"));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
};

// A header em++ refuses costs one failed run: the build goes on without it,
// and the log holds the run that counts. Without a header, one run; a
// program that does not compile fails both runs and is reported once.
TEST(WebBuild, RefusedPrecompiledHeaderBuildsWithoutIt) {
    struct Row {
        bool withPch;
        bool refusesPch;
        bool fails;
        size_t runs;
    };
    const Row rows[] = {
        {true, true, false, 2}, {true, false, false, 1}, {false, true, false, 1}, {true, false, true, 2}};
    Parsed parsed = parseProgram("வலைதளம் (\n    தலைமை()\n    குமரி()\n    வரையறை()\n)\n");
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.withPch) + std::to_string(row.refusesPch) + std::to_string(row.fails));
        StandInInstall stand(row.withPch, row.refusesPch, row.fails);
        testing::internal::CaptureStdout();
        bool built = buildWebApp(parsed.program, "int main() {}\n", stand.paths());
        std::string output = testing::internal::GetCapturedStdout();
        std::vector<std::string> calls = stand.calls();
        ASSERT_EQ(calls.size(), row.runs);
        EXPECT_EQ(calls.front().find("-include-pch") != std::string::npos, row.withPch);
        EXPECT_EQ(calls.back().find("-include-pch") != std::string::npos,
                  row.withPch && !row.refusesPch && !row.fails);
        const std::string log = readAll(stand.project.path / ".work/வலை_தொகுப்பு.log");
        if (row.fails) {
            EXPECT_FALSE(built);
            EXPECT_EQ(log, "error: the program does not compile\n");
            EXPECT_EQ(countOf(output, "(ஒவெ-404)"), 1u) << output;
            EXPECT_EQ(countOf(output, "    error: the program does not compile\n"), 1u) << output;
        } else {
            EXPECT_TRUE(built) << output;
            EXPECT_EQ(readAll(stand.project.path / "வெளியீடு/index.js"), "built\n");
            EXPECT_EQ(log, "");
        }
    }
}

}  // namespace
