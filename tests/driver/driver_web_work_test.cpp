// The real driver's work files on the web road, where the project folder
// is not what a build expects: preloaded files that lead outside the
// project. Each test holds port 6931 (a CTest resource lock).
#include <string>

#include <gtest/gtest.h>

#include "web_project.h"

namespace {

const std::string kServing = "🌍 பிரவுசர் தானாகவே திறக்கப்படுகிறது...\n";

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
