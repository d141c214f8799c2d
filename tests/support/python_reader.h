// SPDX-License-Identifier: MIT
// Reads what the host wrote back with Python's own parsers (json, csv), so
// that the tests judge the data as other programs will. POSIX hosts only:
// the reader is the build machine's python3.
#ifndef TARNWICK_TESTS_PYTHON_READER_H
#define TARNWICK_TESTS_PYTHON_READER_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "files.h"

namespace tarnwick::testing {

struct PythonRun {
    int status;
    std::string out;  // what the script printed
    std::string err;
};

// Runs `script` with python3, the data file as its one argument.
inline PythonRun run_python(const std::string& script, const std::string& data)
{
    TempDir dir;
    write_file(dir / "script.py", script);
    write_file(dir / "data", data);
    const std::string command = std::string("'") + TARNWICK_PYTHON3 + "' '" + (dir / "script.py").string() + "' '" +
                                (dir / "data").string() + "' >'" + (dir / "out").string() + "' 2>'" +
                                (dir / "err").string() + "'";
    const int status = std::system(command.c_str());
    return {status, read_file(dir / "out"), read_file(dir / "err")};
}

}  // namespace tarnwick::testing

#endif
