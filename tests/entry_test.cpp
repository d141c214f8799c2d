#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "console.h"
#include "files.h"
#include "in_temp_directory.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick {
namespace {

using testing::golden;
using testing::read_text_file;
using testing::run_with_console;
using testing::TempDir;
using WideString = std::basic_string<veldorant_char>;

WideString widen(const std::string& ascii) { return WideString(ascii.begin(), ascii.end()); }

constexpr char banner[] =
    "\n"
    "================================================================================\n"
    "           COMPREHENSIVE ELECTROMAGNETIC SPECTRUM GUIDE (C90)\n"
    "================================================================================\n"
    "Reference: Speed of Light = 3.0 x 10^8 m/s\n"
    "           Planck's Constant = 6.62607 x 10^-34 J*s\n"
    "================================================================================\n"
    "\n";

// The twelve lines of every call: banner, two empty lines, the result, one more.
std::string call_output(const std::string& result_line) { return banner + std::string("\n\n") + result_line + "\n\n"; }

struct Call {
    int result;
    std::string out;
};

Call call_veldorant(const veldorant_char* name, const veldorant_char* path)
{
    int result = 0;
    const auto console = run_with_console([&] { result = Veldorant(name, path); });
    return {result, console.out};
}

class VeldorantCall : public testing::InTempDirectory {};

TEST_F(VeldorantCall, WritesTheReportAndPrintsTwelveLines)
{
    const Call call = call_veldorant(widen("Visible Light").c_str(), widen("Visible Light.txt").c_str());
    EXPECT_EQ(call.result, 999);
    EXPECT_EQ(call.out, golden("veldorant_stdout_visible_light.txt"));
    EXPECT_EQ(read_text_file("Visible_Light.txt"), golden("region_report_3.txt"));
    EXPECT_FALSE(std::filesystem::exists("Visible Light.txt"));
}

TEST_F(VeldorantCall, ResolvesThePartialNameBeforeWriting)
{
    const Call call = call_veldorant(widen("gamma rays and x-rays").c_str(), widen("r.txt").c_str());
    EXPECT_EQ(call.result, 999);
    EXPECT_EQ(call.out, call_output("Report successfully created: r.txt"));
    EXPECT_EQ(read_text_file("r.txt"), golden("region_report_6.txt"));
}

TEST_F(VeldorantCall, EveryFailureStillPrintsTwelveLinesAndReturns999)
{
    const WideString missing_dir = widen("no such dir/out (1).txt");
    struct Case {
        const char* what;
        const veldorant_char* name;
        const veldorant_char* path;
        std::string result_line;
    };
    const WideString unmatched = widen("terahertz radiation");
    const WideString valid = widen("UV");
    const WideString empty;
    const WideString file = widen("unused.txt");
    const Case cases[] = {
        {"unmatched name", unmatched.c_str(), file.c_str(), "Invalid region index."},
        {"null name", nullptr, file.c_str(), "Invalid region index."},
        {"both null", nullptr, nullptr, "Invalid region index."},
        {"null path", valid.c_str(), nullptr, "Error: Could not create file ''"},
        {"empty path", valid.c_str(), empty.c_str(), "Error: Could not create file ''"},
        {"missing directory", valid.c_str(), missing_dir.c_str(),
         "Error: Could not create file 'no_such_dir/out__1_.txt'"},
    };
    for (const Case& c : cases) {
        const Call call = call_veldorant(c.name, c.path);
        EXPECT_EQ(call.result, 999) << c.what;
        EXPECT_EQ(call.out, call_output(c.result_line)) << c.what;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

TEST_F(VeldorantCall, AnEmptyNameSelectsTheFirstRegion)
{
    const Call call = call_veldorant(widen("").c_str(), widen("first.txt").c_str());
    EXPECT_EQ(call.out, call_output("Report successfully created: first.txt"));
    EXPECT_EQ(read_text_file("first.txt"), golden("region_report_0.txt"));
}

// Arguments far beyond the stack buffer are converted whole: the name still
// matches by its first 99 characters, and the path is printed uncut.
TEST_F(VeldorantCall, HugeArgumentsAreNeitherCutNorFatal)
{
    const WideString name = widen("radio waves" + std::string(200000, 'q'));
    const std::string long_path(100000, 'p');
    const Call call = call_veldorant(name.c_str(), widen(long_path).c_str());
    EXPECT_EQ(call.result, 999);
    EXPECT_EQ(call.out, call_output("Error: Could not create file '" + long_path + "'"));
}

TEST_F(VeldorantCall, APathLongerThanTheStackBufferStillWorks)
{
    std::filesystem::path nested;
    for (int level = 0; level < 4; ++level) {
        nested /= std::string(150, static_cast<char>('a' + level));
    }
    std::filesystem::create_directories(nested);
    const std::string path = (nested / "Cosmic Rays.txt").generic_string();
    ASSERT_GT(path.size(), 600u);
    const Call call = call_veldorant(widen("cosmic").c_str(), widen(path).c_str());
    const std::string rewritten = (nested / "Cosmic_Rays.txt").generic_string();
    EXPECT_EQ(call.out, call_output("Report successfully created: " + rewritten));
    EXPECT_EQ(read_text_file(rewritten), golden("region_report_8.txt"));
}

#if !defined(_WIN32)
TEST_F(VeldorantCall, NonAsciiArgumentsBecomeUtf8)
{
    const std::u16string path = u"\u00e9t\u00e9 \u20ac.txt";
    const Call call = call_veldorant(u"Infrared (IR)", path.c_str());
    EXPECT_EQ(call.out, call_output("Report successfully created: \xC3\xA9t\xC3\xA9_\xE2\x82\xAC.txt"));
    EXPECT_EQ(read_text_file("\xC3\xA9t\xC3\xA9_\xE2\x82\xAC.txt"), golden("region_report_2.txt"));

    const std::u16string lone = u"x" + std::u16string(1, char16_t(0xD800)) + u".txt";
    const Call unpaired = call_veldorant(u"X-Rays", lone.c_str());
    EXPECT_EQ(unpaired.out, call_output("Report successfully created: x?.txt"));
    EXPECT_EQ(read_text_file("x?.txt"), golden("region_report_6.txt"));
}
#endif

}  // namespace
}  // namespace tarnwick
