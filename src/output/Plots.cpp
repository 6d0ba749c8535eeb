#include "output/Plots.h"

#include <algorithm>
#include <cstdlib>

#include "model/Messages.h"
#include "model/NumberText.h"
#include "output/ResultTables.h"
#include "output/ShownUnits.h"

namespace brookpass {
namespace {

// Room between a text and the text it keeps clear of, plot units.
constexpr double TextGap = 10;

// The profile of discharge q in data terms: the barrel, the depth lines and
// the water surface, shared by the screen and the printed plot.
struct ProfileFrame {
    ProfAxes axes;
    const PlotLines& lines;
    double offset = 0;  // added to every y: the half of a printed page
    double x(double d) const { return ProfMapX(axes, d); }
    double y(double z) const { return ProfMapY(axes, z) + offset; }
};

void DrawBarrel(DrawSurface& s, const ProfileFrame& f, const Project& p) {
    const double l = p.CulvLength;
    s.SetLineWidth(f.lines.barrel);
    s.SetLineStyle(LineStyle::Solid);
    s.SetColour(colours::Black);
    s.Line(f.x(0), f.y(p.DsInvertEl), f.x(l), f.y(p.UsInvertEl));
    s.Line(f.x(l), f.y(p.UsInvertEl), f.x(l), f.y(p.UsInvertEl + p.Rise));
    s.Line(f.x(l), f.y(p.UsInvertEl + p.Rise), f.x(0), f.y(p.DsInvertEl + p.Rise));
    s.Line(f.x(0), f.y(p.DsInvertEl + p.Rise), f.x(0), f.y(p.DsInvertEl));
}

// The normal-depth (dashed green) and critical-depth (dotted red) lines
// parallel to the invert, each with its legend sample.
void DrawDepthLines(DrawSurface& s, const ProfileFrame& f, const Project& p, const RunResults& r,
                    int q, double legendTop) {
    const double l = p.CulvLength;
    s.SetLineWidth(f.lines.depthLines);
    s.SetLineStyle(LineStyle::Dashed);
    s.SetColour(colours::Green);
    s.Line(f.x(0), f.y(p.DsInvertEl + r[q].normalDepth), f.x(l),
           f.y(p.UsInvertEl + r[q].normalDepth));
    s.Line(825, legendTop + 40, 855, legendTop + 40);
    s.SetLineStyle(LineStyle::Dotted);
    s.SetColour(colours::Maroon);
    s.Line(f.x(0), f.y(p.DsInvertEl + r[q].criticalDepth), f.x(l),
           f.y(p.UsInvertEl + r[q].criticalDepth));
    s.Line(825, legendTop + 90, 855, legendTop + 90);
}

void DrawWaterSurface(DrawSurface& s, const ProfileFrame& f, const Project& p, const RunResults& r,
                      int q) {
    const auto point = [&](int i) {
        const double x = r[q].profile.x[i];
        return std::pair{f.x(x), f.y(p.DsInvertEl + x * r[q].slope + r[q].profile.y[i])};
    };
    s.SetLineWidth(f.lines.waterSurface);
    s.SetLineStyle(LineStyle::Solid);
    for (int i = 2; i <= r[q].profile.count; ++i) {
        const auto [x1, y1] = point(i - 1);
        const auto [x2, y2] = point(i);
        s.Line(x1, y1, x2, y2);
    }
}

TextBox BoxOf(DrawSurface& s, double left, double top, const std::string& text) {
    return {left, top, left + s.TextWidth(text), top + s.TextHeight(text)};
}

// The left edge of a text moved right, where needed, so that it overprints
// none of the texts whose rows it shares.
double LeftClearOf(const std::vector<TextBox>& taken, const TextBox& text) {
    double left = text.left;
    for (const TextBox& other : taken) {
        if (text.top < other.bottom && other.top < text.bottom) {
            left = std::max(left, other.right + TextGap);
        }
    }
    return left;
}

// Where the headwater's value goes: where the layout puts it, unless that
// overprints an elevation label or their title; then right of them, and
// where that would run it into the inlet face (the line would cross its
// digits), just downstream of the face instead.
double HeadValueLeft(const std::vector<TextBox>& column, const TextBox& value, double inletX) {
    const double left = LeftClearOf(column, value);
    if (left != value.left && left + (value.right - value.left) > inletX - TextGap) {
        return std::max(left, inletX + TextGap);
    }
    return left;
}

// The points of a rating curve in order of discharge, with its axes.
struct RatingSeries {
    int n = 0;
    SeriesArray q{}, v{};
    RatAxes axes;
};

RatingSeries RatingPoints(const Project& p, const RunResults& r, Quantity k) {
    RatingSeries s;
    s.n = p.NumQ;
    for (int i = 1; i <= s.n; ++i) {
        s.v[i] = RatingValue(p, r, k, i);
        s.q[i] = p.Discharge[i];
    }
    SortPairs(s.n, s.q, s.v);
    s.axes.RatAxisQMax = s.q[s.n];
    s.axes.RatAxisYMax = SeriesMax(s.n, s.v);
    s.axes.RatAxisYMin = SeriesMin(s.n, s.v);
    ScaleRatingY(s.axes);
    ScaleRatingQ(s.axes);
    return s;
}

// The points of the project and the run (SI) in the units given, scaled on
// the numbers shown.
RatingSeries RatingPointsInUnits(const Project& siProject, const RunResults& siResults, Quantity k,
                                 UnitSystem units) {
    const ShownRun shown(siProject, siResults, units);
    return RatingPoints(*shown.project, *shown.results, k);
}

// The markers lie above everything else, each centred on its point.
RatingMarkers DrawRatingMarkers(DrawSurface& s, const RatingSeries& c, Colour colour,
                                const PlotLines& lines) {
    RatingMarkers markers{};
    s.SetLineWidth(lines.ratingCurve);
    s.SetLineStyle(LineStyle::Solid);
    for (int i = 1; i <= c.n; ++i) {
        RatingMarker& m = markers[i - 1];
        m.visible = true;
        m.left = RatMapX(c.axes, c.q[i]) - m.size / 2;
        m.top = RatMapY(c.axes, c.v[i]) - m.size / 2;
        s.CircleOutline(m.left + m.size / 2, m.top + m.size / 2, m.size, colour);
    }
    return markers;
}

// Axes, labels, curve and titles of a rating curve.
void DrawRatingFrame(DrawSurface& s, const RatingSeries& c, const std::string& title, Quantity k,
                     LabelText yLabel, LabelText qLabel, Colour curve, const PlotLines& lines,
                     UnitSystem units) {
    const RatAxes& a = c.axes;
    DrawRatingAxes(s, a, yLabel, qLabel, lines);
    s.SetLineWidth(lines.ratingCurve);
    s.SetColour(curve);
    for (int i = 2; i <= c.n; ++i) {
        s.Line(RatMapX(a, c.q[i - 1]), RatMapY(a, c.v[i - 1]), RatMapX(a, c.q[i]),
               RatMapY(a, c.v[i]));
    }
    DrawRatingTitles(s, title, LabelInUnits(DescriptorOf(k).unitLine, units), units);
}

// Where the grid of a profile plot puts its labels and titles.
struct GridPlaces {
    double (*elevationLabelLeft)(int k);
    double distanceLabelTop;  // plot units below the top of the half page
    // Between the elevation title's foot and the top of the highest
    // elevation label.
    double elevationTitleGap;
    double distanceTitleTop;  // plot units below the top of the half page
    FontSpec labelFont;
    FontSpec titleFont;
    double lineWidth;
};

// The grid of the profile plot, one elevation line and one distance line for
// each step, with "0.00" labels (more decimals where the step has them) left
// of and below it, and the two axis titles.
std::vector<TextBox> DrawProfGrid(DrawSurface& s, const ProfAxes& a, double offset,
                                  const GridPlaces& places, UnitSystem units) {
    s.SetLineWidth(places.lineWidth);
    s.SetLineStyle(LineStyle::Solid);
    s.SetColour(colours::Black);
    s.SetFont(places.labelFont);
    std::vector<TextBox> column;
    const double left = ProfMapX(a, a.ProfAxisXMax);
    const double right = ProfMapX(a, 0);
    const int elevationSteps = AxisIntervals(a.ProfAxisYMin, a.ProfAxisYMax, a.ProfAxisYStep);
    for (int k = 0; k <= elevationSteps; ++k) {
        const double z = a.ProfAxisYMin + k * a.ProfAxisYStep;
        const double y = ProfMapY(a, z) + offset;
        s.Line(left, y, right, y);
        const std::string label = AxisLabelText(z, a.ProfAxisYStep, 2);
        s.Text(places.elevationLabelLeft(k), y - 10, label);
        column.push_back(BoxOf(s, places.elevationLabelLeft(k), y - 10, label));
    }
    const double bottom = ProfMapY(a, a.ProfAxisYMin) + offset;
    const double top = ProfMapY(a, a.ProfAxisYMax) + offset;
    const int distanceSteps = AxisIntervals(0, a.ProfAxisXMax, a.ProfAxisXStep);
    for (int k = 0; k <= distanceSteps; ++k) {
        const double d = k * a.ProfAxisXStep;
        const double x = ProfMapX(a, d);
        s.Line(x, bottom, x, top);
        s.Text(x - 10, offset + places.distanceLabelTop, AxisLabelText(d, a.ProfAxisXStep, 2));
    }

    s.SetFont(places.titleFont);
    const std::string elevation = LabelInUnits(msg::ElevationAxisTitle, units);
    const double elevationTop = top - 10 - places.elevationTitleGap - s.TextHeight(elevation);
    s.Text(places.elevationLabelLeft(elevationSteps), elevationTop, elevation);
    column.push_back(BoxOf(s, places.elevationLabelLeft(elevationSteps), elevationTop, elevation));
    const std::string distance = LabelInUnits(msg::DistanceAxisTitle, units);
    s.Text((left + right) / 2 - s.TextWidth(distance) / 2, offset + places.distanceTitleTop,
           distance);
    return column;
}

}  // namespace

// Top edge of the legend box: low on the right when the tailwater mark
// stands in the upper half of the elevation axis, high otherwise.
double LegendTop(const ProfAxes& axes, double tailwater) {
    if (tailwater > axes.ProfAxisYMin + (axes.ProfAxisYMax - axes.ProfAxisYMin) / 2) {
        return ProfMapY(axes, axes.ProfAxisYMin) - 130;
    }
    return ProfMapY(axes, axes.ProfAxisYMax);
}

// On screen the elevation title stands above the highest place the
// headwater value can take (45 units above the top of the axis), so the two
// never meet.
std::vector<TextBox> DrawProfAxes(DrawSurface& s, const ProfAxes& a, UnitSystem units) {
    const GridPlaces screen{
        // every elevation label in one line, the lowest too
        [](int) { return 30.0; }, 900, 45, 940 - 10, PlotScreenFont, PlotScreenFont,
        ScreenLines.grid,
    };
    return DrawProfGrid(s, a, 0, screen, units);
}

void DrawProfile(DrawSurface& s, const Project& siProject, const RunResults& siResults, int q,
                 UnitSystem units) {
    const ShownRun shown(siProject, siResults, units);
    const Project& p = *shown.project;
    const RunResults& r = *shown.results;
    s.Clear();
    s.SetFont(PlotScreenFont);
    const ProfileFrame f{ScaleProfile(p, r, q), ScreenLines};
    const double legendTop = LegendTop(f.axes, p.TWHeadEl[q]);
    const std::vector<TextBox> elevationColumn = DrawProfAxes(s, f.axes, units);
    s.SetFont(PlotScreenFont);
    DrawBarrel(s, f, p);
    DrawDepthLines(s, f, p, r, q, legendTop);
    s.SetLineWidth(ScreenLines.legendBox);
    s.SetLineStyle(LineStyle::Solid);
    s.SetColour(colours::Black);
    s.RectangleOutline(820, legendTop, 970, legendTop + 130);
    s.Text(870, legendTop + 20, msg::LegendNormal);
    s.Text(870, legendTop + 70, msg::LegendCritical);

    // Headwater and tailwater levels as short blue lines with their values;
    // the headwater's line and value keep clear of the elevation labels.
    const double xIn = f.x(p.CulvLength);
    const auto level = [&](double x1, double x2, double y, double textLeft, double value) {
        s.SetLineWidth(ScreenLines.waterSurface);
        s.SetColour(colours::Navy);
        s.Line(std::min(LeftClearOf(elevationColumn, {x1, y - 1, x2, y + 1}), x2), y, x2, y);
        s.SetColour(colours::Black);
        const std::string text = ThreeDecimals(value);
        const double left = HeadValueLeft(elevationColumn, BoxOf(s, textLeft, y - 45, text), xIn);
        // On white, so that no grid line runs through the value.
        const TextBox box = BoxOf(s, left, y - 45, text);
        s.FilledRectangle(box.left - 2, box.top, box.right + 2, box.bottom, colours::White);
        s.Text(left, y - 45, text);
    };
    level(xIn - 70, xIn - 10, f.y(r[q].hwEl), xIn - 90, r[q].hwEl);
    level(810, 870, f.y(p.TWHeadEl[q]), 810, p.TWHeadEl[q]);
    s.SetColour(colours::Navy);
    DrawWaterSurface(s, f, p, r, q);
    s.SetColour(colours::Black);
    s.Text(50, 30, msg::FlowDescriptionLine(r[q].flowDescription()));
}

void DrawRatingAxes(DrawSurface& s, const RatAxes& a, LabelText yLabel, LabelText qLabel,
                    const PlotLines& lines) {
    s.SetLineWidth(lines.ratingAxes);
    s.SetLineStyle(LineStyle::Solid);
    s.SetColour(colours::Black);
    const double qMin = a.RatAxisQMin;
    s.Line(RatMapX(a, qMin), RatMapY(a, a.RatAxisYMin), RatMapX(a, a.RatAxisQMax),
           RatMapY(a, a.RatAxisYMin));
    s.Line(RatMapX(a, qMin), RatMapY(a, a.RatAxisYMin), RatMapX(a, qMin),
           RatMapY(a, a.RatAxisYMax));
    const int valueSteps = AxisIntervals(a.RatAxisYMin, a.RatAxisYMax, a.RatAxisYStep);
    for (int i = 0; i <= valueSteps; ++i) {
        const double v = a.RatAxisYMin + i * a.RatAxisYStep;
        const std::string text = yLabel(v, a.RatAxisYStep);
        s.Text(190 - s.TextWidth(text), RatMapY(a, v) - s.TextHeight(text) / 2, text);
    }
    const int dischargeSteps = AxisIntervals(qMin, a.RatAxisQMax, a.RatAxisQStep);
    for (int i = 0; i <= dischargeSteps; ++i) {
        const double q = qMin + i * a.RatAxisQStep;
        const std::string text = qLabel(q, a.RatAxisQStep);
        s.Text(RatMapX(a, q) - s.TextWidth(text) / 2, 810 + s.TextHeight(text) / 2, text);
    }
}

void DrawRatingTitles(DrawSurface& s, const std::string& title, const std::string& unit,
                      UnitSystem units) {
    s.SetColour(colours::Black);
    s.Text(100 - s.TextWidth(title) / 2, 450 - s.TextHeight(title) / 2, title);
    s.Text(100 - s.TextWidth(unit) / 2, 450 + s.TextHeight(unit), unit);
    const std::string qTitle = LabelInUnits(msg::DischargeAxisTitle, units);
    s.Text(500 - s.TextWidth(qTitle) / 2, 940 - s.TextHeight(qTitle) / 2, qTitle);
}

double RatingValue(const Project& p, const RunResults& r, Quantity k, int q) {
    return ThreeDecimalsValue(QuantityValue(p, r, k, q));
}

RatingMarkers DrawRatingCurve(DrawSurface& s, const Project& p, const RunResults& r, Quantity k,
                              UnitSystem units) {
    const RatingSeries c = RatingPointsInUnits(p, r, k, units);
    s.Clear();
    s.SetFont(PlotScreenFont);
    DrawRatingFrame(
        s, c, DescriptorOf(k).ratingName, k,
        [](double v, double step) { return AxisLabelText(v, step, 3); },
        [](double q, double step) { return AxisLabelText(q, step, 2); }, colours::BrightGreen,
        ScreenLines, units);
    return DrawRatingMarkers(s, c, colours::PureBlue, ScreenLines);
}

std::optional<std::string> ProfileReadout(const Project& p, const RunResults& r, int q, double x,
                                          double y, UnitSystem units) {
    const ShownRun shown(p, r, units);
    const ProfAxes a = ScaleProfile(*shown.project, *shown.results, q);
    const double left = ProfMapX(a, a.ProfAxisXMax), right = ProfMapX(a, 0);
    const double top = ProfMapY(a, a.ProfAxisYMax), bottom = ProfMapY(a, a.ProfAxisYMin);
    if (x < left || x > right || y < top || y > bottom) {
        return std::nullopt;
    }
    const double d = (right - x) / (right - left) * a.ProfAxisXMax;
    const double z =
        a.ProfAxisYMin + (bottom - y) / (bottom - top) * (a.ProfAxisYMax - a.ProfAxisYMin);
    return msg::ProfileReadout(PatternText(d, 2), ThreeDecimals(z),
                               UnitText(UnitKind::Length, units));
}

std::string UnitOf(Quantity k, UnitSystem units) {
    std::string unit = LabelInUnits(DescriptorOf(k).unitLine, units);  // "(m)"
    return unit.size() > 2 ? unit.substr(1, unit.size() - 2) : unit;
}

bool OnRatingFrame(const RatAxes& a, double x, double y) {
    constexpr double Room = 20;
    return x >= RatMapX(a, a.RatAxisQMin) - Room && x <= RatMapX(a, a.RatAxisQMax) + Room &&
           y >= RatMapY(a, a.RatAxisYMax) - Room && y <= RatMapY(a, a.RatAxisYMin) + Room;
}

std::optional<std::string> RatingReadout(const Project& p, const RunResults& r, Quantity k,
                                         double x, double y, UnitSystem units) {
    const RatingSeries c = RatingPointsInUnits(p, r, k, units);
    if (c.n < 1 || !OnRatingFrame(c.axes, x, y)) {
        return std::nullopt;
    }
    int nearest = 1;
    double best = 0;
    for (int i = 1; i <= c.n; ++i) {
        const double dx = RatMapX(c.axes, c.q[i]) - x, dy = RatMapY(c.axes, c.v[i]) - y;
        if (i == 1 || dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = i;
        }
    }
    return msg::PointReadout(PlainNumberText(c.q[nearest]), msg::RatingNames[QuantityNumber(k)],
                             ThreeDecimals(c.v[nearest]), UnitOf(k, units),
                             UnitText(UnitKind::Discharge, units));
}

std::string TextCutToWidth(DrawSurface& s, const std::string& text, double width) {
    if (s.TextWidth(text) <= width) {
        return text;
    }
    const std::string mark = msg::TextCutMark;
    std::string kept = text;
    while (!kept.empty()) {
        // Drop one whole character: a UTF-8 lead byte and its continuations.
        do {
            kept.pop_back();
        } while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0x80);
        const std::size_t end = kept.find_last_not_of(' ');
        const std::string cut = kept.substr(0, end == std::string::npos ? 0 : end + 1) + mark;
        if (s.TextWidth(cut) <= width) {
            return cut;
        }
    }
    return mark;
}

void PrintPageHeader(DrawSurface& s, const std::string& title, const std::string& description,
                     const std::string& date, double h) {
    s.SetFont(PrintHeaderFont);
    s.SetColour(colours::Black);
    s.Text(50, h, title);
    const double descriptionLeft = 60 + s.TextWidth(title);
    const std::string dated = msg::DateLine(date);
    const double dateLeft = 990 - s.TextWidth(dated);
    s.Text(descriptionLeft, h,
           TextCutToWidth(s, description, dateLeft - TextGap - descriptionLeft));
    s.Text(dateLeft, h, dated);
}

void PrintRatingCurve(DrawSurface& s, const Project& p, const RunResults& r, Quantity k,
                      const std::string& date, UnitSystem units) {
    const RatingSeries c = RatingPointsInUnits(p, r, k, units);
    s.SetFont(PrintPlotFont);
    DrawRatingFrame(
        s, c, DescriptorOf(k).ratingName, k, [](double v, double) { return PaddedNumberText(v); },
        [](double q, double) { return PaddedNumberText(q); }, colours::Black, PaperLines, units);
    // The markers the screen shows, in the page's black.
    DrawRatingMarkers(s, c, colours::Black, PaperLines);
    // One barrel of several at its share, said below the plot as the view's
    // title says it.
    const int barrels = RunBarrels(r);
    if (barrels > 1) {
        s.Text(100, 1000, PerBarrelCaption(msg::RatPlotCaption, barrels));
    }
    PrintPageHeader(s, msg::PrintHeaderTitle, p.ProjectDesc, date, 50);
}

std::vector<TextBox> PrintProfAxes(DrawSurface& s, const ProfAxes& a, double pageOffset,
                                   UnitSystem units) {
    const GridPlaces paper{
        [](int) { return 100.0; }, 860, 4, 900, PrintAxisFont, PrintPlotFont, PaperLines.grid,
    };
    return DrawProfGrid(s, a, pageOffset, paper, units);
}

void PrintProfile(DrawSurface& s, const Project& siProject, const RunResults& siResults, int q,
                  double pageOffset, const std::string& date, UnitSystem units) {
    PrintProfile(s, ShownRun(siProject, siResults, units), q, pageOffset, date);
}

void PrintProfile(DrawSurface& s, const ShownRun& shown, int q, double pageOffset,
                  const std::string& date) {
    const Project& p = *shown.project;
    const RunResults& r = *shown.results;
    const UnitSystem units = shown.project.units();
    const ProfileFrame f{ScaleProfile(p, r, q), PaperLines, pageOffset};
    const double b = LegendTop(f.axes, p.TWHeadEl[q]) + pageOffset;
    const std::vector<TextBox> elevationColumn = PrintProfAxes(s, f.axes, pageOffset, units);
    DrawBarrel(s, f, p);
    DrawDepthLines(s, f, p, r, q, b);
    s.SetLineWidth(PaperLines.legendBox);
    s.SetLineStyle(LineStyle::Solid);
    s.SetFont(PrintPlotFont);
    s.SetColour(colours::Black);
    s.RectangleOutline(820, b, 950, b + 130);
    const std::string normal = msg::LegendNormal;
    const std::string critical = msg::LegendCritical;
    s.Text(870, b + 40 - s.TextHeight(normal) / 2, normal);
    s.Text(870, b + 90 - s.TextHeight(critical) / 2, critical);

    // Headwater and tailwater values, each underlined by its level line; the
    // headwater's ends 10 units before the inlet face unless that would put
    // it over the elevation labels.
    s.SetLineWidth(PaperLines.waterSurface);
    const double xIn = f.x(p.CulvLength);
    const std::string head = ThreeDecimals(r[q].hwEl);
    const double yHead = f.y(r[q].hwEl);
    const double wHead = s.TextWidth(head);
    const double headTop = yHead - 10 - s.TextHeight(head);
    TextBox mark = BoxOf(s, xIn - 10 - wHead, headTop, head);
    mark.bottom = yHead + 1;  // the value and the line under it move as one
    const double headLeft = HeadValueLeft(elevationColumn, mark, xIn);
    s.Line(headLeft, yHead, headLeft + wHead, yHead);
    s.Text(headLeft, headTop, head);
    const std::string tail = ThreeDecimals(p.TWHeadEl[q]);
    const double yTail = f.y(p.TWHeadEl[q]);
    s.Line(810, yTail, 810 + s.TextWidth(tail), yTail);
    s.Text(810, yTail - 10 - s.TextHeight(tail), tail);

    DrawWaterSurface(s, f, p, r, q);
    // The discharge as entered: a pattern of one decimal keeps only the
    // digits it has room for.
    const std::string flowLine =
        msg::PrintFlowDescriptionLine(FullPatternText(p.Discharge[q], 1), r[q].flowDescription(),
                                      UnitText(UnitKind::Discharge, units));
    s.Text(100, pageOffset + 125, flowLine);
    // One barrel of several at its share, said at the line's right end as
    // the view's title says it.
    const int barrels = RunBarrels(r);
    if (barrels > 1) {
        const double flowLineRight = 100 + s.TextWidth(flowLine) + TextGap;
        const std::string title =
            TextCutToWidth(s, PerBarrelCaption(msg::ResPlotCaption, barrels), 950 - flowLineRight);
        s.Text(950 - s.TextWidth(title), pageOffset + 125, title);
    }
    if (pageOffset == 1000) {
        s.SetLineWidth(PaperLines.separator);
        s.Line(50, 1000, 950, 1000);
    } else if (pageOffset == 0) {
        PrintPageHeader(s, msg::PrintHeaderTitle, p.ProjectDesc, date, 75);
    }
}

}  // namespace brookpass
