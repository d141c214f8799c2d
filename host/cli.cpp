#include "cli.h"

#include <cstdio>
#include <string_view>

#include "front/front.h"
#include "screens/screens.h"

namespace tarnwick::host {

namespace {

constexpr char version_text[] = "1.0.0.1";

constexpr char option_summary[] =
    "Options:\n"
    "  <region_name> [<output_path>]  write the report on a region (default path:\n"
    "                                 the name followed by .txt)\n"
    "  --usage                        print the usage listing only\n"
    "  -h, --help                     print this help\n"
    "  --version                      print the version\n"
    "  --                             end of options: the next arguments are a\n"
    "                                 region name and a path\n";

void print_help(const std::string& program_name)
{
    print_usage(program_name.c_str());
    std::fputs(option_summary, stdout);
}

int fail_usage(const std::string& program_name, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", program_name.c_str(), message.c_str());
    return exit_usage;
}

int write_report(const std::string& region_name, const std::string& output_path)
{
    const WideString wide_name = utf8_to_wide(region_name);
    const WideString wide_path = utf8_to_wide(output_path);
    const ReportOutcome outcome = run_report_entry(wide_name.c_str(), wide_path.c_str());
    std::fflush(stdout);
    return outcome == ReportOutcome::written ? exit_success : exit_failure;
}

bool is_option(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

}  // namespace

std::string program_name_of(const std::string& invoked_path)
{
    const std::size_t slash = invoked_path.find_last_of("/\\");
    return slash == std::string::npos ? invoked_path : invoked_path.substr(slash + 1);
}

int run(const std::vector<std::string>& arguments)
{
    const std::string program_name =
        program_name_of(arguments.empty() ? std::string("tarnwick") : arguments.front());
    std::vector<std::string> positional;
    bool options_ended = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (options_ended || !is_option(argument)) {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            options_ended = true;
        } else if (argument == "-h" || argument == "--help") {
            print_help(program_name);
            return exit_success;
        } else if (argument == "--usage") {
            print_usage(program_name.c_str());
            return exit_success;
        } else if (argument == "--version") {
            std::printf("%s %s\n", program_name.c_str(), version_text);
            return exit_success;
        } else {
            return fail_usage(program_name, "unknown option '" + argument + "'");
        }
    }
    if (positional.empty()) {
        print_help(program_name);
        return exit_usage;
    }
    if (positional.size() > 2) {
        return fail_usage(program_name, "too many arguments: expected <region_name> [<output_path>]");
    }
    const std::string& region_name = positional[0];
    const std::string output_path = positional.size() == 2 ? positional[1] : region_name + ".txt";
    return write_report(region_name, output_path);
}

}  // namespace tarnwick::host
