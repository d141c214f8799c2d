// The page's view of the library: each function gives the very text the
// host prints for the same request, and the page shows it as it is.
#include <emscripten/bind.h>

#include <optional>
#include <string>

#include "tarnwick/spectrum.h"

namespace {

struct ValueResult {
    bool ok;
    std::string json;   // as `tarnwick --value ... --json` prints it
    std::string text;   // as `tarnwick --value ...` prints it
    std::string error;  // the library's message when the value cannot be read
};

ValueResult value(const std::string& query, bool exact)
{
    const tarnwick::ValueParse parse = tarnwick::parse_value(query);
    if (!parse.ok) {
        return {false, {}, {}, parse.error};
    }
    const tarnwick::ValueAnswer answer = tarnwick::answer_value(
        query, parse.value, exact ? tarnwick::Constants::exact : tarnwick::Constants::reference);
    if (!answer.representable) {
        return {false, {}, {}, tarnwick::out_of_range_text(query)};
    }
    return {true, tarnwick::value_answer_json(answer), tarnwick::value_answer_text(answer), {}};
}

// The chart as `tarnwick --chart [--mark VALUE] --svg` writes it; a mark
// that cannot be read leaves the chart without a marker.
std::string chart_svg(const std::string& mark)
{
    tarnwick::ChartResult result = tarnwick::chart_with_mark(mark.empty() ? std::nullopt : std::optional(mark));
    if (!result.ok) {
        result = tarnwick::chart_with_mark(std::nullopt);
    }
    return tarnwick::render_chart_svg(result.chart);
}

// The page of `tarnwick --details N`; empty for a number out of range.
std::string region_page(int number)
{
    const auto region = tarnwick::region(number);
    return region ? tarnwick::region_page_text(*region) : std::string();
}

std::string region_name(int number)
{
    const auto region = tarnwick::region(number);
    return region ? std::string(region->name) : std::string();
}

std::string accepted_units() { return std::string(tarnwick::accepted_units_text()); }
std::string library_version() { return std::string(tarnwick::library_version()); }

}  // namespace

EMSCRIPTEN_BINDINGS(tarnwick)
{
    emscripten::value_object<ValueResult>("ValueResult")
        .field("ok", &ValueResult::ok)
        .field("json", &ValueResult::json)
        .field("text", &ValueResult::text)
        .field("error", &ValueResult::error);
    emscripten::function("value", &value);
    emscripten::function("chartSvg", &chart_svg);
    emscripten::function("regionPage", &region_page);
    emscripten::function("regionName", &region_name);
    emscripten::function("regionCount", +[] { return tarnwick::region_count; });
    emscripten::function("catalogueCsv", &tarnwick::catalogue_csv);
    emscripten::function("catalogueJson", &tarnwick::catalogue_json);
    emscripten::function("acceptedUnits", &accepted_units);
    emscripten::function("libraryVersion", &library_version);
}
