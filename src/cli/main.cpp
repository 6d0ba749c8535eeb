// Command-line runner: solves the built-in example culvert for every shape
// and prints each discharge's flow description, headwater and profile.
#include <cstdio>

#include "cli/Example.h"
#include "hydraulics/Engine.h"

namespace {

using namespace brookpass;

int PrintExample(Int16 shapeCode) {
    const Project project = ExampleProject(shapeCode);
    RunResults results;
    CulvertEngine engine(project, results);
    std::printf("%s culvert: rise %.3f m, span %.3f m, length %.3f m, invert %.3f to %.3f m\n",
                project.ShapeName.c_str(), project.Rise, project.Span, project.CulvLength,
                project.UsInvertEl, project.DsInvertEl);
    int failures = 0;
    for (int q = 1; q <= project.NumQ; ++q) {
        results.CurQ = static_cast<Int16>(q);
        const SolveOutcome outcome = engine.SolveDischarge();
        if (!outcome.ok) {
            std::printf("  %s\n", outcome.message.c_str());
            ++failures;
            continue;
        }
        RecordResults(results);
        std::printf(
            "  Q %.3f cms, TW %.3f m: %s; headwater %.3f m, freeboard %.3f m, "
            "head loss %.3f m, yn %.3f m, yc %.3f m\n",
            project.Discharge[q], project.TWHeadEl[q], results.FlowDesc.c_str(), results.HWEl,
            results.Freeboard, results.HeadLoss, results.NormDepth, results.CritDepth);
        std::printf("    %10s %10s %10s\n", "x (m)", "depth (m)", "V (m/s)");
        for (int i = 1; i <= results.ProfCount; ++i) {
            std::printf("    %10.3f %10.3f %10.3f\n", results.ProfX[i], results.ProfY[i],
                        results.ProfV[i]);
        }
    }
    std::printf("\n");
    return failures;
}

}  // namespace

int main() {
    int failures = 0;
    for (Int16 shape = ShapeRound; shape <= ShapeUser; ++shape) {
        failures += PrintExample(shape);
    }
    return failures == 0 ? 0 : 1;
}
