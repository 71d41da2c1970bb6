/*
 * Does vector, angle, rotation and smoothing arithmetic, keeping no state of its own; the
 * smoothing functions store their velocity with the caller. Angles come in and go out in degrees
 * and become radians next to the glm calls. The rotation builders normalise their input through
 * Direction, whose exact zero for a too-short vector they test before choosing a fallback. The
 * angle helpers rest on Repeat, which brings a difference into one turn before its sign is chosen.
 */
#include "platform/core/Math.h"

namespace korvane {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector Direction(Vector v) {
    // A NaN length fails the comparison below and so gives zero as well.
    const float length = glm::length(v);
    return length > kShortestDirection ? v / length : Vector(0);
}

template <class Value>
Value Damp(Value from, Value to, Value& velocity, float smoothTime, float seconds, float maxSpeed) {
    // A paused frame leaves both the value and the velocity as they were.
    if (seconds <= 0) return from;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * seconds);

    Value offset = from - to;
    // Shortening the offset limits the speed: with maxSpeed 10 and smoothTime 0.5, an offset of 20
    // becomes 5. An infinite maxSpeed never shortens it.
    const float reach = maxSpeed * smoothTime;
    if (const float length = glm::length(offset); length > reach) offset *= reach / length;

    const Value push = (velocity + stiffness * offset) * seconds;
    const Value result = from - offset + (offset + push) * decay;
    // Positive when the result lies beyond the target as seen from the start: going from 0 to 10,
    // a result of 10.5 gives 10 * 0.5. It then stops dead at the target.
    const bool overshoots = glm::dot(to - from, result - to) > 0;
    velocity = overshoots ? Value(0) : (velocity - stiffness * push) * decay;
    return overshoots ? to : result;
}

// Near the vertical, up is almost parallel to the direction, so forward stands in. The sign makes
// straight up and straight down both answer (1, 0, 0).
Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : kForward * -direction.y, direction));
}

}  // namespace

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 low = glm::max(Min(), other.Min());
    // Rectangles that lie apart would give a negative size; it becomes 0, so IsEmpty holds.
    const Vec2 size = glm::max(glm::min(Max(), other.Max()) - low, Vec2(0));
    return {low.x, low.y, size.x, size.y};
}

bool Bounds::Contains(Vec3 point) const { return Overlaps({point, point}); }

// Boxes that merely touch overlap. An empty box overlaps nothing finite, as its min is infinite.
bool Bounds::Overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The centre of an empty box would be infinity minus infinity, which is NaN.
    if (IsEmpty()) return {};
    const Vec3 centre = matrix * Vec4(Centre(), 1);
    Vec3 reach = kZero;
    // Absolute values make each axis push outwards whatever its sign. A unit cube turned 45
    // degrees about y reaches 0.707 along x and z instead of 0.5.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (Size()[axis] / 2);
    return {centre - reach, centre + reach};
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN has to go first, since clamp lets it through and casting it is undefined. The limits are
    // compared as doubles, which hold them exactly: 3e9 becomes 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping the sign on a negative dot
    // product takes the shorter way round.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// Also works downwards: from 10 to 0, a value of 7.5 gives 0.25.
float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float Repeat(float value, float length) {
    // Floor rather than truncation wraps negatives: -30 in 360 gives 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to exactly length, and a zero length gives NaN; both
    // become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 5, a value of 7 is on its way back and gives 3.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float seconds, float maxSpeed) {
    return Damp(from, to, velocity, smoothTime, seconds, maxSpeed);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float seconds, float maxSpeed) {
    return Damp(from, to, velocity, smoothTime, seconds, maxSpeed);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, hence -20.
    return turn > 180 ? turn - 360 : turn;
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float seconds) {
    // The target is unwrapped first, so going from 350 to 10 heads for 370 and the result may
    // leave [0, 360).
    return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothTime, seconds);
}

Vec2 Normalized(Vec2 v) { return Direction(v); }

Vec3 Normalized(Vec3 v) { return Direction(v); }

Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    normal = Normalized(normal);
    return v - normal * Dot(v, normal);
}

float Angle(Vec3 a, Vec3 b) {
    if (LengthSquared(a) == 0 || LengthSquared(b) == 0) return 0;
    // Both arguments carry the same factor of the two lengths, so neither vector needs
    // normalising, and small angles stay accurate where acos would not.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float SignedAngle(Vec3 from, Vec3 to) { return Angle(from, to) * Sign(Cross(from, to).y); }

Quat Euler(float pitch, float yaw, float roll) {
    // The rightmost factor applies first.
    return glm::angleAxis(Radians(yaw), kUp) * glm::angleAxis(Radians(pitch), kRight) *
           glm::angleAxis(Radians(roll), kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const Mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = Length(Horizontal(forward));
    // Looking straight up or down, yaw and roll turn about the same axis; all of it counts as yaw.
    const bool vertical = level < 1e-4f;
    const float pitch = Degrees(std::atan2(-forward.y, level));
    const float yaw = vertical ? Degrees(std::atan2(-right.z, right.x)) : YawOf(forward);
    // Both terms carry the cosine of the pitch, which cancels out while it is not near zero.
    const float roll = vertical ? 0 : Degrees(std::atan2(right.y, up.y));
    return {Repeat(pitch, 360), Repeat(yaw, 360), Repeat(roll, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return kNoRotation;
    Vec3 right = Normalized(Cross(up, forward));
    // Reached when up is zero or parallel to forward.
    if (right == kZero) right = AnyPerpendicular(forward);
    return glm::normalize(glm::quat_cast(Mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Parallel vectors have no cross product. If they are opposite, a half turn about any
    // perpendicular will do; if they agree, the angle is 0 and the axis does not matter.
    return AngleAxis(Angle(from, to), axis == kZero ? AnyPerpendicular(Normalized(from)) : axis);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Returning early also keeps a zero angle from being divided by when maxDegrees is not
    // negative.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute value treats both signs of a quaternion alike, keeping the angle within 0 to
    // 180.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated columns means that scale applies first, along the object's own axes,
    // then rotation, then position.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace korvane
