#pragma once

/// What a physics body on the road is, for the car's collision rule and the state dump: a car, one
/// of the four bodies of their own that landed objects leave (bowling ball, television, beach ball,
/// tennis ball), or one of the three landed objects that are bodies themselves (anvil, grenade,
/// bumper). None for an actor that carries no body the rules tell apart.
enum class BodyKind { None, Car, BowlingBall, TV, BeachBall, TennisBall, Anvil, Grenade, Bumper };
