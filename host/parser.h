// SPDX-License-Identifier: MIT
// The command line read against the command table: which command runs with
// which modifiers, or the usage error that stops it.
#ifndef TARNWICK_HOST_PARSER_H
#define TARNWICK_HOST_PARSER_H

#include <string>
#include <vector>

#include "commands.h"

namespace tarnwick::host {

struct CommandLine {
    enum class Kind {
        command,      // run `command` with `invocation`
        report,       // write the report of `region_name` to `output_path`
        bare,         // nothing to do: the short reminder
        usage_error,  // `error` says what cannot be understood
    };
    Kind kind = Kind::bare;
    const Command* command = nullptr;
    Invocation invocation;
    std::string region_name;
    std::string output_path;
    std::string error;
};

// arguments: program name first. Help, wherever it stands, is the command
// as soon as it is met; otherwise the first error found is the answer.
CommandLine parse_command_line(const std::vector<std::string>& arguments, const std::string& program_name);

}  // namespace tarnwick::host

#endif
