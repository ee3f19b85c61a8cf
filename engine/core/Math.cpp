/*
 * Multiplies parent by this transform: a scale of 2, then a parent shift of 5, sends x = 3 to 11.
 */
#include "core/Math.h"

namespace engine {

Affine Affine::then(const Affine& parent) const {
    return {parent.a * a + parent.c * b,
            parent.b * a + parent.d * b,
            parent.a * c + parent.c * d,
            parent.b * c + parent.d * d,
            parent.a * tx + parent.c * ty + parent.tx,
            parent.b * tx + parent.d * ty + parent.ty};
}

}  // namespace engine
