// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "files.h"
#include "golden.h"
#include "screen_run.h"
#include "standard_streams.h"
#include "texts.h"

namespace tarnwick {
namespace {

using testing::golden;
using testing::matches_golden;
using testing::run_screen;

TEST(Overview, PrintsTheTenRowTableWithUnitScaledWavelengthCells)
{
    EXPECT_TRUE(matches_golden(run_screen(display_overview).out, "overview.txt"));
}

TEST(RegionDetails, PrintsThePageOfOneRegion)
{
    EXPECT_TRUE(matches_golden(run_screen([] { display_region_details(3); }).out, "details_3.txt"));
}

TEST(RegionDetails, FirstAndLastIndexArePagesOneAndTen)
{
    const std::string all = golden("all_regions.txt");
    EXPECT_EQ(run_screen([] { display_region_details(0); }).out, testing::lines_of(all, 1, 32));
    EXPECT_EQ(run_screen([] { display_region_details(9); }).out, testing::lines_of(all, 298, 32));
}

TEST(RegionDetails, AnIndexOutsideTheTablePrintsOnlyTheErrorLine)
{
    for (const int index : {-1, 10, 11, -1000, 1 << 30}) {
        EXPECT_EQ(run_screen([index] { display_region_details(index); }).out,
                  testing::concat(testing::invalid_region_index, "\n"))
            << index;
    }
}

TEST(AllRegions, PrintsTheTenPagesEachFollowedByAnEmptyLine)
{
    EXPECT_TRUE(matches_golden(run_screen(display_all_regions).out, "all_regions.txt"));
}

}  // namespace
}  // namespace tarnwick
