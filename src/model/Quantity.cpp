/*
 * Ties each result quantity to its fixed titles, key and units and to the place its value is read
 * from. Both lookups take the same Quantity, so a caller can loop over the quantities and get text
 * and number without knowing where either is kept.
 */
#include "model/Quantity.h"

#include "model/Messages.h"
#include "model/Project.h"
#include "model/Solution.h"

namespace brookpass {
namespace {

// The rows stand in the order of the Quantity numbers, since DescriptorOf finds them by position.
constexpr QuantityDescriptor Descriptors[] = {
    {msg::ResRowHW, msg::ClipHeadwater, msg::RatingNames[1], msg::UnitLineMetres, "hw_el",
     msg::UnitMetres, msg::ExampleHeadwater},
    {msg::ResRowTW, msg::ClipTailwater, msg::RatingNames[2], msg::UnitLineMetres, "tw_head_el",
     msg::UnitMetres, msg::ExampleTailwater},
    {msg::ResRowFreeboard, msg::ClipFreeboard, msg::RatingNames[3], msg::UnitLineMetres,
     "freeboard", msg::UnitMetres, msg::ExampleFreeboard},
    {msg::ResRowHeadLoss, msg::ClipHeadLoss, msg::RatingNames[4], msg::UnitLineMetres, "head_loss",
     msg::UnitMetres, msg::ExampleHeadLoss},
    {msg::ResRowVelUs, msg::ClipVelocityUs, msg::RatingNames[5], msg::UnitLineVelocity, "vel_us",
     msg::UnitMetresPerSecond, nullptr},
    {msg::ResRowVelDs, msg::ClipVelocityDs, msg::RatingNames[6], msg::UnitLineVelocity, "vel_ds",
     msg::UnitMetresPerSecond, nullptr},
    {msg::ResRowNormDepth, msg::ClipNormalDepth, msg::RatingNames[7], msg::UnitLineMetres,
     "normal_depth", msg::UnitMetres, msg::ExampleNormalDepth},
    {msg::ResRowCritDepth, msg::ClipCriticalDepth, msg::RatingNames[8], msg::UnitLineMetres,
     "critical_depth", msg::UnitMetres, msg::ExampleCriticalDepth},
};

}  // namespace

const QuantityDescriptor& DescriptorOf(Quantity quantity) {
    // Quantity numbers start at 1 and the array at 0: Freeboard, number 3, is Descriptors[2].
    return Descriptors[QuantityNumber(quantity) - 1];
}

double QuantityValue(const Project& p, const RunResults& r, Quantity quantity, int q) {
    const DischargeSolution& s = r[q];
    switch (quantity) {
        case Quantity::HWEl:
            return s.hwEl;
        case Quantity::TWHeadEl:
            // The tailwater head comes from the project, not from the results, so p must still
            // hold the inputs that r was computed from.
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
    // Reached only by a value that is none of the enumerators.
    return 0;
}

}  // namespace brookpass
