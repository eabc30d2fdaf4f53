/*
 * Gives each test a temporary working directory and removes it afterwards, and holds the helpers
 * that write, read and list files and split or capture text.
 */
#include "support/Sandbox.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

Sandbox::Sandbox() {
    std::string name = fs::temp_directory_path() / "jellyfish-test-XXXXXX";
    // mkdtemp replaces the six X's inside the string itself, so afterwards it holds the real path.
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot create " + name);
    folder = name;
    fs::current_path(folder);
    fs::create_directory("data");
}

Sandbox::~Sandbox() {
    // Step out of the folder before it is deleted, so that the process is never left in a
    // directory that is gone.
    fs::current_path(home);
    fs::remove_all(folder);
}

void writeText(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

void inflate(const fs::path& path) {
    // One tebibyte, 2 to the power of 40 bytes.
    fs::resize_file(path, std::uintmax_t{1} << 40);
}

std::string readText(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

Lines namesIn(const fs::path& folder) {
    Lines names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// A line end at the very end adds no empty line, but one in the middle does: "a\n\nb\n" gives "a",
// "" and "b".
Lines splitLines(const std::string& text) {
    Lines lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

Lines consoleOf(const std::function<void()>& action) {
    testing::internal::CaptureStdout();
    action();
    return splitLines(testing::internal::GetCapturedStdout());
}
