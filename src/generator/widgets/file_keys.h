// The widget keys whose text literal names a file that the page reads as it
// runs. The web build preloads every file named there (src/main), so a key
// that an emitter here takes a picture's path from belongs in this list.
#pragma once

namespace file_keys {

// Keys whose text literal names a picture, also inside a style group (with
// the "style_" prefix).
inline const char* const PICTURES[] = {"சின்னம்", "பின்னணிபடம்", "தேடல்_படம்", "அழி_படம்"};

// The image widget (kind::IMAGE) takes its picture from IMAGE_PATH; without
// a text literal there it shows DEFAULT_IMAGE.
inline const char* const IMAGE_PATH = "பாதை";
inline const char* const DEFAULT_IMAGE = "logo.png";

}  // namespace file_keys
