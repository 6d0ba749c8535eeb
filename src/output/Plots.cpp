#include "output/Plots.h"

#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {
namespace {

// The profile of discharge q in data terms: the barrel, the depth lines and
// the water surface, shared by the screen and the printed plot.
struct ProfileFrame {
    ProfAxes axes;
    double offset = 0;  // added to every y: the half of a printed page
    double x(double d) const { return ProfMapX(axes, d); }
    double y(double z) const { return ProfMapY(axes, z) + offset; }
};

void DrawBarrel(DrawSurface& s, const ProfileFrame& f, const Project& p) {
    const double l = p.CulvLength;
    s.SetLineWidth(4);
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
    s.SetLineWidth(1);
    s.SetLineStyle(LineStyle::Dashed);
    s.SetColour(colours::Green);
    s.Line(f.x(0), f.y(p.DsInvertEl + r.ResNormDepth[q]), f.x(l),
           f.y(p.UsInvertEl + r.ResNormDepth[q]));
    s.Line(825, legendTop + 40, 855, legendTop + 40);
    s.SetLineStyle(LineStyle::Dotted);
    s.SetColour(colours::Maroon);
    s.Line(f.x(0), f.y(p.DsInvertEl + r.ResCritDepth[q]), f.x(l),
           f.y(p.UsInvertEl + r.ResCritDepth[q]));
    s.Line(825, legendTop + 90, 855, legendTop + 90);
}

void DrawWaterSurface(DrawSurface& s, const ProfileFrame& f, const Project& p, const RunResults& r,
                      int q) {
    const auto point = [&](int i) {
        const double x = r.ProfX[i];
        return std::pair{f.x(x), f.y(p.DsInvertEl + x * r.CulvSlope + r.ResProfY[i][q])};
    };
    s.SetLineWidth(3);
    s.SetLineStyle(LineStyle::Solid);
    for (int i = 2; i <= r.ProfCount; ++i) {
        const auto [x1, y1] = point(i - 1);
        const auto [x2, y2] = point(i);
        s.Line(x1, y1, x2, y2);
    }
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

using LabelText = std::string (*)(double);

// Axes, labels, curve and titles of a rating curve.
void DrawRatingFrame(DrawSurface& s, const RatingSeries& c, const std::string& title, Quantity k,
                     LabelText yLabel, LabelText qLabel, Colour curve) {
    const RatAxes& a = c.axes;
    s.SetLineWidth(4);
    s.SetLineStyle(LineStyle::Solid);
    s.SetColour(colours::Black);
    s.Line(RatMapX(a, 0), RatMapY(a, a.RatAxisYMin), RatMapX(a, a.RatAxisQMax),
           RatMapY(a, a.RatAxisYMin));
    s.Line(RatMapX(a, 0), RatMapY(a, a.RatAxisYMin), RatMapX(a, 0), RatMapY(a, a.RatAxisYMax));
    for (int i = 1; i <= 6; ++i) {
        const double v = a.RatAxisYMin + (i - 1) * a.RatAxisYStep;
        const std::string text = yLabel(v);
        s.Text(190 - s.TextWidth(text), RatMapY(a, v) - s.TextHeight(text) / 2, text);
    }
    for (int i = 1; i <= 6; ++i) {
        const double q = (i - 1) * a.RatAxisQStep;
        const std::string text = qLabel(q);
        s.Text(RatMapX(a, q) - s.TextWidth(text) / 2, 810 + s.TextHeight(text) / 2, text);
    }
    s.SetLineWidth(2);
    s.SetColour(curve);
    for (int i = 2; i <= c.n; ++i) {
        s.Line(RatMapX(a, c.q[i - 1]), RatMapY(a, c.v[i - 1]), RatMapX(a, c.q[i]),
               RatMapY(a, c.v[i]));
    }
    s.SetColour(colours::Black);
    const std::string unit = NamesOf(k).unitLine;
    s.Text(100 - s.TextWidth(title) / 2, 450 - s.TextHeight(title) / 2, title);
    s.Text(100 - s.TextWidth(unit) / 2, 450 + s.TextHeight(unit), unit);
    const std::string qTitle = msg::DischargeAxisTitle;
    s.Text(500 - s.TextWidth(qTitle) / 2, 940 - s.TextHeight(qTitle) / 2, qTitle);
}

// The grid of the profile plot, seven elevation lines and six distance
// lines, with "0.00" labels left of and below it.
void DrawProfGrid(DrawSurface& s, const ProfAxes& a, double offset,
                  double (*elevationLabelLeft)(int), double distanceLabelTop) {
    s.SetLineWidth(1);
    s.SetLineStyle(LineStyle::Solid);
    s.SetColour(colours::Black);
    const double left = ProfMapX(a, a.ProfAxisXMax);
    const double right = ProfMapX(a, 0);
    for (int k = 0; k <= 6; ++k) {
        const double z = a.ProfAxisYMin + k * a.ProfAxisYStep;
        const double y = ProfMapY(a, z) + offset;
        s.Line(left, y, right, y);
        s.Text(elevationLabelLeft(k), y - 10, TwoDecimals(z));
    }
    const double bottom = ProfMapY(a, a.ProfAxisYMin) + offset;
    const double top = ProfMapY(a, a.ProfAxisYMax) + offset;
    for (int k = 0; k <= 5; ++k) {
        const double d = k * a.ProfAxisXStep;
        const double x = ProfMapX(a, d);
        s.Line(x, bottom, x, top);
        s.Text(x - 10, distanceLabelTop, TwoDecimals(d));
    }
}

// Top edge of the legend box: low on the right when the tailwater mark
// stands in the upper half of the elevation axis, high otherwise.
double LegendTop(const ProfAxes& axes, double tailwater) {
    if (tailwater > axes.ProfAxisYMin + (axes.ProfAxisYMax - axes.ProfAxisYMin) / 2) {
        return ProfMapY(axes, axes.ProfAxisYMin) - 130;
    }
    return ProfMapY(axes, axes.ProfAxisYMax);
}

void DrawProfAxes(DrawSurface& s, const ProfAxes& a) {
    // the lowest elevation label stands a little further right than the others
    DrawProfGrid(
        s, a, 0, [](int k) { return k == 0 ? 50.0 : 30.0; }, 900);
}

void PrintProfAxes(DrawSurface& s, const ProfAxes& a, double pageOffset) {
    s.SetFont(PrintAxisFont);
    DrawProfGrid(
        s, a, pageOffset, [](int) { return 100.0; }, pageOffset + 860);
}

}  // namespace

void DrawProfile(DrawSurface& s, const Project& p, const RunResults& r, int q) {
    s.SetFont(PlotScreenFont);
    ProfileFrame f;
    f.axes = ScaleProfile(p, r, q);
    const double legendTop = LegendTop(f.axes, p.TWHeadEl[q]);
    DrawProfAxes(s, f.axes);
    DrawBarrel(s, f, p);
    DrawDepthLines(s, f, p, r, q, legendTop);
    s.SetLineStyle(LineStyle::Solid);
    s.SetColour(colours::Black);
    s.RectangleOutline(820, legendTop, 970, legendTop + 130);
    s.Text(870, legendTop + 20, msg::LegendNormal);
    s.Text(870, legendTop + 70, msg::LegendCritical);

    // Headwater and tailwater levels as short blue lines with their values.
    const auto level = [&](double x1, double x2, double y, double textLeft, double value) {
        s.SetLineWidth(3);
        s.SetColour(colours::Navy);
        s.Line(x1, y, x2, y);
        s.SetColour(colours::Black);
        s.Text(textLeft, y - 45, ThreeDecimals(value));
    };
    const double xIn = f.x(p.CulvLength);
    level(xIn - 70, xIn - 10, f.y(r.ResHWEl[q]), xIn - 90, r.ResHWEl[q]);
    level(810, 870, f.y(p.TWHeadEl[q]), 810, p.TWHeadEl[q]);
    s.SetColour(colours::Navy);
    DrawWaterSurface(s, f, p, r, q);
    s.SetColour(colours::Black);
    s.Text(50, 30, msg::FlowDescriptionLine(r.ResFlowDesc[q]));
}

double RatingValue(const Project& p, const RunResults& r, Quantity k, int q) {
    return ThreeDecimalsValue(QuantityValue(p, r, k, q));
}

RatingMarkers DrawRatingCurve(DrawSurface& s, const Project& p, const RunResults& r,
                              const ViewState& view, Quantity k) {
    RatingMarkers markers{};
    const RatingSeries c = RatingPoints(p, r, k);
    s.Clear();
    s.SetFont(PlotScreenFont);
    DrawRatingFrame(
        s, c, view.RatYNames[QuantityNumber(k)], k, [](double v) { return ThreeDecimals(v); },
        [](double q) { return TwoDecimals(q); }, colours::BrightGreen);
    // The markers lie above everything else, each centred on its point.
    for (int i = 1; i <= c.n; ++i) {
        RatingMarker& m = markers[i - 1];
        m.visible = true;
        m.left = RatMapX(c.axes, c.q[i]) - 10;
        m.top = RatMapY(c.axes, c.v[i]) - 10;
        s.FilledCircle(m.left, m.top, m.size, m.size, colours::PureBlue);
    }
    return markers;
}

void PrintPageHeader(DrawSurface& s, const Project& p, const std::string& date, double h) {
    s.SetFont(PrintHeaderFont);
    s.SetColour(colours::Black);
    const std::string title = msg::PrintHeaderTitle;
    s.Text(50, h, title);
    s.Text(60 + s.TextWidth(title), h, p.ProjectDesc);
    const std::string dated = msg::DateLine(date);
    s.Text(990 - s.TextWidth(dated), h, dated);
}

void PrintRatingCurve(DrawSurface& s, const Project& p, const RunResults& r, const ViewState& view,
                      Quantity k, const std::string& date) {
    const RatingSeries c = RatingPoints(p, r, k);
    s.SetFont(PrintPlotFont);
    DrawRatingFrame(
        s, c, view.RatYNames[QuantityNumber(k)], k, [](double v) { return PaddedNumberText(v); },
        [](double q) { return PaddedNumberText(q); }, colours::Black);
    PrintPageHeader(s, p, date, 50);
}

void PrintProfile(DrawSurface& s, const Project& p, const RunResults& r, int q, double pageOffset,
                  const std::string& date) {
    ProfileFrame f;
    f.axes = ScaleProfile(p, r, q);
    f.offset = pageOffset;
    const double b = LegendTop(f.axes, p.TWHeadEl[q]) + pageOffset;
    PrintProfAxes(s, f.axes, pageOffset);
    DrawBarrel(s, f, p);
    DrawDepthLines(s, f, p, r, q, b);
    s.SetLineWidth(2);
    s.SetLineStyle(LineStyle::Solid);
    s.SetFont(PrintPlotFont);
    s.SetColour(colours::Black);
    s.RectangleOutline(820, b, 950, b + 130);
    const std::string normal = msg::LegendNormal;
    const std::string critical = msg::LegendCritical;
    s.Text(870, b + 40 - s.TextHeight(normal) / 2, normal);
    s.Text(870, b + 90 - s.TextHeight(critical) / 2, critical);

    // Headwater and tailwater values, each underlined by its level line.
    s.SetLineWidth(3);
    const double xIn = f.x(p.CulvLength);
    const std::string head = ThreeDecimals(r.ResHWEl[q]);
    const double yHead = f.y(r.ResHWEl[q]);
    const double wHead = s.TextWidth(head);
    s.Line(xIn - 10 - wHead, yHead, xIn - 10, yHead);
    s.Text(xIn - 10 - wHead, yHead - 10 - s.TextHeight(head), head);
    const std::string tail = ThreeDecimals(p.TWHeadEl[q]);
    const double yTail = f.y(p.TWHeadEl[q]);
    s.Line(810, yTail, 810 + s.TextWidth(tail), yTail);
    s.Text(810, yTail - 10 - s.TextHeight(tail), tail);

    DrawWaterSurface(s, f, p, r, q);
    s.Text(100, pageOffset + 125,
           msg::PrintFlowDescriptionLine(OneDecimal(p.Discharge[q]), r.ResFlowDesc[q]));
    if (pageOffset == 1000) {
        s.SetLineWidth(4);
        s.Line(50, 1000, 950, 1000);
    } else if (pageOffset == 0) {
        PrintPageHeader(s, p, date, 75);
    }
}

}  // namespace brookpass
