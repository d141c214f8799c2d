#include "query/catalogue_data.h"

#include "query/json.h"
#include "tarnwick/tarnwick.h"

namespace tarnwick::host {

namespace {

constexpr char csv_line_end[] = "\r\n";

struct TextField {
    const char* key;
    const char* (*of)(const EMRegion&);
};

struct NumberField {
    const char* key;
    double EMRegion::*member;
};

// The record's fields in its own order: two texts, six bounds, four texts.
constexpr TextField leading_texts[] = {
    {"name", [](const EMRegion& r) -> const char* { return r.name; }},
    {"description", [](const EMRegion& r) -> const char* { return r.description; }},
};
constexpr NumberField bounds[] = {
    {"freq_min", &EMRegion::freq_min},
    {"freq_max", &EMRegion::freq_max},
    {"wavelength_min", &EMRegion::wavelength_min},
    {"wavelength_max", &EMRegion::wavelength_max},
    {"energy_min", &EMRegion::energy_min},
    {"energy_max", &EMRegion::energy_max},
};
constexpr TextField trailing_texts[] = {
    {"natural_sources", [](const EMRegion& r) -> const char* { return r.natural_sources; }},
    {"physical_properties", [](const EMRegion& r) -> const char* { return r.physical_properties; }},
    {"applications", [](const EMRegion& r) -> const char* { return r.applications; }},
    {"penetration", [](const EMRegion& r) -> const char* { return r.penetration; }},
};

const char* truth(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string catalogue_csv()
{
    std::string out = "number";
    for (const TextField& field : leading_texts) {
        out += ',';
        out += field.key;
    }
    for (const NumberField& field : bounds) {
        out += ',';
        out += field.key;
    }
    for (const TextField& field : trailing_texts) {
        out += ',';
        out += field.key;
    }
    out += ",ionizing";
    out += csv_line_end;
    for (int index = 0; index < NUM_REGIONS; ++index) {
        const EMRegion& region = em_regions[index];
        out += std::to_string(index + 1);
        for (const TextField& field : leading_texts) {
            out += ',';
            append_csv_field(out, field.of(region));
        }
        for (const NumberField& field : bounds) {
            out += ',';
            out += shortest_number(region.*field.member);
        }
        for (const TextField& field : trailing_texts) {
            out += ',';
            append_csv_field(out, field.of(region));
        }
        out += ',';
        out += truth(is_ionizing(region));
        out += csv_line_end;
    }
    return out;
}

std::string region_json(int index)
{
    const EMRegion& region = em_regions[index];
    std::string out = "{";
    append_json_key(out, "number");
    out += std::to_string(index + 1);
    for (const TextField& field : leading_texts) {
        out += ", ";
        append_json_key(out, field.key);
        append_json_string(out, field.of(region));
    }
    for (const NumberField& field : bounds) {
        out += ", ";
        append_json_key(out, field.key);
        append_json_number(out, region.*field.member);
    }
    for (const TextField& field : trailing_texts) {
        out += ", ";
        append_json_key(out, field.key);
        append_json_string(out, field.of(region));
    }
    out += ", ";
    append_json_key(out, "ionizing");
    out += truth(is_ionizing(region));
    out += '}';
    return out;
}

std::string catalogue_json()
{
    std::string out = "[\n";
    for (int index = 0; index < NUM_REGIONS; ++index) {
        out += "  ";
        out += region_json(index);
        out += index + 1 < NUM_REGIONS ? ",\n" : "\n";
    }
    out += "]\n";
    return out;
}

}  // namespace tarnwick::host
