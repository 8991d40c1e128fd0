// One build of the web road: the generated text into the work folder, em++
// into a staging folder that takes the place of வெளியீடு, and the page
// handed to the preview server; or, when it fails, what stopped it.
#pragma once

#include <string>

#include "ast.h"
#include "web_files.h"

// The work files a web build writes under their fresh names (freshNameFor)
// for a while: the source, em++'s log while em++ runs, the probe that tells
// whether the work folder can be written.
extern const char* const kFreshlyWritten[3];

// One full web build: the generated text into வலை_வெளியீடு.cpp, em++ into a
// new staging folder, which takes the place of வெளியீடு on success; then
// the page is published and g_appVersion raised. Every work file is written
// under a fresh name and renamed into place. A failure keeps the last good
// app and its version, and prints the red lines with em++'s log, after a
// line saying how to mend what stopped the build when it was not the
// program: em++ or a runtime object missing, a full or read-only folder.
bool buildWebApp(const Program& program, const std::string& generated, const WebBuildPaths& paths);
