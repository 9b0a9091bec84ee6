/*
 * Forwards to the templates of the same names; the explicit argument prevents self-recursion.
 */
#include "generator/Primitives.h"

namespace modSchemes {

std::int32_t RandomUpTo(RandomSource& source, std::int32_t n) {
  return RandomUpTo<RandomSource>(source, n);
}

bool Chance(RandomSource& source, float p) { return Chance<RandomSource>(source, p); }

}  // namespace modSchemes
