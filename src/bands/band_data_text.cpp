// SPDX-License-Identifier: MIT
// The band systems and their tables as data for other programs: CSV as the
// catalogue has it (RFC 4180, a header row, CR LF) and JSON (an array, one
// object a line).
#include <string>
#include <utility>

#include "bands/band_json.h"
#include "tarnwick/bands.h"
#include "text/json.h"

namespace tarnwick {

void append_band_name_json(std::string& out, const Band& band)
{
    append_json_key(out, "system");
    append_json_string(out, band_system_info(band.system).id);
    out += ", ";
    append_json_key(out, "name");
    append_json_string(out, band.name);
}

void append_band_range_json(std::string& out, const Band& band)
{
    append_json_key(out, "low");
    append_json_number(out, band.low);
    out += ", ";
    append_json_key(out, "high");
    append_json_number(out, band.high);
    out += ", ";
    append_json_key(out, "unit");
    append_json_string(out, band.unit);
}

namespace {

constexpr char csv_line_end[] = "\r\n";

const char* truth(bool value) { return value ? "true" : "false"; }

// A defining quantity: frequency or wavelength.
std::string_view quantity_text(Quantity quantity) { return quantity == Quantity::frequency ? "frequency" : "wavelength"; }

std::string system_json(const BandSystemInfo& info)
{
    std::string out = "{";
    const std::pair<const char*, std::string_view> texts[] = {
        {"id", info.id},         {"label", info.label},
        {"title", info.title},   {"source", info.source},
        {"quantity", quantity_text(info.quantity)}, {"edge_rule", info.edge_rule},
    };
    for (const auto& [key, text] : texts) {
        if (out.size() > 1) {
            out += ", ";
        }
        append_json_key(out, key);
        append_json_string(out, text);
    }
    out += ", ";
    append_json_key(out, "overlapping");
    out += truth(info.overlapping);
    out += ", ";
    append_json_key(out, "bands");
    out += std::to_string(bands_of(info.system).size());
    out += '}';
    return out;
}

std::string band_json(const Band& band)
{
    std::string out = "{";
    append_band_name_json(out, band);
    out += ", ";
    append_json_key(out, "number");
    out += band.number > 0 ? std::to_string(band.number) : "null";
    out += ", ";
    append_band_range_json(out, band);
    out += ", ";
    append_json_key(out, "low_included");
    out += truth(band.low_included);
    out += ", ";
    append_json_key(out, "high_included");
    out += truth(band.high_included);
    out += ", ";
    append_json_key(out, "informal");
    out += truth(band.informal);
    out += ", ";
    append_json_key(out, "note");
    append_json_string(out, band.note);
    out += '}';
    return out;
}

template <typename Rows, typename Json>
std::string json_array(const Rows& rows, Json json)
{
    std::string out = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += "  ";
        out += json(rows[i]);
        out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    out += "]\n";
    return out;
}

}  // namespace

std::string band_systems_csv()
{
    std::string out = "id,label,title,source,quantity,edge_rule,overlapping,bands";
    out += csv_line_end;
    for (const BandSystemInfo& info : band_systems()) {
        for (const std::string_view text : {info.id, info.label, info.title, info.source,
                                            quantity_text(info.quantity), info.edge_rule}) {
            append_csv_field(out, text);
            out += ',';
        }
        out += truth(info.overlapping);
        out += ',';
        out += std::to_string(bands_of(info.system).size());
        out += csv_line_end;
    }
    return out;
}

std::string band_systems_json() { return json_array(band_systems(), system_json); }

std::string band_table_csv(BandSystem system)
{
    std::string out = "system,name,number,low,high,unit,low_included,high_included,informal,note";
    out += csv_line_end;
    for (const Band& band : bands_of(system)) {
        append_csv_field(out, band_system_info(band.system).id);
        out += ',';
        append_csv_field(out, band.name);
        out += ',';
        out += band.number > 0 ? std::to_string(band.number) : "";
        out += ',';
        out += shortest_number(band.low);
        out += ',';
        out += shortest_number(band.high);
        out += ',';
        append_csv_field(out, band.unit);
        out += ',';
        out += truth(band.low_included);
        out += ',';
        out += truth(band.high_included);
        out += ',';
        out += truth(band.informal);
        out += ',';
        append_csv_field(out, band.note);
        out += csv_line_end;
    }
    return out;
}

std::string band_table_json(BandSystem system) { return json_array(bands_of(system), band_json); }

}  // namespace tarnwick
