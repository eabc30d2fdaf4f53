// A test that runs in a working directory of its own, with an empty "data/" in it, and the helpers
// for files and console lines that such tests share.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class Sandbox : public testing::Test {
protected:
    Sandbox();
    ~Sandbox() override;

private:
    fs::path home = fs::current_path();
    fs::path folder;
};

void writeText(const fs::path& path, const std::string& text);
// Pads a file with a hole, which takes no room on the disk, until no memory could hold it.
void inflate(const fs::path& path);
std::string readText(const fs::path& path);
// Sorted.
Lines namesIn(const fs::path& folder);

Lines splitLines(const std::string& text);
std::string repeated(const std::string& text, int times);
Lines consoleOf(const std::function<void()>& action);
