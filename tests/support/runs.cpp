// SPDX-License-Identifier: MIT
#include "runs.h"

#include "cli.h"
#include "console.h"
#include "screen_run.h"
#include "texts.h"

namespace tarnwick::testing {

HostRun run_host(const std::vector<std::string>& arguments, std::string_view input)
{
    int status = -1;
    std::string unread;
    const ConsoleRun console = run_with_console(
        [&] {
            status = host::run(arguments);
            unread = rest_of_stdin();
        },
        input);
    return {status, console.out, console.err, unread, console.out_bytes};
}

VeldorantRun run_veldorant(const veldorant_char* region_name, const veldorant_char* output_path)
{
    VeldorantRun run;
    run.out = run_with_console([&] { run.result = Veldorant(region_name, output_path); }).out;
    return run;
}

VeldorantRun run_veldorant(std::string_view region_name, std::string_view output_path)
{
    const WideString name = widen(region_name);
    const WideString path = widen(output_path);
    return run_veldorant(name.c_str(), path.c_str());
}

}  // namespace tarnwick::testing
