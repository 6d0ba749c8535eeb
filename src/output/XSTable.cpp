#include "output/XSTable.h"

#include "model/Messages.h"
#include "model/NumberText.h"

namespace brookpass {
std::string XSCaption(const Project& p) {
    const auto sized = [&](const char* kind) {
        return msg::XSCaptionSized(ThreeDecimals(p.Rise), ThreeDecimals(p.Span), kind);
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

std::vector<std::array<std::string, 5>> FillXSGrid(XSTable& t) {
    std::vector<std::array<std::string, 5>> grid;
    grid.push_back({msg::XSHeadDepth, msg::XSHeadArea, msg::XSHeadPerim, msg::XSHeadRadius,
                    msg::XSHeadTopWidth});
    t.XSDepth[1] = t.XSArea[1] = t.XSPerim[1] = t.XSTopWidth[1] = 0;
    for (int i = 1; i <= t.XSCount; ++i) {
        const double radius = t.XSPerim[i] == 0 ? 0 : t.XSArea[i] / t.XSPerim[i];
        grid.push_back({ThreeDecimals(t.XSDepth[i]), ThreeDecimals(t.XSArea[i]),
                        ThreeDecimals(t.XSPerim[i]), ThreeDecimals(radius),
                        ThreeDecimals(t.XSTopWidth[i])});
    }
    return grid;
}

}  // namespace brookpass
