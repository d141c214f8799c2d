// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cli.h"
#include "tarnwick/console.h"
#include "tarnwick/text.h"
#include "files.h"
#include "golden.h"
#include "in_temp_directory.h"
#include "runs.h"
#include "texts.h"

namespace tarnwick {
namespace {

using testing::could_not_create;
using testing::could_not_write;
using testing::golden;
using testing::HostRun;
using testing::invalid_region_index;
using testing::matches_golden;
using testing::read_text_file;
using testing::report_created;
using testing::run_host;
using testing::veldorant_output;

class HostInDirectory : public testing::InTempDirectory {};

TEST_F(HostInDirectory, DefaultPathIsTheNameAsTypedPlusTxt)
{
    const HostRun run = run_host({"tarnwick", "Visible Light"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(matches_golden(run.out, "veldorant_stdout_visible_light.txt"));
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(matches_golden(read_text_file("Visible_Light.txt"), "region_report_3.txt"));
}

// Without a path the name as typed plus ".txt"; with one, that path; both
// rewritten as every report path is.
TEST_F(HostInDirectory, WritesTheReportToTheDefaultOrTheGivenPath)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* written;
        int region;
    };
    const Case cases[] = {
        {{"tarnwick", "infrared (ir)"}, "infrared__ir_.txt", 2},
        {{"tarnwick", "gamma", "out (g).txt"}, "out__g_.txt", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        const HostRun run = run_host(c.arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, veldorant_output(report_created(c.written)));
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(matches_golden(read_text_file(c.written), testing::region_report_name(c.region)));
    }
}

#if !defined(_WIN32)
// The result line names the file as written, with what would drive the
// terminal or turn the line around escaped; a backslash is a character of
// the name like any other there.
TEST_F(HostInDirectory, TheResultLineEscapesWhatDrivesATerminalAndKeepsBackslashes)
{
    struct Case {
        std::string path;
        std::string shown;
    };
    const Case cases[] = {
        {"rlo\xE2\x80\xAEtxt.exe", "rlo\\u202etxt.exe"},
        {"nel\xC2\x85.txt", "nel\\u0085.txt"},
        {"back\\slash.txt", "back\\slash.txt"},
        {"caf\xC3\xA9.txt", "caf\xC3\xA9.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const HostRun run = run_host({"tarnwick", "Visible Light", c.path});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, veldorant_output(report_created(c.shown)));
        EXPECT_TRUE(matches_golden(read_text_file(c.path), "region_report_3.txt"));
    }
}
#endif

TEST_F(HostInDirectory, ExitStatusOneWhenNoReportWasWritten)
{
    // The result line is the library's; the host adds the reason on
    // standard error when a file could not be created or written.
    struct Case {
        std::vector<std::string> arguments;
        std::string result_line;
        std::string err_start;
    };
    const Case cases[] = {
        {{"tarnwick", "xray"}, invalid_region_index, "tarnwick: no region matches 'xray'; did you mean 'X-Rays'?\n"},
        {{"tarnwick", "x-rays", "missing/x (1).txt"}, could_not_create("missing/x__1_.txt"),
         "tarnwick: cannot write 'missing/x__1_.txt': "},
        {{"tarnwick", "x-rays", ""}, could_not_create(""), "tarnwick: cannot write '': "},
#if defined(__linux__)
        {{"tarnwick", "x-rays", "/dev/full"}, could_not_write("/dev/full"),
         "tarnwick: cannot write '/dev/full': " + std::string(std::strerror(ENOSPC)) + "\n"},
#endif
    };
    for (const Case& c : cases) {
        const HostRun run = run_host(c.arguments);
        EXPECT_EQ(run.status, 1) << c.result_line;
        EXPECT_EQ(run.out, veldorant_output(c.result_line));
        if (c.err_start.empty()) {
            EXPECT_EQ(run.err, "");
        } else {
            EXPECT_EQ(run.err.substr(0, c.err_start.size()), c.err_start);
            EXPECT_EQ(run.err.back(), '\n');
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        }
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(HostInDirectory, DoubleHyphenEndsTheOptions)
{
    // A lone hyphen is a region name (it finds X-Rays), not an option.
    const HostRun hyphen = run_host({"tarnwick", "-", "h.txt"});
    EXPECT_EQ(hyphen.status, 0);
    EXPECT_TRUE(matches_golden(read_text_file("h.txt"), "region_report_6.txt"));
    const HostRun run = run_host({"tarnwick", "--", "--usage", "u.txt"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, veldorant_output(invalid_region_index));
}

TEST(Host, UsageNamesTheProgramWithoutItsDirectory)
{
    const HostRun run = run_host({"/usr/local/bin/tarnwick", "--usage"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(matches_golden(run.out, "usage_tarnwick.txt"));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(host::program_name_of("C:\\Tools\\tarnwick"), "tarnwick");
    EXPECT_EQ(host::program_name_of("tarnwick"), "tarnwick");
}

const std::string try_help = testing::concat(testing::try_help, "\n");

TEST(Host, HelpBeginsWithItsSynopsisAndNamesEveryOptionAndExitStatus)
{
    for (const char* option : {"-h", "--help"}) {
        const HostRun run = run_host({"/opt/bin/tarnwick", option});
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_EQ(run.err, "");
        const std::string synopsis = "Usage: tarnwick <region_name> [<output_path>]\n";
        EXPECT_EQ(run.out.substr(0, synopsis.size()), synopsis);
        for (const char* listed :
             {"  --value <value> [<unit>] ", "      --json ", "      --exact ", "  --catalogue ",
              "  --details <number|name> ", "  --overview ", "  --all ", "  --convert ", "  --search-wavelength ",
              "  --search-frequency ", "  --compare ", "  --export ", "  --guide ", "  --usage ", "  -h, --help ",
              "  --version ", "  -- ", "\nExit status:\n  0 ", "\n  1 ", "\n  2 ", "Report problems"}) {
            EXPECT_NE(run.out.find(listed), std::string::npos) << listed;
        }
    }
}

// With no argument there is nothing to do: a short reminder on standard
// error, not the whole help.
TEST(Host, NoArgumentIsAUsageErrorWithAShortReminder)
{
    const HostRun bare = run_host({"tarnwick"});
    EXPECT_EQ(bare.status, 2);
    EXPECT_EQ(bare.out, "");
    EXPECT_EQ(bare.err, "Usage: tarnwick <region_name> [<output_path>]  or  tarnwick <option>...\n" +
                            try_help);
}

TEST(Host, VersionIsTheLibrarysVersion)
{
    const HostRun run = run_host({"tarnwick", "--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "tarnwick 1.0.0.1\n");
}

// Windows passes the program's file name with its extension, in whatever
// letter case it was typed or stored; the program names itself without it.
TEST(Host, NamesItselfWithoutItsWindowsExtension)
{
    struct Case {
        const char* invoked;
        const char* name;
    };
#if defined(_WIN32)
    const Case cases[] = {
        {"C:\\Tools\\tarnwick.exe", "tarnwick"},
        {"tarnwick.EXE", "tarnwick"},
        {"D:/bin/Tarnwick.Exe", "Tarnwick"},
        {"tarnwick.exe.bak", "tarnwick.exe.bak"},
        {"tarnwick.com", "tarnwick.com"},
        {".exe", ".exe"},
    };
#else
    const Case cases[] = {{"/usr/bin/tarnwick.exe", "tarnwick.exe"}};
#endif
    for (const Case& c : cases) {
        EXPECT_EQ(host::program_name_of(c.invoked), c.name) << c.invoked;
    }
#if defined(_WIN32)
    const char* const invoked = "C:\\Program Files\\tarnwick\\bin\\tarnwick.exe";
    const HostRun version = run_host({invoked, "--version"});
    EXPECT_EQ(version.out, "tarnwick 1.0.0.1\n");
    const HostRun help = run_host({invoked, "--help"});
    EXPECT_EQ(help.out.substr(0, help.out.find('\n')), "Usage: tarnwick <region_name> [<output_path>]");
    const HostRun unknown = run_host({invoked, "--frobnicate"});
    EXPECT_EQ(unknown.err, "tarnwick: unknown option '--frobnicate'\n" + try_help);
#endif
}

// Help wins over whatever is typed with it; after -- an option is a name.
TEST(Host, HelpWinsAndAfterDoubleHyphenAnOptionIsAName)
{
    EXPECT_EQ(run_host({"tarnwick", "x", "--help"}).status, 0);
    const HostRun named = run_host({"tarnwick", "--", "--overview"});
    EXPECT_EQ(named.status, 1);
    EXPECT_NE(named.out.find(invalid_region_index), std::string::npos);
}

struct Utf8Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
};

TEST(Host, Utf8ArgumentsBecomeUtf16)
{
    const Utf8Case cases[] = {
        {"ascii", "Radio Waves", u"Radio Waves"},
        {"two and three bytes", "\xC3\xA9\xE2\x82\xAC", u"\u00e9\u20ac"},
        {"four bytes", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"stray continuation byte", "a\x80z", u"a\ufffdz"},
        {"truncated sequence", "\xE2\x82", u"\ufffd\ufffd"},
        {"overlong slash", "\xC0\xAF", u"\ufffd\ufffd"},
        {"encoded surrogate", "\xED\xA0\x80", u"\ufffd\ufffd\ufffd"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},
    };
    for (const Utf8Case& c : cases) {
        const WideString wide = utf8_to_wide(c.utf8);
        EXPECT_EQ(std::u16string(wide.begin(), wide.end()), c.utf16) << c.what;
    }
}

}  // namespace
}  // namespace tarnwick
