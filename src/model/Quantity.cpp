#include "model/Quantity.h"

#include "model/Messages.h"
#include "model/Project.h"
#include "model/Solution.h"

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

}  // namespace

const QuantityNames& NamesOf(Quantity quantity) {
    return Names[QuantityNumber(quantity) - 1];
}

double QuantityValue(const Project& p, const RunResults& r, Quantity quantity, int q) {
    const DischargeSolution& s = r[q];
    switch (quantity) {
        case Quantity::HWEl:
            return s.hwEl;
        case Quantity::TWHeadEl:
            return p.TWHeadEl[q];
        case Quantity::Freeboard:
            return s.freeboard;
        case Quantity::HeadLoss:
            return s.headLoss;
        case Quantity::VelocityUs:
            return s.inletVelocity();
        case Quantity::VelocityDs:
            return s.outletVelocity();
        case Quantity::NormDepth:
            return s.normalDepth;
        case Quantity::CritDepth:
            return s.criticalDepth;
    }
    return 0;
}

}  // namespace brookpass
