#include "chart/run_chart.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "chart/chart.h"
#include "cli.h"
#include "platform/report_output.h"
#include "query/value.h"

#if defined(_WIN32)
#include <io.h>
#include <windows.h>

#include "cli.h"
#include "platform/narrow.h"
#else
#include <unistd.h>
#endif

namespace tarnwick::host {

namespace {

bool standard_output_is_terminal()
{
#if defined(_WIN32)
    if (!_isatty(_fileno(stdout))) {
        return false;
    }
    // The console shows ANSI colours only once asked to.
    const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    return GetConsoleMode(console, &mode) &&
           SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
#else
    return ::isatty(STDOUT_FILENO) != 0;
#endif
}

}  // namespace

std::string write_chart_file(const std::string& path, const std::string& contents)
{
#if defined(_WIN32)
    // The library's files take their names in the ANSI code page, as a
    // report's path reaches them.
    NarrowCopy narrow_path;
    make_narrow_copy(utf8_to_wide(path).c_str(), narrow_path);
    if (narrow_path.text == nullptr) {
        return std::strerror(ENOMEM);
    }
    const char* const file_path = narrow_path.text;
#else
    const char* const file_path = path.c_str();
#endif
    ReportOutput output;
    if (!open_report_output(output, file_path, OutputMode::binary)) {
        return std::strerror(errno);
    }
    std::fwrite(contents.data(), 1, contents.size(), output.file);
    if (!finish_report_output(output)) {
        return std::strerror(errno);
    }
    return {};
}

bool chart_in_colour(bool output_is_terminal, const char* no_color_setting)
{
    return output_is_terminal && (no_color_setting == nullptr || *no_color_setting == '\0');
}

int run_chart(const std::string& program_name, const std::optional<std::string>& mark_text,
              const std::optional<std::string>& svg_path)
{
    std::optional<ChartMark> mark;
    if (mark_text) {
        const ValueParse parse = parse_value(*mark_text);
        if (!parse.ok) {
            host::print_diagnostic(program_name, parse.error);
            return 2;
        }
        const ValueAnswer answer = answer_value(*mark_text, parse.value, Constants::reference);
        if (!answer.representable) {
            host::print_diagnostic(program_name, out_of_range_text(*mark_text));
            return 2;
        }
        mark = ChartMark{*mark_text, parse.value.quantity, answer.frequency_hz, answer.regions};
    }
    const Chart chart = build_chart(mark);
    if (svg_path) {
        const std::string reason = write_chart_file(*svg_path, render_chart_svg(chart));
        if (!reason.empty()) {
            host::print_diagnostic(program_name, "cannot write '" + *svg_path + "': " + reason);
            return 1;
        }
        return 0;
    }
    // NO_COLOR first: asking a Windows console for colours changes its mode.
    const char* const no_color = std::getenv("NO_COLOR");
    const bool colour = chart_in_colour(true, no_color) && chart_in_colour(standard_output_is_terminal(), no_color);
    std::fputs(render_chart_text(chart, chart_width(std::getenv("COLUMNS")), colour).c_str(), stdout);
    return 0;
}

}  // namespace tarnwick::host
