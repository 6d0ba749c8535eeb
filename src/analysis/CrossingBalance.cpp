#include "analysis/CrossingBalance.h"

#include <cmath>

#include "model/Messages.h"

namespace brookpass {

namespace {

// Qc + Q_road(HWc(Qc)) - q at one culvert discharge, with what it rests on.
struct BalancePoint {
    bool ok = true;
    std::string message;
    double culvertQ = 0;
    double hwEl = 0;
    RoadFlow road;
    double excess = 0;  // m3/s
};

class Balancer {
  public:
    Balancer(double q, const Roadway& road, double twHeadEl, double stillPoolEl,
             const CulvertRating& culvert, const CulvertRatingFloor& floor)
        : q_(q),
          road_(road),
          twHeadEl_(twHeadEl),
          stillPoolEl_(stillPoolEl),
          culvert_(culvert),
          floor_(floor) {}

    BalancePoint At(double culvertQ) const {
        BalancePoint point;
        point.culvertQ = culvertQ;
        if (culvertQ > 0) {
            const CulvertHeadwater hw = culvert_(culvertQ);
            if (!hw.ok) {
                point.ok = false;
                point.message = hw.message;
                return point;
            }
            point.hwEl = hw.hwEl;
        } else {
            point.hwEl = stillPoolEl_;
        }
        point.road = RoadOvertoppingFlow(road_, point.hwEl, twHeadEl_);
        point.excess = culvertQ + point.road.q - q_;
        return point;
    }

    double Step(int k) const { return q_ * k / BalanceSteps; }

    // Whether the excess at culvertQ > 0 is surely above 0 without solving
    // the barrel: the road at the floor's headwater, less what its
    // coefficients may fall as the head rises, already carries the rest.
    bool SurelyAbove(double culvertQ) const {
        if (!floor_ || !(culvertQ > 0))
            return false;
        const double floorEl = floor_(culvertQ);
        if (!std::isfinite(floorEl))
            return false;
        const double road = RoadOvertoppingFlow(road_, floorEl, twHeadEl_).q;
        return culvertQ + RoadFlowFloorShare * road - q_ > 0;
    }

  private:
    double q_;
    const Roadway& road_;
    double twHeadEl_;
    double stillPoolEl_;
    const CulvertRating& culvert_;
    const CulvertRatingFloor& floor_;
};

CrossingBalance Failed(std::string message) {
    CrossingBalance balance;
    balance.ok = false;
    balance.message = std::move(message);
    return balance;
}

CrossingBalance From(const BalancePoint& point) {
    CrossingBalance balance;
    balance.hwEl = point.hwEl;
    balance.culvertQ = point.culvertQ;
    balance.road = point.road;
    return balance;
}

}  // namespace

CrossingBalance BalanceCrossing(double q, const Roadway& road, double twHeadEl, double stillPoolEl,
                                const CulvertRating& culvert, const BalanceScan& scan) {
    const Balancer balancer(q, road, twHeadEl, stillPoolEl, culvert, scan.floor);
    BalancePoint upper = balancer.At(q);
    if (!upper.ok)
        return Failed(upper.message);
    if (upper.road.q <= 0)
        return From(upper);

    // The first sign change from the top brackets the largest balance. The
    // bisection below needs only the signs at the bracket's ends, so a step
    // known to lie above the balance is passed without a solve.
    // The floor is tried from the top until it first fails to prove a step:
    // lower down the road carries less and the culvert more of its own, so
    // it seldom proves one again, and each try costs a road integral.
    int k = BalanceSteps - 1;
    BalancePoint lower;
    bool tryFloor = true;
    for (; k >= 0; --k) {
        if (tryFloor && balancer.SurelyAbove(balancer.Step(k)))
            continue;
        tryFloor = false;
        lower = balancer.At(balancer.Step(k));
        if (!lower.ok)
            return Failed(lower.message);
        if (lower.excess <= 0)
            break;
    }
    if (k < 0)
        return Failed(msg::FailRoadDrowned);

    BalancePoint root = lower;
    if (lower.excess < 0) {
        double below = lower.culvertQ;
        double above = k + 1 == BalanceSteps ? q : balancer.Step(k + 1);
        while (above - below > BalanceTolerance * q) {
            const double mid = (below + above) / 2;
            const BalancePoint point = balancer.At(mid);
            if (!point.ok)
                return Failed(point.message);
            (point.excess > 0 ? above : below) = mid;
        }
        root = balancer.At((below + above) / 2);
        if (!root.ok)
            return Failed(root.message);
    }
    CrossingBalance balance = From(root);

    // A further sign change below the one taken: a balance at a lower
    // culvert discharge, and so a lower headwater.
    if (!scan.lowerBalance)
        return balance;
    for (int j = k - 1; j >= 0; --j) {
        const BalancePoint point = balancer.At(balancer.Step(j));
        if (!point.ok)
            break;
        if (point.excess > 0) {
            balance.lowerBalance = true;
            break;
        }
    }
    return balance;
}

}  // namespace brookpass
