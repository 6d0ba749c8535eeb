#include "analysis/GoverningHeadwater.h"

#include "hydraulics/Engine.h"
#include "hydraulics/InletCheck.h"
#include "model/Messages.h"

namespace brookpass {

GoverningHeadwater GoverningHeadwaterAt(const Culvert& culvert, double q, double methodHWEl) {
    return GoverningHeadwaterAt(PreparedBarrel(culvert, q), q, methodHWEl);
}

GoverningHeadwater GoverningHeadwaterAt(const PreparedBarrel& barrel, double q, double methodHWEl) {
    const Culvert& culvert = barrel.culvert();
    GoverningHeadwater g;
    g.profileHWEl = methodHWEl;
    g.inletRatingHWEl = culvert.UsInvertEl + barrel.InletRatingHead(q);
    g.inletCheckHWEl = InletCheckHWElAt(culvert, q);
    g.hwEl = methodHWEl;
    // Equal to the method's where the method applied the rating itself.
    if (g.inletRatingHWEl >= g.hwEl) {
        g.hwEl = g.inletRatingHWEl;
        g.source = HeadwaterSource::InletRating;
    }
    if (g.inletCheckHWEl && *g.inletCheckHWEl > g.hwEl) {
        g.hwEl = *g.inletCheckHWEl;
        g.source = HeadwaterSource::InletCheck;
    }
    return g;
}

const char* HeadwaterSourceText(HeadwaterSource source) {
    switch (source) {
        case HeadwaterSource::InletRating:
            return msg::GoverningInletRating;
        case HeadwaterSource::InletCheck:
            return msg::GoverningInletCheck;
        default:
            return msg::GoverningProfile;
    }
}

const char* HeadwaterSourceKey(HeadwaterSource source) {
    switch (source) {
        case HeadwaterSource::InletRating:
            return "inlet_rating";
        case HeadwaterSource::InletCheck:
            return "inlet_check";
        default:
            return "profile";
    }
}

}  // namespace brookpass
