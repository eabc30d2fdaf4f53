// The toolkit's own console lines, each led by its level.
#pragma once

#include <cstdio>
#include <string>

namespace io {

inline void logWarning(const std::string& message) {
    std::printf("OF_WARNING: %s\n", message.c_str());
}

inline void logError(const std::string& message) {
    std::printf("OF_ERROR: %s\n", message.c_str());
}

}  // namespace io
