#pragma once

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"

namespace engine {

// 4x4 matrix acting on column vectors (M * v). Fields are named m<row><column> and stored column
// by column. Default constructed it is the identity.
struct Matrix4x4 {
  float m00 = 1.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
  float m01 = 0.0f, m11 = 1.0f, m21 = 0.0f, m31 = 0.0f;
  float m02 = 0.0f, m12 = 0.0f, m22 = 1.0f, m32 = 0.0f;
  float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 1.0f;

  constexpr Matrix4x4() = default;
  Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3);

  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 zero();

  static Matrix4x4 TRS(Vector3 position, const Quaternion& rotation, Vector3 scale);
  static Matrix4x4 Translate(Vector3 vector);
  static Matrix4x4 Rotate(const Quaternion& rotation);
  static Matrix4x4 Scale(Vector3 vector);
  // Orthographic projection into OpenGL clip space (z in [-1, 1]); the view looks down -z.
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  // Perspective projection into OpenGL clip space; fov is the vertical field of view in degrees.
  static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
  // Places an object at from with its z axis towards to and its y axis towards up.
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

  // Throw std::out_of_range for a row or column outside 0..3.
  float operator()(int row, int column) const;
  float& operator()(int row, int column);
  Vector4 GetColumn(int index) const;
  void SetColumn(int index, Vector4 column);
  Vector4 GetRow(int index) const;
  void SetRow(int index, Vector4 row);

  // The zero matrix when the matrix is singular.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;
  // Rotation part of a TRS matrix (scale and shear removed).
  Quaternion rotation() const;
  // Scale part of a TRS matrix; x is negative for a mirroring matrix, so that
  // TRS(position, rotation(), lossyScale()) gives the matrix back.
  Vector3 lossyScale() const;
  // True for an affine matrix whose 3x3 part is a rotation times a non-zero axis scale.
  bool ValidTRS() const;
  // Exact comparison with the identity.
  bool isIdentity() const;

  // Transforms a point with the full matrix, dividing by the resulting w.
  Vector3 MultiplyPoint(Vector3 point) const;
  // Transforms a point with the affine part only.
  Vector3 MultiplyPoint3x4(Vector3 point) const;
  // Transforms a direction: the 3x3 part only, no translation.
  Vector3 MultiplyVector(Vector3 vector) const;

  friend Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
  friend Vector4 operator*(const Matrix4x4& lhs, Vector4 vector);
};

}  // namespace engine
