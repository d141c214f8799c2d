// The Python module tarnwick: the library's C++ API as Python objects. Every
// figure, text and rule is the library's; this file only converts between
// Python and C++ values, and releases the GIL around the work on arrays.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tarnwick/spectrum.h"

namespace py = pybind11;

namespace {

// Raised as tarnwick.ValueParseError, a ValueError.
struct ValueParseFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void raise_no_region(const std::string& name)
{
    PyErr_SetString(PyExc_LookupError, ("no region matches '" + name + "'").c_str());
    throw py::error_already_set();
}

// A name or path with a NUL inside would be cut there by the C functions
// underneath; refused as open() refuses it.
void refuse_nul(std::string_view text)
{
    if (text.find('\0') != std::string_view::npos) {
        throw py::value_error("embedded null character");
    }
}

tarnwick::Constants constants_of(bool exact)
{
    return exact ? tarnwick::Constants::exact : tarnwick::Constants::reference;
}

tarnwick::Unit unit_or_raise(const std::string& symbol)
{
    const std::optional<tarnwick::Unit> unit = tarnwick::parse_unit(symbol);
    if (!unit) {
        throw py::value_error("unknown unit '" + symbol + "'; " + std::string(tarnwick::accepted_units_text()));
    }
    return *unit;
}

std::string quoted(std::string_view text)
{
    return py::repr(py::str(std::string(text))).cast<std::string>();
}

std::string region_repr(const tarnwick::Region& region)
{
    return "Region(" + std::to_string(region.number) + ", " + quoted(region.name) + ")";
}

// A value's answer, immutable once made.
struct Value {
    tarnwick::ValueAnswer answer;
};

Value value_of_text(const std::string& text, bool exact)
{
    const tarnwick::ValueParse parse = tarnwick::parse_value(text);
    if (!parse.ok) {
        throw ValueParseFailure(parse.error);
    }
    tarnwick::ValueAnswer answer = tarnwick::answer_value(text, parse.value, constants_of(exact));
    if (!answer.representable) {
        throw ValueParseFailure(tarnwick::out_of_range_text(text));
    }
    return Value{std::move(answer)};
}

py::tuple regions_tuple(const std::vector<int>& indices)
{
    py::tuple tuple(indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i) {
        tuple[i] = py::cast(*tarnwick::region(indices[i] + 1));
    }
    return tuple;
}

std::string value_repr(const Value& value)
{
    const tarnwick::ValueAnswer& a = value.answer;
    std::string names;
    for (const int index : a.regions) {
        names += quoted(tarnwick::region(index + 1)->name) + ", ";
    }
    if (a.regions.size() == 1) {
        names.pop_back();
    } else if (!names.empty()) {
        names.resize(names.size() - 2);
    }
    return "Value(" + quoted(a.query) + ", quantity='" + tarnwick::quantity_name(a.quantity) + "', constants='" +
           tarnwick::constants_name(a.constants) + "', frequency_hz=" + tarnwick::shortest_number(a.frequency_hz) +
           ", regions=(" + names + "))";
}

// The chart of the catalogue with its mark, and its SVG document.
struct Chart {
    std::optional<std::string> mark;
    tarnwick::Chart chart;
    std::string svg;
};

Chart make_chart(const std::optional<std::string>& mark)
{
    tarnwick::ChartResult result;
    {
        py::gil_scoped_release unlocked;
        result = tarnwick::chart_with_mark(mark);
    }
    if (!result.ok) {
        throw ValueParseFailure(result.error);
    }
    Chart chart{mark, std::move(result.chart), {}};
    py::gil_scoped_release unlocked;
    chart.svg = tarnwick::render_chart_svg(chart.chart);
    return chart;
}

// Any real array or sequence of numbers as contiguous doubles (a copy only
// where the dtype or the layout needs one), and whether it came as a scalar.
using DoubleArray = py::array_t<double, py::array::c_style | py::array::forcecast>;

struct Values {
    DoubleArray array;
    bool scalar;
};

Values values_of(const py::handle& x)
{
    const py::module_ numpy = py::module_::import("numpy");
    const bool given_array = py::isinstance<py::array>(x);
    const py::array array = numpy.attr("asarray")(x);
    const char kind = array.dtype().kind();
    if (kind != 'b' && kind != 'i' && kind != 'u' && kind != 'f') {
        throw py::type_error("expected real numbers, not an array of dtype " +
                             py::str(array.dtype()).cast<std::string>());
    }
    const bool scalar = !given_array && array.ndim() == 0;
    if (scalar && kind == 'b') {
        throw py::type_error("a value is a number, not a bool");
    }
    return Values{DoubleArray::ensure(array), scalar};
}

std::vector<py::ssize_t> shape_of(const py::array& array)
{
    return std::vector<py::ssize_t>(array.shape(), array.shape() + array.ndim());
}

py::object convert(const py::handle& x, const std::string& from, const std::string& to, bool exact)
{
    const tarnwick::Unit from_unit = unit_or_raise(from);
    const tarnwick::Unit to_unit = unit_or_raise(to);
    const Values values = values_of(x);
    py::array_t<double> out(shape_of(values.array));
    const double* in = values.array.data();
    double* result = out.mutable_data();
    const auto count = static_cast<std::size_t>(values.array.size());
    {
        py::gil_scoped_release unlocked;
        tarnwick::convert_values(in, count, from_unit, to_unit, constants_of(exact), result);
    }
    if (values.scalar) {
        return py::float_(*result);
    }
    return out;
}

py::array_t<bool> holds(const py::handle& x, const std::string& unit_symbol, bool exact)
{
    const tarnwick::Unit unit = unit_or_raise(unit_symbol);
    const Values values = values_of(x);
    std::vector<py::ssize_t> shape = shape_of(values.array);
    shape.push_back(tarnwick::NUM_REGIONS);
    py::array_t<bool> out(shape);
    const double* in = values.array.data();
    bool* result = out.mutable_data();
    const auto count = static_cast<std::size_t>(values.array.size());
    {
        py::gil_scoped_release unlocked;
        tarnwick::regions_holding_values(in, count, unit, constants_of(exact), result);
    }
    return out;
}

void write_report(const std::string& region_name, const py::object& path)
{
    // The path's bytes as the file system takes them, whatever its encoding.
    const py::object encoded = py::module_::import("os").attr("fsencode")(path);
    const std::string bytes = encoded.cast<std::string>();
    refuse_nul(region_name);
    refuse_nul(bytes);
    tarnwick::ReportOutcome status{};
    {
        py::gil_scoped_release unlocked;
        status = tarnwick::write_region_report_file(region_name, bytes);
    }
    switch (status.kind) {
    case tarnwick::ReportOutcome::written:
        return;
    case tarnwick::ReportOutcome::no_such_region:
        raise_no_region(region_name);
    case tarnwick::ReportOutcome::open_failed:
    case tarnwick::ReportOutcome::write_failed:
        break;
    }
    // OSError(errno, strerror, filename): Python picks the subclass
    // (FileNotFoundError, PermissionError...) from the errno.
    errno = status.error_number;
    PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, path.ptr());
    throw py::error_already_set();
}

tarnwick::Region region_by_key(const py::handle& key)
{
    if (py::isinstance<py::bool_>(key)) {
        throw py::type_error("a region is a number or a name, not a bool");
    }
    if (py::isinstance<py::int_>(key)) {
        // Any int: one beyond a C long long is a number of no region too.
        int overflow = 0;
        const long long number = PyLong_AsLongLongAndOverflow(key.ptr(), &overflow);
        const bool in_int = overflow == 0 && number >= -2147483647LL && number <= 2147483647LL;
        const std::optional<tarnwick::Region> found =
            in_int ? tarnwick::region(static_cast<int>(number)) : std::nullopt;
        if (!found) {
            raise_no_region(py::str(key).cast<std::string>());
        }
        return *found;
    }
    if (py::isinstance<py::str>(key)) {
        const std::string name = key.cast<std::string>();
        refuse_nul(name);
        const std::optional<tarnwick::Region> found = tarnwick::resolve_region(name);
        if (!found) {
            raise_no_region(name);
        }
        return *found;
    }
    throw py::type_error("a region is a number or a name");
}

}  // namespace

PYBIND11_MODULE(tarnwick, m)
{
    m.doc() =
        "The electromagnetic spectrum's ten regions, values typed with their unit and their answers, "
        "conversions on numpy arrays, the chart and the region reports: the tarnwick library's C++ API.";
    m.attr("__version__") = std::string(tarnwick::library_version());

    py::register_exception<ValueParseFailure>(m, "ValueParseError", PyExc_ValueError);
    m.attr("ValueParseError").attr("__doc__") =
        "A value that cannot be read or whose conversions overflow; the message is the command line's.";

    py::class_<tarnwick::Region>(m, "Region",
                                 "One region of the catalogue, immutable: every stored field and the ionizing flag. "
                                 "Frequencies in Hz, wavelengths in m, energies in eV.")
        .def_property_readonly("number", [](const tarnwick::Region& r) { return r.number; },
                               "1..10 in the catalogue's order of rising frequency")
        .def_property_readonly("name", [](const tarnwick::Region& r) { return std::string(r.name); })
        .def_property_readonly("description", [](const tarnwick::Region& r) { return std::string(r.description); })
        .def_property_readonly("freq_min", [](const tarnwick::Region& r) { return r.freq_min; }, "Hz")
        .def_property_readonly("freq_max", [](const tarnwick::Region& r) { return r.freq_max; }, "Hz")
        .def_property_readonly("wavelength_min", [](const tarnwick::Region& r) { return r.wavelength_min; },
                               "m, as stored")
        .def_property_readonly("wavelength_max", [](const tarnwick::Region& r) { return r.wavelength_max; },
                               "m, as stored")
        .def_property_readonly("energy_min", [](const tarnwick::Region& r) { return r.energy_min; }, "eV, as stored")
        .def_property_readonly("energy_max", [](const tarnwick::Region& r) { return r.energy_max; }, "eV, as stored")
        .def_property_readonly("natural_sources",
                               [](const tarnwick::Region& r) { return std::string(r.natural_sources); })
        .def_property_readonly("physical_properties",
                               [](const tarnwick::Region& r) { return std::string(r.physical_properties); })
        .def_property_readonly("applications", [](const tarnwick::Region& r) { return std::string(r.applications); })
        .def_property_readonly("penetration", [](const tarnwick::Region& r) { return std::string(r.penetration); })
        .def_property_readonly("ionizing", [](const tarnwick::Region& r) { return r.ionizing; },
                               "lowest photon energy strictly above 3 eV")
        .def("to_dict", [](const tarnwick::Region& r) {
                return py::module_::import("json").attr("loads")(tarnwick::region_json(r));
            }, "The region as --details N --json gives it.")
        .def("page", [](const tarnwick::Region& r) { return tarnwick::region_page_text(r); },
             "The region's page, as the detail screen prints it.")
        .def("report", [](const tarnwick::Region& r) { return tarnwick::region_report_text(r); },
             "The region's detailed report, as a report file holds it.")
        .def("__eq__", [](const tarnwick::Region& a, const py::object& b) -> py::object {
                if (!py::isinstance<tarnwick::Region>(b)) {
                    return py::reinterpret_borrow<py::object>(Py_NotImplemented);
                }
                return py::bool_(a.number == b.cast<const tarnwick::Region&>().number);
            })
        .def("__hash__", [](const tarnwick::Region& r) { return py::hash(py::int_(r.number)); })
        .def("__repr__", &region_repr);

    py::class_<Value>(m, "Value",
                      "The answer to one value, immutable: the value in every quantity and the regions that hold "
                      "its frequency. Made by tarnwick.value().")
        .def_property_readonly("query", [](const Value& v) { return v.answer.query; }, "the value as typed")
        .def_property_readonly("quantity", [](const Value& v) { return tarnwick::quantity_name(v.answer.quantity); },
                               "'frequency', 'wavelength', 'energy' or 'wavenumber'")
        .def_property_readonly("constants",
                               [](const Value& v) { return tarnwick::constants_name(v.answer.constants); },
                               "'reference' or 'exact'")
        .def_property_readonly("wavelength_m", [](const Value& v) { return v.answer.wavelength_m; })
        .def_property_readonly("frequency_hz", [](const Value& v) { return v.answer.frequency_hz; })
        .def_property_readonly("energy_ev", [](const Value& v) { return v.answer.energy_ev; })
        .def_property_readonly("energy_j", [](const Value& v) { return v.answer.energy_j; })
        .def_property_readonly("wavenumber_per_cm", [](const Value& v) { return v.answer.wavenumber_per_cm; })
        .def_property_readonly("regions", [](const Value& v) { return regions_tuple(v.answer.regions); },
                               "tuple of Region, catalogue order")
        .def("to_dict", [](const Value& v) {
                return py::module_::import("json").attr("loads")(tarnwick::value_answer_json(v.answer));
            }, "The answer as --value ... --json gives it.")
        .def("in_unit", [](const Value& v, const std::string& unit) {
                return tarnwick::answer_in_unit(v.answer, unit_or_raise(unit));
            }, py::arg("unit"), "The answer's figure in any unit, as --to gives it.")
        .def("__str__", [](const Value& v) { return tarnwick::value_answer_text(v.answer); })
        .def("__repr__", &value_repr);

    m.def("value", [](const std::string& text, bool exact) { return value_of_text(text, exact); },
          py::arg("text"), py::kw_only(), py::arg("exact") = false,
          "The answer to a value typed with its unit (\"500 nm\", \"13.6eV\"); exact=True for the SI "
          "constants. Raises ValueParseError.");
    m.def("value", [](const py::handle& number_object, const std::string& unit, bool exact) {
            if (py::isinstance<py::bool_>(number_object) ||
                py::isinstance(number_object, py::module_::import("numpy").attr("bool_"))) {
                throw py::type_error("a value is a number, not a bool");
            }
            if (!PyFloat_Check(number_object.ptr()) && !PyIndex_Check(number_object.ptr()) &&
                !py::isinstance(number_object, py::module_::import("numpy").attr("floating"))) {
                throw py::type_error("a value is a number");
            }
            const double number = py::float_(py::reinterpret_borrow<py::object>(number_object));
            return value_of_text(tarnwick::shortest_number(number) + " " + unit, exact);
        }, py::arg("number"), py::arg("unit"), py::kw_only(), py::arg("exact") = false,
        "The answer to a number in a unit: value(500, \"nm\").");

    m.def("regions", [] {
            const auto all = tarnwick::regions();
            py::tuple tuple(all.size());
            for (std::size_t i = 0; i < all.size(); ++i) {
                tuple[i] = py::cast(all[i]);
            }
            return tuple;
        }, "The ten regions, in catalogue order.");
    m.def("region", &region_by_key, py::arg("key"),
          "Region by number 1..10, or by name as the report's lookup finds it (\"uv\" is Ultraviolet). "
          "Raises LookupError when none matches.");

    m.def("convert", &convert, py::arg("x"), py::arg("from_unit"), py::arg("to_unit"), py::kw_only(),
          py::arg("exact") = false,
          "x in from_unit as a number of to_unit (\"nm\" to \"THz\"): a float for a number, an array of the same "
          "shape for an array or a list. NaN for a value that is not positive and finite or does not convert.");
    m.def("holds", &holds, py::arg("x"), py::arg("unit"), py::kw_only(), py::arg("exact") = false,
          "Which regions hold each value of x in unit: a bool array of shape x.shape + (10,), the last axis "
          "in catalogue order. A value that does not convert is held by none.");

    py::class_<Chart>(m, "Chart", "The chart of the catalogue, immutable, with an optional value marked.")
        .def(py::init(&make_chart), py::arg("mark") = py::none(),
             "mark: a value with its unit (\"500 nm\"), or None. Raises ValueParseError.")
        .def_property_readonly("mark", [](const Chart& c) { return c.mark; })
        .def_property_readonly("svg", [](const Chart& c) { return c.svg; }, "the chart as an SVG 1.1 document")
        .def("text", [](const Chart& c, int columns, bool color) {
                if (columns < tarnwick::chart_min_columns || columns > tarnwick::chart_max_columns) {
                    throw py::value_error("columns must be from " + std::to_string(tarnwick::chart_min_columns) +
                                          " to " + std::to_string(tarnwick::chart_max_columns));
                }
                py::gil_scoped_release unlocked;
                return tarnwick::render_chart_text(c.chart, columns, color);
            }, py::arg("columns") = tarnwick::chart_default_columns, py::arg("color") = false,
            "The chart as terminal text, at most `columns` wide; ANSI colours with color=True.")
        .def("_repr_svg_", [](const Chart& c) { return c.svg; })
        .def("__repr__", [](const Chart& c) {
                return std::string("Chart(mark=") + (c.mark ? quoted(*c.mark) : std::string("None")) + ")";
            });

    m.def("write_report", &write_report, py::arg("region_name"), py::arg("path"),
          "Writes the report on the region that region_name names to path, replacing the file whole. Raises "
          "LookupError when no region matches, OSError with the errno when the file cannot be written.");
}
