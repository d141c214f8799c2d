#include "cli.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <span>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#include "guide.h"
#include "run_chart.h"
#include "tarnwick/spectrum.h"
#include "tarnwick_version.h"
#include "value_command.h"

namespace tarnwick::host {

namespace {

constexpr char version_text[] = TARNWICK_VERSION_TEXT;

constexpr char short_usage[] = "Usage: %s <region_name> [<output_path>]  or  %s <option>...\n";

constexpr char synopsis[] =
    "Usage: {program} <region_name> [<output_path>]\n"
    "  or:  {program} --value <value> [<unit>] [--json] [--exact] [--to <unit>]\n"
    "  or:  {program} --value - [--json] [--exact] [--to <unit>]\n"
    "  or:  {program} --catalogue [--json] | --details <number|name> [--json]\n"
    "  or:  {program} --chart [--mark <value> [<unit>]] [--svg <path>]\n"
    "  or:  {program} --overview | --all | --convert | --search-wavelength\n"
    "         | --search-frequency | --compare | --export | --guide | --usage\n"
    "  or:  {program} --help | --version\n"
    "A reference guide to the electromagnetic spectrum: ten regions from Radio\n"
    "Waves to TeraHertz (THz) Radiation, their ranges, sources and uses.\n"
    "\n";

constexpr char help_end[] =
    "An option's value may also be given as --option=value.\n"
    "\n"
    "Exit status:\n"
    "  0  success\n"
    "  1  a report or file not written; no region matched (--details); no region\n"
    "     holds the value (--value, which still prints its answer); a write or\n"
    "     read error on a standard stream\n"
    "  2  the command line or the value could not be understood\n"
    "\n"
    "Report problems on the tarnwick project's issue tracker.\n";

// What an option takes after its name.
enum class Operand {
    none,
    one,             // one argument, or the text after "="
    value_and_unit,  // one as above, and the next argument too unless it is an option
};

// A modifier changes what a command prints; it is accepted only with the
// commands that name it. One that makes sense with a single command implies
// it when no command is given.
struct Modifier {
    std::string_view name;
    Operand operand;
    const char* operand_wanted;
    std::string_view shown;  // as the help shows it, with its operand
    std::string_view implies = {};  // the command it stands for alone, if any
};

constexpr Modifier modifiers[] = {
    {"--json", Operand::none, nullptr, "--json"},
    {"--exact", Operand::none, nullptr, "--exact"},
    {"--to", Operand::one, "a unit", "--to <unit>"},
    {"--mark", Operand::value_and_unit, "a value and its unit", "--mark <value> [<unit>]"},
    {"--svg", Operand::one, "a file path", "--svg <path>", "--chart"},
};

// A modifier as one command takes it, with what it does there.
struct ModifierUse {
    std::string_view name;
    std::string_view help;
};

using Action = int (*)(const Invocation& invocation);

struct Command {
    std::string_view name;
    std::string_view shown;  // as the help shows it
    Operand operand;
    const char* operand_wanted;
    std::span<const ModifierUse> accepted_modifiers;
    Action action;
    std::string_view help;  // lines of at most 46 characters
};

// Each screen reads standard input only as the screen itself does.
template <void (*screen)(std::FILE*, std::FILE*)>
int run_screen(const Invocation& /*invocation*/)
{
    screen(stdin, stdout);
    return exit_success;
}

template <void (*screen)(std::FILE*)>
int run_output_screen(const Invocation& /*invocation*/)
{
    screen(stdout);
    return exit_success;
}

int usage_only(const Invocation& invocation)
{
    print_usage(stdout, invocation.program_name.c_str());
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
    const std::optional<Region> region = resolve_region(value);
    if (invocation.has("--json")) {
        if (!region) {
            report_error(invocation.program_name, "no region matches '" + value + "'");
            return exit_failure;
        }
        std::fputs((region_json(*region) + "\n").c_str(), stdout);
        return exit_success;
    }
    display_region_details(stdout, region ? region->number - 1 : -1);
    return region ? exit_success : exit_failure;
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

// The operands of an option that takes a value and its unit, as one text.
std::string joined(const std::vector<std::string>& operands)
{
    std::string text = operands.front();
    for (std::size_t i = 1; i < operands.size(); ++i) {
        text += " " + operands[i];
    }
    return text;
}

int answer_a_value(const Invocation& invocation)
{
    ValueOptions options;
    options.json = invocation.has("--json");
    options.constants = invocation.has("--exact") ? Constants::exact : Constants::reference;
    for (const std::vector<std::string>& operands : invocation.uses("--to")) {
        options.to_unit = operands.front();
    }
    if (options.to_unit && options.json) {
        return usage_error(invocation.program_name, "option '--to' does not go with '--json'");
    }
    if (options.to_unit && !parse_unit(*options.to_unit)) {
        return usage_error(invocation.program_name,
                           "unknown unit '" + *options.to_unit + "' for '--to'; " + std::string(accepted_units_text()));
    }
    if (invocation.operands.size() == 1 && invocation.operands.front() == "-") {
        return answer_lines(invocation.program_name, options);
    }
    return answer_one_value(invocation.program_name, joined(invocation.operands), options);
}

int export_report(const Invocation& /*invocation*/)
{
    return export_full_report(stdin, stdout).kind == ReportOutcome::written ? exit_success : exit_failure;
}

int guide(const Invocation& invocation) { return run_guide(invocation.program_name); }

// The last --mark and the last --svg count, as a later option overrides an
// earlier one.
int draw_chart(const Invocation& invocation)
{
    std::optional<std::string> mark;
    for (const std::vector<std::string>& operands : invocation.uses("--mark")) {
        mark = joined(operands);
    }
    std::optional<std::string> svg_path;
    for (const std::vector<std::string>& operands : invocation.uses("--svg")) {
        svg_path = operands.front();
    }
    return run_chart(invocation.program_name, mark, svg_path);
}

constexpr ModifierUse value_modifiers[] = {
    {"--json", "the answer as one JSON object (with -, one\nline of JSON for each value)"},
    {"--exact", "exact SI constants instead of the guide's"},
    {"--to", "only the value in that unit (any unit above,\nof any quantity), with the fewest digits that\nread back to the same figure"},
};
constexpr ModifierUse catalogue_modifiers[] = {{"--json", "as a JSON array instead"}};
constexpr ModifierUse chart_modifiers[] = {
    {"--mark", "mark a value, read as --value reads it, and\nflag the regions that hold it"},
    {"--svg", "write the chart to an SVG file instead;\nalone, the same as --chart --svg <path>"},
};
constexpr ModifierUse details_modifiers[] = {{"--json", "the region as one JSON object"}};

// Every option but help, in the order the help lists them. A new command is
// one row here; its modifiers go in the tables above.
constexpr Command commands[] = {
    {"--value", "--value <value> [<unit>]", Operand::value_and_unit, "a value and its unit", value_modifiers,
     answer_a_value,
     "a frequency, wavelength, photon energy or\nwavenumber with its unit (500nm, \"13.6 eV\",\n"
     "2.4 GHz): the value in every quantity and the\nregions whose frequency range holds it. Units:\n"
     "Hz, m, eV, J with an SI prefix f to Y (u for\nmicro), angstrom, cm-1 (cm^-1, /cm). A value\n"
     "of - reads one value per line from standard\ninput and answers each in turn"},
    {"--catalogue", "--catalogue", Operand::none, nullptr, catalogue_modifiers, print_catalogue,
     "every field of every region as CSV (RFC 4180)"},
    {"--chart", "--chart", Operand::none, nullptr, chart_modifiers, draw_chart,
     "draw the ten regions on a logarithmic\nfrequency axis, with the wavelength and photon\n"
     "energy axes and the 3 eV ionizing threshold,\nas wide as COLUMNS or the terminal (80 when\nneither says)"},
    {"--details", "--details <number|name>", Operand::one, "a region number or name", details_modifiers, show_details,
     "print the page of region 1 to 10, or of the\nregion that a name resolves to"},
    {"--overview", "--overview", Operand::none, nullptr, {}, run_output_screen<display_overview>,
     "print the summary table of the ten regions"},
    {"--all", "--all", Operand::none, nullptr, {}, run_output_screen<display_all_regions>,
     "print the pages of all ten regions"},
    {"--convert", "--convert", Operand::none, nullptr, {}, run_screen<unit_converter_menu>,
     "convert a frequency, wavelength or energy\ntyped on standard input"},
    {"--search-wavelength", "--search-wavelength", Operand::none, nullptr, {}, run_screen<search_by_wavelength>,
     "list the regions that hold a wavelength typed\non standard input"},
    {"--search-frequency", "--search-frequency", Operand::none, nullptr, {}, run_screen<search_by_frequency>,
     "the same for a frequency"},
    {"--compare", "--compare", Operand::none, nullptr, {}, run_screen<compare_regions>,
     "compare two regions chosen on standard input"},
    {"--export", "--export", Operand::none, nullptr, {}, export_report,
     "write the full report to a file named on\nstandard input"},
    {"--guide", "--guide", Operand::none, nullptr, {}, guide, "interactive menu over all of the above"},
    {"--usage", "--usage", Operand::none, nullptr, {}, usage_only, "print the usage listing with the region names"},
    // Read before the table (help is shown whatever else was typed); listed
    // here for the help's own line.
    {"--help", "-h, --help", Operand::none, nullptr, {}, nullptr, "print this help"},
    {"--version", "--version", Operand::none, nullptr, {}, print_version, "print the version"},
};

// Rows of the help that are no command of the table.
struct HelpRow {
    std::string_view shown;
    std::string_view help;
};
constexpr HelpRow report_row = {
    "<region_name> [<output_path>]",
    "write the report on the region that the name\nresolves to (letter case ignored, a part of a\n"
    "name will do); default path: the name followed\nby .txt; blanks and parentheses become _"};
constexpr HelpRow end_row = {"--", "end of options: the next arguments are a\nregion name and a path"};

// "  <shown>" padded to the help column, then the help's lines, the later
// ones indented to that column.
void append_help_row(std::string& text, std::string_view indent, std::string_view shown, std::string_view help)
{
    constexpr std::size_t help_column = 33;
    std::string left = std::string(indent) + std::string(shown);
    left.resize(std::max(help_column, left.size() + 1), ' ');
    text += left;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = help.find('\n', start);
        text += help.substr(start, end - start);
        text += '\n';
        if (end == std::string_view::npos) {
            break;
        }
        text += std::string(help_column, ' ');
        start = end + 1;
    }
}

const Modifier* find_modifier(std::string_view name);

std::string help_text(const std::string& program_name)
{
    std::string text = synopsis;
    append_help_row(text, "  ", report_row.shown, report_row.help);
    for (const Command& command : commands) {
        append_help_row(text, "  ", command.shown, command.help);
        for (const ModifierUse& use : command.accepted_modifiers) {
            append_help_row(text, "      ", find_modifier(use.name)->shown, use.help);
        }
    }
    append_help_row(text, "  ", end_row.shown, end_row.help);
    text += help_end;
    // The help names the program as it was invoked.
    constexpr std::string_view placeholder = "{program}";
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + program_name.size())) {
        text.replace(at, placeholder.size(), program_name);
    }
    return text;
}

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

const Modifier* find_modifier(std::string_view name) { return find_by_name(modifiers, name); }

bool is_option(std::string_view argument) { return argument.size() > 1 && argument.front() == '-'; }

bool accepts(const Command& command, std::string_view modifier)
{
    for (const ModifierUse& accepted : command.accepted_modifiers) {
        if (accepted.name == modifier) {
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
    // "-" alone is standard input, never followed by a unit.
    if (operand == Operand::value_and_unit && operands.back() != "-" && reading.next < reading.arguments.size() &&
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
            std::fputs(help_text(program_name).c_str(), stdout);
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
        if (const Modifier* const modifier = find_modifier(name)) {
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
    if (command == nullptr) {
        for (const auto& given : invocation.modifiers) {
            const std::string_view implied = find_modifier(given.first)->implies;
            if (implied.empty()) {
                continue;
            }
            if (!positional.empty()) {
                return usage_error(program_name, "option '" + std::string(given.first) + "' takes no other arguments");
            }
            command = find_by_name(commands, implied);
            break;
        }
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
        std::fflush(stdout);
        const std::string shown = escape_controls(program_name);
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
        report_error(program_name, std::string("write error: ") + std::strerror(reason));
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

void report_error(const std::string& program_name, std::string_view message)
{
    std::fflush(stdout);
    const std::string line = escape_controls(program_name) + ": " + escape_controls(message) + "\n";
    std::fputs(line.c_str(), stderr);
}

int usage_error(const std::string& program_name, const std::string& message)
{
    report_error(program_name, message);
    std::fprintf(stderr, "Try '%s --help' for more information.\n", escape_controls(program_name).c_str());
    return exit_usage;
}

std::string program_name_of(const std::string& invoked_path)
{
    const std::size_t slash = invoked_path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? invoked_path : invoked_path.substr(slash + 1);
#if defined(_WIN32)
    // Windows hands over the file name with its extension in any letter
    // case; the program calls itself by its name alone, as it does elsewhere.
    constexpr std::string_view extension = ".exe";
    if (name.size() > extension.size()) {
        const std::size_t start = name.size() - extension.size();
        bool same = true;
        for (std::size_t i = 0; i < extension.size(); ++i) {
            const char c = name[start + i];
            same = same && (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == extension[i];
        }
        if (same) {
            name.resize(start);
        }
    }
#endif
    return name;
}

int write_report(const std::string& program_name, const std::string& region_name, const std::string& output_path)
{
    const WideString wide_name = utf8_to_wide(region_name);
    const WideString wide_path = utf8_to_wide(output_path);
    const ReportOutcome outcome = run_report_entry(wide_name.c_str(), wide_path.c_str());
    const int reason = outcome.error_number;
    if (outcome.kind == ReportOutcome::written) {
        return exit_success;
    }
    if ((outcome.kind == ReportOutcome::open_failed || outcome.kind == ReportOutcome::write_failed) && reason != 0) {
        report_error(program_name, "cannot write '" + report_path_for(output_path) + "': " + std::strerror(reason));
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
    std::clearerr(stdin);
    errno = 0;
    int status = run_command_line(arguments, program_name);
    // A read error of standard input is not its end: the prompt that met it
    // ended its operation, and the run failed. Its reason is the errno that
    // the failed read left.
    const int reason = errno;
    if (std::ferror(stdin) != 0) {
        report_error(program_name, std::string("read error: ") + std::strerror(reason != 0 ? reason : EIO));
        status = exit_failure;
    }
    return finish_standard_output(program_name, status);
}

}  // namespace tarnwick::host
