#include "cli.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <system_error>

#include "front/front.h"
#include "guide.h"
#include "reports/full_report.h"
#include "screens/screens.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick::host {

namespace {

constexpr char version_text[] = "1.0.0.1";

constexpr char option_summary[] =
    "Options:\n"
    "  <region_name> [<output_path>]  write the report on a region (default path:\n"
    "                                 the name followed by .txt)\n"
    "  --usage                        print the usage listing only\n"
    "  --overview                     print the summary table of the ten regions\n"
    "  --details <number|name>        print the page of region 1 to 10, or of the\n"
    "                                 region that a name resolves to; exit status 1\n"
    "                                 when there is none (\"Invalid region index.\")\n"
    "  --all                          print the pages of all ten regions\n"
    "  --convert                      convert a frequency, wavelength or energy\n"
    "                                 typed on standard input\n"
    "  --search-wavelength            list the regions that hold a wavelength typed\n"
    "                                 on standard input\n"
    "  --search-frequency             the same for a frequency\n"
    "  --compare                      compare two regions chosen on standard input\n"
    "  --export                       write the full report to a file named on\n"
    "                                 standard input; exit status 1 when not written\n"
    "  --guide                        interactive menu over all of the above\n"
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

// An option's action gets the program's name and the option's value ("" for
// an option that takes none).
using OptionAction = int (*)(const std::string& program_name, const std::string& value);

// Each screen reads standard input only as the screen itself does.
template <void (*screen)()>
int run_screen(const std::string& /*program_name*/, const std::string& /*value*/)
{
    screen();
    std::fflush(stdout);
    return exit_success;
}

int usage_only(const std::string& program_name, const std::string& /*value*/)
{
    print_usage(program_name.c_str());
    return exit_success;
}

int print_version(const std::string& program_name, const std::string& /*value*/)
{
    std::printf("%s %s\n", program_name.c_str(), version_text);
    return exit_success;
}

// A whole integer picks region n (index n - 1); any other integer becomes an
// index that the screen rejects; anything else is looked up as a name.
int region_index_of(const std::string& value)
{
    int number = 0;
    const char* const end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, number);
    if (stop != end || value.empty()) {
        return find_region_by_name(value.c_str());
    }
    if (error != std::errc{}) {
        return -1;
    }
    return number >= 1 && number <= NUM_REGIONS ? number - 1 : -1;
}

int show_details(const std::string& /*program_name*/, const std::string& value)
{
    const int index = region_index_of(value);
    display_region_details(index);
    std::fflush(stdout);
    return index >= 0 && index < NUM_REGIONS ? exit_success : exit_failure;
}

int export_report(const std::string& /*program_name*/, const std::string& /*value*/)
{
    const ReportOutcome outcome = export_full_report();
    std::fflush(stdout);
    return outcome == ReportOutcome::written ? exit_success : exit_failure;
}

int guide(const std::string& program_name, const std::string& /*value*/) { return run_guide(program_name); }

// Every option but help.
struct Option {
    std::string_view name;
    const char* value_wanted;  // what the value names, or null for no value
    OptionAction action;
};

constexpr Option options[] = {
    {"--usage", nullptr, usage_only},
    {"--version", nullptr, print_version},
    {"--overview", nullptr, run_screen<display_overview>},
    {"--details", "a region number or name", show_details},
    {"--all", nullptr, run_screen<display_all_regions>},
    {"--convert", nullptr, run_screen<unit_converter_menu>},
    {"--search-wavelength", nullptr, run_screen<search_by_wavelength>},
    {"--search-frequency", nullptr, run_screen<search_by_frequency>},
    {"--compare", nullptr, run_screen<compare_regions>},
    {"--export", nullptr, export_report},
    {"--guide", nullptr, guide},
};

const Option* find_option(std::string_view argument)
{
    for (const Option& option : options) {
        if (option.name == argument) {
            return &option;
        }
    }
    return nullptr;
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
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            print_help(program_name);
            return exit_success;
        }
        const Option* const option = find_option(argument);
        if (option == nullptr) {
            return fail_usage(program_name, "unknown option '" + argument + "'");
        }
        const std::size_t value_count = option->value_wanted != nullptr ? 1 : 0;
        if (arguments.size() < i + 1 + value_count) {
            return fail_usage(program_name, "option '" + argument + "' needs " + option->value_wanted);
        }
        // Help is shown whatever follows it; any other option is the whole
        // command line, so that nothing typed with it goes unnoticed.
        if (!positional.empty() || arguments.size() > i + 1 + value_count) {
            return fail_usage(program_name, "option '" + argument + "' takes no other arguments");
        }
        return option->action(program_name, value_count != 0 ? arguments[i + 1] : std::string());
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
