#include "hydraulics/Channel.h"

#include <cmath>

namespace brookpass {
namespace {

// Area and both banks' length of the trapezoid between two depths.
void AddSegment(double d0, double w0, double d1, double w1, ChannelProps& props) {
    const double halfSpread = (w1 - w0) / 2;
    props.ChnArea += (d1 - d0) * (w1 + w0) / 2;
    props.ChnPerim += 2 * std::sqrt((d1 - d0) * (d1 - d0) + halfSpread * halfSpread);
}

ChannelProps RectChannel(const Project& project, double y) {
    const double b = project.ChnBedWidth;
    return {b * y, b + 2 * y};
}

ChannelProps TrapChannel(const Project& project, double y) {
    const double b = project.ChnBedWidth;
    const double z = project.ChnSideSlope;
    return {b * y + z * y * y, b + 2 * y * std::sqrt(1 + z * z)};
}

// The user section is symmetric: each pair gives the full width at its depth,
// the banks run straight between pairs and rise vertically above the last.
bool UserChannel(const Project& project, double y, ChannelProps& props) {
    const int n = project.UserChnCount;
    if (n < 1 || n > MaxPairs) {
        return false;
    }
    const RealArray<MaxPairs>& d = project.UserChnDepth;
    const RealArray<MaxPairs>& w = project.UserChnTopWidth;
    ChannelProps section{0, w[1]};
    if (y > d[n]) {
        for (int i = 2; i <= n; ++i) {
            AddSegment(d[i - 1], w[i - 1], d[i], w[i], section);
        }
        section.ChnArea += (y - d[n]) * w[n];
        section.ChnPerim += 2 * (y - d[n]);
    } else {
        int j = 2;
        while (j < n && y > d[j]) {
            ++j;
        }
        if (n < 2 || d[j] == d[j - 1]) {
            return false;  // no pair above to interpolate towards
        }
        for (int i = 2; i < j; ++i) {
            AddSegment(d[i - 1], w[i - 1], d[i], w[i], section);
        }
        const double width = w[j - 1] + (y - d[j - 1]) / (d[j] - d[j - 1]) * (w[j] - w[j - 1]);
        AddSegment(d[j - 1], w[j - 1], y, width, section);
    }
    props = section;
    return true;
}

}  // namespace

bool ChnSectionAt(const Project& project, double y, ChannelProps& props) {
    switch (project.ChnShape) {
        case ChnRectangular:
            props = RectChannel(project, y);
            return true;
        case ChnTrapezoidal:
            props = TrapChannel(project, y);
            return true;
        case ChnUser:
            return UserChannel(project, y, props);
        default:
            return false;
    }
}

}  // namespace brookpass
