#include "model/Quantity.h"

#include <algorithm>
#include <cmath>

#include "model/Messages.h"
#include "model/Project.h"

namespace brookpass {
namespace {

constexpr QuantityNames Names[] = {
    {msg::ResRowHW, msg::ClipHeadwater, msg::UnitLineMetres},
    {msg::ResRowTW, msg::ClipTailwater, msg::UnitLineMetres},
    {msg::ResRowFreeboard, msg::ClipFreeboard, msg::UnitLineMetres},
    {msg::ResRowHeadLoss, msg::ClipHeadLoss, msg::UnitLineMetres},
    {msg::ResRowVelUs, msg::ClipVelocityUs, msg::UnitLineVelocity},
    {msg::ResRowVelDs, msg::ClipVelocityDs, msg::UnitLineVelocity},
    {msg::ResRowNormDepth, msg::ClipNormalDepth, msg::UnitLineMetres},
    {msg::ResRowCritDepth, msg::ClipCriticalDepth, msg::UnitLineMetres},
};

// The last profile point of discharge q, never outside the arrays.
int LastPoint(const RunResults& results, int q) {
    const int count = static_cast<int>(std::lround(results.ResProfCount[q]));
    return std::clamp(count, 1, MaxStations);
}

}  // namespace

const QuantityNames& NamesOf(Quantity quantity) {
    return Names[QuantityNumber(quantity) - 1];
}

double QuantityValue(const Project& p, const RunResults& r, Quantity quantity, int q) {
    switch (quantity) {
        case Quantity::HWEl:
            return r.ResHWEl[q];
        case Quantity::TWHeadEl:
            return p.TWHeadEl[q];
        case Quantity::Freeboard:
            return r.ResFreeboard[q];
        case Quantity::HeadLoss:
            return r.ResHeadLoss[q];
        case Quantity::VelocityUs:
            return r.ResProfV[LastPoint(r, q)][q];
        case Quantity::VelocityDs:
            return r.ResProfV[1][q];
        case Quantity::NormDepth:
            return r.ResNormDepth[q];
        case Quantity::CritDepth:
            return r.ResCritDepth[q];
    }
    return 0;
}

}  // namespace brookpass
