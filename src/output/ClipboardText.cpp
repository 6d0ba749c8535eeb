/*
 * Lays out a run's results as two tables, once as tab-separated text and once as HTML. The first
 * table has a row per quantity and a column per discharge; the second has a row per station with a
 * depth and a velocity for each discharge. Both functions first build a ShownRun for the units
 * asked for, then read values through it and pass the unit-bearing labels through LabelInUnits, so
 * that numbers and labels agree. Each appends to one string from top to bottom, so the order of
 * the calls is the layout.
 */
#include "output/ClipboardText.h"

#include "model/Messages.h"
#include "model/NumberText.h"
#include "model/Quantity.h"
#include "output/ResultTables.h"
#include "output/ShownUnits.h"

namespace brookpass {

// The project's and the run's numbers in the units given, the labels naming
// them; SI as the run gives them.
std::string ResultsClipboardText(const Project& project, const RunResults& results,
                                 UnitSystem units) {
    // The arguments are not read again below: a value taken from them directly would stand in SI
    // under a label in the shown units.
    const ShownRun shown(project, results, units);
    const Project& p = *shown.project;
    const RunResults& r = *shown.results;
    const auto label = [units](const char* text) { return LabelInUnits(text, units); };
    const int n = p.NumQ;
    std::string text;
    const auto cell = [&](const std::string& value) {
        text += value;
        // The tab follows the value, so a row ends in a tab too, and an empty value still takes up
        // its column.
        text += '\t';
    };
    // Called before a row rather than after it; the first row needs none, and the call before the
    // return ends the last.
    const auto newLine = [&] { text += '\r'; };

    for (int i = 1; i <= n; ++i) {
        cell(msg::ClipDischargeHeading(TwoDecimals(p.Discharge[i])));
    }
    // Where the run solved several barrels, the values below are one
    // barrel's at its share.
    if (RunBarrels(r) > 1) {
        newLine();
        cell(msg::ResRowBarrelQ);
        for (int i = 1; i <= n; ++i) {
            cell(ThreeDecimals(r.crossings[i].barrelQ));
        }
    }
    for (const Quantity quantity : Quantities) {
        newLine();
        cell(label(DescriptorOf(quantity).label));
        for (int i = 1; i <= n; ++i) {
            cell(ThreeDecimals(QuantityValue(p, r, quantity, i)));
        }
    }

    newLine();  // the empty line between the two tables
    newLine();
    cell(label(msg::ClipDischargeHeader));
    for (int i = 1; i <= n; ++i) {
        cell(OneDecimal(p.Discharge[i]));
    }
    newLine();
    cell(label(msg::ClipStationHeader));
    for (int i = 1; i <= n; ++i) {
        cell(label(msg::ClipDepthHeader));
        cell(label(msg::ClipVelocityHeader));
    }
    // The station column comes from the first discharge and serves them all. A profile without
    // stations leaves the headers alone.
    for (int j = 1; j <= r.Stations().count; ++j) {
        newLine();
        cell(ThreeDecimals(r.Stations().x[j]));
        for (int i = 1; i <= n; ++i) {
            cell(ThreeDecimals(r[i].profile.y[j]));
            cell(ThreeDecimals(r[i].profile.v[j]));
        }
    }
    newLine();
    return text;
}

// Builds the same two tables as markup, where rows are opened and closed by hand around the cell
// calls.
std::string ResultsClipboardHtml(const Project& project, const RunResults& results,
                                 UnitSystem units) {
    const ShownRun shown(project, results, units);
    const Project& p = *shown.project;
    const RunResults& r = *shown.results;
    const auto label = [units](const char* text) { return LabelInUnits(text, units); };
    const int n = p.NumQ;
    std::string html = "<html><body>\n<table border=\"1\">\n<tr>";
    const auto cell = [&](const char* tag, const std::string& text, int span = 1) {
        html += std::string("<") + tag;
        if (span > 1) {
            html += " colspan=\"" + std::to_string(span) + "\"";
        }
        html += ">" + text + "</" + tag + ">";
    };

    // An empty corner above the quantity labels, so that each discharge heading stands over its
    // own values.
    cell("th", "");
    for (int i = 1; i <= n; ++i) {
        cell("th", msg::ClipDischargeHeading(PatternText(p.Discharge[i], 2)));
    }
    html += "</tr>\n";
    for (const Quantity quantity : Quantities) {
        html += "<tr>";
        cell("th", label(DescriptorOf(quantity).label));
        for (int i = 1; i <= n; ++i) {
            cell("td", PatternText(QuantityValue(p, r, quantity, i), 3));
        }
        html += "</tr>\n";
    }
    html += "</table>\n<br>\n<table border=\"1\">\n<tr>";

    cell("th", label(msg::ClipDischargeHeader));
    for (int i = 1; i <= n; ++i) {
        // Each discharge spans its depth and velocity columns: with 3 discharges, 1 + 3 x 2 = 7
        // columns, as in the rows below.
        cell("th", PatternText(p.Discharge[i], 1), 2);
    }
    html += "</tr>\n<tr>";
    cell("th", label(msg::ClipStationHeader));
    for (int i = 1; i <= n; ++i) {
        cell("th", label(msg::ClipDepthHeader));
        cell("th", label(msg::ClipVelocityHeader));
    }
    html += "</tr>\n";
    for (int j = 1; j <= r.Stations().count; ++j) {
        html += "<tr>";
        cell("td", PatternText(r.Stations().x[j], 3));
        for (int i = 1; i <= n; ++i) {
            cell("td", PatternText(r[i].profile.y[j], 3));
            cell("td", PatternText(r[i].profile.v[j], 3));
        }
        html += "</tr>\n";
    }
    html += "</table>\n</body></html>\n";
    return html;
}

}  // namespace brookpass
