// Small helpers shared by the driver's tests: a scratch folder, files in
// it, and a program parsed by the real lexer and parser.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pipeline.h"

namespace fs = std::filesystem;

struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "kovurai-driver-XXXXXX").string();
        path = fs::canonical(mkdtemp(pattern.data()));
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    std::string str() const { return path.string(); }
    // Writes a file (with its folders) under the scratch folder.
    fs::path write(const std::string& name, const std::string& content) const {
        fs::path file = path / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
};

inline std::string readAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A coded diagnostic prints its box and throws CodedDiagnostic (which fails
// the test) instead of ending the test program.
inline Parsed parseProgram(const std::string& source) {
    RebuildScope scope;
    return lexAndParse(source, "சோதனை.கொவுரை");
}
