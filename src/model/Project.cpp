/*
 * Puts a project into its new-project state and tells a crossing from a single barrel. The reset
 * assigns field by field, so a field added to Project or Culvert needs its own line here, or it
 * keeps the previous project's value.
 */
#include "model/Project.h"

#include "model/Messages.h"

namespace brookpass {

void ResetProject(Project& project) {
    project.ProjectDesc.clear();
    project.UsInvertEl = 0;
    project.DsInvertEl = 0;
    project.CulvLength = 0;
    project.CulvRough = 0;
    project.CulvRoughType = RoughManning;
    project.ChnRoughType = RoughManning;
    project.EntLossCoeff = 0;
    project.ExitLossCoeff = 0;
    project.Rise = 0;
    project.Span = 0;
    project.TopRadius = 0;
    project.ShapeCode = ShapeRound;
    // ShapeName has to change together with ShapeCode; the code itself indexes the names.
    project.ShapeName = msg::ShapeNames[ShapeRound];
    project.UserCulvDepth.fill(0);
    project.UserCulvTopWidth.fill(0);
    project.UserCulvCount = 0;
    project.Discharge.fill(0);
    project.TWHeadEl.fill(0);
    project.NumQ = 0;
    project.TWMethod = TWCalculated;
    project.ChnShape = ChnRectangular;
    project.ChnBedWidth = 0;
    project.ChnSideSlope = 0;
    project.ChnSlope = 0;
    project.ChnRough = 0;
    project.ChnBedEl = 0;
    project.UserChnCount = 0;
    project.UserChnDepth.fill(0);
    project.UserChnTopWidth.fill(0);
    project.InletConfig.clear();
    project.MaxOutletVelocity.reset();
    project.Barrels = 1;
    project.Road = {};
    project.Units = UnitSystem::SI;
}

void ResetProject(Project& project, ProjectDocument& document) {
    ResetProject(project);
    document = {};
}

bool IsCrossing(const Project& project) {
    // One barrel with overtopping off is no crossing, even when crest points are stored.
    return project.Barrels > 1 || project.Road.Overtopping;
}

}  // namespace brookpass
