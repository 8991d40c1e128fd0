// The page of a web build: the install tree's template.html filled from the
// web application's header (title, icon, background colour), with the
// script tag that loads index.js and the live-reload script.
#pragma once

#include <string>
#include <vector>

#include "ast.h"

// The header property `key` of the first web application whose header holds
// it: a text literal's text, a colour's hex text or name; empty when none.
std::string extractHeaderProperty(const Program& program, std::string key);

std::string base64_encode_logo(const std::vector<unsigned char>& bytes);

// Text made safe between HTML tags and inside attribute values; "{" is
// written as a character reference too, so no placeholder can be formed.
std::string escapeHtml(const std::string& text);

// The background placeholder's value: "#" and 3, 4, 6 or 8 hex digits, or a
// colour word of letters only; anything else gives "#ffffff".
std::string backgroundColour(const std::string& property);

// The icon placeholder's value: a data URI of the file `iconPath` names when
// it is a regular file under `projectFolder` of at most 1 MiB, else the
// empty icon "data:,", which the browser asks no server for. The media type
// follows the suffix, case-sensitively.
std::string iconReplacement(const std::string& iconPath, const std::string& projectFolder);

// The live-reload script for a page of version `version`.
std::string liveReloadScript(int version);

// The template with its placeholders filled: the title (escaped) and the
// icon at their first occurrence, the background at every one, the script
// tag at "{{{ SCRIPT }}}" or before the first "</body>", then the
// live-reload script before the first "</body>".
std::string fillPageTemplate(const std::string& page, const std::string& title, const std::string& icon,
                             const std::string& background, int version);
