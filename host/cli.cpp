#include "cli.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <system_error>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "chart/run_chart.h"
#include "front/front.h"
#include "guide.h"
#include "query/catalogue_data.h"
#include "query/value.h"
#include "reports/full_report.h"
#include "reports/region_report.h"
#include "reports/report_file.h"
#include "screens/input.h"
#include "screens/screens.h"
#include "tarnwick/tarnwick.h"
#include "tarnwick_version.h"

namespace tarnwick::host {

namespace {

constexpr char version_text[] = TARNWICK_VERSION_TEXT;

constexpr char short_usage[] = "Usage: %s <region_name> [<output_path>]  or  %s <option>...\n";

constexpr char help_text[] =
    "Usage: {program} <region_name> [<output_path>]\n"
    "  or:  {program} --value <value> [<unit>] [--json] [--exact]\n"
    "  or:  {program} --catalogue [--json] | --details <number|name> [--json]\n"
    "  or:  {program} --chart [--mark <value> [<unit>]] [--svg <path>]\n"
    "  or:  {program} --overview | --all | --convert | --search-wavelength\n"
    "         | --search-frequency | --compare | --export | --guide | --usage\n"
    "  or:  {program} --help | --version\n"
    "A reference guide to the electromagnetic spectrum: ten regions from Radio\n"
    "Waves to TeraHertz (THz) Radiation, their ranges, sources and uses.\n"
    "\n"
    "  <region_name> [<output_path>]  write the report on the region that the name\n"
    "                                 resolves to (letter case ignored, a part of a\n"
    "                                 name will do); default path: the name followed\n"
    "                                 by .txt; blanks and parentheses become _\n"
    "  --value <value> [<unit>]       a frequency, wavelength, photon energy or\n"
    "                                 wavenumber with its unit (500nm, \"13.6 eV\",\n"
    "                                 2.4 GHz): the value in every quantity and the\n"
    "                                 regions whose range holds it. Units: Hz, m, eV,\n"
    "                                 J with an SI prefix f to Y (u for micro),\n"
    "                                 angstrom, cm-1 (cm^-1, /cm)\n"
    "      --json                     the answer as one JSON object\n"
    "      --exact                    exact SI constants instead of the guide's\n"
    "  --catalogue                    every field of every region as CSV (RFC 4180)\n"
    "      --json                     as a JSON array instead\n"
    "  --chart                        draw the ten regions on a logarithmic\n"
    "                                 frequency axis, with the wavelength and photon\n"
    "                                 energy axes and the 3 eV ionizing threshold,\n"
    "                                 as wide as COLUMNS says (80 when unset)\n"
    "      --mark <value> [<unit>]    mark a value, read as --value reads it, and\n"
    "                                 flag the regions that hold it\n"
    "      --svg <path>               write the chart to an SVG file instead\n"
    "  --details <number|name>        print the page of region 1 to 10, or of the\n"
    "                                 region that a name resolves to\n"
    "      --json                     the region as one JSON object\n"
    "  --overview                     print the summary table of the ten regions\n"
    "  --all                          print the pages of all ten regions\n"
    "  --convert                      convert a frequency, wavelength or energy\n"
    "                                 typed on standard input\n"
    "  --search-wavelength            list the regions that hold a wavelength typed\n"
    "                                 on standard input\n"
    "  --search-frequency             the same for a frequency\n"
    "  --compare                      compare two regions chosen on standard input\n"
    "  --export                       write the full report to a file named on\n"
    "                                 standard input\n"
    "  --guide                        interactive menu over all of the above\n"
    "  --usage                        print the usage listing with the region names\n"
    "  -h, --help                     print this help\n"
    "  --version                      print the version\n"
    "  --                             end of options: the next arguments are a\n"
    "                                 region name and a path\n"
    "An option's value may also be given as --option=value.\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  1  a report or file not written; no region matched (--details); no region\n"
    "     holds the value (--value, which still prints its answer); a write error\n"
    "     on standard output\n"
    "  2  the command line or the value could not be understood\n"
    "\n"
    "Report problems on the tarnwick project's issue tracker.\n";

// The help text names the program as it was invoked.
void print_help(const std::string& program_name)
{
    constexpr std::string_view placeholder = "{program}";
    std::string text = help_text;
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + program_name.size())) {
        text.replace(at, placeholder.size(), program_name);
    }
    std::fputs(text.c_str(), stdout);
}

// What an option takes after its name.
enum class Operand {
    none,
    one,             // one argument, or the text after "="
    value_and_unit,  // one as above, and the next argument too unless it is an option
};

// A modifier changes what a command prints; it is accepted only with the
// commands that name it.
struct Modifier {
    std::string_view name;
    Operand operand;
    const char* operand_wanted;
};

constexpr Modifier modifiers[] = {
    {"--json", Operand::none, nullptr},
    {"--exact", Operand::none, nullptr},
    {"--mark", Operand::value_and_unit, "a value and its unit"},
    {"--svg", Operand::one, "a file path"},
};

using Action = int (*)(const Invocation& invocation);

struct Command {
    std::string_view name;
    Operand operand;
    const char* operand_wanted;
    std::span<const std::string_view> accepted_modifiers;
    Action action;
};

// Each screen reads standard input only as the screen itself does.
template <void (*screen)()>
int run_screen(const Invocation& /*invocation*/)
{
    screen();
    return exit_success;
}

int usage_only(const Invocation& invocation)
{
    print_usage(invocation.program_name.c_str());
    return exit_success;
}

int print_version(const Invocation& invocation)
{
    std::printf("%s %s\n", invocation.program_name.c_str(), version_text);
    return exit_success;
}

int show_details(const Invocation& invocation)
{
    const std::string& value = invocation.operands.front();
    const int index = region_index_of(value);
    const bool found = index >= 0 && index < NUM_REGIONS;
    if (invocation.has("--json")) {
        if (!found) {
            print_diagnostic(invocation.program_name, "no region matches '" + value + "'");
            return exit_failure;
        }
        std::fputs((region_json(index) + "\n").c_str(), stdout);
        return exit_success;
    }
    display_region_details(index);
    return found ? exit_success : exit_failure;
}

// The CSV's CR LF line ends are bytes: Windows' text mode would add a CR
// to each.
void write_bytes(const std::string& bytes)
{
#if defined(_WIN32)
    std::fflush(stdout);
    const int previous_mode = _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
    if (previous_mode != -1) {
        _setmode(_fileno(stdout), previous_mode);
    }
#else
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
#endif
}

int print_catalogue(const Invocation& invocation)
{
    if (invocation.has("--json")) {
        std::fputs(catalogue_json().c_str(), stdout);
    } else {
        write_bytes(catalogue_csv());
    }
    return exit_success;
}

int answer_a_value(const Invocation& invocation)
{
    std::string query = invocation.operands.front();
    for (std::size_t i = 1; i < invocation.operands.size(); ++i) {
        query += " " + invocation.operands[i];
    }
    const ValueParse parse = parse_value(query);
    if (!parse.ok) {
        print_diagnostic(invocation.program_name, parse.error);
        return exit_usage;
    }
    const Constants constants = invocation.has("--exact") ? Constants::exact : Constants::reference;
    const ValueAnswer answer = answer_value(query, parse.value, constants);
    if (!answer.representable) {
        print_diagnostic(invocation.program_name, out_of_range_text(query));
        return exit_usage;
    }
    const std::string text = invocation.has("--json") ? value_answer_json(answer) : value_answer_text(answer);
    std::fputs(text.c_str(), stdout);
    return answer.regions.empty() ? exit_failure : exit_success;
}

int export_report(const Invocation& /*invocation*/)
{
    return export_full_report() == ReportOutcome::written ? exit_success : exit_failure;
}

int guide(const Invocation& invocation) { return run_guide(invocation.program_name); }

// The last --mark and the last --svg count, as a later option overrides an
// earlier one.
int draw_chart(const Invocation& invocation)
{
    std::optional<std::string> mark;
    for (const std::vector<std::string>& operands : invocation.uses("--mark")) {
        mark = operands.front();
        for (std::size_t i = 1; i < operands.size(); ++i) {
            *mark += " " + operands[i];
        }
    }
    std::optional<std::string> svg_path;
    for (const std::vector<std::string>& operands : invocation.uses("--svg")) {
        svg_path = operands.front();
    }
    return run_chart(invocation.program_name, mark, svg_path);
}

constexpr std::string_view json_only[] = {"--json"};
constexpr std::string_view value_modifiers[] = {"--json", "--exact"};
constexpr std::string_view chart_modifiers[] = {"--mark", "--svg"};

// Every option but help. A new command is one row here (and its lines in
// the help text); its modifiers go in the table above.
constexpr Command commands[] = {
    {"--usage", Operand::none, nullptr, {}, usage_only},
    {"--version", Operand::none, nullptr, {}, print_version},
    {"--overview", Operand::none, nullptr, {}, run_screen<display_overview>},
    {"--details", Operand::one, "a region number or name", json_only, show_details},
    {"--all", Operand::none, nullptr, {}, run_screen<display_all_regions>},
    {"--convert", Operand::none, nullptr, {}, run_screen<unit_converter_menu>},
    {"--search-wavelength", Operand::none, nullptr, {}, run_screen<search_by_wavelength>},
    {"--search-frequency", Operand::none, nullptr, {}, run_screen<search_by_frequency>},
    {"--compare", Operand::none, nullptr, {}, run_screen<compare_regions>},
    {"--export", Operand::none, nullptr, {}, export_report},
    {"--guide", Operand::none, nullptr, {}, guide},
    {"--value", Operand::value_and_unit, "a value and its unit", value_modifiers, answer_a_value},
    {"--catalogue", Operand::none, nullptr, json_only, print_catalogue},
    {"--chart", Operand::none, nullptr, chart_modifiers, draw_chart},
};

template <typename Entry, std::size_t count>
const Entry* find_by_name(const Entry (&table)[count], std::string_view name)
{
    for (const Entry& entry : table) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

bool is_option(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

bool accepts(const Command& command, std::string_view modifier)
{
    for (const std::string_view accepted : command.accepted_modifiers) {
        if (accepted == modifier) {
            return true;
        }
    }
    return false;
}

std::string commands_accepting(std::string_view modifier)
{
    std::vector<std::string_view> names;
    for (const Command& command : commands) {
        if (accepts(command, modifier)) {
            names.push_back(command.name);
        }
    }
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        list += i == 0 ? "" : i + 1 == names.size() ? " or " : ", ";
        list += names[i];
    }
    return list;
}

// The arguments read so far, and where reading stopped with an error.
struct Reading {
    const std::vector<std::string>& arguments;
    std::size_t next;
    std::string error;
};

// Takes an option's operands from "=value" and the arguments after it.
bool take_operands(Reading& reading, std::string_view name, const char* inline_value, Operand operand,
                   const char* operand_wanted, std::vector<std::string>& operands)
{
    if (operand == Operand::none) {
        if (inline_value != nullptr) {
            reading.error = "option '" + std::string(name) + "' takes no value";
            return false;
        }
        return true;
    }
    if (inline_value != nullptr) {
        operands.emplace_back(inline_value);
    } else if (reading.next < reading.arguments.size()) {
        operands.push_back(reading.arguments[reading.next++]);
    } else {
        reading.error = "option '" + std::string(name) + "' needs " + operand_wanted;
        return false;
    }
    if (operand == Operand::value_and_unit && reading.next < reading.arguments.size() &&
        !is_option(reading.arguments[reading.next])) {
        operands.push_back(reading.arguments[reading.next++]);
    }
    return true;
}

int run_command_line(const std::vector<std::string>& arguments, const std::string& program_name)
{
    Invocation invocation{program_name, {}, {}};
    const Command* command = nullptr;
    std::vector<std::string> positional;
    bool options_ended = false;
    Reading reading{arguments, 1, {}};
    while (reading.next < arguments.size()) {
        const std::string& argument = arguments[reading.next++];
        if (options_ended || !is_option(argument)) {
            if (command != nullptr) {
                return usage_error(program_name, "option '" + std::string(command->name) + "' takes no other arguments");
            }
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            if (command != nullptr) {
                return usage_error(program_name, "option '" + std::string(command->name) + "' takes no other arguments");
            }
            options_ended = true;
            continue;
        }
        std::string_view name = argument;
        const char* inline_value = nullptr;
        const std::size_t equals = argument.find('=');
        if (argument.starts_with("--") && equals != std::string::npos) {
            name = name.substr(0, equals);
            inline_value = argument.c_str() + equals + 1;
        }
        if (name == "-h" || name == "--help") {
            if (inline_value != nullptr) {
                return usage_error(program_name, "option '--help' takes no value");
            }
            // Help is shown whatever else was typed.
            print_help(program_name);
            return exit_success;
        }
        if (const Command* const found = find_by_name(commands, name)) {
            // Any command is the whole command line, with its modifiers, so
            // that nothing typed with it goes unnoticed.
            if (command != nullptr) {
                return usage_error(program_name, "option '" + std::string(command->name) + "' takes no other arguments");
            }
            if (!take_operands(reading, found->name, inline_value, found->operand, found->operand_wanted,
                               invocation.operands)) {
                return usage_error(program_name, reading.error);
            }
            if (!positional.empty()) {
                return usage_error(program_name, "option '" + std::string(found->name) + "' takes no other arguments");
            }
            command = found;
            continue;
        }
        if (const Modifier* const modifier = find_by_name(modifiers, name)) {
            std::vector<std::string> operands;
            if (!take_operands(reading, modifier->name, inline_value, modifier->operand, modifier->operand_wanted,
                               operands)) {
                return usage_error(program_name, reading.error);
            }
            invocation.modifiers.emplace_back(modifier->name, std::move(operands));
            continue;
        }
        return usage_error(program_name, "unknown option '" + argument + "'");
    }
    for (const auto& [modifier, operands] : invocation.modifiers) {
        if (command == nullptr) {
            return usage_error(program_name,
                               "option '" + std::string(modifier) + "' needs " + commands_accepting(modifier));
        }
        if (!accepts(*command, modifier)) {
            return usage_error(program_name, "option '" + std::string(modifier) + "' does not go with '" +
                                                 std::string(command->name) + "'");
        }
    }
    if (command != nullptr) {
        return command->action(invocation);
    }
    if (positional.empty()) {
        const std::string shown = escaped(program_name);
        std::fprintf(stderr, short_usage, shown.c_str(), shown.c_str());
        std::fprintf(stderr, "Try '%s --help' for more information.\n", shown.c_str());
        return exit_usage;
    }
    if (positional.size() > 2) {
        return usage_error(program_name, "too many arguments: expected <region_name> [<output_path>]");
    }
    const std::string& region_name = positional[0];
    const std::string output_path = positional.size() == 2 ? positional[1] : region_name + ".txt";
    return write_report(program_name, region_name, output_path);
}

// A closed descriptor 1 would go to the next file opened, a report file,
// and standard output would be written into that file. /dev/null opened
// for reading takes its place, so that every write to standard output fails
// and is reported as a write error.
void hold_closed_standard_output()
{
#if !defined(_WIN32)
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) {
        return;
    }
    const int placeholder = open("/dev/null", O_RDONLY);
    if (placeholder >= 0 && placeholder != STDOUT_FILENO) {
        dup2(placeholder, STDOUT_FILENO);
        close(placeholder);
    }
#endif
}

// Flushes standard output and reports a write error that it met, now or
// earlier. A reader that went away (EPIPE, where SIGPIPE is ignored) ends
// the run quietly with exit_failure; by default SIGPIPE ends it at once.
int finish_standard_output(const std::string& program_name, int status)
{
    const int earlier_error = errno;
    errno = 0;
    const bool flush_failed = std::fflush(stdout) != 0;
    const int flush_error = errno;
    if (!flush_failed && std::ferror(stdout) == 0) {
        return status;
    }
    int reason = flush_failed && flush_error != 0 ? flush_error : earlier_error;
    if (reason == 0) {
        reason = EIO;
    }
    if (reason != EPIPE) {
        print_diagnostic(program_name, std::string("write error: ") + std::strerror(reason));
    }
    return exit_failure;
}

}  // namespace

bool Invocation::has(std::string_view modifier) const
{
    for (const auto& given : modifiers) {
        if (given.first == modifier) {
            return true;
        }
    }
    return false;
}

std::vector<std::vector<std::string>> Invocation::uses(std::string_view modifier) const
{
    std::vector<std::vector<std::string>> found;
    for (const auto& given : modifiers) {
        if (given.first == modifier) {
            found.push_back(given.second);
        }
    }
    return found;
}

std::string escaped(const std::string& text)
{
    std::string shown(text.size() * 4, '\0');
    shown.resize(static_cast<std::size_t>(escape_control_characters(text.data(), text.size(), shown.data()) -
                                          shown.data()));
    return shown;
}

void print_diagnostic(const std::string& program_name, const std::string& message)
{
    std::fflush(stdout);
    std::fputs((escaped(program_name + ": " + message) + "\n").c_str(), stderr);
}

int usage_error(const std::string& program_name, const std::string& message)
{
    print_diagnostic(program_name, message);
    std::fprintf(stderr, "Try '%s --help' for more information.\n", escaped(program_name).c_str());
    return exit_usage;
}

std::string program_name_of(const std::string& invoked_path)
{
    const std::size_t slash = invoked_path.find_last_of("/\\");
    return slash == std::string::npos ? invoked_path : invoked_path.substr(slash + 1);
}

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

int write_report(const std::string& program_name, const std::string& region_name, const std::string& output_path)
{
    const WideString wide_name = utf8_to_wide(region_name);
    const WideString wide_path = utf8_to_wide(output_path);
    errno = 0;
    const ReportOutcome outcome = run_report_entry(wide_name.c_str(), wide_path.c_str());
    const int reason = errno;
    if (outcome == ReportOutcome::written) {
        return exit_success;
    }
    if ((outcome == ReportOutcome::open_failed || outcome == ReportOutcome::write_failed) && reason != 0) {
        std::string shown_path = output_path;
        rewrite_report_path(shown_path.data());
        print_diagnostic(program_name, "cannot write '" + shown_path + "': " + std::strerror(reason));
    }
    return exit_failure;
}

int run(const std::vector<std::string>& arguments)
{
    const std::string program_name =
        program_name_of(arguments.empty() ? std::string("tarnwick") : arguments.front());
    hold_closed_standard_output();
    // A run in the same process as an earlier one starts with a clean slate.
    std::clearerr(stdout);
    clear_standard_input_error();
    int status = run_command_line(arguments, program_name);
    // A prompt whose read failed ended its operation: the run failed.
    if (const int read_error = standard_input_error(); read_error != 0) {
        print_diagnostic(program_name, std::string("read error: ") + std::strerror(read_error));
        status = exit_failure;
    }
    return finish_standard_output(program_name, status);
}

}  // namespace tarnwick::host
