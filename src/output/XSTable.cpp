#include "output/XSTable.h"

#include "model/Messages.h"
#include "model/NumberText.h"
#include "output/ShownUnits.h"

namespace brookpass {
std::string XSCaption(const Project& siProject, UnitSystem units) {
    const Shown shown(siProject, units);
    const Project& p = *shown;
    const auto sized = [&](const char* kind) {
        return msg::XSCaptionSized(ThreeDecimals(p.Rise), ThreeDecimals(p.Span), kind,
                                   UnitText(UnitKind::DepthWidth, units));
    };
    switch (p.ShapeCode) {
        case ShapeRound:
            return msg::XSCaptionRound(PaddedNumberText(p.Rise));
        case ShapeEllipse:
            return sized(msg::XSKindEllipse);
        case ShapeArch:
            return sized(msg::XSKindArch);
        case ShapeBox:
            return sized(msg::XSKindBox);
        default:
            return msg::XSCaptionUser;
    }
}

std::vector<std::array<std::string, 5>> FillXSGrid(XSTable& t, UnitSystem units) {
    const auto label = [units](const char* text) { return LabelInUnits(text, units); };
    const auto shown = [units](double si, UnitKind kind) {
        return ThreeDecimals(FromSI(si, kind, units));
    };
    std::vector<std::array<std::string, 5>> grid;
    grid.push_back({label(msg::XSHeadDepth),
                    units == UnitSystem::US ? msg::XSHeadAreaFeet : msg::XSHeadArea,
                    label(msg::XSHeadPerim), label(msg::XSHeadRadius), label(msg::XSHeadTopWidth)});
    t.XSDepth[1] = t.XSArea[1] = t.XSPerim[1] = t.XSTopWidth[1] = 0;
    for (int i = 1; i <= t.XSCount; ++i) {
        const double radius = t.XSPerim[i] == 0 ? 0 : t.XSArea[i] / t.XSPerim[i];
        grid.push_back({shown(t.XSDepth[i], UnitKind::DepthWidth),
                        shown(t.XSArea[i], UnitKind::Area), shown(t.XSPerim[i], UnitKind::Length),
                        shown(radius, UnitKind::Length),
                        shown(t.XSTopWidth[i], UnitKind::DepthWidth)});
    }
    return grid;
}

}  // namespace brookpass
