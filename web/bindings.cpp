// The page's view of the library: each function gives the very text the
// host prints for the same request, and the page shows it as it is.
#include <emscripten/bind.h>

#include <optional>
#include <string>
#include <string_view>

#include "tarnwick/spectrum.h"

namespace {

using emscripten::val;

// A text handed to the page through the engine's own UTF-8 decoder, in one
// call: embind's std::string walks every byte in script, twice, which at
// the page's start (before the script is compiled) costs milliseconds for
// the chart alone.
val text(std::string_view bytes)
{
    static const val decoder = val::global("TextDecoder").new_();
    return decoder.call<val>("decode",
        emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const unsigned char*>(bytes.data())));
}

// {ok, json, text} for a value read, {ok, error} for one that is not:
// json as `tarnwick --value ... --json` prints it, text as `tarnwick
// --value ...` does, error the library's message.
val value(const std::string& query, bool exact)
{
    val result = val::object();
    const tarnwick::ValueParse parse = tarnwick::parse_value(query);
    if (!parse.ok) {
        result.set("ok", false);
        result.set("error", text(parse.error));
        return result;
    }
    const tarnwick::ValueAnswer answer = tarnwick::answer_value(
        query, parse.value, exact ? tarnwick::Constants::exact : tarnwick::Constants::reference);
    if (!answer.representable) {
        result.set("ok", false);
        result.set("error", text(tarnwick::out_of_range_text(query)));
        return result;
    }
    result.set("ok", true);
    result.set("json", text(tarnwick::value_answer_json(answer)));
    result.set("text", text(tarnwick::value_answer_text(answer)));
    return result;
}

// The chart as `tarnwick --chart [--mark VALUE] --svg` writes it; a mark
// that cannot be read leaves the chart without a marker.
val chart_svg(const std::string& mark)
{
    tarnwick::ChartResult result = tarnwick::chart_with_mark(mark.empty() ? std::nullopt : std::optional(mark));
    if (!result.ok) {
        result = tarnwick::chart_with_mark(std::nullopt);
    }
    return text(tarnwick::render_chart_svg(result.chart));
}

// The page of `tarnwick --details N`; empty for a number out of range.
val region_page(int number)
{
    const auto region = tarnwick::region(number);
    return text(region ? tarnwick::region_page_text(*region) : std::string());
}

val region_name(int number)
{
    const auto region = tarnwick::region(number);
    return text(region ? std::string_view(region->name) : std::string_view());
}

val catalogue_csv() { return text(tarnwick::catalogue_csv()); }
val catalogue_json() { return text(tarnwick::catalogue_json()); }
val accepted_units() { return text(tarnwick::accepted_units_text()); }
val library_version() { return text(tarnwick::library_version()); }

}  // namespace

EMSCRIPTEN_BINDINGS(tarnwick)
{
    emscripten::function("value", &value);
    emscripten::function("chartSvg", &chart_svg);
    emscripten::function("regionPage", &region_page);
    emscripten::function("regionName", &region_name);
    emscripten::function("regionCount", +[] { return tarnwick::NUM_REGIONS; });
    emscripten::function("catalogueCsv", &catalogue_csv);
    emscripten::function("catalogueJson", &catalogue_json);
    emscripten::function("acceptedUnits", &accepted_units);
    emscripten::function("libraryVersion", &library_version);
}
