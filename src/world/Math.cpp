/*
 * Tells even from odd, negatives included: -3 % 2 is -1, not 0.
 */
#include "world/Math.h"

bool Math::IsEven(int num) {
    return num % 2 == 0;
}
