#include "analysis/hold_spread.h"

double winVariance(const HoldValue& hold, const PerClass& pay) {
    const auto draws = static_cast<double>(hold.drawCount);
    double mean = 0;
    for (size_t payClass = 0; payClass < pay.size(); ++payClass)
        mean += static_cast<double>(hold.outcomes[payClass]) * static_cast<double>(pay[payClass]);
    mean /= draws;
    // Squared distances from the mean rather than the mean square less the squared mean: no
    // cancellation when a large pay is rare.
    double squares = 0;
    for (size_t payClass = 0; payClass < pay.size(); ++payClass) {
        const double distance = static_cast<double>(pay[payClass]) - mean;
        squares += static_cast<double>(hold.outcomes[payClass]) * distance * distance;
    }
    return squares / draws;
}
