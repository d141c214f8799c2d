// SPDX-License-Identifier: MIT
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "text/guide_texts.h"
#include "text/number_text.h"
#include "text/text_buffer.h"
#include "reports/region_report.h"
#include "tarnwick/console.h"
#include "tarnwick/reports.h"
#include "reports/report_file.h"
#include "catalogue/catalogue.h"
#include "platform/narrow.h"
#include "platform/whole_file.h"

namespace tarnwick {

namespace {

// The report written at a cursor straight into the buffer's free room:
// each literal is copied with its length known when compiled, and each
// number is written where it goes. A piece that does not fit goes after a
// flush, and through put() where even the whole capacity is too small for
// it (every buffer here holds the longest piece).
class ReportWriter {
public:
    explicit ReportWriter(TextBuffer& out) : out_(out) { take_room(); }
    ReportWriter(const ReportWriter&) = delete;
    ReportWriter& operator=(const ReportWriter&) = delete;
    ~ReportWriter() { out_.wrote(static_cast<std::size_t>(at_ - start_)); }

    template <std::size_t size>
    void literal(const char (&text)[size])
    {
        if (!make_room(size - 1)) {
            put_apart(std::string_view(text, size - 1));
            return;
        }
        std::memcpy(at_, text, size - 1);
        at_ += size - 1;
    }
    // A text of the table, NUL-terminated within its array.
    template <std::size_t size>
    void field(const char (&text)[size])
    {
        const std::size_t length = std::strlen(text);
        if (!make_room(length)) {
            put_apart(std::string_view(text, length));
            return;
        }
        std::memcpy(at_, text, length);
        at_ += length;
    }
    void scientific(double value)
    {
        if (!make_room(number_text_capacity)) {
            put_apart(scientific_text(value, 3));
            return;
        }
        at_ = write_scientific(at_, value, 3);
    }
    void fixed(double value)
    {
        if (!make_room(number_text_capacity)) {
            put_apart(fixed_text(value, 3));
            return;
        }
        at_ = write_fixed(at_, value, 3);
    }
    void integer(int value)
    {
        if (!make_room(number_text_capacity)) {
            put_apart(integer_text(value));
            return;
        }
        at_ = std::to_chars(at_, at_ + number_text_capacity, value).ptr;
    }

private:
    void take_room()
    {
        start_ = at_ = out_.room();
        end_ = at_ + out_.room_size();
    }
    bool make_room(std::size_t count)
    {
        if (count <= static_cast<std::size_t>(end_ - at_)) {
            return true;
        }
        out_.wrote(static_cast<std::size_t>(at_ - start_));
        out_.flush();
        take_room();
        return count <= static_cast<std::size_t>(end_ - at_);
    }
    void put_apart(std::string_view text)
    {
        out_.wrote(static_cast<std::size_t>(at_ - start_));
        out_.put(text);
        take_room();
    }

    TextBuffer& out_;
    char* start_ = nullptr;
    char* at_ = nullptr;
    char* end_ = nullptr;
};

}  // namespace

#define RULE TARNWICK_RULE_LINE

void write_region_report_text(TextBuffer& out, int index)
{
    const EMRegion& region = em_regions[index];
    ReportWriter report(out);
    report.literal(RULE "      ELECTROMAGNETIC SPECTRUM - DETAILED REGION REPORT\n" RULE
                        "Generated: Electromagnetic Spectrum Guide (C90)\n" RULE "\n"
                        "REGION: ");
    report.field(region.name);
    report.literal("\n" RULE "\n"
                   "DESCRIPTION:\n");
    report.field(region.description);
    report.literal("\n\n"
                   "FREQUENCY INFORMATION:\n"
                   "  Minimum Frequency: ");
    report.scientific(region.freq_min);
    report.literal(" Hz\n"
                   "  Maximum Frequency: ");
    report.scientific(region.freq_max);
    report.literal(" Hz\n"
                   "  Frequency Range:   ");
    report.scientific(region.freq_min);
    report.literal(" - ");
    report.scientific(region.freq_max);
    report.literal(" Hz\n"
                   "\n"
                   "WAVELENGTH INFORMATION:\n"
                   "  Minimum Wavelength: ");
    report.scientific(region.wavelength_min);
    report.literal(" meters\n"
                   "  Minimum (nm):       ");
    report.fixed(region.wavelength_min * 1.0e9);
    report.literal(" nm\n"
                   "  Minimum (um):       ");
    report.scientific(region.wavelength_min * 1.0e6);
    report.literal(" um\n"
                   "\n"
                   "  Maximum Wavelength: ");
    report.scientific(region.wavelength_max);
    report.literal(" meters\n"
                   "  Maximum (mm):       ");
    report.fixed(region.wavelength_max * 1000.0);
    report.literal(" mm\n"
                   "  Maximum (km):       ");
    report.scientific(region.wavelength_max * 0.001);
    report.literal(" km\n"
                   "\n"
                   "ENERGY INFORMATION:\n"
                   "  Minimum Energy: ");
    report.scientific(region.energy_min);
    report.literal(" eV\n"
                   "  Maximum Energy: ");
    report.scientific(region.energy_max);
    report.literal(" eV\n"
                   "  Energy Range:   ");
    report.scientific(region.energy_min);
    report.literal(" - ");
    report.scientific(region.energy_max);
    report.literal(" eV\n"
                   "\n"
                   "IONIZATION STATUS:\n");
    if (is_ionizing(region)) {
        report.literal("  This region is IONIZING (energy > 3 eV)\n"
                       "  WARNING: Can ionize atoms and molecules, potential for biological damage\n");
    } else {
        report.literal("  This region is NON-IONIZING (energy < 3 eV)\n"
                       "  Generally considered safe for most applications\n");
    }
    report.literal("\n"
                   "NATURAL SOURCES:\n"
                   "  ");
    report.field(region.natural_sources);
    report.literal("\n"
                   "\n"
                   "PHYSICAL PROPERTIES:\n"
                   "  ");
    report.field(region.physical_properties);
    report.literal("\n"
                   "\n"
                   "APPLICATIONS:\n"
                   "  ");
    report.field(region.applications);
    report.literal("\n"
                   "\n"
                   "PENETRATION CHARACTERISTICS:\n"
                   "  ");
    report.field(region.penetration);
    report.literal("\n"
                   "\n"
                   "CONVERSION REFERENCE FOR THIS REGION:\n"
                   "  Minimum frequency to wavelength:  ");
    report.scientific(frequency_to_wavelength(region.freq_max));
    report.literal(" meters\n"
                   "  Maximum frequency to wavelength: ");
    report.scientific(frequency_to_wavelength(region.freq_min));
    report.literal(" meters\n"
                   "  Minimum wavelength to frequency: ");
    report.scientific(wavelength_to_frequency(region.wavelength_max));
    report.literal(" Hz\n"
                   "  Maximum wavelength to frequency: ");
    report.scientific(wavelength_to_frequency(region.wavelength_min));
    report.literal(" Hz\n"
                   "  Minimum energy to frequency:     ");
    report.scientific(energy_ev_to_frequency(region.energy_min));
    report.literal(" Hz\n"
                   "  Maximum energy to frequency:     ");
    report.scientific(energy_ev_to_frequency(region.energy_max));
    report.literal(" Hz\n"
                   "\n"
                   "POSITION IN EM SPECTRUM:\n"
                   "  Rank (1=lowest frequency): ");
    report.integer(index + 1);
    report.literal(" of ");
    report.integer(NUM_REGIONS);
    report.literal("\n"
                   "  Frequency rank: ");
    report.integer(index + 1);
    report.literal(" (1=lowest)\n");
    if (index > 0) {
        report.literal("  Lower energy region: ");
        report.field(em_regions[index - 1].name);
        report.literal("\n");
    }
    if (index < NUM_REGIONS - 1) {
        report.literal("  Higher energy region: ");
        report.field(em_regions[index + 1].name);
        report.literal("\n");
    }
    report.literal("\n" RULE "REFERENCE CONSTANTS:\n" RULE
                   "Speed of Light (c):        3.0 x 10^8 m/s\n"
                   "Planck's Constant (h):     6.62607 x 10^-34 J*s\n"
                   "Elementary Charge (e):     1.602 x 10^-19 C\n"
                   "Avogadro's Number (NA):    6.022 x 10^23 mol^-1\n"
                   "Boltzmann Constant (k):    1.380649 x 10^-23 J/K\n"
                   "\n" RULE "END OF REPORT\n" RULE);
}

#undef RULE

void rewrite_report_path(char* path)
{
    // The three bytes as bits of one mask: one test a byte.
    constexpr std::uint64_t rewritten = (1ull << ' ') | (1ull << '(') | (1ull << ')');
    for (char* c = path; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte < 64 && ((rewritten >> byte) & 1u) != 0) {
            *c = '_';
        }
    }
}

ReportOutcome write_region_report(char* path, int index)
{
    if (index < 0 || index >= NUM_REGIONS) {
        std::puts("Invalid region index.");
        return {ReportOutcome::no_such_region, 0};
    }
    char empty_path[] = "";
    if (path == nullptr) {
        path = empty_path;
    }
    rewrite_report_path(path);
    switch (write_whole_file(path, [index](TextBuffer& text) { write_region_report_text(text, index); })) {
    case WholeFile::not_created: {
        const int reason = errno;
        print_result_line(stdout, "Error: Could not create file '", path, "'\n");
        return {ReportOutcome::open_failed, reason};
    }
    case WholeFile::not_written: {
        const int reason = errno;
        print_result_line(stdout, "Error: Could not write file '", path, "'\n");
        return {ReportOutcome::write_failed, reason};
    }
    case WholeFile::written:
        break;
    }
    print_result_line(stdout, "Report successfully created: ", path, "\n");
    return {ReportOutcome::written, 0};
}

std::string region_report_text(const Region& region)
{
    std::string text;
    if (region.number >= 1 && region.number <= NUM_REGIONS) {
        TextBuffer out(text);
        write_region_report_text(out, region.number - 1);
    }
    return text;
}

std::string report_path_for(std::string_view path)
{
    std::string rewritten(path);
    rewrite_report_path(rewritten.data());
    return rewritten;
}

ReportOutcome write_region_report_file(int index, const char* path)
{
    switch (write_whole_file(path, [index](TextBuffer& text) { write_region_report_text(text, index); })) {
    case WholeFile::not_created:
        return {ReportOutcome::open_failed, errno};
    case WholeFile::not_written:
        return {ReportOutcome::write_failed, errno};
    case WholeFile::written:
        break;
    }
    return {ReportOutcome::written, 0};
}

ReportOutcome write_region_report_file(std::string_view region_name, const std::string& path)
{
    const std::optional<Region> region = find_region(region_name);
    if (!region) {
        return {ReportOutcome::no_such_region, 0};
    }
    NarrowCopy copy;
    const char* const narrow_path = narrow_path_of(path, copy);
    if (narrow_path == nullptr) {
        return {ReportOutcome::open_failed, errno};
    }
    return write_region_report_file(region->number - 1, narrow_path);
}

}  // namespace tarnwick
