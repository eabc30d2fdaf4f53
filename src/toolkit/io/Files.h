// The data folder, and files that are read whole and replaced whole.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace io {

// Puts "data/" before a name that begins neither with that nor with "/".
std::string dataPath(const std::string& name);

// Nothing unless the path leads to a regular file of at most 64 MB that can be read to its end.
std::optional<std::string> readFile(const std::string& path);

// Afterwards the file holds either all of the new bytes or all of the old ones. A link is followed,
// permissions are kept and no folder is created. A failure logs one error line and gives false.
bool replaceFile(const std::string& path, std::string_view bytes);

}  // namespace io
