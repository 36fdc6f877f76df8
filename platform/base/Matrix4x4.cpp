/*
 * Builds, combines, inverts and takes apart 4x4 transforms for column vectors. Numeric access goes
 * through one table of member pointers, which ties the named fields to a column-by-column order.
 * The factories start from the identity, a rotation or zero and fill in only the entries that
 * differ. The matrix product is built on the matrix-vector product, while inverse and determinant
 * share one cofactor routine in double precision. Rotation and scale are read back from the first
 * three columns, which hold the scaled axes of a TRS matrix.
 */
#include "platform/base/Matrix4x4.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Fields in storage order: index = column * 4 + row.
constexpr float Matrix4x4::*kFields[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

// Row 1, column 2 gives 2 * 4 + 1 = 9, the place of m12. Row and column are checked apart, because
// row 5, column 0 would otherwise land silently on index 5, which is m11.
int FieldIndex(int row, int column) {
  if (row < 0 || row > 3 || column < 0 || column > 3)
    throw std::out_of_range("Matrix4x4 index out of range");
  return column * 4 + row;
}

void CheckIndex(int index) {
  if (index < 0 || index > 3) throw std::out_of_range("Matrix4x4 index out of range");
}

// Cofactors of the matrix given column by column; inv / det is the inverse.
void Cofactors(const Matrix4x4& mat, double inv[16], double& det) {
  // Widening to double before multiplying keeps products of three large floats in range and loses
  // less when terms cancel.
  double m[16];
  for (int i = 0; i < 16; ++i) m[i] = mat.*kFields[i];
  // Each entry is a signed 3x3 minor already placed where the inverse needs it, so no transpose
  // follows. For Scale(2, 3, 4) the non-zero inputs are m[0] = 2, m[5] = 3, m[10] = 4 and m[15] =
  // 1: inv[0] is 3 * 4 * 1 = 12 and det is 2 * 12 = 24, so m00 of the inverse is 0.5.
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] -
           m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] -
            m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] -
           m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
           m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
           m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
           m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
            m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
            m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
  // The first row of cofactors times the first column of the matrix, so inv[0], inv[4], inv[8] and
  // inv[12] must be filled by now.
  det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
}

Vector3 Column3(const Matrix4x4& m, int i) { return m.GetColumn(i); }

}  // namespace

Matrix4x4::Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
    : m00(c0.x),
      m10(c0.y),
      m20(c0.z),
      m30(c0.w),
      m01(c1.x),
      m11(c1.y),
      m21(c1.z),
      m31(c1.w),
      m02(c2.x),
      m12(c2.y),
      m22(c2.z),
      m32(c2.w),
      m03(c3.x),
      m13(c3.y),
      m23(c3.z),
      m33(c3.w) {}

Matrix4x4 Matrix4x4::zero() {
  return {Vector4::zero(), Vector4::zero(), Vector4::zero(), Vector4::zero()};
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, const Quaternion& rotation, Vector3 scale) {
  Matrix4x4 m = Rotate(rotation);
  // Multiplying columns, not rows, gives rotation * scale: a point is scaled along its own axes
  // first, then rotated, then moved. This equals Translate * Rotate * Scale without the two full
  // products.
  m.m00 *= scale.x, m.m10 *= scale.x, m.m20 *= scale.x;
  m.m01 *= scale.y, m.m11 *= scale.y, m.m21 *= scale.y;
  m.m02 *= scale.z, m.m12 *= scale.z, m.m22 *= scale.z;
  m.m03 = position.x, m.m13 = position.y, m.m23 = position.z;
  return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 vector) {
  Matrix4x4 m;
  m.m03 = vector.x, m.m13 = vector.y, m.m23 = vector.z;
  return m;
}

Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  // Doubling here folds the factor 2 of the conversion formula into the products. The formula
  // assumes a unit quaternion, and q is not normalized first. For 90 degrees about z, z and w are
  // about 0.7071, so zz and wz are 1: m00 becomes 0 and m10 becomes 1, turning x into y.
  float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
  float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Matrix4x4 m;
  m.m00 = 1.0f - (yy + zz), m.m10 = xy + wz, m.m20 = xz - wy;
  m.m01 = xy - wz, m.m11 = 1.0f - (xx + zz), m.m21 = yz + wx;
  m.m02 = xz + wy, m.m12 = yz - wx, m.m22 = 1.0f - (xx + yy);
  return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 vector) {
  Matrix4x4 m;
  m.m00 = vector.x, m.m11 = vector.y, m.m22 = vector.z;
  return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  Matrix4x4 m;
  // The bounds of each pair must differ, since their difference is the divisor. With left 0 and
  // right 10, m00 is 0.2 and m03 is -1, so x = 0 maps to -1 and x = 10 to 1.
  m.m00 = 2.0f / (right - left);
  m.m11 = 2.0f / (top - bottom);
  // Negative because visible points have negative z: with zNear 1 and zFar 3, z = -1 maps to -1
  // and z = -3 to 1.
  m.m22 = -2.0f / (zFar - zNear);
  m.m03 = -(right + left) / (right - left);
  m.m13 = -(top + bottom) / (top - bottom);
  m.m23 = -(zFar + zNear) / (zFar - zNear);
  return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
  // Half the field of view, in radians; 90 degrees gives a cotangent of 1.
  float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
  float deltaZ = zNear - zFar;
  // Starts from zero because m33 has to be 0 for w to come out as -z alone.
  Matrix4x4 m = zero();
  m.m00 = cotangent / aspect;
  m.m11 = cotangent;
  // With zNear 1 and zFar 3, deltaZ is -2, m22 is -2 and m23 is -3. A point at z = -1 gets clip z
  // -1 over w 1, and one at z = -3 gets 3 over 3, so depth runs from -1 to 1.
  m.m22 = (zFar + zNear) / deltaZ;
  m.m23 = 2.0f * zNear * zFar / deltaZ;
  m.m32 = -1.0f;
  return m;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  // The result maps the object's local space outwards; a view matrix would go the other way. If
  // from equals to, LookRotation receives a zero vector and returns the identity, leaving a plain
  // translation.
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

float Matrix4x4::operator()(int row, int column) const {
  return this->*kFields[FieldIndex(row, column)];
}

float& Matrix4x4::operator()(int row, int column) {
  return this->*kFields[FieldIndex(row, column)];
}

Vector4 Matrix4x4::GetColumn(int index) const {
  CheckIndex(index);
  return {this->*kFields[index * 4], this->*kFields[index * 4 + 1], this->*kFields[index * 4 + 2],
          this->*kFields[index * 4 + 3]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
  CheckIndex(index);
  for (int row = 0; row < 4; ++row) this->*kFields[index * 4 + row] = column[row];
}

Vector4 Matrix4x4::GetRow(int index) const {
  CheckIndex(index);
  // Neighbours within a row lie four places apart in the table.
  return {this->*kFields[index], this->*kFields[4 + index], this->*kFields[8 + index],
          this->*kFields[12 + index]};
}

void Matrix4x4::SetRow(int index, Vector4 row) {
  CheckIndex(index);
  for (int column = 0; column < 4; ++column) this->*kFields[column * 4 + index] = row[column];
}

Matrix4x4 Matrix4x4::inverse() const {
  double inv[16];
  double det;
  Cofactors(*this, inv, det);
  // Compared with exactly 0 rather than a tolerance, because a small determinant can belong to a
  // sound matrix: a uniform scale of 0.001 has about 1e-9. Overflow and NaN inputs also end here.
  if (det == 0.0 || !std::isfinite(det)) return zero();
  Matrix4x4 result;
  for (int i = 0; i < 16; ++i) result.*kFields[i] = static_cast<float>(inv[i] / det);
  return result;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 result;
  for (int i = 0; i < 4; ++i) result.SetRow(i, GetColumn(i));
  return result;
}

float Matrix4x4::determinant() const {
  double inv[16];
  double det;
  Cofactors(*this, inv, det);
  return static_cast<float>(det);
}

Quaternion Matrix4x4::rotation() const {
  // Columns 2 and 1 are the images of the z and y axes. LookRotation normalizes them and rebuilds
  // the other axes by cross products, which drops scale and shear. Column 0 is not read, so
  // mirroring is left for lossyScale to report.
  return Quaternion::LookRotation(Column3(*this, 2), Column3(*this, 1));
}

Vector3 Matrix4x4::lossyScale() const {
  Vector3 c0 = Column3(*this, 0), c1 = Column3(*this, 1), c2 = Column3(*this, 2);
  float sx = c0.magnitude();
  // The triple product has the sign of the 3x3 determinant. The whole sign goes to x because
  // rotation() takes y and z as they stand. Scale(1, -1, 1) reads back as (-1, 1, 1), with
  // rotation() giving the half turn about z that makes up the difference.
  if (Vector3::Dot(Vector3::Cross(c1, c2), c0) < 0.0f) sx = -sx;
  return {sx, c1.magnitude(), c2.magnitude()};
}

bool Matrix4x4::ValidTRS() const {
  // This has to come first: a NaN in the bottom row would pass the greater-than tests below.
  for (int i = 0; i < 16; ++i) {
    if (!std::isfinite(this->*kFields[i])) return false;
  }
  constexpr float kTolerance = 1e-4f;
  if (std::fabs(m30) > kTolerance || std::fabs(m31) > kTolerance || std::fabs(m32) > kTolerance ||
      std::fabs(m33 - 1.0f) > kTolerance)
    return false;
  Vector3 c[3] = {Column3(*this, 0), Column3(*this, 1), Column3(*this, 2)};
  // With unit axes the dot products are cosines, so the tolerance measures angle, about 0.006
  // degrees off square, whatever the scale. A column too short to have a direction is refused.
  // Handedness is not tested, so mirroring matrices pass.
  for (Vector3& v : c) {
    float len = v.magnitude();
    if (len < 1e-8f) return false;
    v /= len;
  }
  return std::fabs(Vector3::Dot(c[0], c[1])) < kTolerance &&
         std::fabs(Vector3::Dot(c[0], c[2])) < kTolerance &&
         std::fabs(Vector3::Dot(c[1], c[2])) < kTolerance;
}

bool Matrix4x4::isIdentity() const {
  Matrix4x4 id;
  for (int i = 0; i < 16; ++i) {
    // Under float comparison -0 equals 0, and a NaN entry makes the answer false.
    if (this->*kFields[i] != id.*kFields[i]) return false;
  }
  return true;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector3 r(m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23);
  // This is 1 for an affine matrix. With Perspective it is -z, so a point at z = -4 is divided by
  // 4.
  float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
  return r / w;
}

// Agrees with MultiplyPoint when the bottom row is 0, 0, 0, 1, and saves the divide.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
          m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
          m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
  Matrix4x4 result;
  // Each result column is lhs applied to that column of rhs, so the product applies rhs first.
  // Translate * Scale scales and then moves; in the other order the offset is scaled too.
  for (int column = 0; column < 4; ++column) result.SetColumn(column, lhs * rhs.GetColumn(column));
  return result;
}

// A w of 1 adds the translation column in full, and a w of 0 leaves it out.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
          m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
          m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

}  // namespace engine
