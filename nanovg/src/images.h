// The images a context has made, known on the C++ side by their size.
#pragma once

namespace nvgweb {

struct ImageInfo {
    int width = 0, height = 0, flags = 0;
};

// NULL when no image has that handle.
const ImageInfo* findImage(int image);

}  // namespace nvgweb
