#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Body.h"

class ActorRef;
class DisplayObject;
class Renderer;

/// A contact that began during the last step.
struct CollisionEvent {
  Body* body1 = nullptr;
  Body* body2 = nullptr;
  ActorRef* actor1 = nullptr;
  ActorRef* actor2 = nullptr;
  /// Length of (velocity of body 2 − velocity of body 1) when the contact began, before the solver
  /// changed the velocities; content units per second.
  double relativeSpeed = 0;
};

/// The rigid-body world over Box2D, in content units: `scale` content units make one metre.
/// Bodies are created and destroyed only between steps; contacts that begin during a step are
/// queued and handed out after it, in the order they began.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  /// Starts the world; the game calls this once, when the playing field is set up. Starting it
  /// again while bodies live would pull the world from under them: that throws std::logic_error.
  void Start(int positionIterations, int velocityIterations, double scale, double gravityX, double gravityY);
  bool Started() const { return started_; }
  double Scale() const { return scale_; }

  /// Gives the object a body placed at its position and rotation. The object must live in a group
  /// whose coordinates are content coordinates (a layer). Returns the body the object now carries.
  /// Before Start there is no world and no scale to place the body by: that throws std::logic_error.
  Body* AddBody(DisplayObject& obj, const BodyDef& def);

  /// One step of dt seconds: bodies whose objects were moved are moved first; afterwards every
  /// object takes its body's position and rotation, and the contacts that began are queued.
  void Step(double dt);
  /// The contacts that began in the last step; the list is cleared by the next step.
  const std::vector<CollisionEvent>& Collisions() const { return collisions_; }

  int BodyCount() const;
  /// Outlines every body (debug drawing).
  void DebugDraw(Renderer& r) const;

  struct Impl;

 private:
  friend class Body;
  void Forget(Body* b);
  std::unique_ptr<Impl> impl_;
  bool started_ = false;
  double scale_ = 1;
  std::vector<CollisionEvent> collisions_;
};
