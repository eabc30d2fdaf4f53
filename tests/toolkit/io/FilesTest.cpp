/*
 * Checks how the toolkit names, reads and replaces files, using real files, links and pipes in a
 * sandbox folder that already holds an empty data folder. After a replacement the tests look at
 * the result, the target's text and often the names left in the folder, where a stray temporary
 * file would show. Failures that need a crippled process, by a size limit or a lost privilege, run
 * in the child of a death test and so leave the test process as it was.
 */
#include "toolkit/io/Files.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "support/Sandbox.h"

namespace {

using Files = Sandbox;

// A write beyond the limit fails like one on a full disk or, unless ignored, kills the process.
void limitFileSize(rlim_t bytes) {
    const rlimit size{bytes, bytes};
    // SIGXFSZ dumps core by default, so this keeps a killed child from leaving a core file.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_FSIZE, &size);
    setrlimit(RLIMIT_CORE, &noCore);
}

// Ends a death test's process: 0 for a failed write, whose line goes where the test can see it.
[[noreturn]] void exitWithWrite(const std::string& path, const std::string& bytes) {
    // EXPECT_EXIT matches stderr only, while the error line goes to stdout.
    dup2(STDERR_FILENO, STDOUT_FILENO);
    const bool written = io::replaceFile(path, bytes);
    // _exit flushes no stdio buffers, so without this the line could be lost.
    std::fflush(stdout);
    _exit(written);
}

TEST_F(Files, NamesLieInTheDataFolderUnlessTheySayWhere) {
    EXPECT_EQ(io::dataPath("output/a.png"), "data/output/a.png");
    EXPECT_EQ(io::dataPath("database.xml"), "data/database.xml");
    EXPECT_EQ(io::dataPath("data/a.xml"), "data/a.xml");
    EXPECT_EQ(io::dataPath("/a.xml"), "/a.xml");
}

TEST_F(Files, OnlyRegularFilesAreRead) {
    const std::string bytes("a\0\r\nb", 5);
    writeText("file", bytes);
    mkfifo("pipe", 0600);
    EXPECT_EQ(io::readFile("file"), bytes);
    // Opening a pipe that has no writer normally blocks, and /dev/zero never ends, so plain
    // reading would hang on either.
    for (const char* path : {"missing", "data", "pipe", "/dev/zero"}) {
        EXPECT_EQ(io::readFile(path), std::nullopt) << path;
    }
}

TEST_F(Files, NothingBeyond64MegabytesIsRead) {
    writeText("file", "");
    fs::resize_file("file", 64 << 20);
    EXPECT_TRUE(io::readFile("file").has_value());
    fs::resize_file("file", (64 << 20) + 1);
    EXPECT_FALSE(io::readFile("file").has_value());
}

TEST_F(Files, ReplacingFollowsLinksAndKeepsPermissions) {
    writeText("real", "a longer old text");
    fs::permissions("real", fs::perms(0640));
    // A relative target counts from the link's own folder, so this names the file beside data, not
    // one inside it.
    fs::create_symlink("../real", "data/link");
    fs::create_symlink("../unborn", "data/dangling");

    EXPECT_TRUE(io::replaceFile("data/link", "new"));
    EXPECT_TRUE(io::replaceFile("data/dangling", "born"));

    EXPECT_EQ(readText("real"), "new");
    EXPECT_EQ(readText("unborn"), "born");
    EXPECT_EQ(fs::status("real").permissions(), fs::perms(0640));
    EXPECT_EQ(namesIn("."), (Lines{"data", "real", "unborn"}));
}

TEST_F(Files, AFailedWriteGivesPathAndReasonAndLeavesNothing) {
    mkfifo("pipe", 0600);
    fs::create_symlink("loop", "loop");
    const std::pair<std::string, std::string> cases[] = {
        {"missing/file", "No such file or directory"},
        {"data", "Not a regular file"},
        {"pipe", "Not a regular file"},
        {"loop", "Too many levels of symbolic links"}};
    for (const auto& c : cases) {
        EXPECT_EQ(consoleOf([&] { EXPECT_FALSE(io::replaceFile(c.first, "new")); }),
                  Lines{"OF_ERROR: Cannot write " + c.first + ": " + c.second});
    }
    EXPECT_EQ(namesIn("."), (Lines{"data", "loop", "pipe"}));
}

TEST_F(Files, AFullDiskLeavesTheOldFileWhole) {
    writeText("data/file", "old");
    for (const std::size_t size : {1000, 100000}) {  // within and beyond the stream's buffer
        EXPECT_EXIT((std::signal(SIGXFSZ, SIG_IGN), limitFileSize(500),
                     exitWithWrite("data/file", std::string(size, 'x'))),
                    testing::ExitedWithCode(0), "OF_ERROR: Cannot write data/file: File too large");
        EXPECT_EQ(readText("data/file"), "old");
        EXPECT_EQ(namesIn("data"), Lines{"file"});
    }
}

TEST_F(Files, AKillInMidWriteLeavesTheOldFileWhole) {
    writeText("file", "old");
    EXPECT_EXIT((limitFileSize(500), exitWithWrite("file", std::string(1000, 'x'))),
                testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(readText("file"), "old");
}

TEST_F(Files, AReadOnlyFileIsNotReplaced) {
    writeText("file", "old");
    fs::permissions("file", fs::perms(0444));
    // Lets another user create and rename files here, so that the refusal comes from the file's
    // own mode.
    fs::permissions(".", fs::perms::all);
    constexpr uid_t kNobody = 65534;  // root may write anything
    // setuid fails when the test is not run as root, and then mode 0444 binds the file's owner
    // just the same.
    EXPECT_EXIT((std::ignore = setuid(kNobody), exitWithWrite("file", "new")),
                testing::ExitedWithCode(0), "OF_ERROR: Cannot write file: Permission denied");
    EXPECT_EQ(readText("file"), "old");
}

}  // namespace
