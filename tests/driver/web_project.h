// A project folder for the real driver on the web road: the folder itself
// (திட்டம்), a folder of stand-in programs that the driver finds first on
// the search path, and a folder outside the project. The stand-in em++
// notes each run in em++-runs.txt beside the project and runs the real one
// (KOVURAI_EMXX, handed over by realCompiler()), or fails on purpose while
// the file "em++-fails" lies in the project; while "em++-waits" lies there
// it waits before running.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "driver_process.h"

struct WebProject {
    ScratchFolder root;
    fs::path folder = root.path / "திட்டம்";
    fs::path bin = root.path / "bin";
    ScratchFolder outside;

    WebProject() {
        fs::create_directories(folder);
        root.write("bin/em++",
                   "#!/bin/sh\n"
                   "echo \"$*\" >> \"" + runsFile().string() + "\"\n"
                   "if [ -e em++-fails ]; then echo 'stand-in em++: failing on purpose'; exit 1; fi\n"
                   "while [ -e em++-waits ]; do sleep 0.05; done\n"
                   "exec \"$KOVURAI_REAL_EMXX\" \"$@\"\n");
        fs::permissions(bin / "em++", fs::perms::owner_all);
    }
    fs::path source() const { return folder / "முதன்மை.கொவுரை"; }
    fs::path runsFile() const { return root.path / "em++-runs.txt"; }
    // How many times em++ ran so far.
    size_t compilerRuns() const {
        const std::string runs = readAll(runsFile());
        return static_cast<size_t>(std::count(runs.begin(), runs.end(), '\n'));
    }
    // Holds every em++ run before it compiles, until released.
    void holdCompiler() { root.write("திட்டம்/em++-waits", ""); }
    void releaseCompiler() { fs::remove(folder / "em++-waits"); }
    // Waits up to a minute until em++ has run `count` times; whether it has.
    bool waitForCompilerRuns(size_t count) const {
        for (int i = 0; i < 1200 && compilerRuns() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return compilerRuns() >= count;
    }
};

const std::string kUpdatedLine = "✅ தளம் புதுப்பிக்கப்பட்டது! பிரவுசரில் பார்க்கவும்.\n";

// Saves `text` as the source and waits until the driver says the rebuild
// is served; on failure, what the driver wrote since the save.
inline testing::AssertionResult rebuildsAfterSaving(DriverProcess& driver, const fs::path& source,
                                                    const std::string& text) {
    const size_t mark = driver.output().size();
    saveSource(source, text);
    if (driver.waitFor(kUpdatedLine, 120, false, mark)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << driver.output().substr(mark) << driver.errors();
}

// A copy of the driver's install tree under `root` without one of its
// files; the path of the driver in the copy.
inline std::string driverCopyWithout(const fs::path& root, const std::string& file) {
    const fs::path install = root / "install";
    fs::copy(fs::path(KOVURAI_DRIVER).parent_path(), install, fs::copy_options::recursive);
    fs::remove(install / file);
    return (install / fs::path(KOVURAI_DRIVER).filename()).string();
}

inline std::vector<std::pair<std::string, std::string>> realCompiler() {
    return {{"KOVURAI_REAL_EMXX", KOVURAI_EMXX}};
}
