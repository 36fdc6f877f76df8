/*
 * Checks the 4x4 matrix: storage layout, composition from translation, rotation and scale,
 * inversion, projections, and taking a matrix apart again. A shared table of transforms feeds the
 * composition, inverse and decomposition tests, so a new row there must satisfy all of them.
 * Vectors are columns and the right operand applies first, a convention on which the expected
 * values depend. Comparisons use tolerances where rounding is expected and exact equality
 * elsewhere.
 */
#include "platform/base/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>

#include "tests/support/base/MathTestSupport.h"

namespace engine {
namespace {

using testing_support::MatrixNear;
using testing_support::SameRotation;
using testing_support::VectorNear;

struct TrsCase {
  Vector3 position;
  Vector3 euler;
  Vector3 scale;
};

// The last row mirrors the x axis with a negative scale. That makes the determinant negative and
// leaves more than one way to split the matrix into rotation and scale.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},         {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-5, 0.5f, 10}, {30, 45, 60}, {2, 3, 4}}, {{100, -200, 300}, {-10, 200, 80}, {0.1f, 5, 1}},
    {{1, 1, 1}, {15, -30, 45}, {-1, 2, 0.5f}},
};

TEST(Matrix4x4Test, StorageIsColumnMajorWithRowColumnNames) {
  Matrix4x4 m = Matrix4x4::Translate(Vector3(7, 8, 9));
  EXPECT_EQ(m.m03, 7.0f);
  EXPECT_EQ(m(1, 3), 8.0f);
  EXPECT_EQ(m.GetColumn(3), Vector4(7, 8, 9, 1));
  EXPECT_EQ(m.GetRow(0), Vector4(1, 0, 0, 7));
  // The fields are laid out column by column.
  EXPECT_EQ(offsetof(Matrix4x4, m10) - offsetof(Matrix4x4, m00), sizeof(float));
  EXPECT_EQ(offsetof(Matrix4x4, m01) - offsetof(Matrix4x4, m00), 4 * sizeof(float));
  // Indexing returns a reference into the same storage as the named fields, so writing (2, 1)
  // changes m21.
  m(2, 1) = 5.0f;
  EXPECT_EQ(m.m21, 5.0f);
  m.SetRow(3, Vector4(1, 2, 3, 4));
  // Column 2 still holds the identity's 0, 0, 1, and its last element is the third value of the
  // new bottom row. The 5 written above sits in column 1.
  EXPECT_EQ(m.GetColumn(2), Vector4(0, 0, 1, 3));
  m.SetColumn(0, Vector4(9, 9, 9, 9));
  EXPECT_EQ(m.m30, 9.0f);
  // Indices outside 0 to 3 throw instead of reaching past the storage.
  EXPECT_THROW(m(4, 0), std::out_of_range);
  EXPECT_THROW(m.GetColumn(-1), std::out_of_range);
  EXPECT_THROW(m.SetRow(4, Vector4()), std::out_of_range);
}

TEST(Matrix4x4Test, IdentityZeroAndDefault) {
  EXPECT_TRUE(Matrix4x4().isIdentity());
  EXPECT_TRUE(Matrix4x4::identity().isIdentity());
  EXPECT_FALSE(Matrix4x4::zero().isIdentity());
  // The identity check is exact, so even an offset of 1e-7 fails it.
  EXPECT_FALSE(Matrix4x4::Translate(Vector3(0, 0, 1e-7f)).isIdentity());
  EXPECT_EQ(Matrix4x4::zero().determinant(), 0.0f);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Matrix4x4::zero().GetColumn(i), Vector4::zero());
}

TEST(Matrix4x4Test, TrsTransformsPointsAndDirections) {
  for (const TrsCase& c : kTrsCases) {
    Quaternion q = Quaternion::Euler(c.euler);
    Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
    Vector3 p(0.5f, -2, 3);
    // The point is scaled, then rotated, then moved. MultiplyPoint agrees with MultiplyPoint3x4
    // here because the bottom row of such a matrix is 0, 0, 0, 1, which makes the divisor 1.
    Vector3 expected = c.position + q * Vector3::Scale(c.scale, p);
    EXPECT_TRUE(VectorNear(m.MultiplyPoint3x4(p), expected, 1e-3f));
    EXPECT_TRUE(VectorNear(m.MultiplyPoint(p), expected, 1e-3f));
    // Directions take scale and rotation but leave out the position.
    EXPECT_TRUE(VectorNear(m.MultiplyVector(p), q * Vector3::Scale(c.scale, p), 1e-3f));
    EXPECT_TRUE(VectorNear(m * Vector4(p.x, p.y, p.z, 1), expected, 1e-3f));
    // Same as composing the three separately, scale first.
    EXPECT_TRUE(MatrixNear(
        m, Matrix4x4::Translate(c.position) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.scale),
        1e-4f));
  }
}

TEST(Matrix4x4Test, TrsTimesInverseIsIdentity) {
  for (const TrsCase& c : kTrsCases) {
    Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
    EXPECT_TRUE(MatrixNear(m * m.inverse(), Matrix4x4::identity(), 1e-4f));
    EXPECT_TRUE(MatrixNear(m.inverse() * m, Matrix4x4::identity(), 1e-4f));
    // A rotation has determinant 1 and a translation adds nothing, so the product of the scales
    // remains: -1 * 2 * 0.5 = -1 for the mirrored row.
    EXPECT_NEAR(m.determinant(), c.scale.x * c.scale.y * c.scale.z, 1e-4f);
  }
}

TEST(Matrix4x4Test, InverseOfAGeneralAndOfASingularMatrix) {
  Matrix4x4 general(Vector4(2, 0, 1, 0), Vector4(1, 3, 0, 1), Vector4(0, 1, 4, 0),
                    Vector4(1, 0, 0, 2));
  EXPECT_TRUE(MatrixNear(general * general.inverse(), Matrix4x4::identity(), 1e-5f));
  Matrix4x4 proj = Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000);
  EXPECT_TRUE(MatrixNear(proj.inverse() * proj, Matrix4x4::identity(), 1e-4f));

  Matrix4x4 singular = Matrix4x4::Scale(Vector3(1, 0, 1));
  EXPECT_EQ(singular.determinant(), 0.0f);
  // A matrix without an inverse yields the zero matrix, not infinities or an exception. The
  // tolerance of 0 demands exact zeros.
  EXPECT_TRUE(MatrixNear(singular.inverse(), Matrix4x4::zero(), 0.0f));
}

TEST(Matrix4x4Test, TransposeAndDeterminant) {
  Matrix4x4 m(Vector4(1, 2, 3, 4), Vector4(5, 6, 7, 8), Vector4(2, 6, 4, 8), Vector4(3, 1, 1, 2));
  Matrix4x4 t = m.transpose();
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(t(r, c), m(c, r));
  }
  EXPECT_NEAR(m.determinant(), 72.0f, 1e-4f);
  EXPECT_NEAR(t.determinant(), 72.0f, 1e-4f);
}

TEST(Matrix4x4Test, MultiplicationAppliesTheRightOperandFirst) {
  Matrix4x4 t = Matrix4x4::Translate(Vector3(10, 0, 0));
  Matrix4x4 r = Matrix4x4::Rotate(Quaternion::AngleAxis(90, Vector3::up()));
  // Turning forward by 90 degrees about up gives (1, 0, 0), and moving it then gives (11, 0, 0).
  // In the other order the point is first moved to (10, 0, 1), and the turn takes that to (1, 0,
  // -10).
  EXPECT_TRUE(VectorNear((t * r).MultiplyPoint(Vector3::forward()), Vector3(11, 0, 0), 1e-5f));
  EXPECT_TRUE(VectorNear((r * t).MultiplyPoint(Vector3::forward()), Vector3(1, 0, -10), 1e-5f));
  // Directions ignore the translation.
  EXPECT_TRUE(VectorNear((t * r).MultiplyVector(Vector3::forward()), Vector3::right(), 1e-5f));
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumToOpenGlClipSpace) {
  const float fov = 90, aspect = 2, n = 1, f = 101;
  Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, n, f);
  // The camera looks down -z; near and far planes go to -1 and +1.
  EXPECT_TRUE(VectorNear(p.MultiplyPoint(Vector3(0, 0, -n)), Vector3(0, 0, -1), 1e-5f));
  EXPECT_TRUE(VectorNear(p.MultiplyPoint(Vector3(0, 0, -f)), Vector3(0, 0, 1), 1e-4f));
  // At 90 degrees the top edge at depth d is at height d, the right edge at aspect * d.
  EXPECT_TRUE(VectorNear(p.MultiplyPoint(Vector3(10, 5, -5)),
                         Vector3(1, 1, p.MultiplyPoint(Vector3(0, 0, -5)).z), 1e-5f));
  // Multiplying a Vector4 skips the divide and shows w, which is -z. MultiplyPoint divides by it.
  Vector4 clip = p * Vector4(0, 0, -5, 1);
  EXPECT_NEAR(clip.w, 5.0f, 1e-5f);
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToTheUnitCube) {
  Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10.5f);
  EXPECT_TRUE(VectorNear(o.MultiplyPoint(Vector3(-4, -2, -0.5f)), Vector3(-1, -1, -1), 1e-5f));
  EXPECT_TRUE(VectorNear(o.MultiplyPoint(Vector3(4, 2, -10.5f)), Vector3(1, 1, 1), 1e-5f));
  // Each axis maps linearly: y = 1 is halfway from the middle to the top edge at 2, and z = -5.5
  // is midway between the planes at -0.5 and -10.5.
  EXPECT_TRUE(VectorNear(o.MultiplyPoint(Vector3(0, 1, -5.5f)), Vector3(0, 0.5f, 0), 1e-5f));
}

TEST(Matrix4x4Test, LookAtPlacesAndAimsTheZAxis) {
  Vector3 from(1, 2, 3), to(4, 2, 3);
  Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::up());
  EXPECT_TRUE(VectorNear(m.MultiplyPoint(Vector3::zero()), from, 1e-5f));
  // The result places an object in the world and is not a view matrix: its local +z points at the
  // target, whereas the projections above look down -z.
  EXPECT_TRUE(VectorNear(m.MultiplyVector(Vector3::forward()), Vector3::right(), 1e-5f));
  EXPECT_TRUE(VectorNear(m.MultiplyVector(Vector3::up()), Vector3::up(), 1e-5f));
  // The target is 3 units away, so the local point (0, 0, 3) lands exactly on it and no scale
  // creeps in.
  EXPECT_TRUE(VectorNear(m.MultiplyPoint(Vector3(0, 0, 3)), to, 1e-5f));
}

TEST(Matrix4x4Test, RotationAndScaleComeBackOutOfTrs) {
  for (const TrsCase& c : kTrsCases) {
    Quaternion q = Quaternion::Euler(c.euler);
    Matrix4x4 m = Matrix4x4::TRS(c.position, q, c.scale);
    // Recomposing the extracted parts must give the same matrix back, which holds for the mirrored
    // row too.
    EXPECT_TRUE(MatrixNear(Matrix4x4::TRS(c.position, m.rotation(), m.lossyScale()), m, 1e-4f));
    // With a mirrored axis the extracted parts may differ from the inputs and still describe the
    // same matrix, so they are compared one by one just for positive x scales.
    if (c.scale.x > 0) {
      EXPECT_TRUE(SameRotation(m.rotation(), q, 1e-2));
      EXPECT_TRUE(VectorNear(m.lossyScale(), c.scale, 1e-4f));
    }
    EXPECT_TRUE(m.ValidTRS());
  }
}

TEST(Matrix4x4Test, ValidTrsRejectsShearProjectionAndZeroScale) {
  Matrix4x4 shear;
  // The second column becomes (0.5, 1, 0), no longer at right angles to the first, and no rotation
  // with scale can produce that.
  shear.m01 = 0.5f;
  EXPECT_FALSE(shear.ValidTRS());
  EXPECT_FALSE(Matrix4x4::Perspective(60, 1, 0.3f, 100).ValidTRS());
  // A zero scale collapses an axis, so the rotation cannot be recovered from the matrix.
  EXPECT_FALSE(Matrix4x4::Scale(Vector3(1, 0, 1)).ValidTRS());
  EXPECT_FALSE(Matrix4x4::zero().ValidTRS());
  EXPECT_TRUE(Matrix4x4::identity().ValidTRS());
}

}  // namespace
}  // namespace engine
