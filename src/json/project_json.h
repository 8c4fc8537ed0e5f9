#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "project/project.h"
#include "support/file_io.h"

namespace kelvo {

// The JSON form of a real project is a few megabytes at most and nests seven levels deep.
inline constexpr ReadLimit kJsonFileLimit{64u << 20, "a JSON project"};
inline constexpr int kMaxJsonDepth = 32;

// Parses the text of a JSON form; JsonError when it is not JSON or nests deeper than
// kMaxJsonDepth (refused as soon as the parser gets there).
nlohmann::json ParseProjectJson(std::span<const std::uint8_t> text);

// The JSON form of a project: settings, screens with their elements ("class" plus stored fields)
// and the alarm list; texts in UTF-8.
nlohmann::ordered_json ProjectToJson(const CProject& project);

// One element's part of that form: "class" and its stored fields (the editor's clipboard text).
nlohmann::ordered_json ElementToJson(const CBase& element);

// Builds a project from its JSON form; a field left out takes the default of its class for the
// project's protocol. Every value must be one the project file and the editor take (a protocol
// of the catalogue, screen numbers from 1, a password of four digits, …). Raises JsonError naming
// the JSON path of the first fault.
std::unique_ptr<CProject> ProjectFromJson(const nlohmann::json& json);

}  // namespace kelvo
