// SPDX-License-Identifier: MIT
// A test fixture that runs each test inside a fresh temporary directory, so
// that relative paths and default file names land there.
#ifndef TARNWICK_TESTS_IN_TEMP_DIRECTORY_H
#define TARNWICK_TESTS_IN_TEMP_DIRECTORY_H

#include <gtest/gtest.h>

#include <filesystem>

#include "files.h"

namespace tarnwick::testing {

class InTempDirectory : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_directory_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_.path());
    }
    void TearDown() override { std::filesystem::current_path(saved_directory_); }
    TempDir dir_;

private:
    std::filesystem::path saved_directory_;
};

}  // namespace tarnwick::testing

#endif
