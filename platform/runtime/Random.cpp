/*
 * Holds no state: each call looks up the current context's source anew, so seed() and force() act
 * on whichever context is current then.
 */
#include "Random.h"

#include "RandomSource.h"
#include "RuntimeContext.h"

namespace rt {

double Random::next() { return RuntimeContext::current().random().next(); }

void Random::seed(std::uint64_t value) { RuntimeContext::current().random().seed(value); }

void Random::force(const std::vector<double>& values) { RuntimeContext::current().random().force(values); }

std::uint64_t Random::drawCount() { return RuntimeContext::current().random().drawCount(); }

}  // namespace rt
