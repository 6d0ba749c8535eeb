#include "output/ClipboardText.h"

#include "model/NumberText.h"

namespace brookpass {
namespace {

constexpr char Cell = '\t';
constexpr char Line = '\r';
constexpr int ValueDecimals = 3;
constexpr int HeaderQDecimals = 2;
constexpr int ProfileQDecimals = 1;

std::string Value(double value) {
    return PatternText(value, ValueDecimals) + Cell;
}

}  // namespace

std::string ResultsClipboardText(const Project& project, const RunResults& results) {
    const int n = project.NumQ;
    std::string text;
    for (int i = 1; i <= n; ++i) {
        text += "Q = " + PatternText(project.Discharge[i], HeaderQDecimals) + Cell;
    }
    // One row of headline results: its title, then one value per discharge.
    const auto row = [&](const char* title, auto valueOf) {
        text += Line;
        text += std::string(title) + Cell;
        for (int i = 1; i <= n; ++i) {
            text += Value(valueOf(i));
        }
    };
    row("U/S Head Elevation (m)", [&](int i) { return results.ResHWEl[i]; });
    row("TW Head Elevation (m)", [&](int i) { return project.TWHeadEl[i]; });
    row("Freeboard (m)", [&](int i) { return results.ResFreeboard[i]; });
    row("Head Loss (m)", [&](int i) { return results.ResHeadLoss[i]; });
    row("Velocity @ U/S End (m/s)",
        [&](int i) { return results.ResProfV[static_cast<int>(results.ResProfCount[i])][i]; });
    row("Velocity @ D/S End (m/s)", [&](int i) { return results.ResProfV[1][i]; });
    row("Normal Depth (m)", [&](int i) { return results.ResNormDepth[i]; });
    row("Critical Depth (m)", [&](int i) { return results.ResCritDepth[i]; });
    text += Line;  // the empty line between the two tables
    text += Line;
    text += std::string("Q (cms)") + Cell;
    for (int i = 1; i <= n; ++i) {
        text += PatternText(project.Discharge[i], ProfileQDecimals) + Cell;
    }
    text += Line;
    text += std::string("X (m)") + Cell;
    for (int i = 1; i <= n; ++i) {
        text += std::string("Y (m)") + Cell + "V (m/s)" + Cell;
    }
    for (int j = 1; j <= results.ProfCount && j <= MaxStations; ++j) {
        text += Line;
        text += Value(results.ProfX[j]);
        for (int i = 1; i <= n; ++i) {
            text += Value(results.ResProfY[j][i]) + Value(results.ResProfV[j][i]);
        }
    }
    text += Line;
    return text;
}

}  // namespace brookpass
