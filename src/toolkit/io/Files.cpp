#include "toolkit/io/Files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <tuple>

#include "toolkit/io/Log.h"

namespace io {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Why a step failed; nothing when it did not.
using Failure = std::optional<std::string>;

// Unlike fs::canonical, this also follows a link to a file that does not exist yet.
fs::path followLinks(fs::path path) {
    constexpr int kMostLinks = 40;  // a loop is left for the next system call to report
    for (int i = 0; i < kMostLinks; ++i) {
        std::error_code noLink;
        const fs::path target = fs::read_symlink(path, noLink);
        if (noLink) break;
        path = path.parent_path() / target;
    }
    return path;
}

Failure writeNewFile(const std::string& path, std::string_view bytes, const struct stat* model) {
    File file(std::fopen(path.c_str(), "wbx"));
    if (!file) return std::strerror(errno);
    if (model) {
        // Not every user may give a file away, and not every file system has permissions.
        std::ignore = fchown(fileno(file.get()), model->st_uid, model->st_gid);
        std::ignore = fchmod(fileno(file.get()), model->st_mode & ALLPERMS);
    }
    // A full disk may show no sooner than the close.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
        std::fclose(file.release()) != 0) {
        return std::strerror(errno);
    }
    return std::nullopt;
}

Failure writeBesideAndRename(const fs::path& target, std::string_view bytes) {
    struct stat old = {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return std::strerror(errno);
    if (exists && !S_ISREG(old.st_mode)) return "Not a regular file";
    // The rename would only ask the folder for permission.
    if (exists && access(target.c_str(), W_OK) != 0) return std::strerror(errno);

    const std::string draft = target.string() + "." + std::to_string(getpid()) + ".tmp";
    unlink(draft.c_str());  // a killed process with the same number may have left one
    Failure failure = writeNewFile(draft, bytes, exists ? &old : nullptr);
    if (!failure && std::rename(draft.c_str(), target.c_str()) != 0) failure = std::strerror(errno);
    if (failure) unlink(draft.c_str());
    return failure;
}

}  // namespace

std::string dataPath(const std::string& name) {
    const std::string folder = "data/";
    const bool complete = name.rfind('/', 0) == 0 || name.rfind(folder, 0) == 0;
    return complete ? name : folder + name;
}

std::optional<std::string> readFile(const std::string& path) {
    constexpr std::uintmax_t kLargestFile = 64 << 20;  // bytes: a file may be larger than memory

    // Asked before the open, which would wait for ever on a pipe. Only a regular file has a size.
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > kLargestFile) return std::nullopt;

    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const Failure failure = writeBesideAndRename(followLinks(path), bytes);
    if (failure) logError("Cannot write " + path + ": " + *failure);
    return !failure;
}

}  // namespace io
