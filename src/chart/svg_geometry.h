// SPDX-License-Identifier: MIT
// Where the SVG chart draws things and in which colours: the drawing's own
// layout, which its tests read back from the document.
#ifndef TARNWICK_CHART_SVG_GEOMETRY_H
#define TARNWICK_CHART_SVG_GEOMETRY_H

namespace tarnwick {

// Where the SVG draws things, in its user units (pixels at scale 1).
struct SvgGeometry {
    double width;
    double height;
    double band_top(int lane) const;       // top of the lane's band
    double band_bottom(int lane) const;    // bottom of the lane's band
    double plot_x(double position) const;  // position 0..1 along the chart
};
SvgGeometry chart_svg_geometry();

// The SVG palette (Okabe-Ito colours), as "#rrggbb".
inline constexpr char svg_colour_non_ionizing[] = "#0072B2";
inline constexpr char svg_colour_ionizing[] = "#D55E00";
inline constexpr char svg_colour_threshold[] = "#000000";
inline constexpr char svg_colour_marker[] = "#CC79A7";

}  // namespace tarnwick

#endif
