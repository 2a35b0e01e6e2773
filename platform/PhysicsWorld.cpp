/*
 * Wraps a Box2D world so that display objects move as its bodies. Start creates the world and must
 * come before AddBody, which ties a Box2D body to an object through a Body. Each Step pushes
 * positions the game has changed into Box2D, simulates, and copies the results back, while the
 * contact listener queues collisions for the caller. Objects use their own length units and
 * degrees, Box2D uses lengths divided by scale_ and radians, so values are converted at each
 * crossing. The display object owns its Body; the world only lists it.
 */
#include "platform/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/DisplayObject.h"
#include "platform/Renderer.h"

// Holds the Box2D pointer so that the header needs no Box2D types. A Body whose impl_ is null has
// no Box2D body any more.
struct BodyImpl {
  b2Body* body = nullptr;
};

namespace {
constexpr double DegreesPerRadian = 180.0 / M_PI;

// Only records contacts. Box2D calls it from inside its own step, when the world is locked and
// bodies may not be created or destroyed, so reactions have to wait until Step has returned.
class ContactQueue : public b2ContactListener {
 public:
  std::vector<CollisionEvent>* out = nullptr;
  double scale = 1;
  void BeginContact(b2Contact* contact) override {
    b2Body* a = contact->GetFixtureA()->GetBody();
    b2Body* b = contact->GetFixtureB()->GetBody();
    auto* ba = reinterpret_cast<Body*>(a->GetUserData().pointer);
    auto* bb = reinterpret_cast<Body*>(b->GetUserData().pointer);
    if (!ba || !bb) return;
    // Velocities are still those from before the solver handles this contact.
    const b2Vec2 dv = b->GetLinearVelocity() - a->GetLinearVelocity();
    // The events carry raw pointers, which are good only as long as the bodies and actors they
    // name.
    CollisionEvent ev;
    ev.body1 = ba;
    ev.body2 = bb;
    ev.actor1 = ba->object() ? ba->object()->actor : nullptr;
    ev.actor2 = bb->object() ? bb->object()->actor : nullptr;
    // This is the length of the whole velocity difference, so sideways sliding counts as well as
    // the speed of approach. Spin is left out. The factor scale brings it back to object units per
    // second.
    ev.relativeSpeed = dv.Length() * scale;
    out->push_back(ev);
  }
};
}  // namespace

struct PhysicsWorld::Impl {
  std::unique_ptr<b2World> world;
  ContactQueue contacts;
  std::vector<Body*> bodies;
  int positionIterations = 8, velocityIterations = 8;
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

// Frees only the BodyImpl holders; the Box2D bodies go with the b2World when impl_ is destroyed
// afterwards. With impl_ null, a Body deleted later finds nothing to do in Destroy and does not
// touch the dead world.
PhysicsWorld::~PhysicsWorld() {
  // Bodies that outlive the world (objects still in the tree) are detached, not destroyed twice.
  for (Body* b : impl_->bodies) {
    delete b->impl_;
    b->impl_ = nullptr;
    b->world_ = nullptr;
  }
  impl_->bodies.clear();
}

void PhysicsWorld::Start(int positionIterations, int velocityIterations, double scale, double gx, double gy) {
  // Replacing the world frees its Box2D bodies, and any Body still listed would be left pointing
  // at freed memory.
  if (!impl_->bodies.empty()) throw std::logic_error("the physics world was started again under live bodies");
  // Gravity is given in object units: with a scale of 32, a gy of 320 becomes 10 in the world.
  impl_->world = std::make_unique<b2World>(b2Vec2(float(gx / scale), float(gy / scale)));
  impl_->world->SetContactListener(&impl_->contacts);
  impl_->contacts.out = &collisions_;
  impl_->contacts.scale = scale;
  impl_->positionIterations = positionIterations;
  impl_->velocityIterations = velocityIterations;
  scale_ = scale;
  started_ = true;
}

Body* PhysicsWorld::AddBody(DisplayObject& obj, const BodyDef& def) {
  if (!started_) throw std::logic_error("a body was added before the physics world was started");
  // The old Body leaves the world here, but the object itself is deleted by the reset below, whose
  // second Destroy does nothing. Destroy also clears obj.actor, so when a body is replaced the
  // actor has to be set after this call.
  if (obj.body_) obj.body_->Destroy();
  b2BodyDef bd;
  bd.type = def.type == BodyDef::Type::Static ? b2_staticBody : b2_dynamicBody;
  bd.position.Set(float(obj.x / scale_), float(obj.y / scale_));
  bd.angle = float(obj.rotation / DegreesPerRadian);
  b2Body* b = impl_->world->CreateBody(&bd);

  b2FixtureDef fd;
  fd.density = float(def.density);
  fd.friction = float(def.friction);
  fd.restitution = float(def.bounce);
  b2PolygonShape poly;
  b2CircleShape circle;
  // A positive radius wins over any polygon given with it.
  if (def.radius > 0) {
    circle.m_radius = float(def.radius / scale_);
    fd.shape = &circle;
  } else {
    std::vector<b2Vec2> pts;
    // The list holds x, y pairs relative to the body's origin. A leftover single number is
    // ignored, and so are points beyond Box2D's vertex limit.
    for (size_t i = 0; i + 1 < def.polygon.size() && pts.size() < b2_maxPolygonVertices; i += 2) {
      pts.emplace_back(float(def.polygon[i] / scale_), float(def.polygon[i + 1] / scale_));
    }
    if (pts.size() >= 3) {
      poly.Set(pts.data(), int(pts.size()));
    } else {
      // Fewer than three points make no polygon, so the body gets a box 0.1 world units wide
      // instead.
      poly.SetAsBox(0.05f, 0.05f);
    }
    fd.shape = &poly;
  }
  // Box2D copies the shape into the fixture, so the local poly and circle may go out of scope.
  b->CreateFixture(&fd);

  auto* impl = new BodyImpl{b};
  Body* body = new Body(this, &obj, impl);
  // BeginContact casts this value back to Body*, so it must hold exactly that type.
  b->GetUserData().pointer = reinterpret_cast<uintptr_t>(body);
  // Starting from the object's own values keeps the first Step from taking the new body for one
  // the game has moved.
  body->syncedX_ = obj.x;
  body->syncedY_ = obj.y;
  body->syncedRot_ = obj.rotation;
  obj.body_.reset(body);
  impl_->bodies.push_back(body);
  return body;
}

// Takes the body off the list that Step and DebugDraw walk; both use impl_ without a null test, so
// no destroyed body may stay listed.
void PhysicsWorld::Forget(Body* b) {
  auto& v = impl_->bodies;
  v.erase(std::remove(v.begin(), v.end(), b), v.end());
}

void PhysicsWorld::Step(double dt) {
  // Events last until the next Step, so they have to be read between two calls.
  collisions_.clear();
  if (!started_) return;
  for (Body* b : impl_->bodies) {
    DisplayObject* o = b->object_;
    // Exact comparison works because the last Step stored the same doubles in both places: a
    // difference means the game has moved the object. Unmoved bodies are left alone, which keeps
    // Box2D's own state and lets them sleep.
    if (o->x != b->syncedX_ || o->y != b->syncedY_ || o->rotation != b->syncedRot_) {
      b->impl_->body->SetTransform(b2Vec2(float(o->x / scale_), float(o->y / scale_)), float(o->rotation / DegreesPerRadian));
      // A sleeping body is not simulated, so one moved into mid-air would hang there without this.
      b->impl_->body->SetAwake(true);
    }
  }
  // Box2D takes the velocity iterations first, the reverse of the order in Start.
  impl_->world->Step(float(dt), impl_->velocityIterations, impl_->positionIterations);
  for (Body* b : impl_->bodies) {
    const b2Body* bb = b->impl_->body;
    DisplayObject* o = b->object_;
    o->x = bb->GetPosition().x * scale_;
    o->y = bb->GetPosition().y * scale_;
    o->rotation = bb->GetAngle() * DegreesPerRadian;
    // Taken from the object after the write, so that rounding between float and double cannot look
    // like a move next time.
    b->syncedX_ = o->x;
    b->syncedY_ = o->y;
    b->syncedRot_ = o->rotation;
  }
}

int PhysicsWorld::BodyCount() const { return static_cast<int>(impl_->bodies.size()); }

void PhysicsWorld::DebugDraw(Renderer& r) const {
  for (const Body* b : impl_->bodies) {
    const b2Body* bb = b->impl_->body;
    const b2Transform& xf = bb->GetTransform();
    for (const b2Fixture* f = bb->GetFixtureList(); f; f = f->GetNext()) {
      std::vector<double> pts;
      if (f->GetType() == b2Shape::e_polygon) {
        const auto* p = static_cast<const b2PolygonShape*>(f->GetShape());
        for (int i = 0; i < p->m_count; ++i) {
          const b2Vec2 w = b2Mul(xf, p->m_vertices[i]);
          pts.push_back(w.x * scale_);
          pts.push_back(w.y * scale_);
        }
      } else if (f->GetType() == b2Shape::e_circle) {
        const auto* c = static_cast<const b2CircleShape*>(f->GetShape());
        const b2Vec2 centre = b2Mul(xf, c->m_p);
        // Circles are drawn as 24 points, 15 degrees apart.
        for (int i = 0; i < 24; ++i) {
          const double a = i * 2 * M_PI / 24;
          pts.push_back((centre.x + c->m_radius * std::cos(a)) * scale_);
          pts.push_back((centre.y + c->m_radius * std::sin(a)) * scale_);
        }
      }
      if (!pts.empty()) r.DrawLines(pts.data(), int(pts.size() / 2), true, bb->IsAwake() ? 0x40ff40ffu : 0x8080ffffu);
    }
  }
}

// ---- Body ----

Body::Body(PhysicsWorld* world, DisplayObject* object, BodyImpl* impl) : world_(world), object_(object), impl_(impl) {}

Body::~Body() { Destroy(); }

// Can be called repeatedly, and the destructor calls it too. The Box2D body has to go before its
// holder impl_ is deleted. It must not run during the world's step, when Box2D is locked.
void Body::Destroy() {
  if (!impl_) return;
  if (world_ && world_->impl_->world) {
    world_->impl_->world->DestroyBody(impl_->body);
    world_->Forget(this);
  }
  delete impl_;
  impl_ = nullptr;
  if (object_) object_->actor = nullptr;
}

// Velocities are in object units per second. Without a Box2D body the getters here give 0 and the
// setters do nothing.
void Body::GetLinearVelocity(double& vx, double& vy) const {
  if (!impl_) {
    vx = vy = 0;
    return;
  }
  const b2Vec2 v = impl_->body->GetLinearVelocity();
  vx = v.x * world_->scale_;
  vy = v.y * world_->scale_;
}

void Body::SetLinearVelocity(double vx, double vy) {
  if (impl_) impl_->body->SetLinearVelocity(b2Vec2(float(vx / world_->scale_), float(vy / world_->scale_)));
}

double Body::AngularVelocity() const { return impl_ ? impl_->body->GetAngularVelocity() * DegreesPerRadian : 0; }
void Body::SetAngularVelocity(double dps) {
  if (impl_) impl_->body->SetAngularVelocity(float(dps / DegreesPerRadian));
}
double Body::LinearDamping() const { return impl_ ? impl_->body->GetLinearDamping() : 0; }
void Body::SetLinearDamping(double d) {
  if (impl_) impl_->body->SetLinearDamping(float(d));
}
double Body::AngularDamping() const { return impl_ ? impl_->body->GetAngularDamping() : 0; }
void Body::SetAngularDamping(double d) {
  if (impl_) impl_->body->SetAngularDamping(float(d));
}
double Body::Mass() const { return impl_ ? impl_->body->GetMass() : 0; }
// Acts on the centre of mass, so it adds no spin, and wakes the body. Dividing by the scale makes
// the speed change ix / Mass() in object units: with scale 32 and mass 2, an impulse of 640
// becomes 20, adds 10 in the world and so 320 to the object's speed.
void Body::ApplyLinearImpulse(double ix, double iy) {
  if (impl_) impl_->body->ApplyLinearImpulseToCenter(b2Vec2(float(ix / world_->scale_), float(iy / world_->scale_)), true);
}
