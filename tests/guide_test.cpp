#include <gtest/gtest.h>

#include <string>

#include "cli.h"
#include "files.h"
#include "screen_run.h"
#include "screens/screens.h"

namespace tarnwick {
namespace {

using testing::golden;
using testing::run_screen;

constexpr char menu[] =
    "\n"
    "--- ELECTROMAGNETIC SPECTRUM GUIDE ---\n"
    "1. Spectrum overview\n"
    "2. Region details\n"
    "3. All regions\n"
    "4. Unit converter\n"
    "5. Search by wavelength\n"
    "6. Search by frequency\n"
    "7. Compare two regions\n"
    "8. Export full report\n"
    "9. Usage\n"
    "10. Write a region's report file\n"
    "0. Exit\n"
    "Enter choice: ";

constexpr char region_prompt[] = "Enter region number (1-10) or name: ";

constexpr char converter_menu[] =
    "\n"
    "--- UNIT CONVERTER ---\n"
    "1. Frequency (Hz) to Wavelength (m)\n"
    "2. Wavelength (m) to Frequency (Hz)\n"
    "3. Frequency (Hz) to Energy (eV)\n"
    "4. Energy (eV) to Frequency (Hz)\n"
    "5. Back to main menu\n"
    "Select option: ";

// At the end of input the guide ends the prompt's line and stops.
const std::string menu_at_end_of_input = menu + std::string("\n");

struct GuideRun {
    int status;
    std::string out;
    std::string unread;
};

GuideRun run_guide_session(const std::string& input)
{
    int status = -1;
    const auto run = run_screen([&] { status = host::run({"tarnwick", "--guide"}); }, input);
    return {status, run.out, run.unread};
}

TEST(Guide, EndOfInputAtTheMenuEndsTheGuideAtOnce)
{
    const GuideRun run = run_guide_session("");
    EXPECT_EQ(run.status, host::exit_success);
    EXPECT_EQ(run.out, menu_at_end_of_input);
}

TEST(Guide, AScriptedSessionWithBadInputEndsAtTheEndOfInput)
{
    const GuideRun run = run_guide_session(
        "abc\n"       // not a number
        "42\n"        // no such choice
        "1\n"         // overview
        "2\n4\n"      // the page of Visible Light
        "2\nxyz\n"    // a region number that is not a number
        "2\n11\n"     // a region number outside 1..10
        "4\n5\n"      // the converter, and back
        "4\nnone\n"   // the converter with a bad choice
        "5\n");       // a search whose value never comes
    EXPECT_EQ(run.status, host::exit_success);
    EXPECT_EQ(run.out, menu + std::string("Invalid choice.\n") +  //
                           menu + "Invalid choice.\n" +            //
                           menu + golden("overview.txt") +         //
                           menu + region_prompt + golden("details_3.txt") +
                           menu + region_prompt + "Invalid region index.\n" +
                           menu + region_prompt + "Invalid region index.\n" +
                           menu + converter_menu +                 //
                           menu + converter_menu + "Invalid choice.\n" +
                           menu + "\nEnter wavelength in meters: Invalid number.\n" +  //
                           menu_at_end_of_input);
}

// Every failed read takes its line, so a flood of bad lines cannot spin.
TEST(Guide, EveryBadLineIsAnsweredOnceAndTheGuideEnds)
{
    std::string input;
    std::string expected;
    for (int line = 0; line < 200; ++line) {
        input += "x y z\n";
        expected += menu + std::string("Invalid choice.\n");
    }
    input += "not a number at the very end";
    expected += menu + std::string("Invalid choice.\n") + menu_at_end_of_input;
    const GuideRun run = run_guide_session(input);
    EXPECT_EQ(run.status, host::exit_success);
    EXPECT_EQ(run.out, expected);
}

TEST(Guide, TheExitChoiceEndsTheGuideAndReadsNoFurther)
{
    const GuideRun run = run_guide_session("0\n1\n");
    EXPECT_EQ(run.status, host::exit_success);
    EXPECT_EQ(run.out, menu);
    EXPECT_EQ(run.unread, "1\n");
}

// Each choice runs its screen on the input that follows, then the menu returns.
TEST(Guide, EveryScreenIsReachable)
{
    struct Choice {
        std::string input;
        std::string screen_output;
    };
    const auto screen_output = [](void (*screen)(), const char* input) { return run_screen(screen, input).out; };
    const Choice choices[] = {
        {"1\n", golden("overview.txt")},
        {"2\n10\n", region_prompt + testing::lines_of(golden("all_regions.txt"), 298, 32)},
        {"3\n", golden("all_regions.txt")},
        {"4\n1 5e14\n", screen_output(unit_converter_menu, "1 5e14\n")},
        {"5\n5e-7\n", screen_output(search_by_wavelength, "5e-7\n")},
        {"6\n3e21\n", screen_output(search_by_frequency, "3e21\n")},
        {"7\n4 5\n", screen_output(compare_regions, "4 5\n")},
        {"9\n", golden("usage_tarnwick.txt")},
    };
    for (const Choice& choice : choices) {
        const GuideRun run = run_guide_session(choice.input);
        EXPECT_EQ(run.status, host::exit_success) << choice.input;
        EXPECT_EQ(run.out, menu + choice.screen_output + menu_at_end_of_input) << choice.input;
    }
}

TEST(Guide, TheExportChoiceWritesTheFullReport)
{
    testing::TempDir dir;
    const std::string name = (dir / "guide_export.txt").string();
    const GuideRun run = run_guide_session("8\n" + name + "\n");
    EXPECT_EQ(run.status, host::exit_success);
    EXPECT_EQ(run.out, menu + std::string("\nEnter filename for export (default: EM_Spectrum_Report.txt): ") +
                           "\nReport successfully exported to '" + name + "'\n" + menu_at_end_of_input);
    EXPECT_EQ(testing::read_text_file(name), golden("full_report.txt"));
}

}  // namespace
}  // namespace tarnwick
