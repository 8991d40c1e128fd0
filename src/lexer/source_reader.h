// Reading a source file as text, the same way for the main file and for
// every imported module.
#pragma once

#include <optional>
#include <string>

// The bytes of the file with each CR LF turned into LF and a leading UTF-8
// byte-order mark dropped; nullopt when the path is not a regular file or
// cannot be read.
std::optional<std::string> readSourceFile(const std::string& path);
