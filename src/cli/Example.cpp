/*
 * Resets a project and fills in one fixed set of inputs, so that the shapes differ only in their
 * code, their name and the extra geometry that two of them take.
 */
#include "cli/Example.h"

#include "forms/FormReaders.h"
#include "model/Messages.h"

namespace brookpass {

Project ExampleProject(Int16 shapeCode) {
    Project p;
    ResetProject(p);
    p.ProjectDesc = msg::ExampleDescription;
    p.UsInvertEl = 100.5;
    p.DsInvertEl = 100.0;
    p.CulvLength = 50;
    p.CulvRoughType = RoughManning;
    p.CulvRough = 0.013;
    p.EntLossCoeff = 0.5;
    p.ExitLossCoeff = 1.0;
    p.ShapeCode = shapeCode;
    p.Rise = 1.5;
    p.Span = 2.0;
    p.ShapeName = ShapeNameOf(shapeCode);
    if (shapeCode == ShapeEllipse) {
        p.TopRadius = 1.5;
    } else if (shapeCode == ShapeUser) {
        p.UserCulvCount = 3;
        p.UserCulvDepth = {0, 0, 0.5, 1.5};
        p.UserCulvTopWidth = {0, 1.0, 2.0, 2.0};
    }
    p.TWMethod = TWSpecified;
    // NumQ counts five values while both lists hold six: a 0 fills index 0, so index 1 pairs 0.5
    // with 100.3.
    p.NumQ = 5;
    p.Discharge = {0, 0.5, 1.5, 3.0, 5.0, 8.0};
    p.TWHeadEl = {0, 100.3, 100.8, 101.2, 101.8, 102.3};
    return p;
}

}  // namespace brookpass
