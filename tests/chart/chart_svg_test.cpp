// The chart as SVG: the committed picture in docs/ is what the tool draws,
// and the document is standalone.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tarnwick/chart.h"
#include "files.h"
#include "catalogue/catalogue.h"

namespace tarnwick {
namespace {


// The picture of the README: the chart marked at 500 nm, which Visible Light holds.
std::string docs_picture()
{
    return render_chart_svg(
        build_chart(ChartMark{"500nm", Quantity::wavelength, wavelength_to_frequency(500e-9), {3}}));
}

std::size_t count_of(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(ChartSvg, TheCommittedPictureIsWhatTheToolDraws)
{
    const std::string committed = testing::read_file(std::filesystem::path(TARNWICK_DOCS_DIR) / "spectrum.svg");
    ASSERT_FALSE(committed.empty()) << "docs/spectrum.svg is missing";
    EXPECT_EQ(committed, docs_picture())
        << "docs/spectrum.svg is out of date: write it again with "
           "tarnwick --chart --mark 500nm --svg docs/spectrum.svg";
}

// No script, no style sheet, no link or image: nothing to fetch or run.
TEST(ChartSvg, TheDocumentIsStandalone)
{
    for (const std::string& svg : {render_chart_svg(build_chart(std::nullopt)), docs_picture()}) {
        EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
                            "version=\"1.1\"",
                            0),
                  0u);
        for (const char* forbidden : {"<script", "href", "<image", "<style", "url(", "<foreignObject", "@import"}) {
            EXPECT_EQ(svg.find(forbidden), std::string::npos) << forbidden;
        }
        EXPECT_EQ(count_of(svg, "http://"), 1u);  // the namespace name only
        EXPECT_EQ(count_of(svg, "<title>"), 1u + NUM_REGIONS);
        EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    }
}

// A label is text as typed: markup in it is escaped, not interpreted.
TEST(ChartSvg, MarkLabelsAreEscaped)
{
    const std::string svg =
        render_chart_svg(build_chart(ChartMark{"<1&\"2\">\x01", Quantity::frequency, 1e9, {}}));
    EXPECT_EQ(svg.find("<1&"), std::string::npos);
    EXPECT_NE(svg.find("&lt;1&amp;&quot;2&quot;&gt;?"), std::string::npos);
}

}  // namespace
}  // namespace tarnwick
