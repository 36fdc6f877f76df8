/*
 * Pins down the conventions of the 2D rectangle, the axis-aligned box, the ray and the plane,
 * mainly by comparing computed results with hand-worked numbers. Edge handling differs between the
 * types: the rectangle leaves out its maximum edges, while the box includes its faces. Ray
 * directions are normalized on construction, and the box and plane ray tests rely on that when
 * they read the reported distances as world units. Tables of cases print the failing input, since
 * a loop would otherwise hide which row broke.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/Bounds.h"
#include "platform/base/Plane.h"
#include "platform/base/Ray.h"
#include "platform/base/Rect.h"
#include "tests/support/base/MathTestSupport.h"

namespace engine {
namespace {

using testing_support::VectorNear;

TEST(RectTest, EdgesCenterAndSetters) {
  Rect r(1, 2, 3, 4);
  EXPECT_EQ(r.xMin(), 1.0f);
  EXPECT_EQ(r.xMax(), 4.0f);
  EXPECT_EQ(r.yMin(), 2.0f);
  EXPECT_EQ(r.yMax(), 6.0f);
  EXPECT_EQ(r.position(), Vector2(1, 2));
  EXPECT_EQ(r.size(), Vector2(3, 4));
  EXPECT_EQ(r.center(), Vector2(2.5f, 4));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), r);
  EXPECT_EQ(Rect(Vector2(1, 2), Vector2(3, 4)), r);
  // Moving a minimum edge keeps the maximum edge in place, and the other way round.
  r.SetXMin(0);
  EXPECT_EQ(r, Rect(0, 2, 4, 4));
  r.SetYMin(3);
  EXPECT_EQ(r, Rect(0, 3, 4, 3));
  r.SetXMax(10);
  EXPECT_EQ(r, Rect(0, 3, 10, 3));
  // The new maximum 2 lies below the minimum 3, so the height becomes 2 - 3 = -1. The setter
  // neither clamps nor swaps the edges.
  r.SetYMax(2);
  EXPECT_EQ(r, Rect(0, 3, 10, -1));
  EXPECT_FALSE(Rect(0, 0, 1, 1) == Rect(0, 0, 1, 1.0001f));
}

TEST(RectTest, ContainsIsHalfOpenAndTouchingRectsDoNotOverlap) {
  Rect r(1, 2, 3, 4);
  struct Case {
    Vector2 point;
    bool inside;
  };
  // The rectangle spans x 1 to 4 and y 2 to 6. The corner (1, 2) is inside, while x = 4 or y = 6
  // is outside, so adjoining rectangles do not both claim a point on their common edge.
  for (Case c : {Case{{1, 2}, true},
                 {{3.99f, 5.99f}, true},
                 {{2.5f, 4}, true},
                 {{4, 3}, false},
                 {{2, 6}, false},
                 {{0.99f, 3}, false},
                 {{2, 1.99f}, false}}) {
    EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
  }
  EXPECT_TRUE(r.Overlaps(Rect(3.5f, 5.5f, 10, 10)));
  EXPECT_TRUE(r.Overlaps(Rect(2, 3, 0.5f, 0.5f)));
  // This one starts at x = 4, exactly where r ends, and the next starts at y = 6. A shared edge
  // has no area and does not count as overlap.
  EXPECT_FALSE(r.Overlaps(Rect(4, 2, 1, 1)));
  EXPECT_FALSE(r.Overlaps(Rect(1, 6, 3, 1)));
  EXPECT_FALSE(r.Overlaps(Rect(10, 10, 1, 1)));
}

TEST(BoundsTest, ConstructedFromCenterAndSize) {
  Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
  EXPECT_EQ(b.extents, Vector3(1, 2, 3));
  EXPECT_EQ(b.size(), Vector3(2, 4, 6));
  EXPECT_EQ(b.min(), Vector3(0, 0, 0));
  EXPECT_EQ(b.max(), Vector3(2, 4, 6));
  // The center is the midpoint and the extents are half the span: on x, (-1 + 3) / 2 = 1 and (3 -
  // -1) / 2 = 2.
  b.SetMinMax(Vector3(-1, -1, -1), Vector3(3, 1, 1));
  EXPECT_EQ(b.center, Vector3(1, 0, 0));
  EXPECT_EQ(b.extents, Vector3(2, 1, 1));
}

TEST(BoundsTest, ContainsEncapsulateExpandIntersects) {
  Bounds b(Vector3::zero(), Vector3(2, 2, 2));
  // A corner counts as inside, unlike the maximum corner of a Rect.
  EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
  EXPECT_TRUE(b.Contains(Vector3(0, -1, 0.5f)));
  EXPECT_FALSE(b.Contains(Vector3(0, 1.01f, 0)));

  Bounds grown = b;
  grown.Encapsulate(Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(grown, b);
  grown.Encapsulate(Vector3(3, -2, 0));
  EXPECT_EQ(grown.min(), Vector3(-1, -2, -1));
  EXPECT_EQ(grown.max(), Vector3(3, 1, 1));
  // The added box spans z 4 to 6 and lies within the current x and y ranges, so only the z maximum
  // moves.
  grown.Encapsulate(Bounds(Vector3(0, 0, 5), Vector3(1, 1, 2)));
  EXPECT_EQ(grown.max(), Vector3(3, 1, 6));
  EXPECT_EQ(grown.min(), Vector3(-1, -2, -1));

  Bounds expanded = b;
  // The amount is added to the full size, not to the extents: 2 + 2 = 4, which moves each face out
  // by 1.
  expanded.Expand(2);
  EXPECT_EQ(expanded.size(), Vector3(4, 4, 4));
  // With a vector each axis changes on its own, and a negative amount shrinks it: z goes from 4 to
  // 2.
  expanded.Expand(Vector3(2, 0, -2));
  EXPECT_EQ(expanded.size(), Vector3(6, 4, 2));

  EXPECT_TRUE(b.Intersects(Bounds(Vector3(1.5f, 0, 0), Vector3(2, 2, 2))));
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2, 2, 2))));  // touching faces
  EXPECT_FALSE(b.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2, 2, 2))));
  EXPECT_FALSE(b.Intersects(Bounds(Vector3(0, 0, -3), Vector3(2, 2, 2))));
}

TEST(BoundsTest, IntersectRayHitsMissesAndInside) {
  Bounds b(Vector3::zero(), Vector3(2, 2, 2));
  // Going from (-5, -5) to the face at x = -1 covers 4 units on x and 4 on y, which is 4 * sqrt(2)
  // along the normalized direction.
  const float diagonal = 4.0f * std::sqrt(2.0f);
  struct Case {
    Vector3 origin, direction;
    bool hit;
    float distance;
  };
  // The direction (2, 0, 0) still reports 4, because the ray normalizes it. An origin inside the
  // box or on a face hits at 0. The last diagonal row misses because y has already reached 2 when
  // x gets to -1.
  for (Case c : {Case{{-5, 0, 0}, {1, 0, 0}, true, 4},
                 {{-5, 0.5f, 0.5f}, {2, 0, 0}, true, 4},
                 {{0, 10, 0}, {0, -1, 0}, true, 9},
                 {{-5, -5, 0}, {1, 1, 0}, true, diagonal},
                 {{-5, -3.5f, 0}, {1, 1, 0}, true, diagonal},
                 {{0, 0, 0}, {0, 0, 1}, true, 0},
                 {{0.5f, 0.5f, 0.5f}, {-1, 2, 3}, true, 0},
                 {{-1, 0, 0}, {1, 0, 0}, true, 0},
                 {{-5, 2, 0}, {1, 0, 0}, false, 0},
                 {{5, 0, 0}, {1, 0, 0}, false, 0},
                 {{-5, -2, 0}, {1, 1, 0}, false, 0},
                 {{0, 0, 3}, {0, 0, 1}, false, 0}}) {
    // Starting from -1 shows that the call writes the distance on a miss too, where 0 is expected.
    float distance = -1;
    EXPECT_EQ(b.IntersectRay(Ray(c.origin, c.direction), distance), c.hit)
        << ::testing::PrintToString(c.origin) << " along " << ::testing::PrintToString(c.direction);
    EXPECT_NEAR(distance, c.distance, 1e-4f) << ::testing::PrintToString(c.origin);
  }
}

TEST(BoundsTest, ClosestPointAndSqrDistance) {
  Bounds b(Vector3::zero(), Vector3(2, 2, 2));
  EXPECT_EQ(b.ClosestPoint(Vector3(5, 0.5f, -3)), Vector3(1, 0.5f, -1));
  // Squared distance to the closest point (1, 0.5, -1): 4 * 4 + 0 + 2 * 2 = 20.
  EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(5, 0.5f, -3)), 20.0f);
  EXPECT_EQ(b.ClosestPoint(Vector3(0.2f, -0.3f, 0.9f)), Vector3(0.2f, -0.3f, 0.9f));
  EXPECT_EQ(b.SqrDistance(Vector3(0.2f, -0.3f, 0.9f)), 0.0f);
}

TEST(RayTest, DirectionIsNormalized) {
  Ray ray(Vector3(1, 2, 3), Vector3(0, 0, 10));
  EXPECT_EQ(ray.direction, Vector3::forward());
  // Because the direction has length 1, the parameter is a distance: z goes from 3 to 5, not to
  // 23.
  EXPECT_EQ(ray.GetPoint(2), Vector3(1, 2, 5));
  EXPECT_EQ(ray.GetPoint(-1), Vector3(1, 2, 2));
  EXPECT_EQ(Ray().direction, Vector3::forward());
}

TEST(PlaneTest, ConstructionAndDistances) {
  Plane byPoint(Vector3(0, 3, 0), Vector3(7, 5, -2));
  EXPECT_EQ(byPoint.normal, Vector3::up());
  // The stored distance is minus the dot product of the normal and a point on the plane, so a
  // plane facing up at height 5 has -5.
  EXPECT_FLOAT_EQ(byPoint.distance, -5.0f);
  Plane byDistance(Vector3(0, 3, 0), -5.0f);
  EXPECT_EQ(byDistance.normal, Vector3::up());
  EXPECT_FLOAT_EQ(byDistance.distance, -5.0f);
  // The order of the points sets the facing: (0, 0, 1) cross (1, 0, 0) gives (0, 1, 0).
  Plane byPoints(Vector3(0, 5, 0), Vector3(0, 5, 1), Vector3(1, 5, 0));
  EXPECT_TRUE(VectorNear(byPoints.normal, Vector3::up(), 1e-6f));
  EXPECT_NEAR(byPoints.distance, -5.0f, 1e-5f);
  Plane tilted(Vector3(1, 1, 0), Vector3::zero());
  EXPECT_NEAR(tilted.normal.magnitude(), 1.0f, 1e-6f);

  Plane p = byPoint;
  EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3(3, 7, 1)), 2.0f);
  EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3(0, 0, 0)), -5.0f);
  EXPECT_TRUE(p.GetSide(Vector3(0, 6, 0)));
  EXPECT_FALSE(p.GetSide(Vector3(0, 4, 0)));
  // A point on the plane is not on the positive side, which is why SameSide below groups it with
  // the points underneath.
  EXPECT_FALSE(p.GetSide(Vector3(0, 5, 0)));
  EXPECT_TRUE(p.SameSide(Vector3(0, 6, 0), Vector3(9, 100, -4)));
  EXPECT_TRUE(p.SameSide(Vector3(0, 4, 0), Vector3(0, 5, 0)));
  EXPECT_FALSE(p.SameSide(Vector3(0, 6, 0), Vector3(0, 4, 0)));
  EXPECT_EQ(p.ClosestPointOnPlane(Vector3(3, 7, 1)), Vector3(3, 5, 1));
  // Flipping negates both the normal and the distance, so the plane stays in place and signed
  // distances change sign, here from 2 to -2.
  p.Flip();
  EXPECT_EQ(p.normal, Vector3::down());
  EXPECT_FLOAT_EQ(p.GetDistanceToPoint(Vector3(3, 7, 1)), -2.0f);
}

TEST(PlaneTest, Raycast) {
  Plane p(Vector3::up(), Vector3(0, 5, 0));
  struct Case {
    Vector3 origin, direction;
    bool hit;
    float enter;
  };
  // Both sides of the plane can be hit. For the slanted ray the normalized y step is 1 / sqrt(2),
  // so 5 units of height take 5 * sqrt(2). A ray that starts on the plane gets 0 and counts as no
  // hit.
  for (Case c : {Case{{0, 0, 0}, {0, 1, 0}, true, 5},
                 {{3, 10, 3}, {0, -2, 0}, true, 5},
                 {{0, 0, 0}, {0, 1, 1}, true, 5 * std::sqrt(2.0f)},
                 {{0, 10, 0}, {0, 1, 0}, false, -5},  // plane behind the origin
                 {{0, 0, 0}, {1, 0, 0}, false, 0},    // parallel
                 {{0, 5, 0}, {0, 1, 0}, false, 0}}) {
    // The result is written even without a hit: a plane behind the origin gives a negative value
    // and a parallel ray gives 0, so this 123 must not survive.
    float enter = 123;
    EXPECT_EQ(p.Raycast(Ray(c.origin, c.direction), enter), c.hit)
        << ::testing::PrintToString(c.origin) << " along " << ::testing::PrintToString(c.direction);
    EXPECT_NEAR(enter, c.enter, 1e-4f) << ::testing::PrintToString(c.origin);
  }
}

}  // namespace
}  // namespace engine
