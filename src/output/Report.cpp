/*
 * Lays out the printed input and results pages and sends whichever view is active to the printer.
 * Public entry points take the project and run in SI, convert them once through Shown or ShownRun,
 * and hand the converted copies to the page functions, which print the numbers as they come and
 * only adapt the captions to the units. The rating, summary and performance printers receive the
 * SI data with the units instead and work from those. Positions are fixed page coordinates, and
 * the row tops and closing lines are computed from the same row counts, so spacing has to be
 * changed in both places.
 */
#include "output/Report.h"

#include <algorithm>

#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Quantity.h"
#include "output/PerformancePlot.h"
#include "output/Plots.h"
#include "output/ShownUnits.h"
#include "output/Summary.h"

namespace brookpass {

namespace {

// A printed discharge shows every digit it was entered with.
std::string DischargeText(double q) {
    return FullPatternText(q, 2);
}

// The roughness line names the kind of roughness entered; a Manning n and
// a Darcy f are coefficients, a roughness height k is a length.
struct RoughnessLine {
    // Points at one of the caller's caption texts and does not own it, while the value is held as
    // a string of its own.
    const char* label;
    std::string value;
};

// Manning's n keeps its three decimals; f and k show every digit entered.
RoughnessLine RoughnessLineOf(Int16 kind, double value, const char* manning, const char* darcy,
                              const char* height) {
    // Manning is the fallback: a kind that is neither Darcy nor height prints under the Manning
    // caption with three decimals.
    switch (kind) {
        case RoughDarcy:
            return {darcy, FullPatternText(value, 3)};
        case RoughHeight:
            return {height, FullPatternText(value, 3)};
        default:
            return {manning, ThreeDecimals(value)};
    }
}

const char* ChannelHeading(Int16 chnShape) {
    switch (chnShape) {
        case ChnRectangular:
            return msg::RptChannelRectangular;
        case ChnTrapezoidal:
            return msg::RptChannelTrapezoidal;
        default:
            return msg::RptChannelUser;
    }
}

}  // namespace

// Only writes the unit's name beside the number, so q must already be in those units; an SI
// discharge passed with another system would be mislabelled.
std::string DischargeHeading(double q, UnitSystem units) {
    return msg::DischargeLabel(DischargeText(q), UnitText(UnitKind::Discharge, units));
}

namespace {

// The pages of the project and the run already shown in the units given.
void PrintInputPage(DrawSurface& page, const Project& p, const std::string& date,
                    UnitSystem units) {
    // Changes caption text only. The project passed in has its values converted already, so
    // converting a number here would do it twice.
    const auto label = [units](std::string_view text) { return LabelInUnits(text, units); };
    ReportHeader(page, p, date, msg::RptInputTitle, msg::RptInputPageTitle);
    page.Text(75, 120, label(msg::RptCulvertGeometry));
    page.Text(525, 120, label(msg::RptBoundaryConditions));

    page.SetFont(ReportFont);
    // Puts the caption through label itself, so callers pass the raw message; the right-hand
    // column calls LabelledValue directly and has to apply label on its own.
    const auto left = [&](double top, const std::string& text, const std::string& value) {
        LabelledValue(page, top, 75, label(text), 375, value);
    };
    left(145, msg::RptUsInvert, ThreeDecimals(p.UsInvertEl));
    left(170, msg::RptDsInvert, ThreeDecimals(p.DsInvertEl));
    left(195, msg::RptLength, OneDecimal(p.CulvLength));
    left(220, msg::RptEntranceLoss, OneDecimal(p.EntLossCoeff));
    left(245, msg::RptExitLoss, OneDecimal(p.ExitLossCoeff));
    const RoughnessLine roughness =
        RoughnessLineOf(p.CulvRoughType, p.CulvRough, msg::RptRoughness, msg::RptRoughnessDarcy,
                        msg::RptRoughnessHeight);
    left(270, roughness.label, roughness.value);
    left(295, msg::RptShape, p.ShapeName);
    left(320, msg::RptHeight, ThreeDecimals(p.Rise));
    // Tracks where the left column ends, for the divider drawn last. It starts one 25-unit row
    // below the height line at 320, and shapes that print more rows move it down.
    double endLeft = 345;
    switch (p.ShapeCode) {
        case ShapeEllipse:
            left(345, msg::RptWidth, ThreeDecimals(p.Span));
            left(375, msg::RptTopRadius, ThreeDecimals(p.TopRadius));
            endLeft = 400;
            break;
        case ShapeArch:
        case ShapeBox:
            left(345, msg::RptWidth, ThreeDecimals(p.Span));
            endLeft = 370;
            break;
        case ShapeUser:
            page.Text(75, 400, label(msg::RptUserShape));
            page.Text(75, 425, label(msg::RptDepthHead));
            page.Text(275, 425, label(msg::RptTopWidthHead));
            // The shape's points are stored from index 1, so i also gives the row: point 1 lands
            // at 450, one row below the headings at 425.
            for (int i = 1; i <= p.UserCulvCount; ++i) {
                page.Text(90, 425 + 25 * i, ThreeDecimals(p.UserCulvDepth[i]));
                page.Text(290, 425 + 25 * i, ThreeDecimals(p.UserCulvTopWidth[i]));
            }
            // One row below the last point: with 10 points the last stands at 675 and the column
            // ends at 700.
            endLeft = 450 + 25 * p.UserCulvCount;
            break;
        default:
            break;
    }

    page.Text(550, 145, label(msg::RptBoundaryType));
    page.Text(800, 145, p.TWMethod == TWCalculated ? msg::RptCalculated : msg::RptSpecified);
    page.Text(550, 170, label(msg::RptNumberHead));
    page.Text(625, 170, label(msg::RptDischargeHead));
    page.Text(775, 170, label(msg::RptTailwaterHead));
    for (int i = 1; i <= p.NumQ; ++i) {
        const double top = 170 + 25 * i;
        page.Text(550, top, " " + std::to_string(i));
        page.Text(625, top, DischargeText(p.Discharge[i]));
        page.Text(800, top, ThreeDecimals(p.TWHeadEl[i]));
    }
    // One row below the last discharge: with 5 discharges the last row is at 295 and the column
    // ends at 320.
    double endRight = 195 + 25 * p.NumQ;

    // The channel block begins at a fixed 400 whatever the number of discharges, so the table
    // above has room for eight rows, the eighth at 370; a ninth would fall at 395 and run into the
    // heading.
    if (p.TWMethod == TWCalculated) {
        page.Text(550, 400, ChannelHeading(p.ChnShape));
        LabelledValue(page, 425, 550, label(msg::RptBedElevation), 775, ThreeDecimals(p.ChnBedEl));
        LabelledValue(page, 450, 575, label(msg::RptChannelSlope), 775, FourDecimals(p.ChnSlope));
        const RoughnessLine channelRoughness =
            RoughnessLineOf(p.ChnRoughType, p.ChnRough, msg::RptChannelRoughness,
                            msg::RptChannelDarcy, msg::RptChannelHeight);
        LabelledValue(page, 475, 550, label(channelRoughness.label), 775, channelRoughness.value);
        // A trapezoidal channel passes through this branch and the next: the bed width is printed
        // at 500, then the side slope at 525, and the later endRight of 550 replaces 525.
        if (p.ChnShape == ChnRectangular || p.ChnShape == ChnTrapezoidal) {
            LabelledValue(page, 500, 550, label(msg::RptBedWidth), 775, OneDecimal(p.ChnBedWidth));
            endRight = 525;
        }
        if (p.ChnShape == ChnTrapezoidal) {
            LabelledValue(page, 525, 550, label(msg::RptSideSlope), 775,
                          OneDecimal(p.ChnSideSlope));
            endRight = 550;
        }
        if (p.ChnShape == ChnUser) {
            // The small font stays set for the rest of the page, which works because no text
            // follows this table. The rows are 20 apart here instead of 25.
            page.SetFont(ReportSmallFont);
            page.Text(550, 500, label(msg::RptDepthHead));
            page.Text(750, 500, label(msg::RptTopWidthHead));
            for (int i = 1; i <= p.UserChnCount; ++i) {
                page.Text(550, 500 + 20 * i, ThreeDecimals(p.UserChnDepth[i]));
                page.Text(775, 500 + 20 * i, ThreeDecimals(p.UserChnTopWidth[i]));
            }
            endRight = 540 + 20 * p.UserChnCount;
        }
    }
    // Drawn last because its length depends on both columns; it reaches down to the longer one.
    VerticalLine(page, ThickLine, 500, 120, std::max(endLeft, endRight));
}

void PrintResultsPage(DrawSurface& page, const Project& p, const RunResults& r,
                      const std::string& date, UnitSystem units) {
    const auto label = [units](std::string_view text) { return LabelInUnits(text, units); };
    const int n = p.NumQ;
    // One barrel at its share where the run solved several.
    const std::string pageTitle = PerBarrelCaption(msg::RptResultsPageTitle, RunBarrels(r));
    ReportHeader(page, p, date, msg::PrintHeaderTitle, pageTitle.c_str());

    // A title column, then a column for each discharge.
    const PageTable results{40, 265, 140, n};
    TableRule(page, results, ThickLine, 100);
    for (int i = 1; i <= n; ++i) {
        ColumnHeading(page, results, i, 105, DischargeHeading(p.Discharge[i], units));
    }
    TableRule(page, results, ThickLine, 125);
    page.SetFont(ReportFont);
    for (const Quantity quantity : Quantities) {
        // The row comes from the quantity's own number, not from its turn in the loop, so number 1
        // prints at 130 and number 2 at 155.
        const int k = QuantityNumber(quantity) - 1;
        const double top = 130 + 25 * k;
        page.Text(50, top, label(DescriptorOf(quantity).label));
        for (int i = 1; i <= n; ++i) {
            // The step of 140 repeats the column width given to the table above; change both
            // together or the values drift off their columns.
            page.Text(300 + 140 * (i - 1), top, ThreeDecimals(QuantityValue(p, r, quantity, i)));
        }
        // The thick closing rule goes under the last entry of Quantities, so that entry must also
        // have the highest number to be the bottom row.
        TableRule(page, results, quantity == Quantities.back() ? ThickLine : ThinLine, top + 20);
    }
    // The end at 325 is a fixed figure that fits eight rows: the eighth has its top at 305 and its
    // rule 20 below. Another quantity would need a longer table and a lower start for the
    // profiles.
    ColumnRules(page, results, 100, 325);

    page.SetFont(ReportBoldFont);
    page.Text(50, 375, msg::RptProfiles);
    // The stations' column, then a depth and a velocity for each discharge.
    const PageTable profiles{40, 215, 150, n};
    TableRule(page, profiles, ThickLine, 395);
    for (int i = 1; i <= n; ++i) {
        ColumnHeading(page, profiles, i, 400, DischargeHeading(p.Discharge[i], units));
    }
    page.SetFont(ReportFont);
    page.Text(50, 420, label(msg::RptDistanceHead));
    for (int i = 1; i <= n; ++i) {
        page.Text(225 + 150 * (i - 1), 420, label(msg::ClipDepthHeader));
        page.Text(300 + 150 * (i - 1), 420, label(msg::ClipVelocityHeader));
    }
    TableRule(page, profiles, ThickLine, 445);
    // The run has one list of stations, and index j picks the same station in the depths and
    // velocities of each discharge.
    const int rowCount = r.Stations().count;
    for (int j = 1; j <= rowCount; ++j) {
        const double top = 440 + 20 * j;
        page.Text(70, top, OneDecimal(r.Stations().x[j]));
        for (int i = 1; i <= n; ++i) {
            page.Text(225 + 150 * (i - 1), top, ThreeDecimals(r[i].profile.y[j]));
            page.Text(300 + 150 * (i - 1), top, ThreeDecimals(r[i].profile.v[j]));
        }
        // The last rule sits 22 below its row's top instead of 17. With 10 stations the last row
        // is at 640 and the thick rule at 662, where the column rules below also end.
        if (j == rowCount) {
            TableRule(page, profiles, ThickLine, 462 + 20 * j);
        } else {
            TableRule(page, profiles, ThinLine, 457 + 20 * j);
        }
    }
    ColumnRules(page, profiles, 395, 462 + 20 * rowCount);
}

}  // namespace

// Draws on a page the caller has already begun and must end itself, unlike PrintCurrentView, which
// begins and ends its own pages.
void PrintInputReport(DrawSurface& page, const Project& siProject, const std::string& date,
                      UnitSystem units) {
    const Shown p(siProject, units);
    PrintInputPage(page, *p, date, units);
}

void PrintResultsReport(DrawSurface& page, const Project& siProject, const RunResults& siResults,
                        const std::string& date, UnitSystem units) {
    const ShownRun shown(siProject, siResults, units);
    PrintResultsPage(page, *shown.project, *shown.results, date, units);
}

// Expects SI data in p and r. Each case pairs BeginPage with EndPage, except the summary, which is
// handed the printer itself. A view not listed prints nothing.
void PrintCurrentView(PrintDevice& printer, const Project& p, const RunResults& r,
                      ActiveViews active, Quantity ratingQuantity, const std::string& date,
                      const ShownCurve& shownCurve, UnitSystem units) {
    switch (active) {
        case ViewResultsTable: {
            const ShownRun shown(p, r, units);
            PrintInputPage(printer.BeginPage(1000), *shown.project, date, units);
            printer.EndPage();
            PrintResultsPage(printer.BeginPage(1000), *shown.project, *shown.results, date, units);
            printer.EndPage();
            break;
        }
        case ViewProfilePlot: {
            // Odd discharges on the upper half of a page, even ones below;
            // the project and the run shown once for them all.
            const ShownRun shown(p, r, units);
            DrawSurface* page = nullptr;
            // With 5 discharges this gives three pages: 1 and 2, 3 and 4, then 5 alone on an upper
            // half. With none, no page is begun.
            for (int q = 1; q <= p.NumQ; ++q) {
                const bool upper = q % 2 == 1;
                if (upper) {
                    page = &printer.BeginPage(2000);
                }
                PrintProfile(*page, shown, q, upper ? 0 : 1000, date);
                // A page ends after its lower plot, or after the upper one when an odd count
                // leaves no partner; without the second test the last page would stay open.
                if (!upper || q == p.NumQ) {
                    printer.EndPage();
                }
            }
            break;
        }
        case ViewRatingCurve:
            // Takes p and r in SI because the plot does its own conversion; passing shown data
            // here would convert it twice.
            PrintRatingCurve(printer.BeginPage(2000), p, r, ratingQuantity, date, units);
            printer.EndPage();
            break;
        case ViewSummary:
            PrintSummaryReport(printer, p, SummarizeRun(p, r, units), date, units);
            break;
        case ViewPerformanceCurve:
            // Tested before BeginPage, so that a missing curve prints nothing instead of feeding
            // out an empty page.
            if (shownCurve.curve != nullptr) {
                PrintPerformanceCurve(printer.BeginPage(2000), p, r, *shownCurve.curve,
                                      shownCurve.allowable, date, shownCurve.overtopping, units);
                printer.EndPage();
            }
            break;
        default:
            break;
    }
}

}  // namespace brookpass
