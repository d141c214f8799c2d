// SPDX-License-Identifier: MIT
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "catalogue/catalogue.h"
#include "chart/svg_numbers.h"
#include "tarnwick/data.h"
#include "text/json.h"

namespace tarnwick {

namespace {

constexpr char csv_line_end[] = "\r\n";

struct TextField {
    const char* key;
    std::string_view Region::*member;
};

struct NumberField {
    const char* key;
    double Region::*member;
};

// The record's fields in its own order: two texts, six bounds, four texts.
constexpr TextField leading_texts[] = {
    {"name", &Region::name},
    {"description", &Region::description},
};
constexpr NumberField bounds[] = {
    {"freq_min", &Region::freq_min},
    {"freq_max", &Region::freq_max},
    {"wavelength_min", &Region::wavelength_min},
    {"wavelength_max", &Region::wavelength_max},
    {"energy_min", &Region::energy_min},
    {"energy_max", &Region::energy_max},
};
constexpr TextField trailing_texts[] = {
    {"natural_sources", &Region::natural_sources},
    {"physical_properties", &Region::physical_properties},
    {"applications", &Region::applications},
    {"penetration", &Region::penetration},
};

const char* truth(bool value) { return value ? "true" : "false"; }

// Called where a constant cannot be made: not evaluable when compiled, so
// that the build fails there.
inline void a_catalogue_text_needs_an_escape() {}
inline void a_catalogue_number_beyond_the_constant_digits() {}

// 10^-23 to 10^-44 as the compiler reads them: each is the double nearest
// its power of ten.
constexpr double tiny_powers_of_ten[] = {
    1e-23, 1e-24, 1e-25, 1e-26, 1e-27, 1e-28, 1e-29, 1e-30, 1e-31, 1e-32, 1e-33,
    1e-34, 1e-35, 1e-36, 1e-37, 1e-38, 1e-39, 1e-40, 1e-41, 1e-42, 1e-43, 1e-44};

// Whether digits * 10^last reads as value, tested so that the double
// compared is the one nearest the decimal, as reading it gives: a product
// or quotient of two exact doubles, rounded once, or a literal.
constexpr bool decimal_reads_as(std::uint64_t digits, int last, double value)
{
    using svg_numbers_detail::exact_powers_of_ten;
    using svg_numbers_detail::exact_tens;
    const double whole = static_cast<double>(digits);  // below 10^15: exact
    if (last >= 0) {
        // digits * 10^k exact (digits * 5^k below 2^53; the 2^k is the
        // exponent's), then times 10^(last - k).
        std::uint64_t five_power = 1;
        for (int k = 0; k <= exact_tens && k <= last; ++k, five_power *= 5) {
            if (last - k <= exact_tens && digits <= (std::uint64_t{1} << 53) / five_power) {
                return whole * exact_powers_of_ten[k] * exact_powers_of_ten[last - k] == value;
            }
        }
        return false;
    }
    if (-last <= exact_tens) {
        return whole / exact_powers_of_ten[-last] == value;
    }
    return digits == 1 && -last - exact_tens - 1 < static_cast<int>(std::size(tiny_powers_of_ten)) &&
           tiny_powers_of_ten[-last - exact_tens - 1] == value;
}

// The shortest text of a bound, as std::to_chars writes it: put_shortest's
// where it can tell, else (a bound beyond 10^22 or below 10^-22, whose text
// is scientific) the fewest digits that decimal_reads_as finds.
constexpr char* put_constant_number(char* at, double value)
{
    if (value >= 1e-22 && value < 1e22) {
        return put_shortest(at, value);
    }
    for (int count = 1; count <= 15; ++count) {
        for (int last = -60; last <= 60; ++last) {
            // The digits near value / 10^last, from a power close enough.
            double power = 1.0;
            for (int step = 0; step < (last < 0 ? -last : last); ++step) {
                power *= 10.0;
            }
            const double scaled = last < 0 ? value * power : value / power;
            std::uint64_t lowest = 1;
            for (int digit = 1; digit < count; ++digit) {
                lowest *= 10;
            }
            if (!(scaled >= static_cast<double>(lowest) - 2 && scaled < 10.0 * static_cast<double>(lowest) + 2)) {
                continue;
            }
            const auto nearest = static_cast<std::uint64_t>(scaled + 0.5);
            for (std::uint64_t digits = nearest > 2 ? nearest - 2 : 1; digits <= nearest + 2; ++digits) {
                if (digits < lowest || digits >= 10 * lowest || digits % 10 == 0 ||
                    !decimal_reads_as(digits, last, value)) {
                    continue;
                }
                char text[16]{};
                svg_numbers_detail::put_whole_number(text, digits);
                *at++ = text[0];
                if (count > 1) {
                    *at++ = '.';
                    for (int digit = 1; digit < count; ++digit) {
                        *at++ = text[digit];
                    }
                }
                const int lead = last + count - 1;
                *at++ = 'e';
                *at++ = lead < 0 ? '-' : '+';
                const int magnitude = lead < 0 ? -lead : lead;
                if (magnitude < 10) {
                    *at++ = '0';
                }
                return svg_numbers_detail::put_whole_number(at, static_cast<std::uint64_t>(magnitude));
            }
        }
    }
    a_catalogue_number_beyond_the_constant_digits();
    return at;
}

// The catalogue's JSON made when compiled, from the table alone, as
// catalogue_json would write it with region_json at run time (a test holds
// the two to the same bytes): a start of --catalogue --json then copies
// 6 KB instead of escaping them and writing sixty numbers.
class ConstantJson {
public:
    static constexpr std::size_t capacity = 16 * 1024;

    constexpr void put(std::string_view piece)
    {
        for (const char c : piece) {
            text_[size_++] = c;
        }
    }
    constexpr void put_key(std::string_view key)
    {
        put_string(key);
        put(": ");
    }
    // The table's texts need no escape; one that did would fail the build
    // here (a call the compiler cannot evaluate) rather than have the
    // escapes written out twice.
    constexpr void put_string(std::string_view text)
    {
        for (const char c : text) {
            if (static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\') {
                a_catalogue_text_needs_an_escape();
            }
        }
        put("\"");
        put(text);
        put("\"");
    }
    constexpr void put_number(double value)
    {
        char digits[32]{};
        put({digits, static_cast<std::size_t>(put_constant_number(digits, value) - digits)});
    }
    constexpr void put_whole(int value)
    {
        char digits[16]{};
        put({digits, static_cast<std::size_t>(svg_numbers_detail::put_whole_number(
                         digits, static_cast<std::uint64_t>(value)) - digits)});
    }

    constexpr std::size_t size() const { return size_; }
    constexpr char operator[](std::size_t at) const { return text_[at]; }

private:
    char text_[capacity]{};
    std::size_t size_ = 0;
};

constexpr ConstantJson constant_catalogue_json()
{
    ConstantJson out;
    out.put("[\n");
    for (int index = 0; index < NUM_REGIONS; ++index) {
        const EMRegion& row = em_regions[index];
        const std::string_view texts[] = {row.name, row.description, row.natural_sources, row.physical_properties,
                                          row.applications, row.penetration};
        const double numbers[] = {row.freq_min,       row.freq_max,   row.wavelength_min,
                                  row.wavelength_max, row.energy_min, row.energy_max};
        out.put("  {");
        out.put_key("number");
        out.put_whole(index + 1);
        for (std::size_t field = 0; field < std::size(leading_texts); ++field) {
            out.put(", ");
            out.put_key(leading_texts[field].key);
            out.put_string(texts[field]);
        }
        for (std::size_t field = 0; field < std::size(bounds); ++field) {
            out.put(", ");
            out.put_key(bounds[field].key);
            out.put_number(numbers[field]);
        }
        for (std::size_t field = 0; field < std::size(trailing_texts); ++field) {
            out.put(", ");
            out.put_key(trailing_texts[field].key);
            out.put_string(texts[std::size(leading_texts) + field]);
        }
        out.put(", ");
        out.put_key("ionizing");
        out.put(is_ionizing(row) ? "true" : "false");
        out.put(index + 1 < NUM_REGIONS ? "},\n" : "}\n");
    }
    out.put("]\n");
    return out;
}

constexpr std::size_t catalogue_json_size = constant_catalogue_json().size();

constexpr std::array<char, catalogue_json_size> catalogue_json_bytes = [] {
    const ConstantJson json = constant_catalogue_json();
    std::array<char, catalogue_json_size> bytes{};
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        bytes[at] = json[at];
    }
    return bytes;
}();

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
    for (const Region& region : regions()) {
        out += std::to_string(region.number);
        for (const TextField& field : leading_texts) {
            out += ',';
            append_csv_field(out, region.*field.member);
        }
        for (const NumberField& field : bounds) {
            out += ',';
            out += shortest_number(region.*field.member);
        }
        for (const TextField& field : trailing_texts) {
            out += ',';
            append_csv_field(out, region.*field.member);
        }
        out += ',';
        out += truth(region.ionizing);
        out += csv_line_end;
    }
    return out;
}

std::string region_json(const Region& region)
{
    std::string out = "{";
    append_json_key(out, "number");
    out += std::to_string(region.number);
    for (const TextField& field : leading_texts) {
        out += ", ";
        append_json_key(out, field.key);
        append_json_string(out, region.*field.member);
    }
    for (const NumberField& field : bounds) {
        out += ", ";
        append_json_key(out, field.key);
        append_json_number(out, region.*field.member);
    }
    for (const TextField& field : trailing_texts) {
        out += ", ";
        append_json_key(out, field.key);
        append_json_string(out, region.*field.member);
    }
    out += ", ";
    append_json_key(out, "ionizing");
    out += truth(region.ionizing);
    out += '}';
    return out;
}

std::string catalogue_json() { return std::string(catalogue_json_bytes.data(), catalogue_json_bytes.size()); }

}  // namespace tarnwick
