#pragma once
// Placeholder until the sprite factories land.
struct SpriteFactory {};
