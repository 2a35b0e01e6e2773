#pragma once
#include <vector>

class PhysicsWorld;
class DisplayObject;
struct BodyImpl;

/// How a body is made. Lengths in content units, relative to the carrying object's position.
struct BodyDef {
  enum class Type { Dynamic, Static } type = Type::Dynamic;
  /// A convex polygon (x, y pairs, at most 8 corners); used when radius is 0.
  std::vector<double> polygon;
  /// A circle of this radius when above 0.
  double radius = 0;
  double density = 1;
  double friction = 0.3;
  double bounce = 0;
};

/// A rigid body carried by a display object: the object follows the body after every physics step,
/// and moving or turning the object moves the body. Velocities are in content units per second and
/// degrees per second. Owned by the display object; destroyed with it.
class Body {
 public:
  ~Body();
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  void GetLinearVelocity(double& vx, double& vy) const;
  void SetLinearVelocity(double vx, double vy);
  double AngularVelocity() const;
  void SetAngularVelocity(double degreesPerSecond);
  double LinearDamping() const;
  void SetLinearDamping(double d);
  double AngularDamping() const;
  void SetAngularDamping(double d);
  double Mass() const;
  void ApplyLinearImpulse(double ix, double iy);

  /// False once the carrying object was removed; such a body no longer takes part in the world.
  bool IsAlive() const { return impl_ != nullptr; }
  DisplayObject* object() const { return object_; }

 private:
  friend class PhysicsWorld;
  friend class DisplayObject;
  Body(PhysicsWorld* world, DisplayObject* object, BodyImpl* impl);
  void Destroy();
  PhysicsWorld* world_;
  DisplayObject* object_;
  BodyImpl* impl_;
  // The object's pose as last written by the world, to notice when the game moved the object.
  double syncedX_ = 0, syncedY_ = 0, syncedRot_ = 0;
};
