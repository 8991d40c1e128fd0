// The web build's pieces without em++: header properties, the paths that
// are preloaded, the page made from the template, and em++'s arguments.
#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "emcc_arguments.h"
#include "platform.h"
#include "test_support.h"
#include "web_build.h"
#include "web_flags.h"
#include "web_page.h"
#include "web_preload.h"

namespace {

// ---- the syntax tree ------------------------------------------------------

TEST(HeaderProperty, FirstApplicationHoldingTheKey) {
    // The first வலைதளம் holds neither of the two keys looked up first, and the third holds both
    // again with other values. The expected "இரண்டாம்" and "#112233" therefore come out only if
    // the lookup passes over the first block and stops at the second.
    Parsed parsed = parseProgram(
        "வலைதளம் (\n    தலைமை(பக்கம் : \"முகப்பு\")\n    குமரி()\n    வரையறை()\n)\n"
        "வலைதளம் (\n    தலைமை(இணைய_தலைப்பு : \"இரண்டாம்\", பின்னணி : \"#112233\")\n    குமரி()\n    வரையறை()\n)\n"
        "வலைதளம் (\n    தலைமை(இணைய_தலைப்பு : \"மூன்றாம்\", பின்னணி : நிறம்.நீலம்)\n    குமரி()\n    வரையறை()\n)\n");
    EXPECT_EQ(extractHeaderProperty(parsed.program, "இணைய_தலைப்பு"), "இரண்டாம்");
    EXPECT_EQ(extractHeaderProperty(parsed.program, "பின்னணி"), "#112233");
    // No block sets சின்னம்; a key that is absent everywhere gives an empty string, the same value
    // iconReplacement and backgroundColour are tested with below.
    EXPECT_EQ(extractHeaderProperty(parsed.program, "சின்னம்"), "");
}

// நிறம்.நீலம் is a member access and not a string literal: the part after the dot comes back
// alone, neither prefixed with நிறம் nor turned into a hex value. The Background test below
// accepts this same word, so the two functions have to agree on it.
TEST(HeaderProperty, ColourNameIsTakenAsWritten) {
    Parsed parsed = parseProgram("வலைதளம் (\n    தலைமை(பின்னணி : நிறம்.நீலம்)\n    குமரி()\n    வரையறை()\n)\n");
    EXPECT_EQ(extractHeaderProperty(parsed.program, "பின்னணி"), "நீலம்");
}

// Every literal image and font path of the tree, not only images and icons.
TEST(ImagePaths, EveryLiteralPathTheTreeNames) {
    // Ten literals stand in as many different places as the widgets offer: the header, a text
    // style's font, a picture inside a circle, both search bar icons, a box style and a bottom bar
    // item. "a.png" is written twice, so nine distinct paths are expected.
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
    // collectImagePaths takes one statement, so the caller walks the top level itself and passes
    // the same set each time; the set also folds repeated paths into one.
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
    // The first two rows differ in why there is no literal, as one has no path at all and the
    // other names a variable, yet both expect "logo.png". The default picture has to be collected
    // too, or it would be missing from the files packed for the page. "a.Gif" must keep its
    // capital, since the name is later looked up on disk.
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
        // Each body is placed in the குமரி section of an otherwise empty page, so that every path
        // found comes from the widget under test.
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

// Both calls share one set, so the single check at the end covers the null statement, which must
// be accepted, and a print statement, whose string literal is text and not a path.
TEST(ImagePaths, NullAndOtherStatementsAddNothing) {
    std::set<std::string> paths;
    collectImagePaths(nullptr, paths);
    Parsed parsed = parseProgram("அச்சிடு \"அ\"\n");
    for (const auto& statement : parsed.program.statements) collectImagePaths(statement.get(), paths);
    EXPECT_TRUE(paths.empty());
}

// ---- the page -------------------------------------------------------------------

TEST(Base64, Rfc4648Vectors) {
    // The prefixes of "foobar" go through every remainder of a length divided by three: one byte
    // left over gives "==", two give "=", none gives no padding. The last row has bytes above 0x7f
    // and a zero byte, which would show sign extension or a stop at the zero.
    const std::pair<std::string, std::string> rows[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\x00", "//4A"},
    };
    for (const auto& [input, output] : rows) {
        std::vector<unsigned char> bytes(input.begin(), input.end());
        // A std::string made from a C literal ends at the first zero byte, so this row's input
        // holds just 0xff 0xfe. The comparison stops at the same place and therefore matches, and
        // the full three bytes are put in here. They encode to "//4A"; the two bytes alone would
        // give "//4=".
        if (input == "\xff\xfe\x00") bytes = {0xff, 0xfe, 0x00};
        EXPECT_EQ(base64_encode_logo(bytes), output) << input;
    }
}

TEST(Background, HexOrColourWordElseDefault) {
    // Hex colours pass with 3, 6 or 8 digits, while five digits or a letter beyond f fall back to
    // "#ffffff". A word passes when it is letters alone, Tamil ones included; a space, bracket or
    // semicolon sends the whole value to the default, and no part of it is kept.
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
    // One byte more than 1 MiB, so this row breaks as soon as the size limit is raised past that
    // point. The other pictures are a few bytes long.
    project.write("big.png", std::string(1024 * 1024 + 1, 'x'));
    // A folder with a picture's suffix: it exists under the project but has no bytes to encode, so
    // checking for existence alone would not be enough.
    fs::create_directories(project.path / "folder.png");
    ScratchFolder outside;
    outside.write("secret.png", "secret");
    // The link's own path lies inside the project and only its target does not, so the path has to
    // be resolved before it is compared with the project folder.
    fs::create_symlink(outside.path / "secret.png", project.path / "link.png");
    // Both scratch folders are made side by side in the temp directory, so this relative path
    // really reaches the existing file. The row's "data:," is thus caused by where the file lies
    // and not by its absence.
    const std::string outsideRelative = "../" + outside.path.filename().string() + "/secret.png";

    // Each refused path expects "data:,", a data URI with no content, so the page's icon link
    // stays well formed whatever the program named.
    const std::pair<std::string, std::string> rows[] = {
        {"logo.svg", "data:image/svg+xml;base64,PHN2Zy8+"},
        {"logo.JPG", "data:image/png;base64,ag=="},
        {"img/logo.jpeg", "data:image/jpeg;base64,anA="},
        {"logo.png", "data:image/png;base64,cG5n"},
        {"", "data:,"},
        {"missing.png", "data:,"},
        {"big.png", "data:,"},
        {"folder.png", "data:,"},
        {"link.png", "data:,"},
        {outsideRelative, "data:,"},
        {(outside.path / "secret.png").string(), "data:,"},
    };
    for (const auto& [path, replacement] : rows) EXPECT_EQ(iconReplacement(path, project.str()), replacement) << path;
}

// Written out here instead of being taken from the code under test, so that a change to the tag
// shows up as a failing row.
const std::string kScriptTag = "<script async type=\"text/javascript\" src=\"index.js\"></script>";

// Rows compare the whole page, so text that is added, lost or moved anywhere makes them fail, not
// just a wrong replacement.
TEST(Template, PlaceholdersAndScripts) {
    struct Row {
        const char* name;
        std::string page;
        std::string title, icon, background;
        std::string expected;
    };
    // The version here must equal the last argument of fillPageTemplate below, or each row that
    // expects the script fails.
    const std::string reload = liveReloadScript(2);
    // Where the script goes depends on the page: at its placeholder if there is one, else before
    // </body> with a newline between tag and reload script, and nowhere if the page has neither.
    // Title and icon fill the first occurrence and leave a second as it is, while the background
    // fills each one. In the last row the title's "{" becomes "&#123;", so the text "{{{ SCRIPT
    // }}}" inside a title no longer matches and just the template's own placeholder is filled.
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
        EXPECT_EQ(fillPageTemplate(row.page, row.title, row.icon, row.background, 2), row.expected) << row.name;
}

TEST(Template, LiveReloadScriptCarriesTheVersion) {
    const std::string script = liveReloadScript(7);
    // rfind with position 0 can match at the very start alone, so a result of 0 means the script
    // begins with this text. The same idiom checks the start of the output in the last test.
    EXPECT_EQ(script.rfind("\n        <script>\n            let currentVersion = 7;\n", 0), 0u);
    EXPECT_NE(script.find("fetch('/version')"), std::string::npos);
    // The comparison is "greater than", so a page already at the served version does not reload.
    EXPECT_NE(script.find("if (newVer > currentVersion) {"), std::string::npos);
    EXPECT_NE(script.find("}, 500);\n        </script>\n            "), std::string::npos);
}

// ---- em++ -------------------------------------------------------------------------

// A file or folder that leads outside the project through a symbolic link
// is left out with the warning a "../" path gets, a link inside assets/ by
// an exclude pattern; links that stay inside the project are packed under
// their own names, and a link that leads nowhere is left out with the
// warning of a missing file.
TEST(Preload, SymbolicLinksThatLeaveTheProject) {
    // The arguments and the warnings are checked apart: first what is excluded and preloaded, then
    // that each path left out is reported once.
    ScratchFolder project;
    ScratchFolder outside;
    outside.write("secret.png", "secret");
    outside.write("folder/s.png", "secret");
    project.write("img/real.png", "real");
    project.write("assets/a.png", "a");
    project.write("assets/sub/b.png", "b");
    const fs::path& p = project.path;
    fs::create_symlink(outside.path / "secret.png", p / "secret.png");
    // A relative link target is resolved from the link's own folder, so this one climbs out of the
    // project and into the sibling scratch folder.
    fs::create_symlink("../" + outside.path.filename().string() + "/secret.png", p / "up.png");
    // For "linked/s.png" the file at the end is an ordinary one and the folder on the way is the
    // link, so testing the last component for being a link would miss it.
    fs::create_symlink(outside.path / "folder", p / "linked");
    fs::create_symlink("img/real.png", p / "inside.png");
    // The name really contains a star. --exclude-file takes a pattern, so the star is expected
    // back as "[*]", which matches the character itself; left bare it would also exclude other
    // files whose names begin with "leak".
    fs::create_symlink(outside.path / "secret.png", p / "assets/leak*.png");
    fs::create_symlink(outside.path / "folder", p / "assets/sub/out");
    // Seen from assets/, this target is img/real.png of the same project. It stays inside, so it
    // is neither excluded nor warned about and is packed along with the folder.
    fs::create_symlink("../img/real.png", p / "assets/ok.png");
    fs::create_symlink("nowhere.png", p / "assets/dangling.png");
    fs::create_symlink(outside.path / "secret.png", p / "video.mp4");
    std::vector<std::string> warnings;
    std::vector<std::string> args = preloadArguments({"secret.png", "up.png", "linked/s.png", "inside.png"},
                                                     "video.mp4", project.str(), warnings);
    std::vector<std::string> excluded;
    // The arguments are a flat list of option and value, so the value is the next entry; the bound
    // i + 1 < size keeps that read inside the vector.
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--exclude-file") excluded.push_back(args[i + 1]);
    // Walking a directory yields its entries in no fixed order, so the excludes are sorted before
    // the comparison. The preloads below are not: their order is part of what is checked.
    std::sort(excluded.begin(), excluded.end());
    EXPECT_EQ(excluded, (std::vector<std::string>{"assets/dangling.png", "assets/leak[*].png", "assets/sub/out"}));
    std::vector<std::string> preloaded;
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--preload-file") preloaded.push_back(args[i + 1]);
    EXPECT_EQ(preloaded, (std::vector<std::string>{"assets@assets", "inside.png@inside.png"}));

    // A set makes the lookup independent of order but would hide a warning given twice. The size
    // check on the vector below closes that gap: six paths outside plus one dangling link make
    // seven.
    std::set<std::string> warned(warnings.begin(), warnings.end());
    const char* const outsideOnes[] = {"assets/leak*.png", "assets/sub/out", "secret.png", "up.png", "linked/s.png",
                                       "video.mp4"};
    for (const char* name : outsideOnes)
        EXPECT_EQ(warned.count(std::string("\n⚠️ எச்சரிக்கை: ") + name +
                               " திட்டக் கோப்புறைக்கு வெளியே உள்ளது; சேர்க்கப்படவில்லை! \n"),
                  1u)
            << name;
    EXPECT_EQ(warned.count("\n⚠️ எச்சரிக்கை: assets/dangling.png என்ற கோப்பு காணப்படவில்லை! \n"), 1u);
    EXPECT_EQ(warnings.size(), 7u);
}

// An assets folder that is itself a link outside the project is left out whole.
TEST(Preload, AssetsFolderLinkedFromOutside) {
    ScratchFolder project;
    ScratchFolder outside;
    outside.write("a.png", "secret");
    // The folder itself is the link, so there is nothing to exclude file by file: no argument at
    // all is expected, and one warning for the folder instead of one for each file in it.
    fs::create_symlink(outside.path, project.path / "assets");
    std::vector<std::string> warnings;
    EXPECT_TRUE(preloadArguments({}, "", project.str(), warnings).empty());
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"\n⚠️ எச்சரிக்கை: assets திட்டக் கோப்புறைக்கு வெளியே உள்ளது; சேர்க்கப்படவில்லை! \n"}));
}

TEST(Preload, SetOrderSuffixesAndProjectBounds) {
    ScratchFolder project;
    for (const char* name : {"a.png", "b.png", "a@b.png", "ப.png", "fonts/x.ttf", "img/x.svg", "v.mp4", "notes.txt",
                             "m.Gif", "n.PNG"})
        project.write(name, "x");
    // Some of these are dropped without a warning: "assets/x.png" lies in the folder that is
    // packed as a whole, "missing.png" does not exist, and "notes.txt" exists but has no picture
    // or font suffix. Just the three that point outside the project are reported.
    std::set<std::string> paths = {"b.png", "a.png",   "a@b.png",     "ப.png",  "fonts/x.ttf", "img/x.svg",
                                   "assets/x.png", "missing.png", "../x.png", "/etc/x.png", "notes.txt",
                                   "m.Gif", "n.PNG", "../up.svg"};
    std::vector<std::string> warnings;
    std::vector<std::string> args = preloadArguments(paths, "v.mp4", project.str(), warnings);
    // SVG pictures and suffixes in any case are preloaded too: the drawing
    // layer reads pictures only from preloaded files. Each is packed under
    // its own name ("@" written "@@").
    const std::vector<std::string> expected = {"--preload-file", "a.png@a.png",
                                               "--preload-file", "a@@b.png@a@@b.png",
                                               "--preload-file", "b.png@b.png",
                                               "--preload-file", "fonts/x.ttf@fonts/x.ttf",
                                               "--preload-file", "img/x.svg@img/x.svg",
                                               "--preload-file", "m.Gif@m.Gif",
                                               "--preload-file", "n.PNG@n.PNG",
                                               "--preload-file", "ப.png@ப.png",
                                               "--preload-file", "v.mp4@v.mp4"};
    EXPECT_EQ(args, expected);
    // ASSERT and not EXPECT, because the lines below index the vector. The warnings come in set
    // order too, "../up.svg" before "../x.png" before "/etc/x.png".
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
    // The font under assets/ gets no entry of its own, as the whole folder goes in as one pair
    // ahead of the single files. The video is named by the caller and is missing, which does bring
    // a warning, unlike a missing picture of the set.
    std::vector<std::string> args = preloadArguments({"a.png"}, "missing.mp4", project.str(), warnings);
    EXPECT_EQ(args, (std::vector<std::string>{"--preload-file", "assets@assets", "--preload-file", "a.png@a.png"}));
    EXPECT_EQ(warnings, (std::vector<std::string>{"\n⚠️ எச்சரிக்கை: missing.mp4 என்ற கோப்பு காணப்படவில்லை! \n"}));

    warnings.clear();
    // The size of 2 is the option and value for the assets folder, which is still there; the video
    // outside the project adds nothing to the list.
    EXPECT_TRUE(preloadArguments({}, "../v.mp4", project.str(), warnings).size() == 2);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("../v.mp4"), std::string::npos);
}

TEST(Emcc, ArgumentVector) {
    // The three members are the install folder, the work folder and the project. These are made-up
    // paths, so no bundled compiler, precompiled header or font is found under them, and the plain
    // form of the command line remains.
    WebBuildPaths paths{"/opt/ஒவெ", "/p/.நிலையற்ற", "/p"};
    std::vector<std::string> args =
        emccArguments(paths, "/p/.நிலையற்ற/வலை_வெளியீடு.cpp", {"--preload-file", "a.png"}, "/p/out/index.js");
    std::vector<std::string> expected = {
        "em++", "/p/.நிலையற்ற/வலை_வெளியீடு.cpp", "/opt/ஒவெ/திரட்டு/error_handler_web.o",
        "/opt/ஒவெ/திரட்டு/kovurai_prelude_web.o", "/opt/ஒவெ/திரட்டு/nanovg_web.o", "-I/opt/ஒவெ/உள்ளடக்கம்", "-I/opt/ஒவெ/உள்ளடக்கம்/nanovg"};
    // The flags are taken from the same functions the build uses, so this test fixes where they
    // stand and not what they are. begin() and end() come from separate calls, which works because
    // the functions hand out one lasting vector; returned by value, the iterators would belong to
    // two different temporaries.
    expected.insert(expected.end(), webCompileFlags().begin(), webCompileFlags().end());
    expected.insert(expected.end(), webLinkFlags().begin(), webLinkFlags().end());
    expected.insert(expected.end(), {"--preload-file", "a.png", "-o", "/p/out/index.js"});
    EXPECT_EQ(args, expected);
}

TEST(Emcc, SdkBesideTheDriverGoesFirst) {
    ScratchFolder install;
    // The file is empty and not executable, so the choice of compiler rests on its being there.
    // With no such file the bare name "em++" is used, as in the test above.
    install.write("emsdk/upstream/emscripten/em++", "");
    WebBuildPaths paths{install.str(), "/w", "/p"};
    EXPECT_EQ(emccArguments(paths, "s.cpp", {}, "o.js").front(), install.str() + "/emsdk/upstream/emscripten/em++");
}

// The precompiled headers go first when the include folder holds them, and
// come out again whole.
TEST(Emcc, PrecompiledHeaderWhenInstalled) {
    ScratchFolder install;
    WebBuildPaths paths{install.str(), "/w", "/p"};
    // Taken before the header file exists, this line serves as the reference twice: for the two
    // entries the header adds, and for what must be left once they are dropped.
    const std::vector<std::string> plain = emccArguments(paths, "s.cpp", {}, "o.js");
    EXPECT_EQ(std::count(plain.begin(), plain.end(), "-include-pch"), 0);

    install.write("உள்ளடக்கம்/kovurai_web.pch", "pch");
    std::vector<std::string> args = emccArguments(paths, "s.cpp", {}, "o.js");
    ASSERT_EQ(args.size(), plain.size() + 2);
    EXPECT_EQ(args[1], "-include-pch");
    EXPECT_EQ(args[2], install.str() + "/உள்ளடக்கம்/kovurai_web.pch");
    // dropPrecompiledHeader changes the vector in place and reports whether it removed anything.
    // The option and its path have to go together, or the stray path would be read as an input
    // file; the second call finds neither and returns false.
    EXPECT_TRUE(dropPrecompiledHeader(args));
    EXPECT_EQ(args, plain);
    EXPECT_FALSE(dropPrecompiledHeader(args));
}

// The preload arguments after the program's own, before "-o".
std::vector<std::string> preloadsAfter(const std::vector<std::string>& args, const std::string& last) {
    // Returns what lies strictly between `last` and "-o", so `last` must stand before "-o". For
    // example {"--preload-file", "a.png", "--preload-file", "f@g", "-o", "o.js"} with last "a.png"
    // gives {"--preload-file", "f@g"}.
    auto from = std::find(args.begin(), args.end(), last);
    auto to = std::find(args.begin(), args.end(), "-o");
    return from == args.end() ? std::vector<std::string>{} : std::vector<std::string>(from + 1, to);
}

// The toolchain's Tamil face fills each font path of the web main that the
// project leaves empty, after the program's own preloads; a project's own
// file, or anything em++ could not put a file beside, keeps it out.
TEST(Emcc, ToolchainFaceWhereTheProjectHasNone) {
    const std::string coiny = "assets/font/Coiny-Regular.ttf";
    const std::string tamil = "assets/font/Tamil-Regular.ttf";
    struct Row {
        const char* name;
        std::vector<std::string> files;  // "name" a file, "name/" a folder, "name>" a link that leads nowhere
        std::vector<std::string> filled;
    };
    // The rows go from nothing present to something in the way. A missing folder can still be
    // created when the files are packed, so both faces go in; a plain file named "assets" or
    // "font" leaves no folder to hold them, so neither does. A folder or a dangling link at a
    // face's own path blocks that one face and not the other.
    const Row rows[] = {
        {"a new project", {}, {coiny, tamil}},
        {"an assets folder without fonts", {"assets/x.png"}, {coiny, tamil}},
        {"an empty font folder", {"assets/font/"}, {coiny, tamil}},
        {"its own bold face", {"assets/font/Coiny-Regular.ttf"}, {tamil}},
        {"its own regular face", {"assets/font/Tamil-Regular.ttf"}, {coiny}},
        {"both faces of its own", {"assets/font/Coiny-Regular.ttf", "assets/font/Tamil-Regular.ttf"}, {}},
        {"a folder where a face goes", {"assets/font/Tamil-Regular.ttf/"}, {coiny}},
        {"a link that leads nowhere", {"assets/font/Coiny-Regular.ttf>"}, {tamil}},
        {"a file named assets", {"assets"}, {}},
        {"a file named font", {"assets/font"}, {}},
    };
    // The install tree is the same for all rows and made once, while each row gets a fresh
    // project, so files of one row cannot affect the next.
    ScratchFolder install;
    install.write("எழுத்துருக்கள்/NotoSansTamil-Regular.ttf", "face");
    const std::string face = install.str() + "/எழுத்துருக்கள்/NotoSansTamil-Regular.ttf";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScratchFolder project;
        for (const std::string& file : row.files) {
            if (file.back() == '/') fs::create_directories(project.path / file);
            else if (file.back() == '>') {
                // Unlike ScratchFolder::write, create_symlink makes no parent folders, so they are
                // created first. substr then cuts off the ">" mark, and the target "nowhere" is
                // not created in any row.
                fs::create_directories((project.path / file).parent_path());
                fs::create_symlink(project.path / "nowhere", project.path / file.substr(0, file.size() - 1));
            } else
                project.write(file, "own");
        }
        WebBuildPaths paths{install.str(), "/w", project.str()};
        std::vector<std::string> expected;
        // One source file serves both destinations. In "source@destination" the left side is the
        // path on disk and the right side the path the program opens, so the Noto face turns up
        // under the Coiny and Tamil names. The order within `filled` matters.
        for (const std::string& path : row.filled) expected.insert(expected.end(), {"--preload-file", face + "@" + path});
        EXPECT_EQ(preloadsAfter(emccArguments(paths, "s.cpp", {"--preload-file", "a.png"}, "o.js"), "a.png"), expected);
    }

    // No face in the install tree: nothing is added.
    ScratchFolder bare;
    ScratchFolder project;
    EXPECT_EQ(preloadsAfter(emccArguments({bare.str(), "/w", project.str()}, "s.cpp", {"--preload-file", "a.png"}, "o.js"),
                            "a.png"),
              std::vector<std::string>{});
}

// An install folder whose path holds "@" writes it "@@" for em++.
TEST(Emcc, ToolchainFaceInAFolderNamedWithAnAt) {
    ScratchFolder root;
    root.write("ஒவெ@1/எழுத்துருக்கள்/NotoSansTamil-Regular.ttf", "face");
    ScratchFolder project;
    // em++ splits a --preload-file value at "@", so one that belongs to the folder's name is
    // doubled, while the one in front of assets/ stays single as the separator. The four entries
    // are two option and value pairs, and args[1] is the first value.
    WebBuildPaths paths{root.str() + "/ஒவெ@1", "/w", project.str()};
    std::vector<std::string> args = preloadsAfter(emccArguments(paths, "s.cpp", {"--preload-file", "a.png"}, "o.js"), "a.png");
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(args[1], root.str() + "/ஒவெ@@1/எழுத்துருக்கள்/NotoSansTamil-Regular.ttf@assets/font/Coiny-Regular.ttf");
}

// The syntax check is the build's own line without its source, objects and
// output: the file to check goes at its end.
TEST(Emcc, SyntaxCheckLine) {
    ScratchFolder install;
    install.write("உள்ளடக்கம்/kovurai_web.pch", "pch");
    WebBuildPaths paths{install.str(), "/w", "/p"};
    const std::string include = install.str() + "/உள்ளடக்கம்";
    // The install folder holds the precompiled header and nothing else, so the compiler is plain
    // "em++" and the header follows it directly, in the same place as in the build's own command
    // line.
    std::vector<std::string> expected = {"em++", "-include-pch", include + "/kovurai_web.pch", "-I" + include,
                                         "-I" + include + "/nanovg"};
    expected.insert(expected.end(), webCompileFlags().begin(), webCompileFlags().end());
    expected.insert(expected.end(), webLinkFlags().begin(), webLinkFlags().end());
    expected.push_back("-fsyntax-only");
    EXPECT_EQ(emccSyntaxArguments(paths), expected);
}

size_t countOf(const std::string& text, const std::string& part) {
    // Counts occurrences that do not overlap, since each search resumes behind the last match:
    // "aa" is found twice in "aaaa". `part` must not be empty, because the position would then
    // stop advancing.
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// What em++ 3.1.6 writes when it refuses a precompiled header that is not
// one, and when the program itself does not compile (its last line names
// the clang command it ran, -include-pch and all).
const char* const kRefusalLog =
    "error: input is not a PCH file: '/i/kovurai_web.pch'\n"
    "fatal error: file '/i/kovurai_web.pch' is not a valid precompiled PCH file\n"
    "2 errors generated.\n"
    "em++: error: '/usr/bin/clang++-14 -include-pch /i/kovurai_web.pch -c x.cpp' failed (returned 1)\n";
// The program's own error quotes the words "precompiled header" and the closing line contains
// -include-pch, so a plain search of the log for either would wrongly take this for a refusal.
const char* const kCompileErrorLog =
    "/p/.work/வலை_வெளியீடு.cpp:3:5: error: use of undeclared identifier 'precompiled header'\n"
    "1 error generated.\n"
    "em++: error: '/usr/bin/clang++-14 -include-pch /i/kovurai_web.pch -c x.cpp' failed (returned 1)\n";

// What a stand-in em++ does with a command line.
enum class Compiler { builds, refusesPch, fails, refusesPchThenFails, isKilled };

// A stand-in em++ beside the driver that notes each command line in
// calls.txt and, as told, writes the file after -o, refuses a precompiled
// header, fails as a program that does not compile, or is killed; the
// install tree holds the runtime objects and the page template.
struct StandInInstall {
    ScratchFolder install;
    ScratchFolder project;
    StandInInstall(bool withPch, Compiler compiler, bool withObjects = true) {
        install.write("உள்ளடக்கம்/template.html", "<html><body></body></html>");
        if (withPch) install.write("உள்ளடக்கம்/kovurai_web.pch", "pch");
        if (withObjects)
            for (const char* object : {"error_handler_web.o", "kovurai_prelude_web.o", "nanovg_web.o"})
                install.write(std::string("திரட்டு/") + object, "object");
        // The log is pasted into the script between double quotes. That keeps it byte for byte
        // only because it contains single quotes but no double quote, dollar sign, backquote or
        // backslash; a new log text has to keep to that. printf '%s' adds no newline of its own.
        const std::string refusal = std::string("printf '%s' \"") + kRefusalLog + "\"; exit 1";
        const std::string failure = std::string("printf '%s' \"") + kCompileErrorLog + "\"; exit 1";
        std::string behaviour;
        // The snippet runs before the script's last line, which writes the output file. A
        // behaviour that exits or kills the shell thus leaves no output, and one that does nothing
        // falls through to a successful build. refusesPch exits just when the option was given, so
        // a repeat without it succeeds.
        switch (compiler) {
        case Compiler::builds: break;
        case Compiler::refusesPch: behaviour = "if [ $pch = 1 ]; then " + refusal + "; fi\n"; break;
        case Compiler::fails: behaviour = failure + "\n"; break;
        case Compiler::refusesPchThenFails:
            behaviour = "if [ $pch = 1 ]; then " + refusal + "; fi\n" + failure + "\n";
            break;
        // The echo comes first so that the log has something to show; kill -9 then ends the
        // script's own shell, which gives a run that dies by a signal and not with an exit code.
        case Compiler::isKilled: behaviour = "echo 'compiling'; kill -9 $$\n"; break;
        }
        // Each run appends its arguments as one line to calls.txt, so the number of lines is the
        // number of runs. The loop remembers the previous argument to pick up the value after -o,
        // and the last command writes "built" and a newline to that path, the content the tests
        // look for in index.js.
        fs::path emxx = install.write("emsdk/upstream/emscripten/em++",
                                      "#!/bin/sh\n"
                                      "echo \"$*\" >> \"" + install.str() + "/calls.txt\"\n"
                                      "pch=0; out=; prev=\n"
                                      "for arg; do\n"
                                      "  [ \"$arg\" = -include-pch ] && pch=1\n"
                                      "  [ \"$prev\" = -o ] && out=$arg\n"
                                      "  prev=$arg\n"
                                      "done\n" +
                                          behaviour + "echo built > \"$out\"\n");
        // write() creates an ordinary file; without the execute permission the script could not be
        // started as a program.
        fs::permissions(emxx, fs::perms::owner_all);
        // The tests that plant links or leftovers do so in this folder before buildWebApp runs, so
        // it has to exist from the start.
        fs::create_directories(project.path / ".work");
    }
    WebBuildPaths paths() const { return {install.str(), project.str() + "/.work", project.str()}; }
    std::vector<std::string> calls() const {
        std::vector<std::string> lines;
        // If em++ was not started there is no calls.txt; readAll then returns an empty string and
        // the result is an empty vector, which is how a test sees that no run took place.
        std::istringstream text(readAll(install.path / "calls.txt"));
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
};

const char* const kWebApp = "வலைதளம் (\n    தலைமை()\n    குமரி()\n    வரையறை()\n)\n";

// em++ runs a second time, without the precompiled header, only when its
// output says it refused the header: a program that does not compile, or
// an em++ killed half-way, costs one run and is reported once; the log
// holds the run that counts.
TEST(WebBuild, ASecondRunOnlyForARefusedPrecompiledHeader) {
    struct Row {
        const char* name;
        bool withPch;
        Compiler compiler;
        size_t runs;
        bool built;
        const char* log;
    };
    // Where the first run is refused, the expected log holds nothing of the refusal: it is empty
    // after a successful second run and holds the compile error alone after a failed one. The
    // third row uses the refusing compiler with no header installed, so there is nothing to refuse
    // and one run is enough.
    const Row rows[] = {
        {"refused, then built without it", true, Compiler::refusesPch, 2, true, ""},
        {"taken", true, Compiler::builds, 1, true, ""},
        {"none installed", false, Compiler::refusesPch, 1, true, ""},
        {"program does not compile", true, Compiler::fails, 1, false, kCompileErrorLog},
        {"refused, and the program does not compile", true, Compiler::refusesPchThenFails, 2, false,
         kCompileErrorLog},
        {"em++ killed", true, Compiler::isKilled, 1, false, "compiling\n"},
    };
    Parsed parsed = parseProgram(kWebApp);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new install and project for each row, so that calls.txt, the log and the output folder
        // start out empty.
        StandInInstall stand(row.withPch, row.compiler);
        testing::internal::CaptureStdout();
        bool built = buildWebApp(parsed.program, "int main() {}\n", stand.paths());
        // The capture ends before the first check: ASSERT_EQ returns from the test when it fails
        // and would otherwise leave stdout captured.
        std::string output = testing::internal::GetCapturedStdout();
        std::vector<std::string> calls = stand.calls();
        // ASSERT here, since front() and back() below need at least one recorded call.
        ASSERT_EQ(calls.size(), row.runs);
        EXPECT_EQ(calls.front().find("-include-pch") != std::string::npos, row.withPch);
        if (row.runs == 2) {
            EXPECT_EQ(calls.back().find("-include-pch"), std::string::npos);
        }
        EXPECT_EQ(built, row.built) << output;
        EXPECT_EQ(readAll(stand.project.path / ".work/வலை_தொகுப்பு.log"), row.log);
        if (row.built) {
            EXPECT_EQ(readAll(stand.project.path / "வெளியீடு/index.js"), "built\n");
        } else {
            // Exactly one error line and one pointer to the log, even in the row where em++ ran
            // twice. The 🔧 hint is reserved for missing tools and must not appear when em++ itself
            // ran and failed.
            EXPECT_EQ(countOf(output, "(ஒவெ-404)"), 1u) << output;
            EXPECT_EQ(countOf(output, "📄 em++ பதிவு: "), 1u) << output;
            EXPECT_EQ(output.find("🔧"), std::string::npos) << output;
        }
    }
}

// The refusals em++ writes on lines of their own; a compile error that
// quotes the same words, or em++'s own closing line, is no refusal.
TEST(WebBuild, WhatCountsAsARefusedPrecompiledHeader) {
    // In the four rows that count, a line begins with "error:" or "fatal error:". The others have
    // something in front of it, a source position or "em++:", or are empty, so where the words
    // stand on the line decides and not just their presence.
    const std::pair<const char*, bool> rows[] = {
        {kRefusalLog, true},
        {"fatal error: file '/i/h.h' has been modified since the precompiled header '/i/x.pch' was built: "
         "mtime changed (was 1, now 2)\nnote: please rebuild precompiled header '/i/x.pch'\n",
         true},
        {"error: ignore exceptions was disabled in PCH file but is currently enabled\n1 error generated.\n", true},
        {"fatal error: malformed or corrupted AST file: 'could not find file '/i/h.h' referenced by AST file'\n",
         true},
        {kCompileErrorLog, false},
        {"em++: error: '/usr/bin/clang++-14 -include-pch /i/kovurai_web.pch' failed (returned 1)\n", false},
        {"", false},
    };
    for (const auto& [log, refused] : rows) EXPECT_EQ(refusedPrecompiledHeader(log), refused) << log;
}

// Work files planted as symbolic links (the source, the log, the staging
// folder, வெளியீடு itself) are replaced, never written through: the files
// and folders outside the project stay byte for byte; and an earlier
// build's leftovers in the staging folder never reach வெளியீடு.
TEST(WebBuild, WorkFilesAreNeverAWayToWriteElsewhere) {
    // Each target is of the kind the build expects at that name, a file for the source and the
    // log, a folder for the other two. Writing through the link would therefore succeed and show
    // up as a change outside the project.
    const std::pair<const char*, const char*> rows[] = {{".work/வலை_வெளியீடு.cpp", "users-file"},
                                                        {".work/வலை_தொகுப்பு.log", "users-file"},
                                                        {".work/வெளியீடு_புதிது", "folder"},
                                                        {"வெளியீடு", "folder"}};
    Parsed parsed = parseProgram(kWebApp);
    for (const auto& [planted, target] : rows) {
        SCOPED_TRACE(planted);
        StandInInstall stand(false, Compiler::builds);
        ScratchFolder outside;
        outside.write("users-file", "பயனரின் கோப்பு\n");
        outside.write("folder/index.js", "the user's own script\n");
        fs::create_symlink(outside.path / target, stand.project.path / planted);
        testing::internal::CaptureStdout();
        bool built = buildWebApp(parsed.program, "int main() {}\n", stand.paths());
        std::string output = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(built) << output;
        EXPECT_EQ(readAll(outside.path / "users-file"), "பயனரின் கோப்பு\n");
        EXPECT_EQ(readAll(outside.path / "folder/index.js"), "the user's own script\n");
        // Comparing index.js alone would miss a file added beside it, so the whole listing of the
        // outside folder is checked as well.
        std::vector<std::string> inFolder;
        for (const auto& entry : fs::directory_iterator(outside.path / "folder"))
            inFolder.push_back(entry.path().filename().string());
        EXPECT_EQ(inFolder, std::vector<std::string>{"index.js"});
        // The output folder must be a real folder afterwards, also in the row where a link had
        // been planted under its name; the build's result has to be found there and not behind the
        // link.
        EXPECT_FALSE(fs::is_symlink(stand.project.path / "வெளியீடு"));
        EXPECT_EQ(readAll(stand.project.path / "வெளியீடு/index.js"), "built\n");
        EXPECT_EQ(readAll(stand.project.path / ".work/வலை_வெளியீடு.cpp"), "int main() {}\n");
    }
}

// What earlier runs left at fresh names of a work file goes; the file
// itself, the fresh names of other files and names only like a fresh one
// stay.
TEST(WebBuild, LeftoversAreOnlyTheFreshNamesOfTheWorkFile) {
    ScratchFolder work;
    const std::string log = (work.path / "வலை_தொகுப்பு.log").string();
    // A fresh name is the file's name, a dot, digits and ".tmp". The third entry comes from
    // freshNameFor itself, so the test fails if the names it makes and the names
    // removeFreshLeftovers looks for drift apart.
    const std::vector<std::string> leftovers = {"வலை_தொகுப்பு.log.1.tmp", "வலை_தொகுப்பு.log.4194304.tmp",
                                                fs::path(freshNameFor(log)).filename().string()};
    // Each name misses the pattern in one way: no number, an empty number, a letter among the
    // digits, text after ".tmp", text before the name, or another work file's name. The log itself
    // heads the list, because clearing leftovers must not delete the file they belong to.
    std::vector<std::string> kept = {"வலை_தொகுப்பு.log",         "வலை_தொகுப்பு.log.tmp",
                                     "வலை_தொகுப்பு.log..tmp",     "வலை_தொகுப்பு.log.12a.tmp",
                                     "வலை_தொகுப்பு.log.12.tmp.x", "x.வலை_தொகுப்பு.log.12.tmp",
                                     "வலை_வெளியீடு.cpp.12.tmp"};
    for (const std::string& name : leftovers) work.write(name, "");
    for (const std::string& name : kept) work.write(name, "");
    removeFreshLeftovers(log);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(work.path)) left.push_back(entry.path().filename().string());
    // Both lists are sorted, since a directory listing has no fixed order.
    std::sort(left.begin(), left.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(left, kept);
}

TEST(WebBuild, TheStagingFolderStartsEmpty) {
    StandInInstall stand(false, Compiler::builds);
    stand.project.write(".work/வெளியீடு_புதிது/index.wasm.tmp1f80bdb", std::string(4096, 'w'));
    stand.project.write(".work/வெளியீடு_புதிது/stray.txt", "stray");
    stand.project.write(".work/வெளியீடு_புதிது/index.data", "old data");
    Parsed parsed = parseProgram(kWebApp);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(buildWebApp(parsed.program, "int main() {}\n", stand.paths()));
    // The text is not needed here, but the call is: it ends the capture and gives stdout back to
    // the test program.
    testing::internal::GetCapturedStdout();
    std::vector<std::string> served;
    for (const auto& entry : fs::directory_iterator(stand.project.path / "வெளியீடு"))
        served.push_back(entry.path().filename().string());
    EXPECT_EQ(served, std::vector<std::string>{"index.js"});
}

// An install tree without its web objects, or with no em++ at all: one
// line names what is missing and how to mend it, before the red lines;
// em++ does not run and no log is shown.
TEST(WebBuild, MissingToolsAreNamedBeforeTheRedLines) {
    Parsed parsed = parseProgram(kWebApp);
    {
        StandInInstall stand(false, Compiler::builds, false);
        // One of the three objects is put back, so the message has to list the two that are really
        // absent and not the full set.
        stand.install.write("திரட்டு/error_handler_web.o", "object");
        testing::internal::CaptureStdout();
        EXPECT_FALSE(buildWebApp(parsed.program, "int main() {}\n", stand.paths()));
        std::string output = testing::internal::GetCapturedStdout();
        // The hint must be the first thing printed, with the red error line directly behind it;
        // \x1b[1;31m is the terminal sequence for bold red.
        EXPECT_EQ(output.rfind("\n🔧 வலை இயக்கக் கோப்பு இல்லை: " + stand.install.str() +
                                   "/திரட்டு இல் kovurai_prelude_web.o, nanovg_web.o; em++ உடன் கருவித்தொகுப்பை "
                                   "மீண்டும் கட்டவும் (bash scripts/example.sh).\n\x1b[1;31m🚨 (ஒவெ-404)",
                               0),
                  0u)
            << output;
        EXPECT_EQ(output.find("📄"), std::string::npos) << output;
        EXPECT_TRUE(stand.calls().empty());
    }
    {
        StandInInstall stand(false, Compiler::builds);
        fs::remove_all(stand.install.path / "emsdk");
        ScratchFolder emptyFolder;
        const std::string path = getEnvironment("PATH").value_or("");
        setEnvironment("PATH", emptyFolder.str());
        testing::internal::CaptureStdout();
        bool built = buildWebApp(parsed.program, "int main() {}\n", stand.paths());
        std::string output = testing::internal::GetCapturedStdout();
        // PATH belongs to the whole process, so it is put back before any check and before later
        // tests run. Nothing between the two setEnvironment calls may leave the block early.
        setEnvironment("PATH", path);
        EXPECT_FALSE(built);
        EXPECT_EQ(output.rfind("\n🔧 em++ கிடைக்கவில்லை: emscripten-ஐ நிறுவவும் (sudo apt-get install emscripten), "
                               "பிறகு கருவித்தொகுப்பை மீண்டும் கட்டவும் (bash scripts/example.sh).\n\x1b[1;31m🚨 (ஒவெ-404)",
                               0),
                  0u)
            << output;
    }
}

}  // namespace
